// The Win32 window driven through its messages under Wine: what the user
// types, pastes and chooses, and what every field, the menu and the
// clipboard then show.
#include "aboutbox.h"
#include "aboutids.h"
#include "answering_prompts.h"
#include "filecalls.h"
#include "form_helpers.h"
#include "savecommand.h"
#include "temp_folder.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <vector>

namespace {

const std::array<std::wstring, 19> kAllFields = {L"Edit1",  L"Edit2",  L"Edit3",  L"Edit4",  L"Edit5",
                                                 L"Edit6",  L"Edit7",  L"Edit8",  L"Edit9",  L"Edit10",
                                                 L"Edit11", L"Edit12", L"Edit13", L"Edit14", L"Edit15",
                                                 L"Edit16", L"Edit17", L"Edit18", L"Edit19"};

UINT MenuState(HWND form, UINT id) { return GetMenuState(GetMenu(form), id, MF_BYCOMMAND); }


TEST_F(FormTest, StartsNarrowWithEveryFieldAtZero) {
  wchar_t className[32] = {};
  GetClassNameW(form_, className, 32);
  EXPECT_STREQ(className, L"TForm1");
  EXPECT_EQ(Text(form_), L"Радиксон");
  RECT outer{};
  GetWindowRect(form_, &outer);
  EXPECT_EQ(outer.left, 193);
  EXPECT_EQ(outer.top, 108);
  const auto style = static_cast<DWORD>(GetWindowLongW(form_, GWL_STYLE));
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME);

  EXPECT_EQ(ClientSize(form_).cx, 242);
  EXPECT_EQ(ClientSize(form_).cy, 367);
  EXPECT_EQ(Text(Get(L"ComboBox1")), L"10");
  EXPECT_EQ(SendMessageW(Get(L"ComboBox1"), CB_GETCOUNT, 0, 0), 15);
  EXPECT_EQ(Text(Get(L"LabeledEdit1")), L"");
  EXPECT_EQ(GetFocus(), Get(L"LabeledEdit1"));
  for (const std::wstring& field : kAllFields) EXPECT_EQ(Text(Get(field)), L"0") << field;
  EXPECT_EQ(Text(Get(L"Label1")), L"Выберите систему:");
  EXPECT_EQ(Text(Get(L"LabeledEdit1Label")), L"Введите число:");
  EXPECT_EQ(Text(Get(L"Label2")), L"Основные системы счисления:");
  EXPECT_EQ(Text(Get(L"Label5")), L"10 - я");
  EXPECT_EQ(Text(Get(L"Label21")), L"16 - я");
  EXPECT_TRUE(MenuState(form_, CommandId(Command::MainSystems)) & MF_CHECKED);
  EXPECT_FALSE(MenuState(form_, CommandId(Command::AllSystems)) & MF_CHECKED);
}

// The menu bar as the form describes it: every menu and item in order, the
// shortcut after a tab, the view items in one radio group, and no caption
// with an access-key marker (Windows would hide the "&" and underline the
// next letter).
TEST_F(FormTest, MenuHasTheCommandsInOrderWithTheirShortcuts) {
  HMENU bar = GetMenu(form_);
  ASSERT_EQ(GetMenuItemCount(bar), static_cast<int>(std::size(kMenus)));
  const auto itemText = [](HMENU menu, std::size_t position) {
    wchar_t text[128] = {};
    GetMenuStringW(menu, static_cast<UINT>(position), text, 128, MF_BYPOSITION);
    return std::wstring(text);
  };
  for (std::size_t m = 0; m < std::size(kMenus); ++m) {
    EXPECT_EQ(itemText(bar, m), ToWide(kMenus[m].text));
    EXPECT_EQ(itemText(bar, m).find(L'&'), std::wstring::npos);
    HMENU menu = GetSubMenu(bar, static_cast<int>(m));
    ASSERT_EQ(GetMenuItemCount(menu), static_cast<int>(kMenus[m].items.size()));
    for (std::size_t i = 0; i < kMenus[m].items.size(); ++i) {
      const MenuItem& item = kMenus[m].items[i];
      SCOPED_TRACE(std::string(item.name.begin(), item.name.end()));
      MENUITEMINFOW info{};
      info.cbSize = sizeof info;
      info.fMask = MIIM_FTYPE | MIIM_ID;
      GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
      EXPECT_EQ((info.fType & MFT_SEPARATOR) != 0, item.Separator());
      if (item.Separator()) continue;
      std::wstring wanted = ToWide(item.text);
      if (!item.shortcut.Empty()) wanted += L'\t' + ToWide(ShortcutText(item.shortcut));
      EXPECT_EQ(itemText(menu, i), wanted);
      EXPECT_EQ(itemText(menu, i).find(L'&'), std::wstring::npos);
      EXPECT_EQ(CommandOf(static_cast<int>(info.wID)), item.command);
      EXPECT_EQ((info.fType & MFT_RADIOCHECK) != 0, item.checkGroup > 0);
    }
  }
  EXPECT_EQ(itemText(GetSubMenu(bar, 0), 1), L"Копировать результаты\tCtrl+Shift+C");
  EXPECT_EQ(itemText(bar, 2), L"Справка");
  EXPECT_EQ(itemText(GetSubMenu(bar, 2), 0), L"О программе");
}

struct TypingCase {
  const char* name;
  int base;
  std::wstring typed;
  // Edit1 to Edit19.
  std::array<std::wstring, 19> fields;
};

class TypingTest : public FormTest, public testing::WithParamInterface<TypingCase> {};

// Each field is read in the view that shows it: the narrow view first, then
// the wide one, whose fields must be current the moment it is shown.
TEST_P(TypingTest, FillsEveryFieldOfBothViews) {
  const TypingCase& c = GetParam();
  if (c.base != 10) ChooseBase(c.base);
  Type(c.typed);
  for (std::size_t field = 15; field < 19; ++field) EXPECT_EQ(Text(Get(kAllFields[field])), c.fields[field]) << kAllFields[field];
  Press(VK_F3);
  for (std::size_t field = 0; field < 15; ++field) EXPECT_EQ(Text(Get(kAllFields[field])), c.fields[field]) << kAllFields[field];
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, TypingTest,
    testing::Values(
        TypingCase{"FfInBase16", 16, L"ff",
                   {L"11111111", L"100110", L"3333", L"2010", L"1103", L"513", L"377", L"313", L"255", L"212",
                    L"193", L"168", L"143", L"120", L"ff", L"11111111", L"377", L"255", L"ff"}},
        TypingCase{"TenInBase10", 10, L"10",
                   {L"1010", L"101", L"22", L"20", L"14", L"13", L"12", L"11", L"10", L"a", L"a", L"a", L"a", L"a",
                    L"a", L"1010", L"12", L"10", L"a"}},
        TypingCase{"BackspaceToEmptyResets", 10, L"12\b\b",
                   {L"0", L"0", L"0", L"0", L"0", L"0", L"0", L"0", L"0", L"0", L"0", L"0", L"0", L"0", L"0", L"0",
                    L"0", L"0", L"0"}},
        TypingCase{"HyphenCountsMinusThree", 10, L"-5",
                   {L"-11001", L"-221", L"-121", L"-100", L"-41", L"-34", L"-31", L"-27", L"-25", L"-23", L"-21",
                    L"-1c", L"-1b", L"-1a", L"-19", L"-11001", L"-31", L"-25", L"-19"}}),
    [](const testing::TestParamInfo<TypingCase>& param) { return std::string(param.param.name); });

TEST_F(FormTest, ChangingTheBaseRereadsTheInput) {
  ChooseBase(16);
  Type(L"ff");
  EXPECT_EQ(Text(Get(L"Edit18")), L"255");
  ChooseBase(10);
  // f counts 15 whatever the base: 15 * 10 + 15.
  EXPECT_EQ(Text(Get(L"Edit18")), L"165");
  EXPECT_EQ(Text(Get(L"Label22")), L"Символ «f» не является цифрой системы счисления с основанием 10");
}

TEST_F(FormTest, PasteDropsLineBreaks) {
  PutOnClipboard(form_, L"12\r\n34\n");
  SendMessageW(Get(L"LabeledEdit1"), WM_PASTE, 0, 0);
  Pump(form_);
  EXPECT_EQ(Text(Get(L"LabeledEdit1")), L"1234");
  EXPECT_EQ(Text(Get(L"Edit18")), L"1234");
  EXPECT_EQ(Text(Get(L"Edit19")), L"4d2");
}

TEST_F(FormTest, WarningLineShowsTheFaultAndHidesWhenItIsGone) {
  HWND warning = Get(L"Label22");
  EXPECT_FALSE(IsWindowVisible(warning));
  Type(L"1g");
  EXPECT_EQ(Text(warning), L"Символ «g» не является цифрой системы счисления с основанием 10");
  EXPECT_TRUE(IsWindowVisible(warning));
  Type(L"\b");
  EXPECT_EQ(Text(warning), L"");
  EXPECT_FALSE(IsWindowVisible(warning));
  Type(L"99999999999999999999");
  EXPECT_EQ(Text(warning), L"Число не помещается в 64 бита и показано с переполнением");
}

TEST_F(FormTest, LongValueShowsItsStart) {
  ChooseBase(16);
  Type(L"7fffffffffffffff");
  HWND binary = Get(L"Edit16");
  EXPECT_EQ(Text(binary), std::wstring(63, L'1'));
  // The first digit is at the field's left edge, not scrolled out of view.
  const auto position = static_cast<DWORD>(SendMessageW(binary, EM_POSFROMCHAR, 0, 0));
  const short x = static_cast<short>(LOWORD(position));
  EXPECT_GE(x, 0);
  EXPECT_LT(x, 8);
}

TEST_F(FormTest, ViewsShowTheirColumnAndWidth) {
  const auto expectShown = [this](bool left, bool right) {
    for (std::size_t field = 0; field < 19; ++field) {
      EXPECT_EQ(IsWindowVisible(Get(kAllFields[field])) != 0, field < 15 ? right : left) << kAllFields[field];
    }
    EXPECT_EQ(IsWindowVisible(Get(L"Label3")) != 0, left);
    EXPECT_EQ(IsWindowVisible(Get(L"Label7")) != 0, right);
  };
  expectShown(true, false);

  Press(VK_F3);
  EXPECT_EQ(ClientSize(form_).cx, 536);
  EXPECT_EQ(ClientSize(form_).cy, 367);
  EXPECT_EQ(Text(Get(L"Label2")), L"Все системы счисления:");
  EXPECT_TRUE(MenuState(form_, CommandId(Command::AllSystems)) & MF_CHECKED);
  EXPECT_FALSE(MenuState(form_, CommandId(Command::MainSystems)) & MF_CHECKED);
  expectShown(false, true);

  Press(VK_F2);
  Press(VK_F2);
  EXPECT_EQ(ClientSize(form_).cx, 242);
  EXPECT_EQ(Text(Get(L"Label2")), L"Основные системы счисления:");
  EXPECT_TRUE(MenuState(form_, CommandId(Command::MainSystems)) & MF_CHECKED);
  expectShown(true, false);
}

TEST_F(FormTest, TabVisitsTheShownFieldsInOrder) {
  const auto order = [this](std::size_t steps) {
    std::vector<std::wstring> visited;
    for (std::size_t i = 0; i < steps; ++i) {
      Press(VK_TAB);
      HWND focus = GetFocus();
      const auto index = static_cast<std::size_t>(GetDlgCtrlID(focus) - ControlId(0));
      visited.push_back(index < kControlCount ? ToWide(kControls[index].name) : L"?");
    }
    return visited;
  };
  Activate();
  ASSERT_EQ(GetFocus(), Get(L"LabeledEdit1"));
  EXPECT_EQ(order(6), (std::vector<std::wstring>{L"ComboBox1", L"Edit16", L"Edit17", L"Edit18", L"Edit19",
                                                 L"LabeledEdit1"}));
  Press(VK_F3);
  const std::vector<std::wstring> wide = order(17);
  EXPECT_EQ(wide.front(), L"ComboBox1");
  EXPECT_EQ(wide[1], L"Edit1");
  EXPECT_EQ(wide[15], L"Edit15");
  EXPECT_EQ(wide.back(), L"LabeledEdit1");
}

TEST_F(FormTest, F10QuitsAtOnce) {
  Type(L"12");
  HWND target = GetFocus();
  // Windows delivers F10 as a system key, the one that opens the menu.
  PostMessageW(target, WM_SYSKEYDOWN, VK_F10, 1);
  PostMessageW(target, WM_SYSKEYUP, VK_F10, 0xC0000001);
  EXPECT_TRUE(Pump(form_));
  EXPECT_FALSE(IsWindow(form_));
}

// Ctrl+Shift+C from the keyboard: the loop's shortcuts take it before the
// input, whose own Ctrl+C would copy its empty selection.
TEST_F(FormTest, CtrlShiftCCopiesFromTheKeyboard) {
  Type(L"7");
  PutOnClipboard(form_, L"before");
  PressTogether({VK_CONTROL, VK_SHIFT, 'C'});
  Pump(form_);
  const std::wstring copied = ClipboardText(form_);
  EXPECT_EQ(copied.substr(0, 31), L"Число:      7\r\nСистема:    10\r\n") << copied;
  EXPECT_EQ(std::count(copied.begin(), copied.end(), L'\n'), 18);
  EXPECT_EQ(Text(Get(L"LabeledEdit1")), L"7");
}

// The menus the window is about to open, as Windows tells it.
std::vector<HMENU>* openedMenus = nullptr;

LRESULT CALLBACK RecordOpenedMenus(int code, WPARAM wParam, LPARAM lParam) {
  const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && openedMenus != nullptr &&
      (call->message == WM_INITMENU || call->message == WM_INITMENUPOPUP)) {
    openedMenus->push_back(reinterpret_cast<HMENU>(call->wParam));
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Alt opens the menu bar and Down its first menu, though F10, Windows'
// other key for the menu, is taken by "Выход"; Escape twice closes them.
TEST_F(FormTest, AltStillOpensTheMenu) {
  std::vector<HMENU> opened;
  openedMenus = &opened;
  HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, RecordOpenedMenus, nullptr, GetCurrentThreadId());
  // The menu runs a loop of its own that reads the keys after Alt; should
  // they not close it, the timer does, and the test fails rather than hangs.
  const UINT_PTR guard = SetTimer(nullptr, 0, 10000, EndMenuOnTimer);
  PressTogether({VK_MENU});
  PressTogether({VK_DOWN});
  PressTogether({VK_ESCAPE});
  PressTogether({VK_ESCAPE});
  Pump(form_);
  KillTimer(nullptr, guard);
  UnhookWindowsHookEx(hook);
  openedMenus = nullptr;
  HMENU bar = GetMenu(form_);
  EXPECT_EQ(opened, (std::vector<HMENU>{bar, GetSubMenu(bar, 0)}));
  ASSERT_TRUE(IsWindow(form_));
  EXPECT_EQ(GetFocus(), Get(L"LabeledEdit1"));
  // The menu took the keys: none reached the input or quit the window.
  EXPECT_EQ(Text(Get(L"LabeledEdit1")), L"");
}

TEST_F(FormTest, CopyPutsTheEighteenLinesOnTheClipboard) {
  ChooseBase(16);
  Type(L"ff");
  SendMessageW(form_, WM_COMMAND, MAKEWPARAM(CommandId(Command::Copy), 0), 0);
  Pump(form_);
  EXPECT_EQ(ClipboardText(form_),
            L"Число:      ff\r\n"
            L"Система:    16\r\n"
            L"            \r\n"
            L" 2 - я      11111111\r\n"
            L" 3 - я      100110\r\n"
            L" 4 - я      3333\r\n"
            L" 5 - я      2010\r\n"
            L" 6 - я      1103\r\n"
            L" 7 - я      513\r\n"
            L" 8 - я      377\r\n"
            L" 9 - я      313\r\n"
            L"10 - я      255\r\n"
            L"11 - я      212\r\n"
            L"12 - я      193\r\n"
            L"13 - я      168\r\n"
            L"14 - я      143\r\n"
            L"15 - я      120\r\n"
            L"16 - я      ff\r\n");
}

class SaveTest : public FormTest {
 protected:
  // Presses F5 with the prompts answering Name (nothing: cancel) and Replace.
  void Save(std::optional<std::wstring> name, bool replace = false) {
    std::optional<std::u16string> path;
    if (name) path = folder_.Path(*name);
    SetSavePrompts(form_, std::make_unique<AnsweringPrompts>(path, replace, log_));
    Press(VK_F5);
  }

  std::vector<std::wstring> Files() const { return folder_.Files(); }
  std::string Bytes(const std::wstring& name) const { return folder_.Bytes(name); }

  TempFolder folder_;
  std::vector<std::u16string> log_;
};

// The first two lines of the file for ff read in base 16, in Windows-1251.
const std::string kFfHead = "\xd7\xe8\xf1\xeb\xee:      ff\r\n\xd1\xe8\xf1\xf2\xe5\xec\xe0:    16\r\n";

TEST_F(SaveTest, CancelWritesNothing) {
  Save(std::nullopt);
  EXPECT_EQ(log_, std::vector<std::u16string>{u"ask"});
  EXPECT_TRUE(Files().empty());
}

TEST_F(SaveTest, WritesTheResultsUnderTheNameWithTxt) {
  ChooseBase(16);
  Type(L"ff");
  Save(L"results");
  Save(L"second.TXT");
  EXPECT_EQ(log_, (std::vector<std::u16string>{u"ask", u"ask"}));
  EXPECT_EQ(Files(), (std::vector<std::wstring>{L"results.txt", L"second.TXT"}));
  const std::string bytes = Bytes(L"results.txt");
  EXPECT_EQ(bytes.substr(0, kFfHead.size()), kFfHead);
  EXPECT_EQ(bytes.substr(bytes.size() - 16), "16 - \xff      ff\r\n");
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 18);
}

TEST_F(SaveTest, AsksBeforeReplacingAndKeepsTheFileOnNo) {
  ChooseBase(16);
  Type(L"ff");
  folder_.Put(L"old.txt", "old bytes");
  Save(L"old", false);
  EXPECT_EQ(log_, (std::vector<std::u16string>{u"ask", u"Файл «old.txt» уже существует. Заменить его?"}));
  EXPECT_EQ(Bytes(L"old.txt"), "old bytes");

  log_.clear();
  Save(L"old.txt", true);
  EXPECT_EQ(log_, (std::vector<std::u16string>{u"ask", u"Файл «old.txt» уже существует. Заменить его?"}));
  EXPECT_EQ(Bytes(L"old.txt").substr(0, kFfHead.size()), kFfHead);
  EXPECT_EQ(Files(), std::vector<std::wstring>{L"old.txt"});
}

TEST_F(SaveTest, ReportsAFailureWithTheSystemsReason) {
  Save(L"missing\\results");
  ASSERT_EQ(log_.size(), 2u);
  const std::u16string path = folder_.Path(L"missing\\results.txt");
  EXPECT_EQ(log_[1], u"Не удалось сохранить файл «" + path + u"»: " + SystemErrorText(ERROR_PATH_NOT_FOUND));
  EXPECT_TRUE(Files().empty());
}

// Reads the About box in the user's place and records what it showed.
class ReadingAbout final : public AboutPrompts {
 public:
  explicit ReadingAbout(std::vector<std::u16string>& log) : log_(log) {}
  void ShowAbout(std::u16string_view text, std::u16string_view licences) override {
    log_.emplace_back(text);
    log_.emplace_back(licences);
  }

 private:
  std::vector<std::u16string>& log_;
};

const std::wstring kAboutLines =
    L"Радиксон, версия " RADIXON_TEST_VERSION L"\r\n"
    L"Переводит целые числа между системами счисления с основаниями от 2 до 16.\r\n"
    L"Copyright (c) 2026 Radixon developers\r\n"
    L"Лицензия MIT";

// What the licences must hold: the program's own, and the notices of the
// libraries its compiler links into it, as their licences ask.
void ExpectLicences(const std::wstring& licences) {
  for (const wchar_t* part : {L"1. Radixon\r\n", L"MIT License\r\n\r\nCopyright (c) 2026 Radixon developers\r\n",
                              L"2. winpthreads", L"Copyright (c) 2011-2016 mingw-w64 project\r\n",
                              L"Copyright (c) 2010 Lockless Inc.", L"3. The mingw-w64 runtime",
                              L"Copyright (C) 1997-2001 Lucent Technologies", L"GCC RUNTIME LIBRARY EXCEPTION\r\n"}) {
    EXPECT_NE(licences.find(part), std::wstring::npos) << "no \"" << std::string(part, part + wcslen(part)) << "\"";
  }
  // Line ends an edit control breaks at.
  EXPECT_EQ(licences.find(L'\n'), licences.find(L"\r\n") + 1);
}

// "О программе" has no shortcut and shows the lines and the licences of the
// program running, from its resource.
TEST_F(FormTest, AboutShowsTheVersionLicenceAndLicences) {
  std::vector<std::u16string> log;
  SetAboutPrompts(form_, std::make_unique<ReadingAbout>(log));
  SendMessageW(form_, WM_COMMAND, MAKEWPARAM(CommandId(Command::About), 0), 0);
  Pump(form_);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(ToWide(log[0]), kAboutLines);
  ExpectLicences(ToWide(log[1]));
}

// The box as the user gets it: a dialog over the window with the lines, the
// licences in a scrolling read-only text named by its caption, one button
// to close it. It waits for its answer: a timer that runs inside its loop
// reads it and presses the button.
struct ShownAbout {
  HWND box = nullptr;
  std::wstring lines, caption, licences, button;
  bool readOnly = false, scrolls = false, ownedByForm = false;
};
ShownAbout* shownAbout = nullptr;
HWND aboutOwner = nullptr;

void CALLBACK ReadAboutBox(HWND, UINT, UINT_PTR timer, DWORD) {
  HWND box = FindWindowW(L"#32770", L"О программе");
  if (box == nullptr || shownAbout == nullptr) return;
  KillTimer(nullptr, timer);
  ShownAbout& shown = *shownAbout;
  shown.box = box;
  shown.lines = Text(GetDlgItem(box, RADIXON_ABOUT_TEXT));
  shown.caption = Text(GetDlgItem(box, RADIXON_LICENCES_CAPTION));
  HWND licences = GetDlgItem(box, RADIXON_LICENCES_TEXT);
  shown.licences.resize(static_cast<std::size_t>(GetWindowTextLengthW(licences)) + 1);
  shown.licences.resize(static_cast<std::size_t>(
      GetWindowTextW(licences, shown.licences.data(), static_cast<int>(shown.licences.size()))));
  const auto style = static_cast<DWORD>(GetWindowLongW(licences, GWL_STYLE));
  shown.readOnly = (style & ES_READONLY) != 0;
  shown.scrolls = (style & WS_VSCROLL) != 0;
  shown.ownedByForm = GetWindow(box, GW_OWNER) == aboutOwner;
  shown.button = Text(GetDlgItem(box, IDCANCEL));
  SendMessageW(GetDlgItem(box, IDCANCEL), BM_CLICK, 0, 0);
}

void CALLBACK CloseAboutBox(HWND, UINT, UINT_PTR, DWORD) {
  if (HWND box = FindWindowW(L"#32770", L"О программе")) EndDialog(box, 0);
}

TEST_F(FormTest, AboutBoxShowsTheLinesAndTheLicencesItCarries) {
  ShownAbout shown;
  shownAbout = &shown;
  aboutOwner = form_;
  SetTimer(nullptr, 0, 50, ReadAboutBox);
  // Should the box not open or not close, this ends the test's wait.
  const UINT_PTR guard = SetTimer(nullptr, 0, 10000, CloseAboutBox);
  SendMessageW(form_, WM_COMMAND, MAKEWPARAM(CommandId(Command::About), 0), 0);
  KillTimer(nullptr, guard);
  shownAbout = nullptr;
  ASSERT_NE(shown.box, nullptr) << "no About box was shown";
  EXPECT_FALSE(IsWindow(shown.box));
  EXPECT_TRUE(shown.ownedByForm);
  EXPECT_EQ(shown.lines, kAboutLines);
  EXPECT_EQ(shown.caption, L"Лицензии программы и её составных частей:");
  EXPECT_TRUE(shown.readOnly);
  EXPECT_TRUE(shown.scrolls);
  ExpectLicences(shown.licences);
  EXPECT_EQ(shown.button, L"Закрыть");
  EXPECT_TRUE(IsWindow(form_));
}

}  // namespace
