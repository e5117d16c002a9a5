// Worked text: what the steps of a conversion and the calculations write
// (and whatever else explains a result step by step), and every window only
// draws.
//
// A worked text is parts, each a heading and lines; a line is a row of
// runs, each plain text, an index (a base, drawn smaller and lowered: the 16
// of 1a₁₆) or an exponent (drawn smaller and raised: the 1 of 16¹), or a
// monospaced column. Index runs hold only the digits 0 to 9, exponent runs
// those and a leading minus (the -3 of 2⁻³). Every character a writer adds
// is a Windows-1251 character (so every font that shows the window's Russian
// shows them), except the characters of the input, echoed as typed (a line
// or paragraph separator in it echoed as "¶", so that it never breaks a
// line).
//
// How a window draws it: drawn.h turns the parts into the lines drawn,
// broken to the window's width, each with its words; copying, saving and
// printing give the text of the same lines (drawn.h, selection.h,
// pages.h). The runs are written with runs.h.
#pragma once

#include <cstdint>
#include <string>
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

// The parts in the order shown; the writer decides which appear.
struct Steps {
  std::vector<StepPart> parts;
  // Why the text is no result to save or print, as the user is told in
  // place of the save or print dialog: nothing typed (the text only says
  // what may be), a mistake, a search not done; empty for a result.
  std::u16string noResult = {};

  friend bool operator==(const Steps&, const Steps&) = default;
};
