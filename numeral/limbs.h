// Division on the limbs of a long integer, for writing it in a base: the
// room's own, not for other rooms.
//
// Boost.Multiprecision divides a long number by a long one in schoolbook
// fashion but subtracts across the whole remainder for every quotient limb,
// and by one limb with a hardware division per limb; writing a long value
// in a base is nearly nothing but such divisions, so they are done here on
// the limbs Boost exposes. The limb is Boost's (64 bits where the compiler
// has a 128-bit type for the double limb, else 32), so the same code serves
// every build.
#pragma once

#include "cppint.h"

#include <cstddef>
#include <limits>

namespace numeral::limbs {

using Limb = boost::multiprecision::limb_type;
using DoubleLimb = boost::multiprecision::double_limb_type;
inline constexpr unsigned kLimbBits = std::numeric_limits<Limb>::digits;

// Division by one limb through its reciprocal, worked out once: a
// multiplication and a few additions in place of a hardware division,
// which takes several times longer (and is a library call where two limbs
// are 128 bits). The method is Möller and Granlund's, "Improved division
// by invariant integers" (2011).
class LimbDivisor {
 public:
  explicit LimbDivisor(Limb divisor) noexcept;

  // Returns Value / the divisor and sets Remainder.
  [[nodiscard]] Limb Divide(Limb value, Limb& remainder) const noexcept;

  // Divides A[0..Size) in place and returns the remainder.
  Limb DivideInPlace(Limb* a, std::size_t size) const noexcept;

 private:
  // (High·2^L + Low) / normalized_, for High below normalized_: both are
  // the shifted numerator's, and so is Remainder.
  [[nodiscard]] Limb DivideNormalized(Limb high, Limb low, Limb& remainder) const noexcept;

  Limb normalized_;  // the divisor shifted to its top bit
  Limb reciprocal_;  // floor((2^2L - 1) / normalized_) - 2^L
  unsigned shift_;
};

// Division of a number below 2^(L-8) by a base of at most 256 through one
// multiplication by its rounded-up reciprocal, exact in that range (Lemire,
// Kaser and Kurz, "Faster remainder by direct computation", 2019).
class SmallDivisor {
 public:
  explicit constexpr SmallDivisor(Limb divisor) noexcept
      : reciprocal_(std::numeric_limits<Limb>::max() / divisor + 1) {}

  [[nodiscard]] constexpr Limb Quotient(Limb value) const noexcept {
    return static_cast<Limb>((DoubleLimb{reciprocal_} * value) >> kLimbBits);
  }

 private:
  Limb reciprocal_;  // ceil(2^L / divisor)
};

// Writes A[0..Size) shifted left by Shift (0 to L - 1) to To[0..Size),
// which may be A, and returns the bits shifted out at the top.
Limb ShiftLeft(const Limb* a, std::size_t size, unsigned shift, Limb* to) noexcept;
// Shifts A[0..Size) right by Shift (0 to L - 1) in place.
void ShiftRight(Limb* a, std::size_t size, unsigned shift) noexcept;

// Divides U[0..USize) by V[0..VSize) by Knuth's algorithm D (The Art of
// Computer Programming, 4.3.1). V must have its top bit set and at least
// two limbs, U must have been shifted by as much (its top limb below
// V's), USize > VSize. Q receives the USize - VSize quotient limbs; U is
// left holding the remainder in its low VSize limbs, the rest zero.
void DivideLong(Limb* u, std::size_t uSize, const Limb* v, std::size_t vSize, Limb* q) noexcept;

}  // namespace numeral::limbs
