// The window of the steps ("Ход решения") in Win32: the target list, the
// check boxes "По схеме Горнера" and "Словами", and the steps as read-only
// rich text (steptext.h) beside the main window, which it follows. The
// steps come from the core; this window draws, copies, saves and prints
// them. What it shares with the window of calculations is ownedwindow.h's:
// TranslateOwnedWindowMessage handles its keys, SetOwnedSavePrompts and
// the others replace its dialogs for the tests.
#pragma once

#include "display.h"
#include "form.h"
#include "wintext.h"

#include <windows.h>

#include <string>

// The window class, named as the steps window's form.
inline const std::wstring kStepsClassName = ToWide(kStepsForm.name);

// Creates the window owned by Owner, hidden, at the size the form gives it,
// with the target list on base 2, Horner's scheme off and the words on
// where the system says a screen reader runs. Returns nullptr if it cannot.
HWND CreateStepsWindow(HWND owner);

// Shows the window where the placement rule opens it, with the steps of
// Readout; activates it with the focus on the target list. An open window
// is only activated, where it is.
void ShowStepsWindow(HWND steps, const Readout& readout);

// Gives the window the main window's new reading. An open window follows
// it once the main window has drawn its own change, and a burst of changes
// gives it one update, with the last; a closed window computes nothing.
void UpdateStepsWindow(HWND steps, const Readout& readout);
