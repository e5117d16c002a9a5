// The save command through Windows' own save dialog under Wine: names typed
// into its name box by key presses, and the file each one gives.
#include "dialogprompts.h"
#include "form_helpers.h"
#include "savecommand.h"
#include "temp_folder.h"
#include "texts.h"
#include "wintext.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// One key down and up through Windows' input queue, as the keyboard sends
// it: by its virtual key (with Shift when the layout needs it) where the
// keyboard has one, else as the character itself, as an input method does.
void PressChar(wchar_t c) {
  std::vector<INPUT> inputs;
  const auto key = [&](WORD vk, WORD scan, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = scan;
    input.ki.dwFlags = flags;
    inputs.push_back(input);
  };
  const SHORT mapped = VkKeyScanW(c);
  if (mapped != -1 && (HIBYTE(mapped) & ~1) == 0) {
    const bool shift = HIBYTE(mapped) & 1;
    if (shift) key(VK_SHIFT, 0, 0);
    key(LOBYTE(mapped), 0, 0);
    key(LOBYTE(mapped), 0, KEYEVENTF_KEYUP);
    if (shift) key(VK_SHIFT, 0, KEYEVENTF_KEYUP);
  } else {
    key(0, c, KEYEVENTF_UNICODE);
    key(0, c, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP);
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void PressKey(WORD vk) { PressTogether({vk}); }

// Waits up to Limit for Ready, checking every few milliseconds.
bool WaitFor(const std::function<bool()>& ready, std::chrono::milliseconds limit = 10s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!ready()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

struct DialogSearch {
  std::wstring title;
  HWND found = nullptr;
};

// EnumWindows' callback: stops at a shown window of this process titled as
// the DialogSearch at Data asks.
BOOL CALLBACK MatchDialog(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<DialogSearch*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == GetCurrentProcessId() && IsWindowVisible(window) && Text(window) == search.title) {
    search.found = window;
    return FALSE;
  }
  return TRUE;
}

// The shown save dialog of this process, found by its title.
HWND FindSaveDialog() {
  DialogSearch search{ToWide(texts::kSaveDialogTitle)};
  EnumWindows(MatchDialog, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return name;
}

// The window that has the keyboard focus on Thread.
HWND FocusOf(DWORD thread) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
}

// Plays the user in the save dialog from another thread, while the window's
// thread runs the dialog: for each entry of Typed, waits for the dialog's
// name box to have the focus, types it and presses Enter. Records what went
// wrong; should the dialog stay open, Escape closes it, so no test hangs.
class DialogUser {
 public:
  explicit DialogUser(std::vector<std::wstring> typed)
      : windowThread_(GetCurrentThreadId()), thread_([this, typed = std::move(typed)] { Run(typed); }) {}
  DialogUser(const DialogUser&) = delete;
  DialogUser& operator=(const DialogUser&) = delete;
  ~DialogUser() {
    if (thread_.joinable()) thread_.join();
  }

  // What went wrong, once the dialog has closed; empty if nothing did.
  std::wstring Fault() {
    if (thread_.joinable()) thread_.join();
    return fault_;
  }

 private:
  void Run(const std::vector<std::wstring>& typed) {
    HWND dialog = nullptr;
    if (!WaitFor([&] { return (dialog = FindSaveDialog()) != nullptr; })) {
      fault_ = L"no save dialog was shown";
      return;
    }
    for (const std::wstring& text : typed) {
      const bool focused = WaitFor([&] {
        HWND focus = FocusOf(windowThread_);
        return focus != nullptr && IsChild(dialog, focus) && ClassOf(focus) == L"Edit";
      });
      if (!focused) {
        fault_ = L"the name box did not have the focus before \"" + text + L"\"";
        break;
      }
      // Over what the box still shows, as a user selects it and types.
      PressKey(VK_END);
      PressTogether({VK_SHIFT, VK_HOME});
      for (const wchar_t c : text) PressChar(c);
      if (!WaitFor([&] { return Text(FocusOf(windowThread_)) == text; })) {
        fault_ = L"the name box showed \"" + Text(FocusOf(windowThread_)) + L"\" for \"" + text + L"\"";
        break;
      }
      PressKey(VK_RETURN);
    }
    if (!WaitFor([&] { return !IsWindow(dialog); }, 5s)) {
      if (fault_.empty()) fault_ = L"the dialog stayed open after Enter";
      for (int tries = 0; IsWindow(dialog) && tries < 10; ++tries) {
        PressKey(VK_ESCAPE);
        std::this_thread::sleep_for(200ms);
      }
      if (IsWindow(dialog)) PostMessageW(dialog, WM_CLOSE, 0, 0);
    }
  }

  DWORD windowThread_;
  std::wstring fault_;
  std::thread thread_;
};

// The window's own dialog, with the replace question answered in the user's
// place and recorded with any error.
class RealDialogPrompts final : public SavePrompts {
 public:
  RealDialogPrompts(HWND form, std::vector<std::u16string>& asked) : dialog_(MakeDialogPrompts(form)), asked_(asked) {}

  std::optional<std::u16string> AskFileName() override {
    chosen = dialog_->AskFileName();
    return chosen;
  }
  bool ConfirmReplace(std::u16string_view fileName) override {
    asked_.push_back(ReplaceQuestion(fileName));
    return replace;
  }
  void ReportError(std::u16string_view message) override { asked_.emplace_back(message); }

  // What the dialog handed the command, and the answer to the question.
  std::optional<std::u16string> chosen;
  bool replace = false;

 private:
  std::unique_ptr<SavePrompts> dialog_;
  std::vector<std::u16string>& asked_;
};

class SaveDialogTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    auto prompts = std::make_unique<RealDialogPrompts>(form_, asked_);
    prompts_ = prompts.get();
    SetSavePrompts(form_, std::move(prompts));
    ChooseBase(16);
    Type(L"ff");
  }

  // Presses F5 and, in the dialog, types each of Typed followed by Enter.
  void SaveTyping(std::vector<std::wstring> typed) {
    DialogUser user(std::move(typed));
    Press(VK_F5);
    EXPECT_EQ(user.Fault(), L"");
  }

  // Presses F5, goes to the test's folder as a user does (its path and
  // Enter) and saves under Name, typed there.
  void SaveInFolder(const std::wstring& name) { SaveTyping({folder_.path() + L"\\", name}); }

  TempFolder folder_;
  std::vector<std::u16string> asked_;
  RealDialogPrompts* prompts_ = nullptr;
};

// The first two lines of the file for ff read in base 16, in Windows-1251.
const std::string kFfHead = "\xd7\xe8\xf1\xeb\xee:      ff\r\n\xd1\xe8\xf1\xf2\xe5\xec\xe0:    16\r\n";

struct NameCase {
  const char* name;
  std::wstring typed;
  // The name the dialog hands the save command, and the file's name.
  std::wstring given;
  std::wstring file;
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

class TypedNameTest : public SaveDialogTest, public testing::WithParamInterface<NameCase> {};

TEST_P(TypedNameTest, GivesTheFileTheRuleNames) {
  const NameCase& c = GetParam();
  SaveInFolder(c.typed);
  EXPECT_EQ(prompts_->chosen, folder_.Path(c.given));
  EXPECT_EQ(folder_.Files(), std::vector<std::wstring>{c.file});
  EXPECT_EQ(asked_, std::vector<std::u16string>{});
  const std::string bytes = folder_.Bytes(c.file);
  EXPECT_EQ(bytes.substr(0, kFfHead.size()), kFfHead);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 18);
}

INSTANTIATE_TEST_SUITE_P(
    Names, TypedNameTest,
    testing::Values(NameCase{"Bare", L"a", L"a", L"a.txt"}, NameCase{"Txt", L"a.txt", L"a.txt", L"a.txt"},
                    NameCase{"UpperTxt", L"a.TXT", L"a.TXT", L"a.TXT"},
                    NameCase{"MixedTxt", L"a.Txt", L"a.Txt", L"a.Txt"},
                    NameCase{"Text", L"a.text", L"a.text", L"a.text.txt"},
                    NameCase{"TxtBak", L"a.txt.bak", L"a.txt.bak", L"a.txt.bak.txt"},
                    NameCase{"Cyrillic", L"отчёт.Txt", L"отчёт.Txt", L"отчёт.Txt"},
                    NameCase{"CyrillicBare", L"Я", L"Я", L"Я.txt"},
                    // Quotes ask Windows to take the name as it stands.
                    NameCase{"Quoted", L"\"q.TXT\"", L"q.TXT", L"q.TXT"}),
    [](const testing::TestParamInfo<NameCase>& param) { return std::string(param.param.name); });

// A whole path typed into the name box, in whatever folder the dialog shows.
TEST_F(SaveDialogTest, TakesAWholePathTypedIntoTheNameBox) {
  SaveTyping({folder_.path() + L"\\b.TXT"});
  EXPECT_EQ(prompts_->chosen, folder_.Path(L"b.TXT"));
  EXPECT_EQ(folder_.Files(), std::vector<std::wstring>{L"b.TXT"});
}

// The file system does not tell case apart: "OLD.TXT" is the existing
// "old.txt", which the question names as the user typed it.
TEST_F(SaveDialogTest, AsksBeforeReplacingAnExistingFile) {
  folder_.Put(L"old.txt", "old bytes");
  SaveInFolder(L"OLD.TXT");
  EXPECT_EQ(asked_, std::vector<std::u16string>{u"Файл «OLD.TXT» уже существует. Заменить его?"});
  EXPECT_EQ(folder_.Bytes(L"old.txt"), "old bytes");

  asked_.clear();
  prompts_->replace = true;
  SaveInFolder(L"old");
  EXPECT_EQ(asked_, std::vector<std::u16string>{u"Файл «old.txt» уже существует. Заменить его?"});
  EXPECT_EQ(folder_.Bytes(L"old.txt").substr(0, kFfHead.size()), kFfHead);
  EXPECT_EQ(folder_.Files(), std::vector<std::wstring>{L"old.txt"});
}

}  // namespace
