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
#include "owned_window_keys.h"
#include "codes.h"
#include "codes_window_inputs.h"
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

// The keys of Text: all of it but its last character to start with, then
// that character and Backspace in turn.
std::vector<double> KeysAtTheEnd(HWND form, HWND edit, const std::wstring& text, int keys) {
  return KeyTimes(form, edit, text.substr(0, text.size() - 1), text.back(), keys);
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
  const std::vector<double> stepsKeys = KeysAtTheEnd(form, input, stepsInput, keys);
  const std::wstring stepsLast = keys % 2 == 0 ? stepsInput.substr(0, stepsInput.size() - 1) : stepsInput;
  same &= FirstShownLine(stepsText) == FirstLine(SolutionSteps(ToU16(stepsLast), 16, 2), stepsText);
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
  std::printf("%d keys each\n", keys);
  Report("key to the steps shown (64 characters)", stepsKeys);
  for (const CodesWindowInput& typed : CodesWindowInputs()) {
    Choose(codes, control(u"ComboBox4"), static_cast<int>(typed.kind));
    if (typed.kind != CodeKind::Ip) Choose(codes, control(u"ComboBox5"), typed.widthIndex);
    Drain(form);
    const std::wstring text = ToWide(typed.input);
    const std::vector<double> times = KeysAtTheEnd(form, control(u"Edit21"), text, keys);
    // An even count of keys ends on the input less its last character.
    const std::wstring last = keys % 2 == 0 ? text.substr(0, text.size() - 1) : text;
    const bool shown = FirstShownLine(control(u"RichEdit3")) ==
                       FirstLine(CodesShown(typed.kind, typed.WidthBits(), ToU16(last)).steps, control(u"RichEdit3"));
    if (!shown) std::printf("THE TEXT SHOWN FOR %s IS NOT THE CORE'S\n", typed.name);
    same &= shown;
    Report((std::string("key in «Коды»: ") + typed.name).c_str(), times);
  }
  DestroyWindow(form);
  Drain(form);
  return same ? 0 : 1;
}
