// The worked text of the Qt windows ("Ход решения", "Вычисления"): what the
// core writes, drawn as read-only rich text and copied back as the core's
// own text.
#pragma once

#include "drawn.h"
#include "steps.h"

#include <QList>
#include <QPlainTextEdit>
#include <QString>
#include <QTextCharFormat>

#include <array>
#include <memory>
#include <vector>

QT_BEGIN_NAMESPACE
class QAction;
class QMenu;
QT_END_NAMESPACE

// A worked text (RichEdit1 of "Ход решения", RichEdit2 of "Вычисления"):
// the core's drawn lines as read-only rich text that can be selected,
// scrolled and copied. Headings are bold; indices and exponents are
// lowered and raised by the text layout itself, so no font needs special
// digits for them.
// With Words on, each line shows its spoken text instead, wrapped to the
// view, which is what a screen reader then reads. A plain text edit lays
// out only the lines in view, when they come into view.
//
// A window that shows one gives it its commands (AddMenuCommands) and
// keeps their shortcuts itself.
class StepsText final : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit StepsText(QWidget* parent = nullptr);

  // Shows Lines in place of what was shown, at the same scroll position.
  // Only the lines that differ from those shown are replaced, and laid out
  // again.
  void ShowLines(std::vector<DrawnLine> lines);
  // The same for the drawn lines of Steps.
  void ShowSteps(const Steps& steps) { ShowLines(DrawnLines(steps)); }

  // Shows each line's spoken text in place of the drawn one, or back.
  void SetWords(bool words);
  [[nodiscard]] bool Words() const { return words_; }

  [[nodiscard]] const std::vector<DrawnLine>& Lines() const { return shownLines_; }

  // Returns the whole text as copied, saved and printed: DrawnText of the
  // lines shown, in words when Words is on, lines ended by LF.
  [[nodiscard]] QString AllText() const;

  // Returns what a copy of the document's characters From to To gives: of
  // each line they touch, the part of its DrawnLineText they cover.
  [[nodiscard]] QString CopiedText(int from, int to) const;

  // Commands put after Qt's own in the context menu.
  void AddMenuCommands(const QList<QAction*>& commands);
  // Returns the context menu: Qt's own (copy, select all), then the
  // commands added.
  [[nodiscard]] std::unique_ptr<QMenu> ContextMenu(const QPoint& position);

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  // Every copy (keys, context menu, drag) comes through here: Qt's own
  // would drop the raising and lowering, and 16¹ would arrive as 161.
  QMimeData* createMimeDataFromSelection() const override;

 private:
  // Writes Line into the block at Cursor.
  void Draw(QTextCursor& cursor, const DrawnLine& line);

  // By RunKind; made once, as each run of every redraw takes one.
  std::array<QTextCharFormat, 4> runFormats_;
  QTextCharFormat headingFormat_;
  // The lines the document holds, block by block.
  std::vector<DrawnLine> shownLines_;
  bool words_ = false;
  QList<QAction*> menuCommands_;
};
