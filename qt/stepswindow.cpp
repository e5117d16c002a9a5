#include "stepswindow.h"

#include "accessibility.h"
#include "qtext.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <limits>

namespace {

// The kind of run a character was drawn from, kept in its format so that a
// copy can give it back; a character without it is plain.
constexpr int kRunKindProperty = QTextFormat::UserProperty;

// Larger than the window's 11 pixels: indices and exponents are drawn at
// about two thirds of the text's size, and at 11 pixels they would not be
// read.
constexpr int kStepsTextPixelHeight = 13;

RunKind KindOf(const QTextCharFormat& format) {
  return static_cast<RunKind>(format.intProperty(kRunKindProperty));
}

// A line is drawn in part when it is wider than this many views.
constexpr qreal kPartDrawnWidths = 3;

// Returns the selections that fall within a block of Length characters
// starting at Position, counted from the block's start.
QList<QTextLayout::FormatRange> BlockSelections(const QAbstractTextDocumentLayout::PaintContext& context,
                                                int position, int length) {
  QList<QTextLayout::FormatRange> selections;
  for (const QAbstractTextDocumentLayout::Selection& range : context.selections) {
    const int start = range.cursor.selectionStart() - position;
    const int end = range.cursor.selectionEnd() - position;
    if (start < length && end > 0 && end > start) selections.append({start, end - start, range.format});
  }
  return selections;
}

// Draws the part of Block's one line that Area shows, Block's layout
// standing at Offset: a layout of those characters alone, placed where
// they stand in the whole line, draws the same glyphs at the same places.
void DrawPartInView(QPainter& painter, const QTextBlock& block, QPointF offset, const QRect& area,
                    QList<QTextLayout::FormatRange> selections) {
  const QTextLayout& whole = *block.layout();
  const QTextLine line = whole.lineAt(0);
  const qreal left = offset.x() + whole.position().x();
  // One character more on each side, for glyphs that reach past their
  // advance.
  const int from = whole.previousCursorPosition(line.xToCursor(area.left() - left));
  const int to = whole.nextCursorPosition(line.xToCursor(area.right() + 1 - left));
  const QString text = block.text();
  QTextLayout part(text.mid(from, to - from), block.document()->defaultFont());
  part.setTextOption(whole.textOption());
  QList<QTextLayout::FormatRange> formats;
  for (const QTextLayout::FormatRange& range : block.textFormats()) {
    const int start = std::max(range.start, from);
    const int end = std::min(range.start + range.length, to);
    if (start < end) formats.append({start - from, end - start, range.format});
  }
  part.setFormats(formats);
  part.beginLayout();
  QTextLine partLine = part.createLine();
  partLine.setLeadingIncluded(true);
  partLine.setLineWidth(line.width());
  part.endLayout();
  // On the whole line's baseline.
  partLine.setPosition({0, line.y() + line.ascent() - partLine.ascent()});
  // A selection that goes on past the line's end is marked there.
  const int partEnd = to < text.size() ? to : std::numeric_limits<int>::max();
  for (QTextLayout::FormatRange& selection : selections) {
    const int start = std::max(selection.start, from);
    const int end = std::min(selection.start + selection.length, partEnd);
    selection.start = start - from;
    selection.length = std::max(0, end - start);
  }
  part.draw(&painter, {left + line.cursorToX(from), offset.y() + whole.position().y()}, selections, area);
}

Rect ToRect(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

}  // namespace

QString CopiedText(const QTextDocument& document, int from, int to) {
  QString copied;
  const QTextBlock first = document.findBlock(from);
  for (QTextBlock block = first; block.isValid() && block.position() <= to; block = block.next()) {
    // The line end before this block lies between From and To.
    if (block != first) copied += u'\n';
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const int start = std::max(from, fragment.position());
      const int end = std::min(to, fragment.position() + fragment.length());
      if (start >= end) continue;
      const QString text = fragment.text().mid(start - fragment.position(), end - start);
      copied += ToQString(PlainRunText(KindOf(fragment.charFormat()), ToU16(text)));
    }
  }
  return copied;
}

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

  for (const RunKind kind : {RunKind::Plain, RunKind::Index, RunKind::Exponent, RunKind::Monospace}) {
    QTextCharFormat& format = runFormats_[static_cast<std::size_t>(kind)];
    format.setProperty(kRunKindProperty, static_cast<int>(kind));
    if (kind == RunKind::Index) format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (kind == RunKind::Exponent) format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (kind == RunKind::Monospace) format.setFontFixedPitch(true);
  }
  headingFormat_ = runFormats_[static_cast<std::size_t>(RunKind::Plain)];
  headingFormat_.setFontWeight(QFont::Bold);
}

void StepsText::ShowSteps(const Steps& steps) {
  std::vector<DrawnLine> lines = DrawnLines(steps);
  const int scrolled = verticalScrollBar()->value();
  QTextCursor cursor(document());
  const auto draw = [&](const DrawnLine& line) {
    for (const StepRun& run : line.runs) {
      cursor.insertText(ToQString(run.text), line.kind == DrawnKind::Heading
                                                 ? headingFormat_
                                                 : runFormats_[static_cast<std::size_t>(run.kind)]);
    }
  };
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
      draw(lines[i]);
    }
    block = block.next();
  }
  if (block.isValid()) {
    // Fewer lines than before: the rest goes, with the line end before it.
    cursor.setPosition(block.position() - 1);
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

QMimeData* StepsText::createMimeDataFromSelection() const {
  const QTextCursor selection = textCursor();
  auto* copied = new QMimeData;
  copied->setText(CopiedText(*document(), selection.selectionStart(), selection.selectionEnd()));
  return copied;
}

void StepsText::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  QPointF offset = contentOffset();
  QRect area = event->rect();
  const int viewHeight = viewport()->height();
  const qreal widest = document()->documentLayout()->documentSize().width();
  // As QPlainTextEdit: the right margin stays clear of the mark of a
  // selection past a line's end.
  area.setRight(std::min(area.right(), qRound(offset.x() + std::max<qreal>(viewport()->width(), widest) -
                                              document()->documentMargin() + cursorWidth())));
  painter.setClipRect(area);
  const QAbstractTextDocumentLayout::PaintContext context = getPaintContext();
  painter.setPen(context.palette.text().color());
  for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
    const QRectF bounds = blockBoundingRect(block).translated(offset);
    if (bounds.bottom() >= area.top() && bounds.top() <= area.bottom()) {
      QTextLayout& layout = *block.layout();
      const int position = block.position();
      QList<QTextLayout::FormatRange> selections = BlockSelections(context, position, block.length());
      if (layout.lineCount() == 1 && layout.lineAt(0).naturalTextWidth() > kPartDrawnWidths * viewport()->width()) {
        DrawPartInView(painter, block, offset, area, std::move(selections));
      } else {
        layout.draw(&painter, offset, selections, area);
      }
      // The caret, which the keyboard moves to select.
      const int caret = context.cursorPosition - position;
      if (caret >= 0 && caret < block.length()) layout.drawCursor(&painter, offset, caret, cursorWidth());
    }
    offset.ry() += bounds.height();
    if (offset.y() > viewHeight) break;
  }
}

StepsWindow::StepsWindow(QWidget* owner, const QLineEdit* input, const QComboBox* baseList,
                         const Readout& readout)
    : QWidget(owner, Qt::Window), input_(input), baseList_(baseList), readout_(readout) {
  setObjectName(ToQString(kStepsFormName));
  setWindowTitle(ToQString(kStepsFormTitle));
  // A window does not take its owner's font by itself.
  setFont(owner->font());
  setMinimumSize(kStepsMinimumWidth, kStepsMinimumHeight);

  for (std::size_t i = 0; i < kStepsControls.size(); ++i) {
    const ControlEntry& entry = kStepsControls[i];
    QWidget* control = nullptr;
    switch (entry.kind) {
      case ControlKind::BaseList: {
        // The main window's selector class: a screen reader hears its value
        // and its caption the same way.
        auto* list = new BaseSelector(this);
        for (int index = 0; index < kBaseItemCount; ++index) list->addItem(ToQString(BaseItemText(index)));
        list->setCurrentIndex(BaseListIndex(kDefaultStepsTarget));
        list->setAccessibleDescription(static_cast<QLabel*>(controls_[i - 1])->text());
        targetList_ = list;
        control = list;
        break;
      }
      case ControlKind::StepsText: {
        text_ = new StepsText(this);
        text_->setAccessibleName(windowTitle());
        control = text_;
        break;
      }
      default: {
        auto* label = new QLabel(ToQString(CaptionOf(entry)), this);
        // Wider where the font's caption is wider than its box.
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        if (needed > entry.rect.width) label->setMinimumWidth(needed);
        control = label;
        break;
      }
    }
    control->setObjectName(ToQString(entry.name));
    controls_[i] = control;
  }
  resize(kStepsClientWidth, kStepsClientHeight);

  connect(targetList_, &QComboBox::currentIndexChanged, this, &StepsWindow::Follow);
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] {
    close();
    // Back to typing, where the window was opened from.
    parentWidget()->activateWindow();
  });
  // Closed with its owner.
  owner->installEventFilter(this);
}

void StepsWindow::Open() {
  if (!isVisible()) {
    const QWidget* owner = parentWidget();
    // Not shown yet, this window has no frame of its own: it will get one
    // like its owner's.
    const QRect ownerFrame = owner->frameGeometry();
    const QSize frameExtra = ownerFrame.size() - owner->geometry().size();
    const QSize outer = size() + frameExtra;
    const Rect place = BesidePlacement(ToRect(ownerFrame), outer.width(), outer.height(),
                                       ToRect(owner->screen()->availableGeometry()));
    move(place.x, place.y);
    show();
  } else {
    raise();
  }
  activateWindow();
  targetList_->setFocus();
}

bool StepsWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Close) close();
  return QWidget::eventFilter(watched, event);
}

void StepsWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  for (std::size_t i = 0; i < kStepsControls.size(); ++i) {
    const Rect rect = FilledRect(kStepsControls[i], width(), height());
    controls_[i]->setGeometry(rect.x, rect.y, std::max(rect.width, controls_[i]->minimumWidth()), rect.height);
  }
}

void StepsWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Nothing was worked out while the window was hidden.
  Follow();
}

void StepsWindow::Follow() {
  if (!isVisible()) return;
  text_->ShowSteps(SolutionSteps(readout_, BaseAtListIndex(targetList_->currentIndex())));
}
