// The window of the codes of numbers ("Коды") in Win32: the kind and its
// width in two lists, what is typed, "Словами", the mistake's line and the
// codes with their steps as read-only rich text, beside the main window;
// the empty window shows what its kind reads. The core works the codes
// out; this window draws what it gives, copies, saves and prints it as the
// core's text. What it shares with the other owned windows is
// ownedwindow.h's: TranslateOwnedWindowMessage handles its keys,
// SetOwnedSavePrompts and the others replace its dialogs for the tests.
#pragma once

#include "form.h"
#include "wintext.h"

#include <windows.h>

#include <cstddef>
#include <string>

// The window class, named as the form of the codes.
inline const std::wstring kCodesClassName = ToWide(kCodesForm.name);

// The child window id of control Index of kCodesForm.
[[nodiscard]] constexpr int CodesControlId(std::size_t index) noexcept { return 4001 + static_cast<int>(index); }

// Creates the window owned by Owner, hidden, at the size the form gives it,
// on integers in 8 bits with nothing typed and the words on where the
// system says a screen reader runs. Returns nullptr if it cannot.
HWND CreateCodesWindow(HWND owner);

// Shows the window where the placement rule opens it, and activates it
// with the focus in the input. An open window is only activated, where it
// is.
void ShowCodesWindow(HWND codes);
