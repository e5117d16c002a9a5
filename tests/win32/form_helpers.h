// What the Win32 window tests share: a window of their own, the message
// loop run until it is idle, and the controls found by the form's names.
#pragma once

#include "layout.h"
#include "tform1.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

// Runs the window's messages, shortcuts and Tab included, until none is
// left, and whatever the window leaves for when none is, as the program's
// loop does. Returns whether the loop was told to quit.
inline bool Pump(HWND form) {
  bool quit = false;
  MSG message{};
  do {
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        quit = true;
        continue;
      }
      if (IsWindow(form) && TranslateFormMessage(form, message)) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  } while (IsWindow(form) && MakeWhatWaitedForThePaint(form));
  return quit;
}

// Presses Keys together as the keyboard does, through Windows' input queue,
// so that the thread's key state holds the modifiers when the loop
// translates the last key: each goes down in order and up in reverse.
inline void PressTogether(std::initializer_list<WORD> keys) {
  std::vector<INPUT> inputs;
  for (const WORD key : keys) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    inputs.push_back(input);
  }
  for (auto key = keys.end(); key != keys.begin();) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = *--key;
    input.ki.dwFlags = KEYEVENTF_KEYUP;
    inputs.push_back(input);
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Types Text through Windows' input queue as a keyboard that sends each
// character itself does (VK_PACKET), Cyrillic and all: the message loop
// turns each into its WM_CHAR.
inline void TypeTogether(std::wstring_view text) {
  std::vector<INPUT> inputs;
  for (const wchar_t c : text) {
    for (const DWORD up : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
      INPUT input{};
      input.type = INPUT_KEYBOARD;
      input.ki.wScan = c;
      input.ki.dwFlags = KEYEVENTF_UNICODE | up;
      inputs.push_back(input);
    }
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// A timer's callback that closes the open menu: the guard of a test whose
// keys should close it, so that the test fails rather than hangs in the
// menu's own loop when they do not.
inline void CALLBACK EndMenuOnTimer(HWND, UINT, UINT_PTR, DWORD) { EndMenu(); }

// The DPI the prefix must report: --dpi=N on the test's command line, else 96.
unsigned ExpectedDpi();

// The DPI Window has as the system itself tells it (Wine has Windows 10's
// function), whichever release the program acts as (--act-as).
inline unsigned SystemDpiOf(HWND window) {
  static const auto dpiForWindow = reinterpret_cast<UINT(WINAPI*)(HWND)>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  return dpiForWindow(window);
}

inline void PutOnClipboard(HWND owner, const std::wstring& text) {
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  std::copy_n(text.c_str(), text.size() + 1, static_cast<wchar_t*>(GlobalLock(data)));
  GlobalUnlock(data);
  SetClipboardData(CF_UNICODETEXT, data);
  CloseClipboard();
}

inline std::wstring ClipboardText(HWND owner) {
  if (!OpenClipboard(owner)) return L"(the clipboard cannot be opened)";
  std::wstring text = L"(no text on the clipboard)";
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    text = static_cast<const wchar_t*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

inline HWND Control(HWND form, std::u16string_view name) {
  const std::size_t index = ControlIndex(name);
  if (index == kControlCount) return nullptr;
  return GetDlgItem(form, ControlId(index));
}

inline HWND Control(HWND form, std::wstring_view name) { return Control(form, ToU16(name)); }

inline std::wstring Text(HWND control) {
  wchar_t buffer[512] = {};
  GetWindowTextW(control, buffer, static_cast<int>(std::size(buffer)));
  return buffer;
}

// A control's rectangle in its window's client coordinates.
inline Rect ClientRect(HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

inline SIZE ClientSize(HWND form) {
  RECT rect{};
  GetClientRect(form, &rect);
  return {rect.right, rect.bottom};
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
}

// A shown, active window, destroyed after each test.
class FormTest : public testing::Test {
 protected:
  void SetUp() override {
    form_ = CreateForm1(GetModuleHandleW(nullptr));
    ASSERT_NE(form_, nullptr);
    ShowWindow(form_, SW_SHOW);
    SetForegroundWindow(form_);
    Pump(form_);
  }

  void TearDown() override {
    if (IsWindow(form_)) DestroyWindow(form_);
    Pump(form_);
  }

  HWND Get(std::wstring_view name) const { return Control(form_, name); }

  // Makes the window the active one again, as clicking its title would.
  void Activate() {
    SetForegroundWindow(form_);
    Pump(form_);
  }

  // Sends a key as the keyboard would: down through the loop, so that
  // shortcuts and Tab are translated, then its character, then up.
  void Press(UINT key, bool system = false) {
    HWND target = GetFocus() != nullptr ? GetFocus() : form_;
    PostMessageW(target, system ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 1);
    PostMessageW(target, system ? WM_SYSKEYUP : WM_KEYUP, key, 0xC0000001);
    Pump(form_);
  }

  // Types Text into the focused control, one character at a time.
  void Type(std::wstring_view text) {
    for (const wchar_t c : text) SendMessageW(Get(L"LabeledEdit1"), WM_CHAR, c, 1);
    Pump(form_);
  }

  void ChooseBase(int base) {
    HWND list = Get(L"ComboBox1");
    SendMessageW(list, CB_SETCURSEL, base - 2, 0);
    SendMessageW(form_, WM_COMMAND, MAKEWPARAM(kBaseListId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    Pump(form_);
  }

  HWND form_ = nullptr;
};
