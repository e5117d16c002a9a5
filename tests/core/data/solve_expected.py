#!/usr/bin/env python3
"""Works out apart from the program the answers of the tasks in
tests/core/calc_test.cpp (SolveTest), by plain loops on Python's int."""


def value(digits, base):
    v = 0
    for d in digits:
        v = v * base + d
    return v


def digits_in(v, base):
    out = []
    while v:
        out.append(v % base)
        v //= base
    return out[::-1] or [0]


def main():
    # 123x5_15 + 1x233_15; кратно 14
    fit = [x for x in range(15) if (value([1, 2, 3, x, 5], 15) + value([1, x, 2, 3, 3], 15)) % 14 == 0]
    print("digit x:", fit, [(value([1, 2, 3, x, 5], 15) + value([1, x, 2, 3, 3], 15)) // 14 for x in fit])

    # 7^170 + 7^100 - x; 1 <= x <= 2030; цифр 0 = 71 (base 7)
    fit = [x for x in range(1, 2031) if digits_in(7**170 + 7**100 - x, 7).count(0) == 71]
    print("number x:", len(fit), fit[0], fit[-1])

    # 23_p + 12_p = 101_p
    print("base p:", [p for p in range(4, 17) if value([2, 3], p) + value([1, 2], p) == value([1, 0, 1], p)])

    # x1_5 + y_5 = 20_5
    print("two digits:", [(x, y) for x in range(5) for y in range(5) if value([x, 1], 5) + y == value([2, 0], 5)])

    # x*x - 5*x + 6 = 0; 0 <= x <= 10
    print("roots:", [x for x in range(0, 11) if x * x - 5 * x + 6 == 0])

    # 1x_3 + 1 = 100_3 -> none? (x <= 2: 1x_3 in 3..5, +1 = 4..6; 100_3 = 9)
    print("none:", [x for x in range(3) if value([1, x], 3) + 1 == 9])

    # 1х_3 + 1 = 12_3 (the Cyrillic х)
    print("cyrillic:", [x for x in range(3) if value([1, x], 3) + 1 == value([1, 2], 3)])

    # y27x_p + wy86_p = xxz3y_p: the digits 2..8 need p >= 9; the second column
    # (7 + 8 + carry = 3 + carry'·p) leaves p dividing 12 or 13, so bases up to
    # 20 hold every solution.
    print("puzzle:", [(p, x, y, z, w) for p in range(9, 21) for x in range(p) for y in range(p)
                      for z in range(p) for w in range(p)
                      if value([y, 2, 7, x], p) + value([w, y, 8, 6], p) == value([x, x, z, 3, y], p)],
          "plain count", sum(p ** 4 for p in range(9, 257)))

    # xy + yx = 121; x > y (base 10)
    print("known base:", [(x, y) for x in range(10) for y in range(10) if 11 * (x + y) == 121 and x > y])

    # xy_32 + zw_32 = 100_32 (z and w are digits only from bases 36 and 33):
    # 32^4 candidates, past the budget, so by columns
    fit = [(x, y, z, w) for x in range(32) for y in range(32) for z in range(32) for w in range(32)
           if value([x, y], 32) + value([z, w], 32) == 1024]
    print("columns in base 32:", len(fit), fit[:2], fit[-1])

    # x^3; 2^21 <= x <= 2^21 + 2; кратно 2: values past 64 bits
    fit = [x for x in range(2**21, 2**21 + 3) if x**3 % 2 == 0]
    print("past 64 bits:", fit, [x**3 // 2 for x in fit])

    # The hand methods' figures: each number as A + B·x, the sum's remainders.
    a1, b1 = value([1, 2, 3, 0, 5], 15), 15
    a2, b2 = value([1, 0, 2, 3, 3], 15), 15**3
    print("by hand:", a1, b1, a2, b2, a1 + a2, b1 + b2, (a1 + a2) % 14, (b1 + b2) % 14,
          [x for x in range(15) if (6 + 2 * x) % 14 == 0])
    print("powers of seven mod 3:", (7**170 + 7**100) % 3)
    # 23_p + 12_p = 101_p: p^2 - 3p - 4 = 0
    print("roots:", [p for p in range(-4, 5) if p * p - 3 * p - 4 == 0])


if __name__ == "__main__":
    main()
