#include "calculatorwindow.h"

#include "calculation.h"
#include "drawn.h"
#include "formcontrols.h"
#include "ownedwindow.h"
#include "singlelinepaste.h"
#include "steptext.h"

#include <memory>
#include <optional>
#include <string>

namespace {

constexpr std::size_t kExpressionIndex = ControlIndex(kCalculatorControls, u"Edit20");
static_assert(kExpressionIndex < kCalculatorControls.size());

struct CalculatorState final : OwnedWindowState {
  CalculatorState() : OwnedWindowState(kCalculatorForm, CalculatorControlId(0)) {}

  void Created() override {
    expression = controls[kExpressionIndex];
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
    ShowWarning(calculation.error);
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

  HWND expression = nullptr;
  // Where the mistake shown stands in the expression.
  std::optional<std::size_t> errorAt;
};

}  // namespace

HWND CreateCalculatorWindow(HWND owner) { return CreateOwnedWindow(owner, std::make_unique<CalculatorState>()); }

void ShowCalculatorWindow(HWND calculator) { ShowOwnedWindow(calculator); }
