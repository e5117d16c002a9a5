// The digit alphabet: how one digit of a base is written and read.
//
// The digits 0 to 9 are written "0" to "9", and 10 to 35 "a" to "z" (read
// in either case). In a base above 36 every digit from 10 up is written as
// its decimal value in square brackets ("1[40][10]" in base 44), so that
// no letter stands for a digit whose meaning a reader would have to guess;
// a reader takes the brackets for any digit of any base ("[5]" is 5).
#pragma once

#include "bases.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace numeral {

// The digits written with one character each, from 0 up.
inline constexpr std::string_view kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyz";
// The largest base whose every digit is one character of kAlphabet.
inline constexpr Radix kMaxLetterBase = static_cast<Radix>(kAlphabet.size());

namespace detail {

// The value of every ASCII character as a digit, -1 for those that are none.
inline constexpr auto kDigitOfAscii = [] {
  std::array<std::int8_t, 128> table{};
  table.fill(-1);
  for (std::size_t digit = 0; digit < kAlphabet.size(); ++digit) {
    const auto c = static_cast<unsigned char>(kAlphabet[digit]);
    table[c] = static_cast<std::int8_t>(digit);
    // Upper case reads as lower case, so a number typed with Caps Lock
    // means the same.
    if (c >= 'a' && c <= 'z') table[c - 'a' + 'A'] = static_cast<std::int8_t>(digit);
  }
  return table;
}();

}  // namespace detail

// Returns the value of the digit character C (0 to 35), or -1 when C is
// not one of kAlphabet's in either case. Any character type converts:
// a byte above 127 or a code unit beyond ASCII is no digit.
[[nodiscard]] constexpr int DigitOfChar(char32_t c) noexcept {
  return c < detail::kDigitOfAscii.size() ? detail::kDigitOfAscii[c] : -1;
}

// Returns the character of Digit, which must be below kMaxLetterBase.
[[nodiscard]] constexpr char CharOfDigit(unsigned digit) noexcept { return kAlphabet[digit]; }

// Whether Base writes its digits from 10 up in brackets.
[[nodiscard]] constexpr bool WritesBrackets(Radix base) noexcept { return base > kMaxLetterBase; }

// Appends Digit (below Base) as Base writes it: "7", "f", or "[40]".
void AppendDigit(std::string& text, unsigned digit, Radix base);
[[nodiscard]] std::string DigitText(unsigned digit, Radix base);

// Reads one digit of Base at Text[At]: a character of kAlphabet, or a
// decimal value in brackets, below Base either way. Moves At past it and
// returns its value; returns nothing, and leaves At, where none stands.
[[nodiscard]] std::optional<unsigned> ReadDigit(std::string_view text, std::size_t& at, Radix base) noexcept;

// Whether Text is one digit of Base or more, and nothing else.
[[nodiscard]] bool IsWrittenIn(std::string_view text, Radix base) noexcept;

}  // namespace numeral
