#!/usr/bin/env python3
"""The calculations' search benchmarks (BM_Solve in calc_bench) done with
Python's int and a plain loop, for comparison: each task's loop timed on
its own, best of five."""
import pathlib
import sys
import timeit

# The tests' own plain loops, which work the expected answers out.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "core" / "data"))
from solve_expected import value  # noqa: E402


def zeros_in_base(v, base):
    count = 0
    while v:
        v, d = divmod(v, base)
        count += d == 0
    return count


def digit_divisible():
    return [x for x in range(15) if (value([1, 2, 3, x, 5], 15) + value([1, x, 2, 3, 3], 15)) % 14 == 0]


def number_by_its_zeros():
    powers = 7**170 + 7**100
    return [x for x in range(1, 2031) if zeros_in_base(powers - x, 7) == 71]


def unknown_base():
    return [p for p in range(4, 257) if value([2, 3], p) + value([1, 2], p) == value([1, 0, 1], p)]


def million_candidates():
    return sum(1 for x in range(1, 1000001) if (x * x + 12345678901 * x) % 7 == 0)


def puzzle_one_base(p):
    # One base of the four-digit puzzle by plain enumeration: p^4 candidates.
    return [(x, y, z, w) for x in range(p) for y in range(p) for z in range(p) for w in range(p)
            if value([y, 2, 7, x], p) + value([w, y, 8, 6], p) == value([x, x, z, 3, y], p)]


for name, task, runs in [("DigitDivisible", digit_divisible, 100), ("NumberByItsZeros", number_by_its_zeros, 5),
                         ("UnknownBase", unknown_base, 100), ("MillionCandidates", million_candidates, 1),
                         ("FourDigitPuzzle, base 12 alone", lambda: puzzle_one_base(12), 1)]:
    best = min(timeit.repeat(task, number=runs, repeat=5)) / runs
    print(f"{name}: {best * 1000:.3f} ms")
# The whole puzzle, every base from 9 to 256, is sum(p^4) = 222,055,392,828
# candidates: at the base-12 rate per candidate, days.
