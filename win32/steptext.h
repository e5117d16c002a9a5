// A RichEdit of worked text, as every window of worked text in the Win32
// edition uses it ("Ход решения", "Вычисления"): it draws the core's
// DrawnLines (indices lowered, exponents raised, headings bold), or their
// words, one paragraph a line, and every copy gives the core's text for
// what is selected. Its context menu holds "Копировать", "Выделить все",
// "Сохранить…" and "Печать…"; Ctrl+S and Ctrl+P run the last two from
// anywhere in the window (TranslateStepTextKeys).
//
// Use: make the control with ClassOf(ControlKind::StepsText), call
// AttachStepText once with what saving and printing do, then ShowSteps
// ShowSteps
// on every change.
#pragma once

#include "drawn.h"

#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// What "Сохранить…" and "Печать…" (and Ctrl+S, Ctrl+P) run; each is given
// nothing, since the window knows its lines and title. An empty one leaves
// its menu item and key out.
struct StepTextCommands {
  std::function<void()> save;
  std::function<void()> print;
};

// Makes Edit a text of worked lines: lines are never wrapped by the
// control (the core breaks them to its width), every copy (Ctrl+C, Ctrl+Insert,
// WM_COPY, the menu) gives the core's text, Tab and Escape go on to the
// window as in a dialog, and accessibility reads as its value the whole
// text as copied. Undone when Edit is destroyed.
void AttachStepText(HWND edit, StepTextCommands commands);

// Shows Steps in Edit, drawn or (Words) in words, in one go at the size for
// Dpi, its lines broken to the width Edit has and broken again when it is
// resized, scrolled where it was; the same steps shown again cost nothing.
void ShowSteps(HWND edit, Steps steps, bool words, UINT dpi);

// The steps Edit shows, the lines it shows them as, and whether in words.
[[nodiscard]] const Steps& StepsOf(HWND edit);
[[nodiscard]] const std::vector<DrawnLine>& StepLinesOf(HWND edit);
[[nodiscard]] bool StepWordsOf(HWND edit);
// The width Edit's lines are broken at, in digits of its font.
[[nodiscard]] std::size_t StepTextWidth(HWND edit);

// Returns the characters From to To of what Edit holds (as RichEdit counts
// them: a line end is one CR) as copied: CR LF line ends, indices and
// exponents as Unicode's digits (₁₆, ¹), or the words.
[[nodiscard]] std::u16string StepTextCopied(HWND edit, std::size_t from, std::size_t to);

// Runs Edit's save or print command if Message is Ctrl+S or Ctrl+P for
// Edit's window or any control in it; returns whether it did, so that the
// message loop goes no further with it.
bool TranslateStepTextKeys(HWND edit, const MSG& message);

// The text's size in half points at Dpi, and the RTF ShowStepLines streams
// for Lines at that size: for a benchmark that gives a bare RichEdit the
// same text.
[[nodiscard]] int StepTextHalfPoints(UINT dpi);
[[nodiscard]] std::string StepLinesRtf(const std::vector<DrawnLine>& lines, bool words, int halfPoints);
// Streams Rtf into the RichEdit Edit in place of its text.
void StreamRtf(HWND edit, const std::string& rtf);
