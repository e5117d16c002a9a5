#include "stepswindow.h"

#include "qtext.h"
#include "steps.h"
#include "stepstext.h"

#include <QCheckBox>
#include <QComboBox>

StepsWindow::StepsWindow(QWidget* owner, const Readout& readout, CommandSeams& seams)
    : OwnedWindow(owner, kStepsForm, &seams), readout_(readout) {
  horner_ = ControlAt<QCheckBox>(ControlIndex(kStepsControls, u"CheckBox1"));
  connect(horner_, &QCheckBox::toggled, this, &StepsWindow::UpdateNow);
  connect(ControlAt<QComboBox>(ControlIndex(kStepsControls, u"ComboBox2")), &QComboBox::currentIndexChanged, this,
          &StepsWindow::UpdateNow);
}

void StepsWindow::Follow(const Readout& readout) {
  readout_ = readout;
  if (isVisible()) UpdateLater();
}

QString StepsWindow::Title() const { return ToQString(StepsTitle(readout_, ListBase())); }

void StepsWindow::showEvent(QShowEvent* event) {
  OwnedWindow::showEvent(event);
  // Nothing was worked out while the window was hidden.
  UpdateNow();
}

void StepsWindow::Update() {
  if (!isVisible()) return;
  WorkedText().ShowSteps(SolutionSteps(readout_, ListBase(), StepsOptions{horner_->isChecked()}));
}
