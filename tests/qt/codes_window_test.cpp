// Tests of the window "Коды" through real key events: F9 and the focus,
// the kind and the width chosen in the lists by keys, what typing an
// integer, a real number or an address shows against the lines that
// tests/core/codes_cases.py works out apart from the program, a mistake's
// line and Enter to it, the Tab order, Escape, «Словами», save and print.
//   RADIXON_SCREENSHOT_DIR=FOLDER  where the screenshot function keeps its
//                                  pictures (codes-qt-*.png)
#include "accessibility.h"
#include "active_window_keys.h"
#include "answered_commands.h"
#include "codes.h"
#include "codeswindow.h"
#include "core/codes_expected.h"
#include "file_helpers.h"
#include "form.h"
#include "qtext.h"
#include "scripted_prompts.h"
#include "startup.h"
#include "stepstext.h"
#include "textprint.h"
#include "tform1.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// Long enough for any change to be worked out and drawn, which takes one
// pass of the event loop.
constexpr int kSettle = 500;

}  // namespace

class CodesWindowTest : public QObject {
  Q_OBJECT

 private:
  TForm1* form_ = nullptr;

  template <class T>
  T* Find(QObject* parent, const QString& name) const {
    T* object = parent->findChild<T*>(name);
    if (!object) qFatal("no object named %s", qPrintable(name));
    return object;
  }
  // Null until F9 first made it.
  CodesWindow* Codes() const { return form_->findChild<CodesWindow*>(ToQString(kCodesForm.name)); }
  QComboBox* KindList() const { return Find<QComboBox>(Codes(), QStringLiteral("ComboBox4")); }
  QComboBox* WidthList() const { return Find<QComboBox>(Codes(), QStringLiteral("ComboBox5")); }
  QLineEdit* Input() const { return Find<QLineEdit>(Codes(), QStringLiteral("Edit21")); }
  QCheckBox* Words() const { return Find<QCheckBox>(Codes(), QStringLiteral("CheckBox4")); }
  QLabel* Warning() const { return Find<QLabel>(Codes(), QStringLiteral("Label30")); }
  StepsText* Text() const { return Find<StepsText>(Codes(), QStringLiteral("RichEdit3")); }
  QString FirstLine() const { return Text()->toPlainText().section(u'\n', 0, 0); }
  // The text shows an answer.
  bool Answered() const { return FirstLine().startsWith(QStringLiteral("Ответ")); }
  QStringList WidthItems() const {
    QStringList items;
    for (int i = 0; i < WidthList()->count(); ++i) items << WidthList()->itemText(i);
    return items;
  }

  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    PressInActiveWindow(key, modifiers);
  }
  static void Type(const QString& text) { TypeInActiveWindow(text); }

  void ActivateMain() {
    form_->activateWindow();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), form_, kSettle);
  }

  // F9 in the main window.
  void OpenCodes() {
    ActivateMain();
    Press(Qt::Key_F9);
    QVERIFY(Codes() != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(Codes()));
  }

  // From the input, back to the kind list, Down as many times as Kind's
  // place in it, on to the width list and Down Steps times from the
  // kind's first width, and on to the input again: every choice by keys.
  void Choose(CodeKind kind, int steps) {
    QCOMPARE(QApplication::focusWidget(), Input());
    Press(Qt::Key_Backtab);
    Press(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), KindList());
    Press(Qt::Key_Home);
    for (int i = 0; i < static_cast<int>(kind); ++i) Press(Qt::Key_Down);
    QCOMPARE(KindList()->currentIndex(), static_cast<int>(kind));
    Press(Qt::Key_Tab);
    if (kind != CodeKind::Ip) {
      QCOMPARE(QApplication::focusWidget(), WidthList());
      for (int i = 0; i < steps; ++i) Press(Qt::Key_Down);
      QCOMPARE(WidthList()->currentIndex(), steps);
      Press(Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), Input());
  }

  // F9, the kind and width of Case chosen, its input typed and worked out.
  void OpenWithCase(const CodesCase& c) {
    OpenCodes();
    const std::span<const unsigned> widths = CodeWidths(c.kind);
    const auto width = std::find(widths.begin(), widths.end(), c.width);
    Choose(c.kind, width == widths.end() ? 0 : static_cast<int>(width - widths.begin()));
    Type(ToQString(c.input));
    QCOMPARE(Input()->text(), ToQString(c.input));
    QTRY_VERIFY_WITH_TIMEOUT(Answered() || Warning()->isVisible(), kSettle);
  }

  // The lines of Name's case are all in the text as copied, in their order.
  void ExpectCase(const char* name) {
    const CodesCase& c = CodesCaseNamed(name);
    QVERIFY(!Warning()->isVisible());
    const std::u16string missing = FirstLineNotShown(ToU16(Codes()->Text()), c.lines);
    QVERIFY2(missing.empty(), qPrintable(QStringLiteral("missing: %1\nshown:\n%2")
                                             .arg(ToQString(missing), Codes()->Text())));
  }

 private slots:
  void initTestCase() {
    QVERIFY(InstallRussianTranslations(*QCoreApplication::instance()));
    InstallAccessibility();
  }

  void init() {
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

  // The menu item after «Вычисления», its key, and no window until then;
  // opened, the focus in the input, the lists on integers in 8 bits, and
  // the help of integers in the text.
  void f9OpensItWithTheFocusInTheInput() {
    auto* item = Find<QAction>(form_, QStringLiteral("N14"));
    QCOMPARE(item->text(), QStringLiteral("Коды"));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F9));
    auto* view = Find<QMenu>(form_, QStringLiteral("N3"));
    const QList<QAction*> items = view->actions();
    QCOMPARE(items.indexOf(item), items.indexOf(Find<QAction>(form_, QStringLiteral("N13"))) + 1);
    QVERIFY(Codes() == nullptr);
    OpenCodes();
    CodesWindow* codes = Codes();
    QCOMPARE(codes->windowTitle(), QStringLiteral("Коды"));
    QCOMPARE(codes->parentWidget(), form_);
    QCOMPARE(codes->windowModality(), Qt::NonModal);
    QVERIFY(codes->minimumSize() != codes->maximumSize());
    QCOMPARE(codes->size(), QSize(kCodesForm.client.width, kCodesForm.client.height));
    QCOMPARE(QApplication::focusWidget(), Input());
    QCOMPARE(KindList()->currentText(), QStringLiteral("Целые"));
    QCOMPARE(KindList()->count(), 3);
    QCOMPARE(WidthList()->currentText(), QStringLiteral("8 бит"));
    QCOMPARE(WidthItems(), (QStringList{"8 бит", "16 бит", "32 бита", "64 бита"}));
    QVERIFY(WidthList()->isEnabled());
    QVERIFY(!Warning()->isVisible());
    QVERIFY2(FirstLine().startsWith(QStringLiteral("Число (-94, a2_16, 10100010_2),")), qPrintable(FirstLine()));
    // Typing goes into the input from the first key.
    Type(QStringLiteral("-94"));
    QTRY_VERIFY_WITH_TIMEOUT(Answered(), kSettle);
    ExpectCase("Minus94");
    // Opened again from the menu, it is the same window.
    Press(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!codes->isVisible(), kSettle);
    item->trigger();
    QVERIFY(QTest::qWaitForWindowActive(codes));
    QCOMPARE(Codes(), codes);
  }

  // Each case typed key by key in its kind and width, its lines as
  // codes_cases.py worked them out.
  void typedCasesShowTheirCodes_data() {
    QTest::addColumn<QString>("name");
    // 65 + 97 in 8 bits: the overflow, -94.
    QTest::newRow("65 + 97") << "Sum65Plus97";
    QTest::newRow("-128 in 8 bits") << "Minus128";
    QTest::newRow("26.28125 as single") << "Single26p28125";
    QTest::newRow("0.1 as single") << "Single0p1";
    QTest::newRow("C1870000 as single") << "SingleC1870000";
    QTest::newRow("C1870000's exponent") << "SingleC1870000Exponent";
    QTest::newRow("1e-320 as double") << "DoubleSubnormal";
    // 16 addresses, the network .160.
    QTest::newRow("192.168.32.160/28") << "Prefix28";
    QTest::newRow("a mask from an address in its network") << "AddressInNetwork";
    QTest::newRow("a mask's byte") << "MaskByte";
    QTest::newRow("masks from two addresses and a count") << "SameNetworkAndNodes";
  }

  void typedCasesShowTheirCodes() {
    QFETCH(QString, name);
    const QByteArray caseName = name.toLatin1();
    OpenWithCase(CodesCaseNamed(caseName.constData()));
    ExpectCase(caseName.constData());
  }

  // Home, End and the arrows in both lists, the text following each
  // choice: -94 in each width, as a real, and as an address, which takes
  // no width.
  void theListsAnswerHomeEndAndTheArrows() {
    OpenCodes();
    Type(QStringLiteral("-94"));
    QTRY_VERIFY_WITH_TIMEOUT(Answered(), kSettle);
    Press(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), WidthList());
    Press(Qt::Key_End);
    QCOMPARE(WidthList()->currentText(), QStringLiteral("64 бита"));
    // -94 = 2⁶⁴ - 94: fourteen groups of ones, then 1010 0010.
    QString complement;
    for (int i = 0; i < 14; ++i) complement += QStringLiteral("1111 ");
    complement += QStringLiteral("1010 0010");
    QTRY_VERIFY_WITH_TIMEOUT(Codes()->Text().contains(QStringLiteral("Ответ: в 64 битах -94")), kSettle);
    QVERIFY2(Unbroken(ToU16(Codes()->Text())).find(Unbroken(ToU16(complement))) != std::u16string::npos,
             qPrintable(Codes()->Text()));
    Press(Qt::Key_Up);
    QCOMPARE(WidthList()->currentText(), QStringLiteral("32 бита"));
    QTRY_VERIFY_WITH_TIMEOUT(FirstLine().startsWith(QStringLiteral("Ответ: в 32 битах -94")), kSettle);
    Press(Qt::Key_Home);
    QCOMPARE(WidthList()->currentText(), QStringLiteral("8 бит"));
    QTRY_VERIFY_WITH_TIMEOUT(FirstLine().startsWith(QStringLiteral("Ответ: в 8 битах -94")), kSettle);
    ExpectCase("Minus94");

    Press(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), KindList());
    Press(Qt::Key_Down);
    QCOMPARE(KindList()->currentText(), QStringLiteral("Вещественные"));
    QCOMPARE(WidthItems(), (QStringList{"32 бита (single)", "64 бита (double)"}));
    QCOMPARE(WidthList()->currentIndex(), 0);
    QVERIFY(WidthList()->isEnabled());
    // -94 = -1,0111100₂·2⁶: sign 1, exponent 6 + 127 = 133 = 10000101₂,
    // so 1100 0010 1011 1100 0… = C2BC0000.
    QTRY_VERIFY_WITH_TIMEOUT(FirstLine().startsWith(QStringLiteral("Ответ: -94 в формате single: C2BC0000")),
                             kSettle);
    Press(Qt::Key_End);
    QCOMPARE(KindList()->currentText(), QStringLiteral("IP-адрес"));
    QVERIFY(!WidthList()->isEnabled());
    QCOMPARE(WidthList()->count(), 0);
    // Not an address: its line, and no text.
    QTRY_VERIFY_WITH_TIMEOUT(Warning()->isVisible(), kSettle);
    QCOMPARE(Text()->toPlainText(), QString());
    // The width list is passed over by Tab.
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Input());
    Input()->clear();
    QTRY_VERIFY_WITH_TIMEOUT(Text()->toPlainText().startsWith(QStringLiteral("Адрес с маской")), kSettle);
    QVERIFY(!Warning()->isVisible());
    Press(Qt::Key_Backtab);
    Press(Qt::Key_Up);
    QCOMPARE(KindList()->currentText(), QStringLiteral("Вещественные"));
    QTRY_VERIFY_WITH_TIMEOUT(Text()->toPlainText().startsWith(QStringLiteral("Десятичное число")), kSettle);
  }

  // Keys come first: a burst of them is worked out once, after the last.
  void aBurstOfKeysIsOneUpdate() {
    OpenCodes();
    Type(QStringLiteral("65"));
    QTRY_VERIFY_WITH_TIMEOUT(Answered(), kSettle);
    int updates = 0;
    connect(Text()->document(), &QTextDocument::contentsChanged, Codes(), [&updates] { ++updates; });
    for (const QChar c : QStringLiteral(" + 97")) {
      QCoreApplication::postEvent(Input(), new QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, {}, c));
    }
    QTRY_VERIFY_WITH_TIMEOUT(Codes()->Text().contains(QStringLiteral("переполнение")), kSettle);
    QCOMPARE(Input()->text(), QStringLiteral("65 + 97"));
    QCOMPARE(updates, 1);
    ExpectCase("Sum65Plus97");
  }

  // Each mistake, as codes_cases.py has it: its line in the warning's
  // colour and no text; Enter takes the caret to where it stands; put
  // right, the codes are back.
  void aMistakeShowsItsLineAndEnterGoesToIt_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("a sum without its second number") << "IntMissingNumber";
    QTest::newRow("a letter in a decimal") << "IntDigit";
    QTest::newRow("a short code of a single") << "RealShortCode";
    QTest::newRow("a byte above 255") << "IpByteAbove255";
    QTest::newRow("a mask that is not a run of ones") << "IpMaskNotRun";
  }

  void aMistakeShowsItsLineAndEnterGoesToIt() {
    QFETCH(QString, name);
    const auto found = std::find_if(kMistakes.begin(), kMistakes.end(),
                                    [&name](const CodesMistake& m) { return m.name == name.toStdString(); });
    QVERIFY(found != kMistakes.end());
    const CodesMistake& mistake = *found;
    OpenCodes();
    const std::span<const unsigned> widths = CodeWidths(mistake.kind);
    const auto width = std::find(widths.begin(), widths.end(), mistake.width);
    Choose(mistake.kind, width == widths.end() ? 0 : static_cast<int>(width - widths.begin()));
    Type(ToQString(mistake.input));
    QTRY_VERIFY_WITH_TIMEOUT(Warning()->isVisible(), kSettle);
    QCOMPARE(Warning()->text(), ToQString(mistake.error));
    QCOMPARE(Text()->toPlainText(), QString());
    const auto* mainWarning = Find<QLabel>(form_, QStringLiteral("Label22"));
    QCOMPARE(Warning()->palette().color(Warning()->foregroundRole()),
             mainWarning->palette().color(mainWarning->foregroundRole()));
    QCOMPARE(QApplication::focusWidget(), Input());
    // Whole, in the smallest window too.
    Codes()->resize(Codes()->minimumSize());
    QVERIFY(Warning()->heightForWidth(Warning()->width()) <= Warning()->height());
    QCOMPARE(Input()->cursorPosition(), Input()->text().size());
    Press(Qt::Key_Return);
    QCOMPARE(Input()->cursorPosition(), static_cast<int>(mistake.at));
    QVERIFY(Codes()->isVisible());
    // Emptied, the help again and no mistake.
    Input()->clear();
    QTRY_VERIFY_WITH_TIMEOUT(!Warning()->isVisible(), kSettle);
    QCOMPARE(FirstLine().left(10), ToQString(CodesHelp(mistake.kind).substr(0, 10)));
  }

  // Tab goes kind, width, input, «Словами», text and round again; Escape
  // closes the window back to the main one, which keeps its keys; opened
  // again it has kept its input and choices.
  void tabOrderAndEscape() {
    OpenWithCase(CodesCaseNamed("DoubleSubnormal"));
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Words());
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Text());
    QVERIFY(Text()->isReadOnly());
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), KindList());
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), WidthList());
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Input());
    Press(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!Codes()->isVisible(), kSettle);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), form_, kSettle);
    Press(Qt::Key_7);
    QCOMPARE(Find<QLineEdit>(form_, QStringLiteral("LabeledEdit1"))->text(), QStringLiteral("7"));
    OpenCodes();
    QCOMPARE(Input()->text(), QStringLiteral("1e-320"));
    QCOMPARE(KindList()->currentText(), QStringLiteral("Вещественные"));
    QCOMPARE(WidthList()->currentText(), QStringLiteral("64 бита (double)"));
    QCOMPARE(QApplication::focusWidget(), Input());
    ExpectCase("DoubleSubnormal");
    // Closed with the main window.
    CodesWindow* codes = Codes();
    QVERIFY(form_->close());
    QVERIFY(!codes->isVisible());
  }

  // The main window's keys act here too, and F9 there comes back here.
  void theMainWindowsKeysActHere() {
    OpenCodes();
    Press(Qt::Key_F8);
    auto* calculator = form_->findChild<QWidget*>(ToQString(kCalculatorForm.name));
    QVERIFY(calculator != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(calculator));
    Press(Qt::Key_F9);
    QVERIFY(QTest::qWaitForWindowActive(Codes()));
    QCOMPARE(QApplication::focusWidget(), Input());
    Press(Qt::Key_F7);
    auto* steps = form_->findChild<QWidget*>(ToQString(kStepsForm.name));
    QVERIFY(steps != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(steps));
    Press(Qt::Key_F9);
    QVERIFY(QTest::qWaitForWindowActive(Codes()));
    Press(Qt::Key_F10);
    QTRY_VERIFY_WITH_TIMEOUT(!form_->isVisible(), kSettle);
    QVERIFY(!Codes()->isVisible());
  }

  // «Словами» after the input: the text as read aloud, without a raised
  // or lowered digit, and back.
  void wordsReadTheCodesAloud() {
    OpenWithCase(CodesCaseNamed("Minus94"));
    QCOMPARE(Words()->text(), QStringLiteral("Словами"));
    QVERIFY(!Words()->isChecked());
    Press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Words());
    Press(Qt::Key_Space);
    QVERIFY(Words()->isChecked());
    const QString shown = Text()->toPlainText();
    QVERIFY2(shown.startsWith(QStringLiteral("Ответ: в 8 битах минус 94")), qPrintable(shown));
    QVERIFY2(!shown.contains(QRegularExpression(QStringLiteral("[₀-₉⁰-⁹]"))), qPrintable(shown));
    QCOMPARE(Codes()->Text(), shown);
    Press(Qt::Key_Space);
    QVERIFY(!Words()->isChecked());
    ExpectCase("Minus94");
  }

  // Ctrl+S: the text as copied, in UTF-8; Ctrl+P: the pages, read back
  // from a PDF, under the title of the input, its kind and width.
  void savesAndPrintsTheText() {
    OpenCodes();
    AnsweredCommands commands(*Codes(), QStringLiteral("коды"));
    QVERIFY(commands.folder.isValid());
    const Answers& answers = commands.answers;
    const QString pdf = commands.Path(QStringLiteral("pages.pdf"));
    const PdfPrompt* printed = commands.print;
    Type(QStringLiteral("65 + 97"));
    // At once after the last key.
    Press(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(answers.askedFileName, 1);
    QCOMPARE(answers.errors, QStringList());
    const QByteArray saved = ReadAll(commands.Path(QStringLiteral("коды.txt")));
    QCOMPARE(saved, Codes()->Text().toUtf8());
    const std::u16string missing =
        FirstLineNotShown(ToU16(QString::fromUtf8(saved)), CodesCaseNamed("Sum65Plus97").lines);
    QVERIFY2(missing.empty(), qPrintable(ToQString(missing)));

    QCOMPARE(Codes()->Title(), QStringLiteral("Коды: 65 + 97, Целые, 8 бит"));
    Press(Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(printed->asked, 1);
    QCOMPARE(printed->errors, QStringList());
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(reader.waitForFinished(10'000));
    QCOMPARE(reader.exitCode(), 0);
    const QString pages = QString::fromUtf8(reader.readAllStandardOutput());
    const auto squeezed = [](QString text) { return text.remove(u' ').remove(u'\n'); };
    QVERIFY2(squeezed(pages).contains(QStringLiteral("Коды:65+97,Целые,8бит")), qPrintable(pages));
    QVERIFY2(squeezed(pages).contains(QStringLiteral("со знаком -94").remove(u' ')), qPrintable(pages));
  }

  // Ctrl+S and Ctrl+P with the kind's help shown or a mistake: no dialog,
  // no file, but the reason.
  void nothingToSaveOrPrintSaysWhy_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("nothing typed") << "" << "ничего не введено.";
    // The number is missing past the fourth character.
    QTest::newRow("a mistake") << "65 +" << "во вводе ошибка. После «+» не хватает числа (символ 5).";
  }

  void nothingToSaveOrPrintSaysWhy() {
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    OpenCodes();
    AnsweredCommands commands(*Codes(), QStringLiteral("ничего"));
    QVERIFY(commands.folder.isValid());
    Type(typed);
    Press(Qt::Key_S, Qt::ControlModifier);
    Press(Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(commands.answers.askedFileName, 0);
    QCOMPARE(commands.answers.errors, QStringList{QStringLiteral("Сохранять нечего: ") + reason});
    QCOMPARE(commands.print->asked, 0);
    QCOMPARE(commands.print->errors, QStringList{QStringLiteral("Печатать нечего: ") + reason});
    QCOMPARE(commands.Files(), QStringList());
  }

  // What a screen reader is given: each list by its caption, the input by
  // its caption, the text named by the window.
  void screenReaderFindsTheCaptions() {
    OpenCodes();
    QCOMPARE(QAccessible::queryAccessibleInterface(KindList())->text(QAccessible::Description),
             QStringLiteral("Тип данных:"));
    QCOMPARE(QAccessible::queryAccessibleInterface(WidthList())->text(QAccessible::Description),
             QStringLiteral("Разрядность:"));
    QAccessibleInterface* input = QAccessible::queryAccessibleInterface(Input());
    QCOMPARE(input->text(QAccessible::Name), QStringLiteral("Число, код или адрес:"));
    QCOMPARE(QAccessible::queryAccessibleInterface(Text())->text(QAccessible::Name), QStringLiteral("Коды"));
    QCOMPARE(Find<QLabel>(Codes(), QStringLiteral("Label29"))->buddy(), Input());
  }

  // The pictures for the README, one of each kind, and one of the longest
  // mistake's line, kept in the build folder: every line of the text within
  // the window, none cut at its right edge, and the mistake's line whole.
  void screenshot_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("integers") << "Sum65Plus97" << "codes-qt";
    QTest::newRow("reals") << "Single0p1" << "codes-qt-real";
    QTest::newRow("addresses") << "Prefix28" << "codes-qt-ip";
    QTest::newRow("mistake") << "IpMaskNotRun" << "codes-qt-mistake";
  }

  void screenshot() {
    QFETCH(QString, name);
    QFETCH(QString, file);
    const QByteArray caseName = name.toLatin1();
    const auto mistake = std::find_if(kMistakes.begin(), kMistakes.end(),
                                      [&caseName](const CodesMistake& m) { return m.name == caseName.constData(); });
    if (mistake != kMistakes.end()) {
      OpenWithCase({mistake->name, mistake->kind, mistake->width, mistake->input, {}});
      QVERIFY(Warning()->isVisible());
      QVERIFY(Warning()->heightForWidth(Warning()->width()) <= Warning()->height());
    } else {
      OpenWithCase(CodesCaseNamed(caseName.constData()));
      ExpectCase(caseName.constData());
    }
    QTest::qWait(100);
    QWidget* codes = Codes();
    QCOMPARE(codes->size(), QSize(kCodesForm.client.width, kCodesForm.client.height));
    const int room = Text()->viewport()->width();
    for (QTextBlock block = Text()->document()->begin(); block.isValid(); block = block.next()) {
      const QTextLayout* layout = block.layout();
      for (int i = 0; layout != nullptr && i < layout->lineCount(); ++i) {
        QVERIFY2(layout->lineAt(i).naturalTextWidth() <= room, qPrintable(block.text()));
      }
    }
    QPixmap picture = codes->screen()->grabWindow(codes->winId());
    if (picture.isNull()) picture = codes->grab();
    QCOMPARE(picture.deviceIndependentSize().toSize(), codes->size());
    const QString folder = qEnvironmentVariable("RADIXON_SCREENSHOT_DIR");
    if (!folder.isEmpty()) QVERIFY(picture.save(QDir(folder).filePath(file + QStringLiteral(".png"))));
  }
};

QTEST_MAIN(CodesWindowTest)
#include "codes_window_test.moc"
