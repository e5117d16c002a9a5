// The window "Вычисления" in Qt: an expression of numbers in any base from
// 2 to 256, or a task with unknowns, worked out by the core into the base
// chosen in its list, with the answer, the counts of its digits and the
// steps drawn as the steps window draws them. It works only when its own
// expression or base changes, after the change is drawn, once for a burst
// of them. A task's search runs on a thread of its own: the window shows
// how far it is once it takes longer than a moment, and the next key
// stops it.
#pragma once

#include "ownedwindow.h"

#include <QElapsedTimer>

#include <cstddef>
#include <memory>
#include <optional>

QT_BEGIN_NAMESPACE
class QLineEdit;
class QTimer;
QT_END_NAMESPACE

class BackgroundCalculation;
struct Calculation;
class WarningLine;

// TCalcForm, made from kCalculatorForm; its save and print ask through
// dialogs of its own.
class CalculatorWindow final : public OwnedWindow {
  Q_OBJECT

 public:
  explicit CalculatorWindow(QWidget* owner);
  ~CalculatorWindow() override;

  // The title line of a printed page: the expression and the answer's base.
  [[nodiscard]] QString Title() const override;

  // Whether a task's search is running.
  [[nodiscard]] bool Searching() const { return search_ != nullptr; }

 protected:
  // A key in any of the window's controls stops a running search; Enter
  // in the expression starts it again, stopped or running, or takes the
  // caret to the mistake shown.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Works out the expression as it is now and shows it, or starts its
  // search.
  void Update() override;
  // A search under way holds no result, though the last text still shows
  // until it says how far it is.
  [[nodiscard]] std::u16string NoResult() const override;
  // Shows the search's result once it is done, and how far it is while it
  // runs longer than a moment.
  void Poll();
  void Show(Calculation calculation);
  void Stop();

  QLineEdit* expression_ = nullptr;
  WarningLine* warning_ = nullptr;
  std::unique_ptr<BackgroundCalculation> search_;
  QTimer* poll_ = nullptr;
  QElapsedTimer started_;
  bool stopped_ = false;
  // Where the mistake shown stands in the expression.
  std::optional<std::size_t> errorAt_;
};
