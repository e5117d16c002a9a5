// Tasks with unknowns: an expression in which digits (x, y, z, w), a base
// (_p) or a lone number (x) are unknown, and conditions after ";" that the
// answer must meet: relations (=, ≠, <, >, ≤, ≥), divisibility ("кратно 14")
// and counts of the answer's digits ("цифр 0 = 71"). Every candidate is
// worked out with the arithmetic alone, the work that no unknown touches
// done once, and only the solutions are told.
#pragma once

#include "calculation.h"
#include "reader.h"

#include <atomic>
#include <cstdint>
#include <string_view>

namespace calc {

// The most candidates a search tries; a task that needs more is refused at
// once with the count it would take.
inline constexpr std::uint64_t kMaxCandidates = 1'000'000;

// How a search running off the window's thread is told to stop, and tells
// how far it is: Done of Total candidates. Any of them may be null.
struct SearchControl {
  const std::atomic<bool>* cancel = nullptr;
  std::atomic<std::uint64_t>* done = nullptr;
  std::atomic<std::uint64_t>* total = nullptr;
};

// Whether Text poses a task rather than an expression: it has a condition
// after ";" or a relation sign.
[[nodiscard]] bool PosesTask(std::u16string_view text);

// Returns the solutions of the task Text, the values shown in Target, and
// the candidates tried; a cancelled search returns an empty calculation.
[[nodiscard]] Calculation Solve(std::u16string_view text, Radix target, const SearchControl& control = {});

// Returns the calculation that shows Mistake of Text: its one line, and the
// place for the caret.
[[nodiscard]] Calculation MistakeShown(std::u16string_view text, const Mistake& mistake);

}  // namespace calc
