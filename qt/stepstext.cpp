#include "stepstext.h"

#include "qtext.h"
#include "texts.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <optional>
#include <utility>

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

// Whether C would end a block of the document: each drawn line is one
// block, which the copy maps back to its line.
bool EndsBlock(char16_t c) {
  return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// Returns Text with the characters that would end a block as spaces.
QString OneBlock(std::u16string_view text) {
  QString block = ToQString(text);
  std::replace_if(block.begin(), block.end(), [](QChar c) { return EndsBlock(c.unicode()); }, u' ');
  return block;
}

// The same, for text that outlives the QString: one that ends no block is
// not copied, as the document copies what it is given.
QString OneBlockView(const std::u16string& text) {
  if (std::any_of(text.begin(), text.end(), EndsBlock)) return OneBlock(text);
  return QString::fromRawData(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

// Returns the part of Line's copied text that its characters From to To,
// as the document holds them, give. In words the runs are the words.
std::u16string LinePart(const DrawnLine& line, std::size_t from, std::size_t to) {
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

// Whether two layouts break the lines alike.
bool SameBreaks(const Layout& a, const Layout& b) {
  return a.width == b.width && a.headingWidth == b.headingWidth && a.words == b.words;
}

// A scroll bar that repaints only when what it draws changes. A key in
// the main window changes the text's count of lines, and so the bar's
// range, nearly every time, while its handle, as short as the style lets
// it be over a long text, stays as it was drawn. A bar is not opaque: each
// repaint draws the window, the text's frame and the bar's container
// beneath it as well, and Qt's own style fills a gradient as tall as the
// bar in pieces on Qt's worker threads; all of it took about as long as
// drawing the lines.
class SteadyScrollBar final : public QScrollBar {
 public:
  using QScrollBar::QScrollBar;

 protected:
  void sliderChange(SliderChange change) override {
    if (change == SliderOrientationChange || !painted_ || Shown() != *painted_) QScrollBar::sliderChange(change);
  }

  void paintEvent(QPaintEvent* event) override {
    painted_ = Shown();
    QScrollBar::paintEvent(event);
  }

 private:
  // Of a range, a value and a page step, what a style draws: the handle,
  // and the arrows it may grey at either end.
  struct Look {
    QRect handle;
    bool atMinimum = false;
    bool atMaximum = false;

    friend bool operator==(const Look&, const Look&) = default;
  };

  [[nodiscard]] Look Shown() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return {style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
            option.sliderValue == option.minimum, option.sliderValue == option.maximum};
  }

  std::optional<Look> painted_;
};

}  // namespace

StepsText::StepsText(QWidget* parent) : QPlainTextEdit(parent) {
  setReadOnly(true);
  // The keyboard selects too (Shift with the arrows), and a screen reader
  // follows a caret through the lines.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // The core breaks the lines; one wider than the view, which it could not
  // break, scrolls.
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setUndoRedoEnabled(false);
  setTabChangesFocus(true);
  auto* bar = new SteadyScrollBar(Qt::Vertical);
  setVerticalScrollBar(bar);
  // Qt's text edit pages through its lines as the view shows them, by the
  // bar it made itself; the bar that takes its place pages the same way.
  // Where the handler has no name to connect by, the bar's own page step
  // serves: with no line wrapped it is the lines in view.
  if (metaObject()->indexOfSlot("_q_verticalScrollbarActionTriggered(int)") >= 0) {
    connect(bar, SIGNAL(actionTriggered(int)), this, SLOT(_q_verticalScrollbarActionTriggered(int)));
  }
  // The window's font, larger.
  QFont textFont = font();
  textFont.setPixelSize(kStepsTextPixelHeight);
  // Latin, Cyrillic and digits need no shaping; without it the long lines
  // of a long input are laid out in half the time.
  textFont.setStyleStrategy(QFont::PreferNoShaping);
  setFont(textFont);
  MeasureCharacters();
  // Every font of the text is sized in pixels, which no device's DPI
  // changes; given the view as its device, the layout would ask the view
  // its DPI for every run it lays out or draws.
  document()->documentLayout()->setPaintDevice(nullptr);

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

void StepsText::MeasureCharacters() {
  digitWidth_ = std::max<qreal>(QFontMetricsF(font()).horizontalAdvance(u'0'), 1);
  QFont bold = font();
  bold.setWeight(QFont::Bold);
  const QString letters = ToQString(texts::kHeadingLetters);
  headingLetterWidth_ = std::max<qreal>(QFontMetricsF(bold).horizontalAdvance(letters) / letters.size(), 1);
}

Layout StepsText::LayoutFor(bool words) const {
  // The view's width as if no scroll bar showed, less a vertical one
  // whether or not it shows: the bar that comes with a longer text would
  // otherwise break the lines again as they are shown. Less the margins
  // and the caret, which the layout leaves free.
  const qreal room = maximumViewportSize().width() - verticalScrollBar()->sizeHint().width() -
                     2 * document()->documentMargin() - cursorWidth();
  const auto characters = [room](qreal width) { return static_cast<std::size_t>(std::max<qreal>(room / width, 0)); };
  return {characters(digitWidth_), words, characters(headingLetterWidth_)};
}

void StepsText::Draw(QTextCursor& cursor, const DrawnLine& line) {
  // The line goes in as one piece of text, and its runs' formats are laid
  // over it by the block's layout: in the document each run would be an
  // edit of its own, with its bookkeeping, and a piece to take out again
  // when the line changes.
  QString text;
  QList<QTextLayout::FormatRange> formats;
  for (const StepRun& run : line.runs) {
    const QString runText = OneBlockView(run.text);
    if (run.kind != RunKind::Plain) {
      formats.append({static_cast<int>(text.size()), static_cast<int>(runText.size()),
                      runFormats_[static_cast<std::size_t>(run.kind)]});
    }
    text += runText;
  }
  cursor.insertText(text, line.kind == DrawnKind::Heading ? headingFormat_ : QTextCharFormat());
  cursor.block().layout()->setFormats(formats);
}

void StepsText::ShowSteps(Steps steps) {
  const Layout layout = LayoutFor(layout_.words);
  if (SameBreaks(layout, layout_) && steps == steps_) return;
  steps_ = std::move(steps);
  layout_ = layout;
  ShowLines(DrawnLines(steps_, layout_));
}

void StepsText::Relayout(const Layout& layout) {
  if (SameBreaks(layout, layout_)) return;
  layout_ = layout;
  ShowLines(DrawnLines(steps_, layout_));
}

void StepsText::SetWords(bool words) { Relayout(LayoutFor(words)); }

void StepsText::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  Relayout(LayoutFor(layout_.words));
}

void StepsText::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  if (event->type() != QEvent::FontChange) return;
  MeasureCharacters();
  Relayout(LayoutFor(layout_.words));
}

void StepsText::ShowLines(std::vector<DrawnLine> lines) {
  const int scrolled = verticalScrollBar()->value();
  // The new lines stand before the document hears of them: a screen
  // reader told of the change reads the new text.
  const std::vector<DrawnLine> shown = std::exchange(shownLines_, std::move(lines));
  readable_.made = false;
  QTextCursor cursor(document());
  // Set, not moved: a cursor that moves lays out the block it stands in
  // first, which is about to change.
  const auto end = [this] { return document()->characterCount() - 1; };
  // In one edit: the document never stands empty, which would hide the
  // scroll bars, and the layout hears of the change once. It forgets the
  // layout of every line from the first changed one on; those in view are
  // laid out again when they are drawn.
  cursor.beginEditBlock();
  // A new document holds one empty block.
  const std::size_t blocks = std::max<std::size_t>(shown.size(), 1);
  QTextBlock block = document()->firstBlock();
  for (std::size_t i = 0; i < shownLines_.size(); ++i) {
    const bool changed = i >= shown.size() || !(shownLines_[i] == shown[i]);
    if (i >= blocks) {
      cursor.setPosition(end());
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
      Draw(cursor, shownLines_[i]);
    }
    block = block.next();
  }
  if (block.isValid()) {
    // Fewer lines than before: the rest goes, with the line end before it
    // (none before the first, when no line is left: a mistake in the
    // calculations; the empty block left then keeps no formats).
    cursor.setPosition(std::max(block.position() - 1, 0));
    cursor.setPosition(end(), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    if (shownLines_.empty()) cursor.block().layout()->clearFormats();
  }
  cursor.endEditBlock();
  // The caret at the start: a screen reader that comes to the text reads
  // the first line, not the answer's.
  if (textCursor().position() != 0 || textCursor().hasSelection()) {
    cursor.setPosition(0);
    setTextCursor(cursor);
  }
  verticalScrollBar()->setValue(scrolled);
}

QString StepsText::AllText() const { return ToQString(DrawnText(shownLines_, u"\n", Words())); }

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
      copied += ToQString(LinePart(shownLines_[index], static_cast<std::size_t>(start), static_cast<std::size_t>(end)));
    }
  }
  return copied;
}

const StepsText::Readable& StepsText::ReadableMap() const {
  if (readable_.made) return readable_;
  readable_.text.clear();
  readable_.spans.clear();
  int position = 0;  // in the document
  for (std::size_t i = 0; i < shownLines_.size(); ++i) {
    if (i > 0) {
      readable_.text += u'\n';
      ++position;
    }
    // Run by run, as the core reads each: where one reads otherwise than
    // it is drawn, the offsets part.
    for (const StepRun& run : shownLines_[i].runs) {
      const QString drawn = OneBlock(run.text);
      const QString read = OneBlock(ReadableLineText({DrawnKind::Line, {run}, {}}));
      if (read != drawn) {
        readable_.spans.push_back({position, static_cast<int>(drawn.size()), static_cast<int>(readable_.text.size()),
                                   static_cast<int>(read.size())});
      }
      readable_.text += read;
      position += static_cast<int>(drawn.size());
    }
  }
  readable_.made = true;
  return readable_;
}

const QString& StepsText::ReadableText() const { return ReadableMap().text; }

int StepsText::Carry(const std::vector<ReadSpan>& spans, int place, int ReadSpan::*fromStart, int ReadSpan::*fromLength,
                     int ReadSpan::*toStart, int ReadSpan::*toLength) {
  const auto after = std::upper_bound(spans.begin(), spans.end(), place,
                                      [&](int at, const ReadSpan& span) { return at < span.*fromStart; });
  if (after == spans.begin()) return place;
  const ReadSpan& span = *std::prev(after);
  const int inside = place - span.*fromStart;
  const int from = span.*fromLength;
  const int to = span.*toLength;
  if (inside >= from) return span.*toStart + to + inside - from;
  // The digits end the run in both texts; the words before them in the
  // longer one stand for the run's start.
  const int digit = std::clamp(inside - std::max(from - to, 0), 0, std::min(from, to));
  return span.*toStart + (digit == 0 ? 0 : std::max(to - from, 0) + digit);
}

int StepsText::ReadableOffset(int position) const {
  return Carry(ReadableMap().spans, position, &ReadSpan::position, &ReadSpan::drawn, &ReadSpan::offset, &ReadSpan::read);
}

int StepsText::DocumentPosition(int offset) const {
  return Carry(ReadableMap().spans, offset, &ReadSpan::offset, &ReadSpan::read, &ReadSpan::position, &ReadSpan::drawn);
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
