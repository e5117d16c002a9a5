// Benchmark of the window of calculations ("Вычисления") under Wine, in
// this process, on the window code the program runs:
//   calculator_window_bench [KEYS]
// 1. A key in the main window's input (a digit and Backspace in turn at the
//    end of the widest decimal input), with the window of calculations never
//    opened, then again after it was opened and closed: the time until the
//    main window has handled the key and everything it posted and painted.
// 2. With the window open on the basic exam's sum, its last character and
//    Backspace in turn at the end of the expression: the time until the
//    window has worked the expression out, shown the text and painted, as
//    the user sees it.
// Each is timed in blocks of keys that take turns with the same keys in a
// bare edit of this process, so that a busy machine weighs on both alike;
// the ratio to the bare edit is the figure to compare.
// The text shown is checked against the core's for the exam's sum.
#include "bench_helpers.h"
#include "calculation.h"
#include "calculatorwindow.h"
#include "drawn.h"
#include "formcontrols.h"
#include "layout.h"
#include "shortcuts.h"
#include "tform1.h"

#include <commctrl.h>
#include <objbase.h>
#include <richedit.h>

namespace {

// Handles every message waiting, posted ones, paints and timers included.
void Drain(HWND form) {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (TranslateFormMessage(form, message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Puts Start into Edit, then sends Last and Backspace in turn; returns the
// time of each key until the window has handled all it caused.
std::vector<double> KeyTimes(HWND form, HWND edit, const std::wstring& start, wchar_t last, int keys) {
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

std::wstring RichText(HWND edit) {
  std::wstring text(1 << 16, L'\0');
  TEXTRANGEW range{{0, -1}, text.data()};
  text.resize(static_cast<std::size_t>(SendMessageW(edit, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range))));
  return text;
}

// What the text holds for the core's lines: each run's characters as they
// are (RichEdit raises and lowers them), one CR between lines.
std::wstring ShownText(const std::vector<DrawnLine>& lines) {
  std::wstring text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += L'\r';
    for (const StepRun& run : lines[i].runs) text += ToWide(run.text);
  }
  return text;
}

struct Paired {
  std::vector<double> window;
  std::vector<double> bare;
};

// Keys as KeyTimes gives them, in Edit and in Bare by turns, Block keys at
// a time.
Paired PairedKeyTimes(HWND form, HWND edit, HWND bare, const std::wstring& start, wchar_t last, int keys) {
  constexpr int kBlock = 50;
  Paired paired;
  for (int done = 0; done < keys; done += kBlock) {
    for (const double t : KeyTimes(form, edit, start, last, kBlock)) paired.window.push_back(t);
    for (const double t : KeyTimes(form, bare, start, last, kBlock)) paired.bare.push_back(t);
  }
  return paired;
}

void Report(const char* what, const Paired& times) {
  std::printf("%s: median %.3f ms, p99 %.3f ms; bare edit median %.3f ms; ratio %.2f\n", what, Median(times.window),
              Percentile(times.window, 0.99), Median(times.bare), Median(times.window) / Median(times.bare));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int keys = argc > 1 ? _wtoi(argv[1]) : 1000;
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  HWND form = CreateForm1(GetModuleHandleW(nullptr));
  ShowWindow(form, SW_SHOW);
  SetForegroundWindow(form);
  Drain(form);
  HWND input = GetDlgItem(form, kInputId);
  HWND bare = CreateWindowExW(WS_EX_CLIENTEDGE, WC_EDITW, L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0,
                              300, 60, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);

  const std::wstring decimal = L"922337203685477580";
  const Paired neverOpened = PairedKeyTimes(form, input, bare, decimal, L'7', keys);

  SendMessageW(form, WM_COMMAND, MAKEWPARAM(CommandId(Command::ShowCalculator), 0), 0);
  Drain(form);
  HWND calculator = FindWindowW(kCalculatorClassName.c_str(), nullptr);
  if (calculator == nullptr || !IsWindowVisible(calculator)) {
    std::fprintf(stderr, "F8 showed no window of calculations\n");
    return 1;
  }
  HWND expression = GetDlgItem(calculator, CalculatorControlId(1));
  HWND text = GetDlgItem(calculator, CalculatorControlId(kCalculatorControls.size() - 1));
  const std::wstring sum = L"10111101₂ + 1101₈ + 111₁₆";
  const Paired calculation = PairedKeyTimes(form, expression, bare, sum.substr(0, sum.size() - 1), sum.back(), keys);
  // The last key was Backspace: the sum without its last digit.
  const std::u16string shownFor = ToU16(sum.substr(0, sum.size() - 1));
  const bool same = RichText(text) == ShownText(DrawnLines(Calculate(shownFor, 10).steps));

  SendMessageW(calculator, WM_CLOSE, 0, 0);
  Drain(form);
  SetForegroundWindow(form);
  SetFocus(input);
  const Paired afterClosed = PairedKeyTimes(form, input, bare, decimal, L'7', keys);

  std::printf("%d keys each\n", keys);
  Report("main window key, calculations never opened", neverOpened);
  Report("main window key, calculations opened and closed", afterClosed);
  Report("key in the expression to the text shown, exam's sum", calculation);
  if (!same) std::printf("THE TEXT SHOWN IS NOT THE CORE'S\n");
  DestroyWindow(bare);
  DestroyWindow(form);
  Drain(form);
  return same ? 0 : 1;
}
