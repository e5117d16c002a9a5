#include "stepswindow.h"

#include "drawn.h"
#include "formcontrols.h"
#include "layout.h"
#include "ownedwindow.h"
#include "steps.h"
#include "steptext.h"

#include <memory>

namespace {

constexpr std::size_t kHornerIndex = ControlIndex(kStepsControls, u"CheckBox1");
static_assert(kHornerIndex < kStepsControls.size());

struct StepsState final : OwnedWindowState {
  StepsState() : OwnedWindowState(kStepsForm, StepsControlId(0)) {}

  void Created() override { horner = controls[kHornerIndex]; }

  [[nodiscard]] std::u16string Title() const override { return StepsTitle(readout, target); }

  // The steps of the reading, for the target and the check boxes as they
  // stand.
  void Refresh() override {
    ShowSteps(text, SolutionSteps(readout, target, StepsOptions{Checked(horner)}), Checked(words), dpi);
  }

  void TargetChanged() override {
    Refresh();
    UpdateWindow(text);
  }

  void Command(int, HWND control, UINT code) override {
    if (control == horner && code == BN_CLICKED) Refresh();
  }

  HWND horner = nullptr;
  // The main window's reading, as it gave it last; the steps read the input
  // from it, not again.
  Readout readout;
};

StepsState* StateOf(HWND steps) { return dynamic_cast<StepsState*>(OwnedStateOf(steps)); }

}  // namespace

HWND CreateStepsWindow(HWND owner) { return CreateOwnedWindow(owner, std::make_unique<StepsState>()); }

void ShowStepsWindow(HWND steps, const Readout& readout) {
  StepsState* state = StateOf(steps);
  if (state == nullptr) return;
  if (!IsWindowVisible(steps)) state->readout = readout;
  ShowOwnedWindow(steps);
}

void UpdateStepsWindow(HWND steps, const Readout& readout) {
  StepsState* state = StateOf(steps);
  if (state == nullptr || !IsWindowVisible(steps)) return;
  state->readout = readout;
  ScheduleRefresh(*state);
}
