#include "exact.h"

#include <utility>

namespace calc {

namespace mp = boost::multiprecision;

std::size_t BitWidth(const Integer& value) {
  if (value == 0) return 0;
  return static_cast<std::size_t>(mp::msb(mp::abs(value))) + 1;
}

std::size_t Width(const Fraction& value) { return std::max(BitWidth(value.num), BitWidth(value.den)); }

Integer Gcd(const Integer& a, const Integer& b) {
  Integer x = mp::abs(a);
  Integer y = mp::abs(b);
  if (x < y) std::swap(x, y);
  if (y == 0) return x;
  if (y == 1) return 1;
  // Boost's algorithm only subtracts and shifts, so a long number against a
  // short one would take as many steps as the long one has bits.
  x %= y;
  if (x == 0) return y;
  return mp::gcd(x, y);
}

Fraction MakeFraction(Integer num, Integer den) {
  if (den < 0) {
    num = -num;
    den = -den;
  }
  if (den == 1) return {std::move(num), std::move(den)};
  const Integer g = Gcd(num, den);
  if (g != 1) {
    num /= g;
    den /= g;
  }
  return {std::move(num), std::move(den)};
}

Fraction Negated(const Fraction& a) { return {-a.num, a.den}; }

namespace {

// The sum with Sign = 1, the difference with Sign = -1, by Knuth's way:
// only the common divisor of the denominators can stay in the result.
Fraction Add(const Fraction& a, const Fraction& b, int sign) {
  const Integer bNum = sign < 0 ? Integer(-b.num) : b.num;
  if (a.IsWhole() && b.IsWhole()) return {a.num + bNum, 1};
  if (b.IsWhole()) return {a.num + bNum * a.den, a.den};
  if (a.IsWhole()) return {a.num * b.den + bNum, b.den};
  const Integer g = Gcd(a.den, b.den);
  if (g == 1) return {a.num * b.den + bNum * a.den, a.den * b.den};
  const Integer aRest = a.den / g;
  const Integer t = a.num * (b.den / g) + bNum * aRest;
  const Integer g2 = Gcd(t, g);
  if (g2 == 1) return {t, aRest * b.den};
  return {t / g2, aRest * (b.den / g2)};
}

}  // namespace

Fraction Sum(const Fraction& a, const Fraction& b) { return Add(a, b, 1); }
Fraction Difference(const Fraction& a, const Fraction& b) { return Add(a, b, -1); }

Fraction Product(const Fraction& a, const Fraction& b) {
  if (a.IsWhole() && b.IsWhole()) return {a.num * b.num, 1};
  // Each numerator can only share a divisor with the other denominator.
  const Integer g1 = Gcd(a.num, b.den);
  const Integer g2 = Gcd(b.num, a.den);
  if (g1 == 1 && g2 == 1) return {a.num * b.num, a.den * b.den};
  return {(a.num / g1) * (b.num / g2), (a.den / g2) * (b.den / g1)};
}

Fraction Quotient(const Fraction& a, const Fraction& b) {
  Fraction inverse{b.den, mp::abs(b.num)};
  if (b.num < 0) inverse.num = -inverse.num;
  return Product(a, inverse);
}

Fraction Power(const Fraction& base, std::int64_t exponent) {
  const auto e = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
  // Powers of numbers without a common divisor have none.
  Fraction power{mp::pow(base.num, e), mp::pow(base.den, e)};
  if (exponent >= 0) return power;
  return Quotient(Fraction{1, 1}, power);
}

std::uint64_t PowerWidthAtLeast(const Fraction& base, std::uint64_t exponent) {
  const std::size_t width = Width(base);
  // A value of W binary digits is at least 2^(W-1).
  if (width <= 1) return 1;
  return (width - 1) * exponent + 1;
}

}  // namespace calc
