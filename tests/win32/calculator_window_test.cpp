// The window of calculations ("Вычисления") of the Win32 edition under
// Wine: how F8 opens it beside the main window and Escape closes it, how
// every change of the expression or the base is worked out once the keys
// are handled, how a mistake shows its line and no answer, what copying
// and saving give, what accessibility names, and where its controls sit at
// the DPI Wine reports.
//   calculator_window_test [--dpi=N]   N: the DPI the prefix must report (96)
#include "answering_prompts.h"
#include "calculation.h"
#include "calculatorwindow.h"
#include "drawn.h"
#include "filestore.h"
#include "helpprompt.h"
#include "owned_window_helpers.h"
#include "steptext.h"
#include "ownedwindow.h"
#include "stepswindow.h"
#include "temp_folder.h"
#include "textprint.h"

#include <commctrl.h>
#include <richedit.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

// The basic exam's sum, with its bases as subscript digits, as the copied
// text writes them, and as typed with "_".
const std::wstring kExamSum = L"10111101₂ + 1101₈ + 111₁₆";
const std::wstring kExamSumTyped = L"10111101_2 + 1101_8 + 111_16";


// The core's text for an expression, as copied (CR LF) and saved, drawn or
// in words.
// The core's text of Expression, its lines broken at Width as a window of
// that width or a file breaks them.
std::wstring CoreText(std::wstring_view expression, Radix target, std::size_t width, bool words = false) {
  return ToWide(DrawnText(DrawnLines(Calculate(ToU16(expression), target).steps, {width, words}), u"\r\n", words));
}


class CalculatorWindowTest : public OwnedWindowTest {
 protected:
  // The window the main window owns, if it made one.
  HWND Calculator() const { return Owned(kCalculatorClassName); }

  HWND CalculatorControl(std::u16string_view name) const {
    return OwnedControl(Calculator(), kCalculatorControls, CalculatorControlId(0), name);
  }

  HWND Expression() const { return CalculatorControl(u"Edit20"); }
  HWND List() const { return CalculatorControl(u"ComboBox3"); }
  HWND Words() const { return CalculatorControl(u"CheckBox3"); }
  HWND Warning() const { return CalculatorControl(u"Label26"); }
  HWND TextControl() const { return CalculatorControl(u"RichEdit2"); }

  // Opens the window by F8 and types Typed into the expression.
  void OpenWith(std::wstring_view typed) {
    Press(VK_F8);
    ASSERT_NE(Calculator(), nullptr);
    TypeExpression(typed);
  }

  // Types Text into the expression one character at a time, as the
  // keyboard does, then lets the window handle what the keys posted.
  void TypeExpression(std::wstring_view text) {
    for (const wchar_t c : text) SendMessageW(Expression(), WM_CHAR, c, 1);
    Pump(form_);
  }

  void ClearExpression() {
    SendMessageW(Expression(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    Pump(form_);
  }

  void ChooseAnswerBase(int base) {
    SendMessageW(List(), CB_SETCURSEL, base - 2, 0);
    SendMessageW(Calculator(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(List()), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(List()));
    Pump(form_);
  }

  // The first line of the text as drawn, indices as plain digits.
  std::wstring FirstLine() const {
    const std::wstring text = RichText(TextControl());
    return text.substr(0, text.find(L'\r'));
  }

  // The whole text as copied, CR LF between lines, the focus left where
  // it is.
  std::u16string Copied() const { return StepTextCopied(TextControl(), 0, RichText(TextControl()).size()); }

  // The whole text as Ctrl+A, Ctrl+C copy it.
  std::wstring CopyAll() {
    SetFocus(TextControl());
    PressTogether({VK_CONTROL, 'A'});
    Pump(form_);
    PutOnClipboard(form_, L"before");
    PressTogether({VK_CONTROL, 'C'});
    Pump(form_);
    return ClipboardText(form_);
  }

  bool WarningShown() const { return (GetWindowLongW(Warning(), GWL_STYLE) & WS_VISIBLE) != 0; }

  // Handles the window's messages until the first line starts with Start,
  // or a minute passes: a task's search posts its result from a thread of
  // its own.
  bool PumpUntilFirstLine(std::wstring_view start) {
    for (int waited = 0; waited < 60000; waited += 10) {
      Pump(form_);
      if (FirstLine().starts_with(start)) return true;
      Sleep(10);
    }
    return false;
  }

  // The colour the window gives the warning's text.
  COLORREF WarningTextColour() const {
    HDC dc = GetDC(Warning());
    SendMessageW(Calculator(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(Warning()));
    const COLORREF colour = GetTextColor(dc);
    ReleaseDC(Warning(), dc);
    return colour;
  }
};

TEST_F(CalculatorWindowTest, F8OpensItBesideTheMainWindowWithTheFocusOnTheExpression) {
  // Made on the first F8 only.
  EXPECT_EQ(Calculator(), nullptr);
  Type(L"1a");
  EXPECT_EQ(Calculator(), nullptr);
  Press(VK_F8);
  HWND calculator = Calculator();
  ASSERT_NE(calculator, nullptr);
  EXPECT_TRUE(IsWindowVisible(calculator));
  EXPECT_EQ(Text(calculator), L"Вычисления");
  EXPECT_EQ(GetForegroundWindow(), calculator);
  EXPECT_EQ(GetFocus(), Expression());
  EXPECT_EQ(Text(Expression()), L"");
  EXPECT_EQ(Text(List()), L"10");
  // The calculations' own range, 2 to 256.
  EXPECT_EQ(SendMessageW(List(), CB_GETCOUNT, 0, 0), 255);
  EXPECT_EQ(Text(Words()), L"Словами");
  EXPECT_FALSE(Checked(Words()));
  // An empty expression: no answer and no mistake, but the line of what
  // may be typed, broken to the window's width.
  EXPECT_EQ(FirstLine().substr(0, 40), L"Введите выражение или задачу, например: ");
  EXPECT_EQ(ToWide(Copied()), CoreText(L"", 10, StepTextWidth(TextControl())));
  const std::wstring shown = RichText(TextControl());
  EXPECT_GE(std::count(shown.begin(), shown.end(), L'\r'), 2);
  EXPECT_FALSE(WarningShown());
  // Not modal, and resizable.
  EXPECT_TRUE(IsWindowEnabled(form_));
  const auto style = static_cast<DWORD>(GetWindowLongW(calculator, GWL_STYLE));
  EXPECT_TRUE(style & WS_THICKFRAME);
  EXPECT_FALSE(style & WS_CHILD);
  // Level with the main window's top, to its right.
  const Rect main = WindowRectOf(form_);
  const Rect beside = WindowRectOf(calculator);
  const int screen = GetSystemMetrics(SM_CXSCREEN);
  ASSERT_EQ(screen, 1280);
  EXPECT_EQ(beside.x, main.x + main.width);
  EXPECT_EQ(beside.y, main.y);
  EXPECT_LE(beside.x + beside.width, screen);
  // Typing goes into the expression from the first key.
  Press('1');
  TypeExpression(L"+1");
  EXPECT_EQ(Text(Expression()), L"1+1");
  EXPECT_EQ(FirstLine(), L"Ответ: 210");
}

// With the steps window open, it opens clear of it and of the main window.
TEST_F(CalculatorWindowTest, OpensClearOfTheStepsWindow) {
  ExpectOpensClearOfTheOther(VK_F8, kCalculatorClassName, VK_F7, kStepsClassName);
}

// The text follows the expression once the keys have been handled, not
// while each is: a burst of keys gives one calculation.
TEST_F(CalculatorWindowTest, TypingRecomputesOnceTheKeysAreHandled) {
  OpenWith(kExamSum);
  EXPECT_EQ(FirstLine(), L"Ответ: 103910");
  SendMessageW(Expression(), WM_CHAR, L'+', 1);
  SendMessageW(Expression(), WM_CHAR, L'1', 1);
  EXPECT_EQ(FirstLine(), L"Ответ: 103910");
  Pump(form_);
  EXPECT_EQ(FirstLine(), L"Ответ: 104010");
  // Backspace, undo and a paste whose line end is dropped.
  TypeExpression(L"\b\b");
  EXPECT_EQ(FirstLine(), L"Ответ: 103910");
  SendMessageW(Expression(), EM_UNDO, 0, 0);
  Pump(form_);
  EXPECT_EQ(FirstLine(), L"Ответ: 104010");
  // Emptied: the line of what may be typed again.
  ClearExpression();
  EXPECT_EQ(ToWide(Copied()), CoreText(L"", 10, StepTextWidth(TextControl())));
  PutOnClipboard(form_, kExamSumTyped + L"\r\n");
  SendMessageW(Expression(), WM_PASTE, 0, 0);
  Pump(form_);
  EXPECT_EQ(Text(Expression()), kExamSumTyped);
  EXPECT_EQ(FirstLine(), L"Ответ: 103910");
  // A long answer as this window copies it, broken inside its number,
  // pastes back whole: 2^12 in base 2 cut after eight digits.
  ClearExpression();
  PutOnClipboard(form_, L"10000000\r\n    00000₂");
  SendMessageW(Expression(), WM_PASTE, 0, 0);
  Pump(form_);
  EXPECT_EQ(Text(Expression()), L"1000000000000₂");
  EXPECT_EQ(FirstLine(), L"Ответ: 409610");
  ClearExpression();
  PutOnClipboard(form_, kExamSumTyped + L"\r\n");
  SendMessageW(Expression(), WM_PASTE, 0, 0);
  Pump(form_);
  // The answer's base drawn as an index.
  SendMessageW(TextControl(), EM_SETSEL, 11, 13);
  CHARFORMAT2W format{};
  format.cbSize = sizeof format;
  SendMessageW(TextControl(), EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  EXPECT_EQ(format.dwEffects & (CFE_SUBSCRIPT | CFE_SUPERSCRIPT), static_cast<DWORD>(CFE_SUBSCRIPT));
}

struct BaseCase {
  int base;
  const wchar_t* answer;  // the first line as drawn, the index as plain digits
};

class AnswerBaseTest : public CalculatorWindowTest, public testing::WithParamInterface<BaseCase> {};

// A new base gives the answer in it, and stays chosen with the expression
// while the window is closed.
TEST_P(AnswerBaseTest, ANewBaseRecomputesAndIsKept) {
  OpenWith(kExamSum);
  ChooseAnswerBase(GetParam().base);
  EXPECT_EQ(FirstLine(), GetParam().answer);
  Press(VK_ESCAPE);
  Activate();
  Press(VK_F8);
  EXPECT_EQ(Text(List()), std::to_wstring(GetParam().base));
  EXPECT_EQ(Text(Expression()), kExamSum);
  EXPECT_EQ(FirstLine(), GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(Bases, AnswerBaseTest,
                         testing::Values(BaseCase{2, L"Ответ: 100000011112"}, BaseCase{8, L"Ответ: 20178"},
                                         BaseCase{16, L"Ответ: 40f16"},
                                         // 1039 = 23·45 + 4 = 4·256 + 15.
                                         BaseCase{45, L"Ответ: [23]445"}, BaseCase{256, L"Ответ: 4[15]256"}));

// The exams' tasks, each searched on a thread of its own: the answer once
// the search is done.
TEST_F(CalculatorWindowTest, ATaskIsSolvedAsItIsTyped) {
  OpenWith(L"123x5_15 + 1x233_15; кратно 14");
  ASSERT_TRUE(PumpUntilFirstLine(L"Подходят")) << FirstLine();
  EXPECT_EQ(FirstLine(), L"Подходят 2 значения: x = 4, x = 11");
  ClearExpression();
  TypeExpression(L"y27x_p + wy86_p = xxz3y_p");
  ASSERT_TRUE(PumpUntilFirstLine(L"Подходит")) << FirstLine();
  EXPECT_NE(RichText(TextControl()).find(L"p = 12, x = 1, y = 7, z = 10, w = 6; xyzw = 17a612"), std::wstring::npos);
}

// A search that takes longer than a moment says how far it is; the next
// key stops it, and Enter starts it again; a change of the expression
// starts its own. 1000⁵ + 1 has the most zeros of x⁵ + 1 up to 1000.
TEST_F(CalculatorWindowTest, ALongSearchShowsProgressAndAKeyStopsIt) {
  OpenWith(L"x^5 + 1; 1 <= x <= 1000000; цифр 0 = max");
  ASSERT_TRUE(PumpUntilFirstLine(L"Идёт перебор: ")) << FirstLine();
  EXPECT_NE(FirstLine().find(L" из 1000000 вариантов"), std::wstring::npos);
  Press(VK_HOME);
  EXPECT_TRUE(FirstLine().starts_with(L"Перебор прерван клавишей")) << FirstLine();
  Press(VK_RETURN);
  ASSERT_TRUE(PumpUntilFirstLine(L"Идёт перебор: ")) << FirstLine();
  ClearExpression();
  TypeExpression(L"x^5 + 1; 1 <= x <= 1000; цифр 0 = max");
  ASSERT_TRUE(PumpUntilFirstLine(L"Подходит 1 значение: x = 1000")) << FirstLine();
}

TEST_F(CalculatorWindowTest, APeriodicFractionShowsItsPeriod) {
  OpenWith(L"0,1");
  ChooseAnswerBase(2);
  EXPECT_EQ(FirstLine(), L"Ответ: 0,0(0011)2 = 1/10");
  EXPECT_EQ(CopyAll().substr(0, 26), L"Ответ: 0,0(0011)₂ = 1/10\r\n");
}

struct MistakeCase {
  const char* name;
  const wchar_t* typed;    // after "1 "
  const wchar_t* warning;  // how the line starts, where the text is fixed
};

class MistakeTest : public CalculatorWindowTest, public testing::WithParamInterface<MistakeCase> {};

// Each kind of mistake: its line in the warning's colour, and no answer
// where the last one stood; put right, the answer is back.
TEST_P(MistakeTest, AMistakeShowsItsLineAndNoAnswer) {
  OpenWith(L"1 ");
  ASSERT_EQ(FirstLine(), L"Ответ: 110");
  EXPECT_FALSE(WarningShown());
  const std::wstring typed = GetParam().typed;
  TypeExpression(typed);
  EXPECT_TRUE(WarningShown());
  const std::wstring warning = Text(Warning());
  EXPECT_FALSE(warning.empty());
  EXPECT_EQ(warning.substr(0, std::wcslen(GetParam().warning)), GetParam().warning);
  EXPECT_EQ(RichText(TextControl()), L"");
  // The main window's red in Wine's default colours.
  EXPECT_EQ(WarningTextColour(), RGB(0xa4, 0x00, 0x00));
  EXPECT_EQ(GetFocus(), Expression());
  TypeExpression(std::wstring(typed.size(), L'\b'));
  EXPECT_FALSE(WarningShown());
  EXPECT_EQ(FirstLine(), L"Ответ: 110");
}

INSTANTIATE_TEST_SUITE_P(
    Mistakes, MistakeTest,
    testing::Values(MistakeCase{"ADigitItsBaseLacks", L"+ 12_2", L"Цифра «2» не может стоять в записи числа с основанием 2"},
                    MistakeCase{"AnUnknownCharacter", L"+ 1 $ 2", L""},
                    MistakeCase{"AMissingOperand", L"+", L""}, MistakeCase{"AMissingParenthesis", L"+ (1", L""},
                    MistakeCase{"ABaseOutside2To256", L"+ 1_257", L""}, MistakeCase{"DivisionByZero", L"/ 0", L""},
                    MistakeCase{"AFractionalExponent", L"^ 0,5", L""}),
    [](const testing::TestParamInfo<MistakeCase>& row) { return std::string(row.param.name); });

// Enter in the expression takes the caret to where the mistake stands.
TEST_F(CalculatorWindowTest, EnterTakesTheCaretToTheMistake) {
  OpenWith(L"1 + 12_2 + 3");
  ASSERT_TRUE(WarningShown());
  const std::optional<std::size_t> at = Calculate(u"1 + 12_2 + 3", 10).errorAt;
  ASSERT_TRUE(at.has_value());
  Press(VK_RETURN);
  DWORD from = 0, to = 0;
  SendMessageW(Expression(), EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
  EXPECT_EQ(from, *at);
  EXPECT_EQ(to, *at);
  EXPECT_TRUE(IsWindowVisible(Calculator()));
}

TEST_F(CalculatorWindowTest, EscapeClosesItAndTheMainWindowClosesIt) {
  OpenWith(L"2+2");
  Press(VK_TAB);
  EXPECT_EQ(GetFocus(), List());
  Press(VK_TAB);
  EXPECT_EQ(GetFocus(), Words());
  Press(VK_TAB);
  EXPECT_EQ(GetFocus(), TextControl());
  Press(VK_TAB);
  EXPECT_EQ(GetFocus(), Expression());
  Press(VK_TAB);
  Press(VK_ESCAPE);
  HWND calculator = Calculator();
  EXPECT_FALSE(IsWindowVisible(calculator));
  EXPECT_EQ(GetForegroundWindow(), form_);
  // The main window's keys are its own again.
  Press('7');
  EXPECT_EQ(Text(Get(L"LabeledEdit1")), L"7");
  Press(VK_F8);
  EXPECT_TRUE(IsWindowVisible(calculator));
  EXPECT_EQ(GetFocus(), Expression());
  EXPECT_EQ(FirstLine(), L"Ответ: 410");
  // The main window's F7 acts here too.
  Press(VK_F7);
  HWND steps = FindWindowW(kStepsClassName.c_str(), nullptr);
  ASSERT_NE(steps, nullptr);
  EXPECT_TRUE(IsWindowVisible(steps));
  SetForegroundWindow(calculator);
  Pump(form_);
  Press(VK_ESCAPE);
  EXPECT_FALSE(IsWindowVisible(calculator));
  // Owned by the main window: closed with it.
  DestroyWindow(form_);
  Pump(form_);
  EXPECT_FALSE(IsWindow(calculator));
}

TEST_F(CalculatorWindowTest, CopiesTheCoresText) {
  OpenWith(kExamSum);
  const std::wstring copied = CopyAll();
  EXPECT_EQ(copied.substr(0, 15), L"Ответ: 1039₁₀\r\n");
  EXPECT_EQ(copied, CoreText(kExamSum, 10, StepTextWidth(TextControl())));
  // A part, across an index: "1039₁₀" of the answer.
  SendMessageW(TextControl(), EM_SETSEL, 7, 13);
  PutOnClipboard(form_, L"before");
  SendMessageW(TextControl(), WM_COPY, 0, 0);
  EXPECT_EQ(ClipboardText(form_), L"1039₁₀");
}

// "Словами": every line as it is read aloud, copied so too; kept while the
// window is closed and for a new expression.
TEST_F(CalculatorWindowTest, WordsSwitchTheTextAndAreKept) {
  OpenWith(kExamSum);
  Toggle(Words());
  ASSERT_TRUE(Checked(Words()));
  EXPECT_EQ(FirstLine(), L"Ответ: 1039 по основанию 10");
  const std::wstring shown = RichText(TextControl());
  EXPECT_NE(shown.find(L"\r189 плюс 577 равно 766\r766 плюс 273 равно 1039"), std::wstring::npos);
  // Nothing left for a reader to guess.
  EXPECT_EQ(shown.find(L'·'), std::wstring::npos);
  EXPECT_EQ(shown.find(L'₂'), std::wstring::npos);
  const std::wstring copied = CopyAll();
  EXPECT_EQ(copied.substr(0, 29), L"Ответ: 1039 по основанию 10\r\n");
  EXPECT_NE(copied.find(L"\r\n189 плюс 577 равно 766\r\n766 плюс 273 равно 1039"), std::wstring::npos);

  SetFocus(Expression());
  Press(VK_ESCAPE);
  Activate();
  Press(VK_F8);
  EXPECT_TRUE(Checked(Words()));
  TypeExpression(L" + 1");
  EXPECT_EQ(FirstLine(), L"Ответ: 1040 по основанию 10");
  // Off: drawn again, the index as plain digits.
  Toggle(Words());
  EXPECT_FALSE(Checked(Words()));
  EXPECT_EQ(FirstLine(), L"Ответ: 104010");
}

TEST_F(CalculatorWindowTest, WordsStartOnWhenTheSystemSaysAScreenReaderRuns) {
  ASSERT_TRUE(SystemParametersInfoW(SPI_SETSCREENREADER, TRUE, nullptr, 0));
  OpenWith(L"2+2");
  SystemParametersInfoW(SPI_SETSCREENREADER, FALSE, nullptr, 0);
  EXPECT_TRUE(Checked(Words()));
  EXPECT_EQ(FirstLine(), L"Ответ: 4 по основанию 10");
}

class SaveTextTest : public CalculatorWindowTest {
 protected:
  void UsePrompts(std::optional<std::wstring> name) {
    std::optional<std::u16string> path;
    if (name) path = folder_.Path(*name);
    SetOwnedSavePrompts(Calculator(), std::make_unique<AnsweringPrompts>(path, true, log_));
  }

  // The context menu's "Сохранить…", from the keyboard: the menu runs a
  // loop of its own that takes the keys queued before it opens, up from
  // the bottom: "Печать…", then "Сохранить…".
  void SaveFromTheContextMenu() {
    const UINT_PTR guard = SetTimer(nullptr, 0, 10000, EndMenuOnTimer);
    PostMessageW(TextControl(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(TextControl()), -1);
    PressTogether({VK_UP});
    PressTogether({VK_UP});
    PressTogether({VK_RETURN});
    Pump(form_);
    KillTimer(nullptr, guard);
  }

  TempFolder folder_;
  std::vector<std::u16string> log_;
};

// Ctrl+S from anywhere in the window writes the text as copied: UTF-8 with
// a byte-order mark and CR LF.
TEST_F(SaveTextTest, CtrlSWritesTheCoresTextAsUtf8WithCrLf) {
  OpenWith(kExamSum);
  UsePrompts(L"sum");
  SetFocus(Expression());
  PressTogether({VK_CONTROL, 'S'});
  Pump(form_);
  EXPECT_EQ(log_, std::vector<std::u16string>{u"ask"});
  EXPECT_EQ(folder_.Files(), std::vector<std::wstring>{L"sum.txt"});
  const std::string bytes = folder_.Bytes(L"sum.txt");
  // "Ответ: 1039₁₀" and its CR LF.
  const std::string head = "\xEF\xBB\xBF\xD0\x9E\xD1\x82\xD0\xB2\xD0\xB5\xD1\x82: 1039\xE2\x82\x81\xE2\x82\x80\r\n";
  EXPECT_EQ(bytes.substr(0, head.size()), head);
  // Broken at the file's width, whatever the window's.
  EXPECT_EQ(bytes, "\xEF\xBB\xBF" + Utf8(CoreText(kExamSum, 10, kFileLineWidth)));
  // "10111101₂ = 1·2⁷ + … + 1·2⁰ =" is 70 characters: one line in the file.
  EXPECT_NE(bytes.find("2\xE2\x81\xB0 =\r\n    = 128 + 0"), std::string::npos);
  EXPECT_EQ(bytes.find("\n"), bytes.find("\r\n") + 1);
}

TEST_F(SaveTextTest, TheContextMenuSavesToo) {
  OpenWith(L"2+2");
  UsePrompts(L"four.txt");
  SetFocus(TextControl());
  SaveFromTheContextMenu();
  EXPECT_EQ(log_, std::vector<std::u16string>{u"ask"});
  const std::string bytes = folder_.Bytes(L"four.txt");
  const std::string head = "\xEF\xBB\xBF\xD0\x9E\xD1\x82\xD0\xB2\xD0\xB5\xD1\x82: 4\xE2\x82\x81\xE2\x82\x80\r\n";
  EXPECT_EQ(bytes.substr(0, head.size()), head);
}

TEST_F(SaveTextTest, SavesTheWordsWhenShown) {
  OpenWith(L"2+2");
  Toggle(Words());
  UsePrompts(L"four");
  PressTogether({VK_CONTROL, 'S'});
  Pump(form_);
  EXPECT_EQ(log_, std::vector<std::u16string>{u"ask"});
  // "Ответ: 4 по основанию 10" and its CR LF.
  const std::string head =
      "\xEF\xBB\xBF\xD0\x9E\xD1\x82\xD0\xB2\xD0\xB5\xD1\x82: 4 \xD0\xBF\xD0\xBE "
      "\xD0\xBE\xD1\x81\xD0\xBD\xD0\xBE\xD0\xB2\xD0\xB0\xD0\xBD\xD0\xB8\xD1\x8E 10\r\n";
  const std::string bytes = folder_.Bytes(L"four.txt");
  EXPECT_EQ(bytes.substr(0, head.size()), head);
  EXPECT_EQ(bytes.find("\xE2\x82"), std::string::npos);
}

struct NothingCase {
  const char* name;
  const wchar_t* typed;
  const char16_t* reason;  // after «Сохранять нечего: », «Печатать нечего: »
};

class NothingToSaveTest : public SaveTextTest, public testing::WithParamInterface<NothingCase> {};

// Nothing to save or print with nothing typed or a mistake: no question is
// asked, no file written, nothing printed, but the message says why.
TEST_P(NothingToSaveTest, SaysWhyAndAsksNothing) {
  OpenWith(GetParam().typed);
  UsePrompts(L"nothing");
  int printed = 0;
  SetOwnedPrinter(Calculator(), [&](HWND, std::u16string_view, const std::vector<DrawnLine>&, bool) {
    ++printed;
    return true;
  });
  PressTogether({VK_CONTROL, 'S'});
  Pump(form_);
  PressTogether({VK_CONTROL, 'P'});
  Pump(form_);
  const std::u16string reason = GetParam().reason;
  EXPECT_EQ(log_, (std::vector<std::u16string>{u"Сохранять нечего: " + reason, u"Печатать нечего: " + reason}));
  EXPECT_TRUE(folder_.Files().empty());
  EXPECT_EQ(printed, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NothingToSaveTest,
    testing::Values(NothingCase{"NothingTyped", L"", u"выражение не введено."},
                    // Placed at the sign that lacks its number, the third character.
                    NothingCase{"AMistake", L"1 +", u"в выражении ошибка. После «+» не хватает числа (символ 3)."}),
    [](const testing::TestParamInfo<NothingCase>& row) { return std::string(row.param.name); });

// A search holds no result while it runs, whatever text still shows: the
// context menu's "Сохранить…", whose keys the menu takes, leaves it
// running; Ctrl+S stops it first, as every key does.
TEST_F(SaveTextTest, ASearchNotDoneHasNothingToSave) {
  OpenWith(L"2+2");
  ClearExpression();
  TypeExpression(L"x^5 + 1; 1 <= x <= 1000000; цифр 0 = max");
  UsePrompts(L"nothing");
  SaveFromTheContextMenu();
  EXPECT_EQ(log_, std::vector<std::u16string>{u"Сохранять нечего: перебор ещё не закончен."});
  ASSERT_TRUE(PumpUntilFirstLine(L"Идёт перебор: ")) << FirstLine();
  PressTogether({VK_CONTROL, 'S'});
  Pump(form_);
  EXPECT_TRUE(FirstLine().starts_with(L"Перебор прерван клавишей")) << FirstLine();
  EXPECT_EQ(log_.back(), u"Сохранять нечего: перебор прерван; Enter в выражении запустит его снова.");
  EXPECT_EQ(log_.size(), 2u);
  EXPECT_TRUE(folder_.Files().empty());
}

// Records what the window's help was shown with, in place of its message
// box.
class RecordedHelp final : public HelpPrompt {
 public:
  explicit RecordedHelp(std::vector<std::u16string>& shown) : shown_(shown) {}
  void ShowHelp(std::u16string_view title, std::u16string_view text) override {
    shown_.emplace_back(title);
    shown_.emplace_back(text);
  }

 private:
  std::vector<std::u16string>& shown_;
};

// F1 in the window shows the short help of the syntax, from any of its
// controls; the main window's F1 stays free.
TEST_F(CalculatorWindowTest, F1ShowsTheHelpHereAndNotInTheMainWindow) {
  OpenWith(L"2+2");
  std::vector<std::u16string> shown;
  SetOwnedHelpPrompt(Calculator(), std::make_unique<RecordedHelp>(shown));
  Press(VK_F1);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(ToWide(shown[0]), L"Вычисления: как записать выражение");
  EXPECT_EQ(shown[1], kCalculatorForm.help.text);
  EXPECT_EQ(ToWide(shown[1]).substr(0, 29), L"Число — цифры 0–9 и буквы a–z");
  const auto lines = std::count(shown[1].begin(), shown[1].end(), u'\n') + 1;
  EXPECT_GE(lines, 10);
  EXPECT_LE(lines, 14);
  SetFocus(List());
  Press(VK_F1);
  EXPECT_EQ(shown.size(), 4u);
  EXPECT_TRUE(IsWindowVisible(Calculator()));
  Activate();
  Press(VK_F1);
  EXPECT_EQ(shown.size(), 4u);
  EXPECT_EQ(GetForegroundWindow(), form_);
}


// Ctrl+P prints the text as shown under the calculation's title; a mistake
// has nothing to print.
TEST_F(CalculatorWindowTest, CtrlPPrintsTheTextUnderItsTitle) {
  OpenWith(kExamSum);
  std::vector<PrintedPage> pages;
  int printed = 0;
  SetOwnedPrinter(Calculator(), [&](HWND owner, std::u16string_view title, const std::vector<DrawnLine>& lines,
                                         bool words) {
    ++printed;
    EXPECT_EQ(owner, Calculator());
    EXPECT_FALSE(words);
    EXPECT_EQ(ToWide(title), ToWide(CalculationTitle(ToU16(kExamSum), 10)));
    EXPECT_EQ(lines, DrawnLines(Calculate(ToU16(kExamSum), 10).steps, {kFileLineWidth, false}));
    pages = PrintToMetafiles(title, lines, words);
    return true;
  });
  SetFocus(List());
  PressTogether({VK_CONTROL, 'P'});
  Pump(form_);
  ASSERT_EQ(printed, 1);
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_GE(pages[0].lines.size(), 2u);
  EXPECT_EQ(pages[0].lines[0], ToWide(CalculationTitle(ToU16(kExamSum), 10)));
  EXPECT_EQ(pages[0].lines[1], L"Ответ: 103910");
  EXPECT_EQ(pages[0].foot, L"Страница 1 из 1");
  ClearExpression();
  TypeExpression(L"1 +");
  std::vector<std::u16string> log;
  SetOwnedSavePrompts(Calculator(), std::make_unique<AnsweringPrompts>(std::nullopt, false, log));
  PressTogether({VK_CONTROL, 'P'});
  Pump(form_);
  EXPECT_EQ(printed, 1);
  EXPECT_EQ(log, std::vector<std::u16string>{u"Печатать нечего: в выражении ошибка. После «+» не хватает числа (символ 3)."});
}

TEST_F(CalculatorWindowTest, PrintsTheWordsWhenShown) {
  OpenWith(L"2+2");
  Toggle(Words());
  std::vector<PrintedPage> pages;
  SetOwnedPrinter(Calculator(), [&](HWND, std::u16string_view title, const std::vector<DrawnLine>& lines,
                                         bool words) {
    EXPECT_TRUE(words);
    pages = PrintToMetafiles(title, lines, words);
    return true;
  });
  PressTogether({VK_CONTROL, 'P'});
  Pump(form_);
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_GE(pages[0].lines.size(), 2u);
  EXPECT_EQ(pages[0].lines[1], L"Ответ: 4 по основанию 10");
}


// The real print dialog, once: Escape closes it and nothing is printed
// nor reported.
TEST_F(CalculatorWindowTest, CtrlPOpensTheSystemsPrintDialogAndEscapeCancelsIt) {
  OpenWith(L"2+2");
  DialogsSeen().clear();
  const UINT_PTR timer = SetTimer(nullptr, 0, 300, EscapeFromDialog);
  PressTogether({VK_CONTROL, 'P'});
  Pump(form_);
  KillTimer(nullptr, timer);
  EXPECT_EQ(DialogsSeen().size(), 1u);
  EXPECT_TRUE(IsWindowVisible(Calculator()));
}

// Through oleacc, as a screen reader reads it: the expression and the list
// by the captions made right before them, the text with the answer, in
// words when they are shown.
TEST_F(CalculatorWindowTest, AccessibilityNamesTheInputAndTheListAndReadsTheText) {
  OpenWith(kExamSum);
  EXPECT_EQ(ReadAccessible(Expression(), true), L"Выражение:");
  EXPECT_EQ(ReadAccessible(Expression(), false), kExamSum);
  EXPECT_EQ(ReadAccessible(List(), true), L"Ответ в системе:");
  EXPECT_EQ(ReadAccessible(List(), false), L"10");
  // Without words the text as drawn, but an index or exponent apart from
  // its digits, so that 1039₁₀ is not heard as 103910.
  const std::wstring drawn = ReadAccessible(TextControl(), false);
  EXPECT_EQ(drawn.substr(0, 29), L"Ответ: 1039 по основанию 10\r\n");
  EXPECT_NE(drawn.find(L"\r\n1101 по основанию 8 = 1·8 в степени 3 + 1·8 в степени 2"), std::wstring::npos);
  EXPECT_NE(drawn.find(L"\r\n189 + 577 = 766\r\n"), std::wstring::npos);
  EXPECT_EQ(ReadAccessible(Words(), true), L"Словами");
  Toggle(Words());
  const std::wstring words = ReadAccessible(TextControl(), false);
  EXPECT_EQ(words, CoreText(kExamSum, 10, StepTextWidth(TextControl()), true));
  EXPECT_EQ(words.substr(0, 29), L"Ответ: 1039 по основанию 10\r\n");
  EXPECT_NE(words.find(L"\r\n189 плюс 577 равно 766\r\n"), std::wstring::npos);
}

// The controls as the form describes them, at the DPI Wine reports, at the
// first size and larger.
TEST_F(CalculatorWindowTest, PlacesItsControlsAsTheFormDescribes) {
  OpenWith(L"1 +");
  HWND calculator = Calculator();
  ASSERT_EQ(SystemDpiOf(calculator), ExpectedDpi());
  EXPECT_EQ(ClientSize(calculator).cx, ScaleForDpi(kCalculatorForm.client.width, ExpectedDpi()));
  EXPECT_EQ(ClientSize(calculator).cy, ScaleForDpi(kCalculatorForm.client.height, ExpectedDpi()));
  ExpectControlsAt(calculator, kCalculatorForm, CalculatorControlId(0), kCalculatorForm.client.width,
                   kCalculatorForm.client.height);
  EXPECT_EQ(Text(CalculatorControl(u"Label24")), L"Выражение:");
  EXPECT_EQ(GetWindow(CalculatorControl(u"Label24"), GW_HWNDNEXT), Expression());
  EXPECT_EQ(Text(CalculatorControl(u"Label25")), L"Ответ в системе:");
  EXPECT_EQ(GetWindow(CalculatorControl(u"Label25"), GW_HWNDNEXT), List());
  HFONT font = reinterpret_cast<HFONT>(SendMessageW(Expression(), WM_GETFONT, 0, 0));
  LOGFONTW logical{};
  GetObjectW(font, sizeof logical, &logical);
  EXPECT_EQ(logical.lfHeight, ScaleForDpi(-11, ExpectedDpi()));

  // Larger: the expression widens, the text fills, their margins kept.
  SetWindowPos(calculator, nullptr, 0, 0, ScaleForDpi(700, ExpectedDpi()), ScaleForDpi(560, ExpectedDpi()),
               SWP_NOMOVE | SWP_NOZORDER);
  Pump(form_);
  const SIZE client = ClientSize(calculator);
  const Rect text = ClientRect(TextControl());
  EXPECT_EQ(client.cy - (text.y + text.height), ScaleForDpi(8, ExpectedDpi()));
  const Rect expression = ClientRect(Expression());
  EXPECT_EQ(client.cx - (expression.x + expression.width), ScaleForDpi(8, ExpectedDpi()));
  EXPECT_EQ(expression.height, ScaleForDpi(21, ExpectedDpi()));
}

// Every character drawn has a glyph in the font RichEdit draws it in, the
// columns' fixed-pitch font too.
TEST_F(CalculatorWindowTest, EveryCharacterDrawnHasAGlyphInItsFont) {
  struct Case {
    const wchar_t* expression;
    int base;
  };
  const Case cases[] = {{L"10111101₂ + 1101₈ + 111₁₆", 10}, {L"0,1", 2},       {L"1011₂ + 111₂", 2},
                        {L"10000₂ - 1", 2},                  {L"101₂ · 11₂", 2}, {L"2^-3", 2}};
  Press(VK_F8);
  HDC dc = GetDC(form_);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases) << ", base " << c.base);
    ClearExpression();
    TypeExpression(c.expression);
    ChooseAnswerBase(c.base);
    HWND text = TextControl();
    const std::wstring shown = RichText(text);
    ASSERT_FALSE(shown.empty()) << Text(Warning()).size();
    for (LONG at = 0; at < static_cast<LONG>(shown.size()); ++at) {
      const wchar_t ch = shown[static_cast<std::size_t>(at)];
      if (ch == L'\r' || ch == L' ') continue;
      SendMessageW(text, EM_SETSEL, at, at + 1);
      CHARFORMAT2W format{};
      format.cbSize = sizeof format;
      SendMessageW(text, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
      LOGFONTW font{};
      font.lfHeight = -16;
      font.lfCharSet = format.bCharSet;
      std::copy_n(format.szFaceName, LF_FACESIZE, font.lfFaceName);
      HFONT handle = CreateFontIndirectW(&font);
      const HGDIOBJ old = SelectObject(dc, handle);
      WORD glyph = 0;
      GetGlyphIndicesW(dc, &ch, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS);
      EXPECT_NE(glyph, 0xffff) << "U+" << std::hex << static_cast<unsigned>(ch) << " in "
                               << std::string(format.szFaceName, format.szFaceName + 12);
      SelectObject(dc, old);
      DeleteObject(handle);
    }
  }
  ReleaseDC(form_, dc);
}

}  // namespace
