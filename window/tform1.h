// The program's one window: the base selector, the input field, the
// warning line and the nineteen result fields, in a narrow or a wide view.
#pragma once

#include "conversion.h"

#include <QMainWindow>

#include <array>
#include <memory>

QT_BEGIN_NAMESPACE
class QLabel;
class QLineEdit;
namespace Ui {
class TForm1;
}
QT_END_NAMESPACE

class SavePrompts;
struct ResultsSnapshot;

// The narrow view shows bases 2, 8, 10 and 16; the wide view all fifteen.
enum class ViewMode { MainSystems, AllSystems };

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // Replaces the save command's dialogs, so that tests can answer them.
  void SetSavePrompts(std::unique_ptr<SavePrompts> prompts);

  // Returns what the save command writes: the input, the base it is read
  // in, and the texts of the fifteen right-column fields.
  ResultsSnapshot Snapshot() const;

 private slots:
  void LabeledEdit1Change(const QString& text);
  void ComboBox1Change(int index);
  void N2Click();
  void N4Click();
  void N5Click();
  void N7Click();
  void N8Click();

 private:
  void FormCreate();
  void Recalculate(const QString& text);
  void ResetResults();
  void ApplyViewMode(ViewMode mode);
  void SetWarning(const QString& text);

  std::unique_ptr<Ui::TForm1> ui_;
  // Bases 2 to 16 in the wide view, and 2, 8, 10, 16 in the narrow one.
  std::array<QLineEdit*, kRadixCount> rightFields_{};
  std::array<QLabel*, kRadixCount> rightLabels_{};
  std::array<QLineEdit*, 4> leftFields_{};
  std::array<QLabel*, 4> leftLabels_{};
  std::unique_ptr<SavePrompts> savePrompts_;
  // The base in which the input is read.
  Radix SourceBase = 10;
};
