// What every window of the Win32 edition keeps and handles alike: its state
// behind GWLP_USERDATA, freed with the window, and the focused control kept
// when the window is deactivated and given back when it is activated again,
// as a dialog does (a top-level window that is not a dialog forgets it).
// Each window's procedure starts with CommonWindowMessage and handles the
// rest itself.
#pragma once

#include <windows.h>

#include <optional>

struct WindowState {
  WindowState() = default;
  WindowState(const WindowState&) = delete;
  WindowState& operator=(const WindowState&) = delete;
  virtual ~WindowState() = default;

  HWND window = nullptr;
  // Where the focus goes back to when the window is activated again, and
  // where it goes when that control is gone or hidden.
  HWND lastFocus = nullptr;
  HWND firstFocus = nullptr;
};

// Gives Window its State, which it owns from now until WM_NCDESTROY.
void AttachWindowState(HWND window, WindowState* state);

[[nodiscard]] WindowState* WindowStateOf(HWND window);

// Handles a message that every window handles alike, and any message that
// comes before its state is attached (WM_CREATE attaches it) or after it is
// freed; returns the message's result then, nothing for a message of the
// window's own.
[[nodiscard]] std::optional<LRESULT> CommonWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
