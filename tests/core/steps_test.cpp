// Tests of the steps of a conversion: what the steps window shows, copies
// and reads aloud for an input, its base and the target base.
#include "core_helpers.h"
#include "drawn.h"
#include "steps.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

// Makes n copies of one UTF-16 unit, so it cannot repeat a character beyond U+FFFF; the rows with
// an emoji join it to the repeated part with +. With n of 0 it gives an empty string.
std::u16string Repeat(char16_t c, std::size_t n) { return std::u16string(n, c); }

// One row of the table below: the input and the two bases go through the whole chain from readout
// to text, and the result is compared as a whole, so a changed word, a moved line break or a
// missing blank line fails the row.
struct StepsCase {
  std::string name;
  // Not only digits: a character that is no digit of the base still has a value, as "g" counts 16
  // and a space -16.
  std::u16string input;
  Radix base;
  Radix target;
  // LF stands between the lines and not after the last one: the answer ends the string without it.
  std::u16string expected;  // the copied text, lines ending in LF
  // Empty options give the sum of powers; a row asks for Horner's scheme with kHorner.
  StepsOptions options = {};
  // Picks the spoken reading of each line instead of its drawn characters, with the same lines and
  // the same breaks between them.
  bool words = false;  // the text in words, as read aloud
};

class StepsTest : public testing::TestWithParam<StepsCase> {};

TEST_P(StepsTest, ShowsEveryStep) {
  const auto& c = GetParam();
  // The readout carries the input and its base; SolutionSteps adds the target and the options and
  // returns parts, each made of a heading and lines that are not yet broken to a width.
  const Steps steps = SolutionSteps(ReadoutFor(c.input, c.base), c.target, c.options);
  // DrawnLines breaks the lines and puts a blank one between parts; DrawnText joins them. The
  // breaks are thus made before the choice between drawn text and words, which is why a line in
  // words may be far longer than a drawn one.
  EXPECT_EQ(DrawnText(DrawnLines(steps), u"\n", c.words), c.expected);
}

// Asks for the way into decimal by Horner's scheme: 1a in base 16 becomes 0·16 + 1 = 1 and then
// 1·16 + 10 = 26, one line for each digit from the left, instead of a single sum of powers.
constexpr StepsOptions kHorner{.horner = true};

// The heading of the way out of decimal.
std::u16string FromDecimalHeading(std::u16string_view target) {
  // The target is the base in decimal digits as text, "2" or "16", and the line end is included,
  // so that a row can put the first division right after it.
  return u"Перевод из десятичной системы в систему с основанием " + std::u16string(target) + u"\n";
}

// The chain that divides 128 by 2, and 128 kept in 16 bits: the value of
// several inputs below.
const std::u16string kMinus128ToBinary =
    FromDecimalHeading(u"2") +
    u"Число отрицательное, поэтому делим его модуль: 128\n"
    u"128 : 2 = 64, остаток 0\n"
    u"64 : 2 = 32, остаток 0\n"
    u"32 : 2 = 16, остаток 0\n"
    u"16 : 2 = 8, остаток 0\n"
    u"8 : 2 = 4, остаток 0\n"
    u"4 : 2 = 2, остаток 0\n"
    u"2 : 2 = 1, остаток 0\n"
    u"1 : 2 = 0, остаток 1\n"
    u"Остатки снизу вверх: 10000000₂\n"
    u"Ставим знак минус: -10000000₂\n"
    u"\n"
    u"Отрицательное число в памяти компьютера\n"
    u"Модуль числа 128 помещается вместе со знаковым битом\n"
    u"    в 16 бит.\n"
    u"прямой код: 1000 0000 1000 0000\n"
    u"обратный код: 1111 1111 0111 1111\n"
    u"дополнительный код: 1111 1111 1000 0000\n"
    u"В 8 битах число -128 записывается только дополнительным\n"
    u"    кодом: 1000 0000.\n"
    u"Компьютер хранит дополнительный код.\n"
    u"\n";

// How the machine keeps -25, the value of "-5" in base 10: the same in
// words, the codes read digit by digit.
const std::u16string kMinusTwentyFiveInTheMachine =
    u"Отрицательное число в памяти компьютера\n"
    u"Модуль числа 25 помещается вместе со знаковым битом\n"
    u"    в 8 бит.\n"
    u"прямой код: 1001 1001\n"
    u"обратный код: 1110 0110\n"
    u"дополнительный код: 1110 0111\n"
    u"Компьютер хранит дополнительный код.\n"
    u"\n";

// How the machine keeps -1, the value of sixteen "f" in base 16.
const std::u16string kMinusOneInTheMachine =
    u"Отрицательное число в памяти компьютера\n"
    u"Модуль числа 1 помещается вместе со знаковым битом\n"
    u"    в 8 бит.\n"
    u"прямой код: 1000 0001\n"
    u"обратный код: 1111 1110\n"
    u"дополнительный код: 1111 1111\n"
    u"Компьютер хранит дополнительный код.\n"
    u"\n";

// The wrap of a sum that does not fit in 64 bits, to the value shown.
std::u16string WrapLines(std::u16string_view shown) {
  // The value shown is the sum modulo 2^64 read as a signed number. ffffffffffffff80 sums to
  // 18446744073709551488, which is 2^64 - 128, so "-128" is passed; twenty nines less 5·2^64 leave
  // 7766279631452241919, which is below 2^63 and so stays positive.
  return u"Сумма не помещается в 64 бита, поэтому программа берёт её\n"
         u"    остаток от деления на 2⁶⁴ и читает его как число\n"
         u"    со знаком: " +
         std::u16string(shown) + u"₁₀\n";
}

// The exponent is the character's place from the right, counted from 0, modulo 256. The 257th
// character has place 256 and so weight 2⁰ again, and the 300th has place 299 and weight 2⁴³. The
// text names a power of 2, so it fits only rows whose input is in base 2.
const std::u16string kWeightsRepeat =
    u"Показатель степени считается по модулю 256, поэтому веса\n"
    u"    повторяются: 257-й символ справа снова умножается\n"
    u"    на 2⁰.\n";

// The line under the first heading of an input that looks like a negative
// number or a fraction.
const std::u16string kSignsAreCharacters =
    u"Знаки «-», «.» и «,» читаются здесь как символы\n"
    u"    со значениями -3, -2 и -4. Знака минус и дробей в этом\n"
    u"    окне нет; отрицательные числа и дроби принимает окно\n"
    u"    «Вычисления» (F8).\n";

// The name of an invisible character outside Windows-1251 after its code,
// in base 10.
const std::u16string kReadAsQuestionMarkInDecimal =
    u"    счисления с основанием 10; его нет в кодировке\n"
    u"    Windows-1251, поэтому он читается как «?» и считается\n"
    u"    как 15.\n";

// The first 32 characters that a shortened echo keeps; "…" and the last 32 follow. A full line of
// these rows holds 58 characters, so after the 33 in front 25 more fit and 7 move to the next line
// (25 + 7 = 32). In the answer "Ответ: " takes 7 places of the line, which leaves 18 and moves 14
// (18 + 14 = 32). An emoji counts as one character in this.
const std::u16string kThirtyTwoOnes = Repeat(u'1', 32);

// The echo of a 1 and 299 zeros, shortened, wider than a line and so cut
// where the first line is full.
const std::u16string kThreeHundredEcho = u"1" + Repeat(u'0', 31) + u"…" + Repeat(u'0', 25) + u"\n    " + Repeat(u'0', 7);

// The chain that divides 26 by 2 and the shortcut of 1a in base 16.
const std::u16string kOneAToBinary =
    FromDecimalHeading(u"2") +
    u"26 : 2 = 13, остаток 0\n"
    u"13 : 2 = 6, остаток 1\n"
    u"6 : 2 = 3, остаток 0\n"
    u"3 : 2 = 1, остаток 1\n"
    u"1 : 2 = 0, остаток 1\n"
    u"Остатки снизу вверх: 11010₂\n"
    u"\n"
    u"Быстрый перевод по группам битов\n"
    u"Каждую цифру записываем тетрадой: 1₁₆ = 0001₂, a₁₆ = 1010₂\n"
    u"1a₁₆ = 0001 1010₂ = 11010₂\n"
    u"\n"
    u"Ответ: 1a₁₆ = 11010₂";

// Which parts a row expects follows from its input. The way into decimal is left out for plain
// decimal digits whose value fits (255, 26, 0), but twenty nines keep it because their sum wraps.
// The way out of decimal is left out when the target is 10. The machine's codes come only with a
// negative value. The shortcut by bits comes with 1a in base 16, but not where a character is no
// digit of the base or the value is negative. In the emoji row 15·2^64, then 2^64 - 2 from the 63
// ones, and 15 make 16·2^64 + 13, which wraps to 13.
INSTANTIATE_TEST_SUITE_P(
    Inputs, StepsTest,
    testing::Values(
        StepsCase{"HexToBinaryWithShortcut", u"1a", 16, 2,
                  u"Перевод в десятичную систему\n"
                  u"1a₁₆ = 1·16¹ + 10·16⁰ = 16 + 10 = 26₁₀\n"
                  u"\n" +
                      kOneAToBinary},
        StepsCase{"HexToOctalWithShortcut", u"1a", 16, 8,
                  u"Перевод в десятичную систему\n"
                  u"1a₁₆ = 1·16¹ + 10·16⁰ = 16 + 10 = 26₁₀\n"
                  u"\n" +
                      FromDecimalHeading(u"8") +
                      u"26 : 8 = 3, остаток 2\n"
                      u"3 : 8 = 0, остаток 3\n"
                      u"Остатки снизу вверх: 32₈\n"
                      u"\n"
                      u"Быстрый перевод по группам битов\n"
                      u"Каждую цифру записываем тетрадой: 1₁₆ = 0001₂, a₁₆ = 1010₂\n"
                      u"1a₁₆ = 0001 1010₂ = 11010₂\n"
                      u"Делим биты справа налево на триады, слева дописываем\n"
                      u"    нули: 011 010\n"
                      u"Каждую триаду заменяем цифрой: 011₂ = 3₈, 010₂ = 2₈\n"
                      u"11010₂ = 32₈\n"
                      u"\n"
                      u"Ответ: 1a₁₆ = 32₈"},
        // A plain decimal numeral needs no way into decimal.
        StepsCase{"DecimalToBinary", u"255", 10, 2,
                  FromDecimalHeading(u"2") +
                      u"255 : 2 = 127, остаток 1\n"
                      u"127 : 2 = 63, остаток 1\n"
                      u"63 : 2 = 31, остаток 1\n"
                      u"31 : 2 = 15, остаток 1\n"
                      u"15 : 2 = 7, остаток 1\n"
                      u"7 : 2 = 3, остаток 1\n"
                      u"3 : 2 = 1, остаток 1\n"
                      u"1 : 2 = 0, остаток 1\n"
                      u"Остатки снизу вверх: 11111111₂\n"
                      u"\n"
                      u"Ответ: 255₁₀ = 11111111₂"},
        StepsCase{"DecimalToTernary", u"26", 10, 3,
                  FromDecimalHeading(u"3") +
                      u"26 : 3 = 8, остаток 2\n"
                      u"8 : 3 = 2, остаток 2\n"
                      u"2 : 3 = 0, остаток 2\n"
                      u"Остатки снизу вверх: 222₃\n"
                      u"\n"
                      u"Ответ: 26₁₀ = 222₃"},
        // "2" still counts 2 in base 2; no shortcut for a text with a non-digit.
        StepsCase{"TwoInBinaryIsNamed", u"102", 2, 2,
                  u"Перевод в десятичную систему\n"
                  u"102₂ = 1·2² + 0·2¹ + 2·2⁰ = 4 + 0 + 2 = 6₁₀\n"
                  u"Символ «2» не является цифрой системы счисления\n"
                  u"    с основанием 2; он считается как 2.\n"
                  u"\n" +
                      FromDecimalHeading(u"2") +
                      u"6 : 2 = 3, остаток 0\n"
                      u"3 : 2 = 1, остаток 1\n"
                      u"1 : 2 = 0, остаток 1\n"
                      u"Остатки снизу вверх: 110₂\n"
                      u"\n"
                      u"Ответ: 102₂ = 110₂"},
        // A space counts -16: -16*10 + 5, kept in 16 bits.
        StepsCase{"SpaceBeforeFiveIsNegative", u" 5", 10, 2,
                  u"Перевод в десятичную систему\n"
                  u" 5₁₀ = -16·10¹ + 5·10⁰ = -160 + 5 = -155₁₀\n"
                  u"Символ « » не является цифрой системы счисления\n"
                  u"    с основанием 10; он считается как -16.\n"
                  u"\n" +
                      FromDecimalHeading(u"2") +
                      u"Число отрицательное, поэтому делим его модуль: 155\n"
                      u"155 : 2 = 77, остаток 1\n"
                      u"77 : 2 = 38, остаток 1\n"
                      u"38 : 2 = 19, остаток 0\n"
                      u"19 : 2 = 9, остаток 1\n"
                      u"9 : 2 = 4, остаток 1\n"
                      u"4 : 2 = 2, остаток 0\n"
                      u"2 : 2 = 1, остаток 0\n"
                      u"1 : 2 = 0, остаток 1\n"
                      u"Остатки снизу вверх: 10011011₂\n"
                      u"Ставим знак минус: -10011011₂\n"
                      u"\n"
                      u"Отрицательное число в памяти компьютера\n"
                      u"Модуль числа 155 помещается вместе со знаковым битом\n"
                      u"    в 16 бит.\n"
                      u"прямой код: 1000 0000 1001 1011\n"
                      u"обратный код: 1111 1111 0110 0100\n"
                      u"дополнительный код: 1111 1111 0110 0101\n"
                      u"Компьютер хранит дополнительный код.\n"
                      u"\n"
                      u"Ответ:  5₁₀ = -10011011₂"},
        // -128 does not fit in 8 bits beside the sign bit, where it is its
        // complement alone. Sixteen hexadecimal digits: the expansion is
        // broken at its signs, each repeated at the start of the next line.
        StepsCase{"MinusOneTwentyEightTakesSixteenBits", u"ffffffffffffff80", 16, 2,
                  u"Перевод в десятичную систему\n"
                  u"ffffffffffffff80₁₆ = 15·16¹⁵ + 15·16¹⁴ + 15·16¹³ +\n"
                  u"    + 15·16¹² + 15·16¹¹ + 15·16¹⁰ + 15·16⁹ + 15·16⁸ +\n"
                  u"    + 15·16⁷ + 15·16⁶ + 15·16⁵ + 15·16⁴ + 15·16³ +\n"
                  u"    + 15·16² + 8·16¹ + 0·16⁰ =\n"
                  u"    = 17293822569102704640 + 1080863910568919040 +\n"
                  u"    + 67553994410557440 + 4222124650659840 +\n"
                  u"    + 263882790666240 + 16492674416640 + 1030792151040 +\n"
                  u"    + 64424509440 + 4026531840 + 251658240 + 15728640 +\n"
                  u"    + 983040 + 61440 + 3840 + 128 + 0 =\n"
                  u"    = 18446744073709551488₁₀\n" +
                      WrapLines(u"-128") + u"\n" + kMinus128ToBinary + u"Ответ: ffffffffffffff80₁₆ = -10000000₂"},
        // With the target equal to the base, the way through decimal still
        // shows what "g" makes of the number.
        StepsCase{"GInHexBecomesTwenty", u"1g", 16, 16,
                  u"Перевод в десятичную систему\n"
                  u"1g₁₆ = 1·16¹ + 16·16⁰ = 16 + 16 = 32₁₀\n"
                  u"Символ «g» не является цифрой системы счисления\n"
                  u"    с основанием 16; он считается как 16.\n"
                  u"\n" +
                      FromDecimalHeading(u"16") +
                      u"32 : 16 = 2, остаток 0\n"
                      u"2 : 16 = 0, остаток 2\n"
                      u"Остатки снизу вверх: 20₁₆\n"
                      u"\n"
                      u"Ответ: 1g₁₆ = 20₁₆"},
        StepsCase{"SixteenFAreMinusOne", Repeat(u'f', 16), 16, 2,
                  u"Перевод в десятичную систему\n"
                  u"ffffffffffffffff₁₆ = 15·16¹⁵ + 15·16¹⁴ + 15·16¹³ +\n"
                  u"    + 15·16¹² + 15·16¹¹ + 15·16¹⁰ + 15·16⁹ + 15·16⁸ +\n"
                  u"    + 15·16⁷ + 15·16⁶ + 15·16⁵ + 15·16⁴ + 15·16³ +\n"
                  u"    + 15·16² + 15·16¹ + 15·16⁰ =\n"
                  u"    = 17293822569102704640 + 1080863910568919040 +\n"
                  u"    + 67553994410557440 + 4222124650659840 +\n"
                  u"    + 263882790666240 + 16492674416640 + 1030792151040 +\n"
                  u"    + 64424509440 + 4026531840 + 251658240 + 15728640 +\n"
                  u"    + 983040 + 61440 + 3840 + 240 + 15 =\n"
                  u"    = 18446744073709551615₁₀\n" +
                      WrapLines(u"-1") + u"\n" + FromDecimalHeading(u"2") +
                      u"Число отрицательное, поэтому делим его модуль: 1\n"
                      u"1 : 2 = 0, остаток 1\n"
                      u"Остатки снизу вверх: 1₂\n"
                      u"Ставим знак минус: -1₂\n"
                      u"\n" +
                      kMinusOneInTheMachine + u"Ответ: ffffffffffffffff₁₆ = -1₂"},
        // The magnitude 2^63 is divided as an unsigned number.
        StepsCase{"MostNegativeValue", u"8" + Repeat(u'0', 15), 16, 16,
                  u"Перевод в десятичную систему\n"
                  u"8000000000000000₁₆ = 8·16¹⁵ + 0·16¹⁴ + 0·16¹³ + 0·16¹² +\n"
                  u"    + 0·16¹¹ + 0·16¹⁰ + 0·16⁹ + 0·16⁸ + 0·16⁷ + 0·16⁶ +\n"
                  u"    + 0·16⁵ + 0·16⁴ + 0·16³ + 0·16² + 0·16¹ + 0·16⁰ =\n"
                  u"    = 9223372036854775808 + 0 + 0 + 0 + 0 + 0 + 0 + 0 +\n"
                  u"    + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 =\n"
                  u"    = 9223372036854775808₁₀\n" +
                      WrapLines(u"-9223372036854775808") + u"\n" + FromDecimalHeading(u"16") +
                      u"Число отрицательное, поэтому делим его модуль:\n"
                      u"    9223372036854775808\n"
                      u"9223372036854775808 : 16 = 576460752303423488, остаток 0\n"
                      u"576460752303423488 : 16 = 36028797018963968, остаток 0\n"
                      u"36028797018963968 : 16 = 2251799813685248, остаток 0\n"
                      u"2251799813685248 : 16 = 140737488355328, остаток 0\n"
                      u"140737488355328 : 16 = 8796093022208, остаток 0\n"
                      u"8796093022208 : 16 = 549755813888, остаток 0\n"
                      u"549755813888 : 16 = 34359738368, остаток 0\n"
                      u"34359738368 : 16 = 2147483648, остаток 0\n"
                      u"2147483648 : 16 = 134217728, остаток 0\n"
                      u"134217728 : 16 = 8388608, остаток 0\n"
                      u"8388608 : 16 = 524288, остаток 0\n"
                      u"524288 : 16 = 32768, остаток 0\n"
                      u"32768 : 16 = 2048, остаток 0\n"
                      u"2048 : 16 = 128, остаток 0\n"
                      u"128 : 16 = 8, остаток 0\n"
                      u"8 : 16 = 0, остаток 8\n"
                      u"Остатки снизу вверх: 8000000000000000₁₆\n"
                      u"Ставим знак минус: -8000000000000000₁₆\n"
                      u"\n"
                      u"Отрицательное число в памяти компьютера\n"
                      u"Модуль 2⁶³ не помещается рядом со знаковым битом даже\n"
                      u"    в 64 бита, поэтому прямого и обратного кода у этого\n"
                      u"    числа нет.\n"
                      u"дополнительный код: 1000 0000 0000 0000 0000 0000 0000\n"
                      u"    0000 0000 0000 0000 0000 0000 0000 0000 0000\n"
                      u"Компьютер хранит дополнительный код.\n"
                      u"\n"
                      u"Ответ: 8000000000000000₁₆ = -8000000000000000₁₆"},
        // 99999999999999999999 - 5 * 2^64; remainders of 10 and more show
        // their digit. The exact sum carries its base as every decimal does.
        StepsCase{"TwentyNinesWrap", Repeat(u'9', 20), 10, 16,
                  u"Перевод в десятичную систему\n"
                  u"99999999999999999999₁₀ = 9·10¹⁹ + 9·10¹⁸ + 9·10¹⁷ +\n"
                  u"    + 9·10¹⁶ + 9·10¹⁵ + 9·10¹⁴ + 9·10¹³ + 9·10¹² +\n"
                  u"    + 9·10¹¹ + 9·10¹⁰ + 9·10⁹ + 9·10⁸ + 9·10⁷ + 9·10⁶ +\n"
                  u"    + 9·10⁵ + 9·10⁴ + 9·10³ + 9·10² + 9·10¹ + 9·10⁰ =\n"
                  u"    = 90000000000000000000 + 9000000000000000000 +\n"
                  u"    + 900000000000000000 + 90000000000000000 +\n"
                  u"    + 9000000000000000 + 900000000000000 +\n"
                  u"    + 90000000000000 + 9000000000000 + 900000000000 +\n"
                  u"    + 90000000000 + 9000000000 + 900000000 + 90000000 +\n"
                  u"    + 9000000 + 900000 + 90000 + 9000 + 900 + 90 + 9 =\n"
                  u"    = 99999999999999999999₁₀\n" +
                      WrapLines(u"7766279631452241919") + u"\n" + FromDecimalHeading(u"16") +
                      u"7766279631452241919 : 16 = 485392476965765119,\n"
                      u"    остаток 15 (f)\n"
                      u"485392476965765119 : 16 = 30337029810360319,\n"
                      u"    остаток 15 (f)\n"
                      u"30337029810360319 : 16 = 1896064363147519, остаток 15 (f)\n"
                      u"1896064363147519 : 16 = 118504022696719, остаток 15 (f)\n"
                      u"118504022696719 : 16 = 7406501418544, остаток 15 (f)\n"
                      u"7406501418544 : 16 = 462906338659, остаток 0\n"
                      u"462906338659 : 16 = 28931646166, остаток 3\n"
                      u"28931646166 : 16 = 1808227885, остаток 6\n"
                      u"1808227885 : 16 = 113014242, остаток 13 (d)\n"
                      u"113014242 : 16 = 7063390, остаток 2\n"
                      u"7063390 : 16 = 441461, остаток 14 (e)\n"
                      u"441461 : 16 = 27591, остаток 5\n"
                      u"27591 : 16 = 1724, остаток 7\n"
                      u"1724 : 16 = 107, остаток 12 (c)\n"
                      u"107 : 16 = 6, остаток 11 (b)\n"
                      u"6 : 16 = 0, остаток 6\n"
                      u"Остатки снизу вверх: 6bc75e2d630fffff₁₆\n"
                      u"\n"
                      u"Ответ: 99999999999999999999₁₀ = 6bc75e2d630fffff₁₆"},
        StepsCase{"ZeroNeedsNoDivision", u"0", 10, 2,
                  FromDecimalHeading(u"2") +
                      u"Ноль делить не нужно: 0₁₀ = 0₂\n"
                      u"\n"
                      u"Ответ: 0₁₀ = 0₂"},
        StepsCase{"ZInHex", u"z", 16, 2,
                  u"Перевод в десятичную систему\n"
                  u"z₁₆ = 35·16⁰ = 35₁₀\n"
                  u"Символ «z» не является цифрой системы счисления\n"
                  u"    с основанием 16; он считается как 35.\n"
                  u"\n" +
                      FromDecimalHeading(u"2") +
                      u"35 : 2 = 17, остаток 1\n"
                      u"17 : 2 = 8, остаток 1\n"
                      u"8 : 2 = 4, остаток 0\n"
                      u"4 : 2 = 2, остаток 0\n"
                      u"2 : 2 = 1, остаток 0\n"
                      u"1 : 2 = 0, остаток 1\n"
                      u"Остатки снизу вверх: 100011₂\n"
                      u"\n"
                      u"Ответ: z₁₆ = 100011₂"},
        // The leading 1 is the 300th character from the right: 1*2^(299 mod
        // 256).
        StepsCase{"ThreeHundredCharactersRepeatTheWeights", u"1" + Repeat(u'0', 299), 2, 10,
                  u"Перевод в десятичную систему\n" + kThreeHundredEcho +
                      u"₂ = 1·2⁴³ + … (пропущено слагаемых: 298) … +\n"
                      u"    + 0·2⁰ =\n"
                      u"    = 8796093022208 + … (пропущено слагаемых: 298) … + 0 =\n"
                      u"    = 8796093022208₁₀\n" +
                      kWeightsRepeat + u"\n" + u"Ответ: 1" + Repeat(u'0', 31) + u"…" + Repeat(u'0', 18) + u"\n    " +
                      Repeat(u'0', 14) + u"₂ = 8796093022208₁₀"},
        // Weights 2^0 to 2^254 come 128 times each and 2^255 127 times: the sum
        // is 255 * 2^255 - 128, which wraps to -128.
        StepsCase{"LongestInputIsShortened", Repeat(u'1', 32767), 2, 2,
                  u"Перевод в десятичную систему\n" + kThirtyTwoOnes + u"…" + Repeat(u'1', 25) + u"\n    " +
                      Repeat(u'1', 7) +
                      u"₂ = 1·2²⁵⁴ + … (пропущено слагаемых: 32765) … +\n"
                      u"    + 1·2⁰ = 289480223093290488558927462521719769633174961\n"
                      u"    66410141009864396001978282409984 +\n"
                      u"    + … (пропущено слагаемых: 32765) … + 1 =\n"
                      u"    = 1476349137775781491650530058860770825129192304486917\n"
                      u"    1915030841961008924029091712₁₀\n" +
                      kWeightsRepeat + WrapLines(u"-128") + u"\n" + kMinus128ToBinary + u"Ответ: " + kThirtyTwoOnes +
                      u"…" + Repeat(u'1', 18) + u"\n    " + Repeat(u'1', 14) + u"₂ = -10000000₂"},
        // An emoji is one character (two UTF-16 units) read as "?", 15; it
        // is named once, by its code too, and kept whole at both ends of the
        // shortened echo.
        StepsCase{"EmojiAtBothEndsOfALongInput", u"\U0001F600" + Repeat(u'1', 63) + u"\U0001F600", 2, 10,
                  u"Перевод в десятичную систему\n"
                  u"\U0001F600" + Repeat(u'1', 31) + u"…" + Repeat(u'1', 25) + u"\n    " + Repeat(u'1', 6) +
                      u"\U0001F600₂ = 15·2⁶⁴ + … (пропущено слагаемых: 63) … +\n"
                      u"    + 15·2⁰ = 276701161105643274240 +\n"
                      u"    + … (пропущено слагаемых: 63) … + 15 =\n"
                      u"    = 295147905179352825869₁₀\n"
                      u"Символ «\U0001F600» (U+1F600) не является цифрой системы счисления\n"
                      u"    с основанием 2; его нет в кодировке Windows-1251,\n"
                      u"    поэтому он читается как «?» и считается как 15.\n" +
                      WrapLines(u"13") + u"\n" + u"Ответ: \U0001F600" + Repeat(u'1', 31) + u"…" + Repeat(u'1', 18) +
                      u"\n    " + Repeat(u'1', 13) + u"\U0001F600₂ = 13₁₀"},
        StepsCase{"EmojiIsNamedByItsCode", u"1\U0001F600", 10, 10,
                  u"Перевод в десятичную систему\n"
                  u"1\U0001F600₁₀ = 1·10¹ + 15·10⁰ = 10 + 15 = 25₁₀\n"
                  u"Символ «\U0001F600» (U+1F600) не является цифрой системы счисления\n"
                  u"    с основанием 10; его нет в кодировке Windows-1251,\n"
                  u"    поэтому он читается как «?» и считается как 15.\n"
                  u"\n"
                  u"Ответ: 1\U0001F600₁₀ = 25₁₀"},
        // A zero-width space and a byte-order mark are outside Windows-1251;
        // a no-break space is in it (0xA0, which counts 160 - 87).
        StepsCase{"InvisibleCharactersAreNamedByTheirCodes", u"1\u200B\u00A0\uFEFF", 10, 10,
                  u"Перевод в десятичную систему\n"
                  u"1\u200B\u00A0\uFEFF₁₀ = 1·10³ + 15·10² + 73·10¹ + 15·10⁰ =\n"
                  u"    = 1000 + 1500 + 730 + 15 = 3245₁₀\n"
                  u"Невидимый символ U+200B не является цифрой системы\n" +
                      kReadAsQuestionMarkInDecimal +
                      u"Невидимый символ U+00A0 не является цифрой системы\n"
                      u"    счисления с основанием 10; он считается как 73.\n"
                      u"Невидимый символ U+FEFF не является цифрой системы\n" +
                      kReadAsQuestionMarkInDecimal +
                      u"\n"
                      u"Ответ: 1\u200B\u00A0\uFEFF₁₀ = 3245₁₀"},
        // A pasted paragraph separator is echoed as "¶", so it breaks no line.
        StepsCase{"ParagraphSeparatorBreaksNoLine", u"1\u20292", 10, 10,
                  u"Перевод в десятичную систему\n"
                  u"1¶2₁₀ = 1·10² + 15·10¹ + 2·10⁰ = 100 + 150 + 2 = 252₁₀\n"
                  u"Невидимый символ U+2029 не является цифрой системы\n" +
                      kReadAsQuestionMarkInDecimal +
                      u"\n"
                      u"Ответ: 1¶2₁₀ = 252₁₀"},
        // "-" counts -3: -3*10 + 5.
        StepsCase{"MinusFiveIsNotNegativeFive", u"-5", 10, 2,
                  u"Перевод в десятичную систему\n" + kSignsAreCharacters +
                      u"-5₁₀ = -3·10¹ + 5·10⁰ = -30 + 5 = -25₁₀\n"
                      u"Символ «-» не является цифрой системы счисления\n"
                      u"    с основанием 10; он считается как -3.\n"
                      u"\n" +
                      FromDecimalHeading(u"2") +
                      u"Число отрицательное, поэтому делим его модуль: 25\n"
                      u"25 : 2 = 12, остаток 1\n"
                      u"12 : 2 = 6, остаток 0\n"
                      u"6 : 2 = 3, остаток 0\n"
                      u"3 : 2 = 1, остаток 1\n"
                      u"1 : 2 = 0, остаток 1\n"
                      u"Остатки снизу вверх: 11001₂\n"
                      u"Ставим знак минус: -11001₂\n"
                      u"\n" +
                      kMinusTwentyFiveInTheMachine +
                      u"Ответ: -5₁₀ = -11001₂"},
        // "." counts -2: 0*100 - 2*10 + 5.
        StepsCase{"PointFiveIsNotAFraction", u"0.5", 10, 10,
                  u"Перевод в десятичную систему\n" + kSignsAreCharacters +
                      u"0.5₁₀ = 0·10² - 2·10¹ + 5·10⁰ = 0 - 20 + 5 = -15₁₀\n"
                      u"Символ «.» не является цифрой системы счисления\n"
                      u"    с основанием 10; он считается как -2.\n"
                      u"\n"
                      u"Отрицательное число в памяти компьютера\n"
                      u"Модуль числа 15 помещается вместе со знаковым битом\n"
                      u"    в 8 бит.\n"
                      u"прямой код: 1000 1111\n"
                      u"обратный код: 1111 0000\n"
                      u"дополнительный код: 1111 0001\n"
                      u"Компьютер хранит дополнительный код.\n"
                      u"\n"
                      u"Ответ: 0.5₁₀ = -15₁₀"},
        StepsCase{"HornerForOneAInHex", u"1a", 16, 2,
                  u"Перевод в десятичную систему\n"
                  u"0·16 + 1 = 1\n"
                  u"1·16 + 10 = 26\n"
                  u"1a₁₆ = 26₁₀\n"
                  u"\n" +
                      kOneAToBinary,
                  kHorner},
        // Every step exact; the value wraps once, after the last.
        StepsCase{"HornerWrapsAfterItsLastStep", Repeat(u'f', 16), 16, 10,
                  u"Перевод в десятичную систему\n"
                  u"0·16 + 15 = 15\n"
                  u"15·16 + 15 = 255\n"
                  u"255·16 + 15 = 4095\n"
                  u"4095·16 + 15 = 65535\n"
                  u"65535·16 + 15 = 1048575\n"
                  u"1048575·16 + 15 = 16777215\n"
                  u"16777215·16 + 15 = 268435455\n"
                  u"268435455·16 + 15 = 4294967295\n"
                  u"4294967295·16 + 15 = 68719476735\n"
                  u"68719476735·16 + 15 = 1099511627775\n"
                  u"1099511627775·16 + 15 = 17592186044415\n"
                  u"17592186044415·16 + 15 = 281474976710655\n"
                  u"281474976710655·16 + 15 = 4503599627370495\n"
                  u"4503599627370495·16 + 15 = 72057594037927935\n"
                  u"72057594037927935·16 + 15 = 1152921504606846975\n"
                  u"1152921504606846975·16 + 15 = 18446744073709551615\n"
                  u"ffffffffffffffff₁₆ = 18446744073709551615₁₀\n" +
                      WrapLines(u"-1") + u"\n" + kMinusOneInTheMachine + u"Ответ: ffffffffffffffff₁₆ = -1₁₀",
                  kHorner},
        // The digits that share a weight are added first: only 2^43 holds a
        // 1, so the steps run 0 up to 2^42 and then 2^43.
        StepsCase{"HornerOverThreeHundredCharactersAddsSharedWeights", u"1" + Repeat(u'0', 299), 2, 10,
                  u"Перевод в десятичную систему\n" + kWeightsRepeat +
                      u"Цифры с одинаковым весом складываем, а по схеме Горнера\n"
                      u"    считаем эти суммы, от старшего веса к младшему.\n"
                      u"0·2 + 0 = 0\n"
                      u"… (пропущено шагов: 254) …\n"
                      u"4398046511104·2 + 0 = 8796093022208\n" +
                      kThreeHundredEcho + u"₂ = 8796093022208₁₀\n"
                      u"\n"
                      u"Ответ: 1" +
                      Repeat(u'0', 31) + u"…" + Repeat(u'0', 18) + u"\n    " + Repeat(u'0', 14) +
                      u"₂ = 8796093022208₁₀",
                  kHorner},
        StepsCase{"OneAInHexToBinaryInWords", u"1a", 16, 2,
                  u"Перевод в десятичную систему\n"
                  u"1a по основанию 16 равно 1 умножить на 16 в степени 1 плюс 10 умножить на 16 в степени 0 "
                  u"равно 16 плюс 10 равно 26 по основанию 10\n"
                  u"\n"
                  u"Перевод из десятичной системы в систему с основанием 2\n"
                  u"26 разделить на 2 равно 13, остаток 0\n"
                  u"13 разделить на 2 равно 6, остаток 1\n"
                  u"6 разделить на 2 равно 3, остаток 0\n"
                  u"3 разделить на 2 равно 1, остаток 1\n"
                  u"1 разделить на 2 равно 0, остаток 1\n"
                  u"Остатки снизу вверх: 11010 по основанию 2\n"
                  u"\n"
                  u"Быстрый перевод по группам битов\n"
                  u"Каждую цифру записываем тетрадой: 1 по основанию 16 равно 0001 по основанию 2, a по "
                  u"основанию 16 равно 1010 по основанию 2\n"
                  u"1a по основанию 16 равно 0001 1010 по основанию 2 равно 11010 по основанию 2\n"
                  u"\n"
                  u"Ответ: 1a по основанию 16 равно 11010 по основанию 2",
                  {}, true},
        // The input is read as typed; a minus the steps write is read "минус".
        StepsCase{"NegativeValueAndItsCodesInWords", u"-5", 10, 2,
                  u"Перевод в десятичную систему\n"
                  u"Знаки «-», «.» и «,» читаются здесь как символы\n"
                  u"    со значениями минус 3, минус 2 и минус 4. Знака минус и дробей в этом\n"
                  u"    окне нет; отрицательные числа и дроби принимает окно\n"
                  u"    «Вычисления» (F8).\n"
                  u"-5 по основанию 10 равно минус 3 умножить на 10 в степени 1 плюс 5 умножить на 10 "
                  u"в степени 0 равно минус 30 плюс 5 равно минус 25 по основанию 10\n"
                  u"Символ «-» не является цифрой системы счисления\n"
                  u"    с основанием 10; он считается как минус 3.\n"
                  u"\n"
                  u"Перевод из десятичной системы в систему с основанием 2\n"
                  u"Число отрицательное, поэтому делим его модуль: 25\n"
                  u"25 разделить на 2 равно 12, остаток 1\n"
                  u"12 разделить на 2 равно 6, остаток 0\n"
                  u"6 разделить на 2 равно 3, остаток 0\n"
                  u"3 разделить на 2 равно 1, остаток 1\n"
                  u"1 разделить на 2 равно 0, остаток 1\n"
                  u"Остатки снизу вверх: 11001 по основанию 2\n"
                  u"Ставим знак минус: минус 11001 по основанию 2\n"
                  u"\n" +
                  kMinusTwentyFiveInTheMachine +
                  u"Ответ: -5 по основанию 10 равно минус 11001 по основанию 2",
                  {}, true},
        StepsCase{"EmptyShowsOnlyTheAnswer", u"", 16, 2, u"Ответ: 0₁₆ = 0₂"}),
    CaseName<StepsCase>);

// -32768 and -2^31, like -128: in the width below the one their magnitude
// needs, their complement is their only code. "/" counts -1.
struct OnlyComplementCase {
  std::string name;
  // "/" counts -1, so with n zeros after it the value is -1·2ⁿ: 15 zeros give -32768 and 31 give
  // -2147483648. Digits after it add up as usual: "/0000001" is -128 + 1 = -127.
  std::u16string input;  // in base 2
  // Compared over its own length only, so it must reach far enough to show what does or does not
  // stand between the code and the closing sentence.
  std::u16string expected;  // the end of the steps, from the line
};

class OnlyComplementTest : public testing::TestWithParam<OnlyComplementCase> {};

// The magnitude decides the width: 32768 needs 16 bits and the sign one more, so the codes are
// written in 32 bits and the extra line names 16, the width below. For -2147483648 the same step
// goes from 32 to 64. 127 needs 7 bits and fits in 8 beside the sign, so there the extra line is
// absent.
TEST_P(OnlyComplementTest, FollowsTheCodes) {
  const auto& c = GetParam();
  const std::u16string text = DrawnText(DrawnLines(SolutionSteps(ReadoutFor(c.input, 2), 2)), u"\n", false);
  // The colon is part of the search: the sentence that closes the part also holds "дополнительный
  // код", but with a full stop after it.
  const std::size_t at = text.find(u"дополнительный код:");
  // Has to stop the test, as substr throws when it is given npos as its start.
  ASSERT_NE(at, std::u16string::npos);
  EXPECT_EQ(text.substr(at, c.expected.size()), c.expected);
}

// In the first two rows the code is wider than a line, so it is broken between groups of four bits
// and goes on after an indent; the groups stay whole. The extra sentence repeats only the low half
// of that code: 1111 1111 1111 1111 1000 0000 0000 0000 in 32 bits ends in 1000 0000 0000 0000,
// which is -32768 in 16.
INSTANTIATE_TEST_SUITE_P(
    Values, OnlyComplementTest,
    testing::Values(OnlyComplementCase{"MinusTwoToTheFifteenth", u"/" + Repeat(u'0', 15),
                                       u"дополнительный код: 1111 1111 1111 1111 1000 0000 0000\n"
                                       u"    0000\n"
                                       u"В 16 битах число -32768 записывается только дополнительным\n"
                                       u"    кодом: 1000 0000 0000 0000.\n"
                                       u"Компьютер хранит дополнительный код.\n"},
                    OnlyComplementCase{"MinusTwoToTheThirtyFirst", u"/" + Repeat(u'0', 31),
                                       u"дополнительный код: 1111 1111 1111 1111 1111 1111 1111\n"
                                       u"    1111 1000 0000 0000 0000 0000 0000 0000 0000\n"
                                       u"В 32 битах число -2147483648 записывается только\n"
                                       u"    дополнительным кодом: 1000 0000 0000 0000 0000 0000\n"
                                       u"    0000 0000.\n"
                                       u"Компьютер хранит дополнительный код.\n"},
                    // One more than -128 fits in 8 bits and has all three codes.
                    OnlyComplementCase{"MinusOneTwentySevenHasNoSuchLine", u"/0000001",
                                       u"дополнительный код: 1000 0001\n"
                                       u"Компьютер хранит дополнительный код.\n"}),
    CaseName<OnlyComplementCase>);

// The windows draw the runs: the bases lowered, the exponents raised; the
// input echoed is a run of its own, read as typed.
TEST(StepRunsTest, MarkIndicesAndExponents) {
  // This overload takes the input and its base as they are, without a readout; the four parts are
  // the way into decimal, the divisions, the shortcut by bits and the answer.
  const Steps steps = SolutionSteps(u"1a", 16, 2);
  // ASSERT, because parts[0] and parts[3] below would be read out of bounds if parts were missing.
  ASSERT_EQ(steps.parts.size(), 4u);
  EXPECT_EQ(steps.parts[0].heading, u"Перевод в десятичную систему");
  // The kind says what is lowered or raised, so the bases and exponents are held as ordinary
  // digits here. A third string is a run's own reading: the echoed input carries it and is read as
  // typed, while the runs the steps write leave it out and are put into words, as " = " is read
  // "равно".
  const StepLine expansion{{RunKind::Plain, u"1a", u"1a"},     {RunKind::Index, u"16"},
                           {RunKind::Plain, u" = 1·16"},       {RunKind::Exponent, u"1"},
                           {RunKind::Plain, u" + 10·16"},      {RunKind::Exponent, u"0"},
                           {RunKind::Plain, u" = 16 + 10 = 26"}, {RunKind::Index, u"10"}};
  // One line of the steps: the sum of powers, the sum of the products and the result share it,
  // joined by "=".
  EXPECT_EQ(steps.parts[0].lines, std::vector<StepLine>{expansion});
  // The answer's part has an empty heading, so it is drawn as a bare line after the blank one.
  const StepPart answer{u"", {{{RunKind::Plain, u"Ответ: "}, {RunKind::Plain, u"1a", u"1a"},
                               {RunKind::Index, u"16"}, {RunKind::Plain, u" = 11010"}, {RunKind::Index, u"2"}}}};
  EXPECT_EQ(steps.parts[3], answer);
}

// Every line the steps draw fits kStepsLineWidth, and in words no
// subscript, superscript, "·" or " : " is left.
TEST(DrawnLinesTest, FitTheWidthAndReadInWords) {
  // The first element spells out std::tuple and with it the type; the bare braces after it are
  // converted to that type. The rows reach for long lines: sixteen f wrap to -1, 7fffffffffffffff
  // is the largest signed 64-bit value, 300 z make Horner's scheme add up shared weights, and
  // "1g-.,я" mixes several characters that are no digits.
  for (const auto& [input, base, target, horner] :
       {std::tuple{Repeat(u'f', 16), 16, 2, false}, {u"7fffffffffffffff", 16, 8, true},
        {Repeat(u'1', 64), 2, 10, false}, {Repeat(u'z', 300), 16, 2, true}, {u"1g-.,я", 16, 3, false},
        {u"8000000000000000", 16, 16, true}}) {
    // The tuple holds the bases as int, so both are cast to Radix for the call.
    const Steps steps = SolutionSteps(ReadoutFor(input, static_cast<Radix>(base)), static_cast<Radix>(target),
                                      {.horner = horner});
    for (const DrawnLine& line : DrawnLines(steps)) {
      // size() counts UTF-16 units, which equal characters here because no row holds a surrogate
      // pair; an emoji would count twice and could push a full line over the bound. On a failure
      // the line's words are printed to show which one it was.
      EXPECT_LE(PlainLineText(line.runs).size(), kStepsLineWidth) << testing::PrintToString(line.spoken);
      // A raised or lowered digit or a "·" left in the words means that a run was passed on by its
      // look and not by its meaning, which is no use to a listener.
      EXPECT_EQ(line.spoken.find_first_of(u"₀₁₂₃₄₅₆₇₈₉⁰¹²³⁴⁵⁶⁷⁸⁹·"), std::u16string::npos);
      // With a space on both sides the colon is the division sign; the one after a label, as in
      // "Ответ: ", has none in front and is allowed.
      EXPECT_EQ(line.spoken.find(u" : "), std::u16string::npos);
    }
  }
}

// The title gives both bases in decimal digits and the input by the rule of the echo: the 132
// characters of the last check become the first 32, which are 31 ones and the "¶", then "…" and
// the last 32.
TEST(StepsTitleTest, NamesTheInputItsBaseAndTheTarget) {
  EXPECT_EQ(StepsTitle(ReadoutFor(u"1a", 16), 2), u"Ход решения: перевод числа 1a из системы с основанием 16 в систему с основанием 2");
  // An empty input is named 0, as in the steps, where its answer reads 0₁₆ = 0₂.
  EXPECT_EQ(StepsTitle(ReadoutFor(u"", 10), 16), u"Ход решения: перевод числа 0 из системы с основанием 10 в систему с основанием 16");
  // A long input is shortened as in the steps, a paragraph mark shown.
  EXPECT_EQ(StepsTitle(ReadoutFor(Repeat(u'1', 31) + u"\u2029" + Repeat(u'1', 100), 2), 8),
            u"Ход решения: перевод числа " + Repeat(u'1', 31) + u"¶…" + Repeat(u'1', 32) +
                u" из системы с основанием 2 в систему с основанием 8");
}

// However long the input and however many different characters it holds, the
// steps stay short enough to draw at once.
TEST(StepsBoundTest, LongestInputsGiveShortSteps) {
  std::u16string distinct;
  // Runs from U+4E00 to U+CDFE, 32767 different characters. The range stays below the surrogates
  // at U+D800, so every unit is a whole character, and it holds none of the digits and Latin
  // letters that base 16 uses.
  for (char16_t c = 0x4E00; distinct.size() < 32767; ++c) distinct += c;
  // Four ways to be long: one letter that is no digit, the NUL character, which the string holds
  // by its length and does not end at, nothing but different characters, and nothing but valid
  // digits.
  for (const std::u16string& input :
       {Repeat(u'я', 32767), Repeat(u'\0', 32767), distinct, Repeat(u'f', 32767)}) {
    // Both ways into decimal have to leave something out, terms in one and steps in the other, so
    // each is measured.
    for (const bool horner : {false, true}) {
      // The text is measured as drawn, after the breaking, with indents and repeated signs
      // counted. The bound of 16000 is less than half of the 32767 characters, so no input can
      // pass if it is echoed whole or gets a term for each character.
      const std::u16string text =
          DrawnText(DrawnLines(SolutionSteps(ReadoutFor(input, 16), 2, {.horner = horner})), u"\n", false);
      // The bound the steps had before their lines were broken, with room
      // for the indents and the signs repeated.
      EXPECT_LT(text.size(), 16000u);
    }
  }
  // Sixty-four characters are named, and one line says the rest are not.
  const Steps steps = SolutionSteps(distinct, 16, 2);
  std::u16string text;
  // The lines are joined straight from the part, before DrawnLines could break them, so each
  // sentence can be searched for in one piece. The first part is enough, as the characters are
  // named on the way into decimal.
  for (const StepLine& line : steps.parts[0].lines) text += PlainLineText(line) + u"\n";
  // U+4E3F is U+4E00 + 63, the 64th character of the input and the last one to be named.
  EXPECT_NE(text.find(u"Символ «\u4E3F»"), std::u16string::npos);
  // The 65th character gets no line of its own; the sentence searched for next stands for it and
  // for those after it.
  EXPECT_EQ(text.find(u"Символ «\u4E40»"), std::u16string::npos);
  // The line ends on both sides make it a whole line, not the tail of another.
  EXPECT_NE(text.find(u"\nДругие символы, которые не являются цифрами, здесь не названы.\n"),
            std::u16string::npos);
}

// Every character the steps add to the input's own has a Windows-1251 byte,
// so a font that draws the window's Russian draws the steps.
TEST(StepsGlyphTest, EveryAddedCharacterIsInWindows1251) {
  // The rows are picked for the sentences they bring in: groups of four and of three bits for 1a
  // to base 8, a negative value for " 5", the wrap past 64 bits for the sixteen-digit inputs, and
  // the note on signs for "-1.5". Their own characters have to be in Windows-1251 too, since the
  // input is echoed in the runs that are checked.
  for (const auto& [input, base, target] :
       {std::tuple{u"1a", 16, 8}, {u" 5", 10, 2}, {u"8000000000000000", 16, 16},
        {u"ffffffffffffffff", 16, 4}, {u"-1.5", 10, 2}}) {
    // The loop runs over a member of the returned Steps; binding the loop's reference to a member
    // of a temporary keeps the whole object alive until the loop ends.
    for (const StepPart& part : SolutionSteps(input, static_cast<Radix>(base),
                                              static_cast<Radix>(target)).parts) {
      // Encode writes "?" for a character the code page lacks, so finding one gives it away. This
      // works only while neither the inputs nor the sentences hold a real question mark.
      EXPECT_EQ(Windows1251().Encode(part.heading).find('?'), std::string::npos);
      for (const StepLine& line : part.lines) {
        for (const StepRun& run : line) {
          // The run's stored text is checked, not PlainRunText: the window lowers or raises
          // ordinary digits itself, whereas subscript digits such as "₁" are missing from
          // Windows-1251 and would fail.
          EXPECT_EQ(Windows1251().Encode(run.text).find('?'), std::string::npos);
        }
      }
    }
  }
}

}  // namespace
