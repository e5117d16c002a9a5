#include "windowplace.h"

#include "placement.h"

Rect FrameOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

Rect WorkAreaOf(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  return {work.left, work.top, work.right - work.left, work.bottom - work.top};
}

void SetFrame(HWND window, const Rect& frame) {
  SetWindowPos(window, nullptr, frame.x, frame.y, frame.width, frame.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

placement::Size FrameExtraOf(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  const Rect frame = FrameOf(window);
  return {frame.width - client.right, frame.height - client.bottom};
}

void PlaceOnWorkArea(HWND form, POINT frameAt) {
  const Rect shown = FrameOf(form);
  const Rect on = placement::OnWorkArea({frameAt.x, frameAt.y, shown.width, shown.height}, WorkAreaOf(form));
  if (on != shown) SetFrame(form, on);
}
