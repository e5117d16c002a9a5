#include "calculatorwindow.h"

#include "accessibility.h"
#include "calculation.h"
#include "colours.h"
#include "dialogprompts.h"
#include "filestore.h"
#include "formcontrols.h"
#include "layout.h"
#include "shortcuts.h"
#include "singlelinepaste.h"
#include "steps.h"
#include "steptext.h"
#include "textprint.h"
#include "windowstate.h"

#include <windowsx.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr DWORD kCalculatorStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX;
constexpr DWORD kCalculatorExStyle = 0;
// The smallest client size at 96 DPI: the expression, the list and a few
// lines of the text.
constexpr int kMinimumWidth = 280;
constexpr int kMinimumHeight = 200;

// Posted on a change of the expression or the base, once for a burst of
// them: the text follows when the keys have been handled.
constexpr UINT kRecomputeMessage = WM_APP + 1;
constexpr UINT_PTR kRecomputeTimer = 1;

constexpr std::size_t kExpressionIndex = 1;
constexpr std::size_t kListIndex = 3;
constexpr std::size_t kWordsIndex = 4;
constexpr std::size_t kWarningIndex = 5;
constexpr std::size_t kTextIndex = 6;
static_assert(kCalculatorControls[kExpressionIndex].kind == ControlKind::Expression);
static_assert(kCalculatorControls[kListIndex].kind == ControlKind::BaseList);
static_assert(kCalculatorControls[kWordsIndex].name == u"CheckBox3");
static_assert(kCalculatorControls[kWarningIndex].kind == ControlKind::Warning);
static_assert(kCalculatorControls[kTextIndex].kind == ControlKind::StepsText);

struct CalculatorState final : WindowState {
  ~CalculatorState() override {
    if (warningMarked) ClearLiveRegion(warning);
    if (font != nullptr) DeleteObject(font);
    DestroyAcceleratorTable(ownerShortcuts);
  }

  UINT dpi = USER_DEFAULT_SCREEN_DPI;
  HFONT font = nullptr;
  std::array<HWND, kCalculatorControls.size()> controls{};
  HWND expression = nullptr;
  HWND list = nullptr;
  HWND words = nullptr;
  HWND warning = nullptr;
  HWND text = nullptr;
  // The main window's keys that act here too.
  HACCEL ownerShortcuts = nullptr;
  // The mistake's line is a live region once it first has one to show.
  bool warningMarked = false;
  Radix target = kDefaultAnswerBase;
  // A recomputation is posted or waiting for the keys to be handled.
  bool pending = false;
  // The mistake shown, and where it stands in the expression.
  std::u16string error;
  std::optional<std::size_t> errorAt;
  std::unique_ptr<SavePrompts> savePrompts;
  std::unique_ptr<FileStore> fileStore;
  CalculatorPrinter printer = PrintWithDialog;
};

CalculatorState* StateOf(HWND window) { return static_cast<CalculatorState*>(WindowStateOf(window)); }

// Works out the expression in the chosen base and shows it: the mistake's
// line, or the answer and its steps. What did not change is not redrawn.
void Recompute(CalculatorState& state) {
  Calculation calculation = Calculate(ToU16(TextOf(state.expression)), state.target);
  state.errorAt = calculation.errorAt;
  if (calculation.error != state.error) {
    state.error = std::move(calculation.error);
    // Marked when it first has something to say: the accessibility runtime
    // stays out of the window's making.
    if (!state.error.empty() && !state.warningMarked) state.warningMarked = MarkLiveRegion(state.warning);
    SetText(state.warning, state.error);
    ShowWindow(state.warning, state.error.empty() ? SW_HIDE : SW_SHOWNA);
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, state.warning, OBJID_CLIENT, CHILDID_SELF);
  }
  ShowStepLines(state.text, DrawnLines(calculation.steps), Checked(state.words), state.dpi);
}

// A change of the expression or the base: the text follows after the
// edit and the list have drawn their own change.
void ScheduleRecompute(CalculatorState& state) {
  if (state.pending) return;
  state.pending = true;
  PostMessageW(state.window, kRecomputeMessage, 0, 0);
}

void RunScheduled(CalculatorState& state) {
  if (!state.pending) return;
  // Behind keys still queued, for their last: a timer's message comes only
  // when no other is waiting.
  if (HIWORD(GetQueueStatus(QS_KEY)) != 0) {
    SetTimer(state.window, kRecomputeTimer, USER_TIMER_MINIMUM, nullptr);
    return;
  }
  KillTimer(state.window, kRecomputeTimer);
  state.pending = false;
  Recompute(state);
  UpdateWindow(state.text);
}

// Saves or prints the text as shown; a mistake or an empty expression has
// none, and nothing is asked.
void Save(CalculatorState& state) {
  const std::vector<DrawnLine>& lines = StepLinesOf(state.text);
  if (lines.empty()) return;
  SaveText(DrawnText(lines, u"\n", StepWordsOf(state.text)), *state.savePrompts, *state.fileStore);
}

void Print(CalculatorState& state) {
  const std::vector<DrawnLine>& lines = StepLinesOf(state.text);
  if (lines.empty()) return;
  state.printer(state.window, CalculationTitle(ToU16(TextOf(state.expression)), state.target), lines,
                StepWordsOf(state.text));
}

SIZE ClientSizeOf(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return {client.right, client.bottom};
}

// Returns the rectangle of every control at Dpi in a client area of Width
// by Height pixels: as FilledRect has them at 96 DPI, their margins to the
// right and bottom edges scaled.
std::array<Rect, kCalculatorControls.size()> LayoutAt(int width, int height, unsigned dpi) {
  std::array<Rect, kCalculatorControls.size()> rects;
  std::transform(kCalculatorControls.begin(), kCalculatorControls.end(), rects.begin(),
                 [=](const ControlEntry& entry) {
                   Rect rect = ScaleForDpi(entry.rect, dpi);
                   if (entry.fills || entry.widens) rect.width += width - ScaleForDpi(kCalculatorClientWidth, dpi);
                   if (entry.fills) rect.height += height - ScaleForDpi(kCalculatorClientHeight, dpi);
                   return rect;
                 });
  return rects;
}

// Puts every control where the form has it for the client size.
void ApplyLayout(CalculatorState& state) {
  const SIZE client = ClientSizeOf(state.window);
  const auto rects = LayoutAt(static_cast<int>(client.cx), static_cast<int>(client.cy), state.dpi);
  for (std::size_t i = 0; i < kCalculatorControls.size(); ++i) {
    Rect rect = rects[i];
    const ControlKind kind = kCalculatorControls[i].kind;
    if (kind == ControlKind::Caption) FitCaption(state.controls[i], state.font, state.dpi, rect);
    const int height = kind == ControlKind::BaseList ? OpenListHeight(rect, state.dpi) : rect.height;
    SetWindowPos(state.controls[i], nullptr, rect.x, rect.y, rect.width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    if (kind == ControlKind::BaseList) FitBaseList(state.controls[i], rect.height, state.dpi);
  }
}

void SetFonts(CalculatorState& state) {
  HFONT old = state.font;
  state.font = CreateFormFont(state.dpi);
  SetControlFonts(kCalculatorControls, state.controls, state.font);
  if (old != nullptr) DeleteObject(old);
}

// The controls in the form's order: each caption right before the control
// it names, so that accessibility finds the name, and Tab goes from the
// expression to the list, to "Словами" and to the text.
BOOL OnCreate(HWND window, LPCREATESTRUCTW create) {
  if (!LoadStepsTextLibrary()) return FALSE;
  auto* state = new CalculatorState;
  AttachWindowState(window, state);
  state->dpi = GetDpiForWindow(window);
  state->ownerShortcuts = CreateShortcuts(kOwnedWindowCommands);
  state->savePrompts = MakeDialogPrompts(window);
  state->fileStore = MakeFileStore();
  for (std::size_t i = 0; i < kCalculatorControls.size(); ++i) {
    const ControlEntry& entry = kCalculatorControls[i];
    const WindowClass kind = ClassOf(entry.kind);
    HWND control = CreateWindowExW(kind.exStyle, kind.name, ToWide(entry.caption).c_str(), kind.style, 0, 0, 0, 0,
                                   window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(CalculatorControlId(i))),
                                   create->hInstance, nullptr);
    if (control == nullptr) return FALSE;
    state->controls[i] = control;
  }
  state->expression = state->controls[kExpressionIndex];
  state->list = state->controls[kListIndex];
  state->words = state->controls[kWordsIndex];
  state->warning = state->controls[kWarningIndex];
  state->text = state->controls[kTextIndex];
  AddBaseItems(state->list);
  SendMessageW(state->list, CB_SETCURSEL, BaseListIndex(state->target), 0);
  if (ScreenReaderRuns()) SendMessageW(state->words, BM_SETCHECK, BST_CHECKED, 0);
  KeepPastesOnOneLine(state->expression);
  AttachStepText(state->text, {[state] { Save(*state); }, [state] { Print(*state); }});
  AnnotateAccessible(state->list, {[list = state->list] { return std::optional(CaptionBefore(list)); },
                                   [list = state->list] { return std::optional(TextOf(list)); }});
  SetFonts(*state);
  SetClientSize(window,
                {ScaleForDpi(kCalculatorClientWidth, state->dpi), ScaleForDpi(kCalculatorClientHeight, state->dpi)},
                state->dpi);
  ApplyLayout(*state);
  state->firstFocus = state->expression;
  state->lastFocus = state->expression;
  return TRUE;
}

void OnCommand(HWND window, int id, HWND control, UINT code) {
  CalculatorState& state = *StateOf(window);
  if (id == IDCANCEL) {
    ShowWindow(window, SW_HIDE);
    return;
  }
  // Enter in the expression takes the caret to the mistake.
  if (id == IDOK && control == nullptr) {
    if (state.errorAt && GetFocus() == state.expression) {
      const auto at = static_cast<WPARAM>(*state.errorAt);
      SendMessageW(state.expression, EM_SETSEL, at, static_cast<LPARAM>(at));
    }
    return;
  }
  if (control == state.expression && code == EN_CHANGE) return ScheduleRecompute(state);
  if (control == state.list && code == CBN_SELCHANGE) {
    const auto index = static_cast<int>(SendMessageW(state.list, CB_GETCURSEL, 0, 0));
    if (index < 0) return;
    state.target = BaseAtListIndex(index);
    ScheduleRecompute(state);
  }
  if (control == state.words && code == BN_CLICKED) {
    ShowStepLines(state.text, StepLinesOf(state.text), Checked(state.words), state.dpi);
  }
}

// The mistake's line in the warning's colour, as the main window's.
HBRUSH OnCtlColorStatic(HWND window, HDC dc, HWND control, int) {
  const CalculatorState& state = *StateOf(window);
  if (control != state.warning) return FORWARD_WM_CTLCOLORSTATIC(window, dc, control, DefWindowProcW);
  HIGHCONTRASTW contrast{sizeof contrast, 0, nullptr};
  const bool high = SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
                    (contrast.dwFlags & HCF_HIGHCONTRASTON);
  const auto rgb = [](COLORREF colour) { return Rgb{GetRValue(colour), GetGValue(colour), GetBValue(colour)}; };
  const Rgb colour = WarningColour(rgb(GetSysColor(COLOR_BTNFACE)), rgb(GetSysColor(COLOR_BTNTEXT)), high);
  SetTextColor(dc, RGB(colour.red, colour.green, colour.blue));
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return GetSysColorBrush(COLOR_BTNFACE);
}

void OnSize(HWND window, UINT, int, int) { ApplyLayout(*StateOf(window)); }

void OnGetMinMaxInfo(HWND window, LPMINMAXINFO info) {
  const CalculatorState& state = *StateOf(window);
  const SIZE minimum =
      FrameSizeFor(window, {ScaleForDpi(kMinimumWidth, state.dpi), ScaleForDpi(kMinimumHeight, state.dpi)}, state.dpi);
  info->ptMinTrackSize = {minimum.cx, minimum.cy};
}

void OnDpiChanged(HWND window, UINT dpi, const RECT* suggested) {
  CalculatorState& state = *StateOf(window);
  state.dpi = dpi;
  SetFonts(state);
  SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
               suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
  ApplyLayout(state);
  ShowStepLines(state.text, StepLinesOf(state.text), StepWordsOf(state.text), dpi);
}

LRESULT CALLBACK CalculatorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (const std::optional<LRESULT> common = CommonWindowMessage(window, message, wParam, lParam)) return *common;
  switch (message) {
    HANDLE_MSG(window, WM_CREATE, OnCreate);
    HANDLE_MSG(window, WM_COMMAND, OnCommand);
    HANDLE_MSG(window, WM_CTLCOLORSTATIC, OnCtlColorStatic);
    HANDLE_MSG(window, WM_SIZE, OnSize);
    HANDLE_MSG(window, WM_GETMINMAXINFO, OnGetMinMaxInfo);
    HANDLE_MSG(window, WM_DPICHANGED, OnDpiChanged);
    case kRecomputeMessage:
      RunScheduled(*StateOf(window));
      return 0;
    case WM_TIMER:
      if (wParam == kRecomputeTimer) RunScheduled(*StateOf(window));
      return 0;
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
      // The warning's colour is chosen against the system's colours.
      InvalidateRect(StateOf(window)->warning, nullptr, TRUE);
      return DefWindowProcW(window, message, wParam, lParam);
    // Closing only hides it: the expression and the base stay while the
    // program runs.
    case WM_CLOSE:
      ShowWindow(window, SW_HIDE);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

HWND CreateCalculatorWindow(HWND owner) {
  const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE));
  if (!RegisterWindowClass(instance, kCalculatorClassName.c_str(), CalculatorProc)) return nullptr;
  return CreateWindowExW(kCalculatorExStyle, kCalculatorClassName.c_str(), ToWide(kCalculatorFormTitle).c_str(),
                         kCalculatorStyle, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                         instance, nullptr);
}

void ShowCalculatorWindow(HWND calculator, HWND other) {
  CalculatorState* state = StateOf(calculator);
  if (state == nullptr) return;
  if (!IsWindowVisible(calculator)) {
    PlaceBesideOwner(calculator, other);
    ShowWindow(calculator, SW_SHOW);
  }
  SetForegroundWindow(calculator);
  state->lastFocus = state->expression;
  SetFocus(state->expression);
}

void SetCalculatorSavePrompts(HWND calculator, std::unique_ptr<SavePrompts> prompts) {
  if (CalculatorState* state = StateOf(calculator)) state->savePrompts = std::move(prompts);
}

void SetCalculatorFileStore(HWND calculator, std::unique_ptr<FileStore> store) {
  if (CalculatorState* state = StateOf(calculator)) state->fileStore = std::move(store);
}

void SetCalculatorPrinter(HWND calculator, CalculatorPrinter printer) {
  if (CalculatorState* state = StateOf(calculator)) state->printer = std::move(printer);
}

bool TranslateCalculatorMessage(HWND calculator, MSG& message) {
  CalculatorState* state = StateOf(calculator);
  if (state == nullptr || (message.hwnd != calculator && !IsChild(calculator, message.hwnd))) return false;
  if (TranslateStepTextKeys(state->text, message)) return true;
  if (TranslateOwnerShortcuts(calculator, state->ownerShortcuts, message)) return true;
  return IsDialogMessageW(calculator, &message) != 0;
}
