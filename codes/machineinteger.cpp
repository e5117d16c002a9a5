#include "machineinteger.h"

#include <bit>

namespace codes {

NumberCodes CodesOf(WholeNumber number, unsigned width) noexcept {
  const std::uint64_t mask = WidthMask(width);
  const std::uint64_t sign = SignBit(width);
  NumberCodes codes;
  // The two's complement of the magnitude, wrapped to the width: the low
  // bits of the number however wide it is.
  codes.kept = (number.negative ? 0 - number.magnitude : number.magnitude) & mask;
  if (!number.negative) {
    if (number.magnitude < sign) {
      codes.fit = Fit::Both;
      codes.direct = codes.inverse = codes.kept;
    } else {
      codes.fit = number.magnitude <= mask ? Fit::UnsignedOnly : Fit::Neither;
    }
    return codes;
  }
  if (number.magnitude == 0) {
    // -0 typed: the number zero.
    codes.fit = Fit::Both;
    codes.direct = codes.inverse = codes.kept;
    return codes;
  }
  codes.fit = number.magnitude <= sign ? Fit::SignedOnly : Fit::Neither;
  if (number.magnitude < sign) {
    codes.direct = sign | number.magnitude;
    codes.inverse = *codes.direct ^ (sign - 1);
  }
  return codes;
}

bool FitsWidth(WholeNumber number, unsigned width) noexcept {
  return CodesOf(number, width).fit != Fit::Neither;
}

Addition Add(std::uint64_t a, std::uint64_t b, unsigned width) noexcept {
  const std::uint64_t mask = WidthMask(width);
  a &= mask;
  b &= mask;
  Addition addition;
  const std::uint64_t full = a + b;  // wraps only in 64 bits
  addition.sum = full & mask;
  // The sum's bit differs from the operands' exclusive or exactly where a
  // carry came in.
  addition.carries = (a ^ b ^ full) & mask & ~std::uint64_t{1};
  addition.carryOut = width >= 64 ? full < a : ((full >> width) & 1) != 0;
  addition.signedOverflow = ((a ^ addition.sum) & (b ^ addition.sum) & SignBit(width)) != 0;
  return addition;
}

Subtraction Subtract(std::uint64_t a, std::uint64_t b, unsigned width) noexcept {
  const std::uint64_t mask = WidthMask(width);
  a &= mask;
  b &= mask;
  Subtraction subtraction;
  subtraction.inverted = ~b & mask;
  subtraction.complement = (subtraction.inverted + 1) & mask;
  subtraction.addition = Add(a, subtraction.complement, width);
  subtraction.borrow = a < b;
  const std::uint64_t result = subtraction.addition.sum;
  subtraction.signedOverflow = ((a ^ b) & (a ^ result) & SignBit(width)) != 0;
  return subtraction;
}

std::uint64_t Apply(BitOp op, std::uint64_t a, std::uint64_t b, unsigned width) noexcept {
  const std::uint64_t mask = WidthMask(width);
  a &= mask;
  const bool whole = b >= width;  // a shift that leaves none of A's bits
  switch (op) {
    case BitOp::And: return a & b & mask;
    case BitOp::Or: return (a | b) & mask;
    case BitOp::Xor: return (a ^ b) & mask;
    case BitOp::Not: return ~a & mask;
    case BitOp::ShiftLeft: return whole ? 0 : (a << b) & mask;
    case BitOp::ShiftRightLogical: return whole ? 0 : a >> b;
    case BitOp::ShiftRight: {
      const bool negative = (a & SignBit(width)) != 0;
      if (whole) return negative ? mask : 0;
      const std::uint64_t shifted = a >> b;
      // The vacated high bits take the sign bit.
      return negative ? (shifted | (mask & ~(mask >> b))) : shifted;
    }
  }
  return 0;
}

unsigned OnesIn(std::uint64_t bits) noexcept { return static_cast<unsigned>(std::popcount(bits)); }

}  // namespace codes
