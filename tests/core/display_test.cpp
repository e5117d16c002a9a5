// Tests of what the window shows: the nineteen fields and the warning line
// for an input and its base, and what each view shows.
#include "core_helpers.h"
#include "display.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// Lets a row give the length of its input as a number, such as 16 "f" digits, which fill exactly
// 64 bits.
std::u16string Repeat(char16_t c, std::size_t n) { return std::u16string(n, c); }

struct FieldsCase {
  std::string name;
  std::u16string input;
  Radix base;
  // Entry i holds the text for base i + 2, so base 10 stands at index 8 and base 16 at index 14.
  std::array<std::u16string, 15> expected;  // bases 2 to 16
};

class FieldsTest : public testing::TestWithParam<FieldsCase> {};

// The loop compares the first fifteen fields with the row in order. The last four are then
// compared with entries of the same row, so both columns must agree on one value.
TEST_P(FieldsTest, EveryFieldShowsItsBase) {
  const auto& c = GetParam();
  const Readout display = ReadoutFor(c.input, c.base);
  for (std::size_t field = 0; field < 15; ++field) {
    // A mismatch does not stop the loop, so one run lists every wrong field. The label counts from
    // one: field 8 is reported as Edit9.
    EXPECT_EQ(display.FieldText(field), c.expected[field]) << "Edit" << field + 1;
  }
  // The left column repeats bases 2, 8, 10 and 16.
  EXPECT_EQ(display.FieldText(15), c.expected[0]) << "Edit16";
  // The index is the base minus 2: 6 for base 8, 8 for base 10 and 14 for base 16.
  EXPECT_EQ(display.FieldText(16), c.expected[6]) << "Edit17";
  EXPECT_EQ(display.FieldText(17), c.expected[8]) << "Edit18";
  EXPECT_EQ(display.FieldText(18), c.expected[14]) << "Edit19";
}

// Each row works out one value and writes it in fifteen bases. "ff" is 15*16 + 15 = 255, which is
// 3*64 + 3*16 + 3*4 + 3, hence "3333" in base 4. "-5" comes to -25, and a negative value is a
// minus before its magnitude: 25 is 1*13 + 12, hence "-1c" in base 13.
INSTANTIATE_TEST_SUITE_P(
    Inputs, FieldsTest,
    testing::Values(
        FieldsCase{"Empty", u"", 10, {u"0", u"0", u"0", u"0", u"0", u"0", u"0", u"0", u"0", u"0", u"0",
                                      u"0", u"0", u"0", u"0"}},
        FieldsCase{"Zero", u"0", 10, {u"0", u"0", u"0", u"0", u"0", u"0", u"0", u"0", u"0", u"0", u"0",
                                      u"0", u"0", u"0", u"0"}},
        FieldsCase{"Ten", u"10", 10, {u"1010", u"101", u"22", u"20", u"14", u"13", u"12", u"11", u"10",
                                      u"a", u"a", u"a", u"a", u"a", u"a"}},
        FieldsCase{"FfInBase16", u"ff", 16, {u"11111111", u"100110", u"3333", u"2010", u"1103", u"513",
                                             u"377", u"313", u"255", u"212", u"193", u"168", u"143",
                                             u"120", u"ff"}},
        FieldsCase{"CapsLockFf", u"FF", 16, {u"11111111", u"100110", u"3333", u"2010", u"1103", u"513",
                                             u"377", u"313", u"255", u"212", u"193", u"168", u"143",
                                             u"120", u"ff"}},
        // Digits are not checked against the base: 1*4 + 0*2 + 2*1.
        FieldsCase{"TwoInBase2", u"102", 2, {u"110", u"20", u"12", u"11", u"10", u"6", u"6", u"6", u"6",
                                             u"6", u"6", u"6", u"6", u"6", u"6"}},
        FieldsCase{"SixteenFWrapsToMinusOne", Repeat(u'f', 16), 16,
                   {u"-1", u"-1", u"-1", u"-1", u"-1", u"-1", u"-1", u"-1", u"-1", u"-1", u"-1", u"-1",
                    u"-1", u"-1", u"-1"}},
        // The weights repeat every 256 characters: the leading "1" weighs
        // 2^(256 mod 256) = 1, as the README and the manual say.
        FieldsCase{"OneAnd256ZerosInBase2", std::u16string(u"1").append(256, u'0'), 2,
                   {u"1", u"1", u"1", u"1", u"1", u"1", u"1", u"1", u"1", u"1", u"1", u"1", u"1", u"1", u"1"}},
        // A hyphen counts -3: -3*10 + 5.
        FieldsCase{"HyphenIsADigit", u"-5", 10, {u"-11001", u"-221", u"-121", u"-100", u"-41", u"-34",
                                                 u"-31", u"-27", u"-25", u"-23", u"-21", u"-1c",
                                                 u"-1b", u"-1a", u"-19"}}),
    CaseName<FieldsCase>);

struct WarningCase {
  std::string name;
  std::u16string input;
  Radix base;
  // The complete text of the line; an empty string means that no warning is shown.
  std::u16string warning;
};

class WarningTest : public testing::TestWithParam<WarningCase> {};

// The whole line is compared, so the quoted character, the base and the wording must all match.
TEST_P(WarningTest, NamesTheFault) {
  const auto& c = GetParam();
  EXPECT_EQ(ReadoutFor(c.input, c.base).warning, c.warning);
}

// Shared by the rows whose characters are all digits of their base but whose true value is above
// 2^63 - 1.
const std::u16string kOverflow = u"Число не помещается в 64 бита и показано с переполнением";

// "7FFFFFFFFFFFFFFF" is 2^63 - 1, the largest value that fits, so it gives no warning. Of several
// bad characters the leftmost is named: "a", not "b", in "12a4b". The row with 256 zeros has the
// true value 2^256 while its fields show "1", so the warning alone tells the user that the number
// is wrong.
INSTANTIATE_TEST_SUITE_P(
    Inputs, WarningTest,
    testing::Values(
        WarningCase{"Empty", u"", 10, u""},
        WarningCase{"SoundDecimal", u"255", 10, u""},
        WarningCase{"SoundHexUpperCase", u"7FFFFFFFFFFFFFFF", 16, u""},
        WarningCase{"LetterInBase10", u"12a4b", 10,
                    u"Символ «a» не является цифрой системы счисления с основанием 10"},
        WarningCase{"TwoInBase2", u"1021", 2,
                    u"Символ «2» не является цифрой системы счисления с основанием 2"},
        WarningCase{"Cyrillic", u"fя", 16,
                    u"Символ «я» не является цифрой системы счисления с основанием 16"},
        WarningCase{"EmojiAfterADigit", u"1\U0001F600", 10,
                    u"Символ «\U0001F600» не является цифрой системы счисления с основанием 10"},
        // The character is found by code point, not by UTF-16 unit.
        WarningCase{"AfterAnEmoji", u"\U0001F600x", 10,
                    u"Символ «\U0001F600» не является цифрой системы счисления с основанием 10"},
        WarningCase{"Overflow", Repeat(u'9', 20), 10, kOverflow},
        WarningCase{"SixteenF", Repeat(u'f', 16), 16, kOverflow},
        WarningCase{"OneAnd256ZerosInBase2", std::u16string(u"1").append(256, u'0'), 2, kOverflow},
        WarningCase{"BadDigitWinsOverOverflow", Repeat(u'f', 20) + u"g", 16,
                    u"Символ «g» не является цифрой системы счисления с основанием 16"}),
    CaseName<WarningCase>);

TEST(ViewTest, EachViewSetsItsMarksWidthColumnsAndCaption) {
  const ViewLayout narrow = LayoutOf(ViewMode::MainSystems);
  EXPECT_TRUE(narrow.mainSystemsChecked);
  EXPECT_FALSE(narrow.allSystemsChecked);
  EXPECT_EQ(narrow.clientWidth, 242);
  EXPECT_TRUE(narrow.leftColumnShown);
  EXPECT_FALSE(narrow.rightColumnShown);
  EXPECT_EQ(narrow.label2Caption, u"Основные системы счисления:");

  // Every flag is the opposite of the narrow view's, so a layout that ignored its mode would fail
  // here or above.
  const ViewLayout wide = LayoutOf(ViewMode::AllSystems);
  EXPECT_FALSE(wide.mainSystemsChecked);
  EXPECT_TRUE(wide.allSystemsChecked);
  EXPECT_EQ(wide.clientWidth, 536);
  EXPECT_FALSE(wide.leftColumnShown);
  EXPECT_TRUE(wide.rightColumnShown);
  EXPECT_EQ(wide.label2Caption, u"Все системы счисления:");
}

// Each field belongs to exactly one view. The border lies between index 14 (Edit15, wide view) and
// index 15 (Edit16, narrow view).
TEST(ViewTest, NarrowShowsEdit16To19AndWideEdit1To15) {
  for (std::size_t field = 0; field < kFieldCount; ++field) {
    const bool right = field < 15;
    EXPECT_EQ(FieldShown(ViewMode::AllSystems, field), right) << "Edit" << field + 1;
    EXPECT_EQ(FieldShown(ViewMode::MainSystems, field), !right) << "Edit" << field + 1;
  }
}

// Only the number changes with the base; the ending stays the same. The lowest and highest bases
// and one between them are sampled.
TEST(ViewTest, CaptionsNameTheBase) {
  EXPECT_EQ(BaseCaption(2), u"2 - я");
  EXPECT_EQ(BaseCaption(10), u"10 - я");
  EXPECT_EQ(BaseCaption(16), u"16 - я");
}

}  // namespace
