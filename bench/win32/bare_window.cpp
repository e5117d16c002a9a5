// The yardstick for the start-up benchmark: a bare Win32 window with the
// same controls, menu, font and manifest as radixon.exe, and nothing else
// (no core, no DPI scaling, no fitting, no accessibility annotations).
#include "layout.h"
#include "wintext.h"
#include "yardstick.h"

#include <windows.h>

#include <commctrl.h>

#include <string>

namespace {

const wchar_t* ClassOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Input:
    case ControlKind::ResultField:
      return WC_EDITW;
    case ControlKind::BaseList:
      return WC_COMBOBOXW;
    default:
      return WC_STATICW;
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  RegisterYardstickClass(instance, L"BareForm");

  // The form's menus, as plain items.
  HMENU bar = CreateMenu();
  UINT id = 101;
  for (const MenuEntry& menuEntry : kMenus) {
    HMENU menu = CreatePopupMenu();
    for (const MenuItem& item : menuEntry.items) {
      std::wstring text = ToWide(item.text);
      if (!item.shortcut.Empty()) text += L'\t' + ToWide(ShortcutText(item.shortcut));
      AppendMenuW(menu, item.Separator() ? MF_SEPARATOR : MF_STRING, id++, item.Separator() ? nullptr : text.c_str());
    }
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), ToWide(menuEntry.text).c_str());
  }

  RECT outer{0, 0, kNarrowClientWidth, kClientHeight};
  constexpr DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
  AdjustWindowRectEx(&outer, style, TRUE, 0);
  HWND form = CreateWindowExW(0, L"BareForm", ToWide(kFormTitle).c_str(), style, kFormLeft, kFormTop, outer.right - outer.left,
                              outer.bottom - outer.top, nullptr, bar, instance, nullptr);
  HFONT font = CreateFontW(-kFontPixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Microsoft Sans Serif");
  for (std::size_t i = 0; i < kControlCount; ++i) {
    const ControlEntry& entry = kControls[i];
    const bool edit = entry.kind == ControlKind::Input || entry.kind == ControlKind::ResultField;
    // A drop-down list is created with the height of its open list.
    const int height = entry.kind == ControlKind::BaseList ? 220 : entry.rect.height;
    HWND control = CreateWindowExW(edit ? WS_EX_CLIENTEDGE : 0, ClassOf(entry.kind),
                                   entry.kind == ControlKind::ResultField ? L"0" : L"",
                                   // The narrow view: the right column hidden.
                                   WS_CHILD | (entry.field < 0 || entry.field >= 15 ? WS_VISIBLE : 0) |
                                       (entry.kind == ControlKind::BaseList ? CBS_DROPDOWNLIST : 0),
                                   entry.rect.x, entry.rect.y, entry.rect.width, height, form,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(i))), instance, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  ShowWindow(form, show);
  UpdateWindow(form);
  // Typed keys reach the number, as in the program, so that a key press can
  // be timed to the screen in both.
  SetFocus(GetDlgItem(form, kInputId));
  RunYardstickLoop();
  DeleteObject(font);
  return 0;
}
