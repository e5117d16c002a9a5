#include "calculatorwindow.h"

#include "background.h"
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

// Posted by a task's search, from its own thread, once its result is ready.
constexpr UINT kSearchedMessage = WM_APP + 2;
// The search says how far it is once it runs this long, and then again at
// each tick: a search that ends within a moment shows its answer in place
// of the last one, with no line of progress between.
constexpr UINT_PTR kProgressTimer = 2;
constexpr UINT kProgressAfterMilliseconds = 200;
constexpr UINT kProgressTickMilliseconds = 100;

constexpr std::size_t kExpressionIndex = ControlIndex(kCalculatorControls, u"Edit20");
static_assert(kExpressionIndex < kCalculatorControls.size());

struct CalculatorState final : OwnedWindowState {
  CalculatorState() : OwnedWindowState(kCalculatorForm, CalculatorControlId(0)) {}

  void Created() override {
    expression = controls[kExpressionIndex];
    // A long answer copied from this window comes broken across lines.
    KeepPastesOnOneLine(expression, PastedExpression);
    SendMessageW(expression, EM_SETLIMITTEXT, kMaxExpressionLength + 1, 0);
  }

  [[nodiscard]] std::u16string Title() const override {
    return CalculationTitle(ToU16(TextOf(expression)), target);
  }

  // Works out the expression in the chosen base and shows it: the mistake's
  // line, or the answer and its steps; a task's search starts on a thread
  // of its own. What did not change is not redrawn.
  void Refresh() override {
    Stop();
    stopped = false;
    const std::u16string typed = ToU16(TextOf(expression));
    if (PosesTask(typed)) {
      search = std::make_unique<BackgroundCalculation>(typed, target,
                                                       [to = window] { PostMessageW(to, kSearchedMessage, 0, 0); });
      SetTimer(window, kProgressTimer, kProgressAfterMilliseconds, nullptr);
      return;
    }
    Show(Calculate(typed, target));
  }

  // A search under way holds no result, though the last text still shows
  // until it says how far it is.
  [[nodiscard]] std::u16string NoResult() const override {
    return search != nullptr ? SearchUnderWay() : OwnedWindowState::NoResult();
  }

  void Show(Calculation calculation) {
    errorAt = calculation.errorAt;
    ShowWarning(calculation.error);
    ShowSteps(text, std::move(calculation.steps), Checked(words), dpi);
  }

  void ShowLine(Steps steps) {
    errorAt.reset();
    ShowWarning(u"");
    ShowSteps(text, std::move(steps), Checked(words), dpi);
  }

  void Stop() {
    KillTimer(window, kProgressTimer);
    search.reset();
  }

  // The next key stops a running search; Enter, which starts it again
  // (Command), leaves it to that.
  void KeyDown(const MSG& message) override {
    if (search == nullptr || message.wParam == VK_RETURN) return;
    Stop();
    stopped = true;
    ShowLine(SearchStopped());
  }

  // The text follows after the edit and the list have drawn their own
  // change.
  void TargetChanged() override { ScheduleRefresh(*this); }

  void Command(int id, HWND control, UINT code) override {
    // Enter in the expression takes the caret to the mistake, or starts a
    // stopped search again.
    if (id == IDOK && control == nullptr) {
      if ((stopped || search != nullptr) && GetFocus() == expression) {
        Refresh();
        return;
      }
      if (errorAt && GetFocus() == expression) {
        const auto at = static_cast<WPARAM>(*errorAt);
        SendMessageW(expression, EM_SETSEL, at, static_cast<LPARAM>(at));
      }
      return;
    }
    if (control == expression && code == EN_CHANGE) ScheduleRefresh(*this);
  }

  std::optional<LRESULT> Message(UINT message, WPARAM wParam, LPARAM) override {
    if (message == kSearchedMessage) {
      if (search != nullptr && search->Finished()) {
        Calculation calculation = search->Take();
        Stop();
        Show(std::move(calculation));
      }
      return 0;
    }
    if (message == WM_TIMER && wParam == kProgressTimer) {
      if (search == nullptr) return 0;
      SetTimer(window, kProgressTimer, kProgressTickMilliseconds, nullptr);
      ShowLine(SearchProgress(search->Done(), search->Total()));
      return 0;
    }
    return std::nullopt;
  }

  HWND expression = nullptr;
  // Where the mistake shown stands in the expression.
  std::optional<std::size_t> errorAt;
  // The task's search while it runs, and whether a key stopped the last.
  std::unique_ptr<BackgroundCalculation> search;
  bool stopped = false;
};

}  // namespace

HWND CreateCalculatorWindow(HWND owner) { return CreateOwnedWindow(owner, std::make_unique<CalculatorState>()); }

void ShowCalculatorWindow(HWND calculator) { ShowOwnedWindow(calculator); }
