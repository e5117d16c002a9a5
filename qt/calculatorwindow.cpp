#include "calculatorwindow.h"

#include "calculation.h"
#include "qtext.h"
#include "stepstext.h"
#include "warningline.h"

#include <QComboBox>
#include <QLineEdit>

#include <utility>

CalculatorWindow::CalculatorWindow(QWidget* owner) : OwnedWindow(owner, kCalculatorForm) {
  expression_ = ControlAt<QLineEdit>(ControlIndex(kCalculatorControls, u"Edit20"));
  warning_ = ControlAt<WarningLine>(ControlIndex(kCalculatorControls, u"Label26"));
  connect(expression_, &QLineEdit::textChanged, this, &CalculatorWindow::UpdateLater);
  connect(ControlAt<QComboBox>(ControlIndex(kCalculatorControls, u"ComboBox3")), &QComboBox::currentIndexChanged,
          this, &CalculatorWindow::UpdateLater);
}

QString CalculatorWindow::Title() const {
  return ToQString(CalculationTitle(ToU16(expression_->text()), ListBase()));
}

void CalculatorWindow::Update() {
  Calculation calculation = Calculate(ToU16(expression_->text()), ListBase());
  // A mistake shows its line and nothing else: never the answer of the
  // expression as it stood before.
  warning_->ShowWarning(ToQString(calculation.error));
  WorkedText().ShowSteps(std::move(calculation.steps));
}
