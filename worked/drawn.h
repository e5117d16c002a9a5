// Worked text as a window draws it: its parts laid out as lines, a long
// line broken at its signs, each line with its words, and the text copied,
// saved and printed, which is that of the same lines; so a window's copy
// of any selection is what PlainRunText gives for the characters selected.
#pragma once

#include "worked.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// How a window lays the lines out: the width it has, in characters of its
// font (its width over the width of a digit, the widest of the characters
// the steps are mostly made of), and whether it shows the words.
struct Layout {
  std::size_t width = kStepsLineWidth;
  bool words = false;
  // The same for a heading, drawn bold: in its wider letters, where they
  // are wider than a digit; 0 for Width.
  std::size_t headingWidth = 0;
};

// The width a saved file's lines are broken at, whatever the window's.
inline constexpr std::size_t kFileLineWidth = 72;
// No line is broken narrower than this, however narrow the window.
inline constexpr std::size_t kNarrowestLine = 16;

// Returns the lines of Steps as a window of Layout draws them. Without
// words, as DrawnLines breaks them but to Layout's width, their words left
// empty (nothing reads them: the accessible text is ReadableLineText's).
// With words, each line's words (SpokenText, a heading as it stands) broken
// between words to the width, continuations indented by
// kContinuationIndent, each drawn line one plain run that is its own words;
// so the widget never wraps a line itself and the file holds what the
// screen shows.
[[nodiscard]] std::vector<DrawnLine> DrawnLines(const Steps& steps, const Layout& layout);

// Returns a drawn line as a screen reader is given it with the words off:
// as drawn, but each index and exponent in its words (" по основанию 10",
// " в степени 2"), so that "103₁₀" is not read "10310".
[[nodiscard]] std::u16string ReadableLineText(const DrawnLine& line);
// Returns Lines as ReadableLineText gives each, separated by LineEnd.
[[nodiscard]] std::u16string ReadableText(const std::vector<DrawnLine>& lines, std::u16string_view lineEnd);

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
