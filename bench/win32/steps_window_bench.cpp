// Benchmark of the steps window of radixon.exe under Wine:
//   steps_window_bench RADIXON.exe [KEYS]
// With the steps window open (F7), a character sent to the input field
// returns once the main window has recalculated its fields and the steps
// window has worked out the steps and put them into its text: the time to
// the steps text updated, not to its repaint, which follows. For an input
// of 64 and of 32,767 characters (read in base 16, steps to base 2), a key
// and Backspace in turn at its end; the same keys with the window closed
// show what the steps add, and a new target chosen in the steps window
// (2 and 3 in turn) times the steps alone, without the main window's
// fields. The window's text is checked against the core's steps for the
// last input.
#include "bench_helpers.h"
#include "layout.h"
#include "steps.h"
#include "steps_input.h"
#include "stepswindow.h"
#include "tform1.h"

namespace {

std::wstring LongText(HWND control) {
  std::wstring text(static_cast<std::size_t>(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

// What the steps text holds for Steps: the characters of every run as they
// are (RichEdit raises and lowers them), CR LF between lines.
std::wstring ShownText(const Steps& steps) {
  std::wstring text;
  const auto newLine = [&] {
    if (!text.empty()) text += L"\r\n";
  };
  for (std::size_t i = 0; i < steps.parts.size(); ++i) {
    if (i > 0) text += L"\r\n";
    if (!steps.parts[i].heading.empty()) {
      newLine();
      text += ToWide(steps.parts[i].heading);
    }
    for (const StepLine& line : steps.parts[i].lines) {
      newLine();
      for (const StepRun& run : line) text += ToWide(run.text);
    }
  }
  return text;
}

// Puts Input less its last character into the field, then sends that
// character and Backspace in turn; returns the time of each.
std::vector<double> KeyTimes(HWND input, const std::wstring& text, int keys) {
  const std::wstring start = text.substr(0, text.size() - 1);
  SendMessageW(input, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(start.c_str()));
  SendMessageW(input, EM_SETSEL, static_cast<WPARAM>(start.size()), static_cast<LPARAM>(start.size()));
  std::vector<double> times;
  for (int i = 0; i < keys; ++i) {
    const double begin = Now();
    SendMessageW(input, WM_CHAR, i % 2 == 0 ? text.back() : L'\b', 1);
    times.push_back(Now() - begin);
  }
  return times;
}

// Chooses the targets 3 and 2 in turn in the steps window's list; returns
// the time of each choice.
std::vector<double> TargetTimes(HWND steps, int choices) {
  HWND list = GetDlgItem(steps, StepsControlId(1));
  std::vector<double> times;
  for (int i = 0; i < choices; ++i) {
    const Radix target = i % 2 == 0 ? 3 : 2;
    const double begin = Now();
    SendMessageW(list, CB_SETCURSEL, BaseListIndex(target), 0);
    SendMessageW(steps, WM_COMMAND, MAKEWPARAM(StepsControlId(1), CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    times.push_back(Now() - begin);
  }
  return times;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: steps_window_bench RADIXON.exe [KEYS]\n");
    return 2;
  }
  const int keys = argc > 2 ? _wtoi(argv[2]) : 1000;
  Started program = Start(argv[1], L"TForm1");
  HWND input = GetDlgItem(program.window, kInputId);
  HWND baseList = GetDlgItem(program.window, kBaseListId);
  SendMessageW(baseList, CB_SETCURSEL, BaseListIndex(16), 0);
  SendMessageW(program.window, WM_COMMAND, MAKEWPARAM(kBaseListId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(baseList));
  // Windows lets an edit hold 32,767 characters until told otherwise; Wine
  // stops typing at 30,000.
  SendMessageW(input, EM_SETLIMITTEXT, 32767, 0);

  bool updated = true;
  for (const std::size_t length : {std::size_t{64}, std::size_t{32767}}) {
    const std::wstring text = ToWide(StepsBenchInput(length));
    const std::vector<double> closed = KeyTimes(input, text, keys);
    SendMessageW(program.window, WM_COMMAND, MAKEWPARAM(CommandId(Command::ShowSteps), 0), 0);
    HWND steps = FindWindowW(kStepsClassName.c_str(), nullptr);
    HWND shown = GetDlgItem(steps, StepsControlId(kStepsControls.size() - 1));
    if (steps == nullptr || !IsWindowVisible(steps) || shown == nullptr) {
      std::fprintf(stderr, "F7 showed no steps window\n");
      Stop(program);
      return 1;
    }
    const std::vector<double> open = KeyTimes(input, text, keys);
    const std::vector<double> targets = TargetTimes(steps, keys);
    // The last key was Backspace.
    const std::u16string last = ToU16(text.substr(0, text.size() - 1));
    const bool same = LongText(shown) == ShownText(SolutionSteps(last, 16, 2));
    updated = updated && same;
    std::printf("%zu characters, %d keys: steps window open median %.3f ms, p99 %.3f ms; closed median %.3f ms; "
                "a new target median %.3f ms%s\n",
                length, keys, Median(open), Percentile(open, 0.99), Median(closed), Median(targets),
                same ? "" : " (STEPS NOT UPDATED)");
    PostMessageW(steps, WM_CLOSE, 0, 0);
    Sleep(100);
  }
  Stop(program);
  return updated ? 0 : 1;
}
