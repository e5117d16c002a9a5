// The steps window ("Ход решения") of the Win32 edition under Wine: how F7
// opens it beside the main window and Escape closes it, how it follows the
// main window and its own target, what it draws and in which font, what
// every way to copy puts on the clipboard, what accessibility names, and
// where its controls sit at the DPI Wine reports.
//   steps_window_test [--dpi=N]   N: the DPI the prefix must report (96)
#include "form_helpers.h"
#include "steps.h"
#include "stepswindow.h"

#include <commctrl.h>
#include <objbase.h>
#include <oleacc.h>
#include <richedit.h>

#include <cstdlib>
#include <cstring>

namespace {


const std::wstring kHexToBinary =
    L"Перевод в десятичную систему\r\n"
    L"1a₁₆ = 1·16¹ + 10·16⁰ = 16 + 10 = 26₁₀\r\n"
    L"\r\n"
    L"Перевод из десятичной системы в систему с основанием 2\r\n"
    L"26 : 2 = 13, остаток 0\r\n"
    L"13 : 2 = 6, остаток 1\r\n"
    L"6 : 2 = 3, остаток 0\r\n"
    L"3 : 2 = 1, остаток 1\r\n"
    L"1 : 2 = 0, остаток 1\r\n"
    L"Остатки снизу вверх: 11010₂\r\n"
    L"\r\n"
    L"Быстрый перевод по группам битов\r\n"
    L"Каждую цифру записываем тетрадой: 1₁₆ = 0001₂, a₁₆ = 1010₂\r\n"
    L"1a₁₆ = 0001 1010₂ = 11010₂\r\n"
    L"\r\n"
    L"Ответ: 1a₁₆ = 11010₂";


// The text a RichEdit holds, its line ends one CR each, as it counts them.
std::wstring RichText(HWND edit) {
  std::wstring text(1 << 16, L'\0');
  TEXTRANGEW range{{0, -1}, text.data()};
  text.resize(static_cast<std::size_t>(SendMessageW(edit, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range))));
  return text;
}

Rect WindowRectOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

std::string Name(std::u16string_view name) { return {name.begin(), name.end()}; }

class StepsWindowTest : public FormTest {
 protected:
  // The steps window the main window owns, if it made one.
  HWND Steps() const {
    HWND found = nullptr;
    while ((found = FindWindowExW(nullptr, found, kStepsClassName.c_str(), nullptr)) != nullptr) {
      if (GetWindow(found, GW_OWNER) == form_) return found;
    }
    return nullptr;
  }

  HWND StepsControl(std::u16string_view name) const {
    for (std::size_t i = 0; i < kStepsControls.size(); ++i) {
      if (kStepsControls[i].name == name) return GetDlgItem(Steps(), StepsControlId(i));
    }
    return nullptr;
  }

  HWND List() const { return StepsControl(u"ComboBox2"); }
  HWND TextControl() const { return StepsControl(u"RichEdit1"); }

  // Opens the window with the steps of Typed read in Base.
  void OpenWith(int base, std::wstring_view typed) {
    if (base != 10) ChooseBase(base);
    Type(typed);
    Press(VK_F7);
    ASSERT_NE(Steps(), nullptr);
  }

  void ChooseTarget(int base) {
    SendMessageW(List(), CB_SETCURSEL, base - 2, 0);
    SendMessageW(Steps(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(List()), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(List()));
    Pump(form_);
  }

  // Copies the characters From to To of the text by Ctrl+C from the keyboard.
  std::wstring CopyByKeys(LONG from, LONG to) {
    SetFocus(TextControl());
    SendMessageW(TextControl(), EM_SETSEL, from, to);
    PutOnClipboard(form_, L"before");
    PressTogether({VK_CONTROL, 'C'});
    Pump(form_);
    return ClipboardText(form_);
  }

  // The answer line, the last line of the text.
  std::wstring AnswerLine() const {
    const std::wstring text = RichText(TextControl());
    return text.substr(text.rfind(L'\r') + 1);
  }
};

TEST_F(StepsWindowTest, F7OpensItBesideTheMainWindowWithTheFocusOnTheList) {
  EXPECT_EQ(Steps(), nullptr);
  OpenWith(16, L"1a");
  HWND steps = Steps();
  EXPECT_TRUE(IsWindowVisible(steps));
  EXPECT_EQ(Text(steps), L"Ход решения");
  EXPECT_EQ(GetForegroundWindow(), steps);
  EXPECT_EQ(GetFocus(), List());
  EXPECT_EQ(Text(List()), L"2");
  // Not modal: the main window still takes input.
  EXPECT_TRUE(IsWindowEnabled(form_));
  const auto style = static_cast<DWORD>(GetWindowLongW(steps, GWL_STYLE));
  EXPECT_TRUE(style & WS_THICKFRAME);
  EXPECT_FALSE(style & WS_CHILD);
  // Level with the main window's top, to its right; at 144 DPI it does not
  // fit there (nor to the left), so it stands against the screen's right
  // edge.
  const Rect main = WindowRectOf(form_);
  const Rect beside = WindowRectOf(steps);
  const int screen = GetSystemMetrics(SM_CXSCREEN);
  ASSERT_EQ(screen, 1280);
  EXPECT_EQ(beside.x, ExpectedDpi() == 96 ? main.x + main.width : screen - beside.width);
  EXPECT_EQ(beside.y, main.y);
  EXPECT_LE(beside.x + beside.width, screen);
  EXPECT_EQ(RichText(TextControl()), L"Перевод в десятичную систему\r1a16 = 1·161 + 10·160 = 16 + 10 = 2610\r\r"
                                     L"Перевод из десятичной системы в систему с основанием 2\r"
                                     L"26 : 2 = 13, остаток 0\r13 : 2 = 6, остаток 1\r6 : 2 = 3, остаток 0\r"
                                     L"3 : 2 = 1, остаток 1\r1 : 2 = 0, остаток 1\rОстатки снизу вверх: 110102\r\r"
                                     L"Быстрый перевод по группам битов\r"
                                     L"Каждую цифру записываем тетрадой: 116 = 00012, a16 = 10102\r"
                                     L"1a16 = 0001 10102 = 110102\r\rОтвет: 1a16 = 110102");
}

// Indices lowered and exponents raised by RichEdit itself, headings bold.
TEST_F(StepsWindowTest, DrawsIndicesLoweredExponentsRaisedAndHeadingsBold) {
  OpenWith(16, L"1a");
  HWND text = TextControl();
  const std::wstring shown = RichText(text);
  const auto effectsAt = [&](std::wstring_view what, std::size_t skip, std::size_t length) {
    const auto at = static_cast<LONG>(shown.find(what) + skip);
    SendMessageW(text, EM_SETSEL, at, at + static_cast<LONG>(length));
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    SendMessageW(text, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    return format.dwEffects & (CFE_SUBSCRIPT | CFE_SUPERSCRIPT | CFE_BOLD);
  };
  EXPECT_EQ(effectsAt(L"1a16 =", 2, 2), static_cast<DWORD>(CFE_SUBSCRIPT));
  EXPECT_EQ(effectsAt(L"1a16 =", 0, 2), 0u);
  EXPECT_EQ(effectsAt(L"1·161", 4, 1), static_cast<DWORD>(CFE_SUPERSCRIPT));
  EXPECT_EQ(effectsAt(L"1·161", 2, 2), 0u);
  EXPECT_EQ(effectsAt(L"Перевод в десятичную систему", 0, 28), static_cast<DWORD>(CFE_BOLD));
  EXPECT_EQ(effectsAt(L"Ответ: ", 0, 6), 0u);
}

TEST_F(StepsWindowTest, FollowsEveryChangeInTheMainWindow) {
  OpenWith(16, L"1a");
  Activate();
  // Typing, as the keyboard does it, with the main window's own keys.
  Press('F');
  Type(L"f");
  EXPECT_EQ(AnswerLine(), L"Ответ: 1aff16 = 11010111111112");
  Type(L"\b\b");
  EXPECT_EQ(AnswerLine(), L"Ответ: 1a16 = 110102");
  SendMessageW(Get(L"LabeledEdit1"), EM_UNDO, 0, 0);
  Pump(form_);
  EXPECT_EQ(AnswerLine(), L"Ответ: 1aff16 = 11010111111112");
  ChooseBase(10);
  EXPECT_EQ(AnswerLine(), L"Ответ: 1aff10 = 1000011101012");
  PutOnClipboard(form_, L"12\r\n");
  SendMessageW(Get(L"LabeledEdit1"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
  SendMessageW(Get(L"LabeledEdit1"), WM_PASTE, 0, 0);
  Pump(form_);
  EXPECT_EQ(AnswerLine(), L"Ответ: 1210 = 11002");
  // The main window's shortcuts still work in it.
  Press(VK_F3);
  EXPECT_EQ(ClientSize(form_).cx, ScaleForDpi(536, ExpectedDpi()));
}

TEST_F(StepsWindowTest, ANewTargetRedoesTheStepsAndIsKept) {
  OpenWith(16, L"1a");
  ChooseTarget(8);
  EXPECT_EQ(AnswerLine(), L"Ответ: 1a16 = 328");
  SetFocus(List());
  Press(VK_ESCAPE);
  Activate();
  Press(VK_F7);
  EXPECT_EQ(Text(List()), L"8");
  EXPECT_EQ(AnswerLine(), L"Ответ: 1a16 = 328");
}

TEST_F(StepsWindowTest, EscapeClosesItAndAClosedWindowIsNotUpdated) {
  OpenWith(16, L"1a");
  Press(VK_TAB);
  EXPECT_EQ(GetFocus(), TextControl());
  Press(VK_TAB);
  EXPECT_EQ(GetFocus(), List());
  Press(VK_TAB);
  Press(VK_ESCAPE);
  HWND steps = Steps();
  EXPECT_FALSE(IsWindowVisible(steps));
  EXPECT_EQ(GetForegroundWindow(), form_);
  Type(L"b");
  EXPECT_EQ(AnswerLine(), L"Ответ: 1a16 = 110102");
  Press(VK_F7);
  EXPECT_TRUE(IsWindowVisible(steps));
  EXPECT_EQ(GetFocus(), List());
  EXPECT_EQ(AnswerLine(), L"Ответ: 1ab16 = 1101010112");
  Press(VK_ESCAPE);
  EXPECT_FALSE(IsWindowVisible(steps));
  // Owned by the main window: closed with it.
  DestroyWindow(form_);
  Pump(form_);
  EXPECT_FALSE(IsWindow(steps));
}

TEST_F(StepsWindowTest, CopiesTheWholeTextAsTheCoresPlainText) {
  OpenWith(16, L"1a");
  SetFocus(TextControl());
  PressTogether({VK_CONTROL, 'A'});
  Pump(form_);
  CHARRANGE all{};
  SendMessageW(TextControl(), EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&all));
  EXPECT_EQ(all.cpMin, 0);
  EXPECT_GE(all.cpMax, static_cast<LONG>(RichText(TextControl()).size()));
  PutOnClipboard(form_, L"before");
  PressTogether({VK_CONTROL, 'C'});
  Pump(form_);
  EXPECT_EQ(ClipboardText(form_), kHexToBinary);
  EXPECT_EQ(ClipboardText(form_), ToWide(StepsPlainText(SolutionSteps(u"1a", 16, 2), u"\r\n")));
}

TEST_F(StepsWindowTest, CopiesAPartOfTheTextByEveryWay) {
  OpenWith(16, L"1a");
  const std::wstring shown = RichText(TextControl());
  // "1·16¹ + 10" of the first line: across an exponent.
  const auto term = static_cast<LONG>(shown.find(L"1·161"));
  EXPECT_EQ(CopyByKeys(term, term + 10), L"1·16¹ + 10");
  // Across a line end and into an index.
  const auto lineEnd = static_cast<LONG>(shown.find(L"систему\r1a16"));
  EXPECT_EQ(CopyByKeys(lineEnd, lineEnd + 12), L"систему\r\n1a₁₆");
  // Ctrl+Insert and the message a program's Edit menu sends.
  SendMessageW(TextControl(), EM_SETSEL, term + 3, term + 9);
  PutOnClipboard(form_, L"before");
  SendMessageW(TextControl(), WM_COPY, 0, 0);
  EXPECT_EQ(ClipboardText(form_), L"6¹ + 1");
  PutOnClipboard(form_, L"before");
  PressTogether({VK_CONTROL, VK_INSERT});
  Pump(form_);
  EXPECT_EQ(ClipboardText(form_), L"6¹ + 1");
}

// The context menu's first item is "Копировать"; the menu runs a loop of its
// own that takes the keys queued before it opens.
TEST_F(StepsWindowTest, TheContextMenuCopiesThePlainTextToo) {
  OpenWith(16, L"1a");
  const std::wstring shown = RichText(TextControl());
  const auto term = static_cast<LONG>(shown.find(L"10·160"));
  SetFocus(TextControl());
  SendMessageW(TextControl(), EM_SETSEL, term, term + 6);
  PutOnClipboard(form_, L"before");
  const UINT_PTR guard = SetTimer(nullptr, 0, 10000, [](HWND, UINT, UINT_PTR, DWORD) { EndMenu(); });
  PostMessageW(TextControl(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(TextControl()), -1);
  PressTogether({VK_DOWN});
  PressTogether({VK_RETURN});
  Pump(form_);
  KillTimer(nullptr, guard);
  EXPECT_EQ(ClipboardText(form_), L"10·16⁰");
}

// Every character drawn has a glyph in the font RichEdit draws it in: the
// steps never rely on a font having special characters.
TEST_F(StepsWindowTest, EveryCharacterDrawnHasAGlyphInItsFont) {
  struct Case {
    int base;
    std::wstring typed;
    int target;
  };
  const Case cases[] = {{16, L"1a", 2},
                        {10, L" 5", 16},
                        {16, L"8000000000000000", 10},
                        {10, L"99999999999999999999", 2},
                        {10, std::wstring(150, L'1') + L"g" + std::wstring(149, L'2'), 3},
                        {2, L"102", 4}};
  HDC dc = GetDC(form_);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed.begin(), c.typed.end()));
    SendMessageW(Get(L"LabeledEdit1"), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    ChooseBase(c.base);
    Type(c.typed);
    Press(VK_F7);
    ChooseTarget(c.target);
    HWND text = TextControl();
    const std::wstring shown = RichText(text);
    ASSERT_GT(shown.size(), 20u);
    SendMessageW(text, EM_SETSEL, 0, -1);
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    SendMessageW(text, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    // One face for the whole text.
    ASSERT_TRUE(format.dwMask & CFM_FACE);
    LOGFONTW font{};
    font.lfHeight = -16;
    font.lfCharSet = format.bCharSet;
    std::copy_n(format.szFaceName, LF_FACESIZE, font.lfFaceName);
    HFONT handle = CreateFontIndirectW(&font);
    const HGDIOBJ old = SelectObject(dc, handle);
    std::wstring drawn;
    for (const wchar_t ch : shown) {
      if (ch != L'\r') drawn += ch;
    }
    std::vector<WORD> glyphs(drawn.size());
    ASSERT_EQ(GetGlyphIndicesW(dc, drawn.c_str(), static_cast<int>(drawn.size()), glyphs.data(),
                               GGI_MARK_NONEXISTING_GLYPHS),
              drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_NE(glyphs[i], 0xffff) << "U+" << std::hex << static_cast<unsigned>(drawn[i]) << " in "
                                   << std::string(format.szFaceName, format.szFaceName + 8);
    }
    SelectObject(dc, old);
    DeleteObject(handle);
    Activate();
  }
  ReleaseDC(form_, dc);
}

// Through oleacc, as a screen reader reads it: the list by the caption made
// right before it, the text with the steps.
TEST_F(StepsWindowTest, AccessibilityNamesTheListAndReadsTheText) {
  OpenWith(16, L"1a");
  const auto accessible = [](HWND control) {
    IAccessible* object = nullptr;
    EXPECT_EQ(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&object)),
              S_OK);
    return object;
  };
  VARIANT self;
  VariantInit(&self);
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  IAccessible* list = accessible(List());
  ASSERT_NE(list, nullptr);
  BSTR name = nullptr;
  EXPECT_EQ(list->get_accName(self, &name), S_OK);
  EXPECT_STREQ(name, L"Перевести в систему:");
  SysFreeString(name);
  BSTR value = nullptr;
  EXPECT_EQ(list->get_accValue(self, &value), S_OK);
  EXPECT_STREQ(value, L"2");
  SysFreeString(value);
  list->Release();

  IAccessible* text = accessible(TextControl());
  ASSERT_NE(text, nullptr);
  value = nullptr;
  EXPECT_EQ(text->get_accValue(self, &value), S_OK);
  const std::wstring read = value != nullptr ? value : L"";
  SysFreeString(value);
  // What a copy of it all gives.
  EXPECT_EQ(read, kHexToBinary);
  text->Release();
}

// The controls as the form describes them, at the DPI Wine reports: the
// caption right before the list, the text filling what the list leaves,
// at the first size and at any other.
TEST_F(StepsWindowTest, PlacesItsControlsAsTheFormDescribes) {
  OpenWith(10, L"");
  HWND steps = Steps();
  ASSERT_EQ(GetDpiForWindow(steps), ExpectedDpi());
  EXPECT_EQ(ClientSize(steps).cx, ScaleForDpi(480, ExpectedDpi()));
  EXPECT_EQ(ClientSize(steps).cy, ScaleForDpi(367, ExpectedDpi()));
  const auto expectAt = [&](int width, int height) {
    for (const ControlEntry& entry : kStepsControls) {
      HWND control = StepsControl(entry.name);
      ASSERT_NE(control, nullptr) << Name(entry.name);
      const Rect wanted = ScaleForDpi(FilledRect(entry, width, height), ExpectedDpi());
      const Rect shown = ClientRect(control);
      EXPECT_EQ(shown.x, wanted.x) << Name(entry.name);
      EXPECT_EQ(shown.y, wanted.y) << Name(entry.name);
      EXPECT_EQ(shown.height, wanted.height) << Name(entry.name);
      // A caption may be wider than its box where its text needs it.
      if (entry.kind == ControlKind::Caption) {
        EXPECT_GE(shown.width, wanted.width) << Name(entry.name);
      } else {
        EXPECT_EQ(shown.width, wanted.width) << Name(entry.name);
      }
    }
  };
  expectAt(480, 367);
  if (ExpectedDpi() == 144) {
    EXPECT_EQ(ClientRect(TextControl()), (Rect{12, 80, 696, 459}));
    EXPECT_EQ(ClientRect(List()), (Rect{12, 36, 218, 32}));
  } else {
    EXPECT_EQ(ClientRect(TextControl()), (Rect{8, 53, 464, 306}));
  }
  EXPECT_EQ(Text(StepsControl(u"Label23")), L"Перевести в систему:");
  EXPECT_EQ(GetWindow(StepsControl(u"Label23"), GW_HWNDNEXT), List());
  EXPECT_EQ(SendMessageW(List(), CB_GETCOUNT, 0, 0), 15);
  HFONT font = reinterpret_cast<HFONT>(SendMessageW(List(), WM_GETFONT, 0, 0));
  LOGFONTW logical{};
  GetObjectW(font, sizeof logical, &logical);
  EXPECT_EQ(logical.lfHeight, ScaleForDpi(-11, ExpectedDpi()));

  // Larger: the text grows with the window, keeping its margins.
  SetWindowPos(steps, nullptr, 0, 0, ScaleForDpi(700, ExpectedDpi()), ScaleForDpi(500, ExpectedDpi()),
               SWP_NOMOVE | SWP_NOZORDER);
  Pump(form_);
  const SIZE client = ClientSize(steps);
  const Rect text = ClientRect(TextControl());
  EXPECT_EQ(client.cx - (text.x + text.width), ScaleForDpi(8, ExpectedDpi()));
  EXPECT_EQ(client.cy - (text.y + text.height), ScaleForDpi(8, ExpectedDpi()));

  // No smaller than the form's minimum.
  MINMAXINFO limits{};
  SendMessageW(steps, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
  SetWindowPos(steps, nullptr, 0, 0, limits.ptMinTrackSize.x, limits.ptMinTrackSize.y, SWP_NOMOVE | SWP_NOZORDER);
  Pump(form_);
  EXPECT_EQ(ClientSize(steps).cx, ScaleForDpi(240, ExpectedDpi()));
  EXPECT_EQ(ClientSize(steps).cy, ScaleForDpi(160, ExpectedDpi()));
}

// A line too long for the window scrolls instead of wrapping: the text has
// as many lines as paragraphs, however narrow the window.
TEST_F(StepsWindowTest, WrapsNoLine) {
  OpenWith(16, L"1a");
  HWND steps = Steps();
  SetWindowPos(steps, nullptr, 0, 0, ScaleForDpi(260, ExpectedDpi()), ScaleForDpi(200, ExpectedDpi()),
               SWP_NOMOVE | SWP_NOZORDER);
  Pump(form_);
  const std::wstring shown = RichText(TextControl());
  EXPECT_EQ(SendMessageW(TextControl(), EM_GETLINECOUNT, 0, 0),
            std::count(shown.begin(), shown.end(), L'\r') + 1);
  EXPECT_TRUE(GetWindowLongW(TextControl(), GWL_STYLE) & WS_HSCROLL);
}

}  // namespace

