// The search over a task's candidates: every value of its unknowns in turn
// (the last unknown counting fastest, each base from the lowest), or, where
// that would pass the budget and the task is a sum of numbers equal to a
// sum in one base, column by column from the lowest digit with the carries,
// as the exams' puzzles are solved by hand. Each candidate is worked out
// with the arithmetic alone: what no unknown touches is worked out once,
// each number that holds an unknown is a linear form of the unknowns'
// values, and a value that fits 64 bits is worked out in them. No text is
// written here.
#pragma once

#include "arithmetic.h"
#include "calculation.h"
#include "task.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace calc {

// The most candidates a search tries; a task that needs more is refused at
// once with the count it would take.
inline constexpr std::uint64_t kMaxCandidates = 1'000'000;

// The candidates and the solutions kept at each end to be shown.
inline constexpr std::size_t kShownEnds = 10;

// One value of every unknown: the base (0 where it is known) and each of
// the task's unknowns, in its order.
struct Assignment {
  Radix base = 0;
  std::vector<Integer> values;
};

// What one candidate came to: each side's value (none where it is
// refused), each condition's figure (a remainder or a count; none for a
// comparison) and whether it holds.
struct Tried {
  Assignment assignment;
  std::vector<std::optional<Fraction>> sides;
  std::vector<std::optional<Integer>> figures;
  bool holds = false;              // every condition, a max/min count aside
  std::optional<Integer> extreme;  // a max/min count's figure, the larger the better
};

struct Solution {
  Assignment assignment;
  std::optional<Fraction> value;  // the task's value, where it has one
};

struct Searched {
  Integer candidates = 0;  // what plain enumeration takes
  std::uint64_t tried = 0;
  std::uint64_t solved = 0;
  std::vector<Solution> first;
  std::deque<Solution> last;  // after First, at most kShownEnds
  std::vector<Tried> head;
  std::deque<Tried> tail;  // after Head, at most kShownEnds
  bool byColumns = false;
  bool cancelled = false;
  std::optional<Integer> best;  // the best figure of a max/min count

  // Whether Row is a solution, judged with the best figure found.
  [[nodiscard]] bool Solves(const Tried& row) const { return row.holds && (!row.extreme || row.extreme == best); }
};

// Returns what the search of Task finds, its values in Target, or why it is
// refused: too many candidates, a part that no unknown touches refused.
[[nodiscard]] std::variant<Searched, Mistake> Search(const Task& task, Radix target, const SearchControl& control = {});

// A number's value as a linear form of the unknowns' values: Constant +
// Σ weight·value; every digit enters its number's value so, after the
// comma and in a period too.
struct NumberForm {
  Fraction constant;
  std::vector<std::pair<std::size_t, Fraction>> terms;  // an unknown's index in the task, its weight
};

// Returns the form of Number, which holds an unknown, in Base (its own,
// or the unknown base's value), or why its value is refused.
[[nodiscard]] std::variant<NumberForm, Refused> FormOf(const NumberLiteral& number, Radix base,
                                                       const std::vector<Unknown>& unknowns);

}  // namespace calc
