// Whole numbers in a machine width of 8, 16, 32 or 64 bits: their codes,
// sums, differences, bitwise operations and shifts. Pure arithmetic on
// std::uint64_t masked to the width, so every step wraps as the machine's
// does and no signed type can overflow.
#pragma once

#include <cstdint>
#include <optional>

namespace codes {

// The bits of a width: 2^Width - 1.
[[nodiscard]] constexpr std::uint64_t WidthMask(unsigned width) noexcept {
  return width >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << width) - 1;
}

[[nodiscard]] constexpr std::uint64_t SignBit(unsigned width) noexcept { return std::uint64_t{1} << (width - 1); }

// The code Bits (in Width) read as a signed number, the complement code.
[[nodiscard]] constexpr std::int64_t SignedValue(std::uint64_t bits, unsigned width) noexcept {
  bits &= WidthMask(width);
  // Sign-extended to 64 bits before the one conversion, which is exact.
  if ((bits & SignBit(width)) != 0) bits |= ~WidthMask(width);
  return static_cast<std::int64_t>(bits);
}

// A whole number as typed: its sign and magnitude (below 2^64).
struct WholeNumber {
  bool negative = false;
  std::uint64_t magnitude = 0;

  friend bool operator==(const WholeNumber&, const WholeNumber&) = default;
};

// Where a number stands against a width.
enum class Fit : std::uint8_t {
  Both,          // 0 to 2^(w-1) - 1: the same bits signed and unsigned
  UnsignedOnly,  // 2^(w-1) to 2^w - 1
  SignedOnly,    // -2^(w-1) to -1
  Neither,       // outside both ranges: the width keeps the low bits
};

// The codes of a number in a width.
struct NumberCodes {
  Fit fit = Fit::Both;
  // The low bits the width keeps: for a number that fits, its complement
  // code (its own bits when it is not negative).
  std::uint64_t kept = 0;
  // The direct and inverse codes, for a negative number whose magnitude
  // fits beside the sign bit; for a number of Fit::Both all three codes
  // are Kept.
  std::optional<std::uint64_t> direct;
  std::optional<std::uint64_t> inverse;

  friend bool operator==(const NumberCodes&, const NumberCodes&) = default;
};

[[nodiscard]] NumberCodes CodesOf(WholeNumber number, unsigned width) noexcept;

// Whether Number has a code in Width, signed or unsigned.
[[nodiscard]] bool FitsWidth(WholeNumber number, unsigned width) noexcept;

// A + B in Width, as an adder does it column by column.
struct Addition {
  std::uint64_t sum = 0;
  // Bit i (1 to width - 1) is the carry into column i.
  std::uint64_t carries = 0;
  bool carryOut = false;        // out of the top column: lost
  bool signedOverflow = false;  // operands of one sign, a sum of the other

  friend bool operator==(const Addition&, const Addition&) = default;
};

[[nodiscard]] Addition Add(std::uint64_t a, std::uint64_t b, unsigned width) noexcept;

// A - B in Width, as the addition of B's complement code.
struct Subtraction {
  std::uint64_t inverted = 0;    // B with every bit inverted
  std::uint64_t complement = 0;  // Inverted + 1: the code of -B
  Addition addition;             // A + Complement
  bool borrow = false;           // A < B unsigned: the difference is negative
  bool signedOverflow = false;   // A and -B of one sign, a result of the other

  friend bool operator==(const Subtraction&, const Subtraction&) = default;
};

[[nodiscard]] Subtraction Subtract(std::uint64_t a, std::uint64_t b, unsigned width) noexcept;

enum class BitOp : std::uint8_t { And, Or, Xor, Not, ShiftLeft, ShiftRight, ShiftRightLogical };

// Returns Op of A and B in Width; for Not, B is unused; for a shift, B is
// the count, 0 to Width (a shift by the whole width leaves no bit of A).
// ShiftRight is arithmetic (the sign bit is copied in), ShiftRightLogical
// brings in zeros.
[[nodiscard]] std::uint64_t Apply(BitOp op, std::uint64_t a, std::uint64_t b, unsigned width) noexcept;

// The count of ones in Bits.
[[nodiscard]] unsigned OnesIn(std::uint64_t bits) noexcept;

}  // namespace codes
