// The warning line of a window (the main window's, the mistake's line of
// the calculations): its text shown or hidden and told to a screen reader,
// and its colour.
#pragma once

#include <windows.h>

#include <string_view>

// Shows Text in Warning, hidden when it is empty, and announces it as a
// live region. The line is marked a live region when it first has
// something to say, so that the accessibility runtime stays out of the
// window's making; Marked keeps whether it is, for ClearLiveRegion before
// the line is destroyed. The same text again costs nothing.
void ShowWarningLine(HWND warning, std::u16string_view text, bool& marked);

// Sets DC to draw the warning's text in the warning's colour on the
// dialog's, by the core's rule for the system's colours and high contrast;
// returns the brush of WM_CTLCOLORSTATIC's answer.
HBRUSH PaintWarningLine(HDC dc);
