// What a screen reader needs of the window beyond Qt's own accessible
// interfaces: a new base chosen in the closed selector is heard, and so is
// the warning line when it appears.
#pragma once

#include <QComboBox>
#include <QLabel>

// Installs the accessible interfaces of the two controls below. Call once
// QApplication exists and before the window is built: QApplication installs
// Qt's own widget interfaces, and the factory installed last is asked first.
void InstallAccessibility();

// The base selector (ComboBox1). Its own class names it to the factory
// before it holds its first item, whose arrival already asks for its
// accessible interface; an object name comes too late for that.
class BaseSelector final : public QComboBox {
  Q_OBJECT

 public:
  using QComboBox::QComboBox;
};

// The warning line under the input (Label22), a notification for a screen
// reader, in a red that stays readable on the window's background in every
// theme.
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
