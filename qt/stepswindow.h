// The window "Ход решения" in Qt: the steps of the conversion of what the
// main window's input holds, into the base chosen in its own list, redrawn
// on every change while it is shown. The steps come from the core; this
// only draws them and copies them as the core writes them.
#pragma once

#include "form.h"
#include "steps.h"

#include <QTextCharFormat>
#include <QTextEdit>
#include <QWidget>

#include <array>

QT_BEGIN_NAMESPACE
class QComboBox;
class QLineEdit;
class QTextDocument;
QT_END_NAMESPACE

// Returns what a copy of the characters From to To of a document drawn by
// StepsText gives: each run's plain text (indices and exponents as Unicode's
// subscript and superscript digits), lines ended by LF.
[[nodiscard]] QString CopiedText(const QTextDocument& document, int from, int to);

// The steps' text (RichEdit1): read-only rich text that can be selected,
// scrolled and copied; indices and exponents are lowered and raised by the
// text document itself, so no font needs special digits for them.
class StepsText final : public QTextEdit {
  Q_OBJECT

 public:
  explicit StepsText(QWidget* parent = nullptr);

  // Shows Steps in place of what was shown, at the same scroll position.
  void ShowSteps(const Steps& steps);

 protected:
  // Every copy (keys, context menu, drag) comes through here: Qt's own
  // would drop the raising and lowering, and 16¹ would arrive as 161.
  QMimeData* createMimeDataFromSelection() const override;

 private:
  // By RunKind; made once, as each run of every redraw takes one.
  std::array<QTextCharFormat, 3> runFormats_;
  QTextCharFormat headingFormat_;
};

// TStepsForm: owned by the main window, not modal, resizable. Built from
// kStepsControls. It follows Input, read in the base chosen in BaseList,
// only while it is shown.
class StepsWindow final : public QWidget {
  Q_OBJECT

 public:
  StepsWindow(QWidget* owner, const QLineEdit* input, const QComboBox* baseList);

  // Shows the window beside its owner, inside the owner's screen, or only
  // raises it when it is shown already; activates it with the focus on its
  // list.
  void Open();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // Works out and shows the steps, when the window is shown.
  void ShowSteps();

  const QLineEdit* input_;
  const QComboBox* baseList_;
  // In the order of kStepsControls.
  std::array<QWidget*, kStepsControls.size()> controls_{};
  QComboBox* targetList_ = nullptr;
  StepsText* text_ = nullptr;
};
