// The window of the codes of numbers ("Коды") of the Win32 edition under
// Wine, driven by keys through Windows' input queue: F9 and the focus, the
// kind and the width chosen in the lists by keys, what typing an integer, a
// real number or an address shows against the lines that
// tests/core/codes_cases.py works out apart from the program, a mistake's
// line and Enter to it, the Tab order, Escape, what a save and a print
// give, what accessibility names, and where its controls sit at the DPI
// Wine reports.
//   codes_window_test [--dpi=N]   N: the DPI the prefix must report (96)
#include "answering_prompts.h"
#include "calculatorwindow.h"
#include "codes.h"
#include "client_capture.h"
#include "codeswindow.h"
#include "core/codes_expected.h"
#include "drawn.h"
#include "owned_window_helpers.h"
#include "ownedwindow.h"
#include "shortcuts.h"
#include "steptext.h"
#include "temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

class CodesWindowTest : public OwnedWindowTest {
 protected:
  // The window the main window owns, if it made one.
  HWND Codes() const { return Owned(kCodesClassName); }

  HWND CodesControl(std::u16string_view name) const {
    return OwnedControl(Codes(), kCodesControls, CodesControlId(0), name);
  }
  HWND KindList() const { return CodesControl(u"ComboBox4"); }
  HWND WidthList() const { return CodesControl(u"ComboBox5"); }
  HWND Input() const { return CodesControl(u"Edit21"); }
  HWND Words() const { return CodesControl(u"CheckBox4"); }
  HWND Warning() const { return CodesControl(u"Label30"); }
  HWND TextControl() const { return CodesControl(u"RichEdit3"); }

  // Handles every message until none has come for a while: keys sent
  // through the input queue arrive over some time, and the text follows
  // the last of them on a timer.
  void Settle() {
    for (int quiet = 0; quiet < 3;) {
      MSG message{};
      if (PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) {
        quiet = 0;
        Pump(form_);
      } else {
        ++quiet;
        Sleep(15);
      }
    }
  }

  // A key through the input queue, handled with all it posts.
  void Key(std::initializer_list<WORD> keys) {
    PressTogether(keys);
    Settle();
  }

  void TypeKeys(std::wstring_view text) {
    TypeTogether(text);
    Settle();
  }

  void OpenCodes() {
    Activate();
    Key({VK_F9});
    ASSERT_NE(Codes(), nullptr);
    ASSERT_EQ(GetForegroundWindow(), Codes());
  }

  // From the input, back to the kind list, Down as many times as Kind's
  // place in it, on to the width list and Down Steps times from the kind's
  // first width, and on to the input again: every choice by keys.
  void Choose(CodeKind kind, int steps) {
    ASSERT_EQ(GetFocus(), Input());
    Key({VK_SHIFT, VK_TAB});
    Key({VK_SHIFT, VK_TAB});
    ASSERT_EQ(GetFocus(), KindList());
    Key({VK_HOME});
    for (int i = 0; i < static_cast<int>(kind); ++i) Key({VK_DOWN});
    ASSERT_EQ(SendMessageW(KindList(), CB_GETCURSEL, 0, 0), static_cast<int>(kind));
    Key({VK_TAB});
    if (kind != CodeKind::Ip) {
      ASSERT_EQ(GetFocus(), WidthList());
      for (int i = 0; i < steps; ++i) Key({VK_DOWN});
      ASSERT_EQ(SendMessageW(WidthList(), CB_GETCURSEL, 0, 0), steps);
      Key({VK_TAB});
    }
    ASSERT_EQ(GetFocus(), Input());
  }

  // F9, Kind and Width chosen, Input typed.
  void OpenWith(CodeKind kind, unsigned width, std::u16string_view input) {
    OpenCodes();
    const std::span<const unsigned> widths = CodeWidths(kind);
    const auto at = std::find(widths.begin(), widths.end(), width);
    Choose(kind, at == widths.end() ? 0 : static_cast<int>(at - widths.begin()));
    TypeKeys(ToWide(input));
    ASSERT_EQ(Text(Input()), ToWide(input));
  }

  void OpenWithCase(const CodesCase& c) { OpenWith(c.kind, c.width, c.input); }

  // The whole text as copied, CR LF between lines.
  std::u16string Copied() const {
    return StepTextCopied(TextControl(), 0, RichText(TextControl()).size());
  }

  // The lines of Name's case are all in the text as copied, in their order.
  void ExpectCase(const char* name) const {
    EXPECT_FALSE(WarningShown());
    const std::u16string copied = Copied();
    EXPECT_EQ(ToWide(FirstLineNotShown(copied, CodesCaseNamed(name).lines)), L"") << ToWide(copied);
  }

  std::wstring FirstLine() const {
    const std::wstring text = RichText(TextControl());
    return text.substr(0, text.find(L'\r'));
  }

  bool WarningShown() const { return (GetWindowLongW(Warning(), GWL_STYLE) & WS_VISIBLE) != 0; }

  static std::vector<std::wstring> Items(HWND list) {
    std::vector<std::wstring> items;
    const auto count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      wchar_t item[64] = {};
      SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item));
      items.emplace_back(item);
    }
    return items;
  }
};

TEST_F(CodesWindowTest, F9OpensItWithTheFocusInTheInputAndTheHelpShown) {
  // The menu's item after «Вычисления», with its key.
  HMENU view = GetSubMenu(GetMenu(form_), 1);
  const auto position = [view](Command command) {
    for (int i = 0; i < GetMenuItemCount(view); ++i) {
      if (GetMenuItemID(view, i) == static_cast<UINT>(CommandId(command))) return i;
    }
    return -1;
  };
  ASSERT_GE(position(Command::ShowCalculator), 0);
  EXPECT_EQ(position(Command::ShowCodes), position(Command::ShowCalculator) + 1);
  wchar_t item[64] = {};
  GetMenuStringW(view, static_cast<UINT>(CommandId(Command::ShowCodes)), item, 64, MF_BYCOMMAND);
  EXPECT_EQ(std::wstring(item), L"Коды\tF9");

  EXPECT_EQ(Codes(), nullptr);
  OpenCodes();
  HWND codes = Codes();
  EXPECT_EQ(Text(codes), L"Коды");
  EXPECT_EQ(GetFocus(), Input());
  EXPECT_EQ(Items(KindList()), (std::vector<std::wstring>{L"Целые", L"Вещественные", L"IP-адрес"}));
  EXPECT_EQ(Text(KindList()), L"Целые");
  EXPECT_EQ(Items(WidthList()), (std::vector<std::wstring>{L"8 бит", L"16 бит", L"32 бита", L"64 бита"}));
  EXPECT_EQ(Text(WidthList()), L"8 бит");
  EXPECT_TRUE(IsWindowEnabled(WidthList()));
  EXPECT_EQ(Text(Words()), L"Словами");
  EXPECT_FALSE(WarningShown());
  EXPECT_EQ(FirstLine().substr(0, 31), L"Число (-94, a2_16, 10100010_2),");
  // Not modal, and resizable.
  EXPECT_TRUE(IsWindowEnabled(form_));
  EXPECT_TRUE(GetWindowLongW(codes, GWL_STYLE) & WS_THICKFRAME);
  // Typing goes into the input from the first key.
  TypeKeys(L"-94");
  ExpectCase("Minus94");
  // F9 again: the same window.
  Activate();
  Key({VK_F9});
  EXPECT_EQ(Codes(), codes);
  EXPECT_EQ(FindWindowExW(nullptr, codes, kCodesClassName.c_str(), nullptr), nullptr);
}

class TypedCaseTest : public CodesWindowTest, public testing::WithParamInterface<const char*> {};

// Each case typed key by key in its kind and width, its lines as
// codes_cases.py worked them out.
TEST_P(TypedCaseTest, ShowsTheCodesWorkedOutApart) {
  OpenWithCase(CodesCaseNamed(GetParam()));
  ExpectCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, TypedCaseTest,
                         testing::Values(
                             // 65 + 97 in 8 bits: the overflow, -94.
                             "Sum65Plus97", "Minus128", "Single26p28125", "Single0p1", "SingleC1870000",
                             "SingleC1870000Exponent", "DoubleSubnormal",
                             // 16 addresses, the network .160.
                             "Prefix28", "AddressInNetwork", "MaskByte", "SameNetworkAndNodes"),
                         [](const testing::TestParamInfo<const char*>& row) { return std::string(row.param); });

// Home, End and the arrows in both lists, the text following each choice;
// an address takes no width, and Tab passes the list over.
TEST_F(CodesWindowTest, TheListsAnswerHomeEndAndTheArrows) {
  OpenCodes();
  TypeKeys(L"-94");
  Key({VK_SHIFT, VK_TAB});
  ASSERT_EQ(GetFocus(), WidthList());
  Key({VK_END});
  EXPECT_EQ(Text(WidthList()), L"64 бита");
  // -94 = 2⁶⁴ - 94: fourteen groups of ones, then 1010 0010.
  std::u16string complement;
  for (int i = 0; i < 14; ++i) complement += u"1111 ";
  complement += u"1010 0010";
  EXPECT_NE(Unbroken(Copied()).find(Unbroken(complement)), std::u16string::npos) << ToWide(Copied());
  EXPECT_EQ(FirstLine().substr(0, 21), L"Ответ: в 64 битах -94");
  Key({VK_UP});
  EXPECT_EQ(Text(WidthList()), L"32 бита");
  EXPECT_EQ(FirstLine().substr(0, 21), L"Ответ: в 32 битах -94");
  Key({VK_HOME});
  EXPECT_EQ(Text(WidthList()), L"8 бит");
  ExpectCase("Minus94");

  Key({VK_SHIFT, VK_TAB});
  ASSERT_EQ(GetFocus(), KindList());
  Key({VK_DOWN});
  EXPECT_EQ(Text(KindList()), L"Вещественные");
  EXPECT_EQ(Items(WidthList()), (std::vector<std::wstring>{L"32 бита (single)", L"64 бита (double)"}));
  EXPECT_EQ(Text(WidthList()), L"32 бита (single)");
  // -94 = -1,0111100₂·2⁶: sign 1, exponent 6 + 127 = 133 = 10000101₂, so
  // 1100 0010 1011 1100 0… = C2BC0000.
  EXPECT_EQ(FirstLine().substr(0, 37), L"Ответ: -94 в формате single: C2BC0000");
  Key({VK_END});
  EXPECT_EQ(Text(KindList()), L"IP-адрес");
  EXPECT_FALSE(IsWindowEnabled(WidthList()));
  EXPECT_EQ(SendMessageW(WidthList(), CB_GETCOUNT, 0, 0), 0);
  // Not an address: its line, and no text.
  EXPECT_TRUE(WarningShown());
  EXPECT_EQ(RichText(TextControl()), L"");
  Key({VK_TAB});
  EXPECT_EQ(GetFocus(), Input());
  SendMessageW(Input(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
  Settle();
  EXPECT_FALSE(WarningShown());
  EXPECT_EQ(FirstLine().substr(0, 14), L"Адрес с маской");
  Key({VK_SHIFT, VK_TAB});
  Key({VK_UP});
  EXPECT_EQ(Text(KindList()), L"Вещественные");
  EXPECT_TRUE(IsWindowEnabled(WidthList()));
  EXPECT_EQ(FirstLine().substr(0, 16), L"Десятичное число");
}

class MistakeTest : public CodesWindowTest, public testing::WithParamInterface<const char*> {};

// Each mistake, as codes_cases.py has it: its line in the warning's colour
// and no text; Enter takes the caret to where it stands; emptied, the help.
TEST_P(MistakeTest, ShowsItsLineAndEnterGoesToIt) {
  const auto found = std::find_if(kMistakes.begin(), kMistakes.end(),
                                  [](const CodesMistake& m) { return m.name == GetParam(); });
  ASSERT_NE(found, kMistakes.end());
  OpenWith(found->kind, found->width, found->input);
  EXPECT_TRUE(WarningShown());
  EXPECT_EQ(Text(Warning()), ToWide(found->error));
  EXPECT_EQ(RichText(TextControl()), L"");
  // The main window's red in Wine's default colours.
  HDC dc = GetDC(Warning());
  SendMessageW(Codes(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(Warning()));
  EXPECT_EQ(GetTextColor(dc), RGB(0xa4, 0x00, 0x00));
  ReleaseDC(Warning(), dc);
  Key({VK_RETURN});
  DWORD from = 0, to = 0;
  SendMessageW(Input(), EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
  EXPECT_EQ(from, found->at);
  EXPECT_EQ(to, found->at);
  EXPECT_TRUE(IsWindowVisible(Codes()));
  SendMessageW(Input(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
  Settle();
  EXPECT_FALSE(WarningShown());
  EXPECT_EQ(ToU16(FirstLine()).substr(0, 10), CodesHelp(found->kind).substr(0, 10));
}

INSTANTIATE_TEST_SUITE_P(Mistakes, MistakeTest,
                         testing::Values("IntMissingNumber", "IntDigit", "RealShortCode", "IpByteAbove255",
                                         "IpMaskNotRun"),
                         [](const testing::TestParamInfo<const char*>& row) { return std::string(row.param); });

// Tab goes kind, width, input, «Словами», text and round again; Escape
// hides the window and the main window has its keys again; opened again it
// has kept what it held; it closes with the main window.
TEST_F(CodesWindowTest, TabOrderEscapeAndTheMainWindowsKeys) {
  OpenWithCase(CodesCaseNamed("DoubleSubnormal"));
  Key({VK_TAB});
  EXPECT_EQ(GetFocus(), Words());
  Key({VK_TAB});
  EXPECT_EQ(GetFocus(), TextControl());
  Key({VK_TAB});
  EXPECT_EQ(GetFocus(), KindList());
  Key({VK_TAB});
  EXPECT_EQ(GetFocus(), WidthList());
  Key({VK_TAB});
  EXPECT_EQ(GetFocus(), Input());
  HWND codes = Codes();
  Key({VK_ESCAPE});
  EXPECT_FALSE(IsWindowVisible(codes));
  EXPECT_EQ(GetForegroundWindow(), form_);
  TypeKeys(L"7");
  EXPECT_EQ(Text(Get(L"LabeledEdit1")), L"7");
  Key({VK_F9});
  EXPECT_TRUE(IsWindowVisible(codes));
  EXPECT_EQ(GetFocus(), Input());
  EXPECT_EQ(Text(Input()), L"1e-320");
  EXPECT_EQ(Text(KindList()), L"Вещественные");
  EXPECT_EQ(Text(WidthList()), L"64 бита (double)");
  ExpectCase("DoubleSubnormal");
  // The main window's F8 acts here, and F9 there comes back.
  Key({VK_F8});
  HWND calculator = Owned(kCalculatorClassName);
  ASSERT_NE(calculator, nullptr);
  EXPECT_EQ(GetForegroundWindow(), calculator);
  Key({VK_F9});
  EXPECT_EQ(GetForegroundWindow(), codes);
  EXPECT_EQ(GetFocus(), Input());
  DestroyWindow(form_);
  Pump(form_);
  EXPECT_FALSE(IsWindow(codes));
}

// «Словами»: the text as read aloud, no raised or lowered digit left.
TEST_F(CodesWindowTest, WordsReadTheCodesAloud) {
  OpenWithCase(CodesCaseNamed("Minus94"));
  Key({VK_TAB});
  ASSERT_EQ(GetFocus(), Words());
  Key({VK_SPACE});
  ASSERT_TRUE(Checked(Words()));
  const std::wstring shown = RichText(TextControl());
  EXPECT_EQ(shown.substr(0, 25), L"Ответ: в 8 битах минус 94") << shown;
  EXPECT_EQ(shown.find_first_of(L"₀₁₂₃₄₅₆₇₈₉⁰¹²³⁴⁵⁶⁷⁸⁹"), std::wstring::npos);
  Key({VK_SPACE});
  EXPECT_FALSE(Checked(Words()));
  ExpectCase("Minus94");
}

// Ctrl+S writes the text as copied, UTF-8 with a byte-order mark and CR LF;
// Ctrl+P prints it under the title of the input, its kind and width.
TEST_F(CodesWindowTest, SavesAndPrintsTheText) {
  OpenWithCase(CodesCaseNamed("Sum65Plus97"));
  TempFolder folder;
  std::vector<std::u16string> log;
  SetOwnedSavePrompts(Codes(), std::make_unique<AnsweringPrompts>(folder.Path(L"коды"), true, log));
  Key({VK_CONTROL, 'S'});
  EXPECT_EQ(log, std::vector<std::u16string>{u"ask"});
  ASSERT_EQ(folder.Files(), std::vector<std::wstring>{L"коды.txt"});
  const std::string bytes = folder.Bytes(L"коды.txt");
  ASSERT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
  std::wstring saved(bytes.size(), L'\0');
  saved.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, bytes.data() + 3,
                                                            static_cast<int>(bytes.size() - 3), saved.data(),
                                                            static_cast<int>(saved.size()))));
  EXPECT_EQ(ToWide(FirstLineNotShown(ToU16(saved), CodesCaseNamed("Sum65Plus97").lines)), L"") << saved;
  EXPECT_EQ(bytes.find("\n"), bytes.find("\r\n") + 1);

  int printed = 0;
  SetOwnedPrinter(Codes(), [&](HWND owner, std::u16string_view title, const std::vector<DrawnLine>& lines, bool) {
    ++printed;
    EXPECT_EQ(owner, Codes());
    EXPECT_EQ(ToWide(title), L"Коды: 65 + 97, Целые, 8 бит");
    const std::vector<PrintedPage> pages = PrintToMetafiles(title, lines, false);
    EXPECT_EQ(pages.size(), 1u);
    if (!pages.empty()) {
      EXPECT_EQ(pages[0].lines.front(), L"Коды: 65 + 97, Целые, 8 бит");
      EXPECT_EQ(pages[0].foot, L"Страница 1 из 1");
    }
    return true;
  });
  SetFocus(KindList());
  Key({VK_CONTROL, 'P'});
  EXPECT_EQ(printed, 1);
}

// With the kind's help shown or a mistake, Ctrl+S and Ctrl+P ask nothing,
// write and print nothing, and say why.
TEST_F(CodesWindowTest, NothingToSaveOrPrintSaysWhy) {
  OpenCodes();
  TempFolder folder;
  std::vector<std::u16string> log;
  SetOwnedSavePrompts(Codes(), std::make_unique<AnsweringPrompts>(folder.Path(L"ничего"), true, log));
  int printed = 0;
  SetOwnedPrinter(Codes(), [&](HWND, std::u16string_view, const std::vector<DrawnLine>&, bool) {
    ++printed;
    return true;
  });
  Key({VK_CONTROL, 'S'});
  Key({VK_CONTROL, 'P'});
  EXPECT_EQ(log, (std::vector<std::u16string>{u"Сохранять нечего: ничего не введено.",
                                              u"Печатать нечего: ничего не введено."}));
  // The number is missing past the fourth character.
  TypeKeys(L"65 +");
  log.clear();
  Key({VK_CONTROL, 'S'});
  Key({VK_CONTROL, 'P'});
  const std::u16string reason = u"во вводе ошибка. После «+» не хватает числа (символ 5).";
  EXPECT_EQ(log, (std::vector<std::u16string>{u"Сохранять нечего: " + reason, u"Печатать нечего: " + reason}));
  EXPECT_TRUE(folder.Files().empty());
  EXPECT_EQ(printed, 0);
}

// Through oleacc, as a screen reader reads it: each list and the input by
// the caption made right before it, the lists' choices as their values.
TEST_F(CodesWindowTest, AccessibilityNamesTheListsAndTheInput) {
  OpenWithCase(CodesCaseNamed("Single0p1"));
  EXPECT_EQ(ReadAccessible(KindList(), true), L"Тип данных:");
  EXPECT_EQ(ReadAccessible(KindList(), false), L"Вещественные");
  EXPECT_EQ(ReadAccessible(WidthList(), true), L"Разрядность:");
  EXPECT_EQ(ReadAccessible(WidthList(), false), L"32 бита (single)");
  EXPECT_EQ(ReadAccessible(Input(), true), L"Число, код или адрес:");
  EXPECT_EQ(ReadAccessible(Input(), false), L"0.1");
  EXPECT_EQ(ReadAccessible(Words(), true), L"Словами");
  EXPECT_EQ(ReadAccessible(TextControl(), false).substr(0, 37), L"Ответ: 0.1 в формате single: 3DCCCCCD");
}

// The controls as the form describes them, at the DPI Wine reports, at the
// first size and larger; the lists closed to their row.
TEST_F(CodesWindowTest, PlacesItsControlsAsTheFormDescribes) {
  OpenCodes();
  HWND codes = Codes();
  ASSERT_EQ(SystemDpiOf(codes), ExpectedDpi());
  EXPECT_EQ(ClientSize(codes).cx, ScaleForDpi(kCodesForm.client.width, ExpectedDpi()));
  EXPECT_EQ(ClientSize(codes).cy, ScaleForDpi(kCodesForm.client.height, ExpectedDpi()));
  ExpectControlsAt(codes, kCodesForm, CodesControlId(0), kCodesForm.client.width, kCodesForm.client.height);
  SetWindowPos(codes, nullptr, 0, 0, ScaleForDpi(760, ExpectedDpi()), ScaleForDpi(560, ExpectedDpi()),
               SWP_NOMOVE | SWP_NOZORDER);
  Pump(form_);
  // The text fills the window, the input and the mistake's line widen,
  // their margins kept; the lists stay.
  const SIZE client = ClientSize(codes);
  const Rect text = ClientRect(TextControl());
  EXPECT_EQ(client.cy - (text.y + text.height), ScaleForDpi(8, ExpectedDpi()));
  for (HWND widened : {TextControl(), Input(), Warning()}) {
    const Rect rect = ClientRect(widened);
    EXPECT_EQ(client.cx - (rect.x + rect.width), ScaleForDpi(8, ExpectedDpi()));
  }
  EXPECT_EQ(ClientRect(KindList()), ScaleForDpi(kCodesControls[1].rect, ExpectedDpi()));
  EXPECT_EQ(ClientRect(WidthList()), ScaleForDpi(kCodesControls[3].rect, ExpectedDpi()));
}

// Each kind's text within the window as drawn: no line runs past the
// text's right edge. With RADIXON_SCREENSHOT_DIR set, the window's picture
// is kept there (codes-NAME.bmp).
TEST_P(TypedCaseTest, EveryLineFitsTheWindow) {
  OpenWithCase(CodesCaseNamed(GetParam()));
  HWND text = TextControl();
  const std::wstring shown = RichText(text);
  ASSERT_FALSE(shown.empty());
  RECT client{};
  GetClientRect(text, &client);
  for (std::size_t i = 0; i <= shown.size(); ++i) {
    if (i < shown.size() && shown[i] != L'\r') continue;
    POINTL end{};
    SendMessageW(text, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&end), static_cast<LPARAM>(i));
    EXPECT_LE(end.x, client.right) << "at " << i;
  }
  if (const char* folder = std::getenv("RADIXON_SCREENSHOT_DIR")) {
    const ClientCapture capture(Codes());
    EXPECT_TRUE(capture.SaveBmp(std::string(folder) + "/codes-" + GetParam() + ".bmp"));
  }
}

}  // namespace
