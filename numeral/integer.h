// Exact integers of any length written in a base and read back: the
// calculations' numbers.
#pragma once

#include "bases.h"

#include "cppint.h"

#include <string>
#include <string_view>

namespace numeral {

using Integer = boost::multiprecision::cpp_int;

// Returns the digits of |Value| in Base as the alphabet writes them, "0"
// for 0, in time that grows more slowly than the square of the length
// once it is long.
[[nodiscard]] std::string DigitsIn(const Integer& value, Radix base);

// Returns the value of Digits in Base: digits of the alphabet in either
// case, or in brackets. Digits must be written in Base (IsWrittenIn);
// for any other text the value is unspecified.
[[nodiscard]] Integer ValueOfDigits(std::string_view digits, Radix base);

}  // namespace numeral
