#!/usr/bin/env python3
"""Python's own writing of 2^k - 1, the yardstick numeral_bench is held to.

Base 10 is str(); Python has no writer for bases 3 and 7, so there it is the
plain way a Python program writes one: divmod by the largest power of the
base below 2^63, then each piece by the base. Prints microseconds per number.
"""
import sys
import timeit

if hasattr(sys, "set_int_max_str_digits"):
    sys.set_int_max_str_digits(0)

DIGITS = "0123456789abcdefghijklmnopqrstuvwxyz"


def in_base(x, base):
    chunk, per = base, 1
    while chunk * base < 2**63:
        chunk *= base
        per += 1
    pieces = []
    while x:
        x, piece = divmod(x, chunk)
        part = []
        for _ in range(per):
            piece, digit = divmod(piece, base)
            part.append(DIGITS[digit])
        pieces.append("".join(reversed(part)))
    return "".join(reversed(pieces)).lstrip("0") or "0"


def per_call(function, seconds=0.3):
    count = 1
    while True:
        total = timeit.timeit(function, number=count)
        if total >= seconds:
            return total / count * 1e6
        count *= 2


for base in (3, 7, 10):
    for bits in (1000, 2048, 4096, 8192, 16384, 32768, 65536):
        x = 2**bits - 1
        if base == 10:
            assert in_base(x, 10) == str(x)
            micros = per_call(lambda: str(x))
        else:
            micros = per_call(lambda: in_base(x, base))
        print(f"base {base:2} bits {bits:5}: {micros:10.1f} us")
