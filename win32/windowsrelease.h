// What differs between the Windows releases the program runs on, Windows 7
// SP1 to 11: the DPI functions of Windows 8.1 and 10, found at run time
// with the fallbacks of the older releases, and the live-region event of
// Windows 8. Everything else the program calls is in Windows 7, whose
// headers the Windows sources are built against.
#pragma once

#include <windows.h>

enum class WindowsRelease { Windows7, Windows8, Windows81, Windows10 };

// Makes the program act as on Release where the system is newer: the
// functions that came later are not used. For the tests, before any window
// is made; the program itself never calls it.
void ActAsWindowsRelease(WindowsRelease release);

// The DPI Window is drawn at: its own (Windows 10), its monitor's
// (Windows 8.1), or the system's (Windows 7).
[[nodiscard]] UINT DpiOfWindow(HWND window);

// The system's DPI, the one the system scales for windows that are not
// aware of theirs.
[[nodiscard]] UINT SystemDpi();

// AdjustWindowRectEx at Dpi: on releases before Windows 10, the frame and
// menu bar of the system's metrics.
void AdjustWindowRectForDpi(RECT& rect, DWORD style, bool menu, DWORD exStyle, UINT dpi);

// Tells accessibility that the live region Control has changed, where the
// system has the event (Windows 8 and later).
void AnnounceLiveRegionChange(HWND control);
