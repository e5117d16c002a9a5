// The warning line under the input (Label22): a notification for a screen
// reader, in a red that stays readable on the window's background in every
// theme.
#pragma once

#include <QLabel>

class WarningLine final : public QLabel {
  Q_OBJECT

 public:
  explicit WarningLine(QWidget* parent = nullptr);

  // Shows Warning, or hides the line when Warning is empty. Orca announces a
  // notification only as it comes into view, so the line is hidden while
  // empty, and hidden for a moment when one warning replaces another.
  void ShowWarning(const QString& warning);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // Chooses the text colour against the current background.
  void UpdateColour();
};
