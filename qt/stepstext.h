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
// digits for them. A block of the document holds one line's text; the
// formats of its indices, exponents and monospaced runs are its layout's
// (QTextLayout::formats), not the document's, which holds only the bold of
// a heading.
// The core breaks the lines to the width the text has, in characters of
// its font, and breaks them again when that width changes; the widget
// itself never wraps a line. With Words on, each line shows its words
// instead, broken by the core the same way. A plain text edit lays out
// only the lines in view, when they come into view.
//
// A screen reader is given ReadableText, which differs from the document
// only inside indices and exponents; ReadableOffset and DocumentPosition
// carry a caret or a selection from one to the other.
//
// A window that shows one gives it its commands (AddMenuCommands) and
// keeps their shortcuts itself.
class StepsText final : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit StepsText(QWidget* parent = nullptr);

  // Shows Steps in place of what was shown, at the same scroll position,
  // its lines broken to the text's width. Only the lines that differ from
  // those shown are replaced, and laid out again; the same steps at the
  // same width cost nothing.
  void ShowSteps(Steps steps);

  // Shows the steps in words in place of the drawn lines, or back.
  void SetWords(bool words);
  [[nodiscard]] bool Words() const { return layout_.words; }

  [[nodiscard]] const Steps& ShownSteps() const { return steps_; }
  // What the lines are broken at: the text's width in digits, of its
  // headings in bold letters, and whether in words.
  [[nodiscard]] const Layout& LineLayout() const { return layout_; }
  [[nodiscard]] const std::vector<DrawnLine>& Lines() const { return shownLines_; }

  // Returns the whole text as copied: DrawnText of the lines shown, lines
  // ended by LF.
  [[nodiscard]] QString AllText() const;

  // Returns what a copy of the document's characters From to To gives: of
  // each line they touch, the part of its DrawnLineText they cover.
  [[nodiscard]] QString CopiedText(int from, int to) const;

  // The text a screen reader is given: ReadableText of the lines shown,
  // lines ended by LF, so that "103₁₀" is heard as "103 по основанию 10"
  // and not as "10310". In words it is the document's text.
  [[nodiscard]] const QString& ReadableText() const;
  // Returns the offset in ReadableText of the document's Position, and
  // back: a place inside an index or an exponent keeps its place among
  // the digits, the words before them belong to the run's start.
  [[nodiscard]] int ReadableOffset(int position) const;
  [[nodiscard]] int DocumentPosition(int offset) const;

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
  // A new width breaks the lines again, only where it holds another
  // number of characters.
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Where a run reads longer than it is drawn (an index, an exponent):
  // its start and length in the document and in the readable text.
  struct ReadSpan {
    int position = 0;
    int drawn = 0;
    int offset = 0;
    int read = 0;
  };
  struct Readable {
    QString text;
    std::vector<ReadSpan> spans;
    bool made = false;
  };

  // Measures the characters the width is counted in, in the text's font.
  void MeasureCharacters();
  // The layout for the text's width as it stands, in Words.
  [[nodiscard]] Layout LayoutFor(bool words) const;
  // Breaks the steps again for Layout where it differs from the one shown.
  void Relayout(const Layout& layout);
  // Shows Lines in place of what was shown: only the lines that differ
  // are replaced.
  void ShowLines(std::vector<DrawnLine> lines);
  // Writes Line into the block at Cursor.
  void Draw(QTextCursor& cursor, const DrawnLine& line);
  [[nodiscard]] const Readable& ReadableMap() const;
  // Returns Place in one of the texts carried over to the other: From's
  // start and length of each span count in the first, To's in the second.
  [[nodiscard]] static int Carry(const std::vector<ReadSpan>& spans, int place, int ReadSpan::*fromStart,
                                 int ReadSpan::*fromLength, int ReadSpan::*toStart, int ReadSpan::*toLength);

  // By RunKind, the formats a block's layout lays over its text; made
  // once, as each run of every redraw takes one. A heading is bold in the
  // document itself.
  std::array<QTextCharFormat, 4> runFormats_;
  QTextCharFormat headingFormat_;
  // The widths, in pixels, of a digit and of the average bold Russian
  // letter in the text's font: what the width in characters is counted in.
  qreal digitWidth_ = 0;
  qreal headingLetterWidth_ = 0;
  Steps steps_;
  Layout layout_;
  // The lines the document holds, block by block.
  std::vector<DrawnLine> shownLines_;
  mutable Readable readable_;
  QList<QAction*> menuCommands_;
};
