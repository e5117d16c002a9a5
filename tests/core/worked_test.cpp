// Tests of worked text on its own: its lines as drawn, broken and read in
// words, and the text they copy as.
#include "core_helpers.h"
#include "drawn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(StepsPlainTextTest, DigitsBecomeSubscriptsAndSuperscriptsWithEachLineEnd) {
  const Steps steps{{{u"Заголовок", {{{RunKind::Plain, u"x"}, {RunKind::Index, u"0123456789"}},
                                     {{RunKind::Plain, u"16"}, {RunKind::Exponent, u"0123456789"}}}},
                     {u"", {{{RunKind::Plain, u"Ответ: 7"}, {RunKind::Index, u"10"}}}}}};
  EXPECT_EQ(StepsPlainText(steps, u"\n"), u"Заголовок\nx₀₁₂₃₄₅₆₇₈₉\n16⁰¹²³⁴⁵⁶⁷⁸⁹\n\nОтвет: 7₁₀");
  EXPECT_EQ(StepsPlainText(steps, u"\r\n"),
            u"Заголовок\r\nx₀₁₂₃₄₅₆₇₈₉\r\n16⁰¹²³⁴⁵⁶⁷⁸⁹\r\n\r\nОтвет: 7₁₀");
  EXPECT_EQ(PlainRunText(RunKind::Exponent, u"63"), u"⁶³");
  // A negative exponent of the calculations copies as it pastes back: 2⁻³.
  EXPECT_EQ(PlainRunText(RunKind::Exponent, u"-3"), u"⁻³");
  EXPECT_EQ(PlainRunText(RunKind::Plain, u"63"), u"63");
  EXPECT_EQ(PlainRunText(RunKind::Monospace, u"63"), u"63");
  // Drawn, the heading is its own kind of line and the parts stand apart.
  const std::vector<DrawnLine> drawn = DrawnLines(steps);
  ASSERT_EQ(drawn.size(), 5u);
  EXPECT_EQ(drawn[0].kind, DrawnKind::Heading);
  EXPECT_EQ(drawn[3], (DrawnLine{DrawnKind::Blank, {}, {}}));
  EXPECT_EQ(drawn[4].spoken, u"Ответ: 7 по основанию 10");
}

// Lines of the calculations' kind, broken the same way: a sign ends a line
// and starts the next; a sentence breaks between words; what cannot be
// broken runs over.
struct BreakCase {
  std::string name;
  StepLine line;
  std::size_t width;
  std::u16string expected;  // the drawn lines, ending in LF
  std::u16string words;     // the same in words
};

class BrokenLinesTest : public testing::TestWithParam<BreakCase> {};

TEST_P(BrokenLinesTest, BreaksBetweenTerms) {
  const auto& c = GetParam();
  const std::vector<DrawnLine> lines = BrokenLines(DrawnKind::Line, c.line, c.width);
  EXPECT_EQ(DrawnText(lines, u"\n", false), c.expected);
  EXPECT_EQ(DrawnText(lines, u"\n", true), c.words);
  for (const DrawnLine& line : lines) EXPECT_EQ(line.kind, DrawnKind::Line);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BrokenLinesTest,
    testing::Values(
        BreakCase{"SignEndsTheLineAndStartsTheNext", {{RunKind::Plain, u"16 + 10 + 1 = 27"}}, 12,
                  u"16 + 10 +\n    + 1 = 27", u"16 плюс 10 плюс\n    1 равно 27"},
        // "=" binds more loosely than "+", so it is the break where both fit.
        BreakCase{"EqualsBeforePlus", {{RunKind::Plain, u"1 + 2 = 3 + 0"}, {RunKind::Index, u"10"}}, 14,
                  u"1 + 2 =\n    = 3 + 0₁₀", u"1 плюс 2 равно\n    3 плюс 0 по основанию 10"},
        BreakCase{"MinusAndTimesBetweenTerms", {{RunKind::Plain, u"-7 − 2 × 3 : 1"}}, 11,
                  u"-7 − 2 ×\n    × 3 : 1", u"минус 7 минус 2 умножить на\n    3 разделить на 1"},
        // A preposition stays with the word after it.
        BreakCase{"SentenceBetweenWords", {{RunKind::Plain, u"Число помещается в восемь бит."}}, 20,
                  u"Число помещается\n    в восемь бит.", u"Число помещается\n    в восемь бит."},
        // Broken inside, "a x y" would fit; whole, it runs over.
        BreakCase{"ReadingOfItsOwnIsNeverBroken",
                  {{RunKind::Plain, u"a "}, {RunKind::Plain, u"x y z", u"икс игрек зет"}, {RunKind::Plain, u" b"}}, 6,
                  u"a x y z\n    b", u"a икс игрек зет\n    b"},
        // A number wider than a line is cut, where nothing else would do.
        BreakCase{"NumberWiderThanALineIsCut", {{RunKind::Plain, u"12345678901234 + 5"}}, 12,
                  u"123456789012\n    34 + 5", u"123456789012\n    34 плюс 5"}),
    CaseName<BreakCase>);

}  // namespace
