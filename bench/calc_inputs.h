// The expressions the calculations' benchmarks of both editions time: the
// basic exam's sum, the final exam's powers of two in base 2 with all their
// steps, and expressions at the size limit, whole and fractional.
#pragma once

#include "conversion.h"

#include <array>
#include <string_view>

struct CalcBenchInput {
  std::string_view name;
  std::u16string_view expression;
  Radix target;
};

inline constexpr std::array<CalcBenchInput, 5> kCalcBenchInputs{{
    {"ExamSum", u"10111101₂ + 1101₈ + 111₁₆", 10},
    {"PowersOfTwo", u"4^2014 + 2^2015 − 8", 2},
    // 65,536 binary digits, written in base 3 (41,348 digits).
    {"LimitWhole", u"2^65535 + 3^41000 - 1", 3},
    // A denominator of 64,985 binary digits: 1,000 digits of its period
    // and the chain of multiplications.
    {"LimitFraction", u"1/3^41000 + 1/2", 10},
    // A fraction of two long numbers, which their common divisor dominates.
    {"LimitQuotient", u"3^41000 / 7^23000", 2},
}};
