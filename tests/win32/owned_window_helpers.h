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

// The work area of the monitor Window is on.
inline Rect WorkAreaOf(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT& work = monitor.rcWork;
  return {work.left, work.top, work.right - work.left, work.bottom - work.top};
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
  // The main window at the work area's left edge: only there does a
  // 1280-pixel screen at 144 DPI have room for an owned window's first size
  // beside it, which these tests check the window's controls at.
  void SetUp() override {
    FormTest::SetUp();
    if (HasFatalFailure()) return;
    const Rect main = WindowRectOf(form_);
    SetWindowPos(form_, nullptr, WorkAreaOf(form_).x, main.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Pump(form_);
  }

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

  // With the other owned window (opened by OtherKey, of OtherClass) open,
  // the window of Key (of ClassName) opens where it covers neither it nor
  // the main window, both wholly on the work area; opened again once the
  // other is gone, beside the main window on its right, level with its top.
  void ExpectOpensClearOfTheOther(UINT key, const std::wstring& className, UINT otherKey,
                                  const std::wstring& otherClass) {
    Press(otherKey);
    HWND other = Owned(otherClass);
    ASSERT_NE(other, nullptr);
    Activate();
    Press(key);
    HWND window = Owned(className);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(IsWindowVisible(other));
    const Rect main = WindowRectOf(form_);
    const Rect work = WorkAreaOf(form_);
    const Rect placed = WindowRectOf(window);
    const Rect beside = WindowRectOf(other);
    EXPECT_FALSE(Overlap(placed, main)) << testing::PrintToString(placed);
    EXPECT_FALSE(Overlap(placed, beside)) << testing::PrintToString(placed) << testing::PrintToString(beside);
    EXPECT_FALSE(Overlap(beside, main)) << testing::PrintToString(beside);
    EXPECT_TRUE(Inside(placed, work)) << testing::PrintToString(placed);
    EXPECT_TRUE(Inside(beside, work)) << testing::PrintToString(beside);
    Press(VK_ESCAPE);
    ShowWindow(other, SW_HIDE);
    Activate();
    Press(key);
    const Rect alone = WindowRectOf(window);
    EXPECT_EQ(alone.x, main.x + main.width);
    EXPECT_EQ(alone.y, main.y);
    EXPECT_TRUE(Inside(alone, work)) << testing::PrintToString(alone);
  }

  static bool Checked(HWND box) { return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED; }

  // Every control of Window, the window of Form whose first control has
  // the id FirstId, where the form puts it at a client size of Width by
  // Height (at 96 DPI), at the DPI Wine reports.
  static void ExpectControlsAt(HWND window, const OwnedForm& form, int firstId, int width, int height) {
    for (const ControlEntry& entry : form.controls) {
      HWND control = OwnedControl(window, form.controls, firstId, entry.name);
      ASSERT_NE(control, nullptr) << Name(entry.name);
      const Rect shown = ClientRect(control);
      const Rect wanted = ScaleForDpi(FilledRect(entry, width, height, form.client), ExpectedDpi());
      EXPECT_EQ(shown.x, wanted.x) << Name(entry.name);
      EXPECT_EQ(shown.y, wanted.y) << Name(entry.name);
      EXPECT_EQ(shown.height, wanted.height) << Name(entry.name);
      // A caption may be wider than its box where its text needs it; the
      // margins to the right scale, the rest of the width follows the window.
      if (entry.kind == ControlKind::Caption) {
        EXPECT_GE(shown.width, wanted.width) << Name(entry.name);
      } else if (entry.fills || entry.widens) {
        EXPECT_EQ(ClientSize(window).cx - (shown.x + shown.width), ScaleForDpi(8, ExpectedDpi()))
            << Name(entry.name);
      } else {
        EXPECT_EQ(shown.width, wanted.width) << Name(entry.name);
      }
    }
  }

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
