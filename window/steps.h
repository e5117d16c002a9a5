// The steps of a conversion ("Ход решения"): how the number typed is read
// into decimal, divided into the target base, regrouped through binary and
// kept in the machine, worked out for exactly what the fields show. The
// windows only draw them.
//
// The steps are parts, each a heading and lines; a line is a row of runs,
// each plain text, an index (a base, drawn smaller and lowered: the 16 of
// 1a₁₆) or an exponent (drawn smaller and raised: the 1 of 16¹). Index and
// exponent runs hold only the digits 0 to 9. Every character of the steps is
// a Windows-1251 character (so every font that shows the window's Russian
// shows them), except the characters of the input, echoed as typed.
//
// How a window draws them: for each part, its heading on a line of its own
// (when not empty), then each line; one empty line between parts. That is
// exactly the layout of StepsPlainText, so a window's copy of the whole
// text or of any selection gives what StepsPlainText and PlainRunText give
// for the same characters.
#pragma once

#include "codepage.h"
#include "conversion.h"
#include "display.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class RunKind : std::uint8_t {
  Plain,
  Index,     // drawn as a subscript
  Exponent,  // drawn as a superscript
};

struct StepRun {
  RunKind kind = RunKind::Plain;
  std::u16string text;

  friend bool operator==(const StepRun&, const StepRun&) = default;
};

using StepLine = std::vector<StepRun>;

struct StepPart {
  std::u16string heading;  // empty for the answer, which stands alone
  std::vector<StepLine> lines;

  friend bool operator==(const StepPart&, const StepPart&) = default;
};

// The parts in the order shown: into decimal, out of decimal, the shortcut
// through binary, the negative value in the machine, and last the answer.
// Each part appears by its own condition; the answer always does.
struct Steps {
  std::vector<StepPart> parts;

  friend bool operator==(const Steps&, const Steps&) = default;
};

// Terms of the expansion into decimal shown one by one up to this many
// characters (a 64-bit binary number); a longer input shows the first and
// the last term and the count of those left out. Longer inputs are echoed
// as their first and last kEchoHalf characters around "…".
inline constexpr std::size_t kMaxShownTerms = 64;
inline constexpr std::size_t kEchoHalf = 32;

// Returns the steps that take Input, read in Base as the fields read it
// (ReadoutFor: each code point through its Windows-1251 byte and the digit
// rule), to its text in Target. The answer is the target's field text. An
// empty input gives only the answer, with "0" for the input. The length of
// the result is bounded whatever the input's length.
[[nodiscard]] Steps SolutionSteps(std::u16string_view input, Radix base, Radix target,
                                  const CodePage& codePage = Windows1251());

// Returns the same from Readout, what the fields show for Input read in
// Base (ReadoutFor), so that a window that shows both reads the input once.
[[nodiscard]] Steps SolutionSteps(std::u16string_view input, const Readout& readout, Radix base, Radix target);

// Returns the text of a run as copied: index digits become Unicode's
// subscript digits (₀ to ₉), exponent digits its superscript digits
// (⁰ to ⁹), and plain text stays as it is.
[[nodiscard]] std::u16string PlainRunText(RunKind kind, std::u16string_view text);

// Returns one line as copied, without a line end.
[[nodiscard]] std::u16string PlainLineText(const StepLine& line);

// Returns the whole steps as copied: the layout described above, lines
// separated by LineEnd (u"\n" for Linux, u"\r\n" for Windows), with no line
// end after the last line.
[[nodiscard]] std::u16string StepsPlainText(const Steps& steps, std::u16string_view lineEnd);
