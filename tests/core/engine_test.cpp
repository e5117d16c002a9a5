// Tests of the conversion engine: the digit rule, wrapping, rendering in
// every base, and the two checks behind the window's warning line.
#include "conversion.h"
#include "core_helpers.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

// The range is not symmetric: kMin is -2^63 and kMax is 2^63 - 1, so the magnitude of kMin does
// not fit in a Value.
constexpr Value kMin = std::numeric_limits<Value>::min();
constexpr Value kMax = std::numeric_limits<Value>::max();

// The evaluation exactly as the definition states it: every weight computed
// afresh by PowerOf with the exponent reduced to an 8-bit count. Quadratic,
// and independent of the running weight the engine keeps.
Value LiteralEvaluate(std::string_view text, Radix base) {
  // Unsigned, because its overflow is defined to wrap modulo 2^64; overflow of a signed sum would
  // be undefined.
  std::uint64_t sum = 0;
  const std::size_t n = text.size();
  // i counts characters from the right, starting at 1, so the last character gets exponent 0 and
  // weight 1.
  for (std::size_t i = 1; i <= n; ++i) {
    // Where plain char is signed, byte 0xFF would read as -1 and take the first branch, giving -49
    // instead of 255 - 87 = 168.
    const auto code = static_cast<unsigned char>(text[n - i]);
    int digit = 0;
    // Codes below 48 leave this branch negative: a space, code 32, counts -16.
    if (code <= 57) digit = code - 48;
    else if (code <= 64) digit = code - 48;
    else if (code <= 96) digit = code - 55;
    else digit = code - 87;
    // The cast drops everything above eight bits: for i = 257 the exponent 256 becomes 0 and the
    // weight is 1 again.
    const auto weight = static_cast<std::uint64_t>(PowerOf(base, static_cast<std::uint8_t>(i - 1)));
    // A negative digit becomes its value modulo 2^64, -3 turning into 2^64 - 3, so the wrapped
    // product and sum still come out right.
    sum += static_cast<std::uint64_t>(static_cast<std::int64_t>(digit)) * weight;
  }
  // Reads the 64 bits as a signed number: a sum of 2^64 - 1 becomes -1.
  return static_cast<Value>(sum);
}

std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

// --- PowerOf ---------------------------------------------------------------

struct PowerCase {
  // Becomes part of the test's name through CaseName, so it must be unique in its suite and use
  // only letters, digits and underscores.
  const char* name;
  std::int32_t base;
  // Eight bits wide, so 255 is the largest exponent that a row can hold.
  std::uint8_t exponent;
  // The low 64 bits of the true power, read as a signed number.
  std::int64_t expected;
};

// GoogleTest finds this overload by the argument's type and uses it to print a failing row.
// Without int{} the exponent would be streamed as a character.
void PrintTo(const PowerCase& c, std::ostream* os) { *os << c.base << '^' << int{c.exponent}; }

class PowerOfTest : public testing::TestWithParam<PowerCase> {};

TEST_P(PowerOfTest, WrapsModulo2To64) {
  const auto& c = GetParam();
  EXPECT_EQ(PowerOf(c.base, c.exponent), c.expected);
}

// 16^16 is 2^64, whose low 64 bits are all zero, and 2^255 wraps to zero in the same way. For 3^41
// one subtraction of 2^64 leaves 18026252303461234787, which is above 2^63 and so becomes a
// negative expected value.
INSTANTIATE_TEST_SUITE_P(
    Cases, PowerOfTest,
    testing::Values(PowerCase{"ZeroExponent", 10, 0, 1}, PowerCase{"ZeroToTheZero", 0, 0, 1},
                    PowerCase{"FirstPower", 16, 1, 16},
                    PowerCase{"TenToThe18", 10, 18, 1'000'000'000'000'000'000},
                    PowerCase{"TwoToThe62", 2, 62, std::int64_t{1} << 62},
                    // 2^63 wraps to the most negative value
                    PowerCase{"TwoToThe63WrapsToMin", 2, 63, kMin},
                    PowerCase{"TwoToThe64WrapsToZero", 2, 64, 0}, PowerCase{"SixteenToThe16WrapsToZero", 16, 16, 0},
                    PowerCase{"LargestExponent", 2, 255, 0},
                    PowerCase{"NegativeBase", -2, 3, -8},
                    // 3^41 = 36472996377170786403 wraps to 3^41 mod 2^64, above 2^63
                    PowerCase{"ThreeToThe41WrapsAbove2To63", 3, 41,
                              static_cast<std::int64_t>(18026252303461234787ull)}),
    CaseName<PowerCase>);

// --- EvaluateDigits ----------------------------------------------------------

struct EvalCase {
  const char* name;
  // One byte is one digit, whatever its code.
  std::string text;
  Radix base;
  Value expected;
};

void PrintTo(const EvalCase& c, std::ostream* os) { *os << c.name; }

class EvaluateDigitsTest : public testing::TestWithParam<EvalCase> {};

TEST_P(EvaluateDigitsTest, ReadsByTheDigitRule) {
  const auto& c = GetParam();
  EXPECT_EQ(EvaluateDigits(c.text, c.base), c.expected) << '"' << c.text << "\" in base " << int{c.base};
}

// The text is read from the right with the digit rule: "-1" is (45 - 48)*10 + 1 = -29 and " 5" is
// (32 - 48)*10 + 5 = -155. "Z" gives 90 - 55 and "z" gives 122 - 87, both 35. "8" with fifteen
// zeros is 8 * 16^15 = 2^63, which wraps to kMin. In Weight257 the first and the last of 257
// characters both weigh 1, so the sum is 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, EvaluateDigitsTest,
    testing::Values(
        EvalCase{"Decimal", "123", 10, 123}, EvalCase{"HexFf", "ff", 16, 255},
        EvalCase{"Hex1a", "1a", 16, 26}, EvalCase{"HexA1", "a1", 16, 161},
        // digits are not compared with the base
        EvalCase{"TwoInBase2", "102", 2, 6}, EvalCase{"Binary", "11", 2, 3},
        EvalCase{"LetterInBase10", "a", 10, 10}, EvalCase{"ZInBase16", "z", 16, 35},
        EvalCase{"ZeroBase2", "0", 2, 0}, EvalCase{"ZeroBase16", "0", 16, 0},
        EvalCase{"LeadingZeros", "000101", 2, 5},
        // upper case counts like lower case
        EvalCase{"UpperFf", "FF", 16, 255}, EvalCase{"MixedCase", "fF", 16, 255},
        EvalCase{"UpperZ", "Z", 16, 35},
        // codes 58 to 64 continue the digit rule, 91 to 96 continue the letters
        EvalCase{"Colon", ":", 10, 10}, EvalCase{"At", "@", 10, 16},
        EvalCase{"Backtick", "`", 10, 41},
        // codes below "0" count negative; there is no sign character
        EvalCase{"SpaceBefore5", " 5", 10, -155}, EvalCase{"Hyphen", "-1", 10, -29},
        // above "z" the rule goes on: 0xFF ("я" in Windows-1251) counts 168
        EvalCase{"HighCode", "\xff", 10, 168},
        // wrapping
        EvalCase{"SixteenF", Repeat('f', 16), 16, -1},
        EvalCase{"MostNegative", "8" + Repeat('0', 15), 16, kMin},
        EvalCase{"MaxDecimal", "9223372036854775807", 10, kMax},
        // 10^20 - 1 mod 2^64 = 99999999999999999999 - 5 * 2^64
        EvalCase{"TwentyNines", Repeat('9', 20), 10, 7'766'279'631'452'241'919},
        // the 257th character from the right weighs 1 again
        EvalCase{"Weight257", "1" + Repeat('0', 255) + "1", 2, 2},
        EvalCase{"Weight257Hex", "5" + Repeat('0', 256), 16, 5}),
    CaseName<EvalCase>);

TEST(EvaluateDigitsLong, MatchesTheLiteralDefinitionPast256Characters) {
  // The fixed seed makes a failure repeatable with the same standard library.
  std::mt19937_64 random(20261222);
  // The full byte range brings in negative digits and digits far above the base, which must be
  // weighed like the others.
  std::uniform_int_distribution<int> code(0, 255);
  // The lengths lie on both sides of 256 and 512, where the exponent starts again at 0. In base 2
  // the weights from 2^64 to 2^255 are zero, so characters 65 to 256 from the right add nothing,
  // and the 257th counts again.
  for (const std::size_t length : {255u, 256u, 257u, 300u, 512u, 513u, 1000u}) {
    for (Radix base = kMinRadix; base <= kMaxRadix; ++base) {
      std::string text(length, '\0');
      for (char& c : text) c = static_cast<char>(code(random));
      EXPECT_EQ(EvaluateDigits(text, base), LiteralEvaluate(text, base))
          << "length " << length << ", base " << int{base};
    }
  }
}

// --- FormatInBase and BuildResults --------------------------------------------

struct RenderCase {
  const char* name;
  Value value;
  Radix base;
  std::string expected;
};

void PrintTo(const RenderCase& c, std::ostream* os) { *os << c.value << " in base " << int{c.base}; }

class FormatInBaseTest : public testing::TestWithParam<RenderCase> {};

// The same text is expected from the direct rendering and from the entry that BuildResults keeps
// for that base, so the two ways cannot drift apart.
TEST_P(FormatInBaseTest, RendersInLowerCaseWithSign) {
  const auto& c = GetParam();
  EXPECT_EQ(FormatInBase(c.value, c.base).view(), c.expected) << c.value << " in base " << int{c.base};
  EXPECT_EQ(BuildResults(c.value).ForBase(c.base), c.expected);
}

// 26 in base 14 is 1*14 + 12, hence "1c". kMax is 63 one bits: 21 octal digits of "7", or in base
// 16 a "7" for the top three bits and fifteen "f". The magnitude of kMin is 2^63, a one with 63
// zeros in base 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatInBaseTest,
    testing::Values(
        RenderCase{"SevenInBase2", 7, 2, "111"}, RenderCase{"SevenInBase3", 7, 3, "21"},
        RenderCase{"SevenInBase4", 7, 4, "13"}, RenderCase{"SevenInBase5", 7, 5, "12"},
        RenderCase{"SevenInBase6", 7, 6, "11"}, RenderCase{"SevenInBase7IsTen", 7, 7, "10"},
        RenderCase{"SevenInBase8", 7, 8, "7"}, RenderCase{"SevenInBase16", 7, 16, "7"},
        RenderCase{"TwentySixInBase3", 26, 3, "222"}, RenderCase{"TwentySixInBase8", 26, 8, "32"},
        RenderCase{"TwentySixInBase10", 26, 10, "26"}, RenderCase{"TwentySixInBase14", 26, 14, "1c"},
        RenderCase{"TwentySixInBase15", 26, 15, "1b"}, RenderCase{"TwentySixInBase16", 26, 16, "1a"},
        RenderCase{"Ff255InBase2", 255, 2, "11111111"}, RenderCase{"Ff255InBase8", 255, 8, "377"},
        RenderCase{"Ff255InBase9", 255, 9, "313"}, RenderCase{"Ff255InBase11", 255, 11, "212"},
        RenderCase{"Ff255InBase12", 255, 12, "193"}, RenderCase{"Ff255InBase13", 255, 13, "168"},
        RenderCase{"Ff255InBase14", 255, 14, "143"}, RenderCase{"Ff255InBase15", 255, 15, "120"},
        RenderCase{"Ff255InBase16", 255, 16, "ff"},
        // zero is "0" in every positional system
        RenderCase{"ZeroInBase2", 0, 2, "0"}, RenderCase{"ZeroInBase7", 0, 7, "0"},
        RenderCase{"ZeroInBase16", 0, 16, "0"},
        // negative values carry "-" before the magnitude in every base
        RenderCase{"MinusOneInBase2", -1, 2, "-1"}, RenderCase{"MinusOneInBase16", -1, 16, "-1"},
        RenderCase{"Minus255InBase16", -255, 16, "-ff"}, RenderCase{"Minus255InBase2", -255, 2, "-11111111"},
        RenderCase{"Minus155InBase10", -155, 10, "-155"},
        RenderCase{"Int64MinInBase16", kMin, 16, "-8000000000000000"},
        RenderCase{"Int64MinInBase2", kMin, 2, "-1" + Repeat('0', 63)},
        RenderCase{"Int64MinInBase10", kMin, 10, "-9223372036854775808"},
        RenderCase{"Int64MaxInBase2", kMax, 2, Repeat('1', 63)},
        RenderCase{"Int64MaxInBase8", kMax, 8, Repeat('7', 21)},
        RenderCase{"Int64MaxInBase16", kMax, 16, "7" + Repeat('f', 15)},
        RenderCase{"Int64MaxInBase10", kMax, 10, "9223372036854775807"}),
    CaseName<RenderCase>);

TEST(BuildResults, HoldsFifteenBasesInIncreasingOrder) {
  const ConversionResults results = BuildResults(26);
  const std::vector<std::string> expected{"11010", "222", "122", "101", "42", "35", "32", "28",
                                          "26",    "24",  "22",  "20",  "1c", "1b", "1a"};
  // Stops the test on a wrong size, since the loop below would otherwise index past the end of the
  // shorter list.
  ASSERT_EQ(results.texts.size(), expected.size());
  // Index i holds base i + 2, so index 3 is base 5, where 26 is 25 + 1, or "101".
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(results.texts[i].view(), expected[i]);
}

// --- Round trip over many values ----------------------------------------------

// Evaluating the rendering of a value's magnitude gives the magnitude back,
// for random and extreme values and every base, and the rendering is sound
// input: no invalid digit, and a fit exactly when the magnitude fits.
TEST(RoundTrip, RenderingOfMagnitudeEvaluatesBack) {
  std::vector<Value> values{0, 1, -1, 2, kMax, kMin, kMin + 1, kMax - 1, 255, -255};
  // Adds each power of two and the number just below it, where the digit count changes in bases 2,
  // 4, 8 and 16. Shift 63 gives kMin and kMax; a shift of 64 would be undefined.
  for (int shift = 0; shift < 64; ++shift) {
    const auto power = std::uint64_t{1} << shift;
    values.push_back(static_cast<Value>(power));
    values.push_back(static_cast<Value>(power - 1));
  }
  std::mt19937_64 random(42);
  // The random shift spreads the values over all bit lengths; unshifted, nearly all would be close
  // to full length. A shift of 0 with the top bit set gives a negative value.
  for (int i = 0; i < 2000; ++i) values.push_back(static_cast<Value>(random() >> (random() % 64)));

  for (const Value value : values) {
    // Subtracts in unsigned arithmetic because negating kMin as a Value would overflow; here it
    // gives 2^63.
    const std::uint64_t magnitude =
        value < 0 ? 0u - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const ConversionResults results = BuildResults(value);
    for (Radix base = kMinRadix; base <= kMaxRadix; ++base) {
      std::string_view text = results.ForBase(base);
      // Must hold before the next line, which would otherwise cut off a digit instead of a minus.
      ASSERT_EQ(value < 0, text.starts_with('-')) << text;
      // The engine has no sign character: a "-" left in place would count as the digit -3 and be
      // reported as invalid.
      if (value < 0) text.remove_prefix(1);
      // Compared as unsigned, since the digits of 2^63 evaluate to kMin, whose bits are the same
      // as those of the magnitude.
      EXPECT_EQ(static_cast<std::uint64_t>(EvaluateDigits(text, base)), magnitude)
          << value << " in base " << int{base} << ": " << text;
      EXPECT_FALSE(FindInvalidDigit(text, base).has_value()) << text;
      // Among these values only kMin has a magnitude above kMax, so it alone is expected to
      // exceed.
      EXPECT_EQ(ExceedsInt64(text, base), magnitude > static_cast<std::uint64_t>(kMax)) << text;
    }
  }
}

// --- The checks behind the warning line ----------------------------------------

struct InvalidCase {
  const char* name;
  std::string text;
  Radix base;
  // Counted from zero at the left; empty when every character is a digit of the base.
  std::optional<std::size_t> position;
};

void PrintTo(const InvalidCase& c, std::ostream* os) { *os << c.name; }

class FindInvalidDigitTest : public testing::TestWithParam<InvalidCase> {};

TEST_P(FindInvalidDigitTest, FindsTheLeftmostNonDigit) {
  const auto& c = GetParam();
  const auto found = FindInvalidDigit(c.text, c.base);
  // Both optionals must agree before either is read, as the check below dereferences the expected
  // position.
  ASSERT_EQ(found.has_value(), c.position.has_value());
  if (found) {
    EXPECT_EQ(found->position, *c.position);
    // The character comes back as it was typed, not in lower case: for "G1" it is "G".
    EXPECT_EQ(found->character, c.text[*c.position]);
  }
}

// A character is valid when its digit value is from 0 to the base minus 1: in base 12 "b" is 11
// and passes, while "c" is 12 and is found. In "1x-y" both "x" and "-" are bad, and position 1 is
// the one expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, FindInvalidDigitTest,
    testing::Values(InvalidCase{"SoundDecimal", "1234567890", 10, std::nullopt},
                    InvalidCase{"SoundHexMixedCase", "09afAF", 16, std::nullopt},
                    InvalidCase{"TwoInBase2", "1021", 2, 2}, InvalidCase{"NineInBase9", "889", 9, 2},
                    InvalidCase{"LetterInBase10", "12a", 10, 2},
                    InvalidCase{"GInBase16", "fg", 16, 1}, InvalidCase{"UpperG", "G1", 16, 0},
                    InvalidCase{"LeftmostOfSeveral", "1x-y", 16, 1},
                    InvalidCase{"Space", " 5", 10, 0}, InvalidCase{"Minus", "-5", 10, 0},
                    InvalidCase{"HighCode", "1\xff", 16, 1},
                    InvalidCase{"LastDigitOfBase", "b", 12, std::nullopt},
                    InvalidCase{"FirstPastBase", "c", 12, 0}),
    CaseName<InvalidCase>);

struct FitCase {
  const char* name;
  std::string text;
  Radix base;
  // Speaks of the true value, not the wrapped one: sixteen "f" evaluate to -1, yet their true
  // value 2^64 - 1 exceeds.
  bool exceeds;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class ExceedsInt64Test : public testing::TestWithParam<FitCase> {};

TEST_P(ExceedsInt64Test, TellsWhetherTheTrueValueFits) {
  const auto& c = GetParam();
  EXPECT_EQ(ExceedsInt64(c.text, c.base), c.exceeds);
}

// The limit is tested on both sides: 9223372036854775807 fits and the next number does not, and 63
// binary ones fit where 64 do not. Length alone decides nothing, since 300 zeros before a "1"
// still make 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExceedsInt64Test,
    testing::Values(FitCase{"Small", "255", 10, false},
                    FitCase{"MaxDecimal", "9223372036854775807", 10, false},
                    FitCase{"MaxPlusOne", "9223372036854775808", 10, true},
                    FitCase{"MaxHex", "7" + Repeat('f', 15), 16, false},
                    FitCase{"SixteenF", Repeat('f', 16), 16, true},
                    FitCase{"MaxBinary", Repeat('1', 63), 2, false},
                    FitCase{"SixtyFourOnes", Repeat('1', 64), 2, true},
                    FitCase{"LeadingZerosDoNotCount", Repeat('0', 300) + "1", 2, false},
                    FitCase{"TwentyNines", Repeat('9', 20), 10, true},
                    FitCase{"HugeUpperCase", Repeat('F', 40), 16, true},
                    // a non-digit makes the question moot, wherever it stands
                    FitCase{"NonDigitAfterOverflow", Repeat('f', 20) + "g", 16, false}),
    CaseName<FitCase>);

}  // namespace
