// Benchmark of the steps window of radixon.exe under Wine:
//   steps_window_bench RADIXON.exe [KEYS]
// For an input of 64 and of 32,767 characters (read in base 16, steps to
// base 2 and 3):
// 1. A key in the main window, a character and Backspace in turn at the
//    input's end, with the steps window closed and open: the time until the
//    main window has written its fields (the steps follow after it; the next
//    key waits for them, untimed).
// 2. The steps' own work: a new target chosen in the steps window (3 and 2
//    in turn) returns once the steps are worked out, their lines replaced
//    and drawn. Beside it, a bare RichEdit of the same size in a thread of
//    this program is given the same text (the same RTF) and drawn, through
//    the same kind of sent message: the yardstick the steps are held to.
// The window's text is checked against the core's steps for the last input.
#include "bench_helpers.h"
#include "display.h"
#include "drawn.h"
#include "formcontrols.h"
#include "layout.h"
#include "steps.h"
#include "steps_input.h"
#include "stepswindow.h"
#include "steptext.h"
#include "tform1.h"

#include <richedit.h>

#include <future>
#include <thread>

namespace {

std::wstring LongText(HWND control) {
  std::wstring text(static_cast<std::size_t>(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

// What the steps text holds for Lines: the characters of every run as they
// are (RichEdit raises and lowers them), CR LF between lines.
std::wstring ShownText(const std::vector<DrawnLine>& lines) {
  std::wstring text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += L"\r\n";
    for (const StepRun& run : lines[i].runs) text += ToWide(run.text);
  }
  return text;
}

void AwaitSteps(HWND text, LRESULT length) {
  const double begin = Now();
  while (SendMessageW(text, WM_GETTEXTLENGTH, 0, 0) == length && Now() - begin < 5000) Sleep(0);
}

// Puts Input less its last character into the field, then sends that
// character and Backspace in turn; returns the time of each. With Steps
// (the steps text) each key waits, untimed, for the steps to follow.
std::vector<double> KeyTimes(HWND input, const std::wstring& text, int keys, HWND steps = nullptr) {
  const std::wstring start = text.substr(0, text.size() - 1);
  SendMessageW(input, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(start.c_str()));
  SendMessageW(input, EM_SETSEL, static_cast<WPARAM>(start.size()), static_cast<LPARAM>(start.size()));
  if (steps != nullptr) Sleep(300);
  std::vector<double> times;
  for (int i = 0; i < keys; ++i) {
    const LRESULT length = steps != nullptr ? SendMessageW(steps, WM_GETTEXTLENGTH, 0, 0) : 0;
    const double begin = Now();
    SendMessageW(input, WM_CHAR, i % 2 == 0 ? text.back() : L'\b', 1);
    times.push_back(Now() - begin);
    if (steps != nullptr) AwaitSteps(steps, length);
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

// The yardstick: a bare RichEdit in a window of another thread, which
// streams the RTF a sent WM_APP points to and draws it.
constexpr UINT kStreamMessage = WM_APP;

LRESULT CALLBACK BareProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kStreamMessage) {
    HWND edit = GetWindow(window, GW_CHILD);
    StreamRtf(edit, *reinterpret_cast<const std::string*>(lParam));
    UpdateWindow(edit);
    return 0;
  }
  if (message == WM_CLOSE) {
    DestroyWindow(window);
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// Starts the thread of the bare RichEdit, of Size, and returns its window.
HWND StartBareRichEdit(SIZE size, std::thread& thread) {
  std::promise<HWND> made;
  std::future<HWND> window = made.get_future();
  thread = std::thread([size, &made] {
    LoadStepsTextLibrary();
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = BareProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"BareSteps";
    RegisterClassW(&windowClass);
    HWND frame = CreateWindowExW(0, L"BareSteps", L"bare", WS_OVERLAPPED | WS_VISIBLE, 0, 0, size.cx + 40,
                                 size.cy + 60, nullptr, nullptr, windowClass.hInstance, nullptr);
    const WindowClass kind = ClassOf(ControlKind::StepsText);
    HWND edit = CreateWindowExW(kind.exStyle, kind.name, L"", kind.style, 0, 0, size.cx, size.cy, frame, nullptr,
                                windowClass.hInstance, nullptr);
    SendMessageW(edit, EM_SETTARGETDEVICE, 0, 1);
    SendMessageW(edit, EM_EXLIMITTEXT, 0, 1 << 24);
    made.set_value(frame);
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  });
  return window.get();
}

std::vector<double> BareTimes(HWND bare, const Readout& readout, int choices) {
  const int halfPoints = StepTextHalfPoints(USER_DEFAULT_SCREEN_DPI);
  const std::string rtf[2] = {StepLinesRtf(DrawnLines(SolutionSteps(readout, 3)), false, halfPoints),
                              StepLinesRtf(DrawnLines(SolutionSteps(readout, 2)), false, halfPoints)};
  std::vector<double> times;
  for (int i = 0; i < choices; ++i) {
    const double begin = Now();
    SendMessageW(bare, kStreamMessage, 0, reinterpret_cast<LPARAM>(&rtf[i % 2]));
    times.push_back(Now() - begin);
  }
  return times;
}

SIZE ClientSizeOf(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return {client.right, client.bottom};
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: steps_window_bench RADIXON.exe [KEYS]\n");
    return 2;
  }
  const int keys = argc > 2 ? _wtoi(argv[2]) : 400;
  Started program = Start(argv[1], L"TForm1");
  HWND input = GetDlgItem(program.window, kInputId);
  HWND baseList = GetDlgItem(program.window, kBaseListId);
  SendMessageW(baseList, CB_SETCURSEL, BaseListIndex(16), 0);
  SendMessageW(program.window, WM_COMMAND, MAKEWPARAM(kBaseListId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(baseList));
  // Windows lets an edit hold 32,767 characters until told otherwise; Wine
  // stops typing at 30,000.
  SendMessageW(input, EM_SETLIMITTEXT, 32767, 0);
  SendMessageW(program.window, WM_COMMAND, MAKEWPARAM(CommandId(Command::ShowSteps), 0), 0);
  HWND steps = FindWindowW(kStepsClassName.c_str(), nullptr);
  HWND shown = steps != nullptr ? GetDlgItem(steps, StepsControlId(kStepsControls.size() - 1)) : nullptr;
  if (shown == nullptr || !IsWindowVisible(steps)) {
    std::fprintf(stderr, "F7 showed no steps window\n");
    Stop(program);
    return 1;
  }
  std::thread bareThread;
  HWND bare = StartBareRichEdit(ClientSizeOf(shown), bareThread);

  bool updated = true;
  for (const std::size_t length : {std::size_t{64}, std::size_t{32767}}) {
    const std::wstring text = ToWide(StepsBenchInput(length));
    ShowWindow(steps, SW_HIDE);
    const std::vector<double> closed = KeyTimes(input, text, keys);
    SendMessageW(program.window, WM_COMMAND, MAKEWPARAM(CommandId(Command::ShowSteps), 0), 0);
    const std::vector<double> open = KeyTimes(input, text, keys, shown);
    // The last key was Backspace.
    const Readout readout = ReadoutFor(ToU16(text.substr(0, text.size() - 1)), 16);
    const std::vector<double> targets = TargetTimes(steps, keys);
    const std::vector<double> bareTimes = BareTimes(bare, readout, keys);
    // The last target was 2.
    const bool same = LongText(shown) == ShownText(DrawnLines(SolutionSteps(readout, 2)));
    updated = updated && same;
    std::printf("%zu characters, %d keys: a key with the steps window closed median %.3f ms, open median %.3f ms "
                "(ratio %.3f); the steps' own work median %.3f ms, p99 %.3f ms; a bare RichEdit given the same text "
                "median %.3f ms (ratio %.3f)%s\n",
                length, keys, Median(closed), Median(open), Median(open) / Median(closed), Median(targets),
                Percentile(targets, 0.99), Median(bareTimes), Median(targets) / Median(bareTimes),
                same ? "" : " (STEPS NOT UPDATED)");
  }
  PostMessageW(bare, WM_CLOSE, 0, 0);
  bareThread.join();
  Stop(program);
  return updated ? 0 : 1;
}
