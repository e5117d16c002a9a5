// Tests of worked text on its own: its lines as drawn, broken and read in
// words, the text they copy as, what a selection of them copies as, and
// how printed lines fill pages.
#include "core_helpers.h"
#include "drawn.h"
#include "pages.h"
#include "runs.h"
#include "selection.h"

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
                  u"123456789012\n    34 + 5", u"123456789012\n    34 плюс 5"},
        // A digit in brackets is one digit: never cut, and read as its value.
        BreakCase{"BracketedDigitIsNeverCut", {{RunKind::Plain, u"[13][68][91][4]7"}, {RunKind::Index, u"100"}}, 10,
                  u"[13][68]\n    [91]\n    [4]\n    7₁₀₀",
                  u"цифра тринадцать, цифра шестьдесят восемь\n    цифра девяносто один\n    цифра четыре\n    7 по "
                  u"основанию 100"}),
    CaseName<BreakCase>);

// The lines at a window's width: without words as BrokenLines breaks them
// at that width, with no words composed; with words, the words of each
// whole line broken between words, the continuations indented.
struct LayoutCase {
  std::string name;
  Steps steps;
  Layout layout;
  std::u16string expected;  // the drawn lines, ending in LF
};

class LayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, BreaksToTheWindowsWidth) {
  const auto& c = GetParam();
  const std::vector<DrawnLine> lines = DrawnLines(c.steps, c.layout);
  EXPECT_EQ(DrawnText(lines, u"\n", c.layout.words), c.expected);
  // What the widget draws is what is copied: the runs are the words.
  EXPECT_EQ(DrawnText(lines, u"\n", false), c.expected);
  for (const DrawnLine& line : lines) {
    if (!c.layout.words) {
      EXPECT_TRUE(line.spoken.empty());
    }
    std::size_t width = 0;
    for (const StepRun& run : line.runs) width += run.text.size();
    // Every line here can be broken within the width.
    EXPECT_LE(width, std::max(c.layout.width, kNarrowestLine));
  }
}

const Steps kDivision{{{u"Перевод", {{{RunKind::Plain, u"26 : 2 = 13, остаток 0"}}, {{RunKind::Plain, u"1"}}}}}};

INSTANTIATE_TEST_SUITE_P(
    Widths, LayoutTest,
    testing::Values(
        LayoutCase{"WideWindowKeepsTheLine", kDivision, {40, false}, u"Перевод\n26 : 2 = 13, остаток 0\n1"},
        LayoutCase{"NarrowWindowBreaksAtASign", kDivision, {16, false},
                   u"Перевод\n26 : 2 =\n    = 13,\n    остаток 0\n1"},
        LayoutCase{"WordsBrokenBetweenWords", kDivision, {20, true},
                   u"Перевод\n26 разделить на 2\n    равно 13,\n    остаток 0\n1"},
        LayoutCase{"WordsInAWideWindowStayWhole", kDivision, {60, true},
                   u"Перевод\n26 разделить на 2 равно 13, остаток 0\n1"},
        // However narrow the window, a line keeps a few words.
        LayoutCase{"NoNarrowerThanTheNarrowestLine", kDivision, {3, true},
                   u"Перевод\n26 разделить на\n    2 равно 13,\n    остаток 0\n1"},
        // A number wider than a line is cut where the line is full, in
        // words as drawn.
        LayoutCase{"WordsCutANumberWiderThanALine",
                   Steps{{{u"Перевод", {{{RunKind::Plain, u"Ответ: 12345678901234567890"}, {RunKind::Index, u"10"}}}}}},
                   {16, true}, u"Перевод\nОтвет:\n    123456789012\n    34567890 по\n    основанию 10"}),
    CaseName<LayoutCase>);

TEST(ReadableLineTextTest, IndicesAndExponentsReadApartFromTheDigits) {
  const DrawnLine line{DrawnKind::Line,
                       {{RunKind::Plain, u"103"}, {RunKind::Index, u"10"}, {RunKind::Plain, u" = 1·10"},
                        {RunKind::Exponent, u"2"}, {RunKind::Plain, u" + 3"}},
                       {}};
  EXPECT_EQ(ReadableLineText(line), u"103 по основанию 10 = 1·10 в степени 2 + 3");
}

// A selection given as the offsets a window's control counts: each line's
// characters as shown and one for each line end.
struct SelectionCase {
  std::string name;
  std::size_t from;
  std::size_t to;
  bool words;
  std::u16string lineEnd;
  std::u16string expected;
};

class SelectedTextTest : public testing::TestWithParam<SelectionCase> {};

// As shown: "Шаг" (0-2), its end (3), "1a16 = 26" (4-12), its end (13), a
// blank line (none) and its end (14), "x2" (15-16). In words: "Шаг" (0-2),
// end (3), "1a по основанию 16 равно 26" (4-30), end (31), end (32), "x в
// степени 2" (33-46).
TEST_P(SelectedTextTest, CopiesWhatIsSelected) {
  const std::vector<DrawnLine> lines{
      {DrawnKind::Heading, {{RunKind::Plain, u"Шаг"}}, u"Шаг"},
      {DrawnKind::Line,
       {{RunKind::Plain, u"1a", u"1a"}, {RunKind::Index, u"16"}, {RunKind::Plain, u" = 26"}},
       u"1a по основанию 16 равно 26"},
      {DrawnKind::Blank, {}, {}},
      {DrawnKind::Line, {{RunKind::Plain, u"x"}, {RunKind::Exponent, u"2"}}, u"x в степени 2"},
  };
  const auto& c = GetParam();
  EXPECT_EQ(SelectedText(lines, c.words, c.from, c.to, c.lineEnd), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, SelectedTextTest,
    testing::Values(SelectionCase{"All", 0, 17, false, u"\n", u"Шаг\n1a₁₆ = 26\n\nx²"},
                    SelectionCase{"AllWithWindowsLineEnds", 0, 17, false, u"\r\n", u"Шаг\r\n1a₁₆ = 26\r\n\r\nx²"},
                    SelectionCase{"InsideOneRun", 4, 6, false, u"\n", u"1a"},
                    SelectionCase{"AcrossAnIndex", 5, 9, false, u"\n", u"a₁₆ "},
                    SelectionCase{"HalfAnIndex", 7, 8, false, u"\n", u"₆"},
                    SelectionCase{"AcrossALineEnd", 1, 6, false, u"\r\n", u"аг\r\n1a"},
                    SelectionCase{"EndsJustAfterALineEnd", 0, 4, false, u"\n", u"Шаг\n"},
                    SelectionCase{"StartsAtALineEnd", 3, 5, false, u"\n", u"\n1"},
                    SelectionCase{"OnlyTheBlankLine", 13, 15, false, u"\n", u"\n\n"},
                    SelectionCase{"PastTheEnd", 15, 100, false, u"\n", u"x²"},
                    SelectionCase{"Empty", 5, 5, false, u"\n", u""},
                    SelectionCase{"StartsPastTheEnd", 18, 20, false, u"\n", u""},
                    SelectionCase{"WordsAll", 0, 47, true, u"\n", u"Шаг\n1a по основанию 16 равно 26\n\nx в степени 2"},
                    SelectionCase{"WordsAcrossLines", 25, 38, true, u"\r\n", u"вно 26\r\n\r\nx в с"}),
    CaseName<SelectionCase>);

// Lines of the heights given fill pages whose lines stand from Top down to
// Bottom.
struct PagesCase {
  std::string name;
  std::vector<double> heights;
  double top;
  double bottom;
  std::vector<PageLines> expected;
};

class LinesByPageTest : public testing::TestWithParam<PagesCase> {};

TEST_P(LinesByPageTest, BreaksBetweenLines) {
  const auto& c = GetParam();
  EXPECT_EQ(LinesByPage(c.heights, c.top, c.bottom), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, LinesByPageTest,
    testing::Values(PagesCase{"NoLinesOneEmptyPage", {}, 10, 40, {{0, 0}}},
                    PagesCase{"AllOnOnePage", {10, 10, 10}, 10, 40, {{0, 3}}},
                    // The third line ends where the page's room does.
                    PagesCase{"FillsToTheBottomThenBreaks", {10, 10, 10, 10}, 10, 40, {{0, 3}, {3, 4}}},
                    PagesCase{"UnevenHeights", {20, 10, 20, 10}, 10, 40, {{0, 2}, {2, 4}}},
                    PagesCase{"TallerThanAPageStandsAlone", {10, 50, 10}, 10, 40, {{0, 1}, {1, 2}, {2, 3}}},
                    PagesCase{"NoRoomOneLineAPage", {10, 10}, 10, 10, {{0, 1}, {1, 2}}},
                    PagesCase{"ManyEvenPages", {5, 5, 5, 5, 5, 5, 5}, 0, 10, {{0, 2}, {2, 4}, {4, 6}, {6, 7}}}),
    CaseName<PagesCase>);

// A number in words, as a digit in brackets is read.
TEST(DecimalWordsTest, SaysANumberBelowAThousand) {
  EXPECT_EQ(runs::DecimalWords(0), u"ноль");
  EXPECT_EQ(runs::DecimalWords(10), u"десять");
  EXPECT_EQ(runs::DecimalWords(17), u"семнадцать");
  EXPECT_EQ(runs::DecimalWords(40), u"сорок");
  EXPECT_EQ(runs::DecimalWords(101), u"сто один");
  EXPECT_EQ(runs::DecimalWords(200), u"двести");
  EXPECT_EQ(runs::DecimalWords(213), u"двести тринадцать");
  EXPECT_EQ(runs::DecimalWords(255), u"двести пятьдесят пять");
  EXPECT_EQ(runs::SpokenDigit(15, 16), u"f");
  EXPECT_EQ(runs::SpokenDigit(40, 44), u"сорок");
  EXPECT_EQ(runs::SpokenDigit(7, 200), u"7");
}

TEST(PageNumberTextTest, NamesThePageAndTheCount) {
  EXPECT_EQ(PageNumberText(1, 1), u"Страница 1 из 1");
  EXPECT_EQ(PageNumberText(2, 12), u"Страница 2 из 12");
}

}  // namespace
