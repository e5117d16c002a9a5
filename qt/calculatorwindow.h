// The window "Вычисления" in Qt: an expression of numbers in any base from
// 2 to 16, worked out by the core into the base chosen in its list, with
// the answer, the counts of its digits and the steps drawn as the steps
// window draws them. It works only when its own expression or base
// changes, after the change is drawn, once for a burst of them.
#pragma once

#include "ownedwindow.h"

QT_BEGIN_NAMESPACE
class QLineEdit;
QT_END_NAMESPACE

class WarningLine;

// TCalcForm, made from kCalculatorForm; its save and print ask through
// dialogs of its own.
class CalculatorWindow final : public OwnedWindow {
  Q_OBJECT

 public:
  explicit CalculatorWindow(QWidget* owner);

  // The title line of a printed page: the expression and the answer's base.
  [[nodiscard]] QString Title() const override;

 private:
  // Works out the expression as it is now and shows it.
  void Update() override;

  QLineEdit* expression_ = nullptr;
  WarningLine* warning_ = nullptr;
};
