// The program's one window in Qt: the base selector, the input field, the
// warning line and the nineteen result fields, in a narrow or a wide view.
// What it shows is decided by the core; this class only draws it.
#pragma once

#include "dialogprompts.h"
#include "display.h"
#include "form.h"
#include "results.h"

#include <QMainWindow>

#include <array>
#include <memory>

QT_BEGIN_NAMESPACE
class QAction;
class QLabel;
class QLineEdit;
class QTimer;
QT_END_NAMESPACE

class BaseSelector;
class CalculatorWindow;
class StepsWindow;
class WarningLine;

// Edit1 to Edit15 show bases 2 to 16 (right column), Edit16 to Edit19 bases
// 2, 8, 10 and 16 (left column). N7 saves (F5), N8 copies (Ctrl+Shift+C),
// N2 quits (F10), N4 and N5 pick the narrow (F2) and the wide (F3) view,
// N10 shows the steps of the conversion (F7), N13 the calculations (F8).
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // Replace the save command's dialogs and file system, so that tests can
  // answer them.
  void SetSavePrompts(std::unique_ptr<SavePrompts> prompts);
  void SetFileStore(std::unique_ptr<FileStore> store);
  // Replaces the print command's dialog, so that tests can print to a file.
  void SetPrintPrompt(std::unique_ptr<PrintPrompt> prompt);

  // Returns what the save and copy commands write: the input, the base it
  // is read in, and the fifteen renderings.
  ResultsSnapshot Snapshot() const;

 protected:
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private slots:
  void LabeledEdit1Change(const QString& text);
  void ComboBox1Change(int index);
  void N2Click();
  void N4Click();
  void N5Click();
  void N7Click();
  void N8Click();
  void N10Click();
  void N13Click();

 private:
  void BuildControls();
  void BuildMenus();
  void FormCreate();
  void ShowReadout();
  void ApplyViewMode(ViewMode mode);
  // Moves the window's frame to FrameAt, or as near it as its screen's
  // work area lets it stand wholly on the area, made smaller where the
  // screen is smaller than the window.
  void PlaceOnWorkArea(QPoint frameAt);
  QAction* ActionFor(Command command) const;
  // Gives Window, one of the program's other windows, the main window's
  // F5, F7, F8 and F10, which then act while it is the active window too.
  void ShareCommands(QWidget* window) const;

  QLineEdit* input_ = nullptr;
  BaseSelector* baseList_ = nullptr;
  WarningLine* warning_ = nullptr;
  QLabel* label2_ = nullptr;
  // The menu's commands, by Command.
  std::array<QAction*, kCommandCount> actions_{};
  // In field order: Edit1 to Edit19.
  std::array<QLineEdit*, kFieldCount> fields_{};
  std::array<QLabel*, kFieldCount> captions_{};
  // The save command's, and those of the steps window's save and print.
  CommandSeams seams_;
  // "Ход решения", made when first asked for (F7).
  StepsWindow* steps_ = nullptr;
  // "Вычисления", made when first asked for (F8).
  CalculatorWindow* calculator_ = nullptr;
  // Moves the owned windows aside once the window has stopped moving.
  QTimer* aside_ = nullptr;
  // Whether the window has had its first place on the screen.
  bool placed_ = false;
  // The base the input is read in, named as the form names it (as Edit1 keeps its name).
  Radix SourceBase = kDefaultBase;
  ViewMode view_ = ViewMode::MainSystems;
  // What the fields show for the current input; hidden fields are filled
  // from it when their view is chosen.
  Readout readout_;
};
