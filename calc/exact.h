// Exact values of the calculations: whole numbers and fractions of any size
// up to the limit, on Boost.Multiprecision's cpp_int. A fraction is kept in
// lowest terms with its sign on the numerator; the greatest common divisor
// is only taken where an operation can leave one, because at the limit it
// costs far more than the operation itself (Boost's cpp_rational takes it
// on every step, even between whole numbers).
#pragma once

#include "bases.h"
#include "integer.h"

#include <cstddef>
#include <cstdint>

namespace calc {

using numeral::Integer;

// The bases numbers are read in and answers written in. The calculations'
// own range is numeral::kCalculationBases; until the reader knows the
// digits past "f", it stops at 16.
inline constexpr numeral::BaseRange kBases{numeral::kCalculationBases.least, 16};
static_assert(numeral::kCalculationBases.Holds(kBases.greatest));

// The widest value, in binary digits, that an expression may reach: its
// result and every value on the way. A fraction's width is that of the
// wider of its numerator and denominator.
inline constexpr std::size_t kMaxBits = 65536;
// The largest exponent by magnitude.
inline constexpr std::uint64_t kMaxExponent = 65536;

struct Fraction {
  Integer num = 0;
  Integer den = 1;  // positive, and without a common divisor with num

  [[nodiscard]] bool IsWhole() const { return den == 1; }
  [[nodiscard]] bool IsNegative() const { return num < 0; }
  [[nodiscard]] bool IsZero() const { return num == 0; }
  friend bool operator==(const Fraction&, const Fraction&) = default;
};

// Returns the binary digits of |Value|, 0 for 0.
[[nodiscard]] std::size_t BitWidth(const Integer& value);
[[nodiscard]] std::size_t Width(const Fraction& value);

// Returns the greatest common divisor of |A| and |B|, one remainder first
// when one is much shorter, which Boost's binary algorithm does not do.
[[nodiscard]] Integer Gcd(const Integer& a, const Integer& b);

// Returns Num/Den in lowest terms; Den must not be 0.
[[nodiscard]] Fraction MakeFraction(Integer num, Integer den);

[[nodiscard]] Fraction Negated(const Fraction& a);
[[nodiscard]] Fraction Sum(const Fraction& a, const Fraction& b);
[[nodiscard]] Fraction Difference(const Fraction& a, const Fraction& b);
[[nodiscard]] Fraction Product(const Fraction& a, const Fraction& b);
// B must not be 0.
[[nodiscard]] Fraction Quotient(const Fraction& a, const Fraction& b);
// Returns Base to the power Exponent (|Exponent| at most kMaxExponent); a
// negative exponent needs a base other than 0.
[[nodiscard]] Fraction Power(const Fraction& base, std::int64_t exponent);

// Returns a lower bound of the width of Base to the power |Exponent|,
// without computing it, so that a power far beyond the limit is refused at
// once.
[[nodiscard]] std::uint64_t PowerWidthAtLeast(const Fraction& base, std::uint64_t exponent);

}  // namespace calc
