// Tests of the steps of a conversion: what the steps window shows for an
// input, its base and the target base, as the copied text gives it; the
// copied text itself; and the exact wide sums under them.
#include "core_helpers.h"
#include "steps.h"
#include "wideint.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

std::u16string Repeat(char16_t c, std::size_t n) { return std::u16string(n, c); }

struct StepsCase {
  std::string name;
  std::u16string input;
  Radix base;
  Radix target;
  std::u16string expected;  // the copied text, lines ending in LF
};

class StepsTest : public testing::TestWithParam<StepsCase> {};

TEST_P(StepsTest, ShowsEveryStep) {
  const auto& c = GetParam();
  EXPECT_EQ(StepsPlainText(SolutionSteps(c.input, c.base, c.target), u"\n"), c.expected);
}

// The chain that divides 128 by 2, and 128 kept in 16 bits: the value of
// several inputs below.
const std::u16string kMinus128ToBinary =
    u"Перевод из десятичной системы в систему с основанием 2\n"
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
    u"Модуль числа 128 помещается вместе со знаковым битом в 16 бит.\n"
    u"прямой код: 1000 0000 1000 0000\n"
    u"обратный код: 1111 1111 0111 1111\n"
    u"дополнительный код: 1111 1111 1000 0000\n"
    u"Компьютер хранит дополнительный код.\n"
    u"\n";

const std::u16string kThirtyTwoOnes = Repeat(u'1', 32);

INSTANTIATE_TEST_SUITE_P(
    Inputs, StepsTest,
    testing::Values(
        StepsCase{"HexToBinaryWithShortcut", u"1a", 16, 2,
                  u"Перевод в десятичную систему\n"
                  u"1a₁₆ = 1·16¹ + 10·16⁰ = 16 + 10 = 26₁₀\n"
                  u"\n"
                  u"Перевод из десятичной системы в систему с основанием 2\n"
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
                  u"Ответ: 1a₁₆ = 11010₂"},
        StepsCase{"HexToOctalWithShortcut", u"1a", 16, 8,
                  u"Перевод в десятичную систему\n"
                  u"1a₁₆ = 1·16¹ + 10·16⁰ = 16 + 10 = 26₁₀\n"
                  u"\n"
                  u"Перевод из десятичной системы в систему с основанием 8\n"
                  u"26 : 8 = 3, остаток 2\n"
                  u"3 : 8 = 0, остаток 3\n"
                  u"Остатки снизу вверх: 32₈\n"
                  u"\n"
                  u"Быстрый перевод по группам битов\n"
                  u"Каждую цифру записываем тетрадой: 1₁₆ = 0001₂, a₁₆ = 1010₂\n"
                  u"1a₁₆ = 0001 1010₂ = 11010₂\n"
                  u"Делим биты справа налево на триады, слева дописываем нули: 011 010\n"
                  u"Каждую триаду заменяем цифрой: 011₂ = 3₈, 010₂ = 2₈\n"
                  u"11010₂ = 32₈\n"
                  u"\n"
                  u"Ответ: 1a₁₆ = 32₈"},
        // A plain decimal numeral needs no way into decimal.
        StepsCase{"DecimalToBinary", u"255", 10, 2,
                  u"Перевод из десятичной системы в систему с основанием 2\n"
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
                  u"Перевод из десятичной системы в систему с основанием 3\n"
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
                  u"Символ «2» не является цифрой системы счисления с основанием 2; "
                  u"он считается как 2.\n"
                  u"\n"
                  u"Перевод из десятичной системы в систему с основанием 2\n"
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
                  u"Символ « » не является цифрой системы счисления с основанием 10; "
                  u"он считается как -16.\n"
                  u"\n"
                  u"Перевод из десятичной системы в систему с основанием 2\n"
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
                  u"Модуль числа 155 помещается вместе со знаковым битом в 16 бит.\n"
                  u"прямой код: 1000 0000 1001 1011\n"
                  u"обратный код: 1111 1111 0110 0100\n"
                  u"дополнительный код: 1111 1111 0110 0101\n"
                  u"Компьютер хранит дополнительный код.\n"
                  u"\n"
                  u"Ответ:  5₁₀ = -10011011₂"},
        // -128 does not fit in 8 bits beside the sign bit.
        StepsCase{"MinusOneTwentyEightTakesSixteenBits", u"ffffffffffffff80", 16, 2,
                  u"Перевод в десятичную систему\n"
                  u"ffffffffffffff80₁₆ = 15·16¹⁵ + 15·16¹⁴ + 15·16¹³ + 15·16¹² + 15·16¹¹ + "
                  u"15·16¹⁰ + 15·16⁹ + 15·16⁸ + 15·16⁷ + 15·16⁶ + 15·16⁵ + 15·16⁴ + 15·16³ + "
                  u"15·16² + 8·16¹ + 0·16⁰ = 17293822569102704640 + 1080863910568919040 + "
                  u"67553994410557440 + 4222124650659840 + 263882790666240 + 16492674416640 + "
                  u"1030792151040 + 64424509440 + 4026531840 + 251658240 + 15728640 + 983040 + "
                  u"61440 + 3840 + 128 + 0 = 18446744073709551488\n"
                  u"Сумма не помещается в 64 бита, поэтому программа берёт её остаток от деления "
                  u"на 2⁶⁴ и читает его как число со знаком: -128₁₀\n"
                  u"\n" +
                      kMinus128ToBinary + u"Ответ: ffffffffffffff80₁₆ = -10000000₂"},
        // With the target equal to the base, the way through decimal still
        // shows what "g" makes of the number.
        StepsCase{"GInHexBecomesTwenty", u"1g", 16, 16,
                  u"Перевод в десятичную систему\n"
                  u"1g₁₆ = 1·16¹ + 16·16⁰ = 16 + 16 = 32₁₀\n"
                  u"Символ «g» не является цифрой системы счисления с основанием 16; "
                  u"он считается как 16.\n"
                  u"\n"
                  u"Перевод из десятичной системы в систему с основанием 16\n"
                  u"32 : 16 = 2, остаток 0\n"
                  u"2 : 16 = 0, остаток 2\n"
                  u"Остатки снизу вверх: 20₁₆\n"
                  u"\n"
                  u"Ответ: 1g₁₆ = 20₁₆"},
        StepsCase{"SixteenFAreMinusOne", Repeat(u'f', 16), 16, 2,
                  u"Перевод в десятичную систему\n"
                  u"ffffffffffffffff₁₆ = 15·16¹⁵ + 15·16¹⁴ + 15·16¹³ + 15·16¹² + 15·16¹¹ + "
                  u"15·16¹⁰ + 15·16⁹ + 15·16⁸ + 15·16⁷ + 15·16⁶ + 15·16⁵ + 15·16⁴ + 15·16³ + "
                  u"15·16² + 15·16¹ + 15·16⁰ = 17293822569102704640 + 1080863910568919040 + "
                  u"67553994410557440 + 4222124650659840 + 263882790666240 + 16492674416640 + "
                  u"1030792151040 + 64424509440 + 4026531840 + 251658240 + 15728640 + 983040 + "
                  u"61440 + 3840 + 240 + 15 = 18446744073709551615\n"
                  u"Сумма не помещается в 64 бита, поэтому программа берёт её остаток от деления "
                  u"на 2⁶⁴ и читает его как число со знаком: -1₁₀\n"
                  u"\n"
                  u"Перевод из десятичной системы в систему с основанием 2\n"
                  u"Число отрицательное, поэтому делим его модуль: 1\n"
                  u"1 : 2 = 0, остаток 1\n"
                  u"Остатки снизу вверх: 1₂\n"
                  u"Ставим знак минус: -1₂\n"
                  u"\n"
                  u"Отрицательное число в памяти компьютера\n"
                  u"Модуль числа 1 помещается вместе со знаковым битом в 8 бит.\n"
                  u"прямой код: 1000 0001\n"
                  u"обратный код: 1111 1110\n"
                  u"дополнительный код: 1111 1111\n"
                  u"Компьютер хранит дополнительный код.\n"
                  u"\n"
                  u"Ответ: ffffffffffffffff₁₆ = -1₂"},
        // The magnitude 2^63 is divided as an unsigned number.
        StepsCase{"MostNegativeValue", u"8" + Repeat(u'0', 15), 16, 16,
                  u"Перевод в десятичную систему\n"
                  u"8000000000000000₁₆ = 8·16¹⁵ + 0·16¹⁴ + 0·16¹³ + 0·16¹² + 0·16¹¹ + 0·16¹⁰ + "
                  u"0·16⁹ + 0·16⁸ + 0·16⁷ + 0·16⁶ + 0·16⁵ + 0·16⁴ + 0·16³ + 0·16² + 0·16¹ + "
                  u"0·16⁰ = 9223372036854775808 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + 0 + "
                  u"0 + 0 + 0 + 0 = 9223372036854775808\n"
                  u"Сумма не помещается в 64 бита, поэтому программа берёт её остаток от деления "
                  u"на 2⁶⁴ и читает его как число со знаком: -9223372036854775808₁₀\n"
                  u"\n"
                  u"Перевод из десятичной системы в систему с основанием 16\n"
                  u"Число отрицательное, поэтому делим его модуль: 9223372036854775808\n"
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
                  u"Модуль 2⁶³ не помещается рядом со знаковым битом даже в 64 бита, поэтому "
                  u"прямого и обратного кода у этого числа нет.\n"
                  u"дополнительный код: 1000 0000 0000 0000 0000 0000 0000 0000 0000 0000 0000 "
                  u"0000 0000 0000 0000 0000\n"
                  u"Компьютер хранит дополнительный код.\n"
                  u"\n"
                  u"Ответ: 8000000000000000₁₆ = -8000000000000000₁₆"},
        // 99999999999999999999 - 5 * 2^64; remainders of 10 and more show their digit.
        StepsCase{"TwentyNinesWrap", Repeat(u'9', 20), 10, 16,
                  u"Перевод в десятичную систему\n"
                  u"99999999999999999999₁₀ = 9·10¹⁹ + 9·10¹⁸ + 9·10¹⁷ + 9·10¹⁶ + 9·10¹⁵ + "
                  u"9·10¹⁴ + 9·10¹³ + 9·10¹² + 9·10¹¹ + 9·10¹⁰ + 9·10⁹ + 9·10⁸ + 9·10⁷ + 9·10⁶ + "
                  u"9·10⁵ + 9·10⁴ + 9·10³ + 9·10² + 9·10¹ + 9·10⁰ = 90000000000000000000 + "
                  u"9000000000000000000 + 900000000000000000 + 90000000000000000 + "
                  u"9000000000000000 + 900000000000000 + 90000000000000 + 9000000000000 + "
                  u"900000000000 + 90000000000 + 9000000000 + 900000000 + 90000000 + 9000000 + "
                  u"900000 + 90000 + 9000 + 900 + 90 + 9 = 99999999999999999999\n"
                  u"Сумма не помещается в 64 бита, поэтому программа берёт её остаток от деления "
                  u"на 2⁶⁴ и читает его как число со знаком: 7766279631452241919₁₀\n"
                  u"\n"
                  u"Перевод из десятичной системы в систему с основанием 16\n"
                  u"7766279631452241919 : 16 = 485392476965765119, остаток 15 (f)\n"
                  u"485392476965765119 : 16 = 30337029810360319, остаток 15 (f)\n"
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
                  u"Перевод из десятичной системы в систему с основанием 2\n"
                  u"Ноль делить не нужно: 0₁₀ = 0₂\n"
                  u"\n"
                  u"Ответ: 0₁₀ = 0₂"},
        StepsCase{"ZInHex", u"z", 16, 2,
                  u"Перевод в десятичную систему\n"
                  u"z₁₆ = 35·16⁰ = 35₁₀\n"
                  u"Символ «z» не является цифрой системы счисления с основанием 16; "
                  u"он считается как 35.\n"
                  u"\n"
                  u"Перевод из десятичной системы в систему с основанием 2\n"
                  u"35 : 2 = 17, остаток 1\n"
                  u"17 : 2 = 8, остаток 1\n"
                  u"8 : 2 = 4, остаток 0\n"
                  u"4 : 2 = 2, остаток 0\n"
                  u"2 : 2 = 1, остаток 0\n"
                  u"1 : 2 = 0, остаток 1\n"
                  u"Остатки снизу вверх: 100011₂\n"
                  u"\n"
                  u"Ответ: z₁₆ = 100011₂"},
        // The leading 1 is the 300th character from the right: 1*2^(299 mod 256).
        StepsCase{"ThreeHundredCharactersRepeatTheWeights", u"1" + Repeat(u'0', 299), 2, 10,
                  u"Перевод в десятичную систему\n"
                  u"1" + Repeat(u'0', 31) + u"…" + Repeat(u'0', 32) +
                      u"₂ = 1·2⁴³ + … (пропущено слагаемых: 298) … + 0·2⁰ = 8796093022208 + … "
                      u"(пропущено слагаемых: 298) … + 0 = 8796093022208₁₀\n"
                      u"Показатель степени считается по модулю 256, поэтому веса повторяются: "
                      u"257-й символ справа снова умножается на 2⁰.\n"
                      u"\n"
                      u"Ответ: 1" +
                      Repeat(u'0', 31) + u"…" + Repeat(u'0', 32) + u"₂ = 8796093022208₁₀"},
        // Weights 2^0 to 2^254 come 128 times each and 2^255 127 times: the sum
        // is 255 * 2^255 - 128, which wraps to -128.
        StepsCase{"LongestInputIsShortened", Repeat(u'1', 32767), 2, 2,
                  u"Перевод в десятичную систему\n" + kThirtyTwoOnes + u"…" + kThirtyTwoOnes +
                      u"₂ = 1·2²⁵⁴ + … (пропущено слагаемых: 32765) … + 1·2⁰ = "
                      u"28948022309329048855892746252171976963317496166410141009864396001978282409984"
                      u" + … (пропущено слагаемых: 32765) … + 1 = "
                      u"14763491377757814916505300588607708251291923044869171915030841961008924029091712"
                      u"\n"
                      u"Показатель степени считается по модулю 256, поэтому веса повторяются: "
                      u"257-й символ справа снова умножается на 2⁰.\n"
                      u"Сумма не помещается в 64 бита, поэтому программа берёт её остаток от деления "
                      u"на 2⁶⁴ и читает его как число со знаком: -128₁₀\n"
                      u"\n" +
                      kMinus128ToBinary + u"Ответ: " + kThirtyTwoOnes + u"…" + kThirtyTwoOnes +
                      u"₂ = -10000000₂"},
        // An emoji is one character (two UTF-16 units) counted as "?", 15;
        // it is named once and kept whole at both ends of the shortened echo.
        StepsCase{"EmojiAtBothEndsOfALongInput", u"\U0001F600" + Repeat(u'1', 63) + u"\U0001F600", 2, 10,
                  u"Перевод в десятичную систему\n"
                  u"\U0001F600" + Repeat(u'1', 31) + u"…" + Repeat(u'1', 31) +
                      u"\U0001F600₂ = 15·2⁶⁴ + … (пропущено слагаемых: 63) … + 15·2⁰ = "
                      u"276701161105643274240 + … (пропущено слагаемых: 63) … + 15 = "
                      u"295147905179352825869\n"
                      u"Символ «\U0001F600» не является цифрой системы счисления с основанием 2; "
                      u"он считается как 15.\n"
                      u"Сумма не помещается в 64 бита, поэтому программа берёт её остаток от деления "
                      u"на 2⁶⁴ и читает его как число со знаком: 13₁₀\n"
                      u"\n"
                      u"Ответ: \U0001F600" +
                      Repeat(u'1', 31) + u"…" + Repeat(u'1', 31) + u"\U0001F600₂ = 13₁₀"},
        StepsCase{"EmptyShowsOnlyTheAnswer", u"", 16, 2, u"Ответ: 0₁₆ = 0₂"}),
    CaseName<StepsCase>);

// The windows draw the runs: the bases lowered, the exponents raised.
TEST(StepRunsTest, MarkIndicesAndExponents) {
  const Steps steps = SolutionSteps(u"1a", 16, 2);
  ASSERT_EQ(steps.parts.size(), 4u);
  EXPECT_EQ(steps.parts[0].heading, u"Перевод в десятичную систему");
  const StepLine expansion{{RunKind::Plain, u"1a"},         {RunKind::Index, u"16"},
                           {RunKind::Plain, u" = 1·16"},    {RunKind::Exponent, u"1"},
                           {RunKind::Plain, u" + 10·16"},   {RunKind::Exponent, u"0"},
                           {RunKind::Plain, u" = 16 + 10 = 26"}, {RunKind::Index, u"10"}};
  EXPECT_EQ(steps.parts[0].lines, std::vector<StepLine>{expansion});
  const StepPart answer{u"", {{{RunKind::Plain, u"Ответ: 1a"}, {RunKind::Index, u"16"},
                               {RunKind::Plain, u" = 11010"}, {RunKind::Index, u"2"}}}};
  EXPECT_EQ(steps.parts[3], answer);
}

TEST(StepsPlainTextTest, DigitsBecomeSubscriptsAndSuperscriptsWithEachLineEnd) {
  const Steps steps{{{u"Заголовок", {{{RunKind::Plain, u"x"}, {RunKind::Index, u"0123456789"}},
                                     {{RunKind::Plain, u"16"}, {RunKind::Exponent, u"0123456789"}}}},
                     {u"", {{{RunKind::Plain, u"Ответ: 7"}, {RunKind::Index, u"10"}}}}}};
  EXPECT_EQ(StepsPlainText(steps, u"\n"), u"Заголовок\nx₀₁₂₃₄₅₆₇₈₉\n16⁰¹²³⁴⁵⁶⁷⁸⁹\n\nОтвет: 7₁₀");
  EXPECT_EQ(StepsPlainText(steps, u"\r\n"),
            u"Заголовок\r\nx₀₁₂₃₄₅₆₇₈₉\r\n16⁰¹²³⁴⁵⁶⁷⁸⁹\r\n\r\nОтвет: 7₁₀");
  EXPECT_EQ(PlainRunText(RunKind::Exponent, u"63"), u"⁶³");
  EXPECT_EQ(PlainRunText(RunKind::Plain, u"63"), u"63");
}

// However long the input and however many different characters it holds, the
// steps stay short enough to draw at once.
TEST(StepsBoundTest, LongestInputsGiveShortSteps) {
  std::u16string distinct;
  for (char16_t c = 0x4E00; distinct.size() < 32767; ++c) distinct += c;
  for (const std::u16string& input :
       {Repeat(u'я', 32767), Repeat(u'\0', 32767), distinct, Repeat(u'f', 32767)}) {
    const std::u16string text = StepsPlainText(SolutionSteps(input, 16, 2), u"\n");
    EXPECT_LT(text.size(), 12000u);
  }
  // Sixty-four characters are named, and one line says the rest are not.
  const std::u16string text = StepsPlainText(SolutionSteps(distinct, 16, 2), u"\n");
  EXPECT_NE(text.find(u"Символ «\u4E3F»"), std::u16string::npos);
  EXPECT_EQ(text.find(u"Символ «\u4E40»"), std::u16string::npos);
  EXPECT_NE(text.find(u"Другие символы, которые не являются цифрами, здесь не названы."),
            std::u16string::npos);
}

// Every character the steps add to the input's own has a Windows-1251 byte,
// so a font that draws the window's Russian draws the steps.
TEST(StepsGlyphTest, EveryAddedCharacterIsInWindows1251) {
  for (const auto& [input, base, target] :
       {std::tuple{u"1a", 16, 8}, {u" 5", 10, 2}, {u"8000000000000000", 16, 16},
        {u"ffffffffffffffff", 16, 4}}) {
    for (const StepPart& part : SolutionSteps(input, static_cast<Radix>(base),
                                              static_cast<Radix>(target)).parts) {
      EXPECT_EQ(Windows1251().Encode(part.heading).find('?'), std::string::npos);
      for (const StepLine& line : part.lines) {
        for (const StepRun& run : line) {
          EXPECT_EQ(Windows1251().Encode(run.text).find('?'), std::string::npos);
        }
      }
    }
  }
}

TEST(WideUintTest, ExactBeyondSixtyFourBits) {
  EXPECT_EQ(WideUint(0).ToDecimal(), "0");
  EXPECT_EQ((WideUint(18446744073709551615u) + WideUint(1)).ToDecimal(), "18446744073709551616");
  EXPECT_EQ((WideUint(18446744073709551615u) * 16).ToDecimal(), "295147905179352825840");
  EXPECT_EQ(WideUint::Power(2, 128).ToDecimal(), "340282366920938463463374607431768211456");
  EXPECT_EQ((WideUint::Power(2, 128) - WideUint(1)).ToDecimal(),
            "340282366920938463463374607431768211455");
  // The zeros inside a long number are kept.
  EXPECT_EQ((WideUint::Power(10, 40) + WideUint(1)).ToDecimal(),
            "10000000000000000000000000000000000000001");
  // The largest term the steps make: the digit 168 ("я") times 16^255.
  EXPECT_EQ((WideUint::Power(16, 255) * 168).ToDecimal(),
            "188757779160543170311577045032847597029887582788942190137101585215619309595776011289"
            "343901188527912822176119573864963025541729257255137453617489802171447830596656288096"
            "108759540117330581308398825425737099689256057280058216459586025547608766067868599021"
            "5180362188156131519446082354037021200771241461054353440768");
  EXPECT_EQ(WideUint(5).ToUint64(), 5u);
  EXPECT_EQ(WideUint::Power(2, 64).ToUint64(), std::nullopt);
  EXPECT_LT(WideUint::Power(2, 64), WideUint::Power(3, 41));
}

}  // namespace
