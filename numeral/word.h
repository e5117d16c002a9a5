// A 64-bit value written in a base and read back: the main window's
// numbers, and every count and index the worked text writes.
#pragma once

#include "bases.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numeral {

// The most characters WriteWord writes, in any base from 2 to 256: the 64
// binary digits of 2^64 - 1 (no base's brackets take more).
inline constexpr std::size_t kMaxWordChars = 64;

// Writes Value in Base from First, with no leading zeros ("0" for 0), and
// returns the end; First must have room for kMaxWordChars.
char* WriteWord(char* first, std::uint64_t value, Radix base) noexcept;

// Appends Value in Base, led by zeros to Width digits where it has fewer.
void AppendWord(std::string& text, std::uint64_t value, Radix base, std::size_t width = 0);
[[nodiscard]] std::string WordText(std::uint64_t value, Radix base);

// Returns the value of Text, digits of Base alone, when it is below 2^64.
[[nodiscard]] std::optional<std::uint64_t> ReadWord(std::string_view text, Radix base) noexcept;

}  // namespace numeral
