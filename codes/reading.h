// What the three readers of the codes' input share: a mistake with its
// place, spaces, the minus sign, and a number with its base written after
// it ("a2_16", "a2₁₆"), as the calculations write one.
#pragma once

#include "conversion.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace codes {

// What is wrong with an input and the UTF-16 index where it stands.
struct Fault {
  std::u16string what;
  std::size_t at = 0;

  friend bool operator==(const Fault&, const Fault&) = default;
};

[[nodiscard]] bool IsSpace(char16_t c) noexcept;
[[nodiscard]] bool IsMinus(char16_t c) noexcept;
[[nodiscard]] bool IsAsciiLetter(char16_t c) noexcept;
[[nodiscard]] bool IsAsciiAlnum(char16_t c) noexcept;

// Returns the index of the first character at or after At that is not a space.
[[nodiscard]] std::size_t SkipSpaces(std::u16string_view text, std::size_t at) noexcept;

// "Неизвестный символ «#»", an invisible one by its code.
[[nodiscard]] Fault UnknownCharacter(std::u16string_view text, std::size_t at);

// A numeral's text and base, as typed: the letters and digits from At, then
// a base after "_" or in subscript digits; 10 when none is written.
struct TypedNumeral {
  std::u16string_view digits;
  Radix base = 10;
  bool baseWritten = false;
  std::size_t at = 0;   // the first digit
  std::size_t end = 0;  // after the base
};

// Reads the numeral at At, which must start with a letter or digit: every
// character must be a digit of its base and the base within 2 to 16, else
// the fault says which is not.
[[nodiscard]] std::variant<TypedNumeral, Fault> ReadNumeral(std::u16string_view text, std::size_t at);

// Returns a fault's line as the window shows it: what, then " (символ N)",
// N counted from 1, a surrogate pair as one character.
[[nodiscard]] std::u16string FaultLine(std::u16string_view text, const Fault& fault);

}  // namespace codes
