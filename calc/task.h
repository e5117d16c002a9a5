// A task: an expression in which digits (x, y, z, w), a base (_p) or a lone
// number (x) are unknown, and the conditions after ";" its answer must meet:
// relations (=, ≠, <, >, ≤, ≥), divisibility ("кратно 14") and counts of the
// answer's digits ("цифр 0 = 71"). Read whole, with every unknown's range,
// before any candidate is tried.
#pragma once

#include "exact.h"
#include "reader.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace calc {

enum class Relation : std::uint8_t { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual };

// Whether Relation holds between two values whose order is Order (-1, 0, 1).
[[nodiscard]] bool Holds(Relation relation, int order);
// " = ", " != ", " < ", " <= " ...
[[nodiscard]] std::u16string_view SignOf(Relation relation);

// An expression of the task, read with unknowns.
struct Side {
  std::size_t at = 0;  // where it starts in the task
  Expression expression;
};

struct Compare {
  std::size_t left = 0;  // sides
  Relation relation = Relation::Equal;
  std::size_t right = 0;
};

// "кратно 14", "делится на 14", "⋮ 14".
struct Divisible {
  Integer by;
};

// "цифр «0» = 71", "цифр = 12", "сумма цифр = 30", "цифр 0 = max".
struct Count {
  enum class What : std::uint8_t { Digit, All, Sum } what = What::All;
  unsigned digit = 0;
  Radix base = 0;  // the answer's base when 0
  Relation relation = Relation::Equal;
  Integer than;
  int extreme = 0;  // 1 for max, -1 for min
};

struct Condition {
  std::variant<Compare, Divisible, Count> kind;
  std::u16string text;  // as typed, for the table
};

// What an unknown ranges over, as far as the task tells before the search:
// a digit every value that is a digit of every number it stands in, a lone
// number the whole numbers within its bounds.
struct Unknown {
  char name = 0;        // 'X', 'Y', 'Z' or 'W'
  bool number = false;  // a lone number, not a digit
  Integer low = 0;
  Integer high = 0;     // a digit under the unknown base is also below it
  bool underUnknownBase = false;
  std::size_t at = 0;   // where it first stands
};

struct Task {
  std::vector<Side> sides;
  std::optional<std::size_t> value;  // the side whose value the answer tells
  std::vector<Condition> conditions;
  std::vector<Unknown> unknowns;     // x, y, z, w in that order
  char16_t baseName = 0;             // the unknown base's letter, 0 for none
  Radix lowestBase = kBases.least;   // above every digit written under it
};

// At most this many unknowns beside the base: x, y, z and w.
inline constexpr std::size_t kMaxUnknownDigits = 4;

// Whether Text poses a task rather than an expression: it has a condition
// after ";" or a relation sign.
[[nodiscard]] bool PosesTask(std::u16string_view text);

// Returns the task Text with its answer's base Target, or its first mistake:
// one that does not read, an unknown no condition bounds, more unknowns
// than the search takes, a condition on a digit the base lacks.
[[nodiscard]] std::variant<Task, Mistake> ReadTask(std::u16string_view text, Radix target);

// Returns an unknown's name as the answer writes it: 'X' as "x".
[[nodiscard]] char16_t DisplayName(char name);

}  // namespace calc
