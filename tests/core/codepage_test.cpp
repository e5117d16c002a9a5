// Tests of the reduction to Windows-1251: every code point gives exactly one
// byte, seen in the value shown, in the character the warning names and in
// the first line of the results file.
#include "codepage.h"
#include "core_helpers.h"
#include "display.h"
#include "results.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "Число:      " in Windows-1251.
const std::string kNumberLabelBytes = "\xd7\xe8\xf1\xeb\xee:      ";

struct ReductionCase {
  std::string name;
  std::u16string character;  // stands between "1" and "2", read in base 10
  std::string byte;          // what it becomes in the file
  std::u16string decimal;    // what the base-10 fields show
};

class ReductionTest : public testing::TestWithParam<ReductionCase> {};

// "?" counts 63 - 48 = 15, so "1?2" is 100 + 150 + 2.
const std::u16string kAsQuestionMark = u"252";

TEST_P(ReductionTest, OneByteForEveryCodePoint) {
  const auto& c = GetParam();
  const std::u16string input = u"1" + c.character + u"2";

  const Readout display = ReadoutFor(input, 10);
  EXPECT_EQ(display.FieldText(8), c.decimal) << "Edit9";
  EXPECT_EQ(display.FieldText(17), c.decimal) << "Edit18";
  EXPECT_EQ(display.warning,
            u"Символ «" + c.character + u"» не является цифрой системы счисления с основанием 10");

  ResultsSnapshot snapshot;
  snapshot.input = input;
  const std::string file = EncodeResultsFile(LinesOf(snapshot));
  EXPECT_EQ(file.substr(0, file.find("\r\n")), kNumberLabelBytes + "1" + c.byte + "2");
}

INSTANTIATE_TEST_SUITE_P(
    Characters, ReductionTest,
    testing::Values(
        // Default-ignorable characters that text copied from web pages carries.
        ReductionCase{"ZeroWidthSpace", u"\u200b", "?", kAsQuestionMark},
        ReductionCase{"LeftToRightMark", u"\u200e", "?", kAsQuestionMark},
        ReductionCase{"LeftToRightEmbedding", u"\u202a", "?", kAsQuestionMark},
        ReductionCase{"RightToLeftEmbedding", u"\u202b", "?", kAsQuestionMark},
        ReductionCase{"PopDirectionalFormatting", u"\u202c", "?", kAsQuestionMark},
        ReductionCase{"LeftToRightOverride", u"\u202d", "?", kAsQuestionMark},
        ReductionCase{"RightToLeftOverride", u"\u202e", "?", kAsQuestionMark},
        ReductionCase{"WordJoiner", u"\u2060", "?", kAsQuestionMark},
        ReductionCase{"ByteOrderMark", u"\ufeff", "?", kAsQuestionMark},
        ReductionCase{"VariationSelector16", u"\ufe0f", "?", kAsQuestionMark},
        ReductionCase{"LoneHighSurrogate", std::u16string(1, char16_t{0xD800}), "?", kAsQuestionMark},
        ReductionCase{"LoneLowSurrogate", std::u16string(1, char16_t{0xDC00}), "?", kAsQuestionMark},
        // A surrogate pair is one character.
        ReductionCase{"Emoji", u"\U0001F600", "?", kAsQuestionMark},
        // 0x1A counts 26 - 48 = -22: 100 - 220 + 2.
        ReductionCase{"ControlCharacter1A", u"\u001a", "\x1a", u"-118"},
        // 0xFF counts 255 - 87 = 168: 100 + 1680 + 2.
        ReductionCase{"CyrillicYa", u"я", "\xff", u"1782"},
        // 0x88 counts 136 - 87 = 49: 100 + 490 + 2.
        ReductionCase{"EuroSign", u"€", "\x88", u"592"},
        // Windows-1251 leaves 0x98 undefined; both platforms give it U+0098.
        // 0x98 counts 152 - 87 = 65: 100 + 650 + 2.
        ReductionCase{"UndefinedByte98", u"\u0098", "\x98", u"752"}),
    CaseName<ReductionCase>);

TEST(ReductionTest, LoneHighSurrogateAtTheEndCounts) {
  // "1?" is 10 + 15; the surrogate is named as the character.
  const std::u16string input{u'1', char16_t{0xD800}};
  const Readout display = ReadoutFor(input, 10);
  EXPECT_EQ(display.FieldText(8), u"25");
  std::u16string warning = u"Символ «";
  warning += char16_t{0xD800};
  warning += u"» не является цифрой системы счисления с основанием 10";
  EXPECT_EQ(display.warning, warning);
}

TEST(ReductionTest, EveryByteComesBackFromItsCodePoint) {
  // The platform's table decodes the 256 bytes to 256 different code points,
  // so no two bytes merge and every byte round-trips.
  const CodePageBytes decoded = DecodeWindows1251Bytes();
  const CodePage& page = Windows1251();
  for (unsigned byte = 0; byte < 256; ++byte) {
    EXPECT_EQ(static_cast<unsigned char>(page.Encode(decoded[byte])), byte) << "byte " << byte;
  }
  EXPECT_EQ(decoded[0xC0], U'А');
  EXPECT_EQ(decoded[0xFF], U'я');
  EXPECT_EQ(decoded[0xB9], U'№');
}

TEST(ReductionTest, LongTextWithPairsKeepsOneBytePerCodePoint) {
  std::u16string input;
  for (int i = 0; i < 10000; ++i) input += u"7\U0001F600";
  const std::string codes = Windows1251().Encode(input);
  ASSERT_EQ(codes.size(), 20000u);
  EXPECT_EQ(codes.substr(0, 4), "7?7?");
}

}  // namespace
