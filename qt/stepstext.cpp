#include "stepstext.h"

#include "qtext.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Larger than the window's 11 pixels: indices and exponents are drawn at
// about two thirds of the text's size, and at 11 pixels they would not be
// read.
constexpr int kStepsTextPixelHeight = 13;

// Indices and exponents: two thirds of the text's size, their baselines
// moved by the share of their own height that Qt's subscript and
// superscript alignments use. Given as a size and an offset, not as those
// alignments, whose font the layout makes anew for every run of every
// line, laid out or drawn: that was a seventh of a redraw.
constexpr int kSmallPixelHeight = kStepsTextPixelHeight * 2 / 3;
constexpr qreal kIndexOffset = -100.0 / 6;
constexpr qreal kExponentOffset = 50;

// Returns Text with the characters that would end a block of the document
// as spaces: each drawn line is one block, which the copy maps back to its
// line.
QString OneBlock(QString text) {
  for (QChar& c : text) {
    if (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = u' ';
  }
  return text;
}

// Returns the part of Line's copied text that its characters From to To,
// as the document holds them, give.
std::u16string LinePart(const DrawnLine& line, bool words, std::size_t from, std::size_t to) {
  if (words) return line.spoken.substr(std::min(from, line.spoken.size()), to - std::min(from, to));
  std::u16string part;
  std::size_t runStart = 0;
  for (const StepRun& run : line.runs) {
    const std::size_t runEnd = runStart + run.text.size();
    const std::size_t start = std::max(from, runStart);
    const std::size_t end = std::min(to, runEnd);
    if (start < end) part += PlainRunText(run.kind, std::u16string_view(run.text).substr(start - runStart, end - start));
    runStart = runEnd;
  }
  return part;
}

}  // namespace

StepsText::StepsText(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  // The keyboard selects too (Shift with the arrows), and a screen reader
  // follows a caret through the lines.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setUndoRedoEnabled(false);
  setTabChangesFocus(true);
  // The window's font, larger.
  QFont textFont = font();
  textFont.setPixelSize(kStepsTextPixelHeight);
  // Latin, Cyrillic and digits need no shaping; without it the long lines
  // of a long input are laid out in half the time.
  textFont.setStyleStrategy(QFont::PreferNoShaping);
  setFont(textFont);

  QTextCharFormat& index = runFormats_[static_cast<std::size_t>(RunKind::Index)];
  index.setProperty(QTextFormat::FontPixelSize, kSmallPixelHeight);
  index.setBaselineOffset(kIndexOffset);
  QTextCharFormat& exponent = runFormats_[static_cast<std::size_t>(RunKind::Exponent)];
  exponent.setProperty(QTextFormat::FontPixelSize, kSmallPixelHeight);
  exponent.setBaselineOffset(kExponentOffset);
  QTextCharFormat& monospace = runFormats_[static_cast<std::size_t>(RunKind::Monospace)];
  monospace.setFontFamilies(QStringList{QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
  monospace.setFontFixedPitch(true);
  headingFormat_.setFontWeight(QFont::Bold);
}

void StepsText::Draw(QTextCursor& cursor, const DrawnLine& line) {
  const bool heading = line.kind == DrawnKind::Heading;
  if (words_) {
    cursor.insertText(OneBlock(ToQString(line.spoken)), heading ? headingFormat_ : runFormats_[0]);
    return;
  }
  for (const StepRun& run : line.runs) {
    cursor.insertText(OneBlock(ToQString(run.text)),
                      heading ? headingFormat_ : runFormats_[static_cast<std::size_t>(run.kind)]);
  }
}

void StepsText::ShowLines(std::vector<DrawnLine> lines) {
  const int scrolled = verticalScrollBar()->value();
  QTextCursor cursor(document());
  // In one edit: the document never stands empty, which would hide the
  // scroll bars, and the layout hears of the change once. It forgets the
  // layout of every line from the first changed one on; those in view are
  // laid out again when they are drawn.
  cursor.beginEditBlock();
  // A new document holds one empty block.
  const std::size_t blocks = std::max<std::size_t>(shownLines_.size(), 1);
  QTextBlock block = document()->firstBlock();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool changed = i >= shownLines_.size() || !(lines[i] == shownLines_[i]);
    if (i >= blocks) {
      cursor.movePosition(QTextCursor::End);
      cursor.insertBlock();
      block = cursor.block();
    } else if (changed) {
      cursor.setPosition(block.position());
      cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
      cursor.removeSelectedText();
    }
    // What a line draws is kept with its layout, not shaped again for
    // every paint.
    if (changed) {
      block.layout()->setCacheEnabled(true);
      Draw(cursor, lines[i]);
    }
    block = block.next();
  }
  if (block.isValid()) {
    // Fewer lines than before: the rest goes, with the line end before it
    // (none before the first, when no line is left: a mistake in the
    // calculations).
    cursor.setPosition(std::max(block.position() - 1, 0));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
  }
  cursor.endEditBlock();
  shownLines_ = std::move(lines);
  // The caret at the start: a screen reader that comes to the text reads
  // the first line, not the answer's.
  if (textCursor().position() != 0 || textCursor().hasSelection()) {
    cursor.movePosition(QTextCursor::Start);
    setTextCursor(cursor);
  }
  verticalScrollBar()->setValue(scrolled);
}

void StepsText::SetWords(bool words) {
  if (words == words_) return;
  words_ = words;
  // Words take more room than signs: a line of them wraps at the view's
  // edge rather than scroll.
  setLineWrapMode(words ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  // Every line is drawn anew.
  std::vector<DrawnLine> lines = std::move(shownLines_);
  shownLines_.assign(lines.size(), DrawnLine{DrawnKind::Blank, {}, u"\n"});
  ShowLines(std::move(lines));
}

QString StepsText::AllText() const { return ToQString(DrawnText(shownLines_, u"\n", words_)); }

QString StepsText::CopiedText(int from, int to) const {
  QString copied;
  const QTextBlock first = document()->findBlock(from);
  for (QTextBlock block = first; block.isValid() && block.position() <= to; block = block.next()) {
    const auto index = static_cast<std::size_t>(block.blockNumber());
    if (index >= shownLines_.size()) break;
    // The line end before this block lies between From and To.
    if (block != first) copied += u'\n';
    const int start = std::max(from - block.position(), 0);
    const int end = std::min(to - block.position(), block.length() - 1);
    if (start < end) {
      copied += ToQString(LinePart(shownLines_[index], words_, static_cast<std::size_t>(start),
                                   static_cast<std::size_t>(end)));
    }
  }
  return copied;
}

void StepsText::AddMenuCommands(const QList<QAction*>& commands) { menuCommands_ += commands; }

std::unique_ptr<QMenu> StepsText::ContextMenu(const QPoint& position) {
  std::unique_ptr<QMenu> menu(createStandardContextMenu(position));
  if (!menuCommands_.isEmpty()) {
    menu->addSeparator();
    menu->addActions(menuCommands_);
  }
  return menu;
}

void StepsText::contextMenuEvent(QContextMenuEvent* event) {
  const std::unique_ptr<QMenu> menu = ContextMenu(event->pos());
  menu->exec(event->globalPos());
}

QMimeData* StepsText::createMimeDataFromSelection() const {
  const QTextCursor selection = textCursor();
  auto* copied = new QMimeData;
  copied->setText(CopiedText(selection.selectionStart(), selection.selectionEnd()));
  return copied;
}
