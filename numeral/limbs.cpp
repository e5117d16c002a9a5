#include "limbs.h"

#include <algorithm>
#include <bit>

namespace numeral::limbs {

namespace {

// Limb I of A shifted left by Shift (1 to L - 1), the limbs below 0 zero.
Limb ShiftedLimb(const Limb* a, std::size_t i, unsigned shift) noexcept {
  return (a[i] << shift) | (i > 0 ? a[i - 1] >> (kLimbBits - shift) : 0);
}

}  // namespace

LimbDivisor::LimbDivisor(Limb divisor) noexcept
    : normalized_(divisor << std::countl_zero(divisor)),
      reciprocal_(static_cast<Limb>(~DoubleLimb{0} / normalized_ - (DoubleLimb{1} << kLimbBits))),
      shift_(static_cast<unsigned>(std::countl_zero(divisor))) {}

Limb LimbDivisor::DivideNormalized(Limb high, Limb low, Limb& remainder) const noexcept {
  // The sums wrap modulo 2^2L and 2^L as the method expects: the true
  // quotient is below 2^L.
  DoubleLimb estimate = DoubleLimb{reciprocal_} * high;
  estimate += (DoubleLimb{high} << kLimbBits) | low;
  Limb quotient = static_cast<Limb>(estimate >> kLimbBits) + 1;
  const auto fraction = static_cast<Limb>(estimate);
  Limb rest = low - quotient * normalized_;
  // One step back, without a branch: which way it goes depends on the
  // digits and no predictor guesses it.
  const Limb back = Limb{0} - static_cast<Limb>(rest > fraction);
  quotient += back;
  rest += back & normalized_;
  if (rest >= normalized_) [[unlikely]] {
    ++quotient;
    rest -= normalized_;
  }
  remainder = rest;
  return quotient;
}

Limb LimbDivisor::Divide(Limb value, Limb& remainder) const noexcept {
  const Limb high = shift_ == 0 ? 0 : value >> (kLimbBits - shift_);
  const Limb quotient = DivideNormalized(high, value << shift_, remainder);
  remainder >>= shift_;
  return quotient;
}

Limb LimbDivisor::DivideInPlace(Limb* a, std::size_t size) const noexcept {
  if (size == 0) return 0;
  Limb rest = 0;
  if (shift_ == 0) {
    for (std::size_t i = size; i-- > 0;) a[i] = DivideNormalized(rest, a[i], rest);
    return rest;
  }
  // The numerator shifted as the divisor is, a limb at a time: the
  // quotient is the same, the remainder shifted.
  rest = a[size - 1] >> (kLimbBits - shift_);
  for (std::size_t i = size; i-- > 0;) a[i] = DivideNormalized(rest, ShiftedLimb(a, i, shift_), rest);
  return rest >> shift_;
}

Limb ShiftLeft(const Limb* a, std::size_t size, unsigned shift, Limb* to) noexcept {
  if (size == 0) return 0;
  if (shift == 0) {
    std::copy(a, a + size, to);
    return 0;
  }
  const Limb out = a[size - 1] >> (kLimbBits - shift);
  // From the top down, so that To may be A.
  for (std::size_t i = size; i-- > 0;) to[i] = ShiftedLimb(a, i, shift);
  return out;
}

void ShiftRight(Limb* a, std::size_t size, unsigned shift) noexcept {
  if (size == 0 || shift == 0) return;
  for (std::size_t i = 0; i + 1 < size; ++i) a[i] = (a[i] >> shift) | (a[i + 1] << (kLimbBits - shift));
  a[size - 1] >>= shift;
}

void DivideLong(Limb* u, std::size_t uSize, const Limb* v, std::size_t vSize, Limb* q) noexcept {
  const Limb top = v[vSize - 1];
  const Limb next = v[vSize - 2];
  constexpr DoubleLimb kBase = DoubleLimb{1} << kLimbBits;
  for (std::size_t j = uSize - vSize; j-- > 0;) {
    Limb* const part = u + j;
    // The quotient limb from the top two limbs of the part and the top one
    // of V, then corrected by the next limb of each: at most one too big.
    const DoubleLimb head = (DoubleLimb{part[vSize]} << kLimbBits) | part[vSize - 1];
    DoubleLimb guess = head / top;
    DoubleLimb rest = head - guess * top;
    while (guess >= kBase || guess * next > ((rest << kLimbBits) | part[vSize - 2])) {
      --guess;
      rest += top;
      if (rest >= kBase) break;
    }
    // Part minus Guess·V. The borrow joins the product's carry, which it
    // cannot overflow: Guess·V[i] + carry is at most 2^2L - 2^L.
    Limb carry = 0;
    for (std::size_t i = 0; i < vSize; ++i) {
      const DoubleLimb product = guess * v[i] + carry;
      const auto low = static_cast<Limb>(product);
      carry = static_cast<Limb>(product >> kLimbBits) + static_cast<Limb>(part[i] < low);
      part[i] -= low;
    }
    const bool below = part[vSize] < carry;
    part[vSize] -= carry;
    auto quotient = static_cast<Limb>(guess);
    if (below) {
      // Once in about 2^L: the guess was one too big, so V goes back once.
      --quotient;
      carry = 0;
      for (std::size_t i = 0; i < vSize; ++i) {
        const DoubleLimb sum = DoubleLimb{part[i]} + v[i] + carry;
        part[i] = static_cast<Limb>(sum);
        carry = static_cast<Limb>(sum >> kLimbBits);
      }
      part[vSize] += carry;
    }
    q[j] = quotient;
  }
}

}  // namespace numeral::limbs
