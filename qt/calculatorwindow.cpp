#include "calculatorwindow.h"

#include "baseselector.h"
#include "calculation.h"
#include "dialogprompts.h"
#include "filestore.h"
#include "ownedwindow.h"
#include "qtext.h"
#include "savecommand.h"
#include "stepstext.h"
#include "textprint.h"
#include "texts.h"
#include "warningline.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

CalculatorWindow::CalculatorWindow(QWidget* owner)
    : QWidget(owner, Qt::Window),
      savePrompts_(MakeDialogPrompts(this)),
      fileStore_(MakeFileStore()),
      printPrompt_(MakePrintDialog(this)) {
  MakeOwnedWindow(*this, *owner, kCalculatorFormName, kCalculatorFormTitle, kCalculatorMinimumWidth,
                  kCalculatorMinimumHeight);

  for (std::size_t i = 0; i < kCalculatorControls.size(); ++i) {
    const ControlEntry& entry = kCalculatorControls[i];
    QWidget* control = nullptr;
    switch (entry.kind) {
      case ControlKind::Expression: {
        expression_ = new QLineEdit(this);
        auto* caption = static_cast<QLabel*>(controls_[i - 1]);
        // Named by its caption, which also leads the keyboard to it.
        expression_->setAccessibleName(caption->text());
        caption->setBuddy(expression_);
        control = expression_;
        break;
      }
      case ControlKind::BaseList: {
        // The main window's selector class: a screen reader hears its value
        // as its name and its caption as its description.
        auto* list = new BaseSelector(this);
        list->setCurrentIndex(BaseListIndex(kDefaultAnswerBase));
        list->setAccessibleDescription(static_cast<QLabel*>(controls_[i - 1])->text());
        answerBase_ = list;
        control = list;
        break;
      }
      case ControlKind::CheckBox: {
        words_ = new QCheckBox(ToQString(CaptionOf(entry)), this);
        const int needed = words_->sizeHint().width();
        if (needed > entry.rect.width) words_->setMinimumWidth(needed);
        control = words_;
        break;
      }
      case ControlKind::Warning: {
        warning_ = new WarningLine(this);
        warning_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        warning_->setWordWrap(true);
        warning_->hide();
        control = warning_;
        break;
      }
      case ControlKind::StepsText: {
        text_ = new StepsText(this);
        text_->setAccessibleName(windowTitle());
        control = text_;
        break;
      }
      default: {
        auto* label = new QLabel(ToQString(CaptionOf(entry)), this);
        // Wider where the font's caption is wider than its box.
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        if (needed > entry.rect.width) label->setMinimumWidth(needed);
        control = label;
        break;
      }
    }
    control->setObjectName(ToQString(entry.name));
    controls_[i] = control;
  }
  resize(kCalculatorClientWidth, kCalculatorClientHeight);

  // Words from the start where a screen reader is running, as in the steps
  // window; the user's choice is kept while the window is.
  words_->setChecked(QAccessible::isActive());
  text_->SetWords(words_->isChecked());
  connect(words_, &QCheckBox::toggled, text_, &StepsText::SetWords);

  // One zero timer: every change restarts it, so a burst of keys already
  // queued is handled first and then worked out once, for the last state.
  update_ = new QTimer(this);
  update_->setSingleShot(true);
  update_->setInterval(0);
  connect(update_, &QTimer::timeout, this, &CalculatorWindow::ShowCalculation);
  connect(expression_, &QLineEdit::textChanged, this, &CalculatorWindow::Recalculate);
  connect(answerBase_, &QComboBox::currentIndexChanged, this, &CalculatorWindow::Recalculate);

  const auto [save, print] = AddSaveAndPrint(*this, *text_);
  connect(save, &QAction::triggered, this, &CalculatorWindow::Save);
  connect(print, &QAction::triggered, this, &CalculatorWindow::Print);
}

CalculatorWindow::~CalculatorWindow() = default;

void CalculatorWindow::Open(const QWidget* taken) {
  OpenBesideOwner(*this, taken, *expression_);
}

void CalculatorWindow::SetSavePrompts(std::unique_ptr<SavePrompts> prompts) { savePrompts_ = std::move(prompts); }

void CalculatorWindow::SetFileStore(std::unique_ptr<FileStore> store) { fileStore_ = std::move(store); }

QString CalculatorWindow::Text() const { return text_->AllText(); }

QString CalculatorWindow::Title() const {
  return ToQString(CalculationTitle(ToU16(expression_->text()), BaseAtListIndex(answerBase_->currentIndex())));
}

void CalculatorWindow::SetPrintPrompt(std::unique_ptr<PrintPrompt> prompt) { printPrompt_ = std::move(prompt); }

void CalculatorWindow::CatchUp() {
  if (!update_->isActive()) return;
  update_->stop();
  ShowCalculation();
}

void CalculatorWindow::Save() {
  // What is saved is the expression as it stands, even right after a key.
  CatchUp();
  SaveText(ToU16(Text()), *savePrompts_, *fileStore_);
}

void CalculatorWindow::Print() {
  CatchUp();
  PrintText(*printPrompt_, Title(), text_->Lines(), text_->Words());
}

void CalculatorWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  for (std::size_t i = 0; i < kCalculatorControls.size(); ++i) {
    const Rect rect =
        FilledRect(kCalculatorControls[i], width(), height(), kCalculatorClientWidth, kCalculatorClientHeight);
    controls_[i]->setGeometry(rect.x, rect.y, std::max(rect.width, controls_[i]->minimumWidth()), rect.height);
  }
}

void CalculatorWindow::Recalculate() { update_->start(); }

void CalculatorWindow::ShowCalculation() {
  Calculation calculation =
      Calculate(ToU16(expression_->text()), BaseAtListIndex(answerBase_->currentIndex()));
  // A mistake shows its line and nothing else: never the answer of the
  // expression as it stood before.
  warning_->ShowWarning(ToQString(calculation.error));
  text_->ShowSteps(calculation.steps);
}
