/*
 * Shows a modal dialog with the program's lines and its licences. The free ShowAbout gathers both
 * texts, taking the licences from a raw resource of the running module, and hands them to the
 * AboutPrompts it is given. DialogAbout converts them to wide strings and lends them by pointer to
 * AboutProc, which puts them into the controls while the dialog is being set up.
 */
#include "aboutbox.h"

#include "about.h"
#include "aboutids.h"
#include "texts.h"
#include "wintext.h"

namespace {

struct AboutContent {
  std::wstring text;
  std::wstring licences;
};

INT_PTR CALLBACK AboutProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: {
      // The pointer arrives only with this message and is not stored, so everything that needs the
      // content has to happen in this case.
      const auto& content = *reinterpret_cast<const AboutContent*>(lParam);
      SetWindowTextW(box, ToWide(texts::kAboutTitle).c_str());
      SetDlgItemTextW(box, RADIXON_ABOUT_TEXT, content.text.c_str());
      SetDlgItemTextW(box, RADIXON_LICENCES_CAPTION, ToWide(texts::kLicencesCaption).c_str());
      SetDlgItemTextW(box, RADIXON_LICENCES_TEXT, content.licences.c_str());
      SetDlgItemTextW(box, IDCANCEL, ToWide(texts::kCloseButton).c_str());
      // The program's icon is resource 1; a test program has none.
      if (auto* icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                     GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON),
                                                     LR_SHARED))) {
        SendDlgItemMessageW(box, RADIXON_ABOUT_ICON, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
      }
      // The focus on the button: a read-only text that took it would show
      // all of itself selected.
      SetFocus(GetDlgItem(box, IDCANCEL));
      // FALSE tells the dialog manager to leave the focus where SetFocus put it; TRUE would move
      // it to the default control.
      return FALSE;
    }
    case WM_COMMAND:
      // Escape and the title bar's close box arrive as IDCANCEL too, so they end the dialog the
      // same way as the button.
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(box, 0);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

class DialogAbout final : public AboutPrompts {
 public:
  explicit DialogAbout(HWND owner) : owner_(owner) {}

  void ShowAbout(std::u16string_view text, std::u16string_view licences) override {
    // Lives on this stack frame, which is enough because DialogBoxParamW returns only after the
    // dialog has closed.
    const AboutContent content{ToWide(text), ToWide(licences)};
    const INT_PTR shown = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(RADIXON_ABOUT_DIALOG), owner_,
                                          AboutProc, reinterpret_cast<LPARAM>(&content));
    // Without the dialog's resource the lines still reach the user.
    if (shown == -1) {
      MessageBoxW(owner_, content.text.c_str(), ToWide(texts::kAboutTitle).c_str(), MB_OK | MB_ICONINFORMATION);
    }
  }

 private:
  HWND owner_;
};

}  // namespace

std::unique_ptr<AboutPrompts> MakeAboutPrompts(HWND owner) { return std::make_unique<DialogAbout>(owner); }

std::u16string LicencesOf(HMODULE module) {
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(RADIXON_LICENCES), RT_RCDATA);
  if (found == nullptr) return {};
  HGLOBAL loaded = LoadResource(module, found);
  const auto* bytes = loaded != nullptr ? static_cast<const char*>(LockResource(loaded)) : nullptr;
  const auto size = static_cast<int>(SizeofResource(module, found));
  // An empty resource ends here, as MultiByteToWideChar treats a length of 0 as an error.
  if (bytes == nullptr || size == 0) return {};
  // UTF-8 with CR LF line ends, as the installer puts it beside the program.
  std::wstring text(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, bytes, size, nullptr, 0)), L'\0');
  // The first call only counts, this one fills. With an explicit size no terminator is counted:
  // the 5 bytes of "a", CR, LF and "é" give 4 UTF-16 units.
  MultiByteToWideChar(CP_UTF8, 0, bytes, size, text.data(), static_cast<int>(text.size()));
  return ToU16(text);
}

void ShowAbout(AboutPrompts& prompts) { prompts.ShowAbout(AboutText(u"\r\n"), LicencesOf(GetModuleHandleW(nullptr))); }
