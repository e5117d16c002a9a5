#include "calculatorwindow.h"

#include "background.h"
#include "calculation.h"
#include "qtext.h"
#include "stepstext.h"
#include "warningline.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

// How often a running search is asked how far it is, and how long it runs
// before the window says so: a search that ends within a moment shows its
// answer in place of the last one, with no line of progress between.
constexpr int kPollMilliseconds = 50;
constexpr qint64 kProgressAfterMilliseconds = 200;

}  // namespace

#include <utility>

CalculatorWindow::CalculatorWindow(QWidget* owner) : OwnedWindow(owner, kCalculatorForm) {
  expression_ = ControlAt<QLineEdit>(ControlIndex(kCalculatorControls, u"Edit20"));
  // One unit more than is read, so that a longer paste is refused with a
  // message rather than cut short unseen.
  expression_->setMaxLength(static_cast<int>(kMaxExpressionLength + 1));
  warning_ = ControlAt<WarningLine>(ControlIndex(kCalculatorControls, u"Label26"));
  auto* list = ControlAt<QComboBox>(ControlIndex(kCalculatorControls, u"ComboBox3"));
  connect(expression_, &QLineEdit::textChanged, this, &CalculatorWindow::UpdateLater);
  connect(list, &QComboBox::currentIndexChanged, this, &CalculatorWindow::UpdateLater);
  poll_ = new QTimer(this);
  poll_->setInterval(kPollMilliseconds);
  connect(poll_, &QTimer::timeout, this, &CalculatorWindow::Poll);
  for (QObject* control : {static_cast<QObject*>(expression_), static_cast<QObject*>(list),
                           static_cast<QObject*>(ControlAt<QCheckBox>(ControlIndex(kCalculatorControls, u"CheckBox3"))),
                           static_cast<QObject*>(&WorkedText())}) {
    control->installEventFilter(this);
  }
  // The line of what may be typed, before anything is.
  UpdateNow();
}

CalculatorWindow::~CalculatorWindow() = default;

QString CalculatorWindow::Title() const {
  return ToQString(CalculationTitle(ToU16(expression_->text()), ListBase()));
}

void CalculatorWindow::Update() {
  Stop();
  stopped_ = false;
  const std::u16string expression = ToU16(expression_->text());
  if (PosesTask(expression)) {
    search_ = std::make_unique<BackgroundCalculation>(expression, ListBase());
    started_.start();
    poll_->start();
    return;
  }
  Show(Calculate(expression, ListBase()));
}

std::u16string CalculatorWindow::NoResult() const {
  return search_ != nullptr ? SearchUnderWay() : OwnedWindow::NoResult();
}

void CalculatorWindow::Poll() {
  if (!search_) return;
  if (search_->Finished()) {
    Calculation calculation = search_->Take();
    Stop();
    Show(std::move(calculation));
    return;
  }
  if (started_.elapsed() < kProgressAfterMilliseconds) return;
  errorAt_.reset();
  warning_->ShowWarning({});
  WorkedText().ShowSteps(SearchProgress(search_->Done(), search_->Total()));
}

void CalculatorWindow::Show(Calculation calculation) {
  // A mistake shows its line and nothing else: never the answer of the
  // expression as it stood before.
  errorAt_ = calculation.errorAt;
  warning_->ShowWarning(ToQString(calculation.error));
  WorkedText().ShowSteps(std::move(calculation.steps));
}

void CalculatorWindow::Stop() {
  poll_->stop();
  search_.reset();
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return OwnedWindow::eventFilter(watched, event);
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool enter = watched == expression_ && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
  if (enter && (stopped_ || search_ != nullptr)) {
    UpdateNow();
  } else if (enter && errorAt_) {
    // Only here, never while typing: the caret stays where the user types.
    expression_->setCursorPosition(static_cast<int>(*errorAt_));
  } else if (search_ != nullptr) {
    Stop();
    stopped_ = true;
    errorAt_.reset();
    warning_->ShowWarning({});
    WorkedText().ShowSteps(SearchStopped());
  }
  return OwnedWindow::eventFilter(watched, event);
}
