// Tests of the calculations ("Вычисления"): what the window shows for an
// expression and the answer's base, as drawn (indices as subscript digits,
// exponents as superscript ones), or the one line of its mistake.
#include "calculation.h"
#include "core_helpers.h"
#include "drawn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

// A run as drawn: an index's digits lowered, an exponent's raised.
std::u16string Drawn(const StepRun& run) {
  static constexpr std::u16string_view kSub = u"₀₁₂₃₄₅₆₇₈₉";
  static constexpr std::u16string_view kSup = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
  std::u16string text;
  for (const char16_t c : run.text) {
    const bool digit = c >= u'0' && c <= u'9';
    if (run.kind == RunKind::Index && digit) {
      text += kSub[c - u'0'];
    } else if (run.kind == RunKind::Exponent && digit) {
      text += kSup[c - u'0'];
    } else if (run.kind == RunKind::Exponent && c == u'-') {
      text += u'⁻';
    } else {
      text += c;
    }
  }
  return text;
}

// Every line as drawn, a part's heading first, an empty line between parts.
std::vector<std::u16string> DrawnLineTexts(const Steps& steps) {
  std::vector<std::u16string> lines;
  for (std::size_t i = 0; i < steps.parts.size(); ++i) {
    if (i > 0) lines.emplace_back();
    if (!steps.parts[i].heading.empty()) lines.push_back(steps.parts[i].heading);
    for (const StepLine& line : steps.parts[i].lines) {
      std::u16string text;
      for (const StepRun& run : line) text += Drawn(run);
      lines.push_back(std::move(text));
    }
  }
  return lines;
}

std::u16string Joined(const std::vector<std::u16string>& lines) {
  std::u16string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i > 0 ? u"\n" : u"") + lines[i];
  return text;
}

// The first Count digits of Num/Den (Num < Den) in Base, by long division
// in one word.
std::u16string LongDivision(std::uint64_t num, std::uint64_t den, unsigned base, std::size_t count) {
  std::u16string digits;
  for (std::size_t i = 0; i < count; ++i) {
    num *= base;
    digits += u"0123456789abcdef"[num / den];
    num %= den;
  }
  return digits;
}

struct CalcCase {
  std::string name;
  std::u16string expression;
  Radix target;
  // The whole text as drawn; when empty, Lines must be among the lines
  // drawn, in this order.
  std::u16string text;
  std::vector<std::u16string> lines = {};
  std::u16string error = {};
  std::optional<std::size_t> errorAt = {};
};

class CalcTest : public testing::TestWithParam<CalcCase> {};

TEST_P(CalcTest, ShowsAnswerAndSteps) {
  const CalcCase& c = GetParam();
  const Calculation calculation = Calculate(c.expression, c.target);
  EXPECT_EQ(calculation.error, c.error);
  EXPECT_EQ(calculation.errorAt, c.errorAt);
  const std::vector<std::u16string> drawn = DrawnLineTexts(calculation.steps);
  if (c.lines.empty()) {
    EXPECT_EQ(Joined(drawn), c.text);
    return;
  }
  auto at = drawn.begin();
  for (const std::u16string& line : c.lines) {
    at = std::find(at, drawn.end(), line);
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
  return {std::move(name), std::move(expression), target, u"", std::move(lines)};
}

CalcCase Mistake(std::string name, std::u16string expression, std::u16string error, std::size_t at) {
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
              {u"Ответ: " + kExamBinary + u"₂",
               u"Цифр в записи: 4029. «0» — 2016, «1» — 2013.",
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
              {u"Ответ: 0,(" + kOver1019 + u"…)₁₀ = 1/1019",
               u"Показано цифр дробной части: 1000. Цифр в периоде: 1018.",
               u"1/1019 · 10 = 10/1019 — цифра 0",
               u"… (пропущено умножений: 1002) …",
               u"Дробная часть 1/1019 уже была в начале, поэтому повторяются все цифры: "
               u"период 000981354268891069676153…",
               u"Цифры сверху вниз: 0,(000981354268891069676153…)₁₀"}),
        // A prime denominator wider than a word, with a period far longer.
        Among("PeriodNotFound", u"1/1152921504606846883", 10,
              {u"Ответ: 0,(" + LongDivision(1, 1152921504606846883, 10, 1000) +
                   u"…)₁₀ = 1/1152921504606846883",
               u"Показано цифр дробной части: 1000. Период длиннее показанного.",
               u"Период длиннее показанных цифр."}),
        Among("LongFractionThatEnds", u"2^-2000", 2,
              {u"Ответ: 0," + std::u16string(1000, u'0') + u"…₂ = 1/114813069527…851149029376",
               u"Показано цифр дробной части: 1000 из 2000.",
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
                 u"1111 \n"
                 u" 1011\n"
                 u"+ 111\n"
                 u"-----\n"
                 u"10010\n"
                 u"Над цифрами записаны переносы из младшего разряда.\n"
                 u"1011₂ + 111₂ = 10010₂"},
        Among("ColumnsWithBorrows", u"10000₂ - 1", 2,
              {u"Ответ: 1111₂",
               u"Вычисление столбиком в системе с основанием 2",
               u"···· ",
               u"10000",
               u"-   1",
               u"-----",
               u" 1111",
               u"Точкой отмечены разряды, у которых занимали единицу.",
               u"10000₂ - 1₂ = 1111₂"}),
        Among("ColumnsWithPartialProducts", u"101₂ · 11₂", 2,
              {u"Ответ: 1111₂",
               u"Вычисление столбиком в системе с основанием 2",
               u"  101",
               u"·  11",
               u"-----",
               u"  101",
               u"+101 ",
               u"-----",
               u" 1111",
               u"Каждое следующее неполное произведение сдвинуто на разряд влево.",
               u"101₂ · 11₂ = 1111₂"}),
        Among("HexColumnsCarryDigitsAbove", u"ff₁₆ + 1₁₆", 16,
              {u"Вычисление столбиком в системе с основанием 16", u"11 ", u" ff", u"+ 1", u"---", u"100"}),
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
        Mistake("BaseTooLarge", u"1_17", u"Основание 17 не входит в пределы от 2 до 16 (символ 2)", 1),
        Mistake("BaseTooSmall", u"1₁", u"Основание 1 не входит в пределы от 2 до 16 (символ 2)", 1),
        Mistake("BaseMissing", u"1_ + 1", u"После «_» не хватает основания (символ 2)", 1),
        Mistake("DivisionByZero", u"1 / (1 - 1)", u"Деление на ноль (символ 3)", 2),
        Mistake("ZeroToANegativePower", u"0^-1", u"Ноль нельзя возвести в отрицательную степень (символ 2)", 1),
        Mistake("FractionalExponent", u"2^(1/2)", u"Показатель степени 0,5 не целое число (символ 2)", 1),
        Mistake("HugeExponent", u"1^100000", u"Показатель степени больше 65536 по модулю (символ 2)", 1),
        Mistake("TooDeep", std::u16string(300, u'(') + u"1",
                u"Слишком много вложенных скобок или знаков подряд (символ 201)", 200),
        // The first mistake from the left is the one named.
        Mistake("FirstMistakeFirst", u"+ 1₂₀", u"Перед «+» не хватает числа (символ 1)", 0),
        // A pasted line break is read past, and still counted where a
        // mistake stands: by the reader, and by the working out.
        Mistake("PlaceCountedAcrossALineBreak", u"12\n  x", u"Неизвестный символ «x» (символ 6)", 5),
        Mistake("OperatorPlaceAcrossALineBreak", u"1 +\n    + 2 / 0", u"Деление на ноль (символ 13)", 12),
        CalcCase{"EmptyExpression", u"", 10, u""},
        CalcCase{"OnlySpaces", u"   ", 10, u""}),
    CaseName<CalcCase>);

TEST(CalculationTitleTest, NamesExpressionAndBase) {
  EXPECT_EQ(CalculationTitle(u"1+1", 2), u"Вычисления: 1+1, ответ в системе 2");
}

// What the window copies of a calculation (its lines as DrawnText gives
// them, with the line end of Linux or of Windows) holds Copied; pasted as
// the expression, it gives the same answer.
struct PasteCase {
  std::string name;
  std::u16string expression;
  Radix target;
  std::u16string_view lineEnd;
  std::u16string copied;
};

class PasteTest : public testing::TestWithParam<PasteCase> {};

// The answer's part as copied: "Ответ: …" and, for a whole number, the
// counts of its digits.
std::u16string AnswerCopy(const Calculation& calculation) {
  if (calculation.steps.parts.empty()) return {};
  return DrawnText(DrawnLines(Steps{{calculation.steps.parts.front()}}), u"\n", false);
}

TEST_P(PasteTest, CopiedTextReadsBackAsTheSameAnswer) {
  const PasteCase& c = GetParam();
  const Calculation calculation = Calculate(c.expression, c.target);
  const std::u16string copy = DrawnText(DrawnLines(calculation.steps), c.lineEnd, false);
  ASSERT_NE(copy.find(c.copied), std::u16string::npos) << "not copied: " << testing::PrintToString(c.copied);
  const Calculation pasted = Calculate(c.copied, c.target);
  EXPECT_EQ(pasted.error, u"");
  EXPECT_EQ(AnswerCopy(pasted), AnswerCopy(calculation));
  // Into an edit that holds one line, the same paste joined first.
  const std::u16string oneLine = PastedExpression(c.copied);
  EXPECT_EQ(oneLine.find_first_of(u"\r\n"), std::u16string::npos);
  EXPECT_EQ(AnswerCopy(Calculate(oneLine, c.target)), AnswerCopy(calculation));
}

TEST(PastedExpressionTest, JoinsWhatTheLayoutBroke) {
  EXPECT_EQ(PastedExpression(u"1010\r\n    1010₂"), u"10101010₂");
  EXPECT_EQ(PastedExpression(u"16 + 10 +\n    + 1"), u"16 + 10 + 1");
  EXPECT_EQ(PastedExpression(u"5 -\n    - 3"), u"5 - 3");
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
                  u"1" + std::u16string(50, u'0') + u"\r\n    " + std::u16string(50, u'0') + u"₂"},
        // A step broken at a sign, which the next line repeats.
        PasteCase{"StepBrokenAtASign", u"10111101₂", 10, u"\n",
                  u"1·2⁷ + 0·2⁶ + 1·2⁵ + 1·2⁴ + 1·2³ + 1·2² +\n    + 0·2¹ + 1·2⁰"}),
    CaseName<PasteCase>);

}  // namespace
