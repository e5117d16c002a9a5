// What the benchmarks of the Windows edition share: a clock in
// milliseconds, medians, and a program started until its window shows.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

inline double Now() {
  static const double frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return static_cast<double>(t.QuadPart) * 1000.0 / frequency;
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

inline double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

struct Started {
  PROCESS_INFORMATION process{};
  HWND window = nullptr;
  double milliseconds = 0;
};

inline Started Start(const std::wstring& exe, const wchar_t* className) {
  Started started;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  std::wstring command = L"\"" + exe + L"\"";
  const double begin = Now();
  if (!CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &started.process)) {
    std::fprintf(stderr, "cannot start %ls: error %lu\n", exe.c_str(), GetLastError());
    std::exit(1);
  }
  WaitForInputIdle(started.process.hProcess, 20000);
  while (true) {
    started.window = FindWindowW(className, nullptr);
    if (started.window != nullptr && IsWindowVisible(started.window)) break;
    if (Now() - begin > 20000) {
      std::fprintf(stderr, "%ls showed no window\n", exe.c_str());
      std::exit(1);
    }
    Sleep(1);
  }
  started.milliseconds = Now() - begin;
  return started;
}

inline void Stop(Started& started) {
  PostMessageW(started.window, WM_CLOSE, 0, 0);
  WaitForSingleObject(started.process.hProcess, 20000);
  CloseHandle(started.process.hThread);
  CloseHandle(started.process.hProcess);
}
