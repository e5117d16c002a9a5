// A 64-bit value written in a base and read back: the main window's
// numbers, and every count and index the worked text writes.
#pragma once

#include "alphabet.h"
#include "bases.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numeral {

// The most characters WriteWord writes, in any base from 2 to 256: the 64
// binary digits of 2^64 - 1 (no base's brackets take more).
inline constexpr std::size_t kMaxWordChars = 64;

namespace detail {
char* WriteBracketed(char* first, std::uint64_t value, Radix base) noexcept;
}  // namespace detail

// Writes Value in Base from First, with no leading zeros ("0" for 0), and
// returns the end; First must have room for kMaxWordChars. Inline, so that
// the main window's fifteen bases a key cost no more than to_chars alone.
inline char* WriteWord(char* first, std::uint64_t value, Radix base) noexcept {
  if (WritesBrackets(base)) [[unlikely]] return detail::WriteBracketed(first, value, base);
  // to_chars writes kAlphabet's lower-case letters, the same alphabet.
  return std::to_chars(first, first + kMaxWordChars, value, base).ptr;
}

// Writes Value as WriteWord does, with "-" before the magnitude when it is
// negative; First must have room for 1 + kMaxWordChars.
inline char* WriteSignedWord(char* first, std::int64_t value, Radix base) noexcept {
  if (WritesBrackets(base)) [[unlikely]] {
    // The magnitude as an unsigned word, so that the most negative value's,
    // 2^63, needs no signed type that cannot hold it.
    auto magnitude = static_cast<std::uint64_t>(value);
    if (value < 0) {
      *first++ = '-';
      magnitude = 0 - magnitude;
    }
    return detail::WriteBracketed(first, magnitude, base);
  }
  // to_chars writes the sign and the magnitude of the most negative value.
  return std::to_chars(first, first + 1 + kMaxWordChars, value, base).ptr;
}

// Appends Value in Base, led by zeros to Width digits where it has fewer.
void AppendWord(std::string& text, std::uint64_t value, Radix base, std::size_t width = 0);
[[nodiscard]] std::string WordText(std::uint64_t value, Radix base);

// Returns the value of Text, digits of Base alone, when it is below 2^64.
[[nodiscard]] std::optional<std::uint64_t> ReadWord(std::string_view text, Radix base) noexcept;

}  // namespace numeral
