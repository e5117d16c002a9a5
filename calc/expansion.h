// A value's positional notation in a base: the whole part's digits, and a
// fraction's digits before its period and in it, found from the
// denominator rather than by dividing until something repeats, so that a
// long period costs no more than the digits shown.
#pragma once

#include "conversion.h"
#include "exact.h"

#include <cstddef>
#include <optional>
#include <string>

namespace calc {

// The digits shown after the comma, before and in the period together.
inline constexpr std::size_t kMaxFractionDigits = 1000;

// Where the digits of Num/Den (0 <= Num < Den, in lowest terms) in a base
// repeat: after Before digits, every Length digits. A fraction that ends has
// no period and ends after Before digits.
struct PeriodShape {
  std::size_t before = 0;
  bool periodic = false;
  // The period's length, when found within a bounded search.
  std::optional<std::size_t> length;
};

[[nodiscard]] PeriodShape PeriodOf(const Integer& den, Radix base);

struct Expansion {
  bool negative = false;
  std::string whole;       // the whole part's digits, "0" when there is none
  std::string before;      // the shown fraction digits before the period
  std::string period;      // the shown digits of the period
  PeriodShape shape;       // of the fractional part
  bool cut = false;        // the fraction has more digits than shown
  [[nodiscard]] bool IsWhole() const { return before.empty() && period.empty() && !cut; }
};

// Returns the notation of Value in Base with at most kMaxFractionDigits
// digits after the comma.
[[nodiscard]] Expansion ExpansionOf(const Fraction& value, Radix base);

// Returns the numerator of the fractional part of Num/Den·Base^Step
// (0 <= Num < Den), over the same Den.
[[nodiscard]] Integer FractionAfter(const Integer& num, const Integer& den, Radix base, std::size_t step);

// Returns the next Count fraction digits of Num/Den in Base, Num becoming
// the numerator of what is left.
[[nodiscard]] std::string FractionDigits(Integer& num, const Integer& den, Radix base, std::size_t count);

}  // namespace calc
