// Works out an expression exactly, refusing at once any value wider than
// the limit, and writes each operation as a line in decimal, in the order
// done: "189 + 577 = 766", "1 : 3 = 1/3", "2⁻³ = 1/8".
#pragma once

#include "exact.h"
#include "reader.h"
#include "worked.h"

#include <variant>
#include <vector>

namespace calc {

// Returns the exact value of Number, or the mistake when it is wider than
// the limit, found before it is built.
[[nodiscard]] std::variant<Fraction, Mistake> LiteralValue(const NumberLiteral& number);

struct Evaluation {
  Fraction value;
  // The operations' lines, a long list shortened; none for a lone number.
  std::vector<StepLine> operations;
};

// Returns the value of Expression (with at least one node), or its first
// mistake in the order of the work.
[[nodiscard]] std::variant<Evaluation, Mistake> Evaluate(const Expression& expression);

}  // namespace calc
