// What the Win32 windows need to make the form's controls: the window
// class and styles of each kind, the font of a DPI, captions fitted to their
// text, base lists of the right height, and plain text on the clipboard.
#pragma once

#include "form.h"

#include <windows.h>

#include <span>
#include <string>
#include <string_view>

// Debian's mingw-w64 windowsx.h stops before the DPI messages.
#ifndef HANDLE_WM_DPICHANGED
#define HANDLE_WM_DPICHANGED(hwnd, wParam, lParam, fn) \
  ((fn)((hwnd), HIWORD(wParam), reinterpret_cast<const RECT*>(lParam)), 0L)
#endif

[[nodiscard]] std::wstring TextOf(HWND control);
void SetText(HWND control, std::u16string_view text);

struct WindowClass {
  const wchar_t* name;
  DWORD style;
  DWORD exStyle;
};

// The class and styles a control of Kind is made with. The steps text needs
// the RichEdit library loaded first (LoadStepsTextLibrary).
[[nodiscard]] WindowClass ClassOf(ControlKind kind);

// Loads the RichEdit that draws the steps; returns whether it is there.
bool LoadStepsTextLibrary();

// The forms' font at Dpi, and the height of a line of text in it.
[[nodiscard]] HFONT CreateFormFont(UINT dpi);
[[nodiscard]] int LineHeightOf(HFONT font);

// Widens the box of a caption whose text is wider than it; left and top
// stay. Of a caption not made yet, or of one made.
void FitCaptionText(std::wstring_view text, HFONT font, UINT dpi, Rect& rect);
void FitCaption(HWND caption, HFONT font, UINT dpi, Rect& rect);

// The height a drop-down list is given is that of its open list, of Items
// rows.
[[nodiscard]] int OpenListHeight(const Rect& rect, UINT dpi, int items = kBaseItemCount);

// Gives a closed drop-down list the height of its row.
void FitBaseList(HWND baseList, int height, UINT dpi);

// Puts each of Controls, made from the entry of Entries at its index, at
// its rectangle of Rects (at Dpi): a caption widened to its text in Font, a
// base list at the height of its row. For the resizable windows, on every
// new size.
void PlaceControls(std::span<const ControlEntry> entries, std::span<const HWND> controls, std::span<const Rect> rects,
                   HFONT font, UINT dpi);

// Gives every one of Controls Font, but the worked text, which has its own.
void SetControlFonts(std::span<const ControlEntry> entries, std::span<const HWND> controls, HFONT font);

// Fills a base list with the bases 2 to LastBase; opened, it shows the
// main window's fifteen (OpenListHeight) and scrolls to the others.
void AddBaseItems(HWND baseList, Radix lastBase = kMaxRadix);

// Whether a check box is checked.
[[nodiscard]] bool Checked(HWND checkBox);

// Puts Text on the clipboard as CF_UNICODETEXT; returns whether it did.
bool PutOnClipboard(HWND owner, std::wstring_view text);

// Gives Window the client size Wanted at Dpi, below its menu bar if it has
// one. Where the menu bar or the frame is not as high as the DPI's metrics
// say (Wine keeps the system DPI's), the frame is corrected by what the
// client area measures.
void SetClientSize(HWND window, SIZE wanted, UINT dpi);

// Returns the outer size of a window of Window's styles whose client area
// is Client at Dpi, by the DPI's metrics.
[[nodiscard]] SIZE FrameSizeFor(HWND window, SIZE client, UINT dpi);

// Registers a window class of the program's windows: its icon, the dialog
// colour behind the controls. Returns whether the class is there.
bool RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure);
