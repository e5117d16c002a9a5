#include "calculatorwindow.h"

#include "accessibility.h"
#include "calculation.h"
#include "colours.h"
#include "dialogprompts.h"
#include "filestore.h"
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

constexpr DWORD kCalculatorStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX;
constexpr DWORD kCalculatorExStyle = 0;
// The smallest client size at 96 DPI: the expression, the list and a few
// lines of the text.
constexpr int kMinimumWidth = 280;
constexpr int kMinimumHeight = 200;
// The text's size in points on a screen of the system's DPI, as the steps'.
constexpr int kTextHalfPoints = 20;
constexpr LPARAM kTextLimit = 1 << 24;

// Posted on a change of the expression or the base, once for a burst of
// them: the text follows when the keys have been handled.
constexpr UINT kRecomputeMessage = WM_APP + 1;
constexpr UINT_PTR kRecomputeTimer = 1;

constexpr std::size_t kExpressionIndex = 1;
constexpr std::size_t kListIndex = 3;
constexpr std::size_t kWarningIndex = 4;
constexpr std::size_t kTextIndex = 5;
static_assert(kCalculatorControls[kExpressionIndex].kind == ControlKind::Expression);
static_assert(kCalculatorControls[kListIndex].kind == ControlKind::BaseList);
static_assert(kCalculatorControls[kWarningIndex].kind == ControlKind::Warning);
static_assert(kCalculatorControls[kTextIndex].kind == ControlKind::StepsText);

// The context menu's commands.
enum : UINT { kMenuCopy = 1, kMenuSelectAll, kMenuSave };

// What the text control holds, character by character as RichEdit counts
// them (a line end is one CR), with the kind of run each came from, so a
// selection is copied as the core's plain text.
struct ShownText {
  std::u16string chars;
  std::vector<RunKind> kinds;
};

struct CalculatorState {
  HWND window = nullptr;
  HWND owner = nullptr;
  UINT dpi = USER_DEFAULT_SCREEN_DPI;
  HFONT font = nullptr;
  std::array<HWND, kCalculatorControls.size()> controls{};
  HWND expression = nullptr;
  HWND list = nullptr;
  HWND warning = nullptr;
  HWND text = nullptr;
  HWND lastFocus = nullptr;
  Radix target = kDefaultAnswerBase;
  // A recomputation is posted or waiting for the keys to be handled.
  bool pending = false;
  // What is shown: the calculation's lines and its mistake.
  std::vector<DrawnLine> lines;
  std::u16string error;
  std::optional<std::size_t> errorAt;
  ShownText shown;
  std::unique_ptr<SavePrompts> savePrompts;
  std::unique_ptr<FileStore> fileStore;
};

CalculatorState* StateOf(HWND window) {
  return reinterpret_cast<CalculatorState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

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

// The control word that starts a run of Kind and the one that ends it.
// Each format is set and reset by a control word of its own: Wine's
// RichEdit keeps a format set inside a group after the group ends.
const char* RunStart(RunKind kind) {
  switch (kind) {
    case RunKind::Index:
      return "\\sub ";
    case RunKind::Exponent:
      return "\\super ";
    case RunKind::Monospace:
      return "\\f1 ";
    case RunKind::Plain:
      break;
  }
  return "";
}

const char* RunEnd(RunKind kind) {
  switch (kind) {
    case RunKind::Index:
    case RunKind::Exponent:
      return "\\nosupersub ";
    case RunKind::Monospace:
      return "\\f0 ";
    case RunKind::Plain:
      break;
  }
  return "";
}

// Builds the RTF of Lines, one paragraph each (RichEdit lays out many
// short paragraphs far faster than one long one), headings bold, columns
// in a fixed-pitch font; and what the control will then hold.
std::string LinesRtf(const std::vector<DrawnLine>& lines, int halfPoints, ShownText& shown) {
  shown = {};
  std::string rtf =
      "{\\rtf1\\ansi\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset204 Microsoft Sans Serif;}"
      "{\\f1\\fmodern\\fcharset204 Courier New;}}\\plain\\f0\\fs" +
      std::to_string(halfPoints) + ' ';
  const auto append = [&](RunKind kind, std::u16string_view text) {
    for (const char16_t c : text) AppendRtf(rtf, c);
    shown.chars += text;
    shown.kinds.insert(shown.kinds.end(), text.size(), kind);
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) {
      rtf += "\\par ";
      shown.chars += u'\r';
      shown.kinds.push_back(RunKind::Plain);
    }
    const DrawnLine& line = lines[i];
    if (line.kind == DrawnKind::Heading) rtf += "\\b ";
    for (const StepRun& run : line.runs) {
      rtf += RunStart(run.kind);
      append(run.kind, run.text);
      rtf += RunEnd(run.kind);
    }
    if (line.kind == DrawnKind::Heading) rtf += "\\b0 ";
  }
  rtf += '}';
  return rtf;
}

// Returns the characters From to To of Shown as the core copies them: each
// line end as CR LF, every run as PlainRunText gives it.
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

// Puts the lines into the text in one go, redrawn once, scrolled where it
// was.
void StreamLines(CalculatorState& state) {
  const std::string rtf = LinesRtf(state.lines, HalfPointsFor(state.dpi), state.shown);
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

// Works out the expression in the chosen base and shows it: the mistake's
// line, or the answer and its steps. What did not change is not redrawn.
void Recompute(CalculatorState& state) {
  Calculation calculation = Calculate(ToU16(TextOf(state.expression)), state.target);
  std::vector<DrawnLine> lines = DrawnLines(calculation.steps);
  state.errorAt = calculation.errorAt;
  if (calculation.error != state.error) {
    state.error = std::move(calculation.error);
    SetText(state.warning, state.error);
    ShowWindow(state.warning, state.error.empty() ? SW_HIDE : SW_SHOWNA);
  }
  if (lines == state.lines) return;
  state.lines = std::move(lines);
  StreamLines(state);
}

// Whether a key is waiting to be handled: the text then follows once it
// has been, so that a burst of keys is worked out once.
bool KeyWaiting() {
  MSG waiting{};
  return PeekMessageW(&waiting, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE | PM_NOYIELD) ||
         PeekMessageW(&waiting, nullptr, WM_CHAR, WM_CHAR, PM_NOREMOVE | PM_NOYIELD);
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
  // A timer's message comes only when no other is waiting.
  if (KeyWaiting()) {
    SetTimer(state.window, kRecomputeTimer, USER_TIMER_MINIMUM, nullptr);
    return;
  }
  KillTimer(state.window, kRecomputeTimer);
  state.pending = false;
  Recompute(state);
}

std::u16string WholeText(const CalculatorState& state, std::u16string_view lineEnd) {
  return DrawnText(state.lines, lineEnd, false);
}

void CopySelection(const CalculatorState& state) {
  CHARRANGE range{};
  SendMessageW(state.text, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
  if (range.cpMin < 0 || range.cpMax <= range.cpMin) return;
  const std::u16string text =
      CopiedText(state.shown, static_cast<std::size_t>(range.cpMin), static_cast<std::size_t>(range.cpMax));
  if (!text.empty()) PutOnClipboard(state.window, ToWide(text));
}

// Saves the text as copied; an error or an empty expression has none.
void Save(CalculatorState& state) {
  if (state.lines.empty()) return;
  SaveText(WholeText(state, u"\n"), *state.savePrompts, *state.fileStore);
}

void ShowContextMenu(CalculatorState& state, LPARAM where) {
  POINT point{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
  // From the keyboard (Shift+F10, the menu key): at the caret.
  if (where == -1) {
    GetCaretPos(&point);
    ClientToScreen(state.text, &point);
  }
  CHARRANGE range{};
  SendMessageW(state.text, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
  const UINT empty = state.lines.empty() ? MF_GRAYED : 0;
  HMENU menu = CreatePopupMenu();
  AppendMenuW(menu, MF_STRING | (range.cpMax > range.cpMin ? 0 : MF_GRAYED), kMenuCopy,
              (ToWide(texts::kCopyTextCommand) + L"\tCtrl+C").c_str());
  AppendMenuW(menu, MF_STRING | empty, kMenuSelectAll, (ToWide(texts::kSelectAllCommand) + L"\tCtrl+A").c_str());
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING | empty, kMenuSave, (ToWide(texts::kSaveTextCommand) + L"\tCtrl+S").c_str());
  const auto chosen = static_cast<UINT>(
      TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, point.x, point.y, 0, state.window, nullptr));
  DestroyMenu(menu);
  if (chosen == kMenuCopy) SendMessageW(state.text, WM_COPY, 0, 0);
  if (chosen == kMenuSelectAll) SendMessageW(state.text, EM_SETSEL, 0, -1);
  if (chosen == kMenuSave) Save(state);
}

// The text: every copy gives the core's plain text, since RichEdit's own
// would drop the raising and lowering (2⁻³ would arrive as 2-3); Tab and
// Escape go on to the window, as in a dialog.
LRESULT CALLBACK TextProc(HWND text, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR stateData) {
  auto& state = *reinterpret_cast<CalculatorState*>(stateData);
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

// Drops the line breaks of a paste, as the main window's input does, so an
// expression copied with its line end arrives whole on the one line.
LRESULT CALLBACK ExpressionProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (message != WM_PASTE) return DefSubclassProc(edit, message, wParam, lParam);
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(edit)) return 0;
  std::wstring text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = ToWide(SingleLine(ToU16(chars)));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
  return 0;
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
  for (std::size_t i = 0; i < kCalculatorControls.size(); ++i) {
    if (i != kTextIndex) SendMessageW(state.controls[i], WM_SETFONT, reinterpret_cast<WPARAM>(state.font), TRUE);
  }
  if (old != nullptr) DeleteObject(old);
}

// The controls in the form's order: each caption right before the control
// it names, so that accessibility finds the name, and Tab goes from the
// expression to the list to the text.
BOOL OnCreate(HWND window, LPCREATESTRUCTW create) {
  if (!LoadStepsTextLibrary()) return FALSE;
  auto* state = new CalculatorState;
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
  state->window = window;
  state->owner = create->hwndParent;
  state->dpi = GetDpiForWindow(window);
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
  state->warning = state->controls[kWarningIndex];
  state->text = state->controls[kTextIndex];
  AddBaseItems(state->list);
  SendMessageW(state->list, CB_SETCURSEL, BaseListIndex(state->target), 0);
  SetWindowSubclass(state->expression, ExpressionProc, 0, 0);
  // No wrapping: the core breaks its lines to fit, and a wider one scrolls.
  SendMessageW(state->text, EM_SETTARGETDEVICE, 0, 1);
  SendMessageW(state->text, EM_EXLIMITTEXT, 0, kTextLimit);
  SetWindowSubclass(state->text, TextProc, 0, reinterpret_cast<DWORD_PTR>(state));
  AnnotateAccessible(state->list, {[list = state->list] { return std::optional(CaptionBefore(list)); },
                                   [list = state->list] { return std::optional(TextOf(list)); }});
  // The text's value is what a copy of it all gives.
  AnnotateAccessible(state->text, {nullptr, [window]() -> std::optional<std::wstring> {
                                     const CalculatorState* shown = StateOf(window);
                                     if (shown == nullptr) return std::nullopt;
                                     return ToWide(CopiedText(shown->shown, 0, shown->shown.chars.size()));
                                   }});
  SetFonts(*state);
  SetClientSize(window,
                {ScaleForDpi(kCalculatorClientWidth, state->dpi), ScaleForDpi(kCalculatorClientHeight, state->dpi)},
                state->dpi);
  ApplyLayout(*state);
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
  StreamLines(state);
}

// As the main window: the focused control is kept on deactivation and
// given back.
void OnActivate(HWND window, UINT activation, HWND, BOOL minimized) {
  CalculatorState& state = *StateOf(window);
  if (activation == WA_INACTIVE) {
    HWND focus = GetFocus();
    if (focus != nullptr && IsChild(window, focus)) state.lastFocus = focus;
    return;
  }
  if (!minimized) SetFocus(state.lastFocus != nullptr ? state.lastFocus : state.expression);
}

void OnNcDestroy(HWND window) {
  CalculatorState* state = StateOf(window);
  SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  if (state == nullptr) return;
  if (state->font != nullptr) DeleteObject(state->font);
  delete state;
}

LRESULT CALLBACK CalculatorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (StateOf(window) == nullptr && message != WM_CREATE) return DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    HANDLE_MSG(window, WM_CREATE, OnCreate);
    HANDLE_MSG(window, WM_COMMAND, OnCommand);
    HANDLE_MSG(window, WM_CTLCOLORSTATIC, OnCtlColorStatic);
    HANDLE_MSG(window, WM_SIZE, OnSize);
    HANDLE_MSG(window, WM_GETMINMAXINFO, OnGetMinMaxInfo);
    HANDLE_MSG(window, WM_DPICHANGED, OnDpiChanged);
    HANDLE_MSG(window, WM_ACTIVATE, OnActivate);
    HANDLE_MSG(window, WM_NCDESTROY, OnNcDestroy);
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

Rect RectOf(const RECT& rect) { return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}; }

// Beside the owner on the owner's screen, inside its work area, on the
// side Other does not take.
void PlaceBesideOwner(const CalculatorState& state, HWND other) {
  RECT owner{};
  RECT own{};
  GetWindowRect(state.owner, &owner);
  GetWindowRect(state.window, &own);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(state.owner, MONITOR_DEFAULTTONEAREST), &monitor);
  std::optional<Rect> taken;
  if (other != nullptr && IsWindowVisible(other)) {
    RECT rect{};
    GetWindowRect(other, &rect);
    taken = RectOf(rect);
  }
  const Rect place = SecondBesidePlacement(RectOf(owner), static_cast<int>(own.right - own.left),
                                           static_cast<int>(own.bottom - own.top), RectOf(monitor.rcWork), taken);
  SetWindowPos(state.window, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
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
    PlaceBesideOwner(*state, other);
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

bool TranslateCalculatorMessage(HWND calculator, MSG& message) {
  CalculatorState* state = StateOf(calculator);
  if (state == nullptr || (message.hwnd != calculator && !IsChild(calculator, message.hwnd))) return false;
  if (message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) {
    const auto key = static_cast<UINT>(message.wParam);
    if (key >= VK_F1 && key <= VK_F24) return false;
    const bool control = GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0 && GetKeyState(VK_SHIFT) >= 0;
    if (control && key == 'S') {
      Save(*state);
      return true;
    }
  }
  return IsDialogMessageW(calculator, &message) != 0;
}
