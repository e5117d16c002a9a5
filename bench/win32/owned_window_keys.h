// What the benchmarks of the windows the main window owns share: the
// message loop run until all a key caused is handled, a key's time so
// measured, and the text a RichEdit holds.
#pragma once

#include "bench_helpers.h"
#include "tform1.h"

#include <richedit.h>

#include <string>
#include <vector>

// Handles every message waiting, posted ones, paints and timers included.
inline void Drain(HWND form) {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (TranslateFormMessage(form, message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Puts Start into Edit, then sends Last and Backspace in turn; returns the
// time of each key until the window has handled all it caused.
inline std::vector<double> KeyTimes(HWND form, HWND edit, const std::wstring& start, wchar_t last, int keys) {
  SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(start.c_str()));
  SendMessageW(edit, EM_SETSEL, start.size(), static_cast<LPARAM>(start.size()));
  Drain(form);
  std::vector<double> times;
  for (int i = 0; i < keys; ++i) {
    const double begin = Now();
    SendMessageW(edit, WM_CHAR, i % 2 == 0 ? last : L'\b', 1);
    Drain(form);
    times.push_back(Now() - begin);
  }
  return times;
}

inline std::wstring RichText(HWND edit) {
  std::wstring text(1 << 16, L'\0');
  TEXTRANGEW range{{0, -1}, text.data()};
  text.resize(static_cast<std::size_t>(SendMessageW(edit, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range))));
  return text;
}
