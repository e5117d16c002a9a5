// What the tests of the windows the main window owns ("Ход решения",
// "Вычисления") share: the window and its controls found by the form's
// names, the text its RichEdit holds, its check boxes, what accessibility
// reads of a control, the pages it prints read back from enhanced
// metafiles, and the real print dialog closed by Escape.
#pragma once

#include "drawn.h"
#include "form_helpers.h"
#include "textprint.h"

#include <objbase.h>
#include <oleacc.h>
#include <richedit.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The text a RichEdit holds, its line ends one CR each, as it counts them.
inline std::wstring RichText(HWND edit) {
  std::wstring text(1 << 16, L'\0');
  TEXTRANGEW range{{0, -1}, text.data()};
  text.resize(static_cast<std::size_t>(SendMessageW(edit, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range))));
  return text;
}

inline Rect WindowRectOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// Text in UTF-8, as a saved file holds it.
inline std::string Utf8(std::wstring_view text) {
  std::string bytes(text.size() * 3, '\0');
  bytes.resize(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                            bytes.data(), static_cast<int>(bytes.size()), nullptr,
                                                            nullptr)));
  return bytes;
}

// A control's name, for a failure's message.
inline std::string Name(std::u16string_view name) { return {name.begin(), name.end()}; }

// A control's accessible name (Name) or value through oleacc, as a screen
// reader reads it.
inline std::wstring ReadAccessible(HWND control, bool name) {
  IAccessible* object = nullptr;
  if (AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                 reinterpret_cast<void**>(&object)) != S_OK ||
      object == nullptr) {
    return L"(no object)";
  }
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  const HRESULT result = name ? object->get_accName(self, &text) : object->get_accValue(self, &text);
  std::wstring taken = result == S_OK && text != nullptr ? text : L"(none)";
  SysFreeString(text);
  object->Release();
  return taken;
}

class OwnedWindowTest : public FormTest {
 protected:
  // The window of ClassName that the main window owns, if it made one.
  HWND Owned(const std::wstring& className) const {
    HWND found = nullptr;
    while ((found = FindWindowExW(nullptr, found, className.c_str(), nullptr)) != nullptr) {
      if (GetWindow(found, GW_OWNER) == form_) return found;
    }
    return nullptr;
  }

  // The control of Window made from the entry of Controls called Name, the
  // first of which has the child window id FirstId.
  static HWND OwnedControl(HWND window, std::span<const ControlEntry> controls, int firstId,
                           std::u16string_view name) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
      if (controls[i].name == name) return GetDlgItem(window, firstId + static_cast<int>(i));
    }
    return nullptr;
  }

  // With the other owned window (opened by OtherKey, of OtherClass) beside
  // the main window on its right, the window of Key (of ClassName) opens on
  // its left, level with its top; opened again once the other is gone, on
  // the right. Both are made their smallest, so that both sides have room.
  void ExpectOpensOnTheSideTheOtherLeaves(UINT key, const std::wstring& className, UINT otherKey,
                                          const std::wstring& otherClass) {
    Press(key);
    HWND window = Owned(className);
    ASSERT_NE(window, nullptr);
    Press(VK_ESCAPE);
    Activate();
    Press(otherKey);
    HWND other = Owned(otherClass);
    ASSERT_NE(other, nullptr);
    ShowWindow(other, SW_HIDE);
    for (HWND owned : {window, other}) {
      MINMAXINFO limits{};
      SendMessageW(owned, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
      SetWindowPos(owned, nullptr, 0, 0, limits.ptMinTrackSize.x, limits.ptMinTrackSize.y, SWP_NOMOVE | SWP_NOZORDER);
    }
    const int width = WindowRectOf(window).width;
    ASSERT_LE(width + WindowRectOf(form_).width + WindowRectOf(other).width, GetSystemMetrics(SM_CXSCREEN));
    SetWindowPos(form_, nullptr, width, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Activate();
    Press(otherKey);
    const Rect main = WindowRectOf(form_);
    ASSERT_EQ(WindowRectOf(other).x, main.x + main.width);
    Activate();
    Press(key);
    const Rect beside = WindowRectOf(window);
    EXPECT_EQ(beside.x + beside.width, main.x);
    EXPECT_EQ(beside.y, main.y);
    Press(VK_ESCAPE);
    ShowWindow(other, SW_HIDE);
    Activate();
    Press(key);
    EXPECT_EQ(WindowRectOf(window).x, main.x + main.width);
  }

  static bool Checked(HWND box) { return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }

  // Turns a check box over from the keyboard: Space with the focus on it.
  void Toggle(HWND box) {
    SetFocus(box);
    Press(VK_SPACE);
  }
};

// One text record of a printed page: its characters and where it starts.
struct PrintedRun {
  std::wstring text;
  LONG x = 0;
  LONG y = 0;
};

inline int CALLBACK ReadRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) {
  if (record->iType == EMR_EXTTEXTOUTW) {
    const auto* text = reinterpret_cast<const EMREXTTEXTOUTW*>(record);
    const auto* chars =
        reinterpret_cast<const wchar_t*>(reinterpret_cast<const BYTE*>(record) + text->emrtext.offString);
    if (text->emrtext.nChars > 0) {
      reinterpret_cast<std::vector<PrintedRun>*>(data)->push_back(
          {std::wstring(chars, text->emrtext.nChars), text->emrtext.ptlReference.x, text->emrtext.ptlReference.y});
    }
  }
  return 1;
}

// A printed page read back: its lines, each the run that starts at the
// left margin and those after it, and the page number at its foot.
struct PrintedPage {
  std::vector<std::wstring> lines;
  std::wstring foot;
  std::vector<PrintedRun> runs;
};

// An A4 page at 96 DPI.
inline constexpr PageFormat kA4{794, 1123, 96, 96};

// Draws the pages of Lines as the printer gets them, each into an enhanced
// metafile, and reads their text back.
inline std::vector<PrintedPage> PrintToMetafiles(std::u16string_view title, const std::vector<DrawnLine>& lines,
                                                 bool words, const PageFormat& format = kA4) {
  std::vector<PrintedPage> pages;
  HDC screen = GetDC(nullptr);
  const PageSink sink{[screen](int) { return CreateEnhMetaFileW(screen, nullptr, nullptr, nullptr); },
                      [&pages](HDC page) {
                        HENHMETAFILE metafile = CloseEnhMetaFile(page);
                        PrintedPage read;
                        EnumEnhMetaFile(nullptr, metafile, ReadRecord, &read.runs, nullptr);
                        DeleteEnhMetaFile(metafile);
                        if (!read.runs.empty()) {
                          read.foot = read.runs.back().text;
                          const LONG left = read.runs.front().x;
                          for (std::size_t i = 0; i + 1 < read.runs.size(); ++i) {
                            if (read.runs[i].x == left || read.lines.empty()) read.lines.emplace_back();
                            read.lines.back() += read.runs[i].text;
                          }
                        }
                        pages.push_back(std::move(read));
                        return true;
                      }};
  const int count = PrintLines(screen, format, title, lines, words, sink);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(count, static_cast<int>(pages.size()));
  return pages;
}

// The real print dialog: every dialog of this program that EscapeFromDialog
// found, and closed by Escape as the keyboard gives it.
inline std::vector<HWND>& DialogsSeen() {
  static std::vector<HWND> seen;
  return seen;
}

// EnumWindows' callback: stops at a shown dialog of this program and puts
// it into the HWND at Data.
inline BOOL CALLBACK MatchShownDialog(HWND window, LPARAM data) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  if (process == GetCurrentProcessId() && IsWindowVisible(window) && std::wstring_view(name) == L"#32770") {
    *reinterpret_cast<HWND*>(data) = window;
    return FALSE;
  }
  return TRUE;
}

// A timer's callback: Escape to the dialog this program shows, if any.
inline void CALLBACK EscapeFromDialog(HWND, UINT, UINT_PTR, DWORD) {
  HWND found = nullptr;
  EnumWindows(MatchShownDialog, reinterpret_cast<LPARAM>(&found));
  if (found == nullptr) return;
  std::vector<HWND>& seen = DialogsSeen();
  if (std::find(seen.begin(), seen.end(), found) == seen.end()) seen.push_back(found);
  SetForegroundWindow(found);
  PressTogether({VK_ESCAPE});
}
