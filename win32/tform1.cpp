#include "tform1.h"

#include "aboutbox.h"
#include "accessibility.h"
#include "dialogprompts.h"
#include "display.h"
#include "filestore.h"
#include "formcontrols.h"
#include "form.h"
#include "layout.h"
#include "shortcuts.h"
#include "singlelinepaste.h"
#include "calculatorwindow.h"
#include "codeswindow.h"
#include "ownedwindow.h"
#include "stepswindow.h"
#include "texts.h"
#include "windowplace.h"
#include "windowsrelease.h"
#include "windowstate.h"
#include "warningline.h"
#include "wintext.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <array>
#include <vector>
#include <string>

namespace {

constexpr DWORD kFormStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kFormExStyle = 0;

struct FormState final : WindowState {
  ~FormState() override {
    DestroyAcceleratorTable(shortcuts);
    if (font != nullptr) DeleteObject(font);
  }

  HWND form = nullptr;
  UINT dpi = USER_DEFAULT_SCREEN_DPI;
  HFONT font = nullptr;
  // The height of a line of text in Font.
  int lineHeight = 0;
  HMENU menu = nullptr;
  HACCEL shortcuts = nullptr;
  // Null for one the window makes only after its first paint, until then.
  std::array<HWND, kControlCount> controls{};
  // The result fields in field order: Edit1 to Edit19, and their captions.
  std::array<HWND, kFieldCount> fields{};
  std::array<HWND, kFieldCount> captions{};
  HWND input = nullptr;
  HWND baseList = nullptr;
  HWND warning = nullptr;
  HWND label2 = nullptr;
  std::unique_ptr<SavePrompts> savePrompts;
  std::unique_ptr<FileStore> fileStore;
  std::unique_ptr<AboutPrompts> aboutPrompts;
  // The base the input is read in, named as the form names it (as Edit1 keeps its name).
  Radix SourceBase = kDefaultBase;
  ViewMode view = ViewMode::MainSystems;
  // What the fields show for the current input; hidden fields are filled
  // from it when their view is chosen.
  Readout readout = ReadoutFor({}, kDefaultBase);
  bool warningAnnotated = false;
  // The steps window, made when it is first asked for.
  HWND steps = nullptr;
  // The window of calculations, made on the first F8.
  HWND calculator = nullptr;
  // The window of the codes, made on the first F9.
  HWND codes = nullptr;
  // Being dragged: the windows it owns move aside once it is let go.
  bool moving = false;
};

FormState* StateOf(HWND form) { return static_cast<FormState*>(WindowStateOf(form)); }

// Gives the window the font of its DPI.
void MakeFont(FormState& state) {
  state.font = CreateFormFont(state.dpi);
  state.lineHeight = LineHeightOf(state.font);
}

// Puts the text of Field's base caption on the line of the field's text.
// An edit draws its line at the top of its formatting rectangle, inside its
// frame, where a static draws at its own top: so the caption keeps the top
// the form gives it and grows to a height whose middle is the middle of the
// field's line, and centres its text (SS_CENTERIMAGE). The field must be in
// its place and font already.
void LevelCaption(const FormState& state, std::size_t field) {
  HWND caption = state.captions[field];
  HWND edit = state.fields[field];
  RECT format{};
  SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  POINT line{0, format.top};
  MapWindowPoints(edit, state.form, &line, 1);
  RECT box{};
  GetWindowRect(caption, &box);
  MapWindowPoints(nullptr, state.form, reinterpret_cast<POINT*>(&box), 2);
  const int top = std::min(static_cast<int>(box.top), static_cast<int>(line.y));
  SetWindowPos(caption, nullptr, box.left, top, box.right - box.left, 2 * (line.y - top) + state.lineHeight,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// Returns where control Index goes for the layout's Rect: a caption widened
// to its text.
Rect FittedRect(const FormState& state, std::size_t index, Rect rect) {
  const ControlKind kind = kControls[index].kind;
  if (kind == ControlKind::Caption || kind == ControlKind::Text) {
    FitCaption(state.controls[index], state.font, state.dpi, rect);
  }
  return rect;
}

void Resize(HWND control, const Rect& rect) {
  SetWindowPos(control, nullptr, 0, 0, rect.width, rect.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Puts control Index where the layout's Rect has it, in the window's font:
// a caption widened to its text, the base list at the height of its row,
// a field's caption on the field's line. Moves it only where it is not
// there already, as a control just made is.
void PlaceControl(const FormState& state, std::size_t index, const Rect& rect) {
  HWND control = state.controls[index];
  const ControlEntry& entry = kControls[index];
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(state.font), FALSE);
  const Rect fitted = FittedRect(state, index, rect);
  const bool list = entry.kind == ControlKind::BaseList;
  RECT shown{};
  GetWindowRect(control, &shown);
  MapWindowPoints(nullptr, state.form, reinterpret_cast<POINT*>(&shown), 2);
  const Rect placed{fitted.x, fitted.y, fitted.width, list ? OpenListHeight(fitted, state.dpi) : fitted.height};
  if (placed != Rect{shown.left, shown.top, shown.right - shown.left, shown.bottom - shown.top}) {
    SetWindowPos(control, nullptr, placed.x, placed.y, placed.width, placed.height, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (list) FitBaseList(control, rect.height, state.dpi);
  if (entry.kind == ControlKind::ResultField) LevelCaption(state, static_cast<std::size_t>(entry.field));
}

// Puts every control where the layout has it at the window's new DPI, in
// the font of that DPI; one not made yet will be made there.
void ApplyLayout(FormState& state) {
  HFONT old = state.font;
  MakeFont(state);
  const std::array<Rect, kControlCount> rects = LayoutFor(state.dpi);
  for (std::size_t i = 0; i < kControlCount; ++i) {
    if (state.controls[i] != nullptr) PlaceControl(state, i, rects[i]);
  }
  if (old != nullptr) DeleteObject(old);
  InvalidateRect(state.form, nullptr, TRUE);
}

// Gives the window the client size of View at its DPI, below the menu bar.
void SizeForView(const FormState& state) {
  SetClientSize(state.form,
                {ScaleForDpi(LayoutOf(state.view).clientWidth, state.dpi), ScaleForDpi(kClientHeight, state.dpi)},
                state.dpi);
}

bool Shown(HWND control) { return (GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0; }

// Whether control Index waits until the window has first painted: the
// narrow view, which the window starts in, hides it (the right column's
// fields and their captions, two thirds of the controls, and the warning
// line, hidden while there is no warning).
bool MadeAfterFirstPaint(std::size_t index) {
  const ControlEntry& entry = kControls[index];
  if (entry.kind == ControlKind::Warning) return true;
  return entry.field >= 0 && !FieldShown(ViewMode::MainSystems, static_cast<std::size_t>(entry.field));
}

// Makes control Index where the layout puts it, as wide as its text, in
// the font of the window's DPI and shown only if the view shows it: every
// move, resize or hiding afterwards would cost the start-up its share.
bool MakeControl(FormState& state, std::size_t index) {
  const ControlEntry& entry = kControls[index];
  WindowClass kind = ClassOf(entry.kind);
  if (entry.field >= 0 && !FieldShown(state.view, static_cast<std::size_t>(entry.field))) kind.style &= ~WS_VISIBLE;
  if (entry.kind == ControlKind::Caption && entry.field >= 0) kind.style |= SS_CENTERIMAGE;
  const std::wstring text = ToWide(CaptionOf(entry));
  Rect rect = LayoutFor(state.dpi)[index];
  const Rect laidOut = rect;
  if (entry.kind == ControlKind::Caption || entry.kind == ControlKind::Text) {
    FitCaptionText(text, state.font, state.dpi, rect);
  }
  const int height = entry.kind == ControlKind::BaseList ? OpenListHeight(rect, state.dpi) : rect.height;
  HWND control = CreateWindowExW(kind.exStyle, kind.name, text.c_str(), kind.style, rect.x, rect.y,
                                 rect.width, height, state.form,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(index))),
                                 reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(state.form, GWLP_HINSTANCE)), nullptr);
  if (control == nullptr) return false;
  state.controls[index] = control;
  if (entry.kind == ControlKind::Caption && entry.field >= 0) {
    state.captions[static_cast<std::size_t>(entry.field)] = control;
  }
  if (entry.kind == ControlKind::ResultField) state.fields[static_cast<std::size_t>(entry.field)] = control;
  if (entry.kind == ControlKind::Warning) state.warning = control;
  // One made later goes where the table has it among the others, as if all
  // were made at once: Tab and accessibility follow that order, and a
  // field's caption is the control right before it.
  if (MadeAfterFirstPaint(index)) {
    SetWindowPos(control, state.controls[index - 1], 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(state.font), FALSE);
  if (entry.kind == ControlKind::BaseList) FitBaseList(control, laidOut.height, state.dpi);
  // The field's caption, made just before it, goes on the field's line
  // now that the line is there.
  if (entry.kind == ControlKind::ResultField) LevelCaption(state, static_cast<std::size_t>(entry.field));
  return true;
}

// Makes the next control left for after the first paint, a field with its
// caption or the warning line; returns whether it made one (none is left,
// or the system made none). In table order, so that the control before
// each is there.
bool MakeNextLaterRow(FormState& state) {
  const auto next = std::find(state.controls.begin(), state.controls.end(), nullptr);
  if (next == state.controls.end()) return false;
  const auto index = static_cast<std::size_t>(next - state.controls.begin());
  if (!MakeControl(state, index)) return false;
  return kControls[index].kind != ControlKind::Caption || MakeControl(state, index + 1);
}

void MakeEveryControl(FormState& state) {
  while (MakeNextLaterRow(state)) {
  }
}

void ShowReadout(FormState& state) {
  // Only the fields of the view are written: fifteen hidden fields would
  // cost a repaint and accessibility events on every key for nothing.
  for (std::size_t field = 0; field < kFieldCount; ++field) {
    if (!FieldShown(state.view, field)) continue;
    HWND edit = state.fields[field];
    SetText(edit, state.readout.FieldText(field));
    // A long rendering is wider than its field: keep its leading digits and
    // its sign in view.
    SendMessageW(edit, EM_SETSEL, 0, 0);
    SendMessageW(edit, EM_SCROLLCARET, 0, 0);
  }
  // A warning before the timer has made its line makes it at once.
  if (state.warning == nullptr && !state.readout.warning.empty()) MakeEveryControl(state);
  ShowWarningLine(state.warning, state.readout.warning, state.warningAnnotated);
}

// The timer that makes, once the window has painted, what the narrow view
// hides. A timer's message comes only when no other waits, the first paint
// included, and by then the window answers keys: the user sees the window
// sooner than if everything were made first.
constexpr UINT_PTR kLaterTimer = 1;

// Makes the rows left for later until a key or a click waits, which goes
// first; the timer's next message goes on.
void OnTimer(HWND form, UINT id) {
  if (id != kLaterTimer) return;
  FormState& state = *StateOf(form);
  while (!GetInputState()) {
    if (!MakeNextLaterRow(state)) {
      KillTimer(form, kLaterTimer);
      return;
    }
  }
}

// Marks the view's item in the menu.
void CheckViewItem(const FormState& state) {
  const int main = CommandId(Command::MainSystems);
  const int all = CommandId(Command::AllSystems);
  CheckMenuRadioItem(state.menu, std::min(main, all), std::max(main, all),
                     LayoutOf(state.view).mainSystemsChecked ? main : all, MF_BYCOMMAND);
}

void ApplyViewMode(FormState& state, ViewMode view) {
  if (view != ViewMode::MainSystems) MakeEveryControl(state);
  state.view = view;
  const ViewLayout layout = LayoutOf(view);
  CheckViewItem(state);
  SizeForView(state);
  // Wider, the window may pass the work area's edge.
  const Rect frame = FrameOf(state.form);
  PlaceOnWorkArea(state.form, {frame.x, frame.y});
  HWND focus = GetFocus();
  for (std::size_t field = 0; field < kFieldCount; ++field) {
    const bool shown = FieldShown(view, field);
    if (Shown(state.fields[field]) == shown) continue;
    ShowWindow(state.fields[field], shown ? SW_SHOWNA : SW_HIDE);
    ShowWindow(state.captions[field], shown ? SW_SHOWNA : SW_HIDE);
    // A hidden field cannot keep the keyboard.
    if (!shown && focus == state.fields[field]) SetFocus(state.input);
  }
  SetText(state.label2, layout.label2Caption);
  const std::size_t label2 = ControlIndex(u"Label2");
  Resize(state.label2, FittedRect(state, label2, LayoutFor(state.dpi)[label2]));
  ShowReadout(state);
}

// The steps window is given the same reading as the fields, on every
// change; it follows once this window has drawn its own.
void Recalculate(FormState& state) {
  state.readout = ReadoutFor(ToU16(TextOf(state.input)), state.SourceBase);
  ShowReadout(state);
  if (state.steps != nullptr) UpdateStepsWindow(state.steps, state.readout);
}

void ShowSteps(FormState& state) {
  if (state.steps == nullptr) state.steps = CreateStepsWindow(state.form);
  if (state.steps != nullptr) ShowStepsWindow(state.steps, state.readout);
}

HMENU CreateMainMenu() {
  HMENU bar = CreateMenu();
  for (const MenuEntry& menuEntry : kMenus) {
    HMENU menu = CreatePopupMenu();
    for (const MenuItem& item : menuEntry.items) {
      if (item.Separator()) {
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        continue;
      }
      std::wstring text = ToWide(item.text);
      if (!item.shortcut.Empty()) text += L'	' + ToWide(ShortcutText(item.shortcut));
      AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(CommandId(item.command)), text.c_str());
      if (item.checkGroup > 0) {
        // A radio mark from the start, for the unchecked items of the group too.
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE;
        info.fType = MFT_STRING | MFT_RADIOCHECK;
        SetMenuItemInfoW(menu, static_cast<UINT>(CommandId(item.command)), FALSE, &info);
      }
    }
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), ToWide(menuEntry.text).c_str());
  }
  return bar;
}

void CopyResults(FormState& state) {
  PutOnClipboard(state.form, ToWide(CopyText(LinesOf(FormSnapshot(state.form)), u"\r\n")));
}

// The form's creation: every control the narrow view shows, in the
// layout's order, then the start-up state (selector on 10, narrow view,
// SourceBase 10). The rest follow once the window has painted.
BOOL OnCreate(HWND form, LPCREATESTRUCTW) {
  auto* state = new FormState;
  AttachWindowState(form, state);
  state->form = form;
  // No DPI change arrives for the DPI the window is created at.
  state->dpi = DpiOfWindow(form);
  state->menu = GetMenu(form);
  state->shortcuts = CreateShortcuts();
  state->savePrompts = MakeDialogPrompts(form);
  state->fileStore = MakeFileStore();
  state->aboutPrompts = MakeAboutPrompts(form);

  MakeFont(*state);
  for (std::size_t i = 0; i < kControlCount; ++i) {
    if (!MadeAfterFirstPaint(i) && !MakeControl(*state, i)) return FALSE;
  }
  SetTimer(form, kLaterTimer, USER_TIMER_MINIMUM, nullptr);
  state->input = GetDlgItem(form, kInputId);
  state->baseList = GetDlgItem(form, kBaseListId);
  state->label2 = GetDlgItem(form, kLabel2Id);
  KeepPastesOnOneLine(state->input);
  // Windows names the list by its caption and tells its choice as its
  // value; Wine's own object does neither, so the list says both itself.
  AnnotateAccessible(state->baseList, {[list = state->baseList] { return std::optional(CaptionBefore(list)); },
                                       [list = state->baseList] { return std::optional(TextOf(list)); }});
  AddBaseItems(state->baseList);

  // FormCreate: setting the selection this way sends no change.
  SendMessageW(state->baseList, CB_SETCURSEL, BaseListIndex(kDefaultBase), 0);
  // The controls were made as the narrow view has them, every field at
  // "0" as the empty input reads: the view lacks only the menu's mark and
  // the window's size, and the window its place, the form's at 96 DPI
  // scaled to its own, on the work area.
  CheckViewItem(*state);
  SizeForView(*state);
  PlaceOnWorkArea(form, {ScaleForDpi(kFormLeft, state->dpi), ScaleForDpi(kFormTop, state->dpi)});
  state->SourceBase = kDefaultBase;
  state->firstFocus = state->input;
  state->lastFocus = state->input;
  return TRUE;
}

void OnCommand(HWND form, int id, HWND control, UINT code) {
  FormState& state = *StateOf(form);
  if (control == state.input && code == EN_CHANGE) return Recalculate(state);
  if (control == state.baseList && code == CBN_SELCHANGE) {
    const auto index = static_cast<int>(SendMessageW(state.baseList, CB_GETCURSEL, 0, 0));
    if (index < 0) return;
    state.SourceBase = BaseAtListIndex(index);
    return Recalculate(state);
  }
  if (control != nullptr) return;
  switch (CommandOf(id)) {
    case Command::Save:
      SaveResults(FormSnapshot(form), *state.savePrompts, *state.fileStore);
      break;
    case Command::Copy:
      CopyResults(state);
      break;
    case Command::Exit:
      DestroyWindow(form);
      break;
    case Command::MainSystems:
      ApplyViewMode(state, ViewMode::MainSystems);
      break;
    case Command::AllSystems:
      ApplyViewMode(state, ViewMode::AllSystems);
      break;
    case Command::ShowCalculator:
      if (state.calculator == nullptr) state.calculator = CreateCalculatorWindow(form);
      if (state.calculator != nullptr) ShowCalculatorWindow(state.calculator);
      break;
    case Command::ShowSteps:
      ShowSteps(state);
      break;
    case Command::ShowCodes:
      if (state.codes == nullptr) state.codes = CreateCodesWindow(form);
      if (state.codes != nullptr) ShowCodesWindow(state.codes);
      break;
    case Command::About:
      ShowAbout(*state.aboutPrompts);
      break;
    case Command::None:
    case Command::Count:
      break;
  }
}

// The warning line in red. The result fields are read-only edits, which
// Windows paints in the dialog colour: they get the window colour of the
// input, as the form has them and the Qt edition shows them.
HBRUSH OnCtlColorStatic(HWND form, HDC dc, HWND control, int) {
  const FormState& state = *StateOf(form);
  if (control == state.warning) return PaintWarningLine(dc);
  if (std::find(state.fields.begin(), state.fields.end(), control) != state.fields.end()) {
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return GetSysColorBrush(COLOR_WINDOW);
  }
  return FORWARD_WM_CTLCOLORSTATIC(form, dc, control, DefWindowProcW);
}

void OnDpiChanged(HWND form, UINT dpi, const RECT* suggested) {
  FormState& state = *StateOf(form);
  state.dpi = dpi;
  SetWindowPos(form, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
               suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
  // The suggested size may be a pixel off the exact client size.
  SizeForView(state);
  ApplyLayout(state);
}

// Once the window has moved or changed size, the windows it owns that it
// now covers move aside; while it is dragged, only once it is let go.
void OnWindowPosChanged(HWND form, const WINDOWPOS& position) {
  const FormState& state = *StateOf(form);
  constexpr UINT still = SWP_NOMOVE | SWP_NOSIZE;
  if ((position.flags & still) != still && !state.moving && !IsIconic(form)) MoveOwnedWindowsAside(form);
}

void OnDestroy(HWND form) {
  const FormState& state = *StateOf(form);
  if (state.warningAnnotated) ClearLiveRegion(state.warning);
  PostQuitMessage(0);
}

LRESULT CALLBACK FormProc(HWND form, UINT message, WPARAM wParam, LPARAM lParam) {
  if (const std::optional<LRESULT> common = CommonWindowMessage(form, message, wParam, lParam)) return *common;
  switch (message) {
    HANDLE_MSG(form, WM_CREATE, OnCreate);
    HANDLE_MSG(form, WM_COMMAND, OnCommand);
    HANDLE_MSG(form, WM_CTLCOLORSTATIC, OnCtlColorStatic);
    HANDLE_MSG(form, WM_DPICHANGED, OnDpiChanged);
    HANDLE_MSG(form, WM_TIMER, OnTimer);
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
      // The warning's colour is chosen against the system's colours.
      if (HWND warning = StateOf(form)->warning) InvalidateRect(warning, nullptr, TRUE);
      return DefWindowProcW(form, message, wParam, lParam);
    HANDLE_MSG(form, WM_DESTROY, OnDestroy);
    case WM_WINDOWPOSCHANGED: {
      const LRESULT result = DefWindowProcW(form, message, wParam, lParam);
      OnWindowPosChanged(form, *reinterpret_cast<const WINDOWPOS*>(lParam));
      return result;
    }
    case WM_ENTERSIZEMOVE:
      StateOf(form)->moving = true;
      return DefWindowProcW(form, message, wParam, lParam);
    case WM_EXITSIZEMOVE:
      StateOf(form)->moving = false;
      MoveOwnedWindowsAside(form);
      return DefWindowProcW(form, message, wParam, lParam);
    default:
      return DefWindowProcW(form, message, wParam, lParam);
  }
}

bool RegisterFormClass(HINSTANCE instance) { return RegisterWindowClass(instance, kFormClassName.c_str(), FormProc); }

}  // namespace

HWND CreateForm1(HINSTANCE instance) {
  if (!RegisterFormClass(instance)) return nullptr;
  // Made at the narrow view's place and size for the system's DPI, the
  // screen's where the window opens as a rule, so that it need not be moved
  // or resized before it is shown; the window corrects both where the guess
  // was wrong.
  const UINT dpi = SystemDpi();
  RECT outer{0, 0, ScaleForDpi(LayoutOf(ViewMode::MainSystems).clientWidth, dpi), ScaleForDpi(kClientHeight, dpi)};
  AdjustWindowRectForDpi(outer, kFormStyle, true, kFormExStyle, dpi);
  return CreateWindowExW(kFormExStyle, kFormClassName.c_str(), ToWide(kFormTitle).c_str(), kFormStyle,
                         ScaleForDpi(kFormLeft, dpi), ScaleForDpi(kFormTop, dpi), outer.right - outer.left,
                         outer.bottom - outer.top, nullptr, CreateMainMenu(), instance, nullptr);
}

void SetSavePrompts(HWND form, std::unique_ptr<SavePrompts> prompts) { StateOf(form)->savePrompts = std::move(prompts); }

void SetFileStore(HWND form, std::unique_ptr<FileStore> store) { StateOf(form)->fileStore = std::move(store); }

void SetAboutPrompts(HWND form, std::unique_ptr<AboutPrompts> prompts) {
  StateOf(form)->aboutPrompts = std::move(prompts);
}

ResultsSnapshot FormSnapshot(HWND form) {
  const FormState& state = *StateOf(form);
  return SnapshotOf(ToU16(TextOf(state.input)), state.SourceBase, state.readout.results);
}

bool TranslateFormMessage(HWND form, MSG& message) {
  const FormState* state = StateOf(form);
  if (state == nullptr) return false;
  // A window this one owns translates its own keys, this window's that act
  // there too among them.
  for (HWND owned : {state->steps, state->calculator, state->codes}) {
    if (owned != nullptr && TranslateOwnedWindowMessage(owned, message)) return true;
  }
  // The shortcuts first: F10 is Windows' menu key, and here it quits.
  if (TranslateAcceleratorW(form, state->shortcuts, &message)) return true;
  return IsDialogMessageW(form, &message) != 0;
}

bool MakeWhatWaitedForThePaint(HWND form) {
  auto* state = dynamic_cast<FormState*>(WindowStateOf(form));
  return state != nullptr && MakeNextLaterRow(*state);
}

int RunMessageLoop(HWND form) {
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (TranslateFormMessage(form, message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
