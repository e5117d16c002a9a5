// The window of the steps ("Ход решения") in Win32: the target list and the
// steps as read-only rich text, with real indices and exponents, beside the
// main window. The steps come from the core; this window draws them and
// copies them as the core's plain text.
#pragma once

#include "conversion.h"
#include "display.h"
#include "form.h"
#include "wintext.h"

#include <windows.h>

#include <string>
#include <string_view>

// The window class, named as the steps window's form.
inline const std::wstring kStepsClassName = ToWide(kStepsFormName);

// Creates the window owned by Owner, hidden, at the size the form gives it
// and with the target list on base 2. Returns nullptr if it cannot.
HWND CreateStepsWindow(HWND owner);

// Shows the window beside its owner, inside the owner's screen, with the
// steps of Input read in Base; activates it with the focus on the target
// list. An open window is only activated, where it is.
void ShowStepsWindow(HWND steps, std::u16string_view input, const Readout& readout, Radix base);

// Shows the steps of Input read in Base if the window is open; a closed
// window computes nothing.
void UpdateStepsWindow(HWND steps, std::u16string_view input, const Readout& readout, Radix base);

// Handles Message if it is for the window and moves the focus or closes it
// (Tab, Escape); returns whether it did, so the loop does not dispatch it
// again.
bool TranslateStepsMessage(HWND steps, MSG& message);
