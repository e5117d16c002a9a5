// The plainest yardstick for the start-up benchmark: a Win32 window of the
// form's size and title with one edit in it, made with nothing but user32
// and gdi32 (no menu, no font, no Common Controls, no manifest). What a
// window costs to appear under Wine at all.
#include "layout.h"
#include "wintext.h"
#include "yardstick.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  RegisterYardstickClass(instance, L"OneEditForm");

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
  RunYardstickLoop();
  return 0;
}
