// The window of calculations ("Вычисления") in Win32: an expression, the
// base of its answer, "Словами", the mistake's line and the worked text as
// read-only rich text, beside the main window. The core works the expression out;
// this window draws what it gives, copies, saves and prints it as the
// core's text.
#pragma once

#include "filestore.h"
#include "form.h"
#include "savecommand.h"
#include "steps.h"
#include "wintext.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The window class, named as the form of calculations.
inline const std::wstring kCalculatorClassName = ToWide(kCalculatorFormName);

// The child window id of control Index of kCalculatorControls.
[[nodiscard]] constexpr int CalculatorControlId(std::size_t index) noexcept {
  return 3001 + static_cast<int>(index);
}

// Creates the window owned by Owner, hidden, at the size the form gives it,
// with an empty expression, the answer's base on 10 and the words on where
// the system says a screen reader runs. Returns nullptr if it cannot.
HWND CreateCalculatorWindow(HWND owner);

// Shows the window beside its owner on the side that Other (a second
// window beside the owner, when shown) does not take, inside the owner's
// screen, and activates it with the focus on the expression. An open
// window is only activated, where it is.
void ShowCalculatorWindow(HWND calculator, HWND other);

// Replace the save command's dialogs and file system, and the printing
// (the print dialog and the printer), so that tests can answer them.
using CalculatorPrinter =
    std::function<bool(HWND owner, std::u16string_view title, const std::vector<DrawnLine>& lines, bool words)>;
void SetCalculatorSavePrompts(HWND calculator, std::unique_ptr<SavePrompts> prompts);
void SetCalculatorFileStore(HWND calculator, std::unique_ptr<FileStore> store);
void SetCalculatorPrinter(HWND calculator, CalculatorPrinter printer);

// Handles Message if it is for the window and is one of its keys: Ctrl+S,
// Ctrl+P, the main window's keys that act here too (F5, F7, F8, F10), Tab,
// Enter and Escape. Returns whether it did, so the loop does not dispatch
// it again.
bool TranslateCalculatorMessage(HWND calculator, MSG& message);
