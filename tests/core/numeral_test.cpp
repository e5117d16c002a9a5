// The numeral: the digit alphabet past "f" and its brackets beyond base 36,
// a 64-bit word and an exact integer written in a base and read back.
#include "alphabet.h"
#include "core_helpers.h"
#include "integer.h"
#include "word.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using numeral::Integer;
using numeral::Radix;

constexpr std::uint64_t kWordMax = std::numeric_limits<std::uint64_t>::max();

std::string Repeated(std::string_view digit, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += digit;
  return text;
}

// --- One word written and read ----------------------------------------------

struct WordCase {
  std::string name;
  std::uint64_t value;
  Radix base;
  std::string text;
};

class WordTest : public testing::TestWithParam<WordCase> {};

TEST_P(WordTest, WritesAndReadsBack) {
  const WordCase& c = GetParam();
  EXPECT_EQ(numeral::WordText(c.value, c.base), c.text);
  EXPECT_EQ(numeral::ReadWord(c.text, c.base), c.value);
}

// The long ones from Python: w(v, b) writes the digits of v from the most
// significant, x as "0123456789abcdefghijklmnopqrstuvwxyz"[x] when x < 10
// or b <= 36, else "[%d]" % x.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordTest,
    testing::Values(WordCase{"ZeroInBinary", 0, 2, "0"}, WordCase{"ZeroBeyondLetters", 0, 200, "0"},
                    WordCase{"SixteenLetters", 255, 16, "ff"}, WordCase{"LastLetter", 35, 36, "z"},
                    WordCase{"TwoLastLetters", 1295, 36, "zz"}, WordCase{"LettersPastF", 16 * 36 + 17, 36, "gh"},
                    WordCase{"TenInBrackets", 10, 37, "[10]"}, WordCase{"NineNeedsNone", 9, 37, "9"},
                    WordCase{"ThirtySixInBrackets", 36, 37, "[36]"}, WordCase{"BaseIsTen", 37, 37, "10"},
                    WordCase{"BothBracketed", 1936 + 40 * 44 + 10, 44, "1[40][10]"},
                    WordCase{"LargestDigit", 255, 256, "[255]"}, WordCase{"BaseOf256", 256, 256, "10"},
                    WordCase{"WordInBinary", kWordMax, 2, Repeated("1", 64)},
                    WordCase{"WordInHex", kWordMax, 16, "ffffffffffffffff"},
                    WordCase{"WordInBase36", kWordMax, 36, "3w5e11264sgsf"},
                    WordCase{"WordInBase37", kWordMax, 37, "2[29][25]7[29][29][28][31]9[12][28][27][11]"},
                    WordCase{"WordInBase256", kWordMax, 256, Repeated("[255]", 8)},
                    WordCase{"WordInBase255", kWordMax, 255, "18[28][56][70][56][28]80"}),
    CaseName<WordCase>);

struct ReadCase {
  std::string name;
  std::string text;
  Radix base;
  std::optional<std::uint64_t> value;
  bool beyondWord = false;  // digits of the base, but not of a word
};

class ReadTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadTest, ReadsOrRefuses) {
  const ReadCase& c = GetParam();
  EXPECT_EQ(numeral::ReadWord(c.text, c.base), c.value);
  EXPECT_EQ(numeral::IsWrittenIn(c.text, c.base), c.value.has_value() || c.beyondWord);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadTest,
    testing::Values(ReadCase{"UpperCase", "FF", 16, 255}, ReadCase{"MixedCase", "zZ", 36, 1295},
                    ReadCase{"BracketsInAnyBase", "[5]", 10, 5}, ReadCase{"BracketsBelowLetters", "1[15]", 16, 31},
                    ReadCase{"LeadingZeroInBrackets", "[07]", 8, 7}, ReadCase{"BracketsAndLetters", "[1]f", 37, 52},
                    ReadCase{"WordMax", "ffffffffffffffff", 16, kWordMax},
                    ReadCase{"Empty", "", 10, std::nullopt}, ReadCase{"LetterAboveBase", "g", 16, std::nullopt},
                    ReadCase{"DigitAboveBase", "2", 2, std::nullopt},
                    ReadCase{"BracketedAboveBase", "[16]", 16, std::nullopt},
                    ReadCase{"EmptyBrackets", "[]", 40, std::nullopt},
                    ReadCase{"Unclosed", "1[4", 40, std::nullopt},
                    ReadCase{"FourPlaces", "[0007]", 40, std::nullopt},
                    ReadCase{"SignInBrackets", "[+5]", 40, std::nullopt},
                    ReadCase{"SpaceInBrackets", "[ 5]", 40, std::nullopt},
                    ReadCase{"LetterInBrackets", "[a]", 40, std::nullopt},
                    ReadCase{"Sign", "-1", 10, std::nullopt}, ReadCase{"NotADigit", "1@", 36, std::nullopt},
                    ReadCase{"AboveTheWord", "10000000000000000", 16, std::nullopt, true},
                    ReadCase{"FarAboveTheWord", Repeated("9", 40), 10, std::nullopt, true}),
    CaseName<ReadCase>);

TEST(AlphabetTest, ReadsEveryCharacterOnce) {
  EXPECT_EQ(numeral::DigitOfChar('0'), 0);
  EXPECT_EQ(numeral::DigitOfChar('9'), 9);
  EXPECT_EQ(numeral::DigitOfChar('a'), 10);
  EXPECT_EQ(numeral::DigitOfChar('F'), 15);
  EXPECT_EQ(numeral::DigitOfChar('g'), 16);
  EXPECT_EQ(numeral::DigitOfChar('Z'), 35);
  for (const char32_t none : {U'/', U':', U'@', U'[', U'`', U'{', U' ', U'\u0430', U'\uff10', U'\u2080'}) {
    EXPECT_EQ(numeral::DigitOfChar(none), -1) << static_cast<unsigned>(none);
  }
  // A byte above 127, as a signed char holds it.
  EXPECT_EQ(numeral::DigitOfChar(static_cast<char>(0xC1)), -1);
  EXPECT_EQ(numeral::DigitText(35, 36), "z");
  EXPECT_EQ(numeral::DigitText(35, 37), "[35]");
  EXPECT_EQ(numeral::DigitText(9, 200), "9");
}

TEST(WordWidthTest, PadsToWidthInDigits) {
  std::string text = "x";
  numeral::AppendWord(text, 5, 2, 8);
  numeral::AppendWord(text, 0, 10, 3);
  numeral::AppendWord(text, 40, 41, 3);
  numeral::AppendWord(text, 123, 10, 2);
  EXPECT_EQ(text, "x00000101000" "00[40]" "123");
}

// --- Exact integers -----------------------------------------------------------

Integer Power(unsigned base, unsigned exponent) { return boost::multiprecision::pow(Integer(base), exponent); }

struct IntegerCase {
  std::string name;
  Integer value;
  Radix base;
  std::string text;
};

class IntegerTest : public testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerTest, WritesAndReadsBack) {
  const IntegerCase& c = GetParam();
  EXPECT_EQ(numeral::DigitsIn(c.value, c.base), c.text);
  EXPECT_EQ(numeral::ValueOfDigits(c.text, c.base), abs(c.value));
}

// A number all of whose digits are the largest makes the long division
// guess its quotient one too big and take it back, which almost no other
// number does; long ones of them are split many times over.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntegerTest,
    testing::Values(
        IntegerCase{"Zero", 0, 7, "0"}, IntegerCase{"NegativeWritesMagnitude", -255, 16, "ff"},
        IntegerCase{"AboveTheWord", Integer(1) << 64, 16, "1" + Repeated("0", 16)},
        IntegerCase{"AboveTheWordIn256", Integer(1) << 64, 256, "1" + Repeated("0", 8)},
        IntegerCase{"BinaryOnes", (Integer(1) << 5000) - 1, 2, Repeated("1", 5000)},
        IntegerCase{"OctalSevens", (Integer(1) << 6000) - 1, 8, Repeated("7", 2000)},
        IntegerCase{"Base32", (Integer(1) << 5000) - 1, 32, Repeated("v", 1000)},
        IntegerCase{"Base64Bracketed", (Integer(1) << 6000) - 1, 64, Repeated("[63]", 1000)},
        IntegerCase{"TernaryTwos", Power(3, 20000) - 1, 3, Repeated("2", 20000)},
        IntegerCase{"SevensSixes", Power(7, 9000) - 1, 7, Repeated("6", 9000)},
        IntegerCase{"DecimalNines", Power(10, 19729) - 1, 10, Repeated("9", 19729)},
        IntegerCase{"TenThousandZeros", Power(10, 10000), 10, "1" + Repeated("0", 10000)},
        IntegerCase{"OneThenNines", 2 * Power(10, 5000) - 1, 10, "1" + Repeated("9", 5000)},
        // Long runs of zeros inside: a part split off may be much shorter
        // than the digits it is written in.
        IntegerCase{"ZerosInside", Power(10, 8000) + Power(10, 1500) + 1, 10,
                    "1" + Repeated("0", 6499) + "1" + Repeated("0", 1499) + "1"},
        IntegerCase{"LastLetters", Power(36, 3000) - 1, 36, Repeated("z", 3000)},
        IntegerCase{"Base37Brackets", Power(37, 3000) - 1, 37, Repeated("[36]", 3000)},
        IntegerCase{"Base255Brackets", Power(255, 2000) - 1, 255, Repeated("[254]", 2000)},
        IntegerCase{"Base44Mixed", Integer(3706) * Power(44, 1000), 44, "1[40][10]" + Repeated("0", 1000)}),
    CaseName<IntegerCase>);

// The slow way, for comparison: pieces of a few digits, each one division of
// the whole number, then divided by the base in a plain word.
std::string SlowDigits(Integer x, unsigned base) {
  std::uint32_t piece = base;
  unsigned perPiece = 1;
  while (std::uint64_t{piece} * base < (std::uint64_t{1} << 32)) {
    piece *= base;
    ++perPiece;
  }
  std::vector<unsigned> digits;  // the least significant first
  while (x > 0) {
    Integer quotient;
    Integer rest;
    divide_qr(x, Integer(piece), quotient, rest);
    auto part = rest.convert_to<std::uint32_t>();
    for (unsigned i = 0; i < perPiece; ++i, part /= base) digits.push_back(part % base);
    x = std::move(quotient);
  }
  while (!digits.empty() && digits.back() == 0) digits.pop_back();
  if (digits.empty()) return "0";
  std::string text;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it < 10) {
      text += static_cast<char>('0' + *it);
    } else if (base <= 36) {
      text += static_cast<char>('a' + (*it - 10));
    } else {
      text += "[" + std::to_string(*it) + "]";
    }
  }
  return text;
}

// A random number of Bits, in runs of ones and zeros as often as not,
// which reach the long division's rare corrections more often than
// uniform bits.
Integer RandomInteger(std::mt19937_64& random, unsigned bits) {
  Integer x = 0;
  for (unsigned done = 0; done < bits; done += 64) {
    std::uint64_t limb = random();
    switch (random() % 4) {
      case 0: limb = 0; break;
      case 1: limb = kWordMax; break;
      default: break;
    }
    x = (x << 64) | limb;
  }
  return x >> (bits % 64 == 0 ? 0 : 64 - bits % 64);
}

std::string UpperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

void ExpectAsSlowWay(const Integer& x, unsigned base) {
  const auto radix = static_cast<Radix>(base);
  const std::string text = numeral::DigitsIn(x, radix);
  ASSERT_EQ(text, SlowDigits(x, base)) << "base " << base << ", " << x.str().size() << " decimal digits";
  EXPECT_TRUE(numeral::IsWrittenIn(text, radix));
  EXPECT_EQ(numeral::ValueOfDigits(text, radix), x) << "base " << base;
  if (base <= 36) {
    EXPECT_EQ(numeral::ValueOfDigits(UpperCase(text), radix), x) << "base " << base;
  }
}

TEST(IntegerPropertyTest, EveryBaseWritesAsTheSlowWayAndReadsBack) {
  std::mt19937_64 random(24);
  for (unsigned base = numeral::kCalculationBases.least; base <= numeral::kCalculationBases.greatest; ++base) {
    for (const unsigned bits : {1u, 63u, 64u, 65u, 700u, 3000u}) {
      ExpectAsSlowWay(RandomInteger(random, 1 + random() % bits), base);
    }
    // The words of the main window's numbers too.
    const std::uint64_t word = random() >> (random() % 64);
    EXPECT_EQ(numeral::WordText(word, static_cast<Radix>(base)), SlowDigits(word, base));
  }
}

TEST(IntegerPropertyTest, LongNumbersSplitAsTheSlowWay) {
  std::mt19937_64 random(41);
  // Long enough to be split at several powers of the base, and of every
  // length in limbs around the splits.
  for (const unsigned base : {3u, 7u, 10u, 37u, 100u, 255u}) {
    for (int i = 0; i < 6; ++i) ExpectAsSlowWay(RandomInteger(random, 1 + random() % 24000), base);
  }
}

}  // namespace
