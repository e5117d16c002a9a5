#include "steptext.h"

#include "accessibility.h"
#include "formcontrols.h"
#include "selection.h"
#include "texts.h"
#include "windowsrelease.h"
#include "wintext.h"

#include <commctrl.h>
#include <richedit.h>
#include <windowsx.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>

namespace {

// The text's size in points on a screen of the system's DPI.
constexpr int kTextHalfPoints = 20;
// The steps of any input are far shorter; RichEdit's own limit, 32,767
// characters, is not.
constexpr LPARAM kTextLimit = 1 << 24;

enum : UINT { kMenuCopy = 1, kMenuSelectAll, kMenuSave, kMenuPrint };

// The widths of a digit, of which the lines are mostly made, and of the
// average bold Russian letter, of which headings are, in the text's font at
// HalfPoints as RichEdit draws it (its points sized for the system's DPI).
struct CharacterWidths {
  int digit = 0;
  int heading = 0;
};

struct StepText {
  StepTextCommands commands;
  Steps steps;
  std::vector<DrawnLine> lines;
  bool words = false;
  int halfPoints = 0;
  // What the lines were broken at, and the widths of characters in pixels
  // at HalfPoints that it is worked out from.
  Layout layout;
  CharacterWidths widths;
};

// The text's state, found from the control alone: mingw's comctl32 has no
// GetWindowSubclass to ask the subclass for it.
constexpr wchar_t kStateProperty[] = L"RadixonStepText";

StepText* StepTextOf(HWND edit) { return static_cast<StepText*>(GetPropW(edit, kStateProperty)); }

void Relayout(HWND edit, StepText& state);

// The size an index or exponent is given before \sub and \super shrink it
// to about two thirds: nine eighths of the text's, so that it is drawn at
// three quarters. The plain shrink leaves the strokes of its digits too
// thin to read at 96 DPI (2.8:1 against the background, where text needs
// 4.5:1); a lowered run of its own size (\dn with \fs) would do on Windows,
// but Wine's RichEdit reads \dn and \up as no offset at all.
int ShrunkHalfPoints(int halfPoints) { return halfPoints * 9 / 8; }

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

// The RTF of Lines. Each format is set and reset by a control word of its
// own: Wine's RichEdit keeps a format set inside a group after the group
// ends. One paragraph a line: Wine streams a paragraph in a time that grows
// faster than its length, and RichEdit then counts each line's characters
// and one CR for its end, as SelectedText does.
std::string BuildRtf(const std::vector<DrawnLine>& lines, bool words, int halfPoints) {
  std::string rtf =
      "{\\rtf1\\ansi\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset204 Microsoft Sans Serif;}"
      "{\\f1\\fmodern\\fcharset204 Courier New;}}\\plain\\f0\\fs" +
      std::to_string(halfPoints) + ' ';
  const std::string shrunk = "\\fs" + std::to_string(ShrunkHalfPoints(halfPoints));
  const std::string normal = "\\nosupersub\\fs" + std::to_string(halfPoints) + ' ';
  const auto append = [&](std::u16string_view text) {
    for (const char16_t c : text) AppendRtf(rtf, c);
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const DrawnLine& line = lines[i];
    if (i > 0) rtf += "\\par ";
    if (line.kind == DrawnKind::Heading) rtf += "\\b ";
    if (words) {
      append(line.spoken);
    } else {
      for (const StepRun& run : line.runs) {
        if (run.kind == RunKind::Index) rtf += "\\sub" + shrunk + ' ';
        if (run.kind == RunKind::Exponent) rtf += "\\super" + shrunk + ' ';
        if (run.kind == RunKind::Monospace) rtf += "\\f1 ";
        append(run.text);
        if (run.kind == RunKind::Index || run.kind == RunKind::Exponent) rtf += normal;
        if (run.kind == RunKind::Monospace) rtf += "\\f0 ";
      }
    }
    if (line.kind == DrawnKind::Heading) rtf += "\\b0 ";
  }
  rtf += '}';
  return rtf;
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

void CopySelection(HWND edit) {
  CHARRANGE range{};
  SendMessageW(edit, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
  if (range.cpMin < 0 || range.cpMax <= range.cpMin) return;
  const std::u16string text =
      StepTextCopied(edit, static_cast<std::size_t>(range.cpMin), static_cast<std::size_t>(range.cpMax));
  if (!text.empty()) PutOnClipboard(GetAncestor(edit, GA_ROOT), ToWide(text));
}

void Run(const std::function<void()>& command) {
  if (command) command();
}

void ShowContextMenu(HWND edit, const StepText& state, LPARAM where) {
  POINT point{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
  // From the keyboard (Shift+F10, the menu key): at the caret.
  if (where == -1) {
    GetCaretPos(&point);
    ClientToScreen(edit, &point);
  }
  CHARRANGE range{};
  SendMessageW(edit, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
  HMENU menu = CreatePopupMenu();
  const auto add = [menu](UINT id, std::u16string_view text, const wchar_t* key, bool enabled) {
    AppendMenuW(menu, MF_STRING | (enabled ? 0 : MF_GRAYED), id, (ToWide(text) + L'\t' + key).c_str());
  };
  add(kMenuCopy, texts::kCopyTextCommand, L"Ctrl+C", range.cpMax > range.cpMin);
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  add(kMenuSelectAll, texts::kSelectAllCommand, L"Ctrl+A", true);
  if (state.commands.save || state.commands.print) AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  if (state.commands.save) add(kMenuSave, texts::kSaveTextCommand, L"Ctrl+S", true);
  if (state.commands.print) add(kMenuPrint, texts::kPrintCommand, L"Ctrl+P", true);
  const auto chosen = static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, point.x,
                                                       point.y, 0, GetAncestor(edit, GA_ROOT), nullptr));
  DestroyMenu(menu);
  switch (chosen) {
    case kMenuCopy:
      SendMessageW(edit, WM_COPY, 0, 0);
      break;
    case kMenuSelectAll:
      SendMessageW(edit, EM_SETSEL, 0, -1);
      break;
    case kMenuSave:
      Run(state.commands.save);
      break;
    case kMenuPrint:
      Run(state.commands.print);
      break;
    default:
      break;
  }
}

// Every copy gives the core's text, since RichEdit's own would drop the
// raising and lowering (16¹ would arrive as 161).
LRESULT CALLBACK StepTextProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
  auto* state = reinterpret_cast<StepText*>(data);
  switch (message) {
    case WM_COPY:
      CopySelection(edit);
      return 0;
    case WM_KEYDOWN:
      if ((wParam == 'C' || wParam == VK_INSERT) && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0) {
        CopySelection(edit);
        return 0;
      }
      break;
    case WM_CONTEXTMENU:
      ShowContextMenu(edit, *state, lParam);
      return 0;
    case WM_GETDLGCODE:
      // Without DLGC_HASSETSEL the dialog keys do not select the whole text
      // on Tab, leaving the caret at its end.
      return DefSubclassProc(edit, message, wParam, lParam) &
             ~static_cast<LRESULT>(DLGC_WANTTAB | DLGC_WANTMESSAGE | DLGC_HASSETSEL);
    case WM_SETFOCUS:
      // Reached by Tab, the text is read from its start, as a page is.
      if (GetKeyState(VK_TAB) < 0) {
        const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
        SendMessageW(edit, EM_SETSEL, 0, 0);
        return result;
      }
      break;
    case WM_SIZE: {
      const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
      Relayout(edit, *state);
      return result;
    }
    case WM_NCDESTROY:
      RemovePropW(edit, kStateProperty);
      RemoveWindowSubclass(edit, StepTextProc, 0);
      delete state;
      break;
    default:
      break;
  }
  return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace

void AttachStepText(HWND edit, StepTextCommands commands) {
  auto* state = new StepText;
  state->commands = std::move(commands);
  SendMessageW(edit, EM_SETTARGETDEVICE, 0, 1);
  SendMessageW(edit, EM_EXLIMITTEXT, 0, kTextLimit);
  SetPropW(edit, kStateProperty, state);
  SetWindowSubclass(edit, StepTextProc, 0, reinterpret_cast<DWORD_PTR>(state));
  AnnotateAccessible(edit, {nullptr, [edit]() -> std::optional<std::wstring> {
                              const StepText* shown = StepTextOf(edit);
                              if (shown == nullptr) return std::nullopt;
                              return ToWide(shown->words ? DrawnText(shown->lines, u"\r\n", true)
                                                         : ReadableText(shown->lines, u"\r\n"));
                            }});
}

int StepTextHalfPoints(UINT dpi) {
  // RichEdit sizes points for the system's DPI.
  return static_cast<int>(MulDiv(kTextHalfPoints, static_cast<int>(dpi), static_cast<int>(SystemDpi())));
}

std::string StepLinesRtf(const std::vector<DrawnLine>& lines, bool words, int halfPoints) {
  return BuildRtf(lines, words, halfPoints);
}

namespace {

CharacterWidths WidthsOf(HWND edit, int halfPoints) {
  HDC dc = GetDC(edit);
  CharacterWidths widths;
  for (const int weight : {FW_NORMAL, FW_BOLD}) {
    HFONT font = CreateFontW(-MulDiv(halfPoints, static_cast<int>(SystemDpi()), 144), 0, 0, 0, weight, FALSE,
                             FALSE, FALSE, RUSSIAN_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             VARIABLE_PITCH | FF_SWISS, L"Microsoft Sans Serif");
    const HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    if (weight == FW_NORMAL) {
      GetTextExtentPoint32W(dc, L"0", 1, &size);
      widths.digit = std::max<int>(size.cx, 1);
    } else {
      const std::wstring letters = ToWide(texts::kHeadingLetters);
      GetTextExtentPoint32W(dc, letters.c_str(), static_cast<int>(letters.size()), &size);
      const int count = static_cast<int>(letters.size());
      widths.heading = std::max<int>((size.cx + count - 1) / count, 1);
    }
    SelectObject(dc, old);
    DeleteObject(font);
  }
  ReleaseDC(edit, dc);
  return widths;
}

// How many digits the text's width holds, less room for the caret and for
// a vertical scroll bar whether or not it shows: the bar that comes with a
// longer text would otherwise break the lines again as they are shown.
Layout LayoutOf(HWND edit, const StepText& state, bool words) {
  RECT format{};
  SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  const bool bar = (GetWindowLongW(edit, GWL_STYLE) & WS_VSCROLL) != 0;
  const int pixels = std::max(0, static_cast<int>(format.right - format.left) - 2 -
                                     (bar ? 0 : GetSystemMetrics(SM_CXVSCROLL)));
  return {static_cast<std::size_t>(pixels / state.widths.digit), words,
          static_cast<std::size_t>(pixels / state.widths.heading)};
}

void ShowLines(HWND edit, StepText& shown, std::vector<DrawnLine> lines, bool words, int halfPoints);

// Lays the steps out again where the text's width in characters has
// changed: a resized window's lines follow its width.
void Relayout(HWND edit, StepText& state) {
  if (state.widths.digit == 0) return;
  const Layout layout = LayoutOf(edit, state, state.words);
  if (layout.width == state.layout.width && layout.headingWidth == state.layout.headingWidth) return;
  state.layout = layout;
  ShowLines(edit, state, DrawnLines(state.steps, layout), state.words, state.halfPoints);
}

}  // namespace

void ShowSteps(HWND edit, Steps steps, bool words, UINT dpi) {
  StepText* state = StepTextOf(edit);
  if (state == nullptr) return;
  const int halfPoints = StepTextHalfPoints(dpi);
  if (state->halfPoints != halfPoints || state->widths.digit == 0) state->widths = WidthsOf(edit, halfPoints);
  const Layout layout = LayoutOf(edit, *state, words);
  if (state->halfPoints == halfPoints && state->words == words && state->layout.width == layout.width &&
      state->layout.headingWidth == layout.headingWidth && state->steps == steps) {
    return;
  }
  state->layout = layout;
  state->steps = std::move(steps);
  ShowLines(edit, *state, DrawnLines(state->steps, layout), words, halfPoints);
}

const Steps& StepsOf(HWND edit) {
  static const Steps none;
  const StepText* state = StepTextOf(edit);
  return state != nullptr ? state->steps : none;
}

namespace {

void ShowLines(HWND edit, StepText& shown, std::vector<DrawnLine> lines, bool words, int halfPoints) {
  StepText* state = &shown;
  if (state->halfPoints == halfPoints && state->words == words && state->lines == lines) return;
  const std::string rtf = BuildRtf(lines, words, halfPoints);
  state->lines = std::move(lines);
  state->words = words;
  state->halfPoints = halfPoints;
  POINT scroll{};
  SendMessageW(edit, EM_GETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&scroll));
  // The stream marks the text for a repaint itself; the scroll is put back
  // before it is drawn.
  StreamRtf(edit, rtf);
  if (scroll.x != 0 || scroll.y != 0) SendMessageW(edit, EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&scroll));
}

}  // namespace

void StreamRtf(HWND edit, const std::string& rtf) {
  RtfSource source{&rtf, 0};
  EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&source), 0, ReadRtf};
  SendMessageW(edit, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream));
}

const std::vector<DrawnLine>& StepLinesOf(HWND edit) {
  static const std::vector<DrawnLine> none;
  const StepText* state = StepTextOf(edit);
  return state != nullptr ? state->lines : none;
}

std::size_t StepTextWidth(HWND edit) {
  const StepText* state = StepTextOf(edit);
  return state != nullptr ? state->layout.width : 0;
}

bool StepWordsOf(HWND edit) {
  const StepText* state = StepTextOf(edit);
  return state != nullptr && state->words;
}

std::u16string StepTextCopied(HWND edit, std::size_t from, std::size_t to) {
  const StepText* state = StepTextOf(edit);
  return state != nullptr ? SelectedText(state->lines, state->words, from, to, u"\r\n") : std::u16string();
}

bool TranslateStepTextKeys(HWND edit, const MSG& message) {
  if (message.message != WM_KEYDOWN || (message.wParam != 'S' && message.wParam != 'P')) return false;
  if (GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_MENU) < 0 || GetKeyState(VK_SHIFT) < 0) return false;
  const HWND window = GetAncestor(edit, GA_ROOT);
  if (message.hwnd != window && !IsChild(window, message.hwnd)) return false;
  const StepText* state = StepTextOf(edit);
  if (state == nullptr) return false;
  const std::function<void()>& command = message.wParam == 'S' ? state->commands.save : state->commands.print;
  if (!command) return false;
  command();
  return true;
}
