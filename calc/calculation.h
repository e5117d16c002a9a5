// The calculations ("Вычисления"): an expression of numbers written in any
// base from 2 to 256, with fractions and their periods, worked out exactly
// and written in the chosen base, with the steps that get there; or a task
// with unknowns and conditions, whose solutions are searched for. The
// windows only draw what this gives, as they draw the steps of a
// conversion.
#pragma once

#include "conversion.h"
#include "worked.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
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
  // its heading; no parts for an error; for an empty expression one line
  // of what may be typed. Steps.noResult says why there is nothing to
  // save for an error or an empty expression.
  Steps steps;
};

// The longest expression read, in UTF-16 units: room for a period whose
// digits are twice as wide as the widest value, with others beside it. An
// edit holds one unit more, so that a longer paste is refused with a
// message rather than cut short unseen.
inline constexpr std::size_t kMaxExpressionLength = 262144;

// How a task's search running off the window's thread is told to stop, and
// tells how far it is: Done of Total candidates. Any of them may be null.
struct SearchControl {
  const std::atomic<bool>* cancel = nullptr;
  std::atomic<std::uint64_t>* done = nullptr;
  std::atomic<std::uint64_t>* total = nullptr;
};

// Returns the calculation of Expression with its answer in Target; an
// expression of nothing but spaces gives the line of what may be typed. A
// task's search is told by Control, and a cancelled one returns no parts
// and no mistake.
[[nodiscard]] Calculation Calculate(std::u16string_view expression, Radix target, const SearchControl& control = {});

// Whether Expression poses a task (conditions after ";", a relation or an
// unknown), whose search a window runs off its own thread.
[[nodiscard]] bool PosesTask(std::u16string_view expression);

// Returns what a window shows while a search runs: how many candidates of
// all are done, and that the next key stops it.
[[nodiscard]] Steps SearchProgress(std::uint64_t done, std::uint64_t total);

// Returns why a window has nothing to save or print while a search runs,
// before it says how far it is, when it still shows the last text.
[[nodiscard]] std::u16string SearchUnderWay();

// Returns what a window shows once the user has stopped a search.
[[nodiscard]] Steps SearchStopped();

// Returns a paste into the one-line expression: a copied answer or step that
// the drawn layout broke across lines, joined again as it reads (the line
// end and the indent go, a sign repeated after the break counts once), for
// an edit that cannot hold a line break.
[[nodiscard]] std::u16string PastedExpression(std::u16string_view text);

// Returns the title line a printed page of the calculation starts with: the
// expression and the answer's base.
[[nodiscard]] std::u16string CalculationTitle(std::u16string_view expression, Radix target);
