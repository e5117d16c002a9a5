// How a task is solved by hand, written beside the table of candidates
// where a way applies:
// - unknown digits (or a lone number): each number as A + B·x from its
//   digits' weights, the value as C + D·x, and a divisibility worked on the
//   remainders (C mod 14, D mod 14), or an equation solved for x, so that
//   the solutions follow without the table;
// - an unknown base: the equation as a polynomial in p, its integer roots
//   (among the divisors of its free term) and those above the largest
//   digit;
// - a puzzle solved column by column: each column of a solution with the
//   carry into it and out of it.
#pragma once

#include "search.h"
#include "task.h"
#include "worked.h"

#include <optional>
#include <string_view>

namespace calc {

// Appends "x = 4" as one term, never broken inside, read "x равно 4".
void AddNamedValue(StepLine& line, char16_t name, std::u16string_view value);

// Returns the part that solves Task by hand, as far as a way applies to
// it; none where none does.
[[nodiscard]] std::optional<StepPart> HandMethodPart(const Task& task, const Searched& searched);

}  // namespace calc
