#include "ownedwindow.h"

#include "accessibility.h"
#include "dialogprompts.h"
#include "formcontrols.h"
#include "layout.h"
#include "noresult.h"
#include "shortcuts.h"
#include "steptext.h"
#include "textprint.h"
#include "windowsrelease.h"
#include "texts.h"
#include "warningline.h"
#include "windowplace.h"
#include "wintext.h"

#include <windowsx.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Without WS_VISIBLE the window starts hidden, and ShowOwnedWindow decides where and when it
// appears.
constexpr DWORD kOwnedStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX;
constexpr DWORD kOwnedExStyle = 0;

// Posted for a refresh, once however many changes come before it.
constexpr UINT kRefreshMessage = WM_APP + 1;
// The command the help's key sends: below the menu's, above Enter's and
// Escape's.
constexpr int kHelpCommandId = CommandId(Command::None) - 1;
// The refresh waits behind keys still queued, for their last.
constexpr UINT_PTR kRefreshTimer = 1;

// What CreateOwnedWindow gives the window's creation: the state, and
// whether the window took it, which it then frees with itself.
struct Creation {
  OwnedWindowState* state = nullptr;
  bool taken = false;
};

SIZE ClientSizeOf(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return {client.right, client.bottom};
}

// Puts every control where the form has it for the client size.
void ApplyLayout(const OwnedWindowState& state) {
  if (state.controls.size() != state.form.controls.size()) return;
  const SIZE client = ClientSizeOf(state.window);
  const std::vector<Rect> rects =
      ResizedLayoutFor(state.form, static_cast<int>(client.cx), static_cast<int>(client.cy), state.dpi);
  PlaceControls(state.form.controls, state.controls, rects, state.font, state.dpi);
}

// Gives every control the font of the window's DPI.
void SetFonts(OwnedWindowState& state) {
  HFONT old = state.font;
  state.font = CreateFormFont(state.dpi);
  SetControlFonts(state.form.controls, state.controls, state.font);
  // Deleted only after the controls have the new font, since they still draw with the old one
  // until then.
  if (old != nullptr) DeleteObject(old);
}

// The lines of a file and of a page, broken at one width whatever the
// window's, drawn or in words as the window shows them.
std::vector<DrawnLine> FileLines(const OwnedWindowState& state) {
  return DrawnLines(StepsOf(state.text), {kFileLineWidth, StepWordsOf(state.text)});
}

// Saves or prints the text as shown, in words when they are; for a text
// that holds no result, nothing is asked, and a message says why: for the
// print too through the save's prompts, the window's one message box.
void Save(OwnedWindowState& state) {
  RefreshNow(state);
  if (const std::optional<std::u16string> refused = NothingToSave(state.NoResult())) {
    state.savePrompts->ReportError(*refused);
    return;
  }
  SaveText(DrawnText(FileLines(state), u"\n", StepWordsOf(state.text)), *state.savePrompts, *state.fileStore);
}

void Print(OwnedWindowState& state) {
  RefreshNow(state);
  if (const std::optional<std::u16string> refused = NothingToPrint(state.NoResult())) {
    state.savePrompts->ReportError(*refused);
    return;
  }
  state.printer(state.window, state.Title(), FileLines(state), StepWordsOf(state.text));
}

// The same steps again, drawn or in words, at the window's DPI.
void Reshow(const OwnedWindowState& state, bool words) {
  ShowSteps(state.text, StepsOf(state.text), words, state.dpi);
}

bool MakeControls(HWND window, const CREATESTRUCTW& create, OwnedWindowState& state) {
  if (!LoadStepsTextLibrary()) return false;
  state.owner = create.hwndParent;
  state.dpi = DpiOfWindow(window);
  state.ownerShortcuts = CreateShortcuts(kOwnedWindowCommands);
  state.savePrompts = MakeDialogPrompts(window);
  state.fileStore = MakeFileStore();
  state.printer = PrintWithDialog;
  if (!state.form.help.key.Empty()) {
    state.help = MakeHelpBox(window);
    state.helpShortcut = CreateShortcut(state.form.help.key, kHelpCommandId);
  }
  const std::span<const ControlEntry> entries = state.form.controls;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const ControlEntry& entry = entries[i];
    const WindowClass kind = ClassOf(entry.kind);
    HWND control = CreateWindowExW(
        kind.exStyle, kind.name, ToWide(entry.caption).c_str(), kind.style, 0, 0, 0, 0, window,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(state.firstId + static_cast<int>(i))), create.hInstance,
        nullptr);
    if (control == nullptr) return false;
    state.controls.push_back(control);
    if (entry.kind == ControlKind::BaseList) state.list = control;
    if (entry.kind == ControlKind::Warning) state.warning = control;
    if (entry.kind == ControlKind::StepsText) state.text = control;
    for (const std::u16string_view item : entry.items) {
      SendMessageW(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(item).c_str()));
    }
    if (!entry.items.empty()) SendMessageW(control, CB_SETCURSEL, 0, 0);
    // Windows names a list by its caption and tells its choice as its
    // value; Wine's own object does neither, so each list says both itself.
    if (IsDropDown(entry.kind)) {
      AnnotateAccessible(control, {[control] { return std::optional(CaptionBefore(control)); },
                                   [control] { return std::optional(TextOf(control)); }});
    }
    // "Словами" is the check box of its caption in every window of worked
    // text.
    if (entry.kind == ControlKind::CheckBox && entry.caption == texts::kWordsCheck) state.words = control;
  }
  if (state.words == nullptr || state.text == nullptr) return false;
  if (state.list != nullptr) {
    AddBaseItems(state.list, state.form.lastBase);
    SendMessageW(state.list, CB_SETCURSEL, BaseListIndex(state.target), 0);
  }
  if (ScreenReaderRuns()) SendMessageW(state.words, BM_SETCHECK, BST_CHECKED, 0);
  OwnedWindowState* own = &state;
  AttachStepText(state.text, {[own] { Save(*own); }, [own] { Print(*own); }});
  SetFonts(state);
  SetClientSize(window,
                {ScaleForDpi(state.form.client.width, state.dpi), ScaleForDpi(state.form.client.height, state.dpi)},
                state.dpi);
  ApplyLayout(state);
  state.firstFocus = state.controls[state.form.focus];
  state.lastFocus = state.firstFocus;
  state.Created();
  return true;
}

// The text follows after the owner and this window have drawn their
// change, and after the last of the keys that are still waiting: a timer's
// message comes only when no other is.
void RunRefresh(OwnedWindowState& state) {
  // Both the posted message and the timer lead here; one that arrives after the work is done finds
  // nothing pending and stops.
  if (!state.refreshPending) return;
  // The high word tells which kinds of message are in the queue now. While a key waits, the
  // refresh stays pending, so further changes post nothing, and setting the same timer again only
  // restarts it.
  if (HIWORD(GetQueueStatus(QS_KEY)) != 0) {
    SetTimer(state.window, kRefreshTimer, USER_TIMER_MINIMUM, nullptr);
    return;
  }
  KillTimer(state.window, kRefreshTimer);
  // Cleared before Refresh runs, so that a change made during it can schedule another.
  state.refreshPending = false;
  if (!IsWindowVisible(state.window)) return;
  // Paints the owner's waiting changes at once, before the calculation can hold them up.
  UpdateWindow(state.owner);
  state.Refresh();
  UpdateWindow(state.text);
}

void OnCommand(OwnedWindowState& state, int id, HWND control, UINT code) {
  if (id == IDCANCEL) {
    ShowWindow(state.window, SW_HIDE);
    return;
  }
  if (id == kHelpCommandId && control == nullptr) {
    if (state.help) state.help->ShowHelp(state.form.help.title, state.form.help.text);
    return;
  }
  if (control != nullptr && control == state.list && code == CBN_SELCHANGE) {
    const auto index = static_cast<int>(SendMessageW(state.list, CB_GETCURSEL, 0, 0));
    if (index < 0) return;
    state.target = BaseAtListIndex(index);
    state.TargetChanged();
    return;
  }
  if (control != nullptr && control == state.words && code == BN_CLICKED) {
    Reshow(state, Checked(state.words));
    return;
  }
  state.Command(id, control, code);
}

void OnGetMinMaxInfo(const OwnedWindowState& state, MINMAXINFO& info) {
  const SIZE smallest{ScaleForDpi(state.form.minimum.width, state.dpi),
                      ScaleForDpi(state.form.minimum.height, state.dpi)};
  const SIZE minimum = FrameSizeFor(state.window, smallest, state.dpi);
  info.ptMinTrackSize = {minimum.cx, minimum.cy};
}

void OnDpiChanged(OwnedWindowState& state, UINT dpi, const RECT& suggested) {
  // Set first, since the font, the layout and the text all read it. The font follows before the
  // window is resized, because the resize already lays the controls out and measures captions with
  // it.
  state.dpi = dpi;
  SetFonts(state);
  SetWindowPos(state.window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  ApplyLayout(state);
  // Passes on the mode the text is shown in, so a change of DPI never switches between drawing and
  // words.
  Reshow(state, StepWordsOf(state.text));
}

LRESULT CALLBACK OwnedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* creation = static_cast<Creation*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
    AttachWindowState(window, creation->state);
    creation->taken = true;
  }
  if (const std::optional<LRESULT> common = CommonWindowMessage(window, message, wParam, lParam)) return *common;
  OwnedWindowState& state = *OwnedStateOf(window);
  switch (message) {
    case WM_CREATE:
      return MakeControls(window, *reinterpret_cast<const CREATESTRUCTW*>(lParam), state) ? 0 : -1;
    case WM_COMMAND:
      OnCommand(state, GET_WM_COMMAND_ID(wParam, lParam), GET_WM_COMMAND_HWND(wParam, lParam),
                GET_WM_COMMAND_CMD(wParam, lParam));
      return 0;
    case WM_SIZE:
      ApplyLayout(state);
      return 0;
    case WM_GETMINMAXINFO:
      OnGetMinMaxInfo(state, *reinterpret_cast<MINMAXINFO*>(lParam));
      return 0;
    case WM_DPICHANGED:
      OnDpiChanged(state, HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case kRefreshMessage:
      RunRefresh(state);
      return 0;
    case WM_TIMER:
      if (wParam == kRefreshTimer) {
        RunRefresh(state);
      } else if (const std::optional<LRESULT> own = state.Message(message, wParam, lParam)) {
        return *own;
      }
      return 0;
    // Closing only hides it: what it holds stays while the program runs.
    case WM_CLOSE:
      ShowWindow(window, SW_HIDE);
      return 0;
    case WM_CTLCOLORSTATIC:
      if (state.warning != nullptr && reinterpret_cast<HWND>(lParam) == state.warning) {
        return reinterpret_cast<LRESULT>(PaintWarningLine(reinterpret_cast<HDC>(wParam)));
      }
      return DefWindowProcW(window, message, wParam, lParam);
    // The warning's colour is chosen against the system's colours.
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
      if (state.warning != nullptr) InvalidateRect(state.warning, nullptr, TRUE);
      return DefWindowProcW(window, message, wParam, lParam);
    default:
      if (const std::optional<LRESULT> own = state.Message(message, wParam, lParam)) return *own;
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

// Where an owned window stands and the sizes the rule may give it: its
// form's first size with its frame, and the smallest the window lets
// itself be made.
placement::OwnedWindow StandingOf(HWND window, const OwnedWindowState& state) {
  const placement::Size extra = FrameExtraOf(window);
  MINMAXINFO limits{};
  SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  const placement::Size minimum{
      std::max(ScaleForDpi(state.form.minimum.width, state.dpi) + extra.width, static_cast<int>(limits.ptMinTrackSize.x)),
      std::max(ScaleForDpi(state.form.minimum.height, state.dpi) + extra.height,
               static_cast<int>(limits.ptMinTrackSize.y))};
  return {FrameOf(window),
          {ScaleForDpi(state.form.client.width, state.dpi) + extra.width,
           ScaleForDpi(state.form.client.height, state.dpi) + extra.height},
          minimum};
}

struct OpenWindows {
  std::vector<HWND> windows;
  std::vector<placement::OwnedWindow> standing;
};

struct OwnedSearch {
  HWND owner;
  HWND except;
  std::vector<HWND> found;
};

// EnumThreadWindows' callback (a __stdcall function on 32-bit Windows):
// keeps Window in the OwnedSearch at Data if it is one of the owner's open
// windows.
BOOL CALLBACK KeepOpenOwned(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<OwnedSearch*>(data);
  if (window != search.except && GetWindow(window, GW_OWNER) == search.owner && IsWindowVisible(window) &&
      OwnedStateOf(window) != nullptr) {
    search.found.push_back(window);
  }
  return TRUE;
}

// The windows Owner owns that stand open, but Except, in the order they
// opened.
OpenWindows OpenWindowsOf(HWND owner, HWND except = nullptr) {
  OwnedSearch search{owner, except, {}};
  EnumThreadWindows(GetWindowThreadProcessId(owner, nullptr), KeepOpenOwned, reinterpret_cast<LPARAM>(&search));
  std::sort(search.found.begin(), search.found.end(),
            [](HWND a, HWND b) { return OwnedStateOf(a)->opening < OwnedStateOf(b)->opening; });
  OpenWindows open{search.found, {}};
  for (HWND window : open.windows) open.standing.push_back(StandingOf(window, *OwnedStateOf(window)));
  return open;
}

// Moves each open window whose frame the rule changed.
void Apply(const OpenWindows& open, const std::vector<Rect>& frames) {
  for (std::size_t i = 0; i < open.windows.size(); ++i) {
    if (frames[i] != open.standing[i].frame) SetFrame(open.windows[i], frames[i]);
  }
}

// Puts Window, one of the windows its owner owns, about to be shown, where
// the placement rule opens it among the owner's other open windows, and
// moves or makes smaller those of them the rule says.
void PlaceOpeningWindow(HWND window) {
  OwnedWindowState* state = OwnedStateOf(window);
  HWND owner = GetWindow(window, GW_OWNER);
  if (state == nullptr || owner == nullptr) return;
  const OpenWindows open = OpenWindowsOf(owner, window);
  const placement::OwnedWindow own = StandingOf(window, *state);
  const std::vector<Rect> frames =
      placement::Opened(WorkAreaOf(owner), FrameOf(owner), open.standing, own.preferred, own.minimum);
  Apply(open, frames);
  SetFrame(window, frames.back());
  static std::uint64_t openings = 0;
  state->opening = ++openings;
}

}  // namespace

OwnedWindowState::~OwnedWindowState() {
  if (warningMarked) ClearLiveRegion(warning);
  if (font != nullptr) DeleteObject(font);
  if (ownerShortcuts != nullptr) DestroyAcceleratorTable(ownerShortcuts);
  if (helpShortcut != nullptr) DestroyAcceleratorTable(helpShortcut);
}

void OwnedWindowState::ShowWarning(std::u16string_view shown) { ShowWarningLine(warning, shown, warningMarked); }

std::u16string OwnedWindowState::NoResult() const { return StepsOf(text).noResult; }

OwnedWindowState* OwnedStateOf(HWND window) {
  // The cast below is valid only for windows of this procedure. The class's procedure is compared,
  // not the window's own, so subclassing a window does not hide its state. Any other window gives
  // null, which callers take as nothing to do.
  if (window == nullptr || GetClassLongPtrW(window, GCLP_WNDPROC) != reinterpret_cast<ULONG_PTR>(OwnedWindowProc)) {
    return nullptr;
  }
  return static_cast<OwnedWindowState*>(WindowStateOf(window));
}

HWND CreateOwnedWindow(HWND owner, std::unique_ptr<OwnedWindowState> state) {
  const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE));
  const wchar_t* className = state->className.c_str();
  if (!RegisterWindowClass(instance, className, OwnedWindowProc)) return nullptr;
  Creation creation{state.get()};
  HWND window = CreateWindowExW(kOwnedExStyle, className, ToWide(state->form.title).c_str(), kOwnedStyle, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, instance, &creation);
  // Once the window has taken the state, it frees it with itself, made or not.
  if (creation.taken) static_cast<void>(state.release());
  return window;
}

void RefreshNow(OwnedWindowState& state) {
  if (!state.refreshPending) return;
  KillTimer(state.window, kRefreshTimer);
  state.refreshPending = false;
  state.Refresh();
}

void ScheduleRefresh(OwnedWindowState& state) {
  if (state.refreshPending) return;
  // If the post fails, nothing is marked as pending and the next change tries again.
  state.refreshPending = PostMessageW(state.window, kRefreshMessage, 0, 0) != 0;
}

void ShowOwnedWindow(HWND window) {
  OwnedWindowState* state = OwnedStateOf(window);
  if (state == nullptr) return;
  if (!IsWindowVisible(window)) {
    PlaceOpeningWindow(window);
    state->Refresh();
    ShowWindow(window, SW_SHOW);
  }
  SetForegroundWindow(window);
  state->lastFocus = state->firstFocus;
  SetFocus(state->firstFocus);
}

bool TranslateOwnedWindowMessage(HWND window, MSG& message) {
  if (message.hwnd != window && !IsChild(window, message.hwnd)) return false;
  OwnedWindowState* state = OwnedStateOf(window);
  if (state == nullptr) return false;
  if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) state->KeyDown(message);
  if (TranslateStepTextKeys(state->text, message)) return true;
  if (state->helpShortcut != nullptr && TranslateAcceleratorW(window, state->helpShortcut, &message) != 0) return true;
  if (TranslateOwnerShortcuts(window, state->ownerShortcuts, message)) return true;
  return IsDialogMessageW(window, &message) != 0;
}

// Like the two setters below, takes effect only on a window of this kind; for another the object
// passed in is simply destroyed.
void SetOwnedSavePrompts(HWND window, std::unique_ptr<SavePrompts> prompts) {
  if (OwnedWindowState* state = OwnedStateOf(window)) state->savePrompts = std::move(prompts);
}

void SetOwnedFileStore(HWND window, std::unique_ptr<FileStore> store) {
  if (OwnedWindowState* state = OwnedStateOf(window)) state->fileStore = std::move(store);
}

void SetOwnedPrinter(HWND window, TextPrinter printer) {
  if (OwnedWindowState* state = OwnedStateOf(window)) state->printer = std::move(printer);
}

void SetOwnedHelpPrompt(HWND window, std::unique_ptr<HelpPrompt> prompt) {
  OwnedWindowState* state = OwnedStateOf(window);
  if (state != nullptr && state->help) state->help = std::move(prompt);
}

void MoveOwnedWindowsAside(HWND owner) {
  const OpenWindows open = OpenWindowsOf(owner);
  if (open.windows.empty()) return;
  Apply(open, placement::MovedAside(WorkAreaOf(owner), FrameOf(owner), open.standing));
}
