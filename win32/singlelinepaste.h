// The paste rule of a one-line edit in the Win32 edition: what the form's
// SingleLine keeps of the clipboard's text, so that a number copied with
// its line end, or across lines, arrives whole on the one line. A
// single-line edit would otherwise keep only what comes before the first
// break.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// What a paste brings of the clipboard's text.
using PasteRule = std::u16string (*)(std::u16string_view);

// Makes every paste into Edit (Ctrl+V, Shift+Insert, WM_PASTE) bring the
// clipboard's text as Rule gives it, by default without its line breaks;
// a read-only edit pastes nothing, as before.
void KeepPastesOnOneLine(HWND edit, PasteRule rule = nullptr);
