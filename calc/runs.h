// What every part of a calculation's steps writes its lines with.
#pragma once

#include "conversion.h"
#include "steps.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

// Appends Text to Line as a run of Kind, joined to the last run when that
// is of the same kind and read aloud the general way.
void Add(StepLine& line, RunKind kind, std::u16string_view text);
void Plain(StepLine& line, std::u16string_view text);
// Appends a run of its own that is read aloud as Spoken.
void Spoken(StepLine& line, RunKind kind, std::u16string_view text, std::u16string_view spoken);
// A number with its base below it: "26₁₀".
void Numeral(StepLine& line, std::u16string_view text, Radix base);

[[nodiscard]] std::u16string Count(std::size_t value);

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
