// Tests of the window "Ход решения" through real key events: where F7 opens
// it, how it follows the main window, what it draws, its check boxes, and
// what a copy, a save and a print give.
//   RADIXON_SCREENSHOT_DIR=DIR  where picturesShowEveryLineWhole keeps its
//                               pictures (steps-horner-qt.png,
//                               steps-words-qt.png, and steps-wide-qt.png
//                               and steps-narrow-qt.png before and after
//                               a resize)
//   RADIXON_PRINT_DIR=DIR       where the print tests keep their PDF files
#include "accessibility.h"
#include "drawn_blocks.h"
#include "file_helpers.h"
#include "filestore.h"
#include "form.h"
#include "qtext.h"
#include "scripted_prompts.h"
#include "startup.h"
#include "steps.h"
#include "stepstext.h"
#include "textprint.h"
#include "tform1.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QtMath>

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
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) lines << DrawnBlock(block);
  return lines.join(u'\n');
}

QString LastLine(const QString& text) { return text.section(u'\n', -1); }

// The steps of Input in Base to Target as a file holds them, broken at
// its width, drawn or in words.
QString FileText(std::u16string_view input, Radix base, Radix target, bool words) {
  return ToQString(DrawnText(DrawnLines(SolutionSteps(input, base, target), {kFileLineWidth, words}), u"\n", words));
}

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

// Prints to a PDF file of the test's in place of the print dialog, on
// pages of Size.
class PdfPrompt final : public PrintPrompt {
 public:
  PdfPrompt(QString path, QPageSize size, QStringList& errors)
      : path_(std::move(path)), size_(std::move(size)), errors_(errors) {}

  bool ChoosePrinter(QPrinter& printer) override {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path_);
    printer.setPageSize(size_);
    return true;
  }
  void ReportError(const QString& message) override { errors_ << message; }

 private:
  QString path_;
  QPageSize size_;
  QStringList& errors_;
};

// Returns the output of a poppler tool (pdftotext, pdffonts) run on a file.
QString Poppler(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(10'000) || process.exitCode() != 0) return QStringLiteral("<%1 failed>").arg(tool);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Returns each page's text of a PDF file as pdftotext reads it: its lines,
// spaces run together, empty lines left out.
QList<QStringList> PdfPages(const QString& path) {
  QList<QStringList> pages;
  const QStringList texts = Poppler(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}).split(u'\f');
  for (const QString& text : texts) {
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
      const QString simple = line.simplified();
      if (!simple.isEmpty()) lines << simple;
    }
    if (!lines.isEmpty()) pages << lines;
  }
  return pages;
}

}  // namespace

class StepsWindowTest : public QObject {
  Q_OBJECT

 private:
  TForm1* form_ = nullptr;
  Answers answers_;
  QStringList printErrors_;
  QTemporaryDir* folder_ = nullptr;

  template <class T>
  T* Find(QObject* parent, const QString& name) const {
    T* object = parent->findChild<T*>(name);
    if (!object) qFatal("no object named %s", qPrintable(name));
    return object;
  }
  QLineEdit* Input() const { return Find<QLineEdit>(form_, QStringLiteral("LabeledEdit1")); }
  QComboBox* Selector() const { return Find<QComboBox>(form_, QStringLiteral("ComboBox1")); }
  // Null until F7 first made it.
  QWidget* Steps() const { return form_->findChild<QWidget*>(ToQString(kStepsForm.name)); }
  QComboBox* TargetList() const { return Find<QComboBox>(Steps(), QStringLiteral("ComboBox2")); }
  QCheckBox* Horner() const { return Find<QCheckBox>(Steps(), QStringLiteral("CheckBox1")); }
  QCheckBox* Words() const { return Find<QCheckBox>(Steps(), QStringLiteral("CheckBox2")); }
  QPlainTextEdit* Text() const { return Find<QPlainTextEdit>(Steps(), QStringLiteral("RichEdit1")); }
  QString PathOf(const QString& name) const { return folder_->filePath(name); }
  // A PDF file printed to, kept where RADIXON_PRINT_DIR says.
  QString PdfPath(const QString& name) const {
    const QString kept = qEnvironmentVariable("RADIXON_PRINT_DIR");
    return kept.isEmpty() ? PathOf(name) : QDir(kept).filePath(name);
  }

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

  // Checks that every block of the text is one line (the widget wraps
  // none) no wider than the view leaves the text, and that nothing scrolls
  // sideways; returns the widest line's length in characters.
  int CheckNoLineWrappedOrWide() const {
    const QPlainTextEdit* text = Text();
    const QTextDocument& document = *text->document();
    const qreal room = text->viewport()->width() - 2 * document.documentMargin();
    int widest = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      // Lays the block out where it is not yet.
      document.documentLayout()->blockBoundingRect(block);
      const QTextLayout& layout = *block.layout();
      const qreal width = layout.lineCount() > 0 ? layout.lineAt(0).naturalTextWidth() : 0;
      const QString where = QStringLiteral("%1 px of %2: %3").arg(width).arg(room).arg(block.text());
      if (layout.lineCount() != 1) QTest::qFail(qPrintable(QStringLiteral("wrapped: ") + where), __FILE__, __LINE__);
      if (width > room) QTest::qFail(qPrintable(QStringLiteral("too wide: ") + where), __FILE__, __LINE__);
      widest = std::max(widest, static_cast<int>(block.text().size()));
    }
    if (text->horizontalScrollBar()->maximum() != 0) QTest::qFail("the text scrolls sideways", __FILE__, __LINE__);
    return widest;
  }

  // The text as copied whole, with Ctrl+A and Ctrl+C in the text.
  QString CopiedWhole() {
    Text()->setFocus();
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_C, Qt::ControlModifier);
    return Clipboard();
  }

 private slots:
  void initTestCase() {
    QVERIFY(InstallRussianTranslations(*QCoreApplication::instance()));
    InstallAccessibility();
  }

  void init() {
    folder_ = new QTemporaryDir;
    QVERIFY(folder_->isValid());
    answers_ = Answers{};
    printErrors_.clear();
    form_ = new TForm1;
    form_->SetSavePrompts(std::make_unique<ScriptedPrompts>(answers_));
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
  }

  void cleanup() {
    delete form_;
    form_ = nullptr;
    delete folder_;
    folder_ = nullptr;
  }

  // Where the main window stands: with room on its right, the window opens
  // there, level with its top; with room only on its left, there; with room
  // on neither side, below it. It covers no part of the main window and
  // keeps its size, which the screen has room for.
  void opensBesideWithTheFocusOnTheList_data() {
    QTest::addColumn<QString>("side");
    QTest::newRow("room on the right") << "right";
    QTest::newRow("room on the left only") << "left";
    QTest::newRow("room on neither side: below") << "neither";
  }

  void opensBesideWithTheFocusOnTheList() {
    QFETCH(QString, side);
    const QRect screen = form_->screen()->availableGeometry();
    const QSize stepsFrame = QSize(kStepsForm.client.width, kStepsForm.client.height) + form_->frameGeometry().size() -
                             form_->geometry().size();
    QVERIFY(form_->frameGeometry().width() + stepsFrame.width() <= screen.width());
    const int mainWidth = form_->frameGeometry().width();
    const int mainLeft = side == "right"  ? screen.left()
                         : side == "left" ? screen.right() + 1 - mainWidth
                                          : screen.left() + (screen.width() - mainWidth) / 2;
    if (side == "neither") QVERIFY2(mainLeft - screen.left() < stepsFrame.width(), "the screen is too wide");
    form_->move(mainLeft, screen.top() + 20);
    QTRY_COMPARE(form_->frameGeometry().topLeft(), QPoint(mainLeft, screen.top() + 20));

    OpenSteps();
    QWidget* steps = Steps();
    const QRect main = form_->frameGeometry();
    const QRect placed = steps->frameGeometry();
    QCOMPARE(placed.size(), stepsFrame);
    QVERIFY(!placed.intersects(main));
    if (side == "right") {
      QCOMPARE(placed.left(), main.right() + 1);
      QCOMPARE(placed.top(), main.top());
    } else if (side == "left") {
      QCOMPARE(placed.right() + 1, main.left());
      QCOMPARE(placed.top(), main.top());
    } else {
      QCOMPARE(placed.top(), main.bottom() + 1);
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
    QTRY_COMPARE(LastLine(Drawn(*Text()->document())), QStringLiteral("Ответ: 5_{10} = 101_{2}"));
    QApplication::clipboard()->setText(QStringLiteral("1"));
    Press(Qt::Key_V, Qt::ControlModifier);
    QTRY_COMPARE(LastLine(Drawn(*Text()->document())), QStringLiteral("Ответ: 51_{10} = 110011_{2}"));
    Press(Qt::Key_Z, Qt::ControlModifier);  // undo
    QCOMPARE(Input()->text(), QStringLiteral("5"));
    QTRY_COMPARE(LastLine(Drawn(*Text()->document())), QStringLiteral("Ответ: 5_{10} = 101_{2}"));
    TypeInMain(QStringLiteral("f"));
    QTRY_COMPARE(LastLine(Drawn(*Text()->document())), QStringLiteral("Ответ: 5f_{10} = 1000001_{2}"));
    Selector()->setCurrentIndex(BaseListIndex(16));
    QTRY_COMPARE(LastLine(Drawn(*Text()->document())), QStringLiteral("Ответ: 5f_{16} = 1011111_{2}"));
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
    Text()->setFocus();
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
    Text()->setFocus();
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
      for (const auto& [text, format] : DrawnStretches(block)) {
        const QFont font = format.font().resolve(document.defaultFont());
        const QFontMetrics metrics(font);
        for (const char32_t c : text.toUcs4()) {
          QVERIFY2(metrics.inFontUcs4(c), qPrintable(QStringLiteral("U+%1").arg(c, 4, 16, QLatin1Char('0'))));
          ++checked;
        }
      }
    }
    QVERIFY(checked > 100);
  }

  // Indices are drawn lower than the digits they follow, exponents higher;
  // no line is wrapped, one wider than the view scrolls.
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

    // Made as narrow as it goes, the window breaks even the long lines of
    // 64 binary digits again, and the widget wraps none itself.
    Input()->setText(QString(64, u'1'));
    Selector()->setCurrentIndex(BaseListIndex(2));
    Steps()->resize(kStepsForm.minimum.width, kStepsForm.client.height);
    QTRY_VERIFY(Text()->toPlainText().startsWith(QStringLiteral("Перевод")));
    CheckNoLineWrappedOrWide();
    QCOMPARE(text->lineWrapMode(), QPlainTextEdit::NoWrap);
  }

  // The lines follow the window's width: made narrower it breaks them
  // again, into more lines, none wrapped by the widget (a block is a line)
  // and none wider than the view; made wide, a line holds more than the 58
  // characters every line was once broken at. A resize that leaves the
  // width in characters as it was changes nothing, and one that does not
  // is one change of the text. Drawn and in words.
  void aResizedWindowBreaksItsLinesAgain_data() {
    QTest::addColumn<bool>("words");
    QTest::newRow("drawn") << false;
    QTest::newRow("words") << true;
  }

  void aResizedWindowBreaksItsLinesAgain() {
    QFETCH(bool, words);
    Selector()->setCurrentIndex(BaseListIndex(16));
    TypeInMain(QStringLiteral("123456789abcdef0"));
    OpenSteps();
    Words()->setChecked(words);
    QWidget* steps = Steps();
    const QTextDocument& document = *Text()->document();
    const auto lines = [&] { return static_cast<int>(static_cast<StepsText*>(Text())->Lines().size()); };
    QCOMPARE(document.blockCount(), lines());
    const int atFirst = lines();
    QVERIFY(CheckNoLineWrappedOrWide() <= 72);

    steps->resize(kStepsForm.minimum.width + 40, kStepsForm.client.height);
    QVERIFY2(lines() > atFirst, qPrintable(QStringLiteral("%1 lines, %2 before").arg(lines()).arg(atFirst)));
    QCOMPARE(document.blockCount(), lines());
    QVERIFY(CheckNoLineWrappedOrWide() < 40);
    if (!words) {
      // A formula broken at its signs, the sign repeated on the next line.
      QVERIFY2(Text()->toPlainText().contains(QRegularExpression(QStringLiteral(" \\+\n    \\+ "))),
               qPrintable(Text()->toPlainText()));
    }

    steps->resize(1000, kStepsForm.client.height);
    QCOMPARE(document.blockCount(), lines());
    QVERIFY(lines() < atFirst);
    QVERIFY(CheckNoLineWrappedOrWide() > 58);

    // Pixel by pixel across the width of one digit: each resize changes
    // the text at most once, and only where a digit or a heading's letter
    // more fits, so at most twice in all.
    QSignalSpy changes(&document, &QTextDocument::contentsChanged);
    const int digit = qFloor(QFontMetricsF(Text()->font()).horizontalAdvance(u'0'));
    for (int i = 1; i <= digit; ++i) {
      const qsizetype before = changes.count();
      steps->resize(1000 - i, kStepsForm.client.height);
      QVERIFY(changes.count() - before <= 1);
    }
    QVERIFY2(changes.count() <= 2, qPrintable(QString::number(changes.count())));
    changes.clear();
    steps->resize(kStepsForm.client.width, kStepsForm.client.height);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(lines(), atFirst);
  }

  // The window as kStepsControls describes it, at its first size and made
  // larger: the text fills what the list leaves.
  void builtAsDescribed() {
    OpenSteps();
    QWidget* steps = Steps();
    QCOMPARE(steps->size(), QSize(kStepsForm.client.width, kStepsForm.client.height));
    QCOMPARE(steps->minimumSize(), QSize(kStepsForm.minimum.width, kStepsForm.minimum.height));
    for (const QSize size : {QSize(kStepsForm.client.width, kStepsForm.client.height), QSize(700, 520)}) {
      steps->resize(size);
      QList<QWidget*> order;
      for (const ControlEntry& entry : kStepsControls) {
        auto* control = Find<QWidget>(steps, ToQString(entry.name));
        order << control;
        const Rect rect = FilledRect(entry, size.width(), size.height(), kStepsForm.client);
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
          case ControlKind::CheckBox: {
            auto* box = qobject_cast<QCheckBox*>(control);
            QVERIFY(box != nullptr);
            QCOMPARE(box->text(), ToQString(entry.caption));
            QVERIFY(box->sizeHint().width() <= box->width());
            QVERIFY(!box->isChecked());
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
    // Tab goes from the list through the check boxes to the text and back.
    QCOMPARE(QApplication::focusWidget(), TargetList());
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Horner());
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Words());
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

  // With «Словами» off a screen reader is given the lines as drawn, but each
  // index and exponent in its words, apart from the digits before it: not
  // "1a16" but "1a по основанию 16". Its caret and its selection are
  // where the keys put the document's, counted in the same text.
  void screenReaderHearsIndicesApartFromTheDigits() {
    Open1aInBase16();
    QVERIFY(!Words()->isChecked());
    QAccessibleTextInterface* content = QAccessible::queryAccessibleInterface(Text())->textInterface();
    QVERIFY(content != nullptr);
    const QString read = content->text(0, content->characterCount());
    const QString second = QStringLiteral(
        "1a по основанию 16 = 1·16 в степени 1 + 10·16 в степени 0 = 16 + 10 = 26 по основанию 10");
    QCOMPARE(read.section(u'\n', 0, 1), QStringLiteral("Перевод в десятичную систему\n") + second);
    QVERIFY(read.contains(QStringLiteral("\n26 : 2 = 13, остаток 0\n")));
    QVERIFY(read.contains(QStringLiteral("\nКаждую цифру записываем тетрадой: 1 по основанию 16 = 0001 по основанию 2, ")));
    QCOMPARE(LastLine(read), QStringLiteral("Ответ: 1a по основанию 16 = 11010 по основанию 2"));
    QCOMPARE(QAccessible::queryAccessibleInterface(Text())->text(QAccessible::Value), read);

    const int secondStart = static_cast<int>(read.indexOf(u'\n')) + 1;
    const int thirdStart = secondStart + static_cast<int>(second.size()) + 1;
    Text()->setFocus();
    Press(Qt::Key_Down);
    QCOMPARE(content->cursorPosition(), secondStart);
    int start = -1;
    int end = -1;
    QCOMPARE(content->textAtOffset(secondStart, QAccessible::LineBoundary, &start, &end).trimmed(), second);
    QCOMPARE(start, secondStart);
    // Past "1a" and into the index: its words belong before its digits.
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    QCOMPARE(content->cursorPosition(), secondStart + 2);
    Press(Qt::Key_Right);
    const int inIndex = secondStart + 2 + static_cast<int>(QStringLiteral(" по основанию 1").size());
    QCOMPARE(content->cursorPosition(), inIndex);
    // Down once more: the blank line after it, where the document's
    // offset and the reader's part.
    Press(Qt::Key_Down);
    QCOMPARE(content->cursorPosition(), thirdStart);
    QVERIFY(Text()->textCursor().position() < thirdStart);
    // Selected to the end of the next line: the reader's selection is that
    // line.
    Press(Qt::Key_Down);
    Press(Qt::Key_Home);
    Press(Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(content->selectionCount(), 1);
    content->selection(0, &start, &end);
    QCOMPARE(read.mid(start, end - start), QStringLiteral("Перевод из десятичной системы в систему с основанием 2"));
    // The reader selects the second line: the document's second line.
    content->setSelection(0, secondStart, thirdStart - 1);
    QCOMPARE(Text()->textCursor().selectedText(), Text()->document()->findBlockByNumber(1).text());

    // The reader moves the caret: to the start of "26 : 2 = 13".
    const int division = static_cast<int>(read.indexOf(QStringLiteral("26 : 2")));
    content->setCursorPosition(division);
    QCOMPARE(Text()->textCursor().block().text(), QStringLiteral("26 : 2 = 13, остаток 0"));
    QCOMPARE(Text()->textCursor().positionInBlock(), 0);
    QCOMPARE(content->cursorPosition(), division);
    // In words the reader is given the text as shown.
    Words()->setChecked(true);
    QCOMPARE(content->text(0, content->characterCount()), Text()->toPlainText());
  }

  // The steps follow after the main window has drawn its own change, and a
  // burst of keys that arrives before they could follow is one update, of
  // the text after the last key.
  void aBurstOfKeysIsOneUpdateOfTheLastText() {
    OpenSteps();
    ActivateMain();
    QSignalSpy changes(Text()->document(), &QTextDocument::contentsChanged);
    // Queued as the keys of a fast typist arrive, all before the program
    // gets to them.
    for (const char c : {'1', '2', '3', '4', '5'}) {
      const QString key(QChar::fromLatin1(c));
      QCoreApplication::postEvent(Input(), new QKeyEvent(QEvent::KeyPress, Qt::Key_0 + (c - '0'), Qt::NoModifier, key));
      QCoreApplication::postEvent(Input(), new QKeyEvent(QEvent::KeyRelease, Qt::Key_0 + (c - '0'), Qt::NoModifier, key));
    }
    QCoreApplication::sendPostedEvents(Input());
    QCOMPARE(Find<QLineEdit>(form_, QStringLiteral("Edit18"))->text(), QStringLiteral("12345"));
    QCOMPARE(changes.count(), 0);
    QTRY_COMPARE(LastLine(Drawn(*Text()->document())), QStringLiteral("Ответ: 12345_{10} = 11000000111001_{2}"));
    QCOMPARE(changes.count(), 1);
  }

  // The scroll bar the screen shows is the one the text has now, as lines
  // come and go with each key, near the top and scrolled to the end; a
  // click below its handle turns to the next page, which starts with the
  // line the view cut at its foot.
  void theScrollBarOnScreenFollowsTheText() {
    Selector()->setCurrentIndex(BaseListIndex(16));
    TypeInMain(QStringLiteral("123456789abcdef0"));
    OpenSteps();
    QWidget* steps = Steps();
    QScrollBar* bar = Text()->verticalScrollBar();
    // The bar's pixels on the screen, once what was asked is drawn, and
    // the same drawn anew.
    const auto shownAsDrawn = [&] {
      QCoreApplication::processEvents();
      const auto barPixels = [&] {
        const QImage window = steps->screen()->grabWindow(steps->winId()).toImage();
        const qreal ratio = window.devicePixelRatio();
        return window.copy(QRect(bar->mapTo(steps, QPoint(0, 0)) * ratio, bar->size() * ratio));
      };
      const QImage shown = barPixels();
      steps->repaint();
      return !shown.isNull() && shown == barPixels();
    };
    // Types Key in the main window and waits for the steps to follow.
    const auto typeAndFollow = [&](Qt::Key key) {
      QTest::keyClick(form_->windowHandle(), key);
      // The line after the heading starts with the number read.
      const QString number = QStringLiteral("%1_{16} =").arg(Input()->text());
      return QTest::qWaitFor([&] { return Drawn(*Text()->document()).section(u'\n', 1, 1).startsWith(number); });
    };
    // Shown a pass or two of the event loop after the lines it scrolls.
    QTRY_VERIFY(bar->isVisible());
    QVERIFY(shownAsDrawn());
    // Longer, the handle shorter until it is as short as it goes; shorter
    // again, and at the end of the text.
    const QList<Qt::Key> digits{Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_F, Qt::Key_9, Qt::Key_8,
                                Qt::Key_7, Qt::Key_6, Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_D};
    ActivateMain();
    for (const Qt::Key key : digits) {
      QVERIFY(typeAndFollow(key));
      QVERIFY2(shownAsDrawn(), qPrintable(Input()->text()));
    }
    for (int i = 0; i < 6; ++i) {
      QVERIFY(typeAndFollow(Qt::Key_Backspace));
      QVERIFY2(shownAsDrawn(), qPrintable(Input()->text()));
    }
    bar->setValue(bar->maximum());
    QVERIFY(shownAsDrawn());
    for (const Qt::Key key : {Qt::Key_5, Qt::Key_Backspace, Qt::Key_Backspace}) {
      QVERIFY(typeAndFollow(key));
      QVERIFY2(shownAsDrawn(), qPrintable(Input()->text()));
    }

    bar->setValue(0);
    QCoreApplication::processEvents();
    QTextBlock cut = Text()->document()->firstBlock();
    while (Text()->cursorRect(QTextCursor(cut)).bottom() < Text()->viewport()->height()) cut = cut.next();
    QVERIFY(cut.isValid() && cut.blockNumber() > 1);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - bar->width() - 4));
    QCOMPARE(Text()->cursorForPosition(QPoint(4, 1)).blockNumber(), cut.blockNumber());
    QVERIFY(shownAsDrawn());
  }

  // Every line drawn fits the window at its first size: no line reaches
  // past the view, nothing to scroll sideways. Measured on the laid-out
  // text; QT_SCALE_FACTOR=2 runs it at twice the pixels.
  void linesFitAtTheDefaultSize_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("base");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("horner");
    QTest::addColumn<bool>("words");
    const QString named = QStringLiteral("9ag0z6362af10zga5d106hcafg0ba5z1988df99z718z31c33d25ccchbgze1166");
    for (const bool words : {false, true}) {
      const char* how = words ? ", in words" : "";
      QTest::addRow("16 hexadecimal digits to base 2%s", how) << "123456789abcdef0" << 16 << 2 << false << words;
      QTest::addRow("64 binary digits to base 10%s", how) << QString(64, u'1') << 2 << 10 << false << words;
      QTest::addRow("64 characters, some named, to base 2%s", how) << named << 16 << 2 << false << words;
      QTest::addRow("64 characters by Horner's scheme%s", how) << named << 16 << 3 << true << words;
      QTest::addRow("the most negative value to base 8%s", how) << "8000000000000000" << 16 << 8 << false << words;
      QTest::addRow("a space and 5: negative, 16 bits%s", how) << " 5" << 10 << 16 << false << words;
      QTest::addRow("300 characters: weights repeat%s", how) << QString(300, u'1') << 2 << 10 << false << words;
    }
  }

  void linesFitAtTheDefaultSize() {
    QFETCH(QString, input);
    QFETCH(int, base);
    QFETCH(int, target);
    QFETCH(bool, horner);
    QFETCH(bool, words);
    Selector()->setCurrentIndex(BaseListIndex(static_cast<Radix>(base)));
    Input()->setText(input);
    OpenSteps();
    QCOMPARE(Steps()->size(), QSize(kStepsForm.client.width, kStepsForm.client.height));
    TargetList()->setCurrentIndex(BaseListIndex(static_cast<Radix>(target)));
    Horner()->setChecked(horner);
    Words()->setChecked(words);
    QPlainTextEdit* text = Text();
    const QTextDocument& document = *text->document();
    const qreal room = text->viewport()->width() - 2 * document.documentMargin();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
      // Lays the block out where it is not yet.
      document.documentLayout()->blockBoundingRect(block);
      const QTextLayout& layout = *block.layout();
      for (int i = 0; i < layout.lineCount(); ++i) {
        const qreal width = layout.lineAt(i).naturalTextWidth();
        QVERIFY2(width <= room, qPrintable(QStringLiteral("%1 px of %2: %3").arg(width).arg(room).arg(block.text())));
      }
    }
    QCOMPARE(text->horizontalScrollBar()->maximum(), 0);
  }

  // Horner's scheme in place of the powers, and the steps in words in place
  // of the signs; both kept once closed and opened again.
  void hornerAndWordsSwitchAndAreKept() {
    Open1aInBase16();
    QCOMPARE(QApplication::focusWidget(), TargetList());
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Horner());
    Press(Qt::Key_Space);
    QVERIFY(Horner()->isChecked());
    QString copied = CopiedWhole();
    QVERIFY2(copied.contains(QStringLiteral("0·16 + 1 = 1\n1·16 + 10 = 26\n1a₁₆ = 26₁₀\n")), qPrintable(copied));
    QVERIFY(!copied.contains(QStringLiteral("16¹")));
    QVERIFY(copied.endsWith(QStringLiteral("Ответ: 1a₁₆ = 11010₂")));
    QCOMPARE(Drawn(*Text()->document()).section(u'\n', 1, 1), QStringLiteral("0·16 + 1 = 1"));

    Words()->setFocus();
    Press(Qt::Key_Space);
    QVERIFY(Words()->isChecked());
    // What the text shows, and so what a screen reader reads, is what a copy
    // gives: words, with no index, exponent or sign left to guess.
    QString shown = Text()->toPlainText();
    QVERIFY2(shown.contains(QStringLiteral("26 разделить на 2 равно 13, остаток 0")), qPrintable(shown));
    QVERIFY2(!shown.contains(QRegularExpression(QStringLiteral("[·₀-₉⁰-⁹¹²³]| : "))), qPrintable(shown));
    copied = CopiedWhole();
    QCOMPARE(copied, shown.replace(QChar::ParagraphSeparator, u'\n'));

    Press(Qt::Key_Escape);
    QTRY_VERIFY(!Steps()->isVisible());
    OpenSteps();
    QVERIFY(Horner()->isChecked());
    QVERIFY(Words()->isChecked());
    QVERIFY(Text()->toPlainText().contains(QStringLiteral("26 разделить на 2 равно 13, остаток 0")));
    // And back to the signs and the powers.
    Horner()->setChecked(false);
    Words()->setChecked(false);
    QCOMPARE(CopiedWhole(), kSteps1aTo2);
  }

  // Ctrl+S anywhere in the window, or "&Сохранить…" in the text's context
  // menu: the text as copied, but broken at the file's 72 characters
  // whatever the window's width, UTF-8 with LF, through the results' save
  // command: ".txt" added, one question before an existing file is replaced.
  void savesTheTextAtTheFilesWidth_data() {
    QTest::addColumn<bool>("contextMenu");
    QTest::addColumn<bool>("words");
    QTest::newRow("Ctrl+S in the list") << false << false;
    QTest::newRow("context menu, in words") << true << true;
  }

  void savesTheTextAtTheFilesWidth() {
    QFETCH(bool, contextMenu);
    QFETCH(bool, words);
    Open1aInBase16();
    Words()->setChecked(words);
    // Narrower than the file: the window's lines are not the file's.
    Steps()->resize(kStepsForm.minimum.width, kStepsForm.client.height);
    const QString expected = words ? FileText(u"1a", 16, 2, true) : kSteps1aTo2;
    QVERIFY(CopiedWhole() != expected);
    TargetList()->setFocus();
    const auto save = [&] {
      if (contextMenu) {
        const std::unique_ptr<QMenu> menu = static_cast<StepsText*>(Text())->ContextMenu({});
        const QList<QAction*> commands = menu->actions();
        QCOMPARE(commands.last()->text(), QStringLiteral("&Печать…"));
        QAction* command = commands[commands.size() - 2];
        QCOMPARE(command->text(), QStringLiteral("&Сохранить…"));
        // Each underlined letter chooses one command of the menu.
        QList<QKeySequence> keys;
        for (const QAction* action : commands) {
          const QKeySequence key = QKeySequence::mnemonic(action->text());
          if (key.isEmpty()) continue;
          QVERIFY2(!keys.contains(key), qPrintable(action->text()));
          keys.append(key);
        }
        QVERIFY(keys.contains(QKeySequence(Qt::ALT | Qt::Key(u'С'))));
        QVERIFY(commands.contains(Find<QAction>(menu.get(), QStringLiteral("edit-copy"))));
        command->trigger();
      } else {
        Press(Qt::Key_S, Qt::ControlModifier);
      }
    };
    answers_.fileName = PathOf(QStringLiteral("steps"));
    save();
    QCOMPARE(answers_.askedFileName, 1);
    QCOMPARE(ReadAll(PathOf(QStringLiteral("steps.txt"))), expected.toUtf8());
    if (!words) QVERIFY(ReadAll(PathOf(QStringLiteral("steps.txt"))).startsWith("Перевод в десятичную систему\n1a₁₆ = "));
    // The words of the second line are 130 characters: the words that fit
    // in 72 (70, as " на" would make 73), the rest indented on the next.
    if (words) {
      QVERIFY(ReadAll(PathOf(QStringLiteral("steps.txt")))
                  .contains("\n1a по основанию 16 равно 1 умножить на 16 в степени 1 плюс 10 умножить\n"
                            "    на 16 в степени 0 равно 16 плюс 10 равно 26 по основанию 10\n"));
    }
    QVERIFY(answers_.replaceQuestions.isEmpty());

    // Kept when the user says no, replaced when yes.
    WriteBytes(PathOf(QStringLiteral("steps.txt")), "old");
    save();
    QCOMPARE(answers_.replaceQuestions, QStringList{QStringLiteral("steps.txt")});
    QCOMPARE(ReadAll(PathOf(QStringLiteral("steps.txt"))), QByteArray("old"));
    answers_.replace = true;
    save();
    QCOMPARE(answers_.replaceQuestions.size(), 2);
    QCOMPARE(ReadAll(PathOf(QStringLiteral("steps.txt"))), expected.toUtf8());
    QCOMPARE(Entries(folder_->path()), QStringList{QStringLiteral("steps.txt")});
    QVERIFY(answers_.errors.isEmpty());
  }

  // Ctrl+P: the pages as drawn, read back from the PDF file printed: the
  // title line first, the page's number last, the headings bold.
  void printsThePagesAsDrawn() {
    Open1aInBase16();
    const QString pdf = PdfPath(QStringLiteral("steps-a4.pdf"));
    form_->SetPrintPrompt(std::make_unique<PdfPrompt>(pdf, QPageSize(QPageSize::A4), printErrors_));
    Press(Qt::Key_P, Qt::ControlModifier);
    QVERIFY(printErrors_.isEmpty());
    const QList<QStringList> pages = PdfPages(pdf);
    QCOMPARE(pages.size(), 1);
    const QStringList& page = pages.first();
    QCOMPARE(page.first(), QStringLiteral("Ход решения: перевод числа 1a из системы с основанием 16 в систему с основанием 2"));
    QCOMPARE(page.last(), QStringLiteral("Страница 1 из 1"));
    for (const char* line : {"Перевод в десятичную систему", "Перевод из десятичной системы в систему с основанием 2",
                             "26 : 2 = 13, остаток 0", "1 : 2 = 0, остаток 1", "Быстрый перевод по группам битов"}) {
      QVERIFY2(page.contains(QString::fromUtf8(line)), line);
    }
    const QString fonts = Poppler(QStringLiteral("pdffonts"), {pdf});
    QVERIFY2(fonts.contains(QStringLiteral("LiberationSans-Bold")), qPrintable(fonts));
    QVERIFY2(fonts.contains(QStringLiteral("LiberationSans ")) || fonts.contains(QStringLiteral("LiberationSans-Regular")),
             qPrintable(fonts));
  }

  // On small pages the lines go on over several, each line whole on one
  // page, in order, every page under the title and over its number.
  void printBreaksPagesBetweenLines() {
    Selector()->setCurrentIndex(BaseListIndex(16));
    Input()->setText(QStringLiteral("ff1a"));
    OpenSteps();
    Words()->setChecked(true);
    const QString pdf = PdfPath(QStringLiteral("steps-a7-words.pdf"));
    form_->SetPrintPrompt(std::make_unique<PdfPrompt>(pdf, QPageSize(QPageSize::A7), printErrors_));
    Press(Qt::Key_P, Qt::ControlModifier);
    QVERIFY(printErrors_.isEmpty());
    const QList<QStringList> pages = PdfPages(pdf);
    QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
    // The lines of the file, whatever the window's width.
    QStringList lines;
    for (const QString& line : FileText(u"ff1a", 16, 2, true).split(u'\n')) {
      if (!line.simplified().isEmpty()) lines << line.simplified();
    }
    qsizetype next = 0;
    for (qsizetype i = 0; i < pages.size(); ++i) {
      const QStringList& page = pages[i];
      // Shortened in its middle to the page's width.
      QVERIFY2(page.first().startsWith(QStringLiteral("Ход решения: ")), qPrintable(page.first()));
      QVERIFY(page.first().endsWith(QStringLiteral(" с основанием 2")));
      QVERIFY(page.first().contains(u'…'));
      QCOMPARE(page.last(), QStringLiteral("Страница %1 из %2").arg(i + 1).arg(pages.size()));
      // The page's body, its wrapped rows joined, is the next whole lines.
      const QString body = page.mid(1, page.size() - 2).join(u' ');
      QString taken;
      while (next < lines.size() && taken.size() < body.size()) {
        taken += (taken.isEmpty() ? QString() : QStringLiteral(" ")) + lines[next++];
      }
      QCOMPARE(body, taken);
    }
    QCOMPARE(next, lines.size());
  }

  // The program's own print dialog opens over the steps, and cancelling it
  // prints nothing and reports nothing.
  void theRealPrintDialogOpensAndIsCancelled() {
    Open1aInBase16();
    bool seen = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, Steps(), [&] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || !dialog->isVisible()) return;
      seen = dialog->parentWidget() == form_;
      dialog->reject();
    });
    poll.start(50);
    Press(Qt::Key_P, Qt::ControlModifier);
    poll.stop();
    QVERIFY(seen);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(Steps()->isVisible());
  }

  // F5, F7 and F10 are the main window's, from the steps window too.
  void mainWindowKeysActFromTheStepsWindow() {
    Open1aInBase16();
    answers_.fileName = PathOf(QStringLiteral("results"));
    Press(Qt::Key_F5);
    QCOMPARE(answers_.askedFileName, 1);
    // The results file, in Windows-1251: "Число:      1a".
    QVERIFY(ReadAll(PathOf(QStringLiteral("results.txt"))).startsWith("\xd7\xe8\xf1\xeb\xee:      1a\r\n"));
    QCOMPARE(QApplication::activeWindow(), Steps());

    Horner()->setFocus();
    Press(Qt::Key_F7);
    QCOMPARE(QApplication::activeWindow(), Steps());
    QCOMPARE(QApplication::focusWidget(), TargetList());

    QWidget* steps = Steps();
    Press(Qt::Key_F10);
    QTRY_VERIFY(!form_->isVisible());
    QVERIFY(!steps->isVisible());
  }

  // The pictures for the README, taken from a real X display, with
  // Horner's scheme and in words: every line shows whole, nothing is
  // drawn into the text's right margin, where a clipped line would reach.
  // And the steps of 123456789abcdef0 to base 2 at the window's first
  // size and made narrower, broken again to the new width.
  void picturesShowEveryLineWhole_data() {
    QTest::addColumn<bool>("words");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("width");
    QTest::newRow("horner") << false << "1a" << 0;
    QTest::newRow("words") << true << "1a" << 0;
    QTest::newRow("wide") << false << "123456789abcdef0" << 0;
    QTest::newRow("narrow") << false << "123456789abcdef0" << 360;
  }

  void picturesShowEveryLineWhole() {
    QFETCH(bool, words);
    QFETCH(QString, input);
    QFETCH(int, width);
    Selector()->setCurrentIndex(BaseListIndex(16));
    TypeInMain(input);
    OpenSteps();
    Horner()->setChecked(input == QStringLiteral("1a"));
    Words()->setChecked(words);
    if (width > 0) Steps()->resize(width, kStepsForm.client.height);
    Text()->setFocus();
    QCoreApplication::processEvents();
    // The text taller than the view shows the scroll bar that reaches the
    // rest once its lines are laid out, a pass or two of the event loop
    // later.
    const QScrollBar* bar = Text()->verticalScrollBar();
    QTRY_VERIFY2(bar->isVisible() == (bar->maximum() > 0), "a scroll bar for a text that fits, or none for one that does not");
    QWidget* steps = Steps();
    // Drawn now, at the view's width as it now stands, for the picture.
    steps->repaint();
    QPixmap picture = steps->screen()->grabWindow(steps->winId());
    if (picture.isNull()) picture = steps->grab();
    QCOMPARE(picture.deviceIndependentSize().toSize(), steps->size());
    QCOMPARE(Text()->horizontalScrollBar()->maximum(), 0);
    const QImage image = picture.toImage();
    const qreal ratio = image.devicePixelRatio();
    QWidget* view = Text()->viewport();
    // Less one pixel at each edge, where a style may draw the frame.
    const int edge = qCeil(ratio);
    const QRect viewRect =
        QRect(view->mapTo(steps, QPoint(0, 0)) * ratio, view->size() * ratio).adjusted(0, edge, -edge, -edge);
    const int margin = qFloor((Text()->document()->documentMargin() - 1) * ratio);
    const QColor base = view->palette().color(QPalette::Base);
    for (int y = viewRect.top(); y <= viewRect.bottom(); ++y) {
      for (int x = viewRect.right() - margin + 1; x <= viewRect.right(); ++x) {
        QVERIFY2(image.pixel(x, y) == base.rgb(), qPrintable(QStringLiteral("ink at %1, %2").arg(x).arg(y)));
      }
    }
    // The lines reach well down the view: the picture is of text.
    int inkTop = -1;
    int inkBottom = -1;
    for (int y = viewRect.top(); y <= viewRect.bottom(); ++y) {
      for (int x = viewRect.left(); x < viewRect.center().x(); ++x) {
        if (image.pixel(x, y) == base.rgb()) continue;
        if (inkTop < 0) inkTop = y;
        inkBottom = y;
        break;
      }
    }
    QVERIFY(inkTop >= 0 && inkBottom - inkTop > viewRect.height() / 3);
    const QString folder = qEnvironmentVariable("RADIXON_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
      QVERIFY(picture.save(QStringLiteral("%1/steps-%2-qt.png").arg(folder, QString::fromLatin1(QTest::currentDataTag()))));
    }
  }
};

QTEST_MAIN(StepsWindowTest)
#include "steps_window_test.moc"
