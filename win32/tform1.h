// The program's one window in Win32: the base selector, the input field, the
// warning line and the nineteen result fields, in a narrow or a wide view,
// scaled for the window's DPI. What it shows is decided by the core; this
// window only draws it.
#pragma once

#include "form.h"
#include "results.h"
#include "shortcuts.h"
#include "wintext.h"

#include <windows.h>

#include <memory>
#include <string>

class AboutPrompts;
class FileStore;
class SavePrompts;

// The window class, named as the form.
inline const std::wstring kFormClassName = ToWide(kFormName);

// Creates the window, not yet shown, at 193,108 in the narrow view, with the
// base selector on 10 and every result field at "0". The window ends the
// message loop when it is destroyed.
HWND CreateForm1(HINSTANCE instance);

// Replace the save command's dialogs and file system, so that tests can
// answer them.
void SetSavePrompts(HWND form, std::unique_ptr<SavePrompts> prompts);
void SetFileStore(HWND form, std::unique_ptr<FileStore> store);
// Replace the About box, so that tests can read and close it.
void SetAboutPrompts(HWND form, std::unique_ptr<AboutPrompts> prompts);

// Returns what the save and copy commands write: the input, the base it is
// read in, and the fifteen renderings.
[[nodiscard]] ResultsSnapshot FormSnapshot(HWND form);

// Handles Message if it is one of the window's shortcuts or moves the focus
// (Tab); returns whether it did, so the loop does not dispatch it again.
bool TranslateFormMessage(HWND form, MSG& message);

// Makes the next of the controls the window leaves until it has first
// painted (those the narrow view hides); returns whether there was one. The
// window makes them itself on a timer, whose message comes only when no
// other waits, and all at once for a command that shows them; a test calls
// this to have them at once.
bool MakeWhatWaitedForThePaint(HWND form);

// Runs the message loop until the window is destroyed; returns the exit
// code.
int RunMessageLoop(HWND form);
