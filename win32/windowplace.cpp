#include "windowplace.h"

#include "layout.h"
#include "ownedwindow.h"
#include "placement.h"

#include <algorithm>
#include <vector>

namespace {

Rect RectOf(const RECT& rect) { return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}; }

Rect WorkAreaOf(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  return RectOf(monitor.rcWork);
}

void SetFrame(HWND window, const Rect& frame) {
  SetWindowPos(window, nullptr, frame.x, frame.y, frame.width, frame.height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// What Window's frame adds to its client area, as measured: where Wine
// keeps the system DPI's metrics for a window at another DPI, the DPI's
// own would be off.
placement::Size FrameExtraOf(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  const Rect frame = FrameOf(window);
  return {frame.width - client.right, frame.height - client.bottom};
}

// Where an owned window stands and the sizes the rule may give it: its
// form's first size with its frame, and the smallest the window lets
// itself be made.
placement::OwnedWindow StandingOf(HWND window, const OwnedWindowState& state) {
  const placement::Size extra = FrameExtraOf(window);
  MINMAXINFO limits{};
  SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  const placement::Size minimum{
      std::max(ScaleForDpi(state.form.minimum.width, state.dpi) + extra.width, static_cast<int>(limits.ptMinTrackSize.x)),
      std::max(ScaleForDpi(state.form.minimum.height, state.dpi) + extra.height,
               static_cast<int>(limits.ptMinTrackSize.y))};
  return {FrameOf(window),
          {ScaleForDpi(state.form.client.width, state.dpi) + extra.width,
           ScaleForDpi(state.form.client.height, state.dpi) + extra.height},
          minimum};
}

struct OpenWindows {
  std::vector<HWND> windows;
  std::vector<placement::OwnedWindow> standing;
};

struct OwnedSearch {
  HWND owner;
  HWND except;
  std::vector<HWND> found;
};

// EnumThreadWindows' callback (a __stdcall function on 32-bit Windows):
// keeps Window in the OwnedSearch at Data if it is one of the owner's open
// windows.
BOOL CALLBACK KeepOpenOwned(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<OwnedSearch*>(data);
  if (window != search.except && GetWindow(window, GW_OWNER) == search.owner && IsWindowVisible(window) &&
      OwnedStateOf(window) != nullptr) {
    search.found.push_back(window);
  }
  return TRUE;
}

// The windows Owner owns that stand open, but Except, in the order they
// opened.
OpenWindows OpenWindowsOf(HWND owner, HWND except = nullptr) {
  OwnedSearch search{owner, except, {}};
  EnumThreadWindows(GetWindowThreadProcessId(owner, nullptr), KeepOpenOwned, reinterpret_cast<LPARAM>(&search));
  std::sort(search.found.begin(), search.found.end(),
            [](HWND a, HWND b) { return OwnedStateOf(a)->opening < OwnedStateOf(b)->opening; });
  OpenWindows open{search.found, {}};
  for (HWND window : open.windows) open.standing.push_back(StandingOf(window, *OwnedStateOf(window)));
  return open;
}

// Moves each open window whose frame the rule changed.
void Apply(const OpenWindows& open, const std::vector<Rect>& frames) {
  for (std::size_t i = 0; i < open.windows.size(); ++i) {
    if (frames[i] != open.standing[i].frame) SetFrame(open.windows[i], frames[i]);
  }
}

}  // namespace

Rect FrameOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return RectOf(rect);
}

void PlaceOnWorkArea(HWND form, POINT frameAt) {
  const Rect shown = FrameOf(form);
  const Rect on = placement::OnWorkArea({frameAt.x, frameAt.y, shown.width, shown.height}, WorkAreaOf(form));
  if (on != shown) SetFrame(form, on);
}

void PlaceOpeningWindow(HWND window) {
  OwnedWindowState* state = OwnedStateOf(window);
  HWND owner = GetWindow(window, GW_OWNER);
  if (state == nullptr || owner == nullptr) return;
  const OpenWindows open = OpenWindowsOf(owner, window);
  const placement::OwnedWindow own = StandingOf(window, *state);
  const std::vector<Rect> frames =
      placement::Opened(WorkAreaOf(owner), FrameOf(owner), open.standing, own.preferred, own.minimum);
  Apply(open, frames);
  SetFrame(window, frames.back());
  static std::uint64_t openings = 0;
  state->opening = ++openings;
}

void MoveOwnedWindowsAside(HWND owner) {
  const OpenWindows open = OpenWindowsOf(owner);
  if (open.windows.empty()) return;
  Apply(open, placement::MovedAside(WorkAreaOf(owner), FrameOf(owner), open.standing));
}
