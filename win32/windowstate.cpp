#include "windowstate.h"

void AttachWindowState(HWND window, WindowState* state) {
  state->window = window;
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
}

WindowState* WindowStateOf(HWND window) {
  return reinterpret_cast<WindowState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

std::optional<LRESULT> CommonWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowState* state = WindowStateOf(window);
  if (state == nullptr) {
    if (message == WM_CREATE) return std::nullopt;
    return DefWindowProcW(window, message, wParam, lParam);
  }
  switch (message) {
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && IsChild(window, focus)) state->lastFocus = focus;
      } else if (HIWORD(wParam) == 0) {
        HWND back = state->lastFocus;
        SetFocus(back != nullptr && IsWindowVisible(back) ? back : state->firstFocus);
      }
      return 0;
    case WM_NCDESTROY:
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      delete state;
      return DefWindowProcW(window, message, wParam, lParam);
    default:
      return std::nullopt;
  }
}
