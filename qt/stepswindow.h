// The window "Ход решения" in Qt: the steps of the conversion of what the
// main window reads, into the base chosen in its own list, redrawn after
// every change while it is shown. The steps come from the core; this only
// draws them, and copies, saves and prints them as the core writes them.
#pragma once

#include "display.h"
#include "ownedwindow.h"

QT_BEGIN_NAMESPACE
class QCheckBox;
QT_END_NAMESPACE

// TStepsForm, made from kStepsForm. It follows the reading the main window
// gives it, only while it is shown; its save and print ask through the
// main window's dialogs (Seams).
class StepsWindow final : public OwnedWindow {
  Q_OBJECT

 public:
  // Readout is what the main window reads now.
  StepsWindow(QWidget* owner, const Readout& readout, CommandSeams& seams);

  // Takes Readout as the main window's new reading. The steps follow once
  // the events at hand are handled, after the main window has drawn its
  // own change, so a burst of keys costs one update, of the last reading.
  // A hidden window works nothing out.
  void Follow(const Readout& readout);

  // The title line of the printed steps.
  [[nodiscard]] QString Title() const override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Shows the steps of the reading held, as the list and the check boxes
  // choose them.
  void Update() override;

  Readout readout_;
  QCheckBox* horner_ = nullptr;
};
