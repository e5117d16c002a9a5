// The window "Ход решения" in Qt: the steps of the conversion of what the
// main window reads, into the base chosen in its own list, redrawn after
// every change while it is shown. The steps come from the core; this only
// draws them, and copies, saves and prints them as the core writes them.
#pragma once

#include "display.h"
#include "form.h"

#include <QWidget>

#include <array>

QT_BEGIN_NAMESPACE
class QCheckBox;
class QComboBox;
class QTimer;
QT_END_NAMESPACE

class StepsText;

// TStepsForm: owned by the main window, not modal, resizable. Built from
// kStepsControls. It follows the reading the main window gives it, only
// while it is shown.
class StepsWindow final : public QWidget {
  Q_OBJECT

 public:
  // Readout is what the main window reads now.
  StepsWindow(QWidget* owner, const Readout& readout);

  // Shows the window beside its owner, inside the owner's screen, on the
  // side that Taken (another window beside the owner, or null) does not
  // take when it is shown, or only raises it when it is shown already;
  // activates it with the focus on its list.
  void Open(const QWidget* taken);

  // Takes Readout as the main window's new reading. The steps follow once
  // the events at hand are handled, after the main window has drawn its
  // own change, so a burst of keys costs one update, of the last reading.
  // A hidden window works nothing out.
  void Follow(const Readout& readout);

  [[nodiscard]] StepsText* Text() const { return text_; }
  // Returns the title line of the printed steps.
  [[nodiscard]] QString Title() const;

 signals:
  // "Сохранить…" and "Печать…" (Ctrl+S, Ctrl+P, the text's context menu).
  void SaveRequested();
  void PrintRequested();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Shows the steps of the reading held, as the list and the check boxes
  // choose them.
  void Update();

  Readout readout_;
  // In the order of kStepsControls.
  std::array<QWidget*, kStepsControls.size()> controls_{};
  QComboBox* targetList_ = nullptr;
  QCheckBox* horner_ = nullptr;
  QCheckBox* words_ = nullptr;
  StepsText* text_ = nullptr;
  QTimer* update_ = nullptr;
};
