// The steps that write the expression's numbers in decimal: each number in
// another base by the powers of its base, each periodic fraction by the
// rule that makes it an ordinary fraction.
#pragma once

#include "arithmetic.h"
#include "reader.h"
#include "worked.h"

#include <optional>
#include <string>

namespace calc {

// Appends Number as the steps name it, with its base below it: "0,1(6)₁₀".
void AddEcho(StepLine& line, const NumberLiteral& number);

// Returns the part for the numbers of Expression that need it, with their
// values as Program holds them; none when every number is a decimal without
// a period.
[[nodiscard]] std::optional<StepPart> NumbersPart(const Expression& expression, const Program& program);

}  // namespace calc
