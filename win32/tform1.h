// The program's one window in Win32: the base selector, the input field, the
// warning line and the nineteen result fields, in a narrow or a wide view,
// scaled for the window's DPI. What it shows is decided by the core; this
// window only draws it.
#pragma once

#include "results.h"

#include <windows.h>

#include <memory>

class ResultsStore;
class SavePrompts;

inline constexpr wchar_t kFormClassName[] = L"TForm1";

// The menu commands, by the form's names: N7 saves (F5), N8 copies
// (Ctrl+Shift+C), N2 quits (F10), N4 and N5 pick the narrow (F2) and the
// wide (F3) view. Above IDOK and IDCANCEL, which Enter and Escape send.
enum MenuCommand : int { kN7 = 101, kN8 = 102, kN2 = 103, kN4 = 104, kN5 = 105 };

// Creates the window, not yet shown, at 193,108 in the narrow view, with the
// base selector on 10 and every result field at "0". The window ends the
// message loop when it is destroyed.
HWND CreateForm1(HINSTANCE instance);

// Replace the save command's dialogs and file system, so that tests can
// answer them.
void SetSavePrompts(HWND form, std::unique_ptr<SavePrompts> prompts);
void SetResultsStore(HWND form, std::unique_ptr<ResultsStore> store);

// Returns what the save and copy commands write: the input, the base it is
// read in, and the fifteen renderings.
[[nodiscard]] ResultsSnapshot FormSnapshot(HWND form);

// Handles Message if it is one of the window's shortcuts or moves the focus
// (Tab); returns whether it did, so the loop does not dispatch it again.
bool TranslateFormMessage(HWND form, MSG& message);

// Runs the message loop until the window is destroyed; returns the exit
// code.
int RunMessageLoop(HWND form);
