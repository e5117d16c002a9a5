// The calculations ("Вычисления"): an expression of numbers written in any
// base from 2 to 16, with fractions and their periods, worked out exactly
// and written in the chosen base, with the steps that get there. The
// windows only draw what this gives, as they draw the steps of a
// conversion.
#pragma once

#include "conversion.h"
#include "worked.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What the window shows for an expression.
struct Calculation {
  // One line that names the mistake and where it stands, drawn in the
  // warning's colour; empty when the expression reads.
  std::u16string error;
  // The UTF-16 index in the expression where the mistake stands, for the
  // window to put the caret there.
  std::optional<std::size_t> errorAt;
  // The answer, the counts of its digits, then the steps, each part under
  // its heading; no parts for an error or an empty expression.
  Steps steps;
};

// Returns the calculation of Expression with its answer in Target.
[[nodiscard]] Calculation Calculate(std::u16string_view expression, Radix target);

// Returns a paste into the one-line expression: a copied answer or step that
// the drawn layout broke across lines, joined again as it reads (the line
// end and the indent go, a sign repeated after the break counts once), for
// an edit that cannot hold a line break.
[[nodiscard]] std::u16string PastedExpression(std::u16string_view text);

// Returns the title line a printed page of the calculation starts with: the
// expression and the answer's base.
[[nodiscard]] std::u16string CalculationTitle(std::u16string_view expression, Radix target);
