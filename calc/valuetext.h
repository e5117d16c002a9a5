// The decimal texts of exact values that the steps write: whole numbers,
// decimals and ordinary fractions, shortened where a number is long.
#pragma once

#include "exact.h"
#include "runs.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace calc {

// A number longer than this many digits is written in the steps as its
// first and last kNumberEnds digits around "…".
inline constexpr std::size_t kNumberEnds = 12;
// A fraction whose decimal ends within this many places is written as a
// decimal ("0,625"); any other as an ordinary fraction ("1/3").
inline constexpr std::size_t kMaxDecimalPlaces = 24;

using runs::Widen;

// Returns the parts joined, each appended in turn.
[[nodiscard]] std::u16string Cat(std::initializer_list<std::u16string_view> parts);

// Returns Digits, or for a long one its first and last kNumberEnds around "…".
[[nodiscard]] std::u16string Shortened(std::string_view digits);

// Returns Value in decimal with its sign, shortened as Shortened does, in
// time that does not grow with the square of its length.
[[nodiscard]] std::u16string DecimalText(const Integer& value);

// Returns the decimal places of a fraction with denominator Den when its
// decimal ends within kMaxDecimalPlaces, else kMaxDecimalPlaces + 1.
[[nodiscard]] std::size_t DecimalPlaces(const Integer& den);

// Whether Value is written as an ordinary fraction ("1/3"), its decimal not
// ending soon.
[[nodiscard]] bool IsOrdinary(const Fraction& value);

// Returns Value as the operations write it: "766", "-0,625" when its
// decimal ends soon, else "1/3" or "-4/3".
[[nodiscard]] std::u16string ValueText(const Fraction& value);

// Returns "1/3" or "-4/3", never a decimal.
[[nodiscard]] std::u16string OrdinaryText(const Fraction& value);

}  // namespace calc
