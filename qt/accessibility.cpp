#include "accessibility.h"

#include "baseselector.h"
#include "stepstext.h"
#include "warningline.h"

#include <QAbstractItemView>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextBlock>

namespace {

// The base selector as Qt's own combo box interface shows it (the current
// item as its name, the drop-down list as its child, opening the list as
// its action), with the base as a value besides. Orca drops a combo box's
// name change as redundant, and Qt 6.4's combo box has no selection
// interface: a value change is the one way a new base chosen with the
// arrow keys is heard. Qt does not export its combo box interface, so this
// one repeats the little of it that a non-editable combo box uses.
class BaseSelectorAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit BaseSelectorAccessible(QComboBox* selector) : QAccessibleWidget(selector, QAccessible::ComboBox) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  int childCount() const override { return 1; }

  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(selector()->view()) : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    return child && child->object() == selector()->view() ? 0 : -1;
  }

  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  // On Linux a combo box is named by its current item; its caption is the
  // description, which Orca speaks after the value.
  QString text(QAccessible::Text text) const override {
    if (text == QAccessible::Name || text == QAccessible::Value) return selector()->currentText();
    return QAccessibleWidget::text(text);
  }

  QStringList actionNames() const override {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action != showMenuAction() && action != pressAction()) return QAccessibleWidget::doAction(action);
    if (selector()->view()->isVisible()) {
      selector()->hidePopup();
    } else {
      selector()->showPopup();
    }
  }

  QVariant currentValue() const override { return selector()->currentText().toInt(); }

  void setCurrentValue(const QVariant& value) override {
    const int index = selector()->findText(QString::number(value.toInt()));
    if (index >= 0) selector()->setCurrentIndex(index);
  }

  QVariant minimumValue() const override { return selector()->itemText(0).toInt(); }
  QVariant maximumValue() const override { return selector()->itemText(selector()->count() - 1).toInt(); }
  QVariant minimumStepSize() const override { return 1; }

 private:
  QComboBox* selector() const { return static_cast<QComboBox*>(widget()); }
};

// The warning line as a notification: Orca announces one when it comes
// into view. A changed name or description, the alert event and the alert
// role are all ignored or dropped.
class WarningLineAccessible final : public QAccessibleWidget {
 public:
  explicit WarningLineAccessible(QLabel* line) : QAccessibleWidget(line, QAccessible::Notification) {}

  QString text(QAccessible::Text text) const override {
    if (text == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
    return QAccessibleWidget::text(text);
  }
};

// A worked text as its readable text (StepsText::ReadableText): with the
// words off, an index or an exponent is heard apart from the digits before
// it, where Qt's own interface would give the document's text, in which
// "103₁₀" reads "10310". Every offset is the readable text's; the caret and
// the selection are the document's, carried over run by run. Lines are
// never wrapped, so a line of the text is a line of the view. The AT-SPI
// bridge asks for the caret when it tells of a move, so the caret it tells
// is this one.
class StepsTextAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit StepsTextAccessible(StepsText* text) : QAccessibleWidget(text, QAccessible::EditableText) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.selectableText = true;
    state.multiLine = true;
    return state;
  }

  QString text(QAccessible::Text text) const override {
    if (text == QAccessible::Value) return Text()->ReadableText();
    return QAccessibleWidget::text(text);
  }

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = Text()->textCursor();
    if (selectionIndex != 0 || !cursor.hasSelection()) return;
    *startOffset = Text()->ReadableOffset(cursor.selectionStart());
    *endOffset = Text()->ReadableOffset(cursor.selectionEnd());
  }

  int selectionCount() const override { return Text()->textCursor().hasSelection() ? 1 : 0; }

  void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }

  void removeSelection(int selectionIndex) override {
    if (selectionIndex != 0) return;
    QTextCursor cursor = Text()->textCursor();
    cursor.clearSelection();
    Text()->setTextCursor(cursor);
  }

  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    if (selectionIndex != 0) return;
    QTextCursor cursor = Text()->textCursor();
    cursor.setPosition(Position(startOffset));
    cursor.setPosition(Position(endOffset), QTextCursor::KeepAnchor);
    Text()->setTextCursor(cursor);
  }

  int cursorPosition() const override { return Text()->ReadableOffset(Text()->textCursor().position()); }

  void setCursorPosition(int position) override {
    QTextCursor cursor = Text()->textCursor();
    cursor.setPosition(Position(position));
    Text()->setTextCursor(cursor);
  }

  QString text(int startOffset, int endOffset) const override {
    const QString& readable = Text()->ReadableText();
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, readable.size());
    const qsizetype end = endOffset < 0 ? readable.size() : std::clamp<qsizetype>(endOffset, start, readable.size());
    return readable.mid(start, end - start);
  }

  int characterCount() const override { return static_cast<int>(Text()->ReadableText().size()); }

  // The character drawn at the offset; the words an index is read with
  // stand where its first digit is drawn.
  QRect characterRect(int offset) const override {
    QTextCursor cursor(Text()->document());
    cursor.setPosition(Position(offset));
    QRect rect = Text()->cursorRect(cursor);
    if (!cursor.atBlockEnd()) {
      cursor.movePosition(QTextCursor::NextCharacter);
      rect.setRight(std::max(rect.left(), Text()->cursorRect(cursor).left() - 1));
    }
    return rect.translated(Text()->viewport()->mapToGlobal(QPoint(0, 0)));
  }

  int offsetAtPoint(const QPoint& point) const override {
    const QPoint inView = Text()->viewport()->mapFromGlobal(point);
    if (!Text()->viewport()->rect().contains(inView)) return -1;
    return Text()->ReadableOffset(Text()->cursorForPosition(inView).position());
  }

  // Scrolls the lines of Start to End into view, the caret left where it is.
  void scrollToSubstring(int startIndex, int endIndex) override {
    QTextCursor cursor(Text()->document());
    for (const int offset : {endIndex, startIndex}) {
      cursor.setPosition(Position(offset));
      if (!Text()->viewport()->rect().contains(Text()->cursorRect(cursor))) {
        // A plain text edit scrolls by lines.
        Text()->verticalScrollBar()->setValue(cursor.blockNumber());
      }
    }
  }

  // One run of the text's own font: what the drawing changes (lowered,
  // raised) the readable text says in words.
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    if (offset < 0 || offset > *endOffset) *startOffset = *endOffset = -1;
    return {};
  }

 private:
  StepsText* Text() const { return static_cast<StepsText*>(widget()); }

  // The document's position of a readable offset, within the document.
  int Position(int offset) const {
    const int last = Text()->document()->characterCount() - 1;
    return std::clamp(Text()->DocumentPosition(std::max(offset, 0)), 0, std::max(last, 0));
  }
};

// Serves the three controls by their class, which is theirs from the start.
QAccessibleInterface* WindowInterface(const QString& className, QObject* object) {
  if (className == QLatin1StringView(BaseSelector::staticMetaObject.className())) {
    return new BaseSelectorAccessible(static_cast<BaseSelector*>(object));
  }
  if (className == QLatin1StringView(WarningLine::staticMetaObject.className())) {
    return new WarningLineAccessible(static_cast<WarningLine*>(object));
  }
  if (className == QLatin1StringView(StepsText::staticMetaObject.className())) {
    return new StepsTextAccessible(static_cast<StepsText*>(object));
  }
  return nullptr;
}

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(WindowInterface); }
