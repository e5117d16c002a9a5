// Tests of the window "Ход решения" through real key events: where F7 opens
// it, how it follows the main window, what it draws and what a copy gives.
//   RADIXON_SCREENSHOT=FILE.png  where the screenshot function keeps its
//                                picture of the steps of "1a" in base 16
#include "accessibility.h"
#include "form.h"
#include "qtext.h"
#include "startup.h"
#include "tform1.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QtMath>
#include <QPlainTextEdit>

namespace {

// The steps of "1a" in base 16 to base 2, as copied.
const QString kSteps1aTo2 = QStringLiteral(
    "Перевод в десятичную систему\n"
    "1a₁₆ = 1·16¹ + 10·16⁰ = 16 + 10 = 26₁₀\n"
    "\n"
    "Перевод из десятичной системы в систему с основанием 2\n"
    "26 : 2 = 13, остаток 0\n"
    "13 : 2 = 6, остаток 1\n"
    "6 : 2 = 3, остаток 0\n"
    "3 : 2 = 1, остаток 1\n"
    "1 : 2 = 0, остаток 1\n"
    "Остатки снизу вверх: 11010₂\n"
    "\n"
    "Быстрый перевод по группам битов\n"
    "Каждую цифру записываем тетрадой: 1₁₆ = 0001₂, a₁₆ = 1010₂\n"
    "1a₁₆ = 0001 1010₂ = 11010₂\n"
    "\n"
    "Ответ: 1a₁₆ = 11010₂");

// Returns the text of a document as drawn: each lowered run as _{…}, each
// raised one as ^{…}, each bold one as *…*, lines ended by LF.
QString Drawn(const QTextDocument& document) {
  QStringList lines;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    QString line;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      const QString text = it.fragment().text();
      if (format.verticalAlignment() == QTextCharFormat::AlignSubScript) {
        line += QStringLiteral("_{%1}").arg(text);
      } else if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript) {
        line += QStringLiteral("^{%1}").arg(text);
      } else if (format.fontWeight() >= QFont::Bold) {
        line += QStringLiteral("*%1*").arg(text);
      } else {
        line += text;
      }
    }
    lines << line;
  }
  return lines.join(u'\n');
}

QString LastLine(const QString& text) { return text.section(u'\n', -1); }

// Returns the lowest and the highest row of Rect in Image that hold a dark
// pixel.
std::pair<int, int> InkRows(const QImage& image, const QRect& rect) {
  int top = -1;
  int bottom = -1;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      if (qGray(image.pixel(x, y)) >= 128) continue;
      if (top < 0) top = y;
      bottom = y;
    }
  }
  return {top, bottom};
}

}  // namespace

class StepsWindowTest : public QObject {
  Q_OBJECT

 private:
  TForm1* form_ = nullptr;

  template <class T>
  T* Find(QObject* parent, const QString& name) const {
    T* object = parent->findChild<T*>(name);
    if (!object) qFatal("no object named %s", qPrintable(name));
    return object;
  }
  QLineEdit* Input() const { return Find<QLineEdit>(form_, QStringLiteral("LabeledEdit1")); }
  QComboBox* Selector() const { return Find<QComboBox>(form_, QStringLiteral("ComboBox1")); }
  // Null until F7 first made it.
  QWidget* Steps() const { return form_->findChild<QWidget*>(ToQString(kStepsFormName)); }
  QComboBox* TargetList() const { return Find<QComboBox>(Steps(), QStringLiteral("ComboBox2")); }
  QPlainTextEdit* Text() const { return Find<QPlainTextEdit>(Steps(), QStringLiteral("RichEdit1")); }

  // Sends a key to the active window, to whatever has the focus there, as
  // the user's keyboard would.
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* active = QApplication::activeWindow();
    QVERIFY(active != nullptr);
    QTest::keyClick(active->windowHandle(), key, modifiers);
  }

  void ActivateMain() {
    form_->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), form_);
  }

  // Types Text into the main window's input, which has the focus there.
  void TypeInMain(const QString& text) {
    ActivateMain();
    QCOMPARE(QApplication::focusWidget(), Input());
    for (const QChar c : text) QTest::keyClick(form_->windowHandle(), c.toLatin1());
  }

  // F7 in the main window.
  void OpenSteps() {
    ActivateMain();
    Press(Qt::Key_F7);
    QVERIFY(Steps() != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(Steps()));
  }

  // "1a" in base 16, and the steps to base 2 shown.
  void Open1aInBase16() {
    Selector()->setCurrentIndex(BaseListIndex(16));
    TypeInMain(QStringLiteral("1a"));
    OpenSteps();
  }

  QString Clipboard() const { return QApplication::clipboard()->text(); }

 private slots:
  void initTestCase() {
    QVERIFY(InstallRussianTranslations(*QCoreApplication::instance()));
    InstallAccessibility();
  }

  void init() {
    form_ = new TForm1;
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
  }

  void cleanup() {
    delete form_;
    form_ = nullptr;
  }

  // Where the main window stands: with room on its right, the window opens
  // there; with room only on its left, there; with room on neither side,
  // against the screen's right edge. Its top is level with the main
  // window's.
  void opensBesideWithTheFocusOnTheList_data() {
    QTest::addColumn<QString>("side");
    QTest::newRow("room on the right") << "right";
    QTest::newRow("room on the left only") << "left";
    QTest::newRow("room on neither side") << "neither";
  }

  void opensBesideWithTheFocusOnTheList() {
    QFETCH(QString, side);
    const QRect screen = form_->screen()->availableGeometry();
    const QSize stepsFrame = QSize(kStepsClientWidth, kStepsClientHeight) + form_->frameGeometry().size() -
                             form_->geometry().size();
    QVERIFY(form_->frameGeometry().width() + stepsFrame.width() <= screen.width());
    const int mainWidth = form_->frameGeometry().width();
    const int mainLeft = side == "right"  ? screen.left()
                         : side == "left" ? screen.right() + 1 - mainWidth
                                          : screen.left() + (screen.width() - mainWidth) / 2;
    form_->move(mainLeft, screen.top() + 20);
    QTRY_COMPARE(form_->frameGeometry().topLeft(), QPoint(mainLeft, screen.top() + 20));

    OpenSteps();
    QWidget* steps = Steps();
    const QRect main = form_->frameGeometry();
    const QRect placed = steps->frameGeometry();
    QCOMPARE(placed.size(), stepsFrame);
    QCOMPARE(placed.top(), main.top());
    if (side == "right") {
      QCOMPARE(placed.left(), main.right() + 1);
    } else if (side == "left") {
      QCOMPARE(placed.right() + 1, main.left());
    } else {
      QVERIFY(main.left() - screen.left() < placed.width());
      QCOMPARE(placed.right(), screen.right());
    }
    QVERIFY(screen.contains(placed));
    QCOMPARE(QApplication::focusWidget(), TargetList());
    QCOMPARE(TargetList()->currentText(), QStringLiteral("2"));

    // A window of the program, not a dialog that holds the main one.
    QCOMPARE(steps->windowTitle(), QStringLiteral("Ход решения"));
    QCOMPARE(steps->parentWidget(), form_);
    QCOMPARE(steps->windowModality(), Qt::NonModal);
    QVERIFY(steps->minimumSize() != steps->maximumSize());
    QVERIFY(form_->isEnabled());
  }

  void followsEveryChangeInTheMainWindow() {
    OpenSteps();
    QCOMPARE(LastLine(Drawn(*Text()->document())), QStringLiteral("Ответ: 0_{10} = 0_{2}"));

    TypeInMain(QStringLiteral("5"));
    QCOMPARE(LastLine(Drawn(*Text()->document())), QStringLiteral("Ответ: 5_{10} = 101_{2}"));
    QApplication::clipboard()->setText(QStringLiteral("1"));
    Press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(LastLine(Drawn(*Text()->document())), QStringLiteral("Ответ: 51_{10} = 110011_{2}"));
    Press(Qt::Key_Z, Qt::ControlModifier);  // undo
    QCOMPARE(Input()->text(), QStringLiteral("5"));
    QCOMPARE(LastLine(Drawn(*Text()->document())), QStringLiteral("Ответ: 5_{10} = 101_{2}"));
    TypeInMain(QStringLiteral("f"));
    QCOMPARE(LastLine(Drawn(*Text()->document())), QStringLiteral("Ответ: 5f_{10} = 1000001_{2}"));
    Selector()->setCurrentIndex(BaseListIndex(16));
    QCOMPARE(LastLine(Drawn(*Text()->document())), QStringLiteral("Ответ: 5f_{16} = 1011111_{2}"));
    // The main window keeps its own fields.
    QCOMPARE(Find<QLineEdit>(form_, QStringLiteral("Edit16"))->text(), QStringLiteral("1011111"));
  }

  void aNewTargetRedrawsAndIsKeptWhileTheProgramRuns() {
    Open1aInBase16();
    Press(Qt::Key_Down);  // in the closed list, which has the focus
    QCOMPARE(TargetList()->currentText(), QStringLiteral("3"));
    QCOMPARE(Drawn(*Text()->document()), QStringLiteral("*Перевод в десятичную систему*\n"
                                                        "1a_{16} = 1·16^{1} + 10·16^{0} = 16 + 10 = 26_{10}\n"
                                                        "\n"
                                                        "*Перевод из десятичной системы в систему с основанием 3*\n"
                                                        "26 : 3 = 8, остаток 2\n"
                                                        "8 : 3 = 2, остаток 2\n"
                                                        "2 : 3 = 0, остаток 2\n"
                                                        "Остатки снизу вверх: 222_{3}\n"
                                                        "\n"
                                                        "Ответ: 1a_{16} = 222_{3}"));

    Press(Qt::Key_Escape);
    QTRY_VERIFY(!Steps()->isVisible());
    QVERIFY(form_->isVisible());
    OpenSteps();
    QCOMPARE(TargetList()->currentText(), QStringLiteral("3"));
    QCOMPARE(QApplication::focusWidget(), TargetList());
  }

  // Closed, the window works nothing out; shown again, it catches up.
  void escapeClosesIt() {
    OpenSteps();
    Press(Qt::Key_Escape);
    QTRY_VERIFY(!Steps()->isVisible());
    TypeInMain(QStringLiteral("7"));
    QCOMPARE(LastLine(Drawn(*Text()->document())), QStringLiteral("Ответ: 0_{10} = 0_{2}"));
    OpenSteps();
    QCOMPARE(LastLine(Drawn(*Text()->document())), QStringLiteral("Ответ: 7_{10} = 111_{2}"));
  }

  void closesWithTheMainWindow() {
    OpenSteps();
    QWidget* steps = Steps();
    QVERIFY(form_->close());
    QVERIFY(!steps->isVisible());
  }

  void copiesAllAsThePlainText() {
    Open1aInBase16();
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Text());
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Clipboard(), kSteps1aTo2);
    // The text keeps what it shows.
    QVERIFY(Text()->isReadOnly());
    const QString shown = Drawn(*Text()->document());
    Press(Qt::Key_X);
    Press(Qt::Key_Delete);
    QCOMPARE(Drawn(*Text()->document()), shown);
    QVERIFY(Text()->toPlainText().startsWith(QStringLiteral("Перевод в десятичную систему\n1a16")));
  }

  // A selection from within an index, across an exponent, to within the
  // next line; once with Ctrl+C, once with the context menu's command.
  void copiesAPartAsThePlainText_data() {
    QTest::addColumn<bool>("contextMenu");
    QTest::newRow("Ctrl+C") << false;
    QTest::newRow("context menu") << true;
  }

  void copiesAPartAsThePlainText() {
    QFETCH(bool, contextMenu);
    Open1aInBase16();
    Press(Qt::Key_Tab);
    QTextCursor cursor(Text()->document());
    // The second line's "6 = 1·16¹ + 10·16⁰ = 16 + 10 = 26₁₀" and the next
    // two lines' first character.
    const int lineStart = Text()->document()->findBlockByNumber(1).position();
    cursor.setPosition(lineStart + 3);
    cursor.setPosition(Text()->document()->findBlockByNumber(3).position() + 1, QTextCursor::KeepAnchor);
    Text()->setTextCursor(cursor);
    QApplication::clipboard()->clear();
    if (contextMenu) {
      std::unique_ptr<QMenu> menu(Text()->createStandardContextMenu());
      auto* copy = Find<QAction>(menu.get(), QStringLiteral("edit-copy"));
      QVERIFY(copy->isEnabled());
      copy->trigger();
    } else {
      Press(Qt::Key_C, Qt::ControlModifier);
    }
    QCOMPARE(Clipboard(), QStringLiteral("₆ = 1·16¹ + 10·16⁰ = 16 + 10 = 26₁₀\n\nП"));

    // Within one line, from a base's digits to an exponent's.
    cursor.setPosition(lineStart + 9);
    cursor.setPosition(lineStart + 12, QTextCursor::KeepAnchor);
    Text()->setTextCursor(cursor);
    Press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Clipboard(), QStringLiteral("16¹"));
  }

  // Every character drawn has a glyph in the font it is drawn in: no
  // fallback to another font, no empty box.
  void everyCharacterHasAGlyph_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("target");
    QTest::newRow("1a in base 16 to 2") << "1a" << 16 << 2;
    QTest::newRow("1g in base 10: a character named") << "1g" << 10 << 2;
    QTest::newRow("space and 5: negative, 16 bits") << " 5" << 10 << 16;
    QTest::newRow("the most negative value") << "8000000000000000" << 16 << 8;
    QTest::newRow("twenty nines: wrapped") << QString(20, u'9') << 10 << 7;
    QTest::newRow("300 characters: weights repeat") << QString(300, u'1') << 2 << 10;
  }

  void everyCharacterHasAGlyph() {
    QFETCH(QString, input);
    QFETCH(int, base);
    QFETCH(int, target);
    Selector()->setCurrentIndex(BaseListIndex(static_cast<Radix>(base)));
    Input()->setText(input);
    OpenSteps();
    TargetList()->setCurrentIndex(BaseListIndex(static_cast<Radix>(target)));
    const QTextDocument& document = *Text()->document();
    QCOMPARE(QFontInfo(document.defaultFont()).family(), QStringLiteral("Liberation Sans"));
    int checked = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QFont font = it.fragment().charFormat().font().resolve(document.defaultFont());
        const QFontMetrics metrics(font);
        for (const char32_t c : it.fragment().text().toUcs4()) {
          QVERIFY2(metrics.inFontUcs4(c), qPrintable(QStringLiteral("U+%1").arg(c, 4, 16, QLatin1Char('0'))));
          ++checked;
        }
      }
    }
    QVERIFY(checked > 100);
  }

  // Indices are drawn lower than the digits they follow, exponents higher;
  // no line is wrapped, a long one scrolls.
  void indicesAndExponentsAreLoweredAndRaised() {
    Open1aInBase16();
    QPlainTextEdit* text = Text();
    const QImage image = text->viewport()->grab().toImage();
    const int line = text->document()->findBlockByNumber(1).position();
    // The part of the picture from Position to Position + Length.
    const auto area = [&](int position, int length) {
      QTextCursor cursor(text->document());
      cursor.setPosition(position);
      const QRect start = text->cursorRect(cursor);
      cursor.setPosition(position + length);
      const QRect end = text->cursorRect(cursor);
      const qreal ratio = image.devicePixelRatio();
      return QRect(QPoint(qRound((start.left() + 1) * ratio), qRound(start.top() * ratio)),
                   QPoint(qRound((end.left() - 1) * ratio), qRound(end.bottom() * ratio)));
    };
    const auto [plainTop, plainBottom] = InkRows(image, area(line, 2));           // 1a
    const auto [indexTop, indexBottom] = InkRows(image, area(line + 2, 2));       // ₁₆
    const auto [baseTop, baseBottom] = InkRows(image, area(line + 9, 2));          // the 16 of 16¹
    const auto [exponentTop, exponentBottom] = InkRows(image, area(line + 11, 1)); // ¹
    QVERIFY(plainTop >= 0 && indexTop >= 0 && baseTop >= 0 && exponentTop >= 0);
    QVERIFY2(indexBottom > plainBottom, "the index is not lowered");
    QVERIFY2(indexBottom - indexTop < plainBottom - plainTop, "the index is not smaller");
    QVERIFY2(exponentTop < baseTop, "the exponent is not raised");
    QVERIFY2(exponentBottom - exponentTop < baseBottom - baseTop, "the exponent is not smaller");

    Input()->setText(QString(64, u'1'));
    Selector()->setCurrentIndex(BaseListIndex(2));
    QCOMPARE(text->lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(text->horizontalScrollBar()->maximum() > 0);
  }

  // The line of the terms of a long input is drawn only where it is in
  // view; what shows there, a selection too, is what the whole line drawn
  // shows, at any scroll.
  void aLongLineShowsAsTheWholeLineDrawn() {
    Selector()->setCurrentIndex(BaseListIndex(16));
    Input()->setText(QStringLiteral("9ag0z6362af10zga5d106hcafg0ba5z1988df99z718z31c33d25ccchbgze1166"));
    OpenSteps();
    QPlainTextEdit* text = Text();
    const QTextBlock terms = text->document()->findBlockByNumber(1);
    QVERIFY(terms.length() > 3000);
    QTextCursor selection(terms);
    selection.setPosition(terms.position() + 1500);
    selection.setPosition(text->document()->findBlockByNumber(3).position() + 10, QTextCursor::KeepAnchor);
    text->setTextCursor(selection);
    QWidget* steps = Steps();
    const QSize size = steps->size();
    // Laid out, so that the line can be scrolled to its end.
    text->viewport()->grab();
    // The start, where the selection starts, the end.
    const int selected = qRound(terms.layout()->lineAt(0).cursorToX(1500));
    for (const int scrolled : {0, selected - 200, text->horizontalScrollBar()->maximum()}) {
      text->viewport()->grab();
      text->horizontalScrollBar()->setValue(scrolled);
      QCOMPARE(text->horizontalScrollBar()->value(), scrolled);
      const QImage part = text->viewport()->grab().toImage();
      steps->resize(qCeil(text->document()->documentLayout()->documentSize().width()) + 100, size.height());
      text->viewport()->grab();
      QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
      const QImage whole = text->viewport()->grab().toImage();
      steps->resize(size);
      // Less the right margin, where a view narrower than the document
      // keeps the mark of a selection past the line's end clear.
      const qreal ratio = part.devicePixelRatio();
      const int margin = qCeil((text->document()->documentMargin() + text->cursorWidth()) * ratio);
      const QRect compared(0, 0, part.width() - margin, part.height());
      QCOMPARE(whole.copy(compared.translated(qRound(scrolled * ratio), 0)), part.copy(compared));
    }
  }

  // The window as kStepsControls describes it, at its first size and made
  // larger: the text fills what the list leaves.
  void builtAsDescribed() {
    OpenSteps();
    QWidget* steps = Steps();
    QCOMPARE(steps->size(), QSize(kStepsClientWidth, kStepsClientHeight));
    QCOMPARE(steps->minimumSize(), QSize(kStepsMinimumWidth, kStepsMinimumHeight));
    for (const QSize size : {QSize(kStepsClientWidth, kStepsClientHeight), QSize(700, 520)}) {
      steps->resize(size);
      QList<QWidget*> order;
      for (const ControlEntry& entry : kStepsControls) {
        auto* control = Find<QWidget>(steps, ToQString(entry.name));
        order << control;
        const Rect rect = FilledRect(entry, size.width(), size.height());
        QCOMPARE(control->pos(), QPoint(rect.x, rect.y));
        QCOMPARE(control->height(), rect.height);
        QVERIFY(control->width() >= rect.width);
        switch (entry.kind) {
          case ControlKind::Caption: {
            auto* label = qobject_cast<QLabel*>(control);
            QVERIFY(label != nullptr);
            QCOMPARE(label->text(), ToQString(entry.caption));
            QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->width());
            break;
          }
          case ControlKind::BaseList: {
            auto* list = qobject_cast<QComboBox*>(control);
            QVERIFY(list != nullptr);
            QCOMPARE(list->count(), 15);
            QCOMPARE(list->itemText(0), QStringLiteral("2"));
            QCOMPARE(list->itemText(14), QStringLiteral("16"));
            QVERIFY(!list->isEditable());
            break;
          }
          case ControlKind::StepsText:
            QVERIFY(qobject_cast<QPlainTextEdit*>(control) != nullptr);
            QCOMPARE(control->width(), rect.width);
            break;
          default:
            QFAIL("a kind of control the steps window has no place for");
        }
      }
      QCOMPARE(order[0]->property("text").toString(), QStringLiteral("Перевести в систему:"));
    }
    // Tab goes from the list to the text and back.
    QCOMPARE(QApplication::focusWidget(), TargetList());
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Text());
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), TargetList());
  }

  // What a screen reader is given: the list with its caption and its value,
  // the text with what it shows.
  void screenReaderFindsTheCaptionAndTheText() {
    Open1aInBase16();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(TargetList());
    QCOMPARE(list->text(QAccessible::Description), QStringLiteral("Перевести в систему:"));
    QCOMPARE(list->text(QAccessible::Value), QStringLiteral("2"));
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(Text());
    QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Ход решения"));
    QAccessibleTextInterface* content = text->textInterface();
    QVERIFY(content != nullptr);
    QVERIFY(content->text(0, content->characterCount()).contains(QStringLiteral("26 : 2 = 13, остаток 0")));
  }

  // The screenshot for the README: the steps of "1a" in base 16 to 2.
  void screenshot() {
    Open1aInBase16();
    QCoreApplication::processEvents();
    QWidget* steps = Steps();
    QPixmap picture = steps->screen()->grabWindow(steps->winId());
    if (picture.isNull()) picture = steps->grab();
    QCOMPARE(picture.deviceIndependentSize().toSize(), steps->size());
    const QString file = qEnvironmentVariable("RADIXON_SCREENSHOT");
    if (!file.isEmpty()) QVERIFY(picture.save(file));
  }
};

QTEST_MAIN(StepsWindowTest)
#include "steps_window_test.moc"
