#include "formcontrols.h"

#include "latelibraries.h"
#include "layout.h"
#include "windowsrelease.h"
#include "wintext.h"

#include <commctrl.h>
#include <richedit.h>

#include <algorithm>

namespace {

constexpr int kCaptionSlack = 2;

}  // namespace

std::wstring TextOf(HWND control) {
  // The extra character is room for the terminator GetWindowTextW writes. Its return value leaves
  // the terminator out, so the resize cuts it off: "abc" needs a buffer of 4 and comes back as 3
  // characters. A control without text gives an empty string.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
  return text;
}

void SetText(HWND control, std::u16string_view text) { SetWindowTextW(control, ToWide(text).c_str()); }

WindowClass ClassOf(ControlKind kind) {
  constexpr DWORD child = WS_CHILD | WS_VISIBLE;
  switch (kind) {
    case ControlKind::Caption:
    case ControlKind::Text:
      return {WC_STATICW, child | SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
    case ControlKind::Warning:
      return {WC_STATICW, WS_CHILD | SS_LEFT | SS_NOPREFIX, 0};
    case ControlKind::Input:
    case ControlKind::Expression:
      return {WC_EDITW, child | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::CheckBox:
      return {WC_BUTTONW, child | WS_TABSTOP | BS_AUTOCHECKBOX, 0};
    case ControlKind::BaseList:
    case ControlKind::ChoiceList:
      return {WC_COMBOBOXW, child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0};
    case ControlKind::ResultField:
      return {WC_EDITW, child | WS_TABSTOP | ES_AUTOHSCROLL | ES_READONLY, WS_EX_CLIENTEDGE};
    // Multi-line, read-only, and scrolled rather than wrapped both ways.
    case ControlKind::StepsText:
      return {MSFTEDIT_CLASS,
              child | WS_TABSTOP | WS_HSCROLL | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOHSCROLL |
                  ES_AUTOVSCROLL | ES_NOHIDESEL,
              WS_EX_CLIENTEDGE};
  }
  return {};
}

bool LoadStepsTextLibrary() {
  static const HMODULE library = LoadSystemLibrary(L"Msftedit.dll");
  return library != nullptr;
}

HFONT CreateFormFont(UINT dpi) {
  // The negative height asks for that height of the characters themselves; a positive one would
  // include the internal leading and give smaller letters. The caller owns the font and deletes
  // it.
  return CreateFontW(ScaleForDpi(-kFontPixelHeight, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                     L"Microsoft Sans Serif");
}

namespace {

// Runs Measure with a DC that has Font selected. A memory DC measures text
// as a window's would, without the system working out which part of the
// window shows, as it must for a window's DC.
template <typename Measure>
auto MeasureIn(HFONT font, Measure measure) {
  HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ old = SelectObject(dc, font);
  const auto measured = measure(dc);
  SelectObject(dc, old);
  DeleteDC(dc);
  return measured;
}

}  // namespace

int LineHeightOf(HFONT font) {
  return MeasureIn(font, [](HDC dc) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return static_cast<int>(metrics.tmHeight);
  });
}

// The slack keeps the last glyph whole where a static control clips a text
// that fills its box exactly, as Wine's does.
void FitCaptionText(std::wstring_view text, HFONT font, UINT dpi, Rect& rect) {
  const int width = MeasureIn(font, [text](HDC dc) {
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    return static_cast<int>(size.cx);
  });
  if (width > rect.width) rect.width = width + ScaleForDpi(kCaptionSlack, dpi);
}

void FitCaption(HWND caption, HFONT font, UINT dpi, Rect& rect) { FitCaptionText(TextOf(caption), font, dpi, rect); }

// Gives the closed base list the height of its row: Windows sizes it from
// the height of its selection field, whatever the window was created with.
// The field's height is corrected by what the list then measures, since
// Wine reports it two pixels higher than it was set.
void FitBaseList(HWND baseList, int height, UINT dpi) {
  // Index 0 sets the height of the rows in the open list, index -1 that of the closed selection
  // field.
  SendMessageW(baseList, CB_SETITEMHEIGHT, 0, ScaleForDpi(kListItemHeight, dpi));
  auto field = static_cast<int>(SendMessageW(baseList, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
  for (int attempt = 0; attempt < 4; ++attempt) {
    RECT shown{};
    GetWindowRect(baseList, &shown);
    // With a wanted height of 24 and a measured 26 the difference is -2, so a field of 18 is set
    // to 16 and measured again. The limit of attempts ends the loop if the control never reaches
    // the height.
    const int difference = height - (shown.bottom - shown.top);
    if (difference == 0) return;
    field += difference;
    SendMessageW(baseList, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
  }
}

int OpenListHeight(const Rect& rect, UINT dpi, int items) {
  return rect.height + ScaleForDpi(items * kListItemHeight + 2, dpi);
}

void PlaceControls(std::span<const ControlEntry> entries, std::span<const HWND> controls, std::span<const Rect> rects,
                   HFONT font, UINT dpi) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Rect rect = rects[i];
    const ControlKind kind = entries[i].kind;
    if (kind == ControlKind::Caption) FitCaption(controls[i], font, dpi, rect);
    // A list of choices opens as long as the items it starts with.
    const int items = kind == ControlKind::ChoiceList ? static_cast<int>(entries[i].items.size()) : kBaseItemCount;
    const int height = IsDropDown(kind) ? OpenListHeight(rect, dpi, items) : rect.height;
    SetWindowPos(controls[i], nullptr, rect.x, rect.y, rect.width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    if (IsDropDown(kind)) FitBaseList(controls[i], rect.height, dpi);
  }
}

void SetControlFonts(std::span<const ControlEntry> entries, std::span<const HWND> controls, HFONT font) {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].kind != ControlKind::StepsText) {
      // The control does not own the font: it must live until the control is gone or has another.
      SendMessageW(controls[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
  }
}

void AddBaseItems(HWND baseList, Radix lastBase) {
  const int count = BaseItemCount(lastBase);
  for (int index = 0; index < count; ++index) {
    SendMessageW(baseList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(BaseItemText(index)).c_str()));
  }
}

bool Checked(HWND checkBox) { return SendMessageW(checkBox, BM_GETCHECK, 0, 0) == BST_CHECKED; }

bool PutOnClipboard(HWND owner, std::wstring_view text) {
  if (!OpenClipboard(owner)) return false;
  EmptyClipboard();
  bool put = false;
  if (HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t))) {
    auto* chars = static_cast<wchar_t*>(GlobalLock(data));
    std::copy(text.begin(), text.end(), chars);
    chars[text.size()] = L'\0';
    GlobalUnlock(data);
    put = SetClipboardData(CF_UNICODETEXT, data) != nullptr;
    // A successful SetClipboardData hands the memory to the system, which must then not be freed
    // here; after a failure it is still ours.
    if (!put) GlobalFree(data);
  }
  CloseClipboard();
  return put;
}

SIZE FrameSizeFor(HWND window, SIZE client, UINT dpi) {
  RECT outer{0, 0, client.cx, client.cy};
  AdjustWindowRectForDpi(outer, static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)), GetMenu(window) != nullptr,
                         static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)), dpi);
  return {outer.right - outer.left, outer.bottom - outer.top};
}

void SetClientSize(HWND window, SIZE wanted, UINT dpi) {
  RECT made{};
  GetClientRect(window, &made);
  if (made.right == wanted.cx && made.bottom == wanted.cy) return;
  SIZE size = FrameSizeFor(window, wanted, dpi);
  for (int attempt = 0; attempt < 3; ++attempt) {
    SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client{};
    GetClientRect(window, &client);
    if (client.right == wanted.cx && client.bottom == wanted.cy) return;
    size.cx += wanted.cx - client.right;
    size.cy += wanted.cy - client.bottom;
  }
}

// A class already registered under this name counts as success and keeps its first procedure, so
// several windows can share one class.
bool RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure) {
  WNDCLASSEXW windowClass{};
  if (GetClassInfoExW(instance, name, &windowClass)) return true;
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  // The program's icon is resource 1; a test program has none.
  windowClass.hIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                    GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
  windowClass.hIconSm = static_cast<HICON>(LoadImageW(
      instance, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // A system colour stands in for a brush as its index plus one, so that index 0 is not taken for
  // no brush.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = name;
  return RegisterClassExW(&windowClass) != 0;
}
