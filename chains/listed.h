// A long list of lines in worked text (the divisions, the multiplications,
// the operations, the numbers read), shortened to its first and last lines
// around one line that counts those left out.
#pragma once

#include "worked.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace chains {

// A list longer than kMaxListed lines shows its first and last kListEnds.
inline constexpr std::size_t kMaxListed = 64;
inline constexpr std::size_t kListEnds = 8;

// "… (пропущено действий: 12) …" with LeftOut before the count.
[[nodiscard]] StepLine LeftOutLine(std::u16string_view leftOut, std::size_t count);

// Appends the listed lines of Count, made by Make, with the left-out line
// where some are left out.
void AddListed(std::vector<StepLine>& lines, std::size_t count, std::u16string_view leftOut,
               const std::function<StepLine(std::size_t)>& make);

}  // namespace chains
