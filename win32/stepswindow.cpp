#include "stepswindow.h"

#include "accessibility.h"
#include "dialogprompts.h"
#include "filestore.h"
#include "formcontrols.h"
#include "layout.h"
#include "savecommand.h"
#include "shortcuts.h"
#include "steptext.h"
#include "textprint.h"
#include "windowstate.h"

#include <windowsx.h>

#include <array>
#include <optional>
#include <utility>

namespace {

constexpr DWORD kStepsStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX;
constexpr DWORD kStepsExStyle = 0;

constexpr std::size_t kListIndex = 1;
constexpr std::size_t kHornerIndex = 2;
constexpr std::size_t kWordsIndex = 3;
constexpr std::size_t kTextIndex = 4;
static_assert(kStepsControls[kListIndex].kind == ControlKind::BaseList);
static_assert(kStepsControls[kHornerIndex].name == u"CheckBox1");
static_assert(kStepsControls[kWordsIndex].name == u"CheckBox2");
static_assert(kStepsControls[kTextIndex].kind == ControlKind::StepsText);

// Posted to the window when the main window has a new reading: it arrives
// once the main window has handled the change, and one is posted however
// many changes come before it.
constexpr UINT kFollowMessage = WM_APP + 1;
// The follow waits behind keys still queued, for their last.
constexpr UINT_PTR kFollowTimer = 1;

struct StepsState final : WindowState {
  ~StepsState() override {
    if (font != nullptr) DeleteObject(font);
    DestroyAcceleratorTable(ownerShortcuts);
  }

  HWND owner = nullptr;
  UINT dpi = USER_DEFAULT_SCREEN_DPI;
  HFONT font = nullptr;
  std::array<HWND, kStepsControls.size()> controls{};
  HWND list = nullptr;
  HWND horner = nullptr;
  HWND words = nullptr;
  HWND text = nullptr;
  // The main window's keys that act here too.
  HACCEL ownerShortcuts = nullptr;
  Radix target = kDefaultStepsTarget;
  // The main window's reading, as it gave it last; the steps read the input
  // from it, not again.
  Readout readout;
  bool followPending = false;
  std::unique_ptr<SavePrompts> savePrompts;
  std::unique_ptr<FileStore> fileStore;
  StepsPrinter printer = PrintWithDialog;
};

StepsState* StateOf(HWND steps) { return static_cast<StepsState*>(WindowStateOf(steps)); }

// Puts the steps of the reading into the text, for the target and the
// check boxes as they stand.
void Refresh(StepsState& state) {
  const Steps steps = SolutionSteps(state.readout, state.target, StepsOptions{Checked(state.horner)});
  ShowStepLines(state.text, DrawnLines(steps), Checked(state.words), state.dpi);
}

// The steps follow the main window: after it has drawn its change, and
// after the last of the keys that are still waiting.
void Follow(StepsState& state) {
  if (!state.followPending) return;
  if (HIWORD(GetQueueStatus(QS_KEY)) != 0) {
    SetTimer(state.window, kFollowTimer, USER_TIMER_MINIMUM, nullptr);
    return;
  }
  KillTimer(state.window, kFollowTimer);
  state.followPending = false;
  if (!IsWindowVisible(state.window)) return;
  UpdateWindow(state.owner);
  Refresh(state);
  UpdateWindow(state.text);
}

void Save(StepsState& state) {
  SaveText(DrawnText(StepLinesOf(state.text), u"\n", StepWordsOf(state.text)), *state.savePrompts, *state.fileStore);
}

void Print(StepsState& state) {
  state.printer(state.window, StepsTitle(state.readout, state.target), StepLinesOf(state.text),
                StepWordsOf(state.text));
}

SIZE ClientSizeOf(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return {client.right, client.bottom};
}

// Puts every control where the form has it for the client size, in the
// font of the window's DPI.
void ApplyLayout(const StepsState& state) {
  const SIZE client = ClientSizeOf(state.window);
  const auto rects = StepsLayoutFor(static_cast<int>(client.cx), static_cast<int>(client.cy), state.dpi);
  PlaceControls(kStepsControls, state.controls, rects, state.font, state.dpi);
}

void SetFonts(StepsState& state) {
  HFONT old = state.font;
  state.font = CreateFormFont(state.dpi);
  SetControlFonts(kStepsControls, state.controls, state.font);
  if (old != nullptr) DeleteObject(old);
}

// The controls in the form's order, which is the Tab order: the caption
// right before the list it names, so that accessibility finds the list's
// name.
BOOL OnCreate(HWND window, LPCREATESTRUCTW create) {
  if (!LoadStepsTextLibrary()) return FALSE;
  auto* state = new StepsState;
  AttachWindowState(window, state);
  state->owner = create->hwndParent;
  state->dpi = GetDpiForWindow(window);
  state->ownerShortcuts = CreateShortcuts(kOwnedWindowCommands);
  state->savePrompts = MakeDialogPrompts(window);
  state->fileStore = MakeFileStore();
  for (std::size_t i = 0; i < kStepsControls.size(); ++i) {
    const ControlEntry& entry = kStepsControls[i];
    const WindowClass kind = ClassOf(entry.kind);
    HWND control = CreateWindowExW(kind.exStyle, kind.name, ToWide(entry.caption).c_str(), kind.style, 0, 0, 0, 0,
                                   window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(StepsControlId(i))),
                                   create->hInstance, nullptr);
    if (control == nullptr) return FALSE;
    state->controls[i] = control;
  }
  state->list = state->controls[kListIndex];
  state->horner = state->controls[kHornerIndex];
  state->words = state->controls[kWordsIndex];
  state->text = state->controls[kTextIndex];
  AddBaseItems(state->list);
  SendMessageW(state->list, CB_SETCURSEL, BaseListIndex(state->target), 0);
  if (ScreenReaderRuns()) SendMessageW(state->words, BM_SETCHECK, BST_CHECKED, 0);
  AttachStepText(state->text, {[window] { Save(*StateOf(window)); }, [window] { Print(*StateOf(window)); }});
  AnnotateAccessible(state->list, {[list = state->list] { return std::optional(CaptionBefore(list)); },
                                   [list = state->list] { return std::optional(TextOf(list)); }});
  SetFonts(*state);
  SetClientSize(window, {ScaleForDpi(kStepsClientWidth, state->dpi), ScaleForDpi(kStepsClientHeight, state->dpi)},
                state->dpi);
  ApplyLayout(*state);
  state->firstFocus = state->list;
  state->lastFocus = state->list;
  return TRUE;
}

void OnCommand(HWND window, int id, HWND control, UINT code) {
  StepsState& state = *StateOf(window);
  if (id == IDCANCEL) {
    ShowWindow(window, SW_HIDE);
    return;
  }
  if (control == state.list && code == CBN_SELCHANGE) {
    const auto index = static_cast<int>(SendMessageW(state.list, CB_GETCURSEL, 0, 0));
    if (index < 0) return;
    state.target = BaseAtListIndex(index);
    Refresh(state);
    UpdateWindow(state.text);
  }
  if ((control == state.horner || control == state.words) && code == BN_CLICKED) Refresh(state);
}

void OnSize(HWND window, UINT, int, int) { ApplyLayout(*StateOf(window)); }

void OnGetMinMaxInfo(HWND window, LPMINMAXINFO info) {
  const StepsState& state = *StateOf(window);
  const SIZE minimum = FrameSizeFor(
      window, {ScaleForDpi(kStepsMinimumWidth, state.dpi), ScaleForDpi(kStepsMinimumHeight, state.dpi)}, state.dpi);
  info->ptMinTrackSize = {minimum.cx, minimum.cy};
}

void OnDpiChanged(HWND window, UINT dpi, const RECT* suggested) {
  StepsState& state = *StateOf(window);
  state.dpi = dpi;
  SetFonts(state);
  SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
               suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
  ApplyLayout(state);
  if (IsWindowVisible(window)) Refresh(state);
}

LRESULT CALLBACK StepsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (const std::optional<LRESULT> common = CommonWindowMessage(window, message, wParam, lParam)) return *common;
  switch (message) {
    HANDLE_MSG(window, WM_CREATE, OnCreate);
    HANDLE_MSG(window, WM_COMMAND, OnCommand);
    HANDLE_MSG(window, WM_SIZE, OnSize);
    HANDLE_MSG(window, WM_GETMINMAXINFO, OnGetMinMaxInfo);
    HANDLE_MSG(window, WM_DPICHANGED, OnDpiChanged);
    case kFollowMessage:
      Follow(*StateOf(window));
      return 0;
    case WM_TIMER:
      if (wParam == kFollowTimer) Follow(*StateOf(window));
      return 0;
    // Closing only hides it: the target and the check boxes stay while the
    // program runs.
    case WM_CLOSE:
      ShowWindow(window, SW_HIDE);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

HWND CreateStepsWindow(HWND owner) {
  const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE));
  if (!RegisterWindowClass(instance, kStepsClassName.c_str(), StepsProc)) return nullptr;
  return CreateWindowExW(kStepsExStyle, kStepsClassName.c_str(), ToWide(kStepsFormTitle).c_str(), kStepsStyle,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, instance,
                         nullptr);
}

void ShowStepsWindow(HWND steps, const Readout& readout, HWND other) {
  StepsState* state = StateOf(steps);
  if (state == nullptr) return;
  if (!IsWindowVisible(steps)) {
    PlaceBesideOwner(steps, other);
    state->readout = readout;
    Refresh(*state);
    ShowWindow(steps, SW_SHOW);
  }
  SetForegroundWindow(steps);
  state->lastFocus = state->list;
  SetFocus(state->list);
}

void UpdateStepsWindow(HWND steps, const Readout& readout) {
  StepsState* state = StateOf(steps);
  if (state == nullptr || !IsWindowVisible(steps)) return;
  state->readout = readout;
  if (state->followPending) return;
  state->followPending = PostMessageW(steps, kFollowMessage, 0, 0) != 0;
}

bool TranslateStepsMessage(HWND steps, MSG& message) {
  StepsState* state = StateOf(steps);
  if (state == nullptr) return false;
  if (message.hwnd != steps && !IsChild(steps, message.hwnd)) return false;
  if (TranslateStepTextKeys(state->text, message)) return true;
  if (TranslateOwnerShortcuts(steps, state->ownerShortcuts, message)) return true;
  return IsDialogMessageW(steps, &message) != 0;
}

void SetStepsSavePrompts(HWND steps, std::unique_ptr<SavePrompts> prompts) {
  StateOf(steps)->savePrompts = std::move(prompts);
}

void SetStepsFileStore(HWND steps, std::unique_ptr<FileStore> store) { StateOf(steps)->fileStore = std::move(store); }

void SetStepsPrinter(HWND steps, StepsPrinter printer) { StateOf(steps)->printer = std::move(printer); }
