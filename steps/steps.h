// The steps of a conversion ("Ход решения"): how the number typed is read
// into decimal, divided into the target base, regrouped through binary and
// kept in the machine, worked out for exactly what the fields show. The
// windows only draw them.
//
// The steps are parts, each a heading and lines; a line is a row of runs,
// each plain text, an index (a base, drawn smaller and lowered: the 16 of
// 1a₁₆) or an exponent (drawn smaller and raised: the 1 of 16¹). Index runs
// hold only the digits 0 to 9, exponent runs those and a leading minus (the
// -3 of 2⁻³ in the calculations). Every character of the steps is
// a Windows-1251 character (so every font that shows the window's Russian
// shows them), except the characters of the input, echoed as typed (a line
// or paragraph separator in it echoed as "¶", so that it never breaks a
// line).
//
// Which part appears when (SolutionSteps), for a non-empty input:
//
//   part                         shown when
//   into decimal                 the input is not a plain decimal numeral:
//                                its base is not 10, or it holds a
//                                character that is not a digit of its
//                                base, or its value wrapped
//   out of decimal               the target is not 10
//   the shortcut through binary  the base and the target differ, both are
//                                2, 4, 8 or 16, every character is a digit
//                                of the base and the value did not wrap
//     digits to bits               the base is not 2
//     regrouping, bits to digits   the target is not 2
//   the negative in the machine  the value is negative
//   the answer                   always (alone for an empty input)
//
// How a window draws them: DrawnLines gives every line drawn, in order,
// each with its text in words; copying, saving and printing give
// DrawnLineText of the same lines, so a window's copy of any selection is
// what PlainRunText gives for the characters selected.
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
  // not do; empty for the general reading (see SpokenText). A run with a
  // reading of its own is also never broken inside: it holds the input's own
  // characters, which are neither signs nor words, or a note that stands
  // inside a formula as one term.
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
// subscript digits (₀ to ₉), exponent digits and minus its superscript
// digits and minus (⁰ to ⁹, ⁻), and plain text stays as it is; so that a
// copied 2⁻³ pastes back into an expression as the same power.
[[nodiscard]] std::u16string PlainRunText(RunKind kind, std::u16string_view text);

// Returns one line as copied, without a line end.
[[nodiscard]] std::u16string PlainLineText(const StepLine& line);

// Returns the whole steps as copied: DrawnText of their DrawnLines, lines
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
// window at its default size: measured on the steps of many inputs, the
// widest line of 58 characters (digits around a "…") is 484 px wide in
// DejaVu Sans at 13 px, the widest of the fonts the windows draw in (Tahoma,
// Wine's Microsoft Sans Serif, at 10 pt: 415 px), where the text has 500 px
// at 96 DPI; a heading, drawn bold, is no wider.
inline constexpr std::size_t kStepsLineWidth = 58;

// What a continuation line starts with, before the sign it repeats.
inline constexpr std::u16string_view kContinuationIndent = u"    ";

// Returns the lines of Steps in the order drawn: for each part its heading
// (when not empty), then its lines, each broken by BrokenLines; one blank
// line between parts. This is the one place where parts become lines.
[[nodiscard]] std::vector<DrawnLine> DrawnLines(const Steps& steps);

// Returns Line as drawn lines of Kind, none wider than Width characters
// where the line can be broken, as a formula is broken in print: at a sign
// between terms (" = ", " + ", " - ", " − ", " · ", " × ", " : ", " ÷ " in
// a plain run), which ends the line and starts the next one again ("16 +" /
// "    + 10"), after a comma in a formula, and in a sentence, or where no
// sign can serve, between words. A number, an index, an exponent, a
// monospaced run and a run with a reading of its own are never broken,
// except that a number or an echo of the input too wide for a line of its
// own is cut between its characters where the line is full. The
// continuations start with kContinuationIndent, as copied and saved; each
// line's words leave out the sign it repeats, so the sign is heard once.
[[nodiscard]] std::vector<DrawnLine> BrokenLines(DrawnKind kind, const StepLine& line,
                                                 std::size_t width = kStepsLineWidth);

// Returns Line in words, as a teacher reads it aloud: an index run is read
// " по основанию N", an exponent run " в степени N", the signs between
// terms as words (" = " "равно", " + " "плюс", " - " and " − " "минус",
// "·" and " × " "умножить на", " : " and " ÷ " "разделить на"), a "-" or
// "−" before a number "минус", and a run with a reading of its own as that
// reading. No subscript or superscript digit, "·" or " : " of the steps'
// own is left.
[[nodiscard]] std::u16string SpokenText(const StepLine& line);

// Returns one drawn line as copied, without a line end: its runs' plain
// text, or with Words its spoken text.
[[nodiscard]] std::u16string DrawnLineText(const DrawnLine& line, bool words);

// Returns Lines as copied, saved and printed: each DrawnLineText,
// separated by LineEnd, with no line end after the last.
[[nodiscard]] std::u16string DrawnText(const std::vector<DrawnLine>& lines, std::u16string_view lineEnd,
                                       bool words);
