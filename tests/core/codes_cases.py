#!/usr/bin/env python3
"""Writes codes_cases.h: what the «Коды» window must show for each case,
with every number in it worked out here, apart from the program: integers
by Python's own unbounded arithmetic, reals by struct (the machine's
float and double) checked against exact rounding on fractions, addresses by
ipaddress and by counting over the addresses themselves.

    python3 tests/core/codes_cases.py > tests/core/codes_cases.h
"""

import ipaddress
import struct
from decimal import Decimal, getcontext
from fractions import Fraction

getcontext().prec = 2000

SUB = str.maketrans("0123456789", "₀₁₂₃₄₅₆₇₈₉")
SUP = str.maketrans("0123456789-", "⁰¹²³⁴⁵⁶⁷⁸⁹⁻")


def sub(n):
    return str(n).translate(SUB)


def sup(n):
    return str(n).translate(SUP)


def nib(value, width):
    bits = format(value, "0%db" % width)
    return " ".join(bits[i:i + 4] for i in range(0, width, 4))


def grouped(bits):
    head = len(bits) % 4
    groups = [bits[:head]] if head else []
    groups += [bits[i:i + 4] for i in range(head, len(bits), 4)]
    return " ".join(groups)


def block(rows):
    """Rows (text, sign) right-aligned as a notebook's columns; a row of
    None is the rule; a text starting with '!' may overhang one column into
    the gap after the signs."""
    signs = max((len(s) + 1 for t, s in rows if s), default=0)
    width = 0
    for text, sign in rows:
        if text is None:
            continue
        overhang = text.startswith("!") and signs > 0
        width = max(width, len(text.lstrip("!")) + signs - (1 if overhang else 0))
    out = []
    for text, sign in rows:
        if text is None:
            out.append("-" * width)
            continue
        line = text.lstrip("!").rjust(width)
        if sign:
            line = sign + line[len(sign):]
        out.append(line)
    return out


def carries_row(a, b, width):
    full = a + b
    marks = (a ^ b ^ full) & ((1 << width) - 1) & ~1
    out = (full >> width) & 1
    cols = ""
    for i in range(width):
        if i and i % 4 == 0:
            cols += " "
        cols += "1" if (marks >> i) & 1 else " "
    if out:
        cols += "1"
    return ("!" if out else "") + cols[::-1], marks != 0 or out


def signed(bits, width):
    return bits - (1 << width) if bits >> (width - 1) else bits


def sum_line(bits, width, complement):
    ones = [i for i in range(width - 1, -1, -1) if bits >> i & 1]
    if not ones:
        return "0"
    def term(k, i, f):
        if k == 0:
            return ("-" if complement and i == width - 1 else "") + f(i)
        return " + " + f(i)
    text = "".join(term(k, i, lambda i: "2" + sup(i)) for k, i in enumerate(ones))
    if len(ones) > 1 or ones[0] > 0:
        text += " = " + "".join(term(k, i, lambda i: str(1 << i)) for k, i in enumerate(ones))
    if len(ones) > 1:
        text += " = " + str(signed(bits, width) if complement else bits)
    return text


WIDTH_IN = {8: "в 8 битах", 16: "в 16 битах", 32: "в 32 битах", 64: "в 64 битах"}
WIDTH_OF = {8: "8 бит", 16: "16 бит", 32: "32 бита", 64: "64 бита"}


def readings(bits, width):
    return "без знака %d, со знаком %d" % (bits, signed(bits, width))


def integer_cases():
    cases = []

    def case(name, width, text, lines):
        cases.append((name, "Integer", width, text, lines))

    # 65 + 97 in 8 bits: two positive operands, a negative result.
    a, b, w = 65, 97, 8
    s = (a + b) & 0xFF
    row, _ = carries_row(a, b, w)
    case("Sum65Plus97", w, "65 + 97", [
        "Ответ: %s + %s = %s: %s — переполнение." % (nib(a, w), nib(b, w), nib(s, w), readings(s, w)),
        "65 = %s." % nib(a, w), "97 = %s." % nib(b, w),
        *block([(row, ""), (nib(a, w), ""), (nib(b, w), "+"), (None, ""), (nib(s, w), "")]),
        "Переноса из старшего разряда нет.",
        "%s: %s." % (nib(s, w), readings(s, w)),
        "Без знака: 65 + 97 = %d, результат верен." % s,
        "Со знаком: переполнение. Оба числа положительные, а знаковый бит суммы 1: верная сумма 162 не "
        "помещается в пределы от -128 до 127, и те же биты читаются как 162 - 2⁸ = %d." % signed(s, w)])

    # 200 + 100: the carry out of the top bit is lost; signed, no overflow.
    a, b = 200, 100
    s = (a + b) & 0xFF
    row, _ = carries_row(a, b, w)
    case("Sum200Plus100", w, "200 + 100", [
        *block([(row, ""), (nib(a, w), ""), (nib(b, w), "+"), (None, ""), (nib(s, w), "")]),
        "Перенос из старшего разряда выходит за 8 бит и теряется.",
        "Без знака: 200 + 100 = 300 — больше 255, наибольшего числа в этой ширине: перенос теряется, и "
        "остаётся 300 - 2⁸ = %d." % s,
        "Со знаком: %d + 100 = %d, переполнения нет." % (signed(a, w), signed(s, w))])

    # 65 - 97: the complement of 97 added, a borrow for the unsigned reading.
    a, b = 65, 97
    comp = (-b) & 0xFF
    d = (a - b) & 0xFF
    row, _ = carries_row(a, comp, w)
    case("Difference65Minus97", w, "65 - 97", [
        "Ответ: %s - %s = %s: %s." % (nib(a, w), nib(b, w), nib(d, w), readings(d, w)),
        "Вычитаемое %s: инвертируем биты — %s, прибавляем 1 — %s." % (nib(b, w), nib(~b & 0xFF, w), nib(comp, w)),
        *block([(row, ""), (nib(a, w), ""), (nib(comp, w), "+"), (None, ""), (nib(d, w), "")]),
        "Без знака: 65 - 97: 65 меньше 97, разность отрицательная и без знака не записывается; остаётся "
        "65 - 97 + 2⁸ = %d." % d,
        "Со знаком: 65 - 97 = %d, переполнения нет." % signed(d, w)])

    # -100 - 100: a negative minus a positive gives a positive code.
    a, b = (-100) & 0xFF, 100
    d = (a - b) & 0xFF
    case("DifferenceOverflow", w, "-100 - 100", [
        "Со знаком: переполнение. Уменьшаемое отрицательное, вычитаемое положительное, а знаковый бит "
        "разности 0: верная разность -200 не помещается в пределы от -128 до 127, и те же биты читаются как "
        "-200 + 2⁸ = %d." % signed(d, w)])

    # The largest 64-bit signed number plus one, in two halves of columns.
    a, b, w64 = (1 << 63) - 1, 1, 64
    s = (a + b) % (1 << 64)
    case("Sum64Overflow", w64, "9223372036854775807 + 1", [
        "Ответ: %s + %s = %s: %s — переполнение." % (nib(a, 64), nib(b, 64), nib(s, 64), readings(s, 64)),
        "Младшие 32 бита:", "Старшие 32 бита, с переносом из младших:",
        "Без знака: %d + 1 = %d, результат верен." % (a, s)])

    # Codes of a number.
    direct = (1 << 7) | 94
    case("Minus94", w, "-94", [
        "Ответ: в 8 битах -94: прямой код %s, обратный код %s, дополнительный код %s." % (
            nib(direct, w), nib(direct ^ 0x7F, w), nib((-94) & 0xFF, w)),
        "Без знака в 8 битах числа от 0 до 2⁸ - 1 = 255.", "Со знаком — от -2⁷ = -128 до 2⁷ - 1 = 127.",
        "Проверка: 2⁸ - 94 = %d = %s₂." % (256 - 94, nib(256 - 94, w)),
        "Компьютер хранит дополнительный код."])
    case("Minus128", w, "-128", [
        "Ответ: в 8 битах -128: дополнительный код %s; прямого и обратного кодов нет." % nib((-128) & 0xFF, w),
        "Проверка: 2⁸ - 128 = 128 = %s₂." % nib(128, w)])
    case("Minus32768In16", 16, "-32768", [
        "Ответ: в 16 битах -32768: дополнительный код %s; прямого и обратного кодов нет." % nib((-32768) & 0xFFFF, 16)])
    m32 = (1 << 32) - 1
    case("Minus1In32", 32, "-1", [
        "Ответ: в 32 битах -1: прямой код %s, обратный код %s, дополнительный код %s." % (
            nib((1 << 31) | 1, 32), nib(((1 << 31) | 1) ^ ((1 << 31) - 1), 32), nib((-1) & m32, 32))])
    case("UnsignedOnly", w, "162", [
        "Ответ: 162 в 8 битах: %s — только без знака; со знаком эти биты означают %d." % (nib(162, w), signed(162, w)),
        "Те же биты как число со знаком (дополнительный код): %s." % sum_line(162, w, True)])
    case("HexNumber", w, "a2_16", [
        "Ответ: a2₁₆ в 8 битах: %s — только без знака; со знаком эти биты означают %d." % (nib(0xA2, w), signed(0xA2, w)),
        "a2₁₆ = 10·16¹ + 2·16⁰ = 160 + 2 = 162₁₀"])
    case("Largest64Unsigned", 64, "18446744073709551615", [
        "Ответ: 18446744073709551615 в 64 битах: %s — только без знака; со знаком эти биты означают -1." % nib(
            (1 << 64) - 1, 64)])
    for text, value in (("300", 300), ("-200", -200)):
        kept = value % 256
        q = value // 256
        case("OutOfRange" + ("Minus" if value < 0 else "") + str(abs(value)), w, text, [
            "Ответ: %s не помещается в 8 бит; компьютер сохранит младшие биты %s: %s." % (text, nib(kept, w), readings(kept, w)),
            "Компьютер сохранит младшие 8 бит — остаток от деления на 2⁸: %d = %d·2⁸ + %d, %s₂." % (
                value, q, kept, nib(kept, w))])
    # 10100010 in 16 bits is the decimal ten million and a hundred ten.
    kept16 = 10100010 % 65536
    case("CodeLengthIsWidth", 16, "10100010", [
        "Ответ: 10100010 не помещается в 16 бит; компьютер сохранит младшие биты %s: %s." % (
            nib(kept16, 16), readings(kept16, 16))])

    # A code read back.
    bits = 0b10100010
    case("CodeReadBack", w, "1010 0010", [
        "Ответ: код %s: %s." % (nib(bits, w), readings(bits, w)),
        "%s₂ = %s." % (nib(bits, w), sum_line(bits, w, False)),
        "Знаковый бит 1: число отрицательное.",
        "В дополнительном коде (так хранит компьютер) старший бит весит -2⁷: %s." % sum_line(bits, w, True),
        "В прямом коде после знакового бита стоит модуль: %s₂ = %d, число -%d." % (
            format(bits & 0x7F, "07b"), bits & 0x7F, bits & 0x7F),
        "В обратном коде биты модуля инвертированы, инвертируем их обратно: %s₂ = %d, число -%d." % (
            format(~bits & 0x7F, "07b"), ~bits & 0x7F, ~bits & 0x7F)])

    # Bitwise operations and shifts.
    for name, text, a, b, op, sign in (("And", "a2_16 and 0f_16", 0xA2, 0x0F, lambda x, y: x & y, "and"),
                                       ("Or", "5 or 3", 5, 3, lambda x, y: x | y, "or"),
                                       ("Xor", "5 ^ 3", 5, 3, lambda x, y: x ^ y, "xor")):
        r = op(a, b)
        case(name, w, text, [
            "Ответ: %s %s %s = %s: %s." % (nib(a, w), sign, nib(b, w), nib(r, w), readings(r, w)),
            *block([(nib(a, w), ""), (nib(b, w), sign), (None, ""), (nib(r, w), "")])])
    case("Not", w, "not 65", [
        "Ответ: not %s = %s: %s." % (nib(65, w), nib(~65 & 0xFF, w), readings(~65 & 0xFF, w)),
        "Со знаком not x = -x - 1: -65 - 1 = %d." % signed(~65 & 0xFF, w)])
    case("ShiftLeft", w, "5 << 3", [
        "Ответ: %s << 3 = %s: %s." % (nib(5, w), nib((5 << 3) & 0xFF, w), readings((5 << 3) & 0xFF, w)),
        *block([(nib(5, w), ""), (nib((5 << 3) & 0xFF, w), "<<3")]),
        "Биты сдвигаются влево на 3 разряда; старшие биты 000 теряются, справа дописываются нули."])
    r = (-7 >> 2) & 0xFF
    case("ShiftRightArithmetic", w, "-7 >> 2", [
        "Ответ: %s >> 2 = %s: %s." % (nib((-7) & 0xFF, w), nib(r, w), readings(r, w)),
        "Биты сдвигаются вправо на 2 разряда; младшие биты 01 теряются, слева дописываются копии знакового бита 1.",
        "Со знаком арифметический сдвиг вправо делит на 2² с округлением вниз: -7 : 2², округлённое вниз, равно %d."
        % (-7 >> 2)])
    case("ShiftRightLogical", w, "250 >>> 3", [
        "Ответ: %s >>> 3 = %s: %s." % (nib(250, w), nib(250 >> 3, w), readings(250 >> 3, w)),
        "Без знака логический сдвиг вправо делит на 2³ нацело: неполное частное 250 : 2³ равно %d." % (250 >> 3)])
    return cases


# Reals: the machine's code from struct, checked against rounding worked
# here on exact fractions (nearest, ties to even).
FORMATS = {32: (8, 23, 127, ">f", ">I"), 64: (11, 52, 1023, ">d", ">Q")}


def exact_round(value, width, negative):
    ebits, mbits, bias, _, _ = FORMATS[width]
    v = abs(value)
    sign = (1 << (width - 1)) if negative else 0
    if v == 0:
        return sign
    e = v.numerator.bit_length() - v.denominator.bit_length()
    if Fraction(2) ** e > v:
        e -= 1
    weight = max(e, 1 - bias) - mbits
    scaled = v / Fraction(2) ** weight
    q = scaled.numerator // scaled.denominator
    rest = scaled - q
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and q & 1):
        q += 1
    if q >= 1 << (mbits + 1):
        q >>= 1
        weight += 1
    if q >= 1 << mbits:
        exponent = weight + mbits + bias
        if exponent >= (1 << ebits) - 1:
            return sign | (((1 << ebits) - 1) << mbits)
        return sign | (exponent << mbits) | (q - (1 << mbits))
    return sign | q


def machine_code(text, width):
    _, _, _, fmt, ifmt = FORMATS[width]
    try:
        packed = struct.pack(fmt, float(text))
    except OverflowError:
        return None
    return struct.unpack(ifmt, packed)[0]


def decimal_code(text, width):
    value = Fraction(Decimal(text.replace(",", ".")))
    code = exact_round(value, width, text.startswith("-"))
    machine = machine_code(text.replace(",", "."), width)
    if machine is not None:
        assert machine == code, (text, width, hex(machine), hex(code))
    return code


def fields(code, width):
    ebits, mbits, _, _, _ = FORMATS[width]
    return code >> (width - 1), (code >> mbits) & ((1 << ebits) - 1), code & ((1 << mbits) - 1)


def field_bits(code, width):
    ebits, mbits, _, _, _ = FORMATS[width]
    s, e, m = fields(code, width)
    return "%d %s %s" % (s, format(e, "0%db" % ebits), format(m, "0%db" % mbits))


def exact_text(value):
    """An exact decimal as the steps write it: with a comma, or past eight
    zeros after it as its digits times a power of ten."""
    text = format(value, "f")
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    sign = "-" if text.startswith("-") else ""
    digits = text.lstrip("-")
    if digits.startswith("0.") and len(digits) - len(digits[2:].lstrip("0")) - 2 > 8:
        significant = digits[2:].lstrip("0")
        power = -(len(digits) - 2 - len(significant) + 1)
        mantissa = significant[0] + ("," + significant[1:] if len(significant) > 1 else "")
        return sign + mantissa + "·10" + sup(power)
    return text.replace(".", ",")


def held(code, width):
    """The exact decimal a finite code holds."""
    _, _, _, fmt, ifmt = FORMATS[width]
    return exact_text(Decimal(struct.unpack(fmt, struct.pack(ifmt, code))[0]))


def hexcode(code, width):
    return format(code, "0%dX" % (width // 4))


def real_cases():
    cases = []

    def case(name, width, text, lines):
        cases.append((name, "Real", width, text, lines))

    def answer(text, width, code, middle=": "):
        name = "single" if width == 32 else "double"
        return "Ответ: %s в формате %s%s%s₁₆ = %s₂." % (text, name, middle, hexcode(code, width), field_bits(code, width))

    def code_line(code, width):
        return "%s₂ = %s₁₆" % (grouped(format(code, "0%db" % width)), hexcode(code, width))

    c = decimal_code("26.28125", 32)
    case("Single26p28125", 32, "26.28125", [
        answer("26.28125", 32, c), "Цифры сверху вниз: 0,01001₂", "11010,01001₂ = 1,101001001₂·2⁴",
        "Смещённый порядок: 4 + 127 = 131 = %s₂." % format(fields(c, 32)[1], "08b"),
        "Дальше только нули: число записывается точно.", code_line(c, 32),
        "Код хранит ровно введённое число: 26,28125."])

    c = decimal_code("0.1", 32)
    err = Fraction(Decimal(held(c, 32).replace(",", "."))) - Fraction(1, 10)
    case("Single0p1", 32, "0.1", [
        answer("0.1", 32, c),
        "Дробная часть 0,2 уже была после 1-й цифры, поэтому дальше цифры повторяются: период 0011.",
        "Цифры сверху вниз: 0,0(0011)₂",
        "Сохраняем: %s." % format(fields(c, 32)[2] - 1, "023b"),
        "Отбрасываем: 11001100…",
        "Отброшено больше половины младшего разряда (первый отброшенный бит 1, дальше есть единицы): к "
        "мантиссе прибавляем 1.",
        code_line(c, 32), "Код хранит число %s." % held(c, 32),
        "Погрешность: %s (по модулю код хранит больше введённого)." % exact_text(
            Decimal(err.numerator) / Decimal(err.denominator)),
        "Кратчайшая десятичная запись, которая даёт этот же код: 0,1."])

    c = decimal_code("0.1", 64)
    case("Double0p1", 64, "0.1", [answer("0.1", 64, c), "Код хранит число %s." % held(c, 64)])

    c = decimal_code("-16,875", 32)
    case("SingleMinus16p875", 32, "-16,875", [
        answer("-16,875", 32, c), "Число отрицательное: знаковый бит 1.", "Код хранит ровно введённое число: -16,875."])

    c = decimal_code("1e-40", 32)
    case("SingleSubnormal", 32, "1e-40", [
        answer("1e-40", 32, c), code_line(c, 32), "Код хранит число %s." % held(c, 32)])

    c = decimal_code("1e-320", 64)
    e = -1064  # 2^-1064 <= 1e-320 < 2^-1063
    assert Fraction(2) ** e <= Fraction(1, 10 ** 320) < Fraction(2) ** (e + 1)
    case("DoubleSubnormal", 64, "1e-320", [
        answer("1e-320", 64, c),
        "Запятую переносим так, чтобы перед ней стояла одна единица; порядок — показатель степени двойки: %d." % e,
        code_line(c, 64), "Код хранит число %s." % held(c, 64)])

    # A whole part longer than the mantissa: the fraction only shows that
    # what is dropped is not zero.
    c = decimal_code("10000011000.0758376020470", 32)
    case("SingleFractionDropped", 32, "10000011000.0758376020470", [
        answer("10000011000.0758376020470", 32, c),
        "Цифры дробной части не нужны: в целой части битов больше, чем помещается в мантиссу, и вся дробная "
        "часть попадает в отброшенные."])

    inf32 = 0xFF << 23
    assert decimal_code("1e39", 32) == inf32
    case("SingleOverflow", 32, "1e39", [answer("1e39", 32, inf32, " не помещается и записывается бесконечностью: ")])
    # Exactly halfway between the largest single and 2^128: to even, up.
    half = (1 << 128) - (1 << 103)
    assert decimal_code(str(half), 32) == inf32
    case("SingleTieToInfinity", 32, str(half), [
        answer(str(half), 32, inf32, " не помещается и записывается бесконечностью: "),
        "Отброшена ровно половина младшего разряда: округляем к чётному, последний бит мантиссы 1, поэтому "
        "прибавляем 1."])
    assert decimal_code("1e-50", 32) == 0
    case("SingleUnderflow", 32, "1e-50", [answer("1e-50", 32, 0, " округляется до нуля: ")])
    case("SingleMinusZero", 32, "-0", [answer("-0", 32, decimal_code("-0", 32))])
    case("DoubleInfinity", 64, "inf", [answer("inf", 64, machine_code("inf", 64))])
    case("SingleNaN", 32, "nan", [answer("nan", 32, machine_code("nan", 32))])

    # Codes read back.
    for name, text, width in (("SingleC1870000", "C1870000", 32), ("Single45D14000", "45D14000", 32)):
        code = int(text, 16)
        value = held(code, width)
        case(name, width, text, ["Ответ: %s₁₆ в формате single — это %s." % (text, value)])
    case("SingleC1870000Exponent", 32, "C1870000",
         ["Порядок: 10000011₂ = 131, без смещения 131 - 127 = 4.", "С учётом знака: -16,875."])
    case("SingleQuietNaN", 32, "7FC00001", [
        "Ответ: 7FC00001₁₆ в формате single — это NaN (не число), тихий.",
        "Полезная нагрузка — остальные биты мантиссы: %s₂ = 1." % format(1, "022b")])
    case("SingleSignallingNaN", 32, "7F800001", ["Ответ: 7F800001₁₆ в формате single — это NaN (не число), сигнальный."])
    case("SingleMinusInfinity", 32, "FF800000", ["Ответ: FF800000₁₆ в формате single — это минус бесконечность."])
    largest = (0xFE << 23) | ((1 << 23) - 1)
    case("SingleLargest", 32, "7F7FFFFF", [
        "По модулю это наибольшее конечное число формата.", "Код хранит число %s." % held(largest, 32)])
    case("SingleSmallestSubnormal", 32, "00000001_16", [
        "По модулю это наименьшее денормализованное число, не равное нулю.", "Код хранит число %s." % held(1, 32)])
    case("SingleBinaryCode", 32, format(0x41D24000, "032b") + "_2", [
        "Ответ: 41D24000₁₆ в формате single — это 26,28125."])
    return cases


def dotted(n):
    return str(ipaddress.IPv4Address(n))


def ip_cases():
    cases = []

    def case(name, text, lines):
        cases.append((name, "Ip", 0, text, lines))

    for name, text in (("Prefix28", "192.168.32.160/28"), ("Prefix20", "10.1.2.3/20")):
        net = ipaddress.ip_network(text, strict=False)
        hosts = list(net.hosts())
        ones = {}
        for address in net:
            k = bin(int(address)).count("1")
            ones[k] = ones.get(k, 0) + 1
        even = sum(v for k, v in ones.items() if k % 2 == 0)
        free = 32 - net.prefixlen
        low = min(ones)
        lines = ["Ответ: сеть %s/%d, широковещательный адрес %s, адресов %d, узлов %d." % (
            net.network_address, net.prefixlen, net.broadcast_address, net.num_addresses, len(hosts)),
            "Обратная маска (wildcard) — маска с инвертированными битами: %s." % net.hostmask,
            "Первый узел: %s, последний: %s." % (hosts[0], hosts[-1])]
        lines += ["Единиц %d: C(%d, %d) = %d." % (k, free, k - low, ones[k]) for k in sorted(ones)]
        lines.append("Адресов с чётным числом единиц: %d, с нечётным: %d." % (even, net.num_addresses - even))
        case(name, text, lines)
    case("MaskWritten", "192.168.32.160 255.255.255.240", [
        "Маска 255.255.255.240 = 11111111.11111111.11111111.11110000: единиц подряд — 28, нулей — 4, префикс /28."])

    def search(name, text, address_in=None, same=None, nodes=None):
        ok = []
        for p in range(33):
            good = True
            if address_in:
                a, n = address_in
                good &= ipaddress.ip_network("%s/%d" % (a, p), strict=False).network_address == ipaddress.IPv4Address(n)
            if same:
                a, b = same
                good &= ipaddress.ip_network("%s/%d" % (a, p), strict=False) == ipaddress.ip_network(
                    "%s/%d" % (b, p), strict=False)
            if nodes:
                good &= 2 ** (32 - p) - 2 >= nodes
            if good:
                ok.append(p)
        mask = lambda p: "%s (/%d)" % (ipaddress.ip_network("0.0.0.0/%d" % p).netmask, p)
        if not ok:
            first = "Ответ: ни одна маска не подходит."
        elif len(ok) == 1:
            first = "Ответ: подходит одна маска: %s." % mask(ok[0])
        else:
            assert ok == list(range(ok[0], ok[-1] + 1))
            first = "Ответ: подходит масок: %d, от %s до %s." % (len(ok), mask(ok[0]), mask(ok[-1]))
        case(name, text, [first] + (["Масок: %d." % len(ok)] if ok else []))

    search("AddressInNetwork", "224.128.112.142 в 224.128.64.0", address_in=("224.128.112.142", "224.128.64.0"))
    search("AddressInNetworkRange", "192.168.100.77 в 192.168.96.0", address_in=("192.168.100.77", "192.168.96.0"))
    search("NoMask", "1.2.3.4 в 1.2.4.0", address_in=("1.2.3.4", "1.2.4.0"))
    search("SameNetworkAndNodes", "10.8.5.1 и 10.8.6.200; узлов 300", same=("10.8.5.1", "10.8.6.200"), nodes=300)
    case("MaskByte", "192.168.100.77 в 192.168.96.0", ["Третий байт маски: 224, 240 или 248."])
    return cases


# Mistakes: the line and where it stands, counted from 0 here.
MISTAKES = [
    ("IntMissingNumber", "Integer", 8, "65 +", "После «+» не хватает числа (символ 5)", 4),
    ("IntOperandTooWide", "Integer", 8, "300 + 1",
     "Число 300 не помещается в 8 бит: в эту ширину входят числа от -128 до 255 (символ 1)", 0),
    ("IntDigit", "Integer", 8, "12a", "Цифра «a» не может стоять в записи числа с основанием 10 (символ 3)", 2),
    ("IntBase", "Integer", 8, "a2_17", "Основание 17 не входит в пределы от 2 до 16 (символ 4)", 3),
    ("IntShift", "Integer", 8, "5 << 9", "Сдвиг на 9 больше, чем битов в ширине (8) (символ 6)", 5),
    ("IntTooBig", "Integer", 64, "18446744073709551616",
     "Модуль числа больше 18446744073709551615, наибольшего числа в 64 битах (символ 1)", 0),
    ("IntUnknown", "Integer", 8, "65 # 3", "Неизвестный символ «#» (символ 4)", 3),
    ("IntNoOperator", "Integer", 8, "5 5", "Перед «5» не хватает знака действия (символ 3)", 2),
    ("RealNoExponent", "Real", 32, "1e", "После «e» не хватает показателя степени (символ 3)", 2),
    ("RealShortCode", "Real", 32, "C18700", "В коде single 8 шестнадцатеричных цифр, а здесь 6 (символ 1)", 0),
    ("RealCodeBase", "Real", 32, "41000000_8",
     "Код записывают в шестнадцатеричной (_16) или двоичной (_2) системе (символ 9)", 8),
    ("RealDoubleCodeLength", "Real", 64, " 41D24000_16",
     "В коде double 16 шестнадцатеричных цифр, а здесь 8 (символ 2)", 1),
    ("RealLetter", "Real", 32, "12x", "Цифра «x» не может стоять в записи десятичного числа (символ 3)", 2),
    ("IpByteAbove255", "Ip", 0, "192.168.1.256/24", "Байт 256 больше 255 (символ 11)", 10),
    ("IpThreeBytes", "Ip", 0, "192.168.1/24", "В адресе 3 байта, а нужно 4 (символ 1)", 0),
    ("IpFiveBytes", "Ip", 0, "1.2.3.4.5", "В адресе больше четырёх байтов (символ 1)", 0),
    ("IpEmptyByte", "Ip", 0, "1.2..4", "После «.» не хватает байта (символ 5)", 4),
    ("IpMaskNotRun", "Ip", 0, "1.2.3.4 255.0.255.0",
     "Маска 255.0.255.0 — не ряд единиц, за которым идут нули: в байте 255 единица стоит после нуля (символ 15)",
     14),
    ("IpPrefixAbove32", "Ip", 0, "1.2.3.4/33", "Префикс 33 больше 32 (символ 9)", 8),
    ("IpUnknownWord", "Ip", 0, "1.2.3.4 вне 1.2.0.0",
     "Неизвестное слово «вне»: условия пишут словами «в», «и» и «узлов» (символ 9)", 8),
]


def literal(text):
    return 'u"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    print("// Generated by codes_cases.py from values worked out apart from the program; do not edit.")
    print("#pragma once\n")
    for name, cases in (("kIntegerCases", integer_cases()), ("kRealCases", real_cases()), ("kIpCases", ip_cases())):
        print("inline const std::vector<CodesCase> %s = {" % name)
        for case_name, kind, width, text, lines in cases:
            print('    {"%s", CodeKind::%s, %d, %s, {' % (case_name, kind, width, literal(text)))
            for line in lines:
                print("        %s," % literal(line))
            print("    }},")
        print("};\n")
    print("inline const std::vector<CodesMistake> kMistakes = {")
    for name, kind, width, text, error, at in MISTAKES:
        print('    {"%s", CodeKind::%s, %d, %s, %s, %d},' % (name, kind, width, literal(text), literal(error), at))
    print("};")


if __name__ == "__main__":
    main()
