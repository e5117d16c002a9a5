// Tasks with unknowns told: the answer's first lines (how many values fit,
// each of them or the first and the last, the smallest and the largest with
// a quotient or a value), the way it was solved, and the table of the
// candidates tried. The task is read by task.h and searched by search.h.
#pragma once

#include "calculation.h"
#include "reader.h"
#include "search.h"
#include "task.h"

#include <string_view>

namespace calc {

// Returns the solutions of the task Text, the values shown in Target, and
// the candidates tried; a cancelled search returns an empty calculation.
[[nodiscard]] Calculation Solve(std::u16string_view text, Radix target, const SearchControl& control = {});

// Returns the calculation that shows Mistake of Text: its one line, and the
// place for the caret.
[[nodiscard]] Calculation MistakeShown(std::u16string_view text, const Mistake& mistake);

}  // namespace calc
