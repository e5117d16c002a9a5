#include "dialogprompts.h"

#include "texts.h"
#include "wintext.h"

#include <shobjidl.h>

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
  Interface** put() { return &pointer_; }
  void** put_void() { return reinterpret_cast<void**>(&pointer_); }

 private:
  Interface* pointer_ = nullptr;
};

class DialogPrompts final : public SavePrompts {
 public:
  explicit DialogPrompts(HWND owner) : owner_(owner) {}

  std::optional<std::u16string> AskFileName() override {
    ComPtr<IFileSaveDialog> dialog;
    if (FAILED(CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileSaveDialog,
                                dialog.put_void()))) {
      return std::nullopt;
    }
    const std::wstring title = ToWide(texts::kSaveDialogTitle);
    const std::wstring filterName = ToWide(texts::kTextFileFilterName);
    const std::wstring pattern = ToWide(texts::kTextFilePattern);
    const COMDLG_FILTERSPEC filter{filterName.c_str(), pattern.c_str()};
    FILEOPENDIALOGOPTIONS options = 0;
    dialog->GetOptions(&options);
    // The dialog would ask about the name before ".txt" is added; the
    // command asks itself, about the file it will really write. No default
    // extension either: the command adds it by its own rule.
    dialog->SetOptions((options & ~FOS_OVERWRITEPROMPT) | FOS_FORCEFILESYSTEM);
    dialog->SetTitle(title.c_str());
    dialog->SetFileTypes(1, &filter);
    if (FAILED(dialog->Show(owner_))) return std::nullopt;  // cancelled, or no dialog at all

    ComPtr<IShellItem> item;
    if (FAILED(dialog->GetResult(item.put()))) return std::nullopt;
    wchar_t* path = nullptr;
    if (FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &path))) return std::nullopt;
    std::u16string chosen = ToU16(path);
    CoTaskMemFree(path);
    return chosen;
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

}  // namespace

std::unique_ptr<SavePrompts> MakeDialogPrompts(HWND owner) { return std::make_unique<DialogPrompts>(owner); }
