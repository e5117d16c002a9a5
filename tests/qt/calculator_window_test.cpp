// Tests of the window "Вычисления" through real key events: where F8 opens
// it, how it follows its own expression and base, what it shows empty and
// for a mistake, what a copy, a save and a print give or why they refuse,
// and what F1 shows.
//   RADIXON_SCREENSHOT_DIR=FOLDER  where the screenshot function keeps its
//                                  pictures (calculator-qt-exam.png,
//                                  calculator-qt-fraction.png,
//                                  calculator-qt-empty.png)
#include "accessibility.h"
#include "active_window_keys.h"
#include "answered_commands.h"
#include "calculation.h"
#include "calculatorwindow.h"
#include "drawn_blocks.h"
#include "drawn.h"
#include "file_helpers.h"
#include "form.h"
#include "helpprompt.h"
#include "qtext.h"
#include "savecommand.h"
#include "startup.h"
#include "stepstext.h"
#include "textprint.h"
#include "tform1.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

namespace {

// The basic exam's task, its bases written as Radixon's copied text
// writes them, and the same with "_".
const QString kExamTask = QStringLiteral("10111101₂ + 1101₈ + 111₁₆");
const QString kExamTaskTyped = QStringLiteral("10111101_2 + 1101_8 + 111_16");

// Long enough for any change to be worked out and drawn, which takes one
// pass of the event loop.
constexpr int kSettle = 500;

// Returns the lines of a document as drawn: each lowered run as _{…},
// each raised one as ^{…}, each bold one as *…*.
QStringList DrawnLinesOf(const QTextDocument& document) {
  QStringList lines;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) lines << DrawnBlock(block);
  return lines;
}

// The core's text for an expression, its lines laid out as a window of
// Layout or a file (kFileLineWidth) lays them out, in signs or in words.
QString CoreText(const QString& expression, Radix target, const Layout& layout) {
  return ToQString(DrawnText(DrawnLines(Calculate(ToU16(expression), target).steps, layout), u"\n", layout.words));
}

// Records what the window's help was shown with, in place of its message
// box.
struct HelpShown {
  QStringList titles;
  QStringList texts;
};

class RecordedHelp final : public HelpPrompt {
 public:
  explicit RecordedHelp(HelpShown& shown) : shown_(shown) {}

  void ShowHelp(std::u16string_view title, std::u16string_view text) override {
    shown_.titles << ToQString(title);
    shown_.texts << ToQString(text);
  }

 private:
  HelpShown& shown_;
};

// The examples of the empty window's line, between its quotes.
QStringList QuotedIn(const QString& text) {
  QStringList quoted;
  const QRegularExpression between(QStringLiteral("«([^»]*)»"));
  for (auto it = between.globalMatch(text); it.hasNext();) quoted << it.next().captured(1);
  return quoted;
}

}  // namespace

class CalculatorWindowTest : public QObject {
  Q_OBJECT

 private:
  TForm1* form_ = nullptr;

  template <class T>
  T* Find(QObject* parent, const QString& name) const {
    T* object = parent->findChild<T*>(name);
    if (!object) qFatal("no object named %s", qPrintable(name));
    return object;
  }
  // Null until F8 first made it.
  CalculatorWindow* Calculator() const {
    return form_->findChild<CalculatorWindow*>(ToQString(kCalculatorForm.name));
  }
  QLineEdit* Expression() const { return Find<QLineEdit>(Calculator(), QStringLiteral("Edit20")); }
  QComboBox* AnswerBase() const { return Find<QComboBox>(Calculator(), QStringLiteral("ComboBox3")); }
  QCheckBox* Words() const { return Find<QCheckBox>(Calculator(), QStringLiteral("CheckBox3")); }
  QLabel* Warning() const { return Find<QLabel>(Calculator(), QStringLiteral("Label26")); }
  StepsText* Text() const { return Find<StepsText>(Calculator(), QStringLiteral("RichEdit2")); }
  QStringList Shown() const { return DrawnLinesOf(*Text()->document()); }
  QString FirstLine() const { return Shown().constFirst(); }
  // The text shows an answer, or a task's solutions.
  bool Answered() const {
    const QString text = Text()->toPlainText();
    return text.contains(QStringLiteral("Ответ")) || text.startsWith(QStringLiteral("Подход"));
  }

  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    PressInActiveWindow(key, modifiers);
  }
  static void Type(const QString& text) { TypeInActiveWindow(text); }

  void ActivateMain() {
    form_->activateWindow();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), form_, kSettle);
  }

  // F8 in the main window.
  void OpenCalculator() {
    ActivateMain();
    Press(Qt::Key_F8);
    QVERIFY(Calculator() != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(Calculator()));
  }

  // F8, then Text typed into the expression and worked out.
  void OpenWith(const QString& text) {
    OpenCalculator();
    QCOMPARE(QApplication::focusWidget(), Expression());
    Type(text);
    QCOMPARE(Expression()->text(), text);
    QTRY_VERIFY_WITH_TIMEOUT(Answered() || Warning()->isVisible(), kSettle);
  }

 private slots:
  void initTestCase() {
    QVERIFY(InstallRussianTranslations(*QCoreApplication::instance()));
    InstallAccessibility();
  }

  void init() {
    // A text drawn with a cursor out of its range is a line lost or kept.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QTextCursor")));
    form_ = new TForm1;
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
  }

  void cleanup() {
    delete form_;
    form_ = nullptr;
  }

  // Beside the main window on its right; where the steps window stands
  // there, on its left. Its top is level with the main window's.
  void opensBesideWithTheFocusOnTheInput_data() {
    QTest::addColumn<bool>("stepsShown");
    QTest::newRow("steps window closed: on the right") << false;
    QTest::newRow("steps window on the right: on the left") << true;
  }

  void opensBesideWithTheFocusOnTheInput() {
    QFETCH(bool, stepsShown);
    const QRect screen = form_->screen()->availableGeometry();
    const QSize frameExtra = form_->frameGeometry().size() - form_->geometry().size();
    const QSize calculatorFrame = QSize(kCalculatorForm.client.width, kCalculatorForm.client.height) + frameExtra;
    const QSize stepsFrame = QSize(kStepsForm.client.width, kStepsForm.client.height) + frameExtra;
    const int mainWidth = form_->frameGeometry().width();
    // Room on both sides, for either window.
    QVERIFY2(mainWidth + stepsFrame.width() + calculatorFrame.width() <= screen.width(), "the screen is too small");
    const QPoint mainAt(screen.left() + calculatorFrame.width(), screen.top() + 20);
    form_->move(mainAt);
    QTRY_COMPARE_WITH_TIMEOUT(form_->frameGeometry().topLeft(), mainAt, kSettle);
    if (stepsShown) {
      ActivateMain();
      Press(Qt::Key_F7);
      QWidget* steps = form_->findChild<QWidget*>(ToQString(kStepsForm.name));
      QVERIFY(steps != nullptr);
      QVERIFY(QTest::qWaitForWindowActive(steps));
      QCOMPARE(steps->frameGeometry().left(), form_->frameGeometry().right() + 1);
    }

    QVERIFY(Calculator() == nullptr);
    OpenCalculator();
    CalculatorWindow* calculator = Calculator();
    const QRect main = form_->frameGeometry();
    const QRect placed = calculator->frameGeometry();
    QCOMPARE(placed.size(), calculatorFrame);
    QCOMPARE(placed.top(), main.top());
    if (stepsShown) {
      QCOMPARE(placed.right() + 1, main.left());
    } else {
      QCOMPARE(placed.left(), main.right() + 1);
    }
    QVERIFY(screen.contains(placed));
    QCOMPARE(QApplication::focusWidget(), Expression());
    QCOMPARE(AnswerBase()->currentText(), QStringLiteral("10"));
    // Nothing typed: no answer, no warning, but what may be typed.
    QCOMPARE(Expression()->text(), QString());
    QVERIFY(!Answered());
    QVERIFY(!Warning()->isVisible());
    QVERIFY(FirstLine().startsWith(QStringLiteral("Введите выражение или задачу, например: ")));

    // A window of the program, not a dialog that holds the main one.
    QCOMPARE(calculator->windowTitle(), QStringLiteral("Вычисления"));
    QCOMPARE(calculator->parentWidget(), form_);
    QCOMPARE(calculator->windowModality(), Qt::NonModal);
    QVERIFY(calculator->minimumSize() != calculator->maximumSize());
    QVERIFY(form_->isEnabled());
  }

  // The other way round: with the calculations on the main window's right,
  // F7 opens the steps on its left, level with it; and with the steps there,
  // the calculations opened again keep to the right.
  void theStepsOpenOnTheSideTheCalculationsLeave() {
    const QRect screen = form_->screen()->availableGeometry();
    const QSize frameExtra = form_->frameGeometry().size() - form_->geometry().size();
    const QSize calculatorFrame = QSize(kCalculatorForm.client.width, kCalculatorForm.client.height) + frameExtra;
    const QSize stepsFrame = QSize(kStepsForm.client.width, kStepsForm.client.height) + frameExtra;
    QVERIFY2(form_->frameGeometry().width() + stepsFrame.width() + calculatorFrame.width() <= screen.width(),
             "the screen is too small");
    const QPoint mainAt(screen.left() + stepsFrame.width(), screen.top() + 20);
    form_->move(mainAt);
    QTRY_COMPARE_WITH_TIMEOUT(form_->frameGeometry().topLeft(), mainAt, kSettle);
    OpenCalculator();
    const QRect main = form_->frameGeometry();
    QCOMPARE(Calculator()->frameGeometry().left(), main.right() + 1);

    ActivateMain();
    Press(Qt::Key_F7);
    QWidget* steps = form_->findChild<QWidget*>(ToQString(kStepsForm.name));
    QVERIFY(steps != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(steps));
    const QRect placed = steps->frameGeometry();
    QCOMPARE(placed.size(), stepsFrame);
    QCOMPARE(placed.right() + 1, main.left());
    QCOMPARE(placed.top(), main.top());
    QVERIFY(screen.contains(placed));
    QVERIFY(!placed.intersects(Calculator()->frameGeometry()));

    // Closed and opened again beside the steps: on the right still.
    Calculator()->close();
    OpenCalculator();
    QCOMPARE(Calculator()->frameGeometry().left(), main.right() + 1);
    QVERIFY(!placed.intersects(Calculator()->frameGeometry()));
  }

  // The menu item and its key, and no window at all until then.
  void madeAtTheFirstF8FromTheViewMenu() {
    auto* item = Find<QAction>(form_, QStringLiteral("N13"));
    QCOMPARE(item->text(), QStringLiteral("Вычисления"));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F8));
    ActivateMain();
    QTest::keyClicks(Find<QLineEdit>(form_, QStringLiteral("LabeledEdit1")), QStringLiteral("12"));
    Press(Qt::Key_F7);
    QVERIFY(Calculator() == nullptr);
    item->trigger();
    QVERIFY(Calculator() != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(Calculator()));
  }

  // The exam's sum typed key by key, its bases either way.
  void typingWorksItOut_data() {
    QTest::addColumn<QString>("expression");
    QTest::newRow("subscript bases") << kExamTask;
    QTest::newRow("bases after _") << kExamTaskTyped;
  }

  void typingWorksItOut() {
    QFETCH(QString, expression);
    OpenWith(expression);
    QTRY_COMPARE_WITH_TIMEOUT(FirstLine(), QStringLiteral("Ответ: 1039_{10}"), kSettle);
    QVERIFY(!Warning()->isVisible());
    const QStringList shown = Shown();
    // 10111101₂ = 189, 1101₈ = 577, 111₁₆ = 273, added in their order.
    QVERIFY2(shown.contains(QStringLiteral("189 + 577 = 766")), qPrintable(shown.join(u'\n')));
    QVERIFY2(shown.contains(QStringLiteral("766 + 273 = 1039")), qPrintable(shown.join(u'\n')));

    // One more key, and the answer follows.
    Type(QStringLiteral(" + 1"));
    QTRY_COMPARE_WITH_TIMEOUT(FirstLine(), QStringLiteral("Ответ: 1040_{10}"), kSettle);
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Backspace);
    QTRY_COMPARE_WITH_TIMEOUT(FirstLine(), QStringLiteral("Ответ: 1039_{10}"), kSettle);
  }

  // Keys come first: a burst of them is worked out once, after the last,
  // for the expression as it then stands.
  void aBurstOfKeysIsOneUpdate() {
    OpenWith(QStringLiteral("1"));
    QTRY_COMPARE_WITH_TIMEOUT(FirstLine(), QStringLiteral("Ответ: 1_{10}"), kSettle);
    int updates = 0;
    connect(Text()->document(), &QTextDocument::contentsChanged, Calculator(), [&updates] { ++updates; });
    // Queued as a fast typist's keys are, before the program gets to them.
    for (const QChar c : QStringLiteral("+2+3")) {
      QCoreApplication::postEvent(Expression(), new QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, {}, c));
    }
    QTRY_COMPARE_WITH_TIMEOUT(FirstLine(), QStringLiteral("Ответ: 6_{10}"), kSettle);
    QCOMPARE(Expression()->text(), QStringLiteral("1+2+3"));
    QCOMPARE(updates, 1);
  }

  // 1039 in other bases: a new choice in the list works it out again.
  void aNewBaseWorksItOut_data() {
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("answer");
    QTest::newRow("2") << 2 << "Ответ: 10000001111_{2}";
    QTest::newRow("8") << 8 << "Ответ: 2017_{8}";
    QTest::newRow("16") << 16 << "Ответ: 40f_{16}";
    // Past the main window's bases: 1039 = 23·45 + 4 = 4·256 + 15.
    QTest::newRow("45") << 45 << "Ответ: [23]4_{45}";
    QTest::newRow("256") << 256 << "Ответ: 4[15]_{256}";
  }

  void aNewBaseWorksItOut() {
    QFETCH(int, base);
    QFETCH(QString, answer);
    OpenWith(kExamTask);
    QTRY_COMPARE_WITH_TIMEOUT(FirstLine(), QStringLiteral("Ответ: 1039_{10}"), kSettle);
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), AnswerBase());
    // The calculations' own range, 2 to 256.
    QCOMPARE(AnswerBase()->count(), 255);
    QCOMPARE(AnswerBase()->itemText(254), QStringLiteral("256"));
    // Down and Up in the closed list, from 10.
    const int steps = base - 10;
    for (int i = 0; i < std::abs(steps); ++i) Press(steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(AnswerBase()->currentText(), QString::number(base));
    QTRY_COMPARE_WITH_TIMEOUT(FirstLine(), answer, kSettle);
  }

  // The exams' tasks typed by real keys: each searched on a thread of its
  // own, its answer shown once the search is done.
  void aTaskIsSolvedAsItIsTyped_data() {
    QTest::addColumn<QString>("task");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("answer");
    QTest::newRow("a digit") << "123x5_15 + 1x233_15; кратно 14" << 10 << "Подходят 2 значения: x = 4, x = 11";
    QTest::newRow("a number by its zeros") << "7^170 + 7^100 - x; 1 <= x <= 2030; цифр 0 = 71" << 7
                                           << "Подходят 630 значений: x = 7, x = 14, x = 21, x = 28,";
    QTest::newRow("a base") << "23_p + 12_p = 101_p" << 10 << "Подходит 1 значение: p = 4";
    QTest::newRow("four digits and a base") << "y27x_p + wy86_p = xxz3y_p" << 10 << "Подходит 1 решение:";
    // 1H7₄₅ = 2797, [40]3₄₅ = 1803, 4600 = 2·45² + 12·45 + 10.
    QTest::newRow("a sum in base 45") << "1H7_45 + [40]3_45" << 45 << "Ответ: 2[12][10]_{45}";
  }

  void aTaskIsSolvedAsItIsTyped() {
    QFETCH(QString, task);
    QFETCH(int, base);
    QFETCH(QString, answer);
    OpenCalculator();
    AnswerBase()->setCurrentIndex(BaseListIndex(static_cast<Radix>(base)));
    Expression()->setFocus();
    Type(task);
    QCOMPARE(Expression()->text(), task);
    QTRY_VERIFY2_WITH_TIMEOUT(FirstLine().startsWith(answer), qPrintable(FirstLine()), 20000);
    QVERIFY(!Calculator()->Searching());
    QVERIFY(!Warning()->isVisible());
  }

  // A search that takes longer than a moment says how far it is; the next
  // key stops it, typing stays as it is while it runs, and Enter starts a
  // stopped one again. 1000⁵ + 1 has the most zeros of x⁵ + 1 up to 1000.
  void aLongSearchShowsProgressAndAKeyStopsIt() {
    const QString task = QStringLiteral("x^5 + 1; 1 <= x <= 1000000; цифр 0 = max");
    OpenCalculator();
    Type(task);
    QTRY_VERIFY2_WITH_TIMEOUT(FirstLine().startsWith(QStringLiteral("Идёт перебор: ")), qPrintable(FirstLine()), 5000);
    QVERIFY(FirstLine().contains(QStringLiteral(" из 1000000 вариантов")));
    QVERIFY(Calculator()->Searching());
    Press(Qt::Key_Home);
    QVERIFY(!Calculator()->Searching());
    QVERIFY(FirstLine().startsWith(QStringLiteral("Перебор прерван клавишей")));
    QCOMPARE(Expression()->text(), task);
    Press(Qt::Key_Return);
    QVERIFY(Calculator()->Searching());
    // Keys typed while it runs go into the expression at once, and stop it
    // for the expression they make.
    Expression()->selectAll();
    const QString smaller = QStringLiteral("x^5 + 1; 1 <= x <= 1000; цифр 0 = max");
    Type(smaller);
    QCOMPARE(Expression()->text(), smaller);
    QTRY_VERIFY2_WITH_TIMEOUT(FirstLine().startsWith(QStringLiteral("Подходит 1 значение: x = 1000")),
                              qPrintable(FirstLine()), 10000);
  }

  // A fraction that never ends: its period in parentheses.
  void aPeriodicFraction() {
    OpenWith(QStringLiteral("0,1"));
    AnswerBase()->setCurrentIndex(BaseListIndex(2));
    QTRY_VERIFY2_WITH_TIMEOUT(FirstLine().startsWith(QStringLiteral("Ответ: 0,0(0011)_{2}")), qPrintable(FirstLine()), kSettle);
  }

  // Each kind of mistake: its line in the warning's colour, and no answer
  // where the last one stood; put right, the answer is back.
  void aMistakeShowsItsLineAndNoAnswer_data() {
    QTest::addColumn<QString>("mistake");
    QTest::addColumn<QString>("warning");  // how the line starts, where the text is fixed
    QTest::newRow("a digit its base lacks") << "+ 12_2" << "Цифра «2» не может стоять в записи числа с основанием 2";
    QTest::newRow("an unknown character") << "+ 1 $ 2" << "";
    QTest::newRow("a missing operand") << " +" << "";
    QTest::newRow("a missing parenthesis") << "+ (1" << "";
    QTest::newRow("a base outside 2 to 256") << "+ 1_257" << "";
    QTest::newRow("division by zero") << "/ 0" << "";
    QTest::newRow("a fractional exponent") << "^ 0,5" << "";
  }

  void aMistakeShowsItsLineAndNoAnswer() {
    QFETCH(QString, mistake);
    QFETCH(QString, warning);
    OpenWith(QStringLiteral("1 "));
    QTRY_COMPARE_WITH_TIMEOUT(FirstLine(), QStringLiteral("Ответ: 1_{10}"), kSettle);
    Type(mistake);
    QTRY_VERIFY_WITH_TIMEOUT(Warning()->isVisible(), kSettle);
    QVERIFY(Warning()->text().startsWith(warning));
    QVERIFY(!Answered());
    QCOMPARE(Text()->toPlainText(), QString());
    // The main window's warning red, on the same background.
    const auto* mainWarning = Find<QLabel>(form_, QStringLiteral("Label22"));
    QCOMPARE(Warning()->palette().color(Warning()->foregroundRole()),
             mainWarning->palette().color(mainWarning->foregroundRole()));
    // Typing goes on in the expression.
    QCOMPARE(QApplication::focusWidget(), Expression());

    Expression()->setText(QStringLiteral("1"));
    QTRY_COMPARE_WITH_TIMEOUT(FirstLine(), QStringLiteral("Ответ: 1_{10}"), kSettle);
    QVERIFY(!Warning()->isVisible());
    // Emptied, it shows neither.
    Expression()->clear();
    QTRY_VERIFY_WITH_TIMEOUT(!Answered(), kSettle);
    QVERIFY(!Warning()->isVisible());
  }

  // Enter in the expression takes the caret to where the mistake stands;
  // typing leaves it where the user types.
  void enterTakesTheCaretToTheMistake_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("at");  // counted by hand: where the mistake's character stands
    QTest::newRow("a digit its base lacks") << "1 + 12_2 + 3" << 5;
    QTest::newRow("an unknown character") << "1 + 1 $ 2" << 6;
  }

  void enterTakesTheCaretToTheMistake() {
    QFETCH(QString, typed);
    QFETCH(int, at);
    OpenWith(typed);
    QTRY_VERIFY_WITH_TIMEOUT(Warning()->isVisible(), kSettle);
    QCOMPARE(Expression()->cursorPosition(), typed.size());
    QCOMPARE(Calculate(ToU16(typed), 10).errorAt, std::optional<std::size_t>(at));
    Press(Qt::Key_Return);
    QCOMPARE(Expression()->cursorPosition(), at);
    QVERIFY(Calculator()->isVisible());
  }

  // The empty window: one line of what may be typed, broken to the window's
  // width as every line is, each example whole on its line and each of
  // them one the window works out; emptied again, the line is back.
  void theEmptyWindowShowsWhatMayBeTyped() {
    OpenCalculator();
    const QString shown = Calculator()->Text();
    QCOMPARE(shown, CoreText(QString(), 10, Text()->LineLayout()));
    QVERIFY2(shown.count(u'\n') >= 2, qPrintable(shown));
    const QStringList examples = QuotedIn(shown);
    QCOMPARE(examples.size(), 6);
    QCOMPARE(examples.constFirst(), QStringLiteral("1101_2 + 777_8"));
    QCOMPARE(examples.constLast(), QStringLiteral("23_p + 12_p = 101_p"));
    for (const QString& example : examples) {
      Expression()->setFocus();
      Expression()->clear();
      Type(example);
      QTRY_VERIFY2_WITH_TIMEOUT(Answered(), qPrintable(example + u'\n' + Text()->toPlainText()), 20000);
      QVERIFY2(!Warning()->isVisible(), qPrintable(example + u'\n' + Warning()->text()));
    }
    // The window made narrower breaks the line again; an example wider
    // than the narrowest line is cut, and copied, pastes back whole (but
    // for a space at the cut, which the expression reads past).
    Expression()->clear();
    QTRY_VERIFY_WITH_TIMEOUT(!Answered(), kSettle);
    Calculator()->resize(kCalculatorForm.minimum.width, kCalculatorForm.client.height);
    QTRY_VERIFY_WITH_TIMEOUT(Calculator()->Text().count(u'\n') > shown.count(u'\n'), kSettle);
    QCOMPARE(Calculator()->Text(), CoreText(QString(), 10, Text()->LineLayout()));
    const auto unspaced = [](QString text) { return text.remove(u' '); };
    QStringList pasted;
    QStringList wanted;
    for (const QString& copied : QuotedIn(Calculator()->Text())) {
      pasted << unspaced(ToQString(PastedExpression(ToU16(copied))));
    }
    for (const QString& example : examples) wanted << unspaced(example);
    QCOMPARE(pasted, wanted);
  }

  // Ctrl+S and Ctrl+P, or the context menu's commands, with nothing typed,
  // with a mistake or with a search under way: no dialog, no file, but the
  // reason. A key stops the search first, as every key does.
  void nothingToSaveOrPrintSaysWhy_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("contextMenu");
    QTest::addColumn<QString>("reason");
    const QString search = QStringLiteral("x^5 + 1; 1 <= x <= 1000000; цифр 0 = max");
    QTest::newRow("nothing typed") << "" << false << "выражение не введено.";
    // "2" is the sixth character.
    QTest::newRow("a mistake") << "1 + 12_2" << false
                               << "в выражении ошибка. Цифра «2» не может стоять в записи числа с основанием 2 "
                                  "(символ 6).";
    QTest::newRow("a search, by the keys") << search << false << "перебор прерван; Enter в выражении запустит его снова.";
    QTest::newRow("a search, from the menu") << search << true << "перебор ещё не закончен.";
  }

  void nothingToSaveOrPrintSaysWhy() {
    QFETCH(QString, typed);
    QFETCH(bool, contextMenu);
    QFETCH(QString, reason);
    OpenCalculator();
    AnsweredCommands commands(*Calculator(), QStringLiteral("ничего"));
    QVERIFY(commands.folder.isValid());
    Type(typed);
    // At once after the last key, and again once the text shows it.
    const auto run = [&](const QString& command, Qt::Key key) {
      if (!contextMenu) {
        Press(key, Qt::ControlModifier);
        return;
      }
      QAction* action = MenuCommand(*Text(), command);
      QVERIFY(action != nullptr);
      action->trigger();
    };
    run(QStringLiteral("&Сохранить…"), Qt::Key_S);
    QCOMPARE(commands.answers.askedFileName, 0);
    QCOMPARE(commands.answers.errors, QStringList{QStringLiteral("Сохранять нечего: ") + reason});
    QTRY_VERIFY_WITH_TIMEOUT(Warning()->isVisible() || Calculator()->Searching() || !Answered(), kSettle);
    run(QStringLiteral("&Печать…"), Qt::Key_P);
    QCOMPARE(commands.print->asked, 0);
    QCOMPARE(commands.print->errors, QStringList{QStringLiteral("Печатать нечего: ") + reason});
    QCOMPARE(commands.Files(), QStringList());
  }

  // F1 in the window shows the short help of the syntax, from any of its
  // controls; the main window's F1 stays free.
  void f1ShowsTheHelpHereAndNotInTheMainWindow() {
    HelpShown shown;
    OpenCalculator();
    Calculator()->SetHelpPrompt(std::make_unique<RecordedHelp>(shown));
    Press(Qt::Key_F1);
    QCOMPARE(shown.titles, QStringList{QStringLiteral("Вычисления: как записать выражение")});
    QCOMPARE(shown.texts, QStringList{ToQString(kCalculatorForm.help.text)});
    const QStringList lines = shown.texts.constFirst().split(u'\n');
    QVERIFY2(lines.size() >= 10 && lines.size() <= 14, qPrintable(shown.texts.constFirst()));
    QVERIFY(lines.constFirst().startsWith(QStringLiteral("Число — цифры 0–9 и буквы a–z")));
    Text()->setFocus();
    Press(Qt::Key_F1);
    QCOMPARE(shown.titles.size(), 2);
    ActivateMain();
    Press(Qt::Key_F1);
    QCOMPARE(shown.titles.size(), 2);
    QCOMPARE(QApplication::activeWindow(), form_);
  }

  // Esc closes it; opened again it has kept its expression and base.
  void escapeClosesItAndTheTextIsKept() {
    OpenWith(kExamTask);
    AnswerBase()->setCurrentIndex(BaseListIndex(16));
    QTRY_COMPARE_WITH_TIMEOUT(FirstLine(), QStringLiteral("Ответ: 40f_{16}"), kSettle);
    Press(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!Calculator()->isVisible(), kSettle);
    QVERIFY(form_->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), form_, kSettle);
    CalculatorWindow* first = Calculator();
    OpenCalculator();
    QCOMPARE(Calculator(), first);
    QCOMPARE(Expression()->text(), kExamTask);
    QCOMPARE(AnswerBase()->currentText(), QStringLiteral("16"));
    QCOMPARE(FirstLine(), QStringLiteral("Ответ: 40f_{16}"));
    QCOMPARE(QApplication::focusWidget(), Expression());
  }

  // "Словами", reached by Tab after the list: the text as read aloud, with
  // no index, exponent or sign left to guess; it follows the expression in
  // words, and is kept once closed and opened again.
  void wordsSwitchFollowAndAreKept() {
    OpenWith(kExamTask);
    QTRY_COMPARE_WITH_TIMEOUT(FirstLine(), QStringLiteral("Ответ: 1039_{10}"), kSettle);
    QCOMPARE(Words()->text(), QStringLiteral("Словами"));
    QVERIFY(Words()->sizeHint().width() <= Words()->width());
    QVERIFY(Calculator()->rect().contains(Words()->geometry()));
    // No screen reader runs here.
    QVERIFY(!Words()->isChecked());
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Words());
    Press(Qt::Key_Space);
    QVERIFY(Words()->isChecked());
    const QString shown = Text()->toPlainText();
    QCOMPARE(shown.section(u'\n', 0, 0), QStringLiteral("Ответ: 1039 по основанию 10"));
    QVERIFY2(shown.contains(QStringLiteral("189 плюс 577 равно 766")), qPrintable(shown));
    QVERIFY2(!shown.contains(QRegularExpression(QStringLiteral("[·₀-₉⁰-⁹¹²³=+]"))), qPrintable(shown));
    // What a screen reader reads is what a copy gives.
    QAccessibleTextInterface* content = QAccessible::queryAccessibleInterface(Text())->textInterface();
    QCOMPARE(content->text(0, content->characterCount()), shown);
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Text());
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), shown);
    QVERIFY(Text()->LineLayout().words);
    QCOMPARE(Calculator()->Text(), CoreText(kExamTask, 10, Text()->LineLayout()));

    Expression()->setFocus();
    Type(QStringLiteral(" + 1"));
    QTRY_COMPARE_WITH_TIMEOUT(FirstLine(), QStringLiteral("Ответ: 1040 по основанию 10"), kSettle);
    Press(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!Calculator()->isVisible(), kSettle);
    OpenCalculator();
    QVERIFY(Words()->isChecked());
    QCOMPARE(FirstLine(), QStringLiteral("Ответ: 1040 по основанию 10"));
    // And back to the signs.
    Words()->setChecked(false);
    QCOMPARE(FirstLine(), QStringLiteral("Ответ: 1040_{10}"));
    QCOMPARE(Calculator()->Text(), CoreText(kExamTask + QStringLiteral(" + 1"), 10, Text()->LineLayout()));
  }

  void closesWithTheMainWindow() {
    OpenCalculator();
    CalculatorWindow* calculator = Calculator();
    QVERIFY(form_->close());
    QVERIFY(!calculator->isVisible());
  }

  // Ctrl+A, Ctrl+C in the text: the core's text, indices as Unicode's
  // subscript digits.
  void copiesTheCoresText() {
    OpenWith(kExamTask);
    QTRY_COMPARE_WITH_TIMEOUT(FirstLine(), QStringLiteral("Ответ: 1039_{10}"), kSettle);
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), AnswerBase());
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Words());
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Text());
    QVERIFY(Text()->isReadOnly());
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    QVERIFY(copied.startsWith(QStringLiteral("Ответ: 1039₁₀\n")));
    QCOMPARE(copied, CoreText(kExamTask, 10, Text()->LineLayout()));
    QCOMPARE(Calculator()->Text(), copied);
  }

  // Ctrl+S and the context menu's "Сохранить…": the core's text in UTF-8
  // with LF line ends, the name given ".txt".
  void savesTheCoresText_data() {
    QTest::addColumn<bool>("contextMenu");
    QTest::addColumn<bool>("words");
    QTest::newRow("Ctrl+S") << false << false;
    QTest::newRow("context menu") << true << false;
    QTest::newRow("Ctrl+S, in words") << false << true;
  }

  void savesTheCoresText() {
    QFETCH(bool, contextMenu);
    QFETCH(bool, words);
    OpenCalculator();
    AnsweredCommands commands(*Calculator(), QStringLiteral("сумма"));
    QVERIFY(commands.folder.isValid());
    const Answers& answers = commands.answers;
    Words()->setChecked(words);
    Expression()->setFocus();
    Type(kExamTask);
    if (contextMenu) {
      QTRY_VERIFY_WITH_TIMEOUT(Answered(), kSettle);
      QAction* save = MenuCommand(*Text(), QStringLiteral("&Сохранить…"));
      QVERIFY(save != nullptr);
      QCOMPARE(save->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
      save->trigger();
    } else {
      // At once after the last key: the save shows the expression as typed.
      Press(Qt::Key_S, Qt::ControlModifier);
    }
    QCOMPARE(answers.askedFileName, 1);
    QCOMPARE(answers.errors, QStringList());
    const QByteArray saved = ReadAll(commands.Path(QStringLiteral("сумма.txt")));
    QVERIFY(saved.startsWith(words ? "Ответ: 1039 по основанию 10\n" : "Ответ: 1039₁₀\n"));
    // Broken at the file's width, whatever the window's.
    QCOMPARE(saved, CoreText(kExamTask, 10, {kFileLineWidth, words}).toUtf8());
    // "10111101₂ = 1·2⁷ + … + 1·2⁰ =" is 67 characters: one line in the
    // file, where the window breaks it.
    if (!words) {
      QVERIFY(saved.contains("\n10111101₂ = 1·2⁷ + 0·2⁶ + 1·2⁵ + 1·2⁴ + 1·2³ + 1·2² + 0·2¹ + 1·2⁰ =\n    = 128 + 0"));
      QVERIFY(!Calculator()->Text().toUtf8().contains("1·2⁰ =\n    = 128 + 0"));
    }
    QVERIFY(!saved.contains('\r'));
  }

  // Ctrl+P and the context menu's "Печать…": the pages, printed to a PDF
  // file and read back, hold the title line, every line of the core's text
  // and the page's number.
  void printsTheCoresText_data() {
    QTest::addColumn<bool>("contextMenu");
    QTest::addColumn<bool>("words");
    QTest::newRow("Ctrl+P") << false << false;
    QTest::newRow("context menu") << true << false;
    QTest::newRow("Ctrl+P, in words") << false << true;
  }

  void printsTheCoresText() {
    QFETCH(bool, contextMenu);
    QFETCH(bool, words);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("pages.pdf"));
    PdfPrompt* prompt = nullptr;
    OpenCalculator();
    {
      auto made = std::make_unique<PdfPrompt>(pdf);
      prompt = made.get();
      Calculator()->SetPrintPrompt(std::move(made));
    }
    Words()->setChecked(words);
    Expression()->setFocus();
    Type(kExamTask);
    if (contextMenu) {
      QTRY_VERIFY_WITH_TIMEOUT(Answered(), kSettle);
      QAction* print = MenuCommand(*Text(), QStringLiteral("&Печать…"));
      QVERIFY(print != nullptr);
      QCOMPARE(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
      print->trigger();
    } else {
      Press(Qt::Key_P, Qt::ControlModifier);
    }
    QCOMPARE(prompt->asked, 1);
    QCOMPARE(prompt->errors, QStringList());

    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(reader.waitForFinished(10'000));
    QCOMPARE(reader.exitCode(), 0);
    const QString pages = QString::fromUtf8(reader.readAllStandardOutput());
    // Lowered and raised digits come back as plain ones, and spaces and the
    // wrapping of a line of words as the reader places them: compared
    // without either.
    const auto squeezed = [](QString text) { return text.remove(u' ').remove(u'\n'); };
    const QString read = squeezed(pages);
    QVERIFY2(read.contains(squeezed(ToQString(CalculationTitle(ToU16(kExamTask), 10)))), qPrintable(pages));
    qsizetype from = 0;
    for (const DrawnLine& line : DrawnLines(Calculate(ToU16(kExamTask), 10).steps, {kFileLineWidth, words})) {
      QString drawn = words ? ToQString(line.spoken) : QString();
      if (!words) {
        for (const StepRun& run : line.runs) drawn += ToQString(run.text);
      }
      drawn = squeezed(drawn);
      if (drawn.isEmpty()) continue;
      const qsizetype at = read.indexOf(drawn, from);
      QVERIFY2(at >= 0, qPrintable(QStringLiteral("missing or out of order: ") + drawn));
      from = at + drawn.size();
    }
    QVERIFY(read.contains(words ? QStringLiteral("Ответ:1039пооснованию10") : QStringLiteral("Ответ:103910")));
    QVERIFY(read.contains(QStringLiteral("Страница1из1")));
  }

  // The main window's keys act here too, as in the steps window: save the
  // results (F5), the steps (F7), quit (F10); and F8 there comes back here.
  void theMainWindowsKeysActHere_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("F5 saves the results") << int(Qt::Key_F5);
    QTest::newRow("F7 shows the steps") << int(Qt::Key_F7);
    QTest::newRow("F10 quits") << int(Qt::Key_F10);
  }

  void theMainWindowsKeysActHere() {
    QFETCH(int, key);
    Answers answers;  // no name: the save is cancelled
    form_->SetSavePrompts(std::make_unique<ScriptedPrompts>(answers));
    OpenWith(QStringLiteral("1"));
    Press(static_cast<Qt::Key>(key));
    switch (key) {
      case Qt::Key_F5:
        QCOMPARE(answers.askedFileName, 1);
        break;
      case Qt::Key_F7: {
        auto* steps = form_->findChild<QWidget*>(ToQString(kStepsForm.name));
        QVERIFY(steps != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(steps));
        Press(Qt::Key_F8);
        QVERIFY(QTest::qWaitForWindowActive(Calculator()));
        QCOMPARE(QApplication::focusWidget(), Expression());
        break;
      }
      default:
        QTRY_VERIFY_WITH_TIMEOUT(!form_->isVisible(), kSettle);
        QVERIFY(!Calculator()->isVisible());
    }
  }

  // What a screen reader is given: the input by its caption, the list by
  // its caption with the base as its value, the text with the answer.
  void screenReaderFindsTheCaptionsAndTheAnswer() {
    OpenWith(kExamTask);
    QTRY_COMPARE_WITH_TIMEOUT(FirstLine(), QStringLiteral("Ответ: 1039_{10}"), kSettle);
    QAccessibleInterface* input = QAccessible::queryAccessibleInterface(Expression());
    QCOMPARE(input->text(QAccessible::Name), QStringLiteral("Выражение:"));
    QCOMPARE(input->role(), QAccessible::EditableText);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(AnswerBase());
    QCOMPARE(list->text(QAccessible::Description), QStringLiteral("Ответ в системе:"));
    QCOMPARE(list->text(QAccessible::Value), QStringLiteral("10"));
    QAccessibleInterface* text = QAccessible::queryAccessibleInterface(Text());
    QCOMPARE(text->text(QAccessible::Name), QStringLiteral("Вычисления"));
    QAccessibleTextInterface* content = text->textInterface();
    QVERIFY(content != nullptr);
    // As drawn, but each index and exponent apart from its digits, so that
    // 1039₁₀ is not heard as 103910.
    const QString read = content->text(0, content->characterCount());
    QCOMPARE(read.section(u'\n', 0, 0), QStringLiteral("Ответ: 1039 по основанию 10"));
    QVERIFY2(read.contains(QStringLiteral("\n1101 по основанию 8 = 1·8 в степени 3 + 1·8 в степени 2")), qPrintable(read));
    QVERIFY(read.contains(QStringLiteral("\n189 + 577 = 766\n")));
    // The caption's key leads to the input too.
    QCOMPARE(Find<QLabel>(Calculator(), QStringLiteral("Label24"))->buddy(), Expression());
  }

  // The screenshots for the README: the exam's sum, 0,1 in base 2, a task
  // with an unknown digit solved and the empty window's line of what may
  // be typed; and one of a mistake, kept in the build folder.
  void screenshot_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("file");
    QTest::newRow("exam") << kExamTask << 10 << "calculator-qt-exam";
    QTest::newRow("fraction") << "0,1" << 2 << "calculator-qt-fraction";
    QTest::newRow("mistake") << "1 + 12_2" << 10 << "calculator-qt-mistake";
    QTest::newRow("task") << "123x5_15 + 1x233_15; кратно 14" << 10 << "calculator-qt-task";
    QTest::newRow("empty") << "" << 10 << "calculator-qt-empty";
  }

  void screenshot() {
    QFETCH(QString, expression);
    QFETCH(int, base);
    QFETCH(QString, file);
    if (expression.isEmpty()) {
      OpenCalculator();
    } else {
      OpenWith(expression);
    }
    AnswerBase()->setCurrentIndex(BaseListIndex(static_cast<Radix>(base)));
    // The answer in the base chosen, a task's solutions, the mistake's line
    // or the line of what may be typed, and drawn.
    const QString index = QStringLiteral("_{%1}").arg(base);
    QTRY_VERIFY_WITH_TIMEOUT(FirstLine().contains(index) || FirstLine().startsWith(QStringLiteral("Подходят")) ||
                                 Warning()->isVisible() || FirstLine().startsWith(QStringLiteral("Введите")),
                             kSettle);
    Expression()->setFocus();
    QTest::qWait(100);
    QWidget* calculator = Calculator();
    QPixmap picture = calculator->screen()->grabWindow(calculator->winId());
    if (picture.isNull()) picture = calculator->grab();
    QCOMPARE(picture.deviceIndependentSize().toSize(), calculator->size());
    const QString folder = qEnvironmentVariable("RADIXON_SCREENSHOT_DIR");
    if (!folder.isEmpty()) QVERIFY(picture.save(QDir(folder).filePath(file + QStringLiteral(".png"))));
  }
};

QTEST_MAIN(CalculatorWindowTest)
#include "calculator_window_test.moc"
