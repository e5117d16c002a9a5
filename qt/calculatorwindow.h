// The window "Вычисления" in Qt: an expression of numbers in any base from
// 2 to 16, worked out by the core into the base chosen in its list, with
// the answer, the counts of its digits and the steps drawn as the steps
// window draws them. It works only when its own expression or base
// changes, after the change is drawn, once for a burst of them.
#pragma once

#include "form.h"

#include <QWidget>

#include <array>
#include <memory>

QT_BEGIN_NAMESPACE
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTimer;
QT_END_NAMESPACE

class FileStore;
class PrintPrompt;
class SavePrompts;
class StepsText;
class WarningLine;

// TCalcForm: owned by the main window, not modal, resizable. Built from
// kCalculatorControls.
class CalculatorWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit CalculatorWindow(QWidget* owner);
  ~CalculatorWindow() override;

  // Shows the window beside its owner, on the side that Taken (another
  // window beside the owner, or null) does not take when it is shown, or
  // only raises it when it is shown already; activates it with the focus on
  // the expression.
  void Open(const QWidget* taken);

  // Replace the save command's dialogs and file system, so that tests can
  // answer them.
  void SetSavePrompts(std::unique_ptr<SavePrompts> prompts);
  void SetFileStore(std::unique_ptr<FileStore> store);
  // Replaces the print dialog, for the same reason.
  void SetPrintPrompt(std::unique_ptr<PrintPrompt> prompt);

  // The text as copied, saved and printed: the core's lines, LF between
  // them.
  [[nodiscard]] QString Text() const;

  // The title line of a printed page: the expression and the answer's base.
  [[nodiscard]] QString Title() const;

  // Runs "Сохранить…": the text through the save command.
  void Save();
  // Runs "Печать…": the text as drawn, under its title, on the printer the
  // user chooses.
  void Print();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Asks for the calculation after the change now handled has been drawn;
  // the requests of a burst of keys are one.
  void Recalculate();
  // Works out the expression as it is now and shows it.
  void ShowCalculation();
  // Works out at once a change still waiting to be.
  void CatchUp();

  // In the order of kCalculatorControls.
  std::array<QWidget*, kCalculatorControls.size()> controls_{};
  QLineEdit* expression_ = nullptr;
  QComboBox* answerBase_ = nullptr;
  QCheckBox* words_ = nullptr;
  WarningLine* warning_ = nullptr;
  StepsText* text_ = nullptr;
  QTimer* update_ = nullptr;
  std::unique_ptr<SavePrompts> savePrompts_;
  std::unique_ptr<FileStore> fileStore_;
  std::unique_ptr<PrintPrompt> printPrompt_;
};
