// The exact arithmetic of an expression, apart from how it is told. The
// read expression is prepared once into a program: the value of every
// number, and the operations in the order they are worked out. The program
// is then worked out as often as asked, refusing at once a value wider
// than the limit and work beyond the budget, without building any text;
// what it did is recorded only into a trace that is asked for.
#pragma once

#include "exact.h"
#include "reader.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace calc {

// Why a value is not worked out.
enum class Refusal : std::uint8_t {
  TooWide,              // wider than kMaxBits, found before it is built
  TooLong,              // the expression's work would pass the budget
  DivisionByZero,
  ZeroToNegativePower,
  FractionalExponent,
  HugeExponent,         // beyond kMaxExponent by magnitude
};

struct Refused {
  Refusal why = Refusal::TooWide;
  std::size_t at = 0;     // the place of the number or operator refused
  Fraction exponent = {}; // the exponent of a FractionalExponent, which its message names
};

// Returns the exact value of Number, or TooWide when it is wider than the
// limit, found before it is built.
[[nodiscard]] std::variant<Fraction, Refused> NumberValue(const NumberLiteral& number);

// One step of a program: a Number pushes numbers[number] (negated where a
// minus stands straight before it, which only makes the number negative);
// an operation takes its operands from those pushed last.
struct Instruction {
  Op op = Op::Number;
  bool negated = false;
  std::size_t at = 0;      // as the expression's node
  std::size_t number = 0;  // a Number's index in numbers
};

struct Program {
  // Each number's value as written, by its index in the expression.
  std::vector<Fraction> numbers;
  std::vector<Instruction> code;
  // How many instructions of the code are operations.
  std::size_t operations = 0;
  // Where a number wider than the limit stands, the code ends before it in
  // its refusal, so that a mistake of the work before it is still found
  // first.
  std::optional<Refused> refusal;
};

// Returns Expression (with at least one node) prepared to be worked out.
[[nodiscard]] Program ProgramOf(const Expression& expression);

// What one operation did. A negation has only a left operand.
struct Operation {
  Op op = Op::Add;
  std::size_t at = 0;
  Fraction left;
  Fraction right;
  Fraction result;
};

// The operations worked out, as far as they are kept: of Count in all,
// the first Head and the last Tail, in order.
struct Trace {
  std::size_t count = 0;
  std::size_t head = 0;
  std::size_t tail = 0;
  std::vector<Operation> kept;

  [[nodiscard]] bool Keeps(std::size_t index) const { return index < head || index + tail >= count; }
  // Whether operations are left out between the head and the tail.
  [[nodiscard]] bool HasGap() const { return count > head + tail; }
};

// Returns an empty trace for Program that keeps the first Head and the
// last Tail of its operations.
[[nodiscard]] Trace TraceOf(const Program& program, std::size_t head, std::size_t tail);

// Returns the value of Program, or why it is refused, the first refusal in
// the order of the work. Trace, when given, records the operations it keeps.
[[nodiscard]] std::variant<Fraction, Refused> ValueOf(const Program& program, Trace* trace = nullptr);

}  // namespace calc
