// The worked text of «Целые»: what a request of the integer syntax shows.
#pragma once

#include "integerinput.h"
#include "steps.h"

namespace codes {

// Returns the answer, then the steps, for Request in Width bits.
[[nodiscard]] Steps IntegerSteps(const IntRequest& request, unsigned width);

}  // namespace codes
