// The window "Ход решения" in Qt: the steps of the conversion of what the
// main window's input holds, into the base chosen in its own list, redrawn
// on every change while it is shown. The steps come from the core; this
// only draws them and copies them as the core writes them.
#pragma once

#include "form.h"
#include "steps.h"

#include <QPlainTextEdit>
#include <QTextCharFormat>
#include <QWidget>

#include <array>
#include <vector>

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
// text layout itself, so no font needs special digits for them. A plain
// text edit lays out only the lines in view, when they come into view.
class StepsText final : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit StepsText(QWidget* parent = nullptr);

  // Shows Steps in place of what was shown, at the same scroll position.
  // Only the lines that differ from those shown are replaced, and laid out
  // again.
  void ShowSteps(const Steps& steps);

 protected:
  // Every copy (keys, context menu, drag) comes through here: Qt's own
  // would drop the raising and lowering, and 16¹ would arrive as 161.
  QMimeData* createMimeDataFromSelection() const override;
  // Draws as QPlainTextEdit does, except that of a line many times wider
  // than the view only the part in view is drawn: Qt's own drawing goes
  // through every glyph of a line, seen or not, and the terms of a long
  // input take thousands.
  void paintEvent(QPaintEvent* event) override;

 private:
  // By RunKind; made once, as each run of every redraw takes one.
  std::array<QTextCharFormat, 4> runFormats_;
  QTextCharFormat headingFormat_;
  // The lines the document holds.
  std::vector<DrawnLine> shownLines_;
};

// TStepsForm: owned by the main window, not modal, resizable. Built from
// kStepsControls. It follows Input, read in the base chosen in BaseList,
// only while it is shown.
class StepsWindow final : public QWidget {
  Q_OBJECT

 public:
  // Input and BaseList are the main window's; Readout is what its fields
  // show for them, kept current by the main window, which calls Follow
  // after every change.
  StepsWindow(QWidget* owner, const QLineEdit* input, const QComboBox* baseList, const Readout& readout);

  // Shows the window beside its owner, inside the owner's screen, or only
  // raises it when it is shown already; activates it with the focus on its
  // list.
  void Open();

  // Shows the steps of the main window's input as it is now, when the
  // window is shown; a hidden window works nothing out.
  void Follow();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  const QLineEdit* input_;
  const QComboBox* baseList_;
  const Readout& readout_;
  // In the order of kStepsControls.
  std::array<QWidget*, kStepsControls.size()> controls_{};
  QComboBox* targetList_ = nullptr;
  StepsText* text_ = nullptr;
};
