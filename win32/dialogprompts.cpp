#include "dialogprompts.h"

#include "latelibraries.h"
#include "texts.h"
#include "wintext.h"

#include <shobjidl.h>

#include <optional>
#include <string>
#include <string_view>

namespace {

// Releases a COM interface when it goes out of scope.
template <typename Interface>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;
  ~ComPtr() {
    if (pointer_ != nullptr) pointer_->Release();
  }
  Interface* operator->() const { return pointer_; }
  Interface* get() const { return pointer_; }
  Interface** put() { return &pointer_; }
  void** put_void() { return reinterpret_cast<void**>(&pointer_); }

 private:
  Interface* pointer_ = nullptr;
};

// Returns Typed, the text of the dialog's name box, without the quotes
// that tell Windows to take a name as it stands.
std::u16string_view Unquoted(std::u16string_view typed) {
  if (typed.size() >= 2 && typed.front() == u'"' && typed.back() == u'"') return typed.substr(1, typed.size() - 2);
  return typed;
}

// Returns Chosen, the path the dialog made of what was typed, with the name
// as the user typed it where the dialog only appended to it. Wine's dialog
// appends the file type's ".txt" to every name that does not end in it in
// that very case ("a.TXT" becomes "a.TXT.txt"), with or without a default
// extension; the folder it resolved is kept.
std::u16string AsTyped(std::u16string_view chosen, std::u16string_view typed) {
  const std::u16string_view name = FileNameOf(Unquoted(typed));
  const std::u16string_view chosenName = FileNameOf(chosen);
  if (name.empty() || chosenName.substr(0, name.size()) != name) return std::u16string(chosen);
  return std::u16string(chosen.substr(0, chosen.size() - chosenName.size())) + std::u16string(name);
}

std::optional<std::u16string> FileSystemPath(IShellItem& item) {
  wchar_t* path = nullptr;
  if (FAILED(item.GetDisplayName(SIGDN_FILESYSPATH, &path))) return std::nullopt;
  std::u16string chosen = ToU16(path);
  FreeComMemory(path);
  return chosen;
}

// Reads the dialog's choice while the dialog is still open, the one moment
// when both the resolved result and the name box's text are there.
class ChoiceReader final : public IFileDialogEvents {
 public:
  std::optional<std::u16string> chosen;

  IFACEMETHODIMP QueryInterface(REFIID iid, void** object) override {
    if (iid == IID_IUnknown || iid == IID_IFileDialogEvents) {
      *object = static_cast<IFileDialogEvents*>(this);
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // Lives on the stack of the call that shows the dialog, longer than the
  // dialog holds it.
  IFACEMETHODIMP_(ULONG) AddRef() override { return 2; }
  IFACEMETHODIMP_(ULONG) Release() override { return 1; }

  IFACEMETHODIMP OnFileOk(IFileDialog* dialog) override {
    ComPtr<IShellItem> item;
    wchar_t* typed = nullptr;
    if (SUCCEEDED(dialog->GetResult(item.put())) && SUCCEEDED(dialog->GetFileName(&typed))) {
      if (const auto path = FileSystemPath(*item.get())) chosen = AsTyped(*path, ToU16(typed));
    }
    FreeComMemory(typed);
    return S_OK;
  }
  IFACEMETHODIMP OnFolderChanging(IFileDialog*, IShellItem*) override { return S_OK; }
  IFACEMETHODIMP OnFolderChange(IFileDialog*) override { return S_OK; }
  IFACEMETHODIMP OnSelectionChange(IFileDialog*) override { return S_OK; }
  IFACEMETHODIMP OnShareViolation(IFileDialog*, IShellItem*, FDE_SHAREVIOLATION_RESPONSE*) override {
    return E_NOTIMPL;
  }
  IFACEMETHODIMP OnTypeChange(IFileDialog*) override { return S_OK; }
  IFACEMETHODIMP OnOverwrite(IFileDialog*, IShellItem*, FDE_OVERWRITE_RESPONSE*) override { return E_NOTIMPL; }
};

class DialogPrompts final : public SavePrompts {
 public:
  explicit DialogPrompts(HWND owner) : owner_(owner) {}

  // The name reaches the command as typed: the command alone adds ".txt",
  // by its rule, and asks about the file it will really write.
  std::optional<std::u16string> AskFileName() override {
    ChoiceReader reader;
    ComPtr<IFileSaveDialog> dialog;
    if (FAILED(CreateComObject(CLSID_FileSaveDialog, IID_IFileSaveDialog, dialog.put_void()))) {
      return std::nullopt;
    }
    const std::wstring title = ToWide(texts::kSaveDialogTitle);
    const std::wstring filterName = ToWide(texts::kTextFileFilterName);
    const std::wstring pattern = ToWide(texts::kTextFilePattern);
    const COMDLG_FILTERSPEC filter{filterName.c_str(), pattern.c_str()};
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    // No default extension: Windows adds the one SetDefaultExtension sets,
    // and Wine's additions are undone by AsTyped. The dialog's own replace
    // question would be about the name before the rule.
    dialog->SetOptions((options & ~FOS_OVERWRITEPROMPT) | FOS_FORCEFILESYSTEM);
    dialog->SetTitle(title.c_str());
    dialog->SetFileTypes(1, &filter);
    DWORD cookie = 0;
    const bool reading = SUCCEEDED(dialog->Advise(&reader, &cookie));
    const HRESULT shown = dialog->Show(owner_);
    if (reading) dialog->Unadvise(cookie);
    if (FAILED(shown)) return std::nullopt;  // cancelled, or no dialog at all
    if (reader.chosen) return reader.chosen;

    ComPtr<IShellItem> item;
    if (FAILED(dialog->GetResult(item.put()))) return std::nullopt;
    return FileSystemPath(*item.get());
  }

  bool ConfirmReplace(std::u16string_view fileName) override {
    return Show(ReplaceQuestion(fileName), MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) == IDYES;
  }

  void ReportError(std::u16string_view message) override { Show(message, MB_OK | MB_ICONWARNING); }

 private:
  int Show(std::u16string_view text, UINT type) const {
    return MessageBoxW(owner_, ToWide(text).c_str(), ToWide(texts::kProgramName).c_str(), type);
  }

  HWND owner_;
};

// A message box, which every Windows from 7 on shows alike and a screen
// reader reads whole; its lines are the help's own.
class HelpBox final : public HelpPrompt {
 public:
  explicit HelpBox(HWND owner) : owner_(owner) {}

  void ShowHelp(std::u16string_view title, std::u16string_view text) override {
    MessageBoxW(owner_, ToWide(text).c_str(), ToWide(title).c_str(), MB_OK | MB_ICONINFORMATION);
  }

 private:
  HWND owner_;
};

}  // namespace

std::unique_ptr<SavePrompts> MakeDialogPrompts(HWND owner) { return std::make_unique<DialogPrompts>(owner); }

std::unique_ptr<HelpPrompt> MakeHelpBox(HWND owner) { return std::make_unique<HelpBox>(owner); }
