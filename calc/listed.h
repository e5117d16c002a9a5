// A long list of lines in a calculation's steps (the divisions, the
// multiplications, the operations, the numbers read), shortened to its
// first and last lines around one line that counts those left out.
#pragma once

#include "worked.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

// A list longer than kMaxListed lines shows its first and last kListEnds.
inline constexpr std::size_t kMaxListed = 64;
inline constexpr std::size_t kListEnds = 8;

// Whether line Index of Count is shown.
[[nodiscard]] bool IsListed(std::size_t index, std::size_t count);
// Whether the left-out line stands before line Index of Count.
[[nodiscard]] bool IsGapBefore(std::size_t index, std::size_t count);

// "… (пропущено действий: 12) …" with LeftOut before the count.
[[nodiscard]] StepLine LeftOutLine(std::u16string_view leftOut, std::size_t count);

// Appends the listed lines of Count, made by Make, with the left-out line
// where some are left out.
void AddListed(std::vector<StepLine>& lines, std::size_t count, std::u16string_view leftOut,
               const std::function<StepLine(std::size_t)>& make);

}  // namespace calc
