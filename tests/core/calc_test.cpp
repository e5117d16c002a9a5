// Tests of the calculations ("Вычисления"): what the window shows for an
// expression and the answer's base, as drawn (indices as subscript digits,
// exponents as superscript ones), or the one line of its mistake.
#include "background.h"
#include "calculation.h"
#include "core_helpers.h"
#include "drawn.h"
#include "noresult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// A run as drawn: an index's digits lowered, an exponent's raised.
std::u16string Drawn(const StepRun& run) {
  // Each digit of both tables is a single UTF-16 unit, so a digit's value is also its position:
  // '2' minus '0' is 2 and picks ₂.
  static constexpr std::u16string_view kSub = u"₀₁₂₃₄₅₆₇₈₉";
  // A table is needed here because ¹, ² and ³ do not stand beside the other superscripts in
  // Unicode, so adding an offset to the digit would give wrong characters.
  static constexpr std::u16string_view kSup = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
  std::u16string text;
  // The loop goes by UTF-16 units. The two halves of a character beyond the BMP match no branch
  // but the last, so they are copied in order and the character stays whole.
  for (const char16_t c : run.text) {
    // This range check also guards the table lookups below, which have no bounds check of their
    // own.
    const bool digit = c >= u'0' && c <= u'9';
    if (run.kind == RunKind::Index && digit) {
      text += kSub[c - u'0'];
    } else if (run.kind == RunKind::Exponent && digit) {
      // Exponents are raised digit by digit, so the exponent 2014 becomes ²⁰¹⁴, and with the minus
      // below -3 becomes ⁻³.
      text += kSup[c - u'0'];
    } else if (run.kind == RunKind::Exponent && c == u'-') {
      text += u'⁻';
    } else {
      // Plain and monospaced runs pass through here unchanged, so the expected column lines are
      // written with ordinary digits. The letters of an index or exponent run would pass through
      // as well.
      text += c;
    }
  }
  return text;
}

// Every line as drawn, a part's heading first, an empty line between parts.
std::vector<std::u16string> DrawnLineTexts(const Steps& steps) {
  // The parts are read directly and not through DrawnLines, so nothing is broken at
  // kStepsLineWidth. That is why the expected lines below may be far longer than 58 characters.
  std::vector<std::u16string> lines;
  for (std::size_t i = 0; i < steps.parts.size(); ++i) {
    // The separator goes before each part but the first, so the text neither starts nor ends with
    // an empty line. An expected text shows it as "\n\n" between two parts.
    if (i > 0) lines.emplace_back();
    // The answer has no heading. Pushing the empty string would put a blank line above it that no
    // window draws.
    if (!steps.parts[i].heading.empty()) lines.push_back(steps.parts[i].heading);
    for (const StepLine& line : steps.parts[i].lines) {
      std::u16string text;
      // Runs are joined with nothing between them: any space around a sign must already be in the
      // text of a run.
      for (const StepRun& run : line) text += Drawn(run);
      lines.push_back(std::move(text));
    }
  }
  return lines;
}

// No lines give the empty string. The cases with an empty expression or a mistake rely on this, as
// they compare a calculation that draws nothing with an empty Text.
std::u16string Joined(const std::vector<std::u16string>& lines) {
  std::u16string text;
  // The line end goes before each line but the first, so the result has none at its end and the
  // expected texts must have none either.
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i > 0 ? u"\n" : u"") + lines[i];
  return text;
}

// The first Count digits of Num/Den (Num < Den) in Base, by long division
// in one word.
std::u16string LongDivision(std::uint64_t num, std::uint64_t den, unsigned base, std::size_t count) {
  // Num < Den holds at the start of each round, so Num * Base / Den is below Base and the digit
  // lookup stays in range for bases up to 16. For 1/7 in base 10 the rounds are 10 / 7 = 1
  // remainder 3, then 30 / 7 = 4 remainder 2, giving "14" and so on.
  std::u16string digits;
  for (std::size_t i = 0; i < count; ++i) {
    // Num * Base must fit in 64 bits. The largest denominator used here, 1152921504606846883,
    // leaves products below about 1.153e19 in base 10, under the limit of about 1.845e19. A larger
    // denominator or base has to be checked against this, since an overflow would wrap silently
    // and give wrong expected digits.
    num *= base;
    // A quotient of 0 is still written, so leading zeros are kept: 1/1019 goes through 10, 100 and
    // 1000, all below 1019, and then 10000 / 1019 = 9, which gives "0009".
    digits += u"0123456789abcdef"[num / den];
    // Taking the remainder restores Num < Den for the next round. Once it is 0 the remaining
    // digits are zeros, so the result has exactly Count digits in either case.
    num %= den;
  }
  return digits;
}

// One row of the table, in one of three forms: a whole text, some lines in order, or a mistake.
// The last three members have defaults, so a row that expects success can leave them out and is
// still checked for having no error.
struct CalcCase {
  std::string name;
  std::u16string expression;
  // The base of the answer, not of the numbers typed. A number without a base of its own is
  // decimal whatever stands here: "0,1" with the target 2 is one tenth and gives 0,0(0011)₂.
  Radix target;
  // The whole text as drawn; when empty, Lines must be among the lines
  // drawn, in this order.
  std::u16string text;
  // Leaving this empty selects the comparison of the whole text, so a row with neither Text nor
  // Lines states that nothing at all is drawn.
  std::vector<std::u16string> lines = {};
  std::u16string error = {};
  // Counted from 0 in the expression, while the message counts from 1: 6 here goes with "(символ
  // 7)" there. It is optional because 0 is a real place, as for the "*" of "* 2", and must differ
  // from no mistake.
  std::optional<std::size_t> errorAt = {};
};

// The fixture has no state; it only ties the parameter type to the test below.
class CalcTest : public testing::TestWithParam<CalcCase> {};

// The error and its place are compared for each row before the steps, so a row that expects an
// answer fails with the message of the mistake when Calculate reports one, and not just with lines
// that are missing.
TEST_P(CalcTest, ShowsAnswerAndSteps) {
  const CalcCase& c = GetParam();
  const Calculation calculation = Calculate(c.expression, c.target);
  EXPECT_EQ(calculation.error, c.error);
  EXPECT_EQ(calculation.errorAt, c.errorAt);
  const std::vector<std::u16string> drawn = DrawnLineTexts(calculation.steps);
  // Rows made by Mistake come this way too, with an empty Text, which checks that a mistake leaves
  // no steps drawn beside its message.
  if (c.lines.empty()) {
    EXPECT_EQ(Joined(drawn), c.text);
    return;
  }
  // The search resumes from the last match and never goes back, which is what checks the order. In
  // ColumnsWithPartialProducts the second "-----" is looked for from "+101 " onwards, so the rule
  // above the partial products cannot stand in for the one below them.
  auto at = drawn.begin();
  for (const std::u16string& line : c.lines) {
    // The whole line has to be equal, spaces included: the carries "11 " and the borrows "···· "
    // end in a space that keeps them over the right columns.
    at = std::find(at, drawn.end(), line);
    // ASSERT stops at the first missing line. The search would otherwise go on from the end and
    // report each later line as missing too, hiding the one that matters.
    ASSERT_NE(at, drawn.end()) << "missing, or out of order: " << testing::PrintToString(line);
  }
}

// 4^2014 + 2^2015 - 8 = 2^4028 + (2^2015 - 2^3): a one, 2013 zeros, 2012
// ones, three zeros.
const std::u16string kExamBinary =
    u"1" + std::u16string(2013, u'0') + std::u16string(2012, u'1') + u"000";

// 1/1019 has a period of 1018 digits, more than the 1000 shown.
const std::u16string kOver1019 = LongDivision(1, 1019, 10, 1000);

// A case whose Lines must be among the lines drawn, in this order.
CalcCase Among(std::string name, std::u16string expression, Radix target, std::vector<std::u16string> lines) {
  // The empty Text is not compared, because the test looks at Lines first; that holds as long as
  // Lines has at least one entry. The error members keep their defaults, so such a row also
  // expects no mistake.
  return {std::move(name), std::move(expression), target, u"", std::move(lines)};
}

// The empty window's line, as it reads.
const std::u16string kWhatMayBeTyped =
    u"Введите выражение или задачу, например: числа в разных системах «1101_2 + 777_8», дроби с периодом "
    u"«0,1(6) + 1/3», основания до 256 «1[40]3_44», задачу с неизвестной цифрой «123x5_15 + 1x233_15; кратно 14», "
    u"с неизвестным числом «7^170 + 7^100 - x; x <= 2030; цифр 0 в системе 7 = 71», с неизвестным основанием "
    u"«23_p + 12_p = 101_p».";

// At is the place counted from 0, and Error carries the same place counted from 1 in its text, so
// both have to be changed together when an expression is edited.
CalcCase Mistake(std::string name, std::u16string expression, std::u16string error, std::size_t at) {
  // The target is fixed at 10, as the mistakes listed here come from the expression itself. Text
  // and Lines are left empty, so the row also requires that no steps are drawn.
  return {std::move(name), std::move(expression), 10, u"", {}, std::move(error), at};
}

INSTANTIATE_TEST_SUITE_P(
    Expressions, CalcTest,
    testing::Values(
        CalcCase{"BasicExamSum", u"10111101₂ + 1101₈ + 111₁₆", 10,
                 u"Ответ: 1039₁₀\n"
                 u"Цифр в записи: 4. «0» — 1, «1» — 1, «3» — 1, «9» — 1.\n"
                 u"\n"
                 u"Перевод чисел в десятичную систему\n"
                 u"10111101₂ = 1·2⁷ + 0·2⁶ + 1·2⁵ + 1·2⁴ + 1·2³ + 1·2² + 0·2¹ + 1·2⁰ = "
                 u"128 + 0 + 32 + 16 + 8 + 4 + 0 + 1 = 189₁₀\n"
                 u"1101₈ = 1·8³ + 1·8² + 0·8¹ + 1·8⁰ = 512 + 64 + 0 + 1 = 577₁₀\n"
                 u"111₁₆ = 1·16² + 1·16¹ + 1·16⁰ = 256 + 16 + 1 = 273₁₀\n"
                 u"\n"
                 u"Действия в десятичной системе\n"
                 u"189 + 577 = 766\n"
                 u"766 + 273 = 1039"},
        // The same, as typed without subscripts and with spaces dropped.
        Among("BasesWithUnderscore", u"10111101_2+1101_8+111_16", 10, {u"Ответ: 1039₁₀", u"766 + 273 = 1039"}),
        Among("FinalExamPowersOfTwo", u"4^2014 + 2^2015 − 8", 2,
              {u"Ответ:",
               u"Цифр в записи: 4029. «0» — 2016, «1» — 2013.",
               kExamBinary + u"₂",
               u"Действия в десятичной системе",
               u"4²⁰¹⁴ = 353852716921…047139475456",
               u"2²⁰¹⁵ = 376219466227…451394592768",
               u"353852716921…047139475456 + 376219466227…451394592768 = 353852716921…498534068224",
               u"353852716921…498534068224 - 8 = 353852716921…498534068216",
               u"Перевод из десятичной системы в систему с основанием 2",
               u"353852716921…498534068216 : 2 = 176926358460…749267034108, остаток 0",
               u"… (пропущено делений: 4013) …",
               u"2 : 2 = 1, остаток 0",
               u"1 : 2 = 0, остаток 1",
               u"Остатки снизу вверх: 100000000000…111111111000₂"}),
        Among("FinalExamPowersOfSeven", u"49^7 + 7^21 - 7", 7,
              {u"Ответ: 1000000066666666666660₇",
               u"Цифр в записи: 22. «0» — 8, «1» — 1, «6» — 13.",
               u"49⁷ = 678223072849",
               u"7²¹ = 558545864083284007",
               u"678223072849 + 558545864083284007 = 558546542306356856",
               u"558546542306356856 - 7 = 558546542306356849",
               u"558546542306356849 : 7 = 79792363186622407, остаток 0",
               u"1 : 7 = 0, остаток 1",
               u"Остатки снизу вверх: 1000000066666666666660₇"}),
        CalcCase{"TenthToBinary", u"0,1", 2,
                 u"Ответ: 0,0(0011)₂ = 1/10\n"
                 u"\n"
                 u"Перевод дробной части в систему с основанием 2\n"
                 u"0,1 · 2 = 0,2 — цифра 0\n"
                 u"0,2 · 2 = 0,4 — цифра 0\n"
                 u"0,4 · 2 = 0,8 — цифра 0\n"
                 u"0,8 · 2 = 1,6 — цифра 1\n"
                 u"0,6 · 2 = 1,2 — цифра 1\n"
                 u"Дробная часть 0,2 уже была после 1-й цифры, поэтому дальше цифры повторяются: "
                 u"период 0011.\n"
                 u"Цифры сверху вниз: 0,0(0011)₂"},
        CalcCase{"PeriodicThirdToTernary", u"0,(3)", 3,
                 u"Ответ: 0,1₃ = 1/3\n"
                 u"\n"
                 u"Перевод чисел в десятичную систему\n"
                 u"Периодическая дробь равна дроби, в числителе которой число из цифр до конца "
                 u"первого периода минус число из цифр до периода, а в знаменателе наибольшая цифра "
                 u"системы, записанная столько раз, сколько цифр в периоде, и за ней столько нулей, "
                 u"сколько цифр между запятой и периодом.\n"
                 u"0,(3)₁₀ = (3 - 0) : 9 = 3 : 9 = 1/3\n"
                 u"\n"
                 u"Перевод дробной части в систему с основанием 3\n"
                 u"1/3 · 3 = 1 — цифра 1\n"
                 u"Дробная часть стала равна 0, перевод закончен.\n"
                 u"Цифры сверху вниз: 0,1₃"},
        Among("MixedPeriodInBinary", u"0,0(0011)₂ + 0,1(6)", 10,
              {u"Ответ: 0,2(6)₁₀ = 4/15",
               u"0,0(0011)₂ = (11₂ - 0₂) : 11110₂ = (3 - 0) : 30 = 0,1₁₀",
               u"0,1(6)₁₀ = (16 - 1) : 90 = 15 : 90 = 1/6",
               u"0,1 + 1/6 = 4/15"}),
        CalcCase{"BinaryFractionToDecimal", u"0,101₂", 10,
                 u"Ответ: 0,625₁₀ = 5/8\n"
                 u"\n"
                 u"Перевод чисел в десятичную систему\n"
                 u"0,101₂ = 0·2⁰ + 1·2⁻¹ + 0·2⁻² + 1·2⁻³ = 0 + 0,5 + 0 + 0,125 = 0,625₁₀"},
        CalcCase{"SeventhInDecimal", u"1/7", 10,
                 u"Ответ: 0,(142857)₁₀ = 1/7\n"
                 u"\n"
                 u"Действия в десятичной системе\n"
                 u"1 : 7 = 1/7\n"
                 u"\n"
                 u"Перевод дробной части в систему с основанием 10\n"
                 u"1/7 · 10 = 10/7 = 1 + 3/7 — цифра 1\n"
                 u"3/7 · 10 = 30/7 = 4 + 2/7 — цифра 4\n"
                 u"2/7 · 10 = 20/7 = 2 + 6/7 — цифра 2\n"
                 u"6/7 · 10 = 60/7 = 8 + 4/7 — цифра 8\n"
                 u"4/7 · 10 = 40/7 = 5 + 5/7 — цифра 5\n"
                 u"5/7 · 10 = 50/7 = 7 + 1/7 — цифра 7\n"
                 u"Дробная часть 1/7 уже была в начале, поэтому повторяются все цифры: период 142857.\n"
                 u"Цифры сверху вниз: 0,(142857)₁₀"},
        Among("PeriodLongerThanShown", u"1/1019", 10,
              {u"Ответ:",
               u"Показано цифр дробной части: 1000. Цифр в периоде: 1018.",
               u"0,(" + kOver1019 + u"…)₁₀ = 1/1019",
               u"1/1019 · 10 = 10/1019 — цифра 0",
               u"… (пропущено умножений: 1002) …",
               u"Дробная часть 1/1019 уже была в начале, поэтому повторяются все цифры: "
               u"период 000981354268891069676153…",
               u"Цифры сверху вниз: 0,(000981354268891069676153…)₁₀"}),
        // A prime denominator wider than a word, with a period far longer.
        Among("PeriodNotFound", u"1/1152921504606846883", 10,
              {u"Ответ:",
               u"Показано цифр дробной части: 1000. Период длиннее показанного.",
               u"0,(" + LongDivision(1, 1152921504606846883, 10, 1000) + u"…)₁₀ = 1/1152921504606846883",
               u"Период длиннее показанных цифр."}),
        Among("LongFractionThatEnds", u"2^-2000", 2,
              {u"Ответ:",
               u"Показано цифр дробной части: 1000 из 2000.",
               u"0," + std::u16string(1000, u'0') + u"…₂ = 1/114813069527…851149029376",
               u"… (пропущено умножений: 1984) …",
               u"0,5 · 2 = 1 — цифра 1",
               u"Дробная часть стала равна 0, перевод закончен."}),
        CalcCase{"SumOfFractions", u"1/3 + 1/6", 10,
                 u"Ответ: 0,5₁₀ = 1/2\n"
                 u"\n"
                 u"Действия в десятичной системе\n"
                 u"1 : 3 = 1/3\n"
                 u"1 : 6 = 1/6\n"
                 u"1/3 + 1/6 = 0,5"},
        CalcCase{"PowerBindsTighterThanMinus", u"−2^2", 10,
                 u"Ответ: -4₁₀\n"
                 u"Цифр в записи: 1. «4» — 1.\n"
                 u"\n"
                 u"Действия в десятичной системе\n"
                 u"2² = 4\n"
                 u"-(4) = -4"},
        Among("PowerIsRightAssociative", u"2^3^2 ÷ (−2)**3", 10,
              {u"Ответ: -64₁₀", u"3² = 9", u"2⁹ = 512", u"512 : (-8) = -64"}),
        CalcCase{"NegativeExponentInBinary", u"2^-3", 2,
                 u"Ответ: 0,001₂ = 1/8\n"
                 u"\n"
                 u"Действия в десятичной системе\n"
                 u"2⁻³ = 0,125\n"
                 u"\n"
                 u"Перевод дробной части в систему с основанием 2\n"
                 u"0,125 · 2 = 0,25 — цифра 0\n"
                 u"0,25 · 2 = 0,5 — цифра 0\n"
                 u"0,5 · 2 = 1 — цифра 1\n"
                 u"Дробная часть стала равна 0, перевод закончен.\n"
                 u"Цифры сверху вниз: 0,001₂"},
        Among("NegativeFractionInHex", u"-(1011,1₂ · 3)", 16,
              {u"Ответ: -22,8₁₆ = -69/2",
               u"Перевод целой части в систему с основанием 16",
               u"Число отрицательное, поэтому переводим его модуль: 34,5",
               u"34 : 16 = 2, остаток 2",
               u"0,5 · 16 = 8 — цифра 8",
               u"Целая и дробная части вместе: 22,8₁₆",
               u"Ставим знак минус: -22,8₁₆"}),
        CalcCase{"ColumnsWithCarries", u"1011₂ + 111₂", 2,
                 u"Ответ: 10010₂\n"
                 u"Цифр в записи: 5. «0» — 3, «1» — 2.\n"
                 u"\n"
                 u"Перевод чисел в десятичную систему\n"
                 u"1011₂ = 1·2³ + 0·2² + 1·2¹ + 1·2⁰ = 8 + 0 + 2 + 1 = 11₁₀\n"
                 u"111₂ = 1·2² + 1·2¹ + 1·2⁰ = 4 + 2 + 1 = 7₁₀\n"
                 u"\n"
                 u"Действия в десятичной системе\n"
                 u"11 + 7 = 18\n"
                 u"\n"
                 u"Перевод из десятичной системы в систему с основанием 2\n"
                 u"18 : 2 = 9, остаток 0\n"
                 u"9 : 2 = 4, остаток 1\n"
                 u"4 : 2 = 2, остаток 0\n"
                 u"2 : 2 = 1, остаток 0\n"
                 u"1 : 2 = 0, остаток 1\n"
                 u"Остатки снизу вверх: 10010₂\n"
                 u"\n"
                 u"Вычисление столбиком в системе с основанием 2\n"
                 u"  1111 \n"
                 u"   1011\n"
                 u"+   111\n"
                 u"  -----\n"
                 u"  10010\n"
                 u"Над цифрами записаны переносы из младшего разряда.\n"
                 u"1011₂ + 111₂ = 10010₂"},
        Among("ColumnsWithBorrows", u"10000₂ - 1", 2,
              {u"Ответ: 1111₂",
               u"Вычисление столбиком в системе с основанием 2",
               u"  ···· ",
               u"  10000",
               u"-     1",
               u"  -----",
               u"   1111",
               u"Точкой отмечены разряды, у которых занимали единицу.",
               u"10000₂ - 1₂ = 1111₂"}),
        Among("ColumnsWithPartialProducts", u"101₂ · 11₂", 2,
              {u"Ответ: 1111₂",
               u"Вычисление столбиком в системе с основанием 2",
               u"   101",
               u"·   11",
               u"  ----",
               u"   101",
               u"+ 101 ",
               u"  ----",
               u"  1111",
               u"Каждое следующее неполное произведение сдвинуто на разряд влево.",
               u"101₂ · 11₂ = 1111₂"}),
        Among("HexColumnsCarryDigitsAbove", u"ff₁₆ + 1₁₆", 16,
              {u"Вычисление столбиком в системе с основанием 16", u"  11 ", u"   ff", u"+   1", u"  ---", u"  100"}),
        Among("NoColumnsOutsideTheAnswersBase", u"1011₂ + 111₂", 10, {u"Ответ: 18₁₀", u"11 + 7 = 18"}),
        // At the limit: 65,536 binary digits are worked out, one more is not.
        Among("AtTheSizeLimit", u"2^65535", 2,
              {u"Цифр в записи: 65536. «0» — 65535, «1» — 1.",
               u"2⁶⁵⁵³⁵ = 100176496520…952859578368"}),
        Mistake("BeyondTheSizeLimit", u"2^65536", u"Значение выходит за предел в 65 536 двоичных цифр (символ 2)",
                1),
        Mistake("PowerOfAPowerBeyondTheLimit", u"(2^65535)^2",
                u"Значение выходит за предел в 65 536 двоичных цифр (символ 10)", 9),
        Mistake("ProductBeyondTheLimit", u"2^40000 · 2^40000",
                u"Значение выходит за предел в 65 536 двоичных цифр (символ 9)", 8),
        Mistake("NumberBeyondTheLimit", u"1 + 1" + std::u16string(16384, u'0') + u"_16",
                u"Значение выходит за предел в 65 536 двоичных цифр (символ 5)", 4),
        Mistake("DigitNotOfItsBase", u"1 + 102₂", u"Цифра «2» не может стоять в записи числа с основанием 2 (символ 7)",
                6),
        Mistake("HexDigitInDecimal", u"1F", u"Цифра «F» не может стоять в записи числа с основанием 10 (символ 2)", 1),
        Mistake("UnknownCharacter", u"1 # 2", u"Неизвестный символ «#» (символ 3)", 2),
        Mistake("InvisibleCharacter", u"1+\u200B2", u"Неизвестный символ «U+200B» (символ 3)", 2),
        Mistake("CharacterBeyondTheBmpCountsOnce", u"😀 + 1 / x", u"Неизвестный символ «😀» (символ 1)", 0),
        Mistake("OperandMissingAtTheEnd", u"1 +", u"После «+» не хватает числа (символ 3)", 2),
        Mistake("OperandMissingBefore", u"* 2", u"Перед «*» не хватает числа (символ 1)", 0),
        Mistake("EmptyParentheses", u"3 · ()", u"Перед «)» не хватает числа (символ 6)", 5),
        Mistake("OperatorMissing", u"2 3", u"Перед «3» не хватает знака действия (символ 3)", 2),
        Mistake("ParenthesisNotClosed", u"(1 + 2", u"Скобка «(» не закрыта (символ 1)", 0),
        Mistake("ExtraParenthesis", u"1 + 2)", u"Лишняя скобка «)» (символ 6)", 5),
        Mistake("PeriodNotClosed", u"0,(3", u"Период не закрыт скобкой «)» (символ 3)", 2),
        Mistake("EmptyPeriod", u"0,()", u"В периоде нет цифр (символ 3)", 2),
        Mistake("NoFractionDigits", u"1.", u"После «.» нет цифр дробной части (символ 2)", 1),
        Mistake("BaseTooLarge", u"1_257", u"Основание 257 не входит в пределы от 2 до 256 (символ 2)", 1),
        Mistake("BaseTooSmall", u"1₁", u"Основание 1 не входит в пределы от 2 до 256 (символ 2)", 1),
        Mistake("BaseMissing", u"1_ + 1", u"После «_» не хватает основания (символ 2)", 1),
        Mistake("DivisionByZero", u"1 / (1 - 1)", u"Деление на ноль (символ 3)", 2),
        Mistake("ZeroToANegativePower", u"0^-1", u"Ноль нельзя возвести в отрицательную степень (символ 2)", 1),
        Mistake("FractionalExponent", u"2^(1/2)", u"Показатель степени 0,5 не целое число (символ 2)", 1),
        Mistake("HugeExponent", u"2^100000", u"Показатель степени больше 65536 по модулю (символ 2)", 1),
        Mistake("TooDeep", std::u16string(300, u'(') + u"1",
                u"Слишком много вложенных скобок или знаков подряд (символ 201)", 200),
        // The first mistake from the left is the one named.
        Mistake("FirstMistakeFirst", u"+ 1₂₀", u"Перед «+» не хватает числа (символ 1)", 0),
        // A pasted line break is read past, and still counted where a
        // mistake stands: by the reader, and by the working out.
        Mistake("PlaceCountedAcrossALineBreak", u"12\n  #", u"Неизвестный символ «#» (символ 6)", 5),
        Mistake("OperatorPlaceAcrossALineBreak", u"1 +\n    + 2 / 0", u"Деление на ноль (символ 13)", 12),
        // Nothing typed: the one line of what may be.
        CalcCase{"EmptyExpression", u"", 10, kWhatMayBeTyped},
        CalcCase{"OnlySpaces", u"   ", 10, kWhatMayBeTyped}),
    CaseName<CalcCase>);

// Faults of the reading and the limits, each worked out by hand.
INSTANTIATE_TEST_SUITE_P(
    Limits, CalcTest,
    testing::Values(
        // A run of superscript characters is one exponent, as typeset.
        Among("SuperscriptRunIsOneExponent", u"10²⁻¹", 10, {u"Ответ: 10₁₀", u"10¹ = 10"}),
        Among("SuperscriptRunOfTenLessOne", u"2¹⁰⁻¹", 10, {u"Ответ: 512₁₀", u"2⁹ = 512"}),
        Among("SuperscriptRunToZero", u"3²⁻²", 10, {u"Ответ: 1₁₀", u"3⁰ = 1"}),
        Among("SuperscriptRunOfTwoMinuses", u"2⁻²⁻²", 10, {u"Ответ: 0,0625₁₀ = 1/16", u"2⁻⁴ = 0,0625"}),
        Among("SuperscriptRunThenBaseline", u"2³⁻¹ - 1", 10, {u"Ответ: 3₁₀", u"2² = 4", u"4 - 1 = 3"}),
        // Leading zeros of a superscript run are decimal, not octal.
        Among("SuperscriptLeadingZeros", u"2⁰¹⁰ + 2⁰⁹⁻⁰¹", 10, {u"Ответ: 1280₁₀"}),
        Mistake("BaselineDigitAfterSuperscriptSign", u"2⁻2",
                u"После «⁻» цифра показателя степени должна быть надстрочной (символ 3)", 2),
        Mistake("SuperscriptAfterASpace", u"3² ⁻²",
                u"Показатель степени надстрочными знаками пишется вплотную, без пробела (символ 4)", 3),
        Mistake("SuperscriptSignAtTheEnd", u"3²⁻", u"После «⁻» не хватает числа (символ 3)", 2),
        // 0, 1 and -1 keep their width in any power.
        Among("OneToAHugePower", u"1^65537", 10, {u"Ответ: 1₁₀", u"1⁶⁵⁵³⁷ = 1"}),
        Among("MinusOneToAnEvenPower", u"(-1)^100000", 10, {u"Ответ: 1₁₀", u"(-1)¹⁰⁰⁰⁰⁰ = 1"}),
        Among("MinusOneToAnOddPower", u"(-1)^100001", 10, {u"Ответ: -1₁₀", u"(-1)¹⁰⁰⁰⁰¹ = -1"}),
        Among("ZeroToAHugePower", u"0^70000", 10, {u"Ответ: 0₁₀", u"0⁷⁰⁰⁰⁰ = 0"}),
        Mistake("ZeroToAHugeNegativePower", u"0^-70000", u"Ноль нельзя возвести в отрицательную степень (символ 2)",
                1),
        // A period is judged by its value's width, not its digits'.
        Among("WidePeriodOfFifteens", u"0,(" + std::u16string(16384, u'f') + u")_16", 10, {u"Ответ: 1₁₀"}),
        Among("WidePeriodOfOnesAfterAZero", u"0,0(" + std::u16string(65535, u'1') + u")_2", 10,
              {u"Ответ: 0,5₁₀ = 1/2"}),
        Among("WidePeriodOfNines", u"0,(" + std::u16string(19729, u'9') + u")", 10, {u"Ответ: 1₁₀"}),
        // 1/(16^16385 - 1): a denominator of 65,540 binary digits.
        Mistake("WidePeriodWhoseValueDoesNot", u"0,(" + std::u16string(16384, u'0') + u"1)_16",
                u"Значение выходит за предел в 65 536 двоичных цифр (символ 1)", 0),
        // Characters that do not show alone are named by their code.
        Mistake("CombiningMarkByItsCode", u"1\u0301", u"Неизвестный символ «U+0301» (символ 2)", 1),
        Mistake("PrivateUseBeyondTheBmp", u"1+\U000F0000", u"Неизвестный символ «U+F0000» (символ 3)", 2),
        Mistake("VisibleLetterAsItself", u"1+ж", u"Неизвестный символ «ж» (символ 3)", 2),
        Mistake("ExpressionLongerThanRead", std::u16string(262145, u'1'),
                u"Выражение длиннее 262 144 символов (символ 262145)", 262144),
        // The note on carries or borrows stands only under marks.
        CalcCase{"ColumnsWithoutBorrows", u"7-5", 10,
                 u"Ответ: 2₁₀\n"
                 u"Цифр в записи: 1. «2» — 1.\n"
                 u"\n"
                 u"Действия в десятичной системе\n"
                 u"7 - 5 = 2\n"
                 u"\n"
                 u"Вычисление столбиком в системе с основанием 10\n"
                 u"  7\n"
                 u"- 5\n"
                 u"  -\n"
                 u"  2\n"
                 u"7₁₀ - 5₁₀ = 2₁₀"},
        CalcCase{"ColumnsWithoutCarries", u"3+4", 10,
                 u"Ответ: 7₁₀\n"
                 u"Цифр в записи: 1. «7» — 1.\n"
                 u"\n"
                 u"Действия в десятичной системе\n"
                 u"3 + 4 = 7\n"
                 u"\n"
                 u"Вычисление столбиком в системе с основанием 10\n"
                 u"  3\n"
                 u"+ 4\n"
                 u"  -\n"
                 u"  7\n"
                 u"3₁₀ + 4₁₀ = 7₁₀"}),
    CaseName<CalcCase>);

// Bases up to 256: the letters to z, digits in brackets, and every rule that
// knows the base's primes and digits, each worked out by hand.
INSTANTIATE_TEST_SUITE_P(
    Bases, CalcTest,
    testing::Values(
        // 1·45² + 17·45 + 7 = 2797, 40·45 + 3 = 1803; 4600 = 2·45² + 12·45 + 10.
        Among("SumInBase45WithLettersAndBrackets", u"1H7_45 + [40]3_45", 45,
              {u"Ответ: 2[12][10]₄₅", u"Цифр в записи: 3. Цифр больше 9: 2. «2» — 1, «[10]» — 1, «[12]» — 1.",
               u"1[17]7₄₅ = 1·45² + 17·45¹ + 7·45⁰ = 2025 + 765 + 7 = 2797₁₀", u"[40]3₄₅ = 40·45¹ + 3·45⁰ = 1800 + 3 = 1803₁₀",
               u"2797 + 1803 = 4600", u"4600 : 45 = 102, остаток 10 ([10])", u"102 : 45 = 2, остаток 12 ([12])",
               u"Остатки снизу вверх: 2[12][10]₄₅"}),
        // 44² + 40·44 + 10.
        Among("BracketedDigitsOfBase44", u"1[40][10]₄₄", 10, {u"Ответ: 3706₁₀"}),
        Among("LettersPastFInBase36", u"zz_36 + 1", 36, {u"Ответ: 100₃₆", u"1295 + 1 = 1296"}),
        // 49² - 1 = 48·49 + 48: the exam's question of the digits above 9.
        Among("DigitsAboveNineInBase49", u"49^2 - 1", 49, {u"Ответ: [48][48]₄₉", u"Цифр в записи: 2. Цифр больше 9: 2. «[48]» — 2."}),
        // 17 is a prime of 34 (the reduction stopped at 13): 1/17 = 2/34.
        Among("FractionEndsByTheBasesPrime17", u"1/17", 34,
              {u"Ответ: 0,2₃₄ = 1/17", u"1/17 · 34 = 2 — цифра 2", u"Дробная часть стала равна 0, перевод закончен."}),
        Among("NumberReducedByTheBasesPrime17", u"0,h_34", 10, {u"Ответ: 0,5₁₀ = 1/2"}),
        // 256 = 3·85 + 1; 200 = 7·28 + 4, 800 = 7·114 + 2, 400 = 7·57 + 1.
        Among("PeriodInBase256", u"1/3", 256, {u"Ответ: 0,([85])₂₅₆ = 1/3"}),
        Among("PeriodOfThreeBracketedDigits", u"1/7", 200,
              {u"Ответ: 0,([28][114][57])₂₀₀ = 1/7", u"1/7 · 200 = 200/7 = 28 + 4/7 — цифра [28]"}),
        Among("LargestBase", u"[255][255]_256 + 1", 16, {u"Ответ: 10000₁₆"}),
        Mistake("BracketedDigitBeyondItsBase", u"[40]_16",
                u"Цифра «[40]» не может стоять в записи числа с основанием 16 (символ 1)", 0),
        Mistake("LetterPastFInHex", u"1 + g_16", u"Цифра «g» не может стоять в записи числа с основанием 16 (символ 5)",
                4),
        Mistake("BracketNotClosed", u"1[4", u"Скобка «[» не закрыта (символ 2)", 1),
        Mistake("BracketEmpty", u"1[]_3", u"В скобках «[]» не хватает значения цифры (символ 2)", 1),
        Mistake("BracketOfALetter", u"[4a]", u"В скобках «[ ]» пишется значение цифры десятичными цифрами (символ 3)",
                2)),
    CaseName<CalcCase>);

// An answer too long for a line, as the window draws it: "Ответ:", the
// counts of its digits, then the digits, from a full first line.
struct LongAnswerCase {
  std::string name;
  std::u16string expression;
  Radix target;
  std::vector<std::u16string> head;  // the first lines drawn
};

class LongAnswerTest : public testing::TestWithParam<LongAnswerCase> {};

TEST_P(LongAnswerTest, CountsStandBeforeTheDigits) {
  const LongAnswerCase& c = GetParam();
  const std::vector<DrawnLine> drawn = DrawnLines(Calculate(c.expression, c.target).steps);
  ASSERT_GT(drawn.size(), c.head.size());
  for (std::size_t i = 0; i < c.head.size(); ++i) EXPECT_EQ(PlainLineText(drawn[i].runs), c.head[i]) << i;
}

// 3^1000 in base 7 by Python: d = []; n = 3**1000; while n: d.append(n % 7);
// n //= 7 (565 digits, the last 4, as 3^1000 = (3^6)^166 · 3^4 = 81 = 4 mod 7).
INSTANTIATE_TEST_SUITE_P(
    Answers, LongAnswerTest,
    testing::Values(LongAnswerCase{"FinalExamPowersOfTwo", u"4^2014 + 2^2015 − 8", 2,
                                   {u"Ответ:", u"Цифр в записи: 4029. «0» — 2016, «1» — 2013.",
                                    u"1" + std::u16string(57, u'0')}},
                    LongAnswerCase{"PowerOfThreeInBase7", u"3^1000", 7,
                                   {u"Ответ:", u"Цифр в записи: 565. «0» — 81, «1» — 93, «2» — 81,",
                                    u"    «3» — 85, «4» — 72, «5» — 75, «6» — 78.",
                                    u"3030104612203362516040522536565623645453651455406141461455"}}),
    CaseName<LongAnswerCase>);

// The column layout, from its heading to the line of the whole
// calculation, as drawn, and each row of the columns in words, as the words
// mode shows it and a screen reader is given it.
struct ColumnsCase {
  std::string name;
  std::u16string expression;
  Radix target;
  std::u16string block;
  std::vector<std::u16string> said;
};

class ColumnsTest : public testing::TestWithParam<ColumnsCase> {};

TEST_P(ColumnsTest, DrawsAndReadsTheRows) {
  const ColumnsCase& c = GetParam();
  const Steps steps = Calculate(c.expression, c.target).steps;
  ASSERT_FALSE(steps.parts.empty());
  const Steps columns{{steps.parts.back()}};
  EXPECT_EQ(Joined(DrawnLineTexts(columns)), c.block);
  std::vector<std::u16string> said;
  for (const DrawnLine& line : DrawnLines(columns)) {
    if (!line.runs.empty() && line.runs.front().kind == RunKind::Monospace) said.push_back(line.spoken);
  }
  EXPECT_EQ(said, c.said);
}

// Each worked out by hand: 958 + 67 = 1025; 5203 - 1878 = 3325;
// 123 · 102 = 246 + 0·10 + 12300 = 12546. In base 60, 1·3600 + 45·60 + 30 =
// 6330 and 20·60 + 40 = 1240, their sum 7570 = 2·3600 + 6·60 + 10, with a
// carry out of 30 + 40 and of 45 + 20 + 1. In base 44, 40·44 + 3 = 1763
// and 1·44 + 2 = 46: 1763·2 = 3526 = 1·1936 + 36·44 + 6, and 1763·46 =
// 81098 = 41·1936 + 39·44 + 6.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ColumnsTest,
    testing::Values(
        ColumnsCase{"CarryOutOfTheTopDigit", u"958 + 67", 10,
                    u"Вычисление столбиком в системе с основанием 10\n"
                    u"  111 \n"
                    u"   958\n"
                    u"+   67\n"
                    u"  ----\n"
                    u"  1025\n"
                    u"Над цифрами записаны переносы из младшего разряда.\n"
                    u"958₁₀ + 67₁₀ = 1025₁₀",
                    {u"переносы: 1 во 2-й разряд, 1 в 3-й разряд, 1 в 4-й разряд", u"958", u"плюс 67", u"черта",
                     u"сумма 1025"}},
        ColumnsCase{"BorrowsAcrossAZero", u"5203 - 1878", 10,
                    u"Вычисление столбиком в системе с основанием 10\n"
                    u"  ··· \n"
                    u"  5203\n"
                    u"- 1878\n"
                    u"  ----\n"
                    u"  3325\n"
                    u"Точкой отмечены разряды, у которых занимали единицу.\n"
                    u"5203₁₀ - 1878₁₀ = 3325₁₀",
                    {u"занимали у разрядов справа: 4, 3, 2", u"5203", u"минус 1878", u"черта", u"разность 3325"}},
        ColumnsCase{"PartialProductOfAZero", u"123 · 102", 10,
                    u"Вычисление столбиком в системе с основанием 10\n"
                    u"    123\n"
                    u"·   102\n"
                    u"  -----\n"
                    u"    246\n"
                    u"+  000 \n"
                    u"  123  \n"
                    u"  -----\n"
                    u"  12546\n"
                    u"Каждое следующее неполное произведение сдвинуто на разряд влево.\n"
                    u"123₁₀ · 102₁₀ = 12546₁₀",
                    {u"123", u"умножить на 102", u"черта", u"неполное произведение 246",
                     u"неполное произведение 000, сдвинуто на 1 разряд влево",
                     u"неполное произведение 123, сдвинуто на 2 разряда влево", u"черта", u"произведение 12546"}},
        ColumnsCase{"SumInBase60", u"1[45][30]_60 + [20][40]_60", 60,
                    u"Вычисление столбиком в системе с основанием 60\n"
                    u"     1    1     \n"
                    u"     1 [45] [30]\n"
                    u"+      [20] [40]\n"
                    u"  --------------\n"
                    u"     2    6 [10]\n"
                    u"Над цифрами записаны переносы из младшего разряда.\n"
                    u"1[45][30]₆₀ + [20][40]₆₀ = 26[10]₆₀",
                    {u"переносы: 1 во 2-й разряд, 1 в 3-й разряд", u"1, цифра сорок пять, цифра тридцать",
                     u"плюс цифра двадцать, цифра сорок", u"черта", u"сумма 26, цифра десять"}},
        ColumnsCase{"ProductInBase44", u"[40]3_44 · 12_44", 44,
                    u"Вычисление столбиком в системе с основанием 44\n"
                    u"       [40]    3\n"
                    u"·         1    2\n"
                    u"  --------------\n"
                    u"     1 [36]    6\n"
                    u"+ [40]    3     \n"
                    u"  --------------\n"
                    u"  [41] [39]    6\n"
                    u"Каждое следующее неполное произведение сдвинуто на разряд влево.\n"
                    u"[40]3₄₄ · 12₄₄ = [41][39]6₄₄",
                    {u"цифра сорок, 3", u"умножить на 12", u"черта", u"неполное произведение 1, цифра тридцать шесть, 6",
                     u"неполное произведение цифра сорок, 3, сдвинуто на 1 разряд влево", u"черта",
                     u"произведение цифра сорок один, цифра тридцать девять, 6"}}),
    CaseName<ColumnsCase>);

// A digit in brackets is read aloud as its value.
TEST(CalcWordsTest, BracketedDigitIsReadAsItsValue) {
  const auto firstLineSaid = [](std::u16string_view expression, Radix target) {
    return DrawnLines(Calculate(expression, target).steps).front().spoken;
  };
  EXPECT_EQ(firstLineSaid(u"[40]_41 + 0", 41), u"Ответ: цифра сорок по основанию 41");
  EXPECT_EQ(firstLineSaid(u"1[40][10]_44", 44), u"Ответ: 1, цифра сорок, цифра десять по основанию 44");
  const Steps steps = Calculate(u"1/7", 200).steps;
  const std::vector<DrawnLine> lines = DrawnLines(steps);
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const DrawnLine& line) {
    return line.spoken == u"1/7 умножить на 200 равно 200/7 равно 28 плюс 4/7, цифра двадцать восемь";
  }));
}

// Characters that do not show alone, named by their code in the mistake:
// spaces of other widths, marks and formats, fillers drawn blank, private
// use and unassigned code points.
class InvisibleCharacterTest : public testing::TestWithParam<char16_t> {};

TEST_P(InvisibleCharacterTest, IsNamedByItsCode) {
  const char16_t c = GetParam();
  std::u16string code = u"U+";
  for (int shift = 12; shift >= 0; shift -= 4) code += u"0123456789ABCDEF"[(c >> shift) & 0xF];
  EXPECT_EQ(Calculate(std::u16string(u"1+") + c, 10).error, u"Неизвестный символ «" + code + u"» (символ 3)");
}

INSTANTIATE_TEST_SUITE_P(Characters, InvisibleCharacterTest,
                         testing::Values(u'\u2000', u'\u2005', u'\u200A', u'\u205F', u'\u3000', u'\u1680',
                                         u'\u180E', u'\u061C', u'\u034F', u'\u115F', u'\u3164', u'\u2800',
                                         u'\uE000', u'\uF8FF', u'\u0378', u'\u0301', u'\u200B'));

// Work charged as it costs: a long number times short ones is cheap.
struct WorkCase {
  std::string name;
  std::u16string expression;
  std::u16string counts;  // how the counts' line starts
};

class WorkTest : public testing::TestWithParam<WorkCase> {};

TEST_P(WorkTest, CheapWorkIsDone) {
  const Calculation calculation = Calculate(GetParam().expression, 10);
  ASSERT_EQ(calculation.error, u"");
  const std::vector<std::u16string> drawn = DrawnLineTexts(calculation.steps);
  ASSERT_GE(drawn.size(), 2u);
  EXPECT_EQ(drawn[1].substr(0, GetParam().counts.size()), GetParam().counts);
}

std::u16string Factorial(int n) {
  std::u16string text = u"1";
  for (int i = 2; i <= n; ++i) {
    text += u'*';
    for (const char c : std::to_string(i)) text += static_cast<char16_t>(c);
  }
  return text;
}

std::u16string Repeated(std::u16string_view part, std::size_t times) {
  std::u16string text;
  for (std::size_t i = 0; i < times; ++i) text += part;
  return text;
}

// 1853! has 5253 decimal digits (17,449 bits); 3^20000 has 9543.
INSTANTIATE_TEST_SUITE_P(Products, WorkTest,
                         testing::Values(WorkCase{"FactorialOf1853", Factorial(1853), u"Цифр в записи: 5253."},
                                         WorkCase{"LongPowerTimesOnes", u"3^20000" + Repeated(u"*1", 169),
                                                  u"Цифр в записи: 9543."}),
                         CaseName<WorkCase>);

TEST(WorkTest, TrulyLongWorkIsStillRefused) {
  const Calculation calculation = Calculate(u"0" + Repeated(u"+3^20000*3^20000", 100), 10);
  EXPECT_EQ(calculation.error.substr(0, 40),
            std::u16string(u"Выражение требует слишком долгих вычислений с длинными числами").substr(0, 40));
}

// Tasks with unknowns: the lines the answer starts with, in order. The
// expected answers are worked out by tests/core/data/solve_expected.py.
struct SolveCase {
  std::string name;
  std::u16string task;
  Radix target;
  std::vector<std::u16string> starts;
  std::u16string error = {};
};

class SolveTest : public testing::TestWithParam<SolveCase> {};

TEST_P(SolveTest, NamesTheSolutions) {
  const SolveCase& c = GetParam();
  const Calculation calculation = Calculate(c.task, c.target);
  EXPECT_EQ(calculation.error, c.error);
  const std::vector<std::u16string> drawn = DrawnLineTexts(calculation.steps);
  auto at = drawn.begin();
  for (const std::u16string& start : c.starts) {
    at = std::find_if(at, drawn.end(), [&](const std::u16string& line) { return line.starts_with(start); });
    ASSERT_NE(at, drawn.end()) << "missing, or out of order: " << testing::PrintToString(start);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Tasks, SolveTest,
    testing::Values(
        SolveCase{"DigitDivisible", u"123x5_15 + 1x233_15; кратно 14", 10,
                  {u"Подходят 2 значения: x = 4, x = 11", u"Наименьшее x = 4, частное 8767",
                   u"Наибольшее x = 11, частное 10462", u"Проверенные варианты", u"x = 0: ", u"x = 4: ",
                   u"x = 14: "}},
        SolveCase{"NumberByItsZeros", u"7^170 + 7^100 - x; 1 <= x <= 2030; цифр 0 = 71", 7,
                  {u"Подходят 630 значений: x = 7, ", u"Наименьшее x = 7, значение ", u"Наибольшее x = 2029, значение ",
                   u"… (пропущено вариантов: 2010) …"}},
        SolveCase{"UnknownBase", u"23_p + 12_p = 101_p", 10,
                  {u"Подходит 1 значение: p = 4", u"p = 4; 23_p + 12_p = 101_p: 17 = 17 — подходит"}},
        SolveCase{"TwoDigits", u"x1_5 + y_5 = 20_5", 10, {u"Подходит 1 решение:", u"x = 1, y = 4"}},
        SolveCase{"QuadraticRoots", u"x*x - 5*x + 6 = 0; 0 <= x <= 10", 10, {u"Подходят 2 значения: x = 2, x = 3"}},
        SolveCase{"NothingFits", u"1x_3 + 1 = 100_3", 10, {u"Ни один из 3 вариантов не подходит под условия"}},
        SolveCase{"CyrillicUnknown", u"1х_3 + 1 = 12_3", 10, {u"Подходит 1 значение: x = 1"}},
        SolveCase{"Unbounded", u"x + 1; x >= 5", 10, {},
                  u"Значение x не ограничено сверху: добавьте условие, например «; x <= 100» (символ 1)"},
        SolveCase{"TooManyCandidates", u"x + 1; 1 <= x <= 2000000", 10, {},
                  u"Перебор потребовал бы 2000000 вариантов, больше предела в 1 000 000 (символ 1)"},
        SolveCase{"ConditionMissing", u"x + 1;", 10, {}, u"После «;» не хватает условия (символ 7)"},
        SolveCase{"CountOfADigitNotCounted", u"x; x <= 3; цифр «0 = 1", 10, {}, u"Кавычка « не закрыта (символ 17)"},
        // Σ p⁴ for p from 9 to 256 candidates: solved by columns.
        SolveCase{"FourDigitPuzzleByColumns", u"y27x_p + wy86_p = xxz3y_p", 10,
                  {u"Подходит 1 решение:", u"p = 12, x = 1, y = 7, z = 10, w = 6; xyzw = 17a6₁₂",
                   u"Перебор всех вариантов потребовал бы 222055392828; задача решена по разрядам"}},
        SolveCase{"DigitsOfAKnownBase", u"xy + yx = 121; x > y", 10,
                  {u"Подходят 4 решения:", u"x = 6, y = 5; xy = 65₁₀", u"x = 7, y = 4; xy = 74₁₀", u"x = 8, y = 3; xy = 83₁₀",
                   u"x = 9, y = 2; xy = 92₁₀"}},
        // 32⁴ candidates; z and w are digits only from bases 36 and 33.
        SolveCase{"ColumnsInAKnownBase", u"xy_32 + zw_32 = 100_32", 10,
                  {u"Подходят 1023 решения:", u"x = 0, y = 1, z = 31, w = 31; xyzw = 01vv₃₂", u"…",
                   u"x = 31, y = 31, z = 0, w = 1; xyzw = vv01₃₂", u"Перебор всех вариантов потребовал бы 1048576"}},
        SolveCase{"NumberWithABase", u"x + 1_p = 10_p; x <= 5", 10, {},
                  u"Неизвестных больше, чем можно перебрать: до четырёх цифр x, y, z, w с одним основанием «_p» или "
                  u"одно число x с цифрами (символ 5)"},
        SolveCase{"TwoNumbers", u"x + y; x <= 3; y <= 3", 10, {},
                  u"Неизвестных больше, чем можно перебрать: до четырёх цифр x, y, z, w с одним основанием «_p» или "
                  u"одно число x с цифрами (символ 5)"},
        SolveCase{"CountedDigitNotInTheAnswersBase", u"x_8; цифр 8 = 1", 8, {},
                  u"Цифры «8» нет в системе с основанием 8 (символ 11)"},
        // Values past 64 bits are worked out exactly: (2²¹)³ = 2⁶³.
        SolveCase{"ValuesPastSixtyFourBits", u"x^3; 2^21 <= x <= 2^21 + 2; кратно 2", 10,
                  {u"Подходят 2 значения: x = 2097152, x = 2097154", u"Наименьшее x = 2097152, частное 4611686018427387904",
                   u"Наибольшее x = 2097154, частное 4611699212579504132"}},
        // w is a digit from base 33, z from 36; below, each an unknown.
        SolveCase{"WIsADigitOfBase33", u"w_33 + x_33 = 10_33", 10, {u"Подходит 1 значение: x = 1"}},
        SolveCase{"ZIsADigitOfBase36", u"z_36 + x_36 = 10_36", 10, {u"Подходит 1 значение: x = 1"}},
        SolveCase{"WIsUnknownInBase32", u"w_32 + x_32 = 10_32", 10,
                  {u"Подходит 31 решение:", u"x = 1, w = 31; xw = 1v₃₂", u"x = 31, w = 1; xw = v1₃₂"}},
        // Each candidate a power of some 60,000 binary digits: refused at once.
        SolveCase{"SearchOfLongNumbersRefused", u"(x+2)^3000; 1 <= x <= 1000000; кратно 7", 10, {},
                  u"Перебор потребовал бы слишком долгих вычислений с длинными числами: сузьте пределы неизвестных "
                  u"(символ 1)"},
        // What no unknown touches is worked out once, and refused so.
        SolveCase{"PartWithoutUnknownsRefused", u"x + 1/0; x <= 3", 10, {}, u"Деление на ноль (символ 6)"}),
    CaseName<SolveCase>);

// A calculation on a thread of its own gives what Calculate gives; one
// stopped mid-way ends on its own.
TEST(BackgroundCalculationTest, GivesTheSameCalculationOrStops) {
  const std::u16string task = u"123x5_15 + 1x233_15; кратно 14";
  BackgroundCalculation background(task, 10);
  for (int i = 0; i < 100000 && !background.Finished(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(background.Finished());
  EXPECT_EQ(background.Total(), 15u);
  EXPECT_EQ(background.Take().steps, Calculate(task, 10).steps);
  {
    BackgroundCalculation stopped(u"x^5 + 1; 1 <= x <= 1000000; цифр 0 = max", 10);
    for (int i = 0; i < 100000 && stopped.Total() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(stopped.Total(), 1000000u);
  }
  EXPECT_TRUE(PosesTask(task));
  EXPECT_TRUE(PosesTask(u"12x"));
  EXPECT_FALSE(PosesTask(u"1H7_45 + [40]3_45"));
}

// Every example the empty window shows calculates as it stands, with an
// answer or solutions, in the first base of the list and in others: the
// line never offers what the window refuses.
TEST(WhatMayBeTypedTest, EveryExampleShownCalculates) {
  const Calculation empty = Calculate(u"", 10);
  ASSERT_EQ(empty.steps.parts.size(), 1u);
  ASSERT_EQ(empty.steps.parts[0].lines.size(), 1u);
  const std::u16string line = PlainLineText(empty.steps.parts[0].lines[0]);
  std::vector<std::u16string> examples;
  for (std::size_t open = line.find(u'«'); open != std::u16string::npos; open = line.find(u'«', open + 1)) {
    const std::size_t close = line.find(u'»', open);
    ASSERT_NE(close, std::u16string::npos);
    examples.push_back(line.substr(open + 1, close - open - 1));
  }
  ASSERT_EQ(examples.size(), 6u);
  for (const std::u16string& example : examples) {
    for (const Radix target : {Radix{10}, Radix{2}, Radix{16}}) {
      SCOPED_TRACE(testing::PrintToString(example) + " in base " + std::to_string(target));
      const Calculation calculation = Calculate(example, target);
      EXPECT_EQ(calculation.error, u"");
      EXPECT_EQ(calculation.steps.noResult, u"");
      const std::vector<std::u16string> drawn = DrawnLineTexts(calculation.steps);
      ASSERT_FALSE(drawn.empty());
      EXPECT_TRUE(drawn[0].starts_with(u"Ответ:") || drawn[0].starts_with(u"Подход")) << testing::PrintToString(drawn[0]);
    }
  }
  // Each echoed as typed, so that a window's narrow lines never break one
  // at its signs.
  std::size_t echoed = 0;
  for (const StepRun& run : empty.steps.parts[0].lines[0]) {
    if (std::find(examples.begin(), examples.end(), run.text) != examples.end() && run.spoken == run.text) ++echoed;
  }
  EXPECT_EQ(echoed, examples.size());
}

// What Ctrl+S and Ctrl+P say in place of their dialog, for each text that
// holds no result; a result is saved and printed.
struct NothingCase {
  std::string name;
  std::u16string expression;
  std::optional<std::u16string> reason;  // after «Сохранять нечего: », «Печатать нечего: »
};

class NothingToSaveTest : public testing::TestWithParam<NothingCase> {};

TEST_P(NothingToSaveTest, SaysWhy) {
  const NothingCase& c = GetParam();
  const std::u16string why = Calculate(c.expression, 10).steps.noResult;
  if (!c.reason) {
    EXPECT_EQ(NothingToSave(why), std::nullopt);
    EXPECT_EQ(NothingToPrint(why), std::nullopt);
    return;
  }
  EXPECT_EQ(NothingToSave(why), u"Сохранять нечего: " + *c.reason);
  EXPECT_EQ(NothingToPrint(why), u"Печатать нечего: " + *c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NothingToSaveTest,
    testing::Values(
        NothingCase{"Empty", u"", u"выражение не введено."},
        NothingCase{"OnlySpaces", u"  ", u"выражение не введено."},
        // The mistake's own line, with where it stands: "2" is character 6.
        NothingCase{"ADigitItsBaseLacks", u"1 + 12_2",
                    u"в выражении ошибка. Цифра «2» не может стоять в записи числа с основанием 2 (символ 6)."},
        NothingCase{"ATasksMistake", u"x + 1/0; x <= 3", u"в выражении ошибка. Деление на ноль (символ 6)."},
        NothingCase{"AnAnswer", u"2+2", std::nullopt},
        NothingCase{"ASolvedTask", u"23_p + 12_p = 101_p", std::nullopt},
        NothingCase{"ATaskNothingSatisfies", u"x + 1; x <= 3; кратно 100", std::nullopt}),
    CaseName<NothingCase>);

// A search not done holds no result: neither its progress nor its stop,
// nor the last text a window still shows before the progress.
TEST(NothingToSaveTest, ASearchNotDone) {
  EXPECT_EQ(NothingToSave(SearchProgress(10, 100).noResult), u"Сохранять нечего: перебор ещё не закончен.");
  EXPECT_EQ(NothingToSave(SearchUnderWay()), u"Сохранять нечего: перебор ещё не закончен.");
  EXPECT_EQ(NothingToPrint(SearchStopped().noResult),
            u"Печатать нечего: перебор прерван; Enter в выражении запустит его снова.");
}

// The title repeats the expression as typed, with no spaces put around its signs, and writes the
// base as an ordinary number, not as an index.
TEST(CalculationTitleTest, NamesExpressionAndBase) {
  EXPECT_EQ(CalculationTitle(u"1+1", 2), u"Вычисления: 1+1, ответ в системе 2");
}

// The way each kind of task is solved by hand, after the table; worked
// out by hand in the comments and by tests/core/data/solve_expected.py.
INSTANTIATE_TEST_SUITE_P(
    ByHand, SolveTest,
    testing::Values(
        // 50625 + 2·3375 + 3·225 + 15·x + 5; 50625 + 3375·x + 2·225 + 3·15 + 3.
        SolveCase{"DigitByRemainders", u"123x5_15 + 1x233_15; кратно 14", 10,
                  {u"Решение без перебора", u"123x5₁₅ = 58055 + 15·x", u"1x233₁₅ = 51123 + 3375·x",
                   u"Значение выражения: 109178 + 3390·x",
                   u"109178 mod 14 = 6, 3390 mod 14 = 2; 6 + 2·x кратно 14: 2·x mod 14 = 8, x mod 7 = 4",
                   u"Среди значений от 0 до 14: x = 4, x = 11"}},
        // 7 leaves 1 by 3, so 7¹⁷⁰ + 7¹⁰⁰ leaves 2.
        SolveCase{"NumberByRemainders", u"7^170 + 7^100 - x; 1 <= x <= 2030; кратно 3", 10,
                  {u"Значение выражения: 464159028453…468421639250 - x",
                   u"464159028453…468421639250 mod 3 = 2, -1 mod 3 = 2; 2 + 2·x кратно 3: 2·x mod 3 = 1, x mod 3 = 2",
                   u"Среди значений от 1 до 2030: x = 2, x = 5, x = 8, "}},
        SolveCase{"DigitOfAnEquation", u"1х_3 + 1 = 12_3", 10,
                  {u"1x₃ = 3 + x", u"Уравнение: 4 + x = 5", u"x = 1", u"Среди значений от 0 до 2: x = 1"}},
        // p² - 3p - 4 = (p - 4)(p + 1).
        SolveCase{"BaseByItsPolynomial", u"23_p + 12_p = 101_p", 10,
                  {u"23_p = 2·p + 3", u"12_p = p + 2", u"101_p = p² + 1",
                   u"Уравнение: 3·p + 5 = p² + 1, то есть p² - 3·p - 4 = 0",
                   u"Целые корни — среди делителей свободного члена 4: p = -1, p = 4",
                   u"Больше наибольшей цифры 3 (и не больше 256): p = 4"}},
        SolveCase{"PuzzleColumnByColumn", u"y27x_p + wy86_p = xxz3y_p", 10,
                  {u"p = 12, x = 1, y = 7, z = 10, w = 6:", u"Разряд 1 справа: x + 6 = y + 0·12: 1 + 6 = 7 + 0·12",
                   u"Разряд 2 справа: 7 + 8 = 3 + 1·12: 7 + 8 = 3 + 1·12",
                   u"Разряд 3 справа: 2 + y + 1 = z + 0·12: 2 + 7 + 1 = 10 + 0·12",
                   u"Разряд 4 справа: y + w = x + 1·12: 7 + 6 = 1 + 1·12", u"Разряд 5 справа: 1 = x + 0·12: 1 = 1 + 0·12"}}),
    CaseName<SolveCase>);

// What the window copies of a calculation (its lines as DrawnText gives
// them, with the line end of Linux or of Windows) holds Copied; pasted as
// the expression, it gives the same answer.
struct PasteCase {
  std::string name;
  std::u16string expression;
  Radix target;
  // A view is enough because the rows pass string literals, which live as long as the program. A
  // string built at run time would have to outlive the tests.
  std::u16string_view lineEnd;
  // It has to occur in the copy character for character, so a fragment that spans two lines
  // contains the row's LineEnd and the four spaces of the continuation.
  std::u16string copied;
};

// A suite of its own, as its rows go through copying and reading back and have no expected steps
// or mistakes.
class PasteTest : public testing::TestWithParam<PasteCase> {};

// The answer's part as copied: "Ответ: …" and, for a whole number, the
// counts of its digits.
std::u16string AnswerCopy(const Calculation& calculation) {
  // An empty expression or a mistake gives no parts, and front() of an empty vector is undefined,
  // so this has to come first.
  if (calculation.steps.parts.empty()) return {};
  // A calculation puts its answer first, while the steps of a conversion end with it. The other
  // parts are left out because the pasted text is often a different expression with other
  // workings: "ff₁₆ · 10" and "9f6₁₆" share only the answer. The line end is fixed, so that two
  // answers compare alike whatever line end the row uses.
  return DrawnText(DrawnLines(Steps{{calculation.steps.parts.front()}}), u"\n", false);
}

// The text goes full circle: calculated, laid out and copied as the window does it, then a
// fragment of the copy is calculated again. It is read in twice, once with its line breaks and
// once joined into one line, and both must give the first answer.
TEST_P(PasteTest, CopiedTextReadsBackAsTheSameAnswer) {
  const PasteCase& c = GetParam();
  const Calculation calculation = Calculate(c.expression, c.target);
  // Unlike the tests above, this goes through DrawnLines, so long lines are broken as on screen;
  // the rows with a line break depend on it. The false asks for the signs as written and not for
  // the words read aloud.
  const std::u16string copy = DrawnText(DrawnLines(calculation.steps), c.lineEnd, false);
  // ASSERT, because a fragment that is not in the copy would make the rest of the test check text
  // that the window does not give.
  ASSERT_NE(copy.find(c.copied), std::u16string::npos) << "not copied: " << testing::PrintToString(c.copied);
  const Calculation pasted = Calculate(c.copied, c.target);
  // Checked apart from the answers, since a calculation with a mistake has an empty answer, and
  // two empty answers would compare as equal.
  EXPECT_EQ(pasted.error, u"");
  EXPECT_EQ(AnswerCopy(pasted), AnswerCopy(calculation));
  // Into an edit that holds one line, the same paste joined first.
  const std::u16string oneLine = PastedExpression(c.copied);
  // Both characters are searched for, since a Windows line end that lost just one of them would
  // still leave the other in a field of one line.
  EXPECT_EQ(oneLine.find_first_of(u"\r\n"), std::u16string::npos);
  EXPECT_EQ(AnswerCopy(Calculate(oneLine, c.target)), AnswerCopy(calculation));
}

TEST(PastedExpressionTest, JoinsWhatTheLayoutBroke) {
  // The line end and the indent vanish without leaving a space. A space would split the number in
  // two, and as with "2 3" the reader would miss a sign between them.
  EXPECT_EQ(PastedExpression(u"1010\r\n    1010₂"), u"10101010₂");
  // The sign that ends one line and starts the next is a single sign drawn twice, so one of the
  // two is dropped, while the "+" inside the first line stays.
  EXPECT_EQ(PastedExpression(u"16 + 10 +\n    + 1"), u"16 + 10 + 1");
  // With a minus the repeated sign would change the value and not just the look: 5 - 3 is 2, but 5
  // - (-3) is 8.
  EXPECT_EQ(PastedExpression(u"5 -\n    - 3"), u"5 - 3");
  // Text on one line is returned as it is, spaces included.
  EXPECT_EQ(PastedExpression(u"12 + 3"), u"12 + 3");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PasteTest,
    testing::Values(
        PasteCase{"WholeNumberInHex", u"ff₁₆ · 10", 16, u"\n", u"9f6₁₆"},
        PasteCase{"PeriodicFractionInBinary", u"0,1", 2, u"\n", u"0,0(0011)₂"},
        PasteCase{"NegativeFractionInHex", u"-(1011,1₂ · 3)", 16, u"\n", u"-22,8₁₆"},
        // From the steps: "2⁻³ = 0,125".
        PasteCase{"NegativePowerFromTheSteps", u"2^-3", 2, u"\n", u"2⁻³"},
        // An answer wider than a line, cut inside its number, as Windows
        // copies it.
        PasteCase{"AnswerBrokenInsideTheNumber", u"2^100", 2, u"\r\n",
                  u"1" + std::u16string(57, u'0') + u"\r\n    " + std::u16string(43, u'0') + u"₂"},
        // A step broken at a sign, which the next line repeats.
        PasteCase{"StepBrokenAtASign", u"10111101₂", 10, u"\n",
                  u"1·2⁷ + 0·2⁶ + 1·2⁵ + 1·2⁴ + 1·2³ + 1·2² +\n    + 0·2¹ + 1·2⁰"}),
    CaseName<PasteCase>);

}  // namespace
