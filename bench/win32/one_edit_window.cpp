// The plainest yardstick for the start-up benchmark: a Win32 window of the
// form's size and title with one edit in it, made with nothing but user32
// and gdi32 (no menu, no font, no Common Controls, no manifest). What a
// window costs to appear under Wine at all.
#include "layout.h"
#include "wintext.h"

#include <windows.h>

namespace {

LRESULT CALLBACK OneEditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = OneEditProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"OneEditForm";
  RegisterClassExW(&windowClass);

  RECT outer{0, 0, kNarrowClientWidth, kClientHeight};
  constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  AdjustWindowRectEx(&outer, style, FALSE, 0);
  HWND form = CreateWindowExW(0, L"OneEditForm", ToWide(kFormTitle).c_str(), style, kFormLeft, kFormTop,
                              outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
  const Rect& input = kControls[ControlIndex(u"LabeledEdit1")].rect;
  HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
                              input.x, input.y, input.width, input.height, form,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(kInputId)), instance, nullptr);
  ShowWindow(form, show);
  UpdateWindow(form);
  SetFocus(edit);
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
