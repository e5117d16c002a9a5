// The controls of the Qt windows, made one way from the rows of a form's
// table (form.h) for the main window and every window it owns alike: a
// caption, a field named by its caption, a base list, a check box, the
// warning line, a worked text.
#pragma once

#include "form.h"

#include <QtGlobal>

#include <span>
#include <vector>

QT_BEGIN_NAMESPACE
class QLabel;
class QStyle;
class QWidget;
QT_END_NAMESPACE

// What a window's controls start with besides their rows.
struct ControlStart {
  // The base the list is on.
  Radix firstBase = kDefaultBase;
  // The style the input and the result fields draw in, or null for the
  // window's own.
  QStyle* fieldStyle = nullptr;
};

// Makes every control of Controls in Parent, in their order, which is the
// Tab order, and returns them in that order. Each is named as the form
// names it, stands at its rectangle and starts with its caption:
// - a caption or a text of its own: a label at least as wide as its caption;
// - the warning line: red, word-wrapped, hidden while it has no warning;
// - the input, the expression, a result field: a line edit named by the
//   caption before it; the caption of the input and of the expression leads
//   the keyboard to it; the input keeps line breaks out of a paste; a result
//   field is read-only;
// - a base list: the bases 2 to 16 on Start's base, the caption before it as
//   its description (a screen reader reads its value as its name);
// - a check box at least as wide as its caption;
// - the worked text, named by Parent's title.
[[nodiscard]] std::vector<QWidget*> MakeControls(std::span<const ControlEntry> controls, QWidget& parent,
                                                 const ControlStart& start);

// Widens Label where its caption is wider than it is; its left and top
// stay. For a label whose caption changes after it is made.
void FitCaption(QLabel& label);
