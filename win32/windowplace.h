// Where the Win32 windows stand on their screen, in physical pixels at
// their DPI: their frames, their monitor's work area (the taskbar left
// out), and the main window's frame kept on it. Where the windows the main
// one owns go is the placement rule's (placement.h), applied by
// ownedwindow.cpp.
#pragma once

#include "geometry.h"
#include "placement.h"

#include <windows.h>

// Window's outer frame, in screen pixels.
[[nodiscard]] Rect FrameOf(HWND window);
// The work area of the monitor Window is on, or nearest to.
[[nodiscard]] Rect WorkAreaOf(HWND window);
// Moves Window's frame to Frame, leaving its place in the Z order and the
// focus as they are.
void SetFrame(HWND window, const Rect& frame);
// What Window's frame adds to its client area, as measured: where Wine
// keeps the system DPI's metrics for a window at another DPI, the DPI's
// own would be off.
[[nodiscard]] placement::Size FrameExtraOf(HWND window);

// Moves Form's frame to FrameAt, or as near it as the work area of its
// monitor lets it stand wholly there, made smaller where the work area is
// smaller than the window.
void PlaceOnWorkArea(HWND form, POINT frameAt);
