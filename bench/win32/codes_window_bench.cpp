// Benchmark of the window of the codes ("Коды") under Wine, in this
// process, on the window code the program runs:
//   codes_window_bench [KEYS]
// With the window open on each input, its last character and Backspace in
// turn at the input's end: the time until the window has worked the codes
// out, shown the text and painted, as the user sees it. Beside them, a key
// in the main window (a character and Backspace in turn at the end of the
// steps' benchmark input of 64 characters, read in base 16) with the steps
// window open on base 2: the time until the fields and the steps are shown
// and painted, timed the same way. A key in «Коды» must cost no more than
// that one. The text shown is checked against the core's for each input.
#include "bench_helpers.h"
#include "codes.h"
#include "codeswindow.h"
#include "drawn.h"
#include "layout.h"
#include "shortcuts.h"
#include "steps.h"
#include "steps_input.h"
#include "stepswindow.h"
#include "steptext.h"
#include "tform1.h"

#include <commctrl.h>
#include <objbase.h>
#include <richedit.h>

#include <string>
#include <vector>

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

// Puts Text into Edit, then sends Backspace and Text's last character in
// turn; returns the time of each key until the window has handled all it
// caused. The last key puts the last character back.
std::vector<double> KeyTimes(HWND form, HWND edit, const std::wstring& text, int keys) {
  SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
  SendMessageW(edit, EM_SETSEL, text.size(), static_cast<LPARAM>(text.size()));
  Drain(form);
  std::vector<double> times;
  for (int i = 0; i < keys; ++i) {
    const double begin = Now();
    SendMessageW(edit, WM_CHAR, i % 2 == 0 ? L'\b' : text.back(), 1);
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

// The first line Text holds for Steps, broken at its width: its runs'
// characters as they are (RichEdit raises and lowers them).
std::wstring FirstLine(const Steps& steps, HWND text) {
  const std::vector<DrawnLine> lines = DrawnLines(steps, {StepTextWidth(text), false});
  std::wstring line;
  if (!lines.empty()) {
    for (const StepRun& run : lines.front().runs) line += ToWide(run.text);
  }
  return line;
}

std::wstring FirstShownLine(HWND text) {
  const std::wstring shown = RichText(text);
  return shown.substr(0, shown.find(L'\r'));
}

struct Typed {
  const char* name;
  CodeKind kind;
  int widthIndex;
  std::wstring input;
};

void Report(const char* what, const std::vector<double>& times) {
  std::printf("%-44s median %7.3f ms, p99 %7.3f ms\n", what, Median(times), Percentile(times, 0.99));
}

void Choose(HWND codes, HWND list, int index) {
  SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  SendMessageW(codes, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int keys = argc > 1 ? _wtoi(argv[1]) : 400;
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  HWND form = CreateForm1(GetModuleHandleW(nullptr));
  ShowWindow(form, SW_SHOW);
  SetForegroundWindow(form);
  Drain(form);
  bool same = true;

  // The steps window's key.
  HWND input = GetDlgItem(form, kInputId);
  HWND baseList = GetDlgItem(form, kBaseListId);
  SendMessageW(baseList, CB_SETCURSEL, BaseListIndex(16), 0);
  SendMessageW(form, WM_COMMAND, MAKEWPARAM(kBaseListId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(baseList));
  SendMessageW(form, WM_COMMAND, MAKEWPARAM(CommandId(Command::ShowSteps), 0), 0);
  Drain(form);
  HWND steps = FindWindowW(kStepsClassName.c_str(), nullptr);
  if (steps == nullptr || !IsWindowVisible(steps)) {
    std::fprintf(stderr, "F7 showed no steps window\n");
    return 1;
  }
  HWND stepsText = GetDlgItem(steps, StepsControlId(kStepsControls.size() - 1));
  SetForegroundWindow(form);
  SetFocus(input);
  const std::wstring stepsInput = ToWide(StepsBenchInput(64));
  const std::vector<double> stepsKeys = KeyTimes(form, input, stepsInput, keys);
  same &= FirstShownLine(stepsText) == FirstLine(SolutionSteps(ToU16(stepsInput), 16, 2), stepsText);
  SendMessageW(steps, WM_CLOSE, 0, 0);
  Drain(form);

  SetForegroundWindow(form);
  SendMessageW(form, WM_COMMAND, MAKEWPARAM(CommandId(Command::ShowCodes), 0), 0);
  Drain(form);
  HWND codes = FindWindowW(kCodesClassName.c_str(), nullptr);
  if (codes == nullptr || !IsWindowVisible(codes)) {
    std::fprintf(stderr, "F9 showed no window of the codes\n");
    return 1;
  }
  const auto control = [codes](std::u16string_view name) {
    return GetDlgItem(codes, CodesControlId(ControlIndex(kCodesControls, name)));
  };
  const Typed inputs[] = {
      {"sum in 8 bits", CodeKind::Integer, 0, L"65 + 97"},
      {"difference in 64 bits", CodeKind::Integer, 3, L"-9223372036854775807 - 9223372036854775807"},
      {"0.1 as single", CodeKind::Real, 0, L"0.1"},
      {"1e-320 as double", CodeKind::Real, 1, L"1e-320"},
      {"address", CodeKind::Ip, 0, L"192.168.32.160/28"},
      {"mask search", CodeKind::Ip, 0, L"10.8.5.1 и 10.8.6.200; узлов 300"},
  };
  std::printf("%d keys each\n", keys);
  Report("key to the steps shown (64 characters)", stepsKeys);
  for (const Typed& typed : inputs) {
    Choose(codes, control(u"ComboBox4"), static_cast<int>(typed.kind));
    if (typed.kind != CodeKind::Ip) Choose(codes, control(u"ComboBox5"), typed.widthIndex);
    Drain(form);
    const std::vector<double> times = KeyTimes(form, control(u"Edit21"), typed.input, keys);
    const unsigned width =
        typed.kind == CodeKind::Ip ? 0 : CodeWidths(typed.kind)[static_cast<std::size_t>(typed.widthIndex)];
    // An even count of keys ends on the input whole.
    const std::wstring last = keys % 2 == 0 ? typed.input : typed.input.substr(0, typed.input.size() - 1);
    const bool shown = FirstShownLine(control(u"RichEdit3")) == FirstLine(CodesShown(typed.kind, width, ToU16(last)).steps, control(u"RichEdit3"));
    if (!shown) std::printf("THE TEXT SHOWN FOR %s IS NOT THE CORE'S\n", typed.name);
    same &= shown;
    Report((std::string("key in «Коды»: ") + typed.name).c_str(), times);
  }
  DestroyWindow(form);
  Drain(form);
  return same ? 0 : 1;
}
