// Tests of «Коды»: what the window shows for an integer in a width, a real
// number in single or double and an IPv4 address, as the text is copied
// (indices and exponents as subscript and superscript digits), or the one
// line of a mistake. The expected lines come from codes_cases.py, which
// works every number out apart from the program.
#include "codes.h"
#include "codes_expected.h"
#include "drawn.h"
#include "noresult.h"
#include "core_helpers.h"
#include "real.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace {

// Every line of the steps as copied, before the window breaks it: a part's
// heading, then its lines.
std::vector<std::u16string> ShownLines(const Steps& steps) {
  std::vector<std::u16string> lines;
  for (const StepPart& part : steps.parts) {
    if (!part.heading.empty()) lines.push_back(part.heading);
    for (const StepLine& line : part.lines) lines.push_back(PlainLineText(line));
  }
  return lines;
}

void ExpectLinesInOrder(const CodesCase& c) {
  const Codes codes = CodesFor(c.kind, c.width, c.input);
  ASSERT_EQ(codes.error, u"");
  const std::vector<std::u16string> shown = ShownLines(codes.steps);
  auto at = shown.begin();
  for (const std::u16string& line : c.lines) {
    at = std::find(at, shown.end(), line);
    ASSERT_NE(at, shown.end()) << "missing, or out of order: " << testing::PrintToString(line);
  }
}

class IntegerCodesTest : public testing::TestWithParam<CodesCase> {};
TEST_P(IntegerCodesTest, ShowsCodesAndSteps) { ExpectLinesInOrder(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Integers, IntegerCodesTest, testing::ValuesIn(kIntegerCases), CaseName<CodesCase>);

class RealCodesTest : public testing::TestWithParam<CodesCase> {};
TEST_P(RealCodesTest, ShowsCodesAndSteps) { ExpectLinesInOrder(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Reals, RealCodesTest, testing::ValuesIn(kRealCases), CaseName<CodesCase>);

class IpCodesTest : public testing::TestWithParam<CodesCase> {};
TEST_P(IpCodesTest, ShowsNetworkAndSteps) { ExpectLinesInOrder(GetParam()); }
INSTANTIATE_TEST_SUITE_P(Addresses, IpCodesTest, testing::ValuesIn(kIpCases), CaseName<CodesCase>);

class CodesMistakeTest : public testing::TestWithParam<CodesMistake> {};
TEST_P(CodesMistakeTest, NamesTheFaultAndWhere) {
  const CodesMistake& m = GetParam();
  const Codes codes = CodesFor(m.kind, m.width, m.input);
  EXPECT_EQ(codes.error, m.error);
  EXPECT_EQ(codes.errorAt, m.at);
  EXPECT_TRUE(codes.steps.parts.empty());
}
INSTANTIATE_TEST_SUITE_P(Mistakes, CodesMistakeTest, testing::ValuesIn(kMistakes), CaseName<CodesMistake>);

TEST(CodesTest, SpacesShowNothing) {
  for (const CodeKind kind : {CodeKind::Integer, CodeKind::Real, CodeKind::Ip}) {
    const Codes codes = CodesFor(kind, 32, u"  \t");
    EXPECT_EQ(codes.error, u"");
    EXPECT_FALSE(codes.errorAt);
    EXPECT_TRUE(codes.steps.parts.empty());
  }
}

// What the empty window shows: the kind's help line, as its one line,
// and no mistake.
TEST(CodesTest, SpacesShowTheKindsHelp) {
  for (const CodeKind kind : {CodeKind::Integer, CodeKind::Real, CodeKind::Ip}) {
    const Codes codes = CodesShown(kind, 32, u"  ");
    EXPECT_EQ(codes.error, u"");
    ASSERT_EQ(codes.steps.parts.size(), 1u);
    ASSERT_EQ(codes.steps.parts[0].lines.size(), 1u);
    EXPECT_EQ(PlainLineText(codes.steps.parts[0].lines[0]), CodesHelp(kind));
  }
  EXPECT_TRUE(CodesHelp(CodeKind::Ip).starts_with(u"Адрес с маской"));
  // Typed, the codes in place of the help.
  EXPECT_EQ(CodesShown(CodeKind::Integer, 8, u"-94").steps, CodesFor(CodeKind::Integer, 8, u"-94").steps);
  EXPECT_EQ(CodesShown(CodeKind::Integer, 8, u"65 +").error, CodesFor(CodeKind::Integer, 8, u"65 +").error);
  EXPECT_TRUE(CodesShown(CodeKind::Integer, 8, u"65 +").steps.parts.empty());
}

// The help of an empty input and a mistake hold nothing to save or print,
// and say why; codes do.
TEST(CodesTest, NothingToSaveButCodes) {
  EXPECT_EQ(NothingToSave(CodesShown(CodeKind::Real, 32, u" ").steps.noResult), u"Сохранять нечего: ничего не введено.");
  const Codes mistake = CodesShown(CodeKind::Integer, 8, u"65 +");
  // The number is missing past the fourth character.
  EXPECT_EQ(NothingToPrint(mistake.steps.noResult), u"Печатать нечего: во вводе ошибка. После «+» не хватает числа (символ 5).");
  EXPECT_EQ(NothingToSave(CodesShown(CodeKind::Integer, 8, u"-94").steps.noResult), std::nullopt);
}

// The window's width list and the printed page's title name the widths
// alike.
TEST(CodesTest, WidthsAndTheirNames) {
  const auto names = [](CodeKind kind) {
    const std::span<const std::u16string_view> shown = CodeWidthNames(kind);
    return std::vector<std::u16string_view>(shown.begin(), shown.end());
  };
  EXPECT_EQ(names(CodeKind::Integer), (std::vector<std::u16string_view>{u"8 бит", u"16 бит", u"32 бита", u"64 бита"}));
  EXPECT_EQ(names(CodeKind::Real), (std::vector<std::u16string_view>{u"32 бита (single)", u"64 бита (double)"}));
  EXPECT_TRUE(names(CodeKind::Ip).empty());
  for (const CodeKind kind : {CodeKind::Integer, CodeKind::Real, CodeKind::Ip}) {
    EXPECT_EQ(CodeWidths(kind).size(), CodeWidthNames(kind).size());
  }
  EXPECT_EQ(CodesTitle(CodeKind::Integer, 8, u"65 + 97"), u"Коды: 65 + 97, Целые, 8 бит");
  EXPECT_EQ(CodesTitle(CodeKind::Integer, 64, u"-1"), u"Коды: -1, Целые, 64 бита");
  EXPECT_EQ(CodesTitle(CodeKind::Real, 64, u"0.1"), u"Коды: 0.1, Вещественные, 64 бита (double)");
  EXPECT_EQ(CodesTitle(CodeKind::Real, 12, u"0.1"), u"Коды: 0.1, Вещественные, 32 бита (single)");
  EXPECT_EQ(CodesTitle(CodeKind::Ip, 0, u"10.0.0.1/8"), u"Коды: 10.0.0.1/8, IP-адрес");
}

// A window's copy, broken at any width, still shows the core's lines.
TEST(CodesTest, BrokenLinesReadAsTheCoresLines) {
  const CodesCase& sum = CodesCaseNamed("Sum65Plus97");
  const Steps steps = CodesFor(sum.kind, sum.width, sum.input).steps;
  for (const std::size_t width : {kNarrowestLine, std::size_t{30}, kStepsLineWidth, kFileLineWidth}) {
    const std::u16string copied = DrawnText(DrawnLines(steps, {width, false}), u"\r\n", false);
    EXPECT_EQ(FirstLineNotShown(copied, sum.lines), u"") << width;
  }
  EXPECT_EQ(FirstLineNotShown(u"Ответ: 1 +\n    + 2", {u"Ответ: 1 + 2"}), u"");
  EXPECT_EQ(FirstLineNotShown(u"Ответ: 1 + 2", {u"Ответ: 1 + 3"}), u"Ответ: 1 + 3");
  // In their order only.
  EXPECT_EQ(FirstLineNotShown(u"b\na", {u"a", u"b"}), u"b");
}

TEST(CodesTest, WidthNotOfferedIsTheDefault) {
  EXPECT_EQ(CodesFor(CodeKind::Integer, 12, u"-94").steps, CodesFor(CodeKind::Integer, 8, u"-94").steps);
  EXPECT_EQ(CodesFor(CodeKind::Real, 16, u"0.1").steps, CodesFor(CodeKind::Real, 32, u"0.1").steps);
}

// The carries of a sum are read aloud by the columns they go into.
TEST(CodesTest, CarriesAreReadByColumn) {
  const std::vector<DrawnLine> lines = DrawnLines(CodesFor(CodeKind::Integer, 8, u"65 + 97").steps);
  const auto carries = std::find_if(lines.begin(), lines.end(),
                                    [](const DrawnLine& line) { return line.spoken.starts_with(u"переносы"); });
  ASSERT_NE(carries, lines.end());
  EXPECT_EQ(carries->spoken, u"переносы в разряды 1, 7");
}

// The rounding worked out for the steps gives the machine's own code, for
// decimals of every size either format meets: short and long, near the
// ends of the range and beyond them, halfway cases included.
TEST(CodesTest, ExactRoundingAgreesWithTheMachine) {
  std::mt19937_64 random(20260126);
  for (int i = 0; i < 4000; ++i) {
    // Half of them from a float's bits, so that single meets its whole range too.
    const std::uint64_t bits = random();
    const double value = i % 2 == 0 ? std::bit_cast<double>(bits)
                                    : static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
    if (!std::isfinite(value)) continue;
    std::array<char, 64> chars{};
    // Every precision from 1 to 25 digits, so that some decimals are
    // exactly what a double holds and others fall between two floats.
    const int precision = 1 + static_cast<int>(random() % 25);
    const auto end = std::to_chars(chars.data(), chars.data() + chars.size(), value, std::chars_format::scientific,
                                   precision).ptr;
    const std::string text(chars.data(), end);
    codes::DecimalNumber number;
    number.negative = text.front() == '-';
    const std::size_t e = text.find('e');
    std::string digits;
    for (std::size_t k = number.negative ? 1 : 0; k < e; ++k) {
      if (text[k] != '.') digits += text[k];
    }
    const std::size_t fractionDigits = e - text.find('.') - 1;
    number.exponent = std::stoll(text.substr(e + 1)) - static_cast<std::int64_t>(text.find('.') == std::string::npos ? 0 : fractionDigits);
    number.digits = digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
    if (number.digits.empty()) number.exponent = 0;
    for (const codes::RealFormat* format : {&codes::kSingle, &codes::kDouble}) {
      const codes::RealRounding rounding = codes::RoundToFormat(number, *format);
      const std::uint64_t exact = codes::CodeOf(rounding.fields, *format);
      const std::optional<std::uint64_t> machine = codes::MachineCode(number, *format);
      if (machine) {
        EXPECT_EQ(exact, *machine) << text << " in " << format->bits << " bits";
      } else {
        EXPECT_TRUE(rounding.outcome == codes::Outcome::Overflow || rounding.outcome == codes::Outcome::Underflow)
            << text;
      }
    }
  }
}

}  // namespace
