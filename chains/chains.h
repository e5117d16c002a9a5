// The chains of worked arithmetic that the conversion's steps and the
// calculations both write, line by line alike: a number expanded by the
// powers of its base into decimal, a whole number divided into a base, a
// fraction multiplied by it. Each room works out its own numbers (in 64
// bits, or exactly, each shortened as it writes its numbers) and hands
// every step over as what was done, its numbers in decimal; the chain
// writes it.
#pragma once

#include "conversion.h"
#include "worked.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace chains {

// One term of a number's expansion by the powers of its base:
// Digit·Base^Exponent.
struct PowerTerm {
  std::int64_t digit = 0;     // negative only where the digit rule counts a character so
  std::int64_t exponent = 0;  // negative after the comma
  std::u16string value;       // |Digit|·Base^Exponent in decimal
};

// Appends "1·2³ + 0·2² + 1·2¹ = 8 + 0 + 2": the terms of a number of Count
// digits in Base, every one up to kMaxShownTerms, else the first and the
// last around the count of those left out (Terms holds the terms shown);
// their values only for more than one digit.
void AddPowerSum(StepLine& line, const std::vector<PowerTerm>& terms, std::size_t count, Radix base);

// One division of the chain: Dividend : Base = Quotient, remainder
// Remainder.
struct Division {
  std::u16string dividend;
  std::u16string quotient;
  unsigned remainder = 0;
};

// Appends the division chain of a whole number into Base: its Count
// divisions, one per digit, the I-th given by DivisionAt (asked only for
// those listed), then the remainders upward, which are Digits; for 0,
// which needs no division (Count 0), the line that says so.
void AddDivisions(std::vector<StepLine>& lines, std::size_t count, Radix base,
                  const std::function<Division(std::size_t)>& divisionAt, std::u16string_view digits);

// One multiplication of the chain: Fraction · Base = Product, whose whole
// part is the next Digit.
struct Multiplication {
  std::u16string fraction;
  std::u16string product;
  // The product as its digit and the fraction left ("1 + 3/7") where the
  // product alone does not show them; else empty.
  std::u16string split;
  unsigned digit = 0;
};

// Appends the multiplication chain of a fraction by Base: its Count
// multiplications, one per digit, the J-th given by MultiplicationAt (asked
// only for those listed).
void AddMultiplications(std::vector<StepLine>& lines, std::size_t count, Radix base,
                        const std::function<Multiplication(std::size_t)>& multiplicationAt);

}  // namespace chains
