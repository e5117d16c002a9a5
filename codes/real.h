// Real numbers in IEEE 754 binary32 (single) and binary64 (double): the
// fields of a code, a decimal rounded to the nearest code (ties to even)
// with every bit kept and dropped, the binary digits of a decimal's whole
// and fractional parts, and the exact decimal value a code holds. The
// rounding is exact arithmetic, worked apart from the machine so that its
// steps can be shown; MachineCode is what the machine itself makes of the
// same decimal, and the two agree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace codes {

struct RealFormat {
  unsigned bits;           // 32 or 64
  unsigned exponentBits;   // 8 or 11
  unsigned mantissaBits;   // 23 or 52: the stored bits after the point
  int bias;                // 127 or 1023

  [[nodiscard]] constexpr int MinExponent() const noexcept { return 1 - bias; }  // of a normal number
  [[nodiscard]] constexpr int MaxExponent() const noexcept { return bias; }
  [[nodiscard]] constexpr std::uint32_t ExponentOnes() const noexcept { return (1u << exponentBits) - 1; }
};

inline constexpr RealFormat kSingle{32, 8, 23, 127};
inline constexpr RealFormat kDouble{64, 11, 52, 1023};

// The format of a width: single for 32, double for any other.
[[nodiscard]] const RealFormat& FormatOf(unsigned width) noexcept;

struct RealFields {
  bool negative = false;
  std::uint32_t exponent = 0;  // biased, as stored
  std::uint64_t mantissa = 0;

  friend bool operator==(const RealFields&, const RealFields&) = default;
};

[[nodiscard]] RealFields FieldsOf(std::uint64_t code, const RealFormat& format) noexcept;
[[nodiscard]] std::uint64_t CodeOf(const RealFields& fields, const RealFormat& format) noexcept;

enum class RealClass : std::uint8_t { Zero, Subnormal, Normal, Infinity, QuietNaN, SignallingNaN };

[[nodiscard]] RealClass ClassOf(const RealFields& fields, const RealFormat& format) noexcept;

// A decimal as typed: Digits (ASCII "0" to "9", no zeros at either end;
// empty for zero) times 10^Exponent.
struct DecimalNumber {
  bool negative = false;
  std::string digits;
  std::int64_t exponent = 0;

  friend bool operator==(const DecimalNumber&, const DecimalNumber&) = default;
};

// The decimal as std::from_chars reads it: "-2628125e-5".
[[nodiscard]] std::string AsciiOf(const DecimalNumber& number);

// Returns the code the machine gives Number (std::from_chars into float or
// double, then std::bit_cast), or none when it reports the value out of
// its range (rounded to zero or to infinity).
[[nodiscard]] std::optional<std::uint64_t> MachineCode(const DecimalNumber& number, const RealFormat& format);

// The shortest decimal that reads back into Code (std::to_chars), with ".".
[[nodiscard]] std::string ShortestDecimal(std::uint64_t code, const RealFormat& format);

// How a decimal is rounded into a format.
enum class Rounding : std::uint8_t {
  Exact,   // nothing dropped
  Down,    // dropped less than half the last kept bit
  Up,      // dropped more than half: one added
  TieDown, // exactly half, the last kept bit even: left as it is
  TieUp,   // exactly half, the last kept bit odd: one added to make it even
};

enum class Outcome : std::uint8_t {
  Zero,       // the number is zero
  Normal,
  Subnormal,
  Underflow,  // rounded to zero
  Overflow,   // too big: infinity
};

struct RealRounding {
  Outcome outcome = Outcome::Zero;
  // 2^Exponent ≤ |number| < 2^(Exponent + 1), for a number that is not
  // zero and not cut short as far beyond the format's range.
  std::optional<int> exponent;
  // The bits kept, as they stand before rounding: for a normal number the
  // leading one and the mantissa's bits; for a subnormal the mantissa's
  // bits at the least exponent (leading zeros and all).
  std::string kept;
  // The bits dropped after them, at most kShownDropped, and whether any of
  // those further on is one.
  std::string dropped;
  bool moreDropped = false;
  Rounding rounding = Rounding::Exact;
  bool carried = false;  // the added one carried out of the mantissa into the exponent
  RealFields fields;
};

inline constexpr std::size_t kShownDropped = 8;

[[nodiscard]] RealRounding RoundToFormat(const DecimalNumber& number, const RealFormat& format);

// The decimal digits of a number the steps write: all of them, or for a
// long one only the first and last kDigitEnds, which is all the steps show
// (and far cheaper to find than the whole).
inline constexpr std::size_t kDigitEnds = 16;

struct Digits {
  std::string head;  // every digit, or the first kDigitEnds
  std::string tail;  // the last kDigitEnds of a long number, else empty

  friend bool operator==(const Digits&, const Digits&) = default;
};

// One step of the division by 2 of a decimal's whole part: "26 : 2 = 13, остаток 0".
struct DivisionStep {
  Digits dividend;
  Digits quotient;
  unsigned remainder = 0;
};

// One step of the multiplication by 2 of a decimal's fractional part:
// "0,28125 · 2 = 0,5625, цифра 0"; the fractions are the digits after the
// point.
struct MultiplicationStep {
  Digits fraction;  // no digits for 0
  unsigned digit = 0;
  Digits next;
};

// The binary digits of a decimal: its whole part by division, its
// fractional part by multiplication, each step shown when Listed says so.
struct BinaryForm {
  Digits whole;                          // decimal digits of the whole part, "0" for none
  std::string wholeBits;                 // its binary digits, "0" for none
  std::vector<std::pair<std::size_t, DivisionStep>> divisions;  // the listed ones
  std::size_t divisionCount = 0;
  Digits fraction;                       // decimal digits after the point, none for none
  std::string fractionBits;              // the digits worked out
  std::vector<std::pair<std::size_t, MultiplicationStep>> multiplications;
  bool fractionEnds = false;             // the last step left zero
  // For a fraction that repeats: how many digits come before the period
  // and how long it is (in decimal: it can be longer than any count).
  std::size_t beforePeriod = 0;
  std::string periodLength;
  bool periodShown = false;              // the steps reach the period's first repeat
};

// Returns the binary form of |Number|, with the fraction worked for at
// least Wanted digits (all of them when it ends or repeats soon). Listed(i,
// n) says which of n steps are written out; the rest are only counted.
[[nodiscard]] BinaryForm BinaryFormOf(const DecimalNumber& number, std::size_t wanted,
                                      bool (*listed)(std::size_t, std::size_t));

// The exact decimal of 2^Exponent, with ".": "0.03125".
[[nodiscard]] std::string PowerOfTwoDecimal(int exponent);

// The exact decimal value a finite code holds, with "." and no sign: "0.100000001490116119384765625".
[[nodiscard]] std::string ExactDecimal(std::uint64_t code, const RealFormat& format);

// What a finite code holds beside |Number|: the code's exact decimal (as
// ExactDecimal gives it), the difference's, and whether the code holds more.
struct RealError {
  std::string held;
  std::string difference;  // "0" when the code holds the number exactly
  bool above = false;
};
[[nodiscard]] RealError ErrorOf(std::uint64_t code, const DecimalNumber& number, const RealFormat& format);

}  // namespace codes
