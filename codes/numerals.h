// How the codes read and write digits: the one place in this room that
// knows which characters are digits and what they count, so that it can
// follow the program's own digit alphabet wherever that lives.
#pragma once

#include "conversion.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace codes {

// Whether C is a digit of Base: "0" to "9", then "a" to "f" (either case)
// below the base.
[[nodiscard]] bool IsDigit(char16_t c, Radix base) noexcept;

// The value of one digit; meaningful only where IsDigit holds for some base.
[[nodiscard]] unsigned DigitOf(char16_t c) noexcept;

// Digits read in Base, every one of which is a digit of it: the value, or,
// when it is above 2^64 - 1, Exceeds with the value's low 64 bits.
struct DigitsReading {
  std::uint64_t value = 0;
  bool exceeds = false;
};
[[nodiscard]] DigitsReading ReadDigits(std::u16string_view digits, Radix base) noexcept;

// Returns Value in Base with lower-case digits and no leading zeros ("0" for
// zero), left-padded with zeros to at least Width digits.
[[nodiscard]] std::u16string DigitsOf(std::uint64_t value, Radix base, std::size_t width = 1);

// Returns Value in hexadecimal with upper-case letters, as a machine code is
// written (41D24000), padded to Width digits.
[[nodiscard]] std::u16string UpperHex(std::uint64_t value, std::size_t width);

}  // namespace codes
