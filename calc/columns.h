// The column layout of a notebook, for an expression that is one addition,
// subtraction or multiplication of two whole numbers written in the
// answer's base: the carries over the digits, the digits borrowed from, or
// the partial products, right-aligned in a monospaced block, each digit in
// a cell as wide as the widest ("[40]" in a base above 36), the signs in a
// column of their own on the left.
#pragma once

#include "conversion.h"
#include "arithmetic.h"
#include "reader.h"
#include "worked.h"

#include <optional>

namespace calc {

// Returns the columns for Expression, its numbers' values as Program holds
// them, in Target, or none when it is not
// such an expression, the difference would be negative, or a row would be
// wider than the steps' line.
[[nodiscard]] std::optional<StepPart> ColumnsPart(const Expression& expression, const Program& program,
                                                   Radix target);

}  // namespace calc
