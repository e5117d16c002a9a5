// The steps window ("Ход решения") of the Win32 edition under Wine: how F7
// opens it beside the main window and Escape closes it, how it follows the
// main window and its own target, what it draws and in which font, what
// every way to copy puts on the clipboard, its check boxes, what it saves
// and prints, the main window's keys in it, what accessibility names, and
// where its controls and lines sit at the DPI Wine reports.
//   steps_window_test [--dpi=N]   N: the DPI the prefix must report (96)
//   RADIXON_SCREENSHOT_DIR=DIR    where the screenshot tests keep their
//                                 pictures (steps-horner.bmp, steps-words.bmp)
#include "answering_prompts.h"
#include "calculatorwindow.h"
#include "client_capture.h"
#include "drawn.h"
#include "filestore.h"
#include "owned_window_helpers.h"
#include "ownedwindow.h"
#include "steps.h"
#include "stepswindow.h"
#include "steptext.h"
#include "temp_folder.h"
#include "textprint.h"

#include <commctrl.h>
#include <richedit.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <vector>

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



class StepsWindowTest : public OwnedWindowTest {
 protected:
  // The steps window the main window owns, if it made one.
  HWND Steps() const { return Owned(kStepsClassName); }

  HWND StepsControl(std::u16string_view name) const {
    return OwnedControl(Steps(), kStepsControls, StepsControlId(0), name);
  }

  HWND List() const { return StepsControl(u"ComboBox2"); }
  HWND Horner() const { return StepsControl(u"CheckBox1"); }
  HWND Words() const { return StepsControl(u"CheckBox2"); }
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
  // Level with the main window's top, to its right.
  const Rect main = WindowRectOf(form_);
  const Rect beside = WindowRectOf(steps);
  const int screen = GetSystemMetrics(SM_CXSCREEN);
  ASSERT_EQ(screen, 1280);
  EXPECT_EQ(beside.x, main.x + main.width);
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

// With the window of calculations open, it opens clear of it and of the
// main window.
TEST_F(StepsWindowTest, OpensClearOfTheCalculationsWindow) {
  ExpectOpensClearOfTheOther(VK_F7, kStepsClassName, VK_F8, kCalculatorClassName);
}

// Indices lowered and exponents raised by RichEdit itself, from a size
// above the text's so that its shrink leaves them legible; headings bold.
TEST_F(StepsWindowTest, DrawsIndicesLoweredExponentsRaisedAndHeadingsBold) {
  OpenWith(16, L"1a");
  HWND text = TextControl();
  const std::wstring shown = RichText(text);
  const auto formatAt = [&](std::wstring_view what, std::size_t skip, std::size_t length) {
    const auto at = static_cast<LONG>(shown.find(what) + skip);
    SendMessageW(text, EM_SETSEL, at, at + static_cast<LONG>(length));
    CHARFORMAT2W format{};
    format.cbSize = sizeof format;
    SendMessageW(text, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    return format;
  };
  const auto effectsAt = [&](std::wstring_view what, std::size_t skip, std::size_t length) {
    return formatAt(what, skip, length).dwEffects & (CFE_SUBSCRIPT | CFE_SUPERSCRIPT | CFE_BOLD);
  };
  EXPECT_EQ(effectsAt(L"1a16 =", 2, 2), static_cast<DWORD>(CFE_SUBSCRIPT));
  EXPECT_EQ(effectsAt(L"1a16 =", 0, 2), 0u);
  EXPECT_EQ(effectsAt(L"1·161", 4, 1), static_cast<DWORD>(CFE_SUPERSCRIPT));
  EXPECT_EQ(effectsAt(L"1·161", 2, 2), 0u);
  EXPECT_EQ(effectsAt(L"Перевод в десятичную систему", 0, 28), static_cast<DWORD>(CFE_BOLD));
  EXPECT_EQ(effectsAt(L"Ответ: ", 0, 6), 0u);
  // 10 points for the text, 11 for an index or exponent before the shrink;
  // the text after one back at 10.
  EXPECT_EQ(formatAt(L"1a16 =", 0, 2).yHeight, 200);
  EXPECT_EQ(formatAt(L"1a16 =", 2, 2).yHeight, 220);
  EXPECT_EQ(formatAt(L"1·161", 4, 1).yHeight, 220);
  EXPECT_EQ(formatAt(L"1a16 =", 4, 2).yHeight, 200);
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
  // Tab goes through the list, both check boxes and the text.
  Press(VK_TAB);
  EXPECT_EQ(GetFocus(), Horner());
  Press(VK_TAB);
  EXPECT_EQ(GetFocus(), Words());
  Press(VK_TAB);
  EXPECT_EQ(GetFocus(), TextControl());
  // Reached by Tab, nothing is selected and the caret stands at the start.
  CHARRANGE caret{-1, -1};
  SendMessageW(TextControl(), EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&caret));
  EXPECT_EQ(caret.cpMin, 0);
  EXPECT_EQ(caret.cpMax, 0);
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
  const UINT_PTR guard = SetTimer(nullptr, 0, 10000, EndMenuOnTimer);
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
  EXPECT_EQ(ReadAccessible(List(), true), L"Перевести в систему:");
  EXPECT_EQ(ReadAccessible(List(), false), L"2");
  // The text as drawn, but each index and exponent apart from its digits.
  const std::wstring read = ReadAccessible(TextControl(), false);
  EXPECT_NE(read.find(L"\r\n1a по основанию 16 = 1·16 в степени 1 + 10·16 в степени 0 = 16 + 10 = 26 по основанию 10\r\n"),
            std::wstring::npos);
  EXPECT_NE(read.find(L"\r\n26 : 2 = 13, остаток 0\r\n"), std::wstring::npos);
  EXPECT_EQ(read.substr(read.rfind(L"\r\n") + 2), L"Ответ: 1a по основанию 16 = 11010 по основанию 2");
}

// The controls as the form describes them, at the DPI Wine reports: the
// caption right before the list, the text filling what the list leaves,
// at the first size and at any other.
TEST_F(StepsWindowTest, PlacesItsControlsAsTheFormDescribes) {
  OpenWith(10, L"");
  HWND steps = Steps();
  ASSERT_EQ(SystemDpiOf(steps), ExpectedDpi());
  EXPECT_EQ(ClientSize(steps).cx, ScaleForDpi(540, ExpectedDpi()));
  EXPECT_EQ(ClientSize(steps).cy, ScaleForDpi(367, ExpectedDpi()));
  const auto expectAt = [&](int width, int height) {
    for (const ControlEntry& entry : kStepsControls) {
      HWND control = StepsControl(entry.name);
      ASSERT_NE(control, nullptr) << Name(entry.name);
      const Rect wanted = ScaleForDpi(FilledRect(entry, width, height, kStepsForm.client), ExpectedDpi());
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
  expectAt(540, 367);
  if (ExpectedDpi() == 144) {
    EXPECT_EQ(ClientRect(TextControl()), (Rect{12, 114, 786, 425}));
    EXPECT_EQ(ClientRect(List()), (Rect{12, 36, 218, 32}));
  } else {
    EXPECT_EQ(ClientRect(TextControl()), (Rect{8, 76, 524, 283}));
  }
  EXPECT_EQ(Text(Horner()), L"По схеме Горнера");
  EXPECT_EQ(Text(Words()), L"Словами");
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

// Made narrower, the window breaks its lines again to its width: more
// lines, none wrapped by the control (as many lines as paragraphs) and
// none wider than the text, so nothing scrolls sideways.
TEST_F(StepsWindowTest, ANarrowerWindowBreaksItsLinesAgainAndWrapsNone) {
  OpenWith(16, L"1a");
  HWND steps = Steps();
  const auto lineCount = [&] { return SendMessageW(TextControl(), EM_GETLINECOUNT, 0, 0); };
  const LRESULT wide = lineCount();
  SetWindowPos(steps, nullptr, 0, 0, ScaleForDpi(260, ExpectedDpi()), ScaleForDpi(200, ExpectedDpi()),
               SWP_NOMOVE | SWP_NOZORDER);
  Pump(form_);
  const std::wstring shown = RichText(TextControl());
  EXPECT_GT(lineCount(), wide);
  EXPECT_EQ(lineCount(), std::count(shown.begin(), shown.end(), L'\r') + 1);
  EXPECT_FALSE(GetWindowLongW(TextControl(), GWL_STYLE) & WS_HSCROLL);
  // The heading that no longer fits is broken between its words, the rest
  // indented on the next line.
  EXPECT_EQ(shown.find(L"Перевод из десятичной системы в систему с основанием 2"), std::wstring::npos);
  const std::size_t heading = shown.find(L"Перевод из ");
  ASSERT_NE(heading, std::wstring::npos);
  EXPECT_EQ(shown.substr(shown.find(L'\r', heading), 5), L"\r    ");
}

// Every line drawn fits the text at the window's default size, measured on
// the drawn text: where RichEdit puts the end of each paragraph.
struct FitCase {
  const char* name;
  int base;
  std::wstring typed;
  int target;
};

class StepsFitTest : public StepsWindowTest, public testing::WithParamInterface<FitCase> {};

TEST_P(StepsFitTest, EveryLineFitsAtTheDefaultSize) {
  const FitCase& c = GetParam();
  OpenWith(c.base, c.typed);
  ChooseTarget(c.target);
  HWND text = TextControl();
  POINT origin{0, 0};
  SendMessageW(text, EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&origin));
  const std::wstring shown = RichText(text);
  RECT client{};
  GetClientRect(text, &client);
  LONG widest = 0;
  std::size_t widestLine = 0;
  std::size_t line = 0;
  for (std::size_t i = 0; i <= shown.size(); ++i) {
    if (i < shown.size() && shown[i] != L'\r') continue;
    POINTL end{};
    SendMessageW(text, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&end), static_cast<LPARAM>(i));
    if (end.x > widest) {
      widest = end.x;
      widestLine = line;
    }
    ++line;
  }
  EXPECT_LE(widest, client.right) << "line " << widestLine << " of " << line;
  // A long input's lines are broken, not left out.
  EXPECT_GT(line, 8u);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, StepsFitTest,
    testing::Values(FitCase{"SixteenHexDigitsToBinary", 16, L"fedcba9876543210", 2},
                    FitCase{"SixtyFourBinaryDigitsToTernary", 2, std::wstring(64, L'1'), 3},
                    FitCase{"TwentyDecimalDigitsWrappedToHex", 10, L"99999999999999999999", 16},
                    FitCase{"NegativeToBinary", 10, L"-128", 2}),
    [](const testing::TestParamInfo<FitCase>& row) { return std::string(row.param.name); });

TEST_F(StepsWindowTest, HornerAndWordsSwitchTheTextAndAreKept) {
  OpenWith(16, L"1a");
  EXPECT_FALSE(Checked(Horner()));
  EXPECT_FALSE(Checked(Words()));
  Toggle(Horner());
  ASSERT_TRUE(Checked(Horner()));
  std::wstring shown = RichText(TextControl());
  EXPECT_NE(shown.find(L"\r0·16 + 1 = 1\r1·16 + 10 = 26\r"), std::wstring::npos);
  EXPECT_EQ(shown.find(L"1·161 + 10·160"), std::wstring::npos);

  Toggle(Words());
  ASSERT_TRUE(Checked(Words()));
  shown = RichText(TextControl());
  EXPECT_NE(shown.find(L"\r26 разделить на 2 равно 13, остаток 0\r"), std::wstring::npos);
  // Nothing left for a reader to guess.
  EXPECT_EQ(shown.find(L'·'), std::wstring::npos);
  EXPECT_EQ(shown.find(L" : "), std::wstring::npos);
  // A copy gives the words too.
  SetFocus(TextControl());
  SendMessageW(TextControl(), EM_SETSEL, 0, -1);
  PutOnClipboard(form_, L"before");
  PressTogether({VK_CONTROL, 'C'});
  Pump(form_);
  EXPECT_NE(ClipboardText(form_).find(
                L"\r\n26 разделить на 2 равно 13, остаток 0\r\n13 разделить на 2 равно 6, остаток 1\r\n"),
            std::wstring::npos);

  // Kept while the window is closed, and on a new input.
  SetFocus(List());
  Press(VK_ESCAPE);
  Activate();
  Type(L"b");
  Press(VK_F7);
  EXPECT_TRUE(Checked(Horner()));
  EXPECT_TRUE(Checked(Words()));
  EXPECT_NE(RichText(TextControl()).find(L"разделить на 2"), std::wstring::npos);

  // Both off: the sum of the powers, drawn.
  Toggle(Words());
  Toggle(Horner());
  EXPECT_NE(RichText(TextControl()).find(L"1ab16 = 1·162 + 10·161 + 11·160"), std::wstring::npos);
}

TEST_F(StepsWindowTest, WordsStartOnWhenTheSystemSaysAScreenReaderRuns) {
  ASSERT_TRUE(SystemParametersInfoW(SPI_SETSCREENREADER, TRUE, nullptr, 0));
  OpenWith(16, L"1a");
  SystemParametersInfoW(SPI_SETSCREENREADER, FALSE, nullptr, 0);
  EXPECT_TRUE(Checked(Words()));
  EXPECT_FALSE(Checked(Horner()));
  EXPECT_NE(RichText(TextControl()).find(L"26 разделить на 2 равно 13, остаток 0"), std::wstring::npos);
}

LRESULT CALLBACK CountStreams(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR count) {
  if (message == EM_STREAMIN) ++*reinterpret_cast<int*>(count);
  return DefSubclassProc(edit, message, wParam, lParam);
}

// The steps follow once the main window has handled its keys: a burst of
// them gives one new text, that of the last.
TEST_F(StepsWindowTest, ABurstOfKeysGivesOneUpdateAfterTheMainWindow) {
  OpenWith(16, L"1a");
  Activate();
  int streams = 0;
  SetWindowSubclass(TextControl(), CountStreams, 1, reinterpret_cast<DWORD_PTR>(&streams));
  for (const wchar_t c : std::wstring(L"bcd")) SendMessageW(Get(L"LabeledEdit1"), WM_CHAR, c, 1);
  // The fields have followed every key; the steps wait for the loop.
  EXPECT_EQ(Text(Get(L"Edit18")), L"109517");
  EXPECT_EQ(streams, 0);
  EXPECT_EQ(AnswerLine(), L"Ответ: 1a16 = 110102");
  Pump(form_);
  EXPECT_EQ(streams, 1);
  EXPECT_EQ(AnswerLine(), L"Ответ: 1abcd16 = 110101011110011012");
  RemoveWindowSubclass(TextControl(), CountStreams, 1);
}

TEST_F(StepsWindowTest, TheMainWindowsKeysActInIt) {
  OpenWith(16, L"1a");
  std::vector<std::u16string> log;
  SetSavePrompts(form_, std::make_unique<AnsweringPrompts>(std::nullopt, false, log));
  SetFocus(TextControl());
  Press(VK_F5);
  // The results' save asks for their file.
  EXPECT_EQ(log, std::vector<std::u16string>{u"ask"});
  SetFocus(Words());
  Press(VK_F7);
  EXPECT_EQ(GetForegroundWindow(), Steps());
  EXPECT_EQ(GetFocus(), List());
  HWND target = GetFocus();
  PostMessageW(target, WM_SYSKEYDOWN, VK_F10, 1);
  PostMessageW(target, WM_SYSKEYUP, VK_F10, 0xC0000001);
  EXPECT_TRUE(Pump(form_));
  EXPECT_FALSE(IsWindow(form_));
}

class StepsSaveTest : public StepsWindowTest {
 protected:
  void Answer(std::optional<std::wstring> name, bool replace) {
    std::optional<std::u16string> path;
    if (name) path = folder_.Path(*name);
    SetOwnedSavePrompts(Steps(), std::make_unique<AnsweringPrompts>(path, replace, log_));
  }

  // Ctrl+S with the focus on the target list.
  void SaveByKeys(std::optional<std::wstring> name, bool replace = false) {
    Answer(std::move(name), replace);
    SetFocus(List());
    PressTogether({VK_CONTROL, 'S'});
    Pump(form_);
  }

  TempFolder folder_;
  std::vector<std::u16string> log_;
};

TEST_F(StepsSaveTest, CtrlSWritesTheTextAsUtf8WithItsMarkAndCrLf) {
  OpenWith(16, L"1a");
  SaveByKeys(L"steps");
  EXPECT_EQ(log_, std::vector<std::u16string>{u"ask"});
  EXPECT_EQ(folder_.Files(), std::vector<std::wstring>{L"steps.txt"});
  const std::string bytes = folder_.Bytes(L"steps.txt");
  // The byte-order mark, then "Пе" of the first heading.
  EXPECT_EQ(bytes.substr(0, 7), "\xEF\xBB\xBF\xD0\x9F\xD0\xB5");
  EXPECT_EQ(bytes, "\xEF\xBB\xBF" + Utf8(kHexToBinary));
}

TEST_F(StepsSaveTest, AsksBeforeReplacingAndSavesTheWordsWhenShown) {
  OpenWith(16, L"1a");
  folder_.Put(L"steps.txt", "old bytes");
  SaveByKeys(L"steps.txt", false);
  EXPECT_EQ(log_, (std::vector<std::u16string>{u"ask", ReplaceQuestion(u"steps.txt")}));
  EXPECT_EQ(folder_.Bytes(L"steps.txt"), "old bytes");
  Toggle(Words());
  log_.clear();
  SaveByKeys(L"steps.txt", true);
  EXPECT_EQ(log_, (std::vector<std::u16string>{u"ask", ReplaceQuestion(u"steps.txt")}));
  EXPECT_NE(folder_.Bytes(L"steps.txt").find(Utf8(L"\r\n26 разделить на 2 равно 13, остаток 0\r\n")),
            std::string::npos);
}

// "Сохранить…" in the context menu: Down goes to "Копировать", "Выделить
// все", then to it.
TEST_F(StepsSaveTest, TheContextMenuSavesToo) {
  OpenWith(16, L"1a");
  Answer(L"menu", false);
  SetFocus(TextControl());
  SendMessageW(TextControl(), EM_SETSEL, 0, 4);
  const UINT_PTR guard = SetTimer(nullptr, 0, 10000, EndMenuOnTimer);
  PostMessageW(TextControl(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(TextControl()), -1);
  PressTogether({VK_DOWN});
  PressTogether({VK_DOWN});
  PressTogether({VK_DOWN});
  PressTogether({VK_RETURN});
  Pump(form_);
  KillTimer(nullptr, guard);
  EXPECT_EQ(log_, std::vector<std::u16string>{u"ask"});
  EXPECT_EQ(folder_.Bytes(L"menu.txt"), "\xEF\xBB\xBF" + Utf8(kHexToBinary));
}

// Its underlined letter: "С" of "&Сохранить…", in either case, chooses it
// at once.
TEST_F(StepsSaveTest, TheContextMenusAccessKeySaves) {
  OpenWith(16, L"1a");
  Answer(L"menu", false);
  SetFocus(TextControl());
  const UINT_PTR guard = SetTimer(nullptr, 0, 10000, EndMenuOnTimer);
  PostMessageW(TextControl(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(TextControl()), -1);
  // The menu's loop takes the character as a Russian layout would give it.
  PostMessageW(TextControl(), WM_CHAR, L'с', 0);
  Pump(form_);
  KillTimer(nullptr, guard);
  EXPECT_EQ(log_, std::vector<std::u16string>{u"ask"});
  EXPECT_EQ(folder_.Bytes(L"menu.txt"), "\xEF\xBB\xBF" + Utf8(kHexToBinary));
}


class StepsPrintTest : public StepsWindowTest {
 protected:
  // Ctrl+P with the focus on Focus, the pages printed on A4.
  std::vector<PrintedPage> PrintByKeys(HWND focus) {
    std::vector<PrintedPage> pages;
    SetOwnedPrinter(Steps(),
                    [&pages](HWND, std::u16string_view title, const std::vector<DrawnLine>& lines, bool words) {
                      pages = PrintToMetafiles(title, lines, words, kA4);
                      return true;
                    });
    SetFocus(focus);
    PressTogether({VK_CONTROL, 'P'});
    Pump(form_);
    return pages;
  }
};

TEST_F(StepsPrintTest, CtrlPPrintsTheStepsAsDrawnUnderTheTitle) {
  OpenWith(16, L"1a");
  const std::vector<PrintedPage> pages = PrintByKeys(TextControl());
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].lines,
            (std::vector<std::wstring>{L"Ход решения: перевод числа 1a из системы с основанием 16 в систему с основанием 2", L"Перевод в десятичную систему",
                                       L"1a16 = 1·161 + 10·160 = 16 + 10 = 2610",
                                       L"Перевод из десятичной системы в систему с основанием 2",
                                       L"26 : 2 = 13, остаток 0", L"13 : 2 = 6, остаток 1", L"6 : 2 = 3, остаток 0",
                                       L"3 : 2 = 1, остаток 1", L"1 : 2 = 0, остаток 1", L"Остатки снизу вверх: 110102",
                                       L"Быстрый перевод по группам битов",
                                       L"Каждую цифру записываем тетрадой: 116 = 00012, a16 = 10102",
                                       L"1a16 = 0001 10102 = 110102", L"Ответ: 1a16 = 110102"}));
  EXPECT_EQ(pages[0].foot, L"Страница 1 из 1");
  // "1a" then its index lowered; "1·16" then its exponent raised.
  const std::vector<PrintedRun>& runs = pages[0].runs;
  const auto at = [&runs](std::wstring_view text) {
    return std::find_if(runs.begin(), runs.end(), [text](const PrintedRun& run) { return run.text == text; });
  };
  const auto number = at(L"1a");
  ASSERT_NE(number, runs.end());
  EXPECT_GT(std::next(number)->y, number->y);
  const auto power = at(L" = 1·16");
  ASSERT_NE(power, runs.end());
  EXPECT_EQ(std::next(power)->text, L"1");
  EXPECT_LT(std::next(power)->y, power->y);
}

TEST_F(StepsWindowTest, PagesBreakBetweenLinesAndAreNumbered) {
  OpenWith(2, std::wstring(64, L'1'));
  ChooseTarget(3);
  const std::vector<DrawnLine>& lines = StepLinesOf(TextControl());
  // Pages of a dozen lines.
  const std::vector<PrintedPage> pages = PrintToMetafiles(u"Заголовок", lines, false, {400, 420, 96, 96});
  ASSERT_GE(pages.size(), 3u);
  std::vector<std::wstring> printed;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    ASSERT_FALSE(pages[i].lines.empty());
    EXPECT_EQ(pages[i].lines.front(), L"Заголовок");
    EXPECT_EQ(pages[i].foot, L"Страница " + std::to_wstring(i + 1) + L" из " + std::to_wstring(pages.size()));
    printed.insert(printed.end(), pages[i].lines.begin() + 1, pages[i].lines.end());
  }
  // Every line that draws something, whole and in order: none split
  // between two pages.
  std::vector<std::wstring> drawn;
  for (const DrawnLine& line : lines) {
    std::wstring text;
    for (const StepRun& run : line.runs) text += ToWide(run.text);
    if (!text.empty()) drawn.push_back(text);
  }
  EXPECT_EQ(printed, drawn);
}

TEST_F(StepsPrintTest, PrintsTheWordsWhenShown) {
  OpenWith(16, L"1a");
  Toggle(Words());
  const std::vector<PrintedPage> pages = PrintByKeys(List());
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<std::wstring>& lines = pages[0].lines;
  EXPECT_NE(std::find(lines.begin(), lines.end(), L"26 разделить на 2 равно 13, остаток 0"), lines.end());
}


// The real print dialog, once: Escape, as the keyboard gives it, closes
// it, and nothing is printed nor reported.
TEST_F(StepsWindowTest, CtrlPOpensTheSystemsPrintDialogAndEscapeCancelsIt) {
  OpenWith(16, L"1a");
  DialogsSeen().clear();
  const UINT_PTR timer = SetTimer(nullptr, 0, 300, EscapeFromDialog);
  SetFocus(List());
  PressTogether({VK_CONTROL, 'P'});
  Pump(form_);
  KillTimer(nullptr, timer);
  // The print dialog, and no message after it.
  EXPECT_EQ(DialogsSeen().size(), 1u);
  EXPECT_TRUE(IsWindowVisible(Steps()));
}

// Through oleacc, as a screen reader reads it: the text's value is the words
// when they are shown.
TEST_F(StepsWindowTest, AccessibilityReadsTheWordsWhenShown) {
  OpenWith(16, L"1a");
  Toggle(Words());
  const std::wstring read = ReadAccessible(TextControl(), false);
  EXPECT_NE(read.find(L"\r\n26 разделить на 2 равно 13, остаток 0\r\n"), std::wstring::npos);
  EXPECT_EQ(read.find(L'₁'), std::wstring::npos);
}

// The pictures of docs/: the steps of "1a" in base 16 to base 8 by
// Horner's scheme, and in words. What they must show is checked on them: every line whole
// inside the text, and the text drawn.
struct Picture {
  const char* name;
  bool horner;
  bool words;
};

class StepsPictureTest : public StepsWindowTest, public testing::WithParamInterface<Picture> {};

TEST_P(StepsPictureTest, ShowsEveryLineWhole) {
  const Picture& picture = GetParam();
  OpenWith(16, L"1a");
  ChooseTarget(8);
  // Made taller, as a user would, so that the picture holds every line.
  const Rect frame = WindowRectOf(Steps());
  SetWindowPos(Steps(), nullptr, 0, 0, frame.width, frame.height + ScaleForDpi(133, ExpectedDpi()),
               SWP_NOMOVE | SWP_NOZORDER);
  Pump(form_);
  if (picture.horner) Toggle(Horner());
  if (picture.words) Toggle(Words());
  SetFocus(List());
  HWND text = TextControl();
  const std::wstring shown = RichText(text);
  RECT client{};
  GetClientRect(text, &client);
  for (std::size_t i = 0; i <= shown.size(); ++i) {
    if (i < shown.size() && shown[i] != L'\r') continue;
    POINTL end{};
    SendMessageW(text, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&end), static_cast<LPARAM>(i));
    EXPECT_LE(end.x, client.right) << "at " << i;
    EXPECT_LT(end.y, client.bottom) << "at " << i;
  }
  const ClientCapture capture(Steps());
  const Rect box = ClientRect(text);
  EXPECT_GE(capture.LowestInkRow(box), box.y + box.height / 3);
  if (const char* folder = std::getenv("RADIXON_SCREENSHOT_DIR")) {
    EXPECT_TRUE(capture.SaveBmp(std::string(folder) + "/steps-" + picture.name + ".bmp"));
  }
}

INSTANTIATE_TEST_SUITE_P(Docs, StepsPictureTest,
                         testing::Values(Picture{"horner", true, false}, Picture{"words", false, true}),
                         [](const testing::TestParamInfo<Picture>& row) { return std::string(row.param.name); });

}  // namespace
