#include "codeswindow.h"

#include "codes.h"
#include "formcontrols.h"
#include "ownedwindow.h"
#include "singlelinepaste.h"
#include "steptext.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace {

constexpr std::size_t kKindIndex = ControlIndex(kCodesControls, u"ComboBox4");
constexpr std::size_t kWidthIndex = ControlIndex(kCodesControls, u"ComboBox5");
constexpr std::size_t kInputIndex = ControlIndex(kCodesControls, u"Edit21");
static_assert(kKindIndex < kCodesControls.size() && kWidthIndex < kCodesControls.size() &&
              kInputIndex < kCodesControls.size());

int Selected(HWND list) { return static_cast<int>(SendMessageW(list, CB_GETCURSEL, 0, 0)); }

struct CodesState final : OwnedWindowState {
  CodesState() : OwnedWindowState(kCodesForm, CodesControlId(0)) {}

  void Created() override {
    kind = controls[kKindIndex];
    width = controls[kWidthIndex];
    input = controls[kInputIndex];
    KeepPastesOnOneLine(input);
  }

  // The kind list holds the kinds in CodeKind's order.
  [[nodiscard]] CodeKind Kind() const { return static_cast<CodeKind>(std::max(Selected(kind), 0)); }

  [[nodiscard]] unsigned WidthBits() const {
    const std::span<const unsigned> widths = CodeWidths(Kind());
    const int index = Selected(width);
    return index >= 0 && static_cast<std::size_t>(index) < widths.size() ? widths[static_cast<std::size_t>(index)] : 0;
  }

  [[nodiscard]] std::u16string Title() const override {
    return CodesTitle(Kind(), WidthBits(), ToU16(TextOf(input)));
  }

  // Works out the input as the lists read it and shows it: the mistake's
  // line, or the codes and their steps, or the kind's help for an empty
  // input. What did not change is not redrawn.
  void Refresh() override {
    Codes codes = CodesShown(Kind(), WidthBits(), ToU16(TextOf(input)));
    errorAt = codes.errorAt;
    ShowWarning(codes.error);
    ShowSteps(text, std::move(codes.steps), Checked(words), dpi);
  }

  // The window has no base list.
  void TargetChanged() override {}

  // Puts the widths of the kind chosen into the width list, on its
  // default; the list is off for a kind without widths.
  void ShowWidths() const {
    SendMessageW(width, CB_RESETCONTENT, 0, 0);
    for (const std::u16string_view name : CodeWidthNames(Kind())) {
      SendMessageW(width, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ToWide(name).c_str()));
    }
    SendMessageW(width, CB_SETCURSEL, 0, 0);
    EnableWindow(width, SendMessageW(width, CB_GETCOUNT, 0, 0) > 0);
  }

  void Command(int id, HWND control, UINT code) override {
    // Enter in the input takes the caret to the mistake of the input as it
    // stands, even right after a key.
    if (id == IDOK && control == nullptr) {
      if (GetFocus() != input) return;
      RefreshNow(*this);
      if (errorAt) {
        const auto at = static_cast<WPARAM>(*errorAt);
        SendMessageW(input, EM_SETSEL, at, static_cast<LPARAM>(at));
      }
      return;
    }
    if (control == kind && code == CBN_SELCHANGE) ShowWidths();
    const bool changed = (control == input && code == EN_CHANGE) ||
                         ((control == kind || control == width) && code == CBN_SELCHANGE);
    // The text follows after the input and the lists have drawn their own
    // change.
    if (changed) ScheduleRefresh(*this);
  }

  HWND kind = nullptr;
  HWND width = nullptr;
  HWND input = nullptr;
  // Where the mistake shown stands in the input.
  std::optional<std::size_t> errorAt;
};

}  // namespace

HWND CreateCodesWindow(HWND owner) { return CreateOwnedWindow(owner, std::make_unique<CodesState>()); }

void ShowCodesWindow(HWND codes) { ShowOwnedWindow(codes); }
