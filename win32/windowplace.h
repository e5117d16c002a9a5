// Where the Win32 windows stand on their screen, in physical pixels at
// their DPI: the main window's frame on its monitor's work area (the
// taskbar left out), and the windows it owns where the placement rule
// (placement.h) puts them, when one opens and when the main window has
// moved or changed size.
#pragma once

#include "geometry.h"

#include <windows.h>

// Window's outer frame, in screen pixels.
[[nodiscard]] Rect FrameOf(HWND window);

// Moves Form's frame to FrameAt, or as near it as the work area of its
// monitor lets it stand wholly there, made smaller where the work area is
// smaller than the window.
void PlaceOnWorkArea(HWND form, POINT frameAt);

// Puts Window, one of the windows its owner owns, about to be shown, where
// the placement rule opens it among the owner's other open windows, and
// moves or makes smaller those of them the rule says.
void PlaceOpeningWindow(HWND window);

// Moves the open windows Owner owns that it now covers, or that have left
// its monitor's work area, aside as the placement rule has it.
void MoveOwnedWindowsAside(HWND owner);
