// The worked text of «IP-адрес»: what a request of the address syntax shows.
#pragma once

#include "ipinput.h"
#include "worked.h"

namespace codes {

// Returns the answer, then the steps, for Request.
[[nodiscard]] Steps IpSteps(const IpRequest& request);

}  // namespace codes
