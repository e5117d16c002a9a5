// How the arithmetic is told: each operation of a trace as a line in
// decimal, in the order done ("189 + 577 = 766", "1 : 3 = 1/3",
// "2⁻³ = 1/8"), a long list shortened; and a refusal as the mistake the
// window names.
#pragma once

#include "arithmetic.h"
#include "reader.h"
#include "worked.h"

#include <vector>

namespace calc {

// Returns an empty trace that keeps the operations of Program that the
// steps list.
[[nodiscard]] Trace ListedTrace(const Program& program);

// Returns the lines of the operations Trace kept, with the left-out line
// where some were left out; none for a lone number.
[[nodiscard]] std::vector<StepLine> OperationLines(const Trace& trace);

// Returns the mistake that names Refused.
[[nodiscard]] Mistake MistakeOf(const Refused& refused);

}  // namespace calc
