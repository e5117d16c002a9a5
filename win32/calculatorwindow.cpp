#include "calculatorwindow.h"

#include "accessibility.h"
#include "calculation.h"
#include "drawn.h"
#include "formcontrols.h"
#include "ownedwindow.h"
#include "singlelinepaste.h"
#include "steptext.h"
#include "warningline.h"

#include <memory>
#include <optional>
#include <string>

namespace {

constexpr std::size_t kExpressionIndex = ControlIndex(kCalculatorControls, u"Edit20");
constexpr std::size_t kWarningIndex = ControlIndex(kCalculatorControls, u"Label26");
static_assert(kExpressionIndex < kCalculatorControls.size() && kWarningIndex < kCalculatorControls.size());

struct CalculatorState final : OwnedWindowState {
  CalculatorState() : OwnedWindowState(kCalculatorForm, CalculatorControlId(0)) {}

  ~CalculatorState() override {
    if (warningMarked) ClearLiveRegion(warning);
  }

  void Created() override {
    expression = controls[kExpressionIndex];
    warning = controls[kWarningIndex];
    // A long answer copied from this window comes broken across lines.
    KeepPastesOnOneLine(expression, PastedExpression);
  }

  [[nodiscard]] std::u16string Title() const override {
    return CalculationTitle(ToU16(TextOf(expression)), target);
  }

  // Works out the expression in the chosen base and shows it: the mistake's
  // line, or the answer and its steps. What did not change is not redrawn.
  void Refresh() override {
    Calculation calculation = Calculate(ToU16(TextOf(expression)), target);
    errorAt = calculation.errorAt;
    ShowWarningLine(warning, calculation.error, warningMarked);
    ShowSteps(text, std::move(calculation.steps), Checked(words), dpi);
  }

  // The text follows after the edit and the list have drawn their own
  // change.
  void TargetChanged() override { ScheduleRefresh(*this); }

  void Command(int id, HWND control, UINT code) override {
    // Enter in the expression takes the caret to the mistake.
    if (id == IDOK && control == nullptr) {
      if (errorAt && GetFocus() == expression) {
        const auto at = static_cast<WPARAM>(*errorAt);
        SendMessageW(expression, EM_SETSEL, at, static_cast<LPARAM>(at));
      }
      return;
    }
    if (control == expression && code == EN_CHANGE) ScheduleRefresh(*this);
  }

  std::optional<LRESULT> Message(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CTLCOLORSTATIC && reinterpret_cast<HWND>(lParam) == warning) {
      return reinterpret_cast<LRESULT>(PaintWarningLine(reinterpret_cast<HDC>(wParam)));
    }
    // The warning's colour is chosen against the system's colours.
    if (message == WM_SYSCOLORCHANGE || message == WM_SETTINGCHANGE) InvalidateRect(warning, nullptr, TRUE);
    return std::nullopt;
  }

  HWND expression = nullptr;
  HWND warning = nullptr;
  // The mistake's line is a live region once it first has one to show.
  bool warningMarked = false;
  // Where the mistake shown stands in the expression.
  std::optional<std::size_t> errorAt;
};

}  // namespace

HWND CreateCalculatorWindow(HWND owner) { return CreateOwnedWindow(owner, std::make_unique<CalculatorState>()); }

void ShowCalculatorWindow(HWND calculator) { ShowOwnedWindow(calculator); }
