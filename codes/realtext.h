// The worked text of «Вещественные»: what a request of the real syntax shows.
#pragma once

#include "real.h"
#include "realinput.h"
#include "worked.h"

namespace codes {

// Returns the answer, then the steps, for Request in Format.
[[nodiscard]] Steps RealSteps(const RealRequest& request, const RealFormat& format);

}  // namespace codes
