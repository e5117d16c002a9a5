// The window of calculations ("Вычисления") in Win32: an expression, the
// base of its answer, "Словами", the mistake's line and the worked text as
// read-only rich text, beside the main window. The core works the
// expression out; this window draws what it gives, copies, saves and
// prints it as the core's text. What it shares with the steps window is
// ownedwindow.h's: TranslateOwnedWindowMessage handles its keys,
// SetOwnedSavePrompts and the others replace its dialogs for the tests.
#pragma once

#include "form.h"
#include "wintext.h"

#include <windows.h>

#include <cstddef>
#include <string>

// The window class, named as the form of calculations.
inline const std::wstring kCalculatorClassName = ToWide(kCalculatorForm.name);

// The child window id of control Index of kCalculatorForm.
[[nodiscard]] constexpr int CalculatorControlId(std::size_t index) noexcept {
  return 3001 + static_cast<int>(index);
}

// Creates the window owned by Owner, hidden, at the size the form gives it,
// with an empty expression, the answer's base on 10 and the words on where
// the system says a screen reader runs. Returns nullptr if it cannot.
HWND CreateCalculatorWindow(HWND owner);

// Shows the window where the placement rule opens it, and activates it
// with the focus on the expression. An open window is only activated,
// where it is.
void ShowCalculatorWindow(HWND calculator);
