#include "stepswindow.h"

#include "baseselector.h"
#include "ownedwindow.h"
#include "qtext.h"
#include "steps.h"
#include "stepstext.h"
#include "texts.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QTimer>

StepsWindow::StepsWindow(QWidget* owner, const Readout& readout)
    : QWidget(owner, Qt::Window), readout_(readout), update_(new QTimer(this)) {
  MakeOwnedWindow(*this, *owner, kStepsFormName, kStepsFormTitle, kStepsMinimumWidth, kStepsMinimumHeight);

  for (std::size_t i = 0; i < kStepsControls.size(); ++i) {
    const ControlEntry& entry = kStepsControls[i];
    const QString caption = ToQString(CaptionOf(entry));
    QWidget* control = nullptr;
    switch (entry.kind) {
      case ControlKind::BaseList: {
        // The main window's selector class: a screen reader hears its value
        // and its caption the same way.
        targetList_ = new BaseSelector(this);
        targetList_->setCurrentIndex(BaseListIndex(kDefaultStepsTarget));
        targetList_->setAccessibleDescription(static_cast<QLabel*>(controls_[i - 1])->text());
        control = targetList_;
        break;
      }
      case ControlKind::CheckBox: {
        auto* box = new QCheckBox(caption, this);
        (entry.caption == texts::kHornerCheck ? horner_ : words_) = box;
        control = box;
        break;
      }
      case ControlKind::StepsText: {
        text_ = new StepsText(this);
        text_->setAccessibleName(windowTitle());
        control = text_;
        break;
      }
      case ControlKind::Caption:
      case ControlKind::Text:
      case ControlKind::Warning:
      case ControlKind::Input:
      case ControlKind::ResultField:
      case ControlKind::Expression:
        control = new QLabel(caption, this);
        break;
    }
    // Wider where the font's caption is wider than its box.
    const int needed = control->sizeHint().width();
    if (entry.kind != ControlKind::StepsText && needed > entry.rect.width) control->setMinimumWidth(needed);
    control->setObjectName(ToQString(entry.name));
    controls_[i] = control;
  }
  resize(kStepsClientWidth, kStepsClientHeight);

  // Words from the start where a screen reader is running.
  words_->setChecked(QAccessible::isActive());
  text_->SetWords(words_->isChecked());
  connect(words_, &QCheckBox::toggled, text_, &StepsText::SetWords);
  connect(horner_, &QCheckBox::toggled, this, &StepsWindow::Update);
  connect(targetList_, &QComboBox::currentIndexChanged, this, &StepsWindow::Update);

  // After the events at hand: a burst of keys waiting is handled first,
  // and the main window draws its fields before the steps are worked out.
  update_->setSingleShot(true);
  update_->setInterval(0);
  connect(update_, &QTimer::timeout, this, &StepsWindow::Update);

  // Window-wide, from the list and the check boxes too.
  const auto [save, print] = AddSaveAndPrint(*this, *text_);
  connect(save, &QAction::triggered, this, &StepsWindow::SaveRequested);
  connect(print, &QAction::triggered, this, &StepsWindow::PrintRequested);
}

void StepsWindow::Open(const QWidget* taken) {
  OpenBesideOwner(*this, taken, *targetList_);
}

void StepsWindow::Follow(const Readout& readout) {
  readout_ = readout;
  if (isVisible()) update_->start();
}

QString StepsWindow::Title() const {
  return ToQString(StepsTitle(readout_, BaseAtListIndex(targetList_->currentIndex())));
}

void StepsWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  for (std::size_t i = 0; i < kStepsControls.size(); ++i) {
    const Rect rect = FilledRect(kStepsControls[i], width(), height());
    controls_[i]->setGeometry(rect.x, rect.y, std::max(rect.width, controls_[i]->minimumWidth()), rect.height);
  }
}

void StepsWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Nothing was worked out while the window was hidden.
  Update();
}

void StepsWindow::Update() {
  update_->stop();
  if (!isVisible()) return;
  const StepsOptions options{horner_->isChecked()};
  text_->ShowSteps(SolutionSteps(readout_, BaseAtListIndex(targetList_->currentIndex()), options));
}
