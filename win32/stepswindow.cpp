#include "stepswindow.h"

#include "accessibility.h"
#include "form.h"
#include "formcontrols.h"
#include "layout.h"
#include "steps.h"
#include "texts.h"

#include <commctrl.h>
#include <richedit.h>
#include <windowsx.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr DWORD kStepsStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX;
constexpr DWORD kStepsExStyle = 0;
// The steps text's size in points on a screen of the system's DPI.
constexpr int kTextHalfPoints = 20;
// The steps of any input are far shorter; RichEdit's own limit, 32,767
// characters, is not.
constexpr LPARAM kTextLimit = 1 << 24;

constexpr std::size_t kListIndex = 1;
constexpr std::size_t kTextIndex = kStepsControls.size() - 1;
static_assert(kStepsControls[kListIndex].kind == ControlKind::BaseList);
static_assert(kStepsControls[kTextIndex].kind == ControlKind::StepsText);

// The context menu's commands.
enum : UINT { kMenuCopy = 1, kMenuSelectAll = 2 };

// What the text control holds, character by character as RichEdit counts
// them (a line end is one CR), with the kind of run each came from, so a
// selection is copied as the core's plain text.
struct ShownText {
  std::u16string chars;
  std::vector<RunKind> kinds;
};

struct StepsState {
  HWND window = nullptr;
  HWND owner = nullptr;
  UINT dpi = USER_DEFAULT_SCREEN_DPI;
  HFONT font = nullptr;
  std::array<HWND, kStepsControls.size()> controls{};
  HWND list = nullptr;
  HWND text = nullptr;
  HWND lastFocus = nullptr;
  Radix target = kDefaultStepsTarget;
  // The input and base of the steps shown.
  std::u16string input;
  // What the main window's fields show for it: the steps read the input
  // from it, not again.
  Readout readout;
  Radix base = kDefaultBase;
  ShownText shown;
};

StepsState* StateOf(HWND steps) { return reinterpret_cast<StepsState*>(GetWindowLongPtrW(steps, GWLP_USERDATA)); }

// RTF for one character: the ASCII ones as they are, but for RTF's own
// marks, every other one as its UTF-16 unit.
void AppendRtf(std::string& rtf, char16_t c) {
  if (c == u'\\' || c == u'{' || c == u'}') {
    rtf += '\\';
    rtf += static_cast<char>(c);
  } else if (c >= 0x20 && c < 0x80) {
    rtf += static_cast<char>(c);
  } else {
    char escape[16];
    std::snprintf(escape, sizeof escape, "\\u%d?", static_cast<int>(static_cast<std::int16_t>(c)));
    rtf += escape;
  }
}

// Builds the RTF of Steps in the layout StepsPlainText has (each heading
// bold on a line of its own, then each line; an empty line between parts)
// and what the control will then hold. Each format is set and reset by a
// control word of its own: Wine's RichEdit keeps a format set inside a
// group after the group ends.
std::string StepsRtf(const Steps& steps, int halfPoints, ShownText& shown) {
  shown = {};
  std::string rtf = "{\\rtf1\\ansi\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset204 Microsoft Sans Serif;}}\\plain\\f0\\fs" +
                    std::to_string(halfPoints) + ' ';
  const auto append = [&](RunKind kind, std::u16string_view text) {
    for (const char16_t c : text) AppendRtf(rtf, c);
    shown.chars += text;
    shown.kinds.insert(shown.kinds.end(), text.size(), kind);
  };
  bool first = true;
  const auto lineEnd = [&] {
    if (!first) {
      rtf += "\\par ";
      shown.chars += u'\r';
      shown.kinds.push_back(RunKind::Plain);
    }
    first = false;
  };
  for (std::size_t i = 0; i < steps.parts.size(); ++i) {
    const StepPart& part = steps.parts[i];
    if (i > 0) lineEnd();
    if (!part.heading.empty()) {
      lineEnd();
      rtf += "\\b ";
      append(RunKind::Plain, part.heading);
      rtf += "\\b0 ";
    }
    for (const StepLine& line : part.lines) {
      lineEnd();
      for (const StepRun& run : line) {
        if (run.kind != RunKind::Plain) rtf += run.kind == RunKind::Index ? "\\sub " : "\\super ";
        append(run.kind, run.text);
        if (run.kind != RunKind::Plain) rtf += "\\nosupersub ";
      }
    }
  }
  rtf += '}';
  return rtf;
}

// Returns the characters From to To of Shown as the core copies them: each
// line end as CR LF, indices and exponents as Unicode's digits.
std::u16string CopiedText(const ShownText& shown, std::size_t from, std::size_t to) {
  to = std::min(to, shown.chars.size());
  std::u16string text;
  std::size_t begin = from;
  for (std::size_t i = from; i <= to; ++i) {
    const bool lineEnd = i < to && shown.chars[i] == u'\r';
    if (i < to && !lineEnd && shown.kinds[i] == shown.kinds[begin]) continue;
    if (i > begin) text += PlainRunText(shown.kinds[begin], std::u16string_view(shown.chars).substr(begin, i - begin));
    if (lineEnd) text += u"\r\n";
    begin = lineEnd ? i + 1 : i;
  }
  return text;
}

struct RtfSource {
  const std::string* rtf;
  std::size_t offset;
};

DWORD CALLBACK ReadRtf(DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* given) {
  auto& source = *reinterpret_cast<RtfSource*>(cookie);
  const std::size_t count = std::min(static_cast<std::size_t>(wanted), source.rtf->size() - source.offset);
  std::copy_n(source.rtf->data() + source.offset, count, buffer);
  source.offset += count;
  *given = static_cast<LONG>(count);
  return 0;
}

// The text's size at the window's DPI: RichEdit sizes points for the
// system's.
int HalfPointsFor(UINT dpi) {
  return static_cast<int>(MulDiv(kTextHalfPoints, static_cast<int>(dpi), static_cast<int>(GetDpiForSystem())));
}

// Puts the steps of the current input into the text in one go, redrawn
// once, scrolled where it was.
void Refresh(StepsState& state) {
  const std::string rtf = StepsRtf(SolutionSteps(state.readout, state.target), HalfPointsFor(state.dpi),
                                   state.shown);
  POINT scroll{};
  SendMessageW(state.text, EM_GETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&scroll));
  SendMessageW(state.text, WM_SETREDRAW, FALSE, 0);
  RtfSource source{&rtf, 0};
  EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&source), 0, ReadRtf};
  SendMessageW(state.text, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream));
  SendMessageW(state.text, EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&scroll));
  SendMessageW(state.text, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(state.text, nullptr, TRUE);
}

void CopySelection(const StepsState& state) {
  CHARRANGE range{};
  SendMessageW(state.text, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
  if (range.cpMin < 0 || range.cpMax <= range.cpMin) return;
  const std::u16string text =
      CopiedText(state.shown, static_cast<std::size_t>(range.cpMin), static_cast<std::size_t>(range.cpMax));
  if (!text.empty()) PutOnClipboard(state.window, ToWide(text));
}

void ShowContextMenu(const StepsState& state, LPARAM where) {
  POINT point{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
  // From the keyboard (Shift+F10, the menu key): at the caret.
  if (where == -1) {
    GetCaretPos(&point);
    ClientToScreen(state.text, &point);
  }
  CHARRANGE range{};
  SendMessageW(state.text, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING | (range.cpMax > range.cpMin ? 0 : MF_GRAYED), kMenuCopy,
              (ToWide(texts::kCopyTextCommand) + L"\tCtrl+C").c_str());
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING, kMenuSelectAll, (ToWide(texts::kSelectAllCommand) + L"\tCtrl+A").c_str());
  const auto chosen = static_cast<UINT>(
      TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, point.x, point.y, 0, state.window, nullptr));
  DestroyMenu(menu);
  if (chosen == kMenuCopy) SendMessageW(state.text, WM_COPY, 0, 0);
  if (chosen == kMenuSelectAll) SendMessageW(state.text, EM_SETSEL, 0, -1);
}

// The steps text: every copy gives the core's plain text, since RichEdit's
// own would drop the raising and lowering (16¹ would arrive as 161); Tab
// and Escape go on to the window, as in a dialog.
LRESULT CALLBACK StepsTextProc(HWND text, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR stateData) {
  const auto& state = *reinterpret_cast<const StepsState*>(stateData);
  switch (message) {
    case WM_COPY:
      CopySelection(state);
      return 0;
    case WM_KEYDOWN:
      if ((wParam == 'C' || wParam == VK_INSERT) && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0) {
        CopySelection(state);
        return 0;
      }
      break;
    case WM_CONTEXTMENU:
      ShowContextMenu(state, lParam);
      return 0;
    case WM_GETDLGCODE:
      return DefSubclassProc(text, message, wParam, lParam) & ~static_cast<LRESULT>(DLGC_WANTTAB | DLGC_WANTMESSAGE);
    default:
      break;
  }
  return DefSubclassProc(text, message, wParam, lParam);
}

SIZE ClientSizeOf(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return {client.right, client.bottom};
}

// Puts every control where the form has it for the client size, in the
// font of the window's DPI.
void ApplyLayout(StepsState& state) {
  const SIZE client = ClientSizeOf(state.window);
  const auto rects = StepsLayoutFor(static_cast<int>(client.cx), static_cast<int>(client.cy), state.dpi);
  for (std::size_t i = 0; i < kStepsControls.size(); ++i) {
    Rect rect = rects[i];
    const ControlKind kind = kStepsControls[i].kind;
    if (kind == ControlKind::Caption) FitCaption(state.controls[i], state.font, state.dpi, rect);
    const int height = kind == ControlKind::BaseList ? OpenListHeight(rect, state.dpi) : rect.height;
    SetWindowPos(state.controls[i], nullptr, rect.x, rect.y, rect.width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    if (kind == ControlKind::BaseList) FitBaseList(state.controls[i], rect.height, state.dpi);
  }
}

void SetFonts(StepsState& state) {
  HFONT old = state.font;
  state.font = CreateFormFont(state.dpi);
  for (std::size_t i = 0; i < kStepsControls.size(); ++i) {
    if (i != kTextIndex) SendMessageW(state.controls[i], WM_SETFONT, reinterpret_cast<WPARAM>(state.font), TRUE);
  }
  if (old != nullptr) DeleteObject(old);
}

// The controls in the form's order: the caption right before the list it
// names, so that accessibility finds the list's name.
BOOL OnCreate(HWND window, LPCREATESTRUCTW create) {
  if (!LoadStepsTextLibrary()) return FALSE;
  auto* state = new StepsState;
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
  state->window = window;
  state->owner = create->hwndParent;
  state->dpi = GetDpiForWindow(window);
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
  state->text = state->controls[kTextIndex];
  AddBaseItems(state->list);
  SendMessageW(state->list, CB_SETCURSEL, BaseListIndex(state->target), 0);
  // No wrapping: a line that is too long scrolls.
  SendMessageW(state->text, EM_SETTARGETDEVICE, 0, 1);
  SendMessageW(state->text, EM_EXLIMITTEXT, 0, kTextLimit);
  SetWindowSubclass(state->text, StepsTextProc, 0, reinterpret_cast<DWORD_PTR>(state));
  AnnotateAccessible(state->list, {[list = state->list] { return std::optional(CaptionBefore(list)); },
                                   [list = state->list] { return std::optional(TextOf(list)); }});
  // The text's value is what a copy of it all gives.
  AnnotateAccessible(state->text, {nullptr, [window]() -> std::optional<std::wstring> {
                                     const StepsState* shown = StateOf(window);
                                     if (shown == nullptr) return std::nullopt;
                                     return ToWide(CopiedText(shown->shown, 0, shown->shown.chars.size()));
                                   }});
  SetFonts(*state);
  SetClientSize(window, {ScaleForDpi(kStepsClientWidth, state->dpi), ScaleForDpi(kStepsClientHeight, state->dpi)},
                state->dpi);
  ApplyLayout(*state);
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
  }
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

// As the main window: the focused control is kept on deactivation and
// given back.
void OnActivate(HWND window, UINT activation, HWND, BOOL minimized) {
  StepsState& state = *StateOf(window);
  if (activation == WA_INACTIVE) {
    HWND focus = GetFocus();
    if (focus != nullptr && IsChild(window, focus)) state.lastFocus = focus;
    return;
  }
  if (!minimized) SetFocus(state.lastFocus != nullptr ? state.lastFocus : state.list);
}

void OnNcDestroy(HWND window) {
  StepsState* state = StateOf(window);
  SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  if (state == nullptr) return;
  if (state->font != nullptr) DeleteObject(state->font);
  delete state;
}

LRESULT CALLBACK StepsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (StateOf(window) == nullptr && message != WM_CREATE) return DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    HANDLE_MSG(window, WM_CREATE, OnCreate);
    HANDLE_MSG(window, WM_COMMAND, OnCommand);
    HANDLE_MSG(window, WM_SIZE, OnSize);
    HANDLE_MSG(window, WM_GETMINMAXINFO, OnGetMinMaxInfo);
    HANDLE_MSG(window, WM_DPICHANGED, OnDpiChanged);
    HANDLE_MSG(window, WM_ACTIVATE, OnActivate);
    HANDLE_MSG(window, WM_NCDESTROY, OnNcDestroy);
    // Closing only hides it: the target chosen stays while the program runs.
    case WM_CLOSE:
      ShowWindow(window, SW_HIDE);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

Rect RectOf(const RECT& rect) { return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}; }

// Beside the owner on the owner's screen, inside its work area.
void PlaceBesideOwner(const StepsState& state) {
  RECT owner{};
  RECT own{};
  GetWindowRect(state.owner, &owner);
  GetWindowRect(state.window, &own);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(state.owner, MONITOR_DEFAULTTONEAREST), &monitor);
  const Rect place = BesidePlacement(RectOf(owner), static_cast<int>(own.right - own.left),
                                     static_cast<int>(own.bottom - own.top), RectOf(monitor.rcWork));
  SetWindowPos(state.window, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

HWND CreateStepsWindow(HWND owner) {
  const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(owner, GWLP_HINSTANCE));
  if (!RegisterWindowClass(instance, kStepsClassName.c_str(), StepsProc)) return nullptr;
  return CreateWindowExW(kStepsExStyle, kStepsClassName.c_str(), ToWide(kStepsFormTitle).c_str(), kStepsStyle,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, instance,
                         nullptr);
}

void ShowStepsWindow(HWND steps, std::u16string_view input, const Readout& readout, Radix base) {
  StepsState* state = StateOf(steps);
  if (state == nullptr) return;
  if (!IsWindowVisible(steps)) {
    PlaceBesideOwner(*state);
    state->input = input;
    state->readout = readout;
    state->base = base;
    Refresh(*state);
    ShowWindow(steps, SW_SHOW);
  }
  SetForegroundWindow(steps);
  state->lastFocus = state->list;
  SetFocus(state->list);
}

void UpdateStepsWindow(HWND steps, std::u16string_view input, const Readout& readout, Radix base) {
  StepsState* state = StateOf(steps);
  if (state == nullptr || !IsWindowVisible(steps)) return;
  state->input = input;
  state->readout = readout;
  state->base = base;
  Refresh(*state);
}

bool TranslateStepsMessage(HWND steps, MSG& message) {
  if (StateOf(steps) == nullptr) return false;
  return IsDialogMessageW(steps, &message) != 0;
}
