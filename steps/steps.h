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
  Monospace, // drawn in a monospaced font, as in a notebook's columns
};

struct StepRun {
  RunKind kind = RunKind::Plain;
  std::u16string text;
  // How the run is read aloud where the general reading of its text would
  // not do; empty for the general reading (see DrawnLines).
  std::u16string spoken = {};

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

// How the steps are worked, as the steps window's check boxes choose.
struct StepsOptions {
  // Into decimal by Horner's scheme, one line per digit, in place of the
  // sum of the powers.
  bool horner = false;

  friend bool operator==(const StepsOptions&, const StepsOptions&) = default;
};

// Returns the steps that take what the fields read (Readout: the input, its
// base, its codes and value, its first non-digit and whether it wrapped) to
// its text in Target. The answer is the target's field text. An empty
// input gives only the answer, with "0" for the input. The length of the
// result is bounded whatever the input's length. Nothing of the input is
// read again.
[[nodiscard]] Steps SolutionSteps(const Readout& readout, Radix target, StepsOptions options = {});

// Returns the same for Input read in Base as the fields read it
// (ReadoutFor), for a caller that has no reading of its own.
[[nodiscard]] Steps SolutionSteps(std::u16string_view input, Radix base, Radix target,
                                  const CodePage& codePage = Windows1251());

// Returns the title line a printed page of the steps starts with: the
// input, its base and the target.
[[nodiscard]] std::u16string StepsTitle(const Readout& readout, Radix target);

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

// One line as a window draws it: a part's heading (drawn bold), one of its
// lines, or the blank line between two parts. A line of the steps longer
// than kStepsLineWidth characters is drawn as several, each its own
// DrawnLine; the continuations start indented.
enum class DrawnKind : std::uint8_t { Heading, Line, Blank };

struct DrawnLine {
  DrawnKind kind = DrawnKind::Line;
  StepLine runs;          // as drawn; a heading is one plain run, a blank line none
  std::u16string spoken;  // the same line in words, as read aloud

  friend bool operator==(const DrawnLine&, const DrawnLine&) = default;
};

// The widest line drawn, in characters, so that every line fits the steps
// window at its default size.
inline constexpr std::size_t kStepsLineWidth = 72;

// Returns the lines of Steps in the order drawn: for each part its heading
// (when not empty), then its lines, broken to kStepsLineWidth; one blank
// line between parts.
[[nodiscard]] std::vector<DrawnLine> DrawnLines(const Steps& steps);

// Returns one drawn line as copied, without a line end: its runs' plain
// text, or with Words its spoken text.
[[nodiscard]] std::u16string DrawnLineText(const DrawnLine& line, bool words);

// Returns Lines as copied, saved and printed: each DrawnLineText,
// separated by LineEnd, with no line end after the last.
[[nodiscard]] std::u16string DrawnText(const std::vector<DrawnLine>& lines, std::u16string_view lineEnd,
                                       bool words);
