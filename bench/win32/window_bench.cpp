// Benchmarks of radixon.exe under Wine, side by side with bare windows:
//   window_bench RADIXON.exe BARE.exe ONE_EDIT.exe [RUNS]
// 1. Start to first shown window: from CreateProcess until the program's
//    window is visible and its message loop idle (it has painted), for the
//    program, the bare window of the same controls and the window of one
//    edit in turn, RUNS times each.
// 2. Key press to fields updated: a character sent to the input field
//    returns once the edit has changed its text, the window has
//    recalculated and written every shown field; the same character sent
//    to the bare window's edit measures the messaging alone.
// 3. The same keys with the steps window open (F7): a key returns once the
//    main window has written its fields, as with it closed; the steps follow
//    after it, and the next key waits until they have (untimed).
#include "bench_helpers.h"
#include "layout.h"
#include "stepswindow.h"
#include "tform1.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::wstring Text(HWND control) {
  wchar_t buffer[128] = {};
  SendMessageW(control, WM_GETTEXT, std::size(buffer), reinterpret_cast<LPARAM>(buffer));
  return buffer;
}

// Waits until the steps text (when there is one) no longer holds Length
// characters: the steps have followed the key.
void AwaitSteps(HWND steps, LRESULT length) {
  const double begin = Now();
  while (steps != nullptr && SendMessageW(steps, WM_GETTEXTLENGTH, 0, 0) == length && Now() - begin < 1000) Sleep(0);
}

// Types the widest decimal input, then alternates a digit and Backspace so
// every key changes the text; returns the time of each key. With Steps (the
// steps text) the next key waits for them to follow.
std::vector<double> KeyTimes(HWND input, int keys, HWND steps = nullptr) {
  SetWindowTextW(input, L"");
  for (const wchar_t c : std::wstring(L"922337203685477580")) SendMessageW(input, WM_CHAR, c, 1);
  Sleep(200);
  std::vector<double> times;
  for (int i = 0; i < keys; ++i) {
    const LRESULT length = steps != nullptr ? SendMessageW(steps, WM_GETTEXTLENGTH, 0, 0) : 0;
    const double begin = Now();
    SendMessageW(input, WM_CHAR, i % 2 == 0 ? L'7' : L'\b', 1);
    times.push_back(Now() - begin);
    AwaitSteps(steps, length);
  }
  return times;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: window_bench RADIXON.exe BARE.exe ONE_EDIT.exe [RUNS]\n");
    return 2;
  }
  const int runs = argc > 4 ? _wtoi(argv[4]) : 15;
  std::vector<double> program, bare, oneEdit;
  // One start of each first, unmeasured: the first start in a prefix loads
  // the DLLs from disk.
  for (int run = -1; run < runs; ++run) {
    Started a = Start(argv[1], L"TForm1");
    Stop(a);
    Started b = Start(argv[2], L"BareForm");
    Stop(b);
    Started c = Start(argv[3], L"OneEditForm");
    Stop(c);
    if (run < 0) continue;
    program.push_back(a.milliseconds);
    bare.push_back(b.milliseconds);
    oneEdit.push_back(c.milliseconds);
  }
  std::printf("start to first shown window, median of %d: radixon.exe %.1f ms, bare window %.1f ms (ratio %.3f), "
              "one-edit window %.1f ms (ratio %.3f)\n",
              runs, Median(program), Median(bare), Median(program) / Median(bare), Median(oneEdit),
              Median(program) / Median(oneEdit));

  Started a = Start(argv[1], L"TForm1");
  HWND input = GetDlgItem(a.window, kInputId);
  std::vector<double> keys = KeyTimes(input, 2000);
  const std::wstring base2 = Text(GetDlgItem(a.window, FieldId(15)));
  SendMessageW(a.window, WM_COMMAND, MAKEWPARAM(CommandId(Command::ShowSteps), 0), 0);
  HWND steps = FindWindowW(kStepsClassName.c_str(), nullptr);
  HWND stepsText = steps != nullptr ? GetDlgItem(steps, StepsControlId(kStepsControls.size() - 1)) : nullptr;
  std::vector<double> open;
  std::vector<double> closed;
  // Closed and open in turn, so that both meet the same machine.
  for (int round = 0; round < 4 && stepsText != nullptr; ++round) {
    ShowWindow(steps, SW_HIDE);
    const std::vector<double> without = KeyTimes(input, 500);
    closed.insert(closed.end(), without.begin(), without.end());
    SendMessageW(a.window, WM_COMMAND, MAKEWPARAM(CommandId(Command::ShowSteps), 0), 0);
    const std::vector<double> with = KeyTimes(input, 500, stepsText);
    open.insert(open.end(), with.begin(), with.end());
  }
  Stop(a);
  Started b = Start(argv[2], L"BareForm");
  std::vector<double> bareKeys = KeyTimes(GetDlgItem(b.window, kInputId), 2000);
  Stop(b);
  if (stepsText == nullptr) {
    std::fprintf(stderr, "F7 showed no steps window\n");
    return 1;
  }
  // The last key was Backspace: 922337203685477580 in base 2.
  const bool updated = base2 == L"110011001100110011001100110011001100110011001100110011001100";
  std::printf("key press to fields updated, 2000 keys: radixon.exe median %.3f ms, p99 %.3f ms; "
              "bare edit median %.3f ms%s\n",
              Median(keys), Percentile(keys, 0.99), Median(bareKeys), updated ? "" : " (FIELDS NOT UPDATED)");
  std::printf("key press to fields updated, 2000 keys each: steps window closed median %.3f ms, open median %.3f ms, "
              "ratio %.3f\n",
              Median(closed), Median(open), Median(open) / Median(closed));
  return updated ? 0 : 1;
}
