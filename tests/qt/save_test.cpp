// Tests of the save command through the window, with the file-name prompt,
// the replace question and the error report answered by the test.
#include "file_helpers.h"
#include "results_fixture.h"
#include "scripted_prompts.h"
#include "dialogprompts.h"
#include "qtext.h"
#include "tform1.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Built from a pointer and an explicit length, so it holds exactly the expected bytes and needs no
// terminator. ReadAll results are compared with it byte for byte.
const QByteArray kFfFile(kFfInBase16File.data(), static_cast<qsizetype>(kFfInBase16File.size()));

}  // namespace

// Each test drives a real window: it fills answers_, types ff, presses F5, then checks what the
// prompts recorded and what lies in the folder. init and cleanup run around every test and every
// data row, so no row sees another's window, files or answers.
class SaveTest : public QObject {
  Q_OBJECT

 private:
  TForm1* form_ = nullptr;
  // The prompts made in init share this object with the tests, which set fileName and replace
  // after the window has its prompts and read the counts and lists after the save.
  Answers answers_;
  QTemporaryDir* folder_ = nullptr;

  QString PathOf(const QString& name) const { return folder_->filePath(name); }
  QStringList Files() const { return QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden); }

  // Selects base 16 and types ff, as a user would.
  void TypeFfInBase16() {
    // Position 14 has to remain base 16 in the list, or the tests that compare with kFfFile fail.
    form_->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setCurrentIndex(14);
    auto* input = form_->findChild<QLineEdit*>(QStringLiteral("LabeledEdit1"));
    input->setFocus();
    QTest::keyClicks(input, QStringLiteral("ff"));
  }

  void PressF5() {
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
    // Sent to the window rather than to a widget, the key passes through Qt's shortcut handling,
    // which needs the window to be active.
    QTest::keyClick(form_->windowHandle(), Qt::Key_F5);
  }

 private slots:
  // The real file dialog remembers its folder in Qt's settings: keep them
  // out of the user's own configuration.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void init() {
    answers_ = Answers{};
    folder_ = new QTemporaryDir;
    form_ = new TForm1;
    form_->SetSavePrompts(std::make_unique<ScriptedPrompts>(answers_));
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_));
  }

  void cleanup() {
    // The window goes first, while the answers its prompts use still exist. Deleting the folder
    // object then removes the files from disk.
    delete form_;
    delete folder_;
  }

  void savesWhatTheFieldsShow_data() {
    QTest::addColumn<QString>("view");
    QTest::newRow("narrow view") << "N4";
    QTest::newRow("wide view") << "N5";
  }

  void savesWhatTheFieldsShow() {
    QFETCH(QString, view);
    form_->findChild<QAction*>(view)->trigger();
    TypeFfInBase16();
    answers_.fileName = PathOf(QStringLiteral("results"));
    PressF5();
    QCOMPARE(answers_.askedFileName, 1);
    QCOMPARE(ReadAll(PathOf(QStringLiteral("results.txt"))), kFfFile);
    // Files also lists hidden names, so a temporary file left behind would fail this comparison.
    QCOMPARE(Files(), QStringList{"results.txt"});
    QVERIFY(answers_.replaceQuestions.isEmpty());
    QVERIFY(answers_.errors.isEmpty());
  }

  void cancelWritesNothing() {
    TypeFfInBase16();
    // fileName is left as init reset it, which the scripted prompts answer as a cancelled dialog.
    PressF5();
    QCOMPARE(answers_.askedFileName, 1);
    QVERIFY(Files().isEmpty());
  }

  void txtSuffix_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("no suffix") << "results" << "results.txt";
    QTest::newRow("already .txt") << "results.txt" << "results.txt";
    QTest::newRow("upper case") << "results.TXT" << "results.TXT";
    // The suffix is added to another one, not put in its place. The rows around this one show that
    // case is ignored and that the dot counts.
    QTest::newRow("another suffix") << "results.csv" << "results.csv.txt";
    QTest::newRow("txt without dot") << "resultstxt" << "resultstxt.txt";
  }

  void txtSuffix() {
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    TypeFfInBase16();
    answers_.fileName = PathOf(chosen);
    PressF5();
    QCOMPARE(Files(), QStringList{written});
    QCOMPARE(ReadAll(PathOf(written)), kFfFile);
  }

  void replacingAsksFirst_data() {
    QTest::addColumn<bool>("replace");
    QTest::newRow("No keeps the old file") << false;
    QTest::newRow("Yes replaces it") << true;
  }

  void replacingAsksFirst() {
    QFETCH(bool, replace);
    WriteBytes(PathOf(QStringLiteral("results.txt")), "old bytes\r\n");
    TypeFfInBase16();
    // The question is about the file really written, after the suffix.
    answers_.fileName = PathOf(QStringLiteral("results"));
    answers_.replace = replace;
    PressF5();
    QCOMPARE(answers_.replaceQuestions, QStringList{"results.txt"});
    QCOMPARE(ReadAll(PathOf(QStringLiteral("results.txt"))),
             replace ? kFfFile : QByteArray("old bytes\r\n"));
    QCOMPARE(Files(), QStringList{"results.txt"});
  }

  void failureIsReportedAndTheUserCanTryAgain() {
    TypeFfInBase16();
    // The folder "missing" is never created, so the write has to fail.
    const QString missing = PathOf(QStringLiteral("missing/results.txt"));
    answers_.fileName = missing;
    PressF5();
    QCOMPARE(answers_.errors.size(), 1);
    const QString prefix =
        QStringLiteral("Не удалось сохранить файл «%1»: ").arg(QDir::toNativeSeparators(missing));
    QVERIFY2(answers_.errors[0].startsWith(prefix), qPrintable(answers_.errors[0]));
    QVERIFY(answers_.errors[0].size() > prefix.size());  // the system's reason follows
    // The result field still shows ff, so the failed save did not disturb the window.
    QCOMPARE(form_->findChild<QLineEdit*>(QStringLiteral("Edit19"))->text(), QStringLiteral("ff"));

    answers_.fileName = PathOf(QStringLiteral("results.txt"));
    PressF5();
    // Errors accumulate within a test, so a count still at 1 means the second save reported none.
    QCOMPARE(answers_.errors.size(), 1);
    QCOMPARE(ReadAll(PathOf(QStringLiteral("results.txt"))), kFfFile);
  }

  // The program's own prompts: inspected and closed from a timer, so the
  // test never waits on them.
  void realDialogsAsDesigned() {
    form_->SetSavePrompts(MakeDialogPrompts(form_));
    WriteBytes(PathOf(QStringLiteral("results.txt")), "old bytes\r\n");
    TypeFfInBase16();

    QString title, filter, question;
    bool asksItself = false;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // Reads the box before clicking No, because the click closes it. The values go into locals
    // that outlive both dialogs.
    const auto answerQuestion = [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      question = box->text();
      defaultButton = box->standardButton(box->defaultButton());
      box->button(QMessageBox::No)->click();
    };
    // Set up before F5, because PressF5 does not return until the dialogs are closed; the timer
    // fires inside the file dialog's own event loop.
    QTimer::singleShot(0, form_, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      title = dialog->windowTitle();
      filter = dialog->nameFilters().join(u';');
      asksItself = dialog->testOption(QFileDialog::DontConfirmOverwrite);
      QCOMPARE(dialog->objectName(), QStringLiteral("SaveDialog1"));
      dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
          ->setText(PathOf(QStringLiteral("results")));
      // Queued before accept, so that it fires in the event loop of the question that follows.
      QTimer::singleShot(0, form_, answerQuestion);
      // QFileDialog declares accept protected; through QDialog it is public, and the virtual call
      // still reaches the file dialog's version.
      static_cast<QDialog*>(dialog)->accept();
    });
    PressF5();

    QCOMPARE(title, QStringLiteral("Введите имя файла"));
    QCOMPARE(filter, QStringLiteral("Текстовый файл (*.txt)"));
    // The dialog must leave the question to the program: it sees "results", while the file at
    // stake is "results.txt".
    QVERIFY(asksItself);
    QCOMPARE(question, QStringLiteral("Файл «results.txt» уже существует. Заменить его?"));
    QCOMPARE(defaultButton, QMessageBox::No);
    QCOMPARE(ReadAll(PathOf(QStringLiteral("results.txt"))), QByteArray("old bytes\r\n"));
  }
};

QTEST_MAIN(SaveTest)
#include "save_test.moc"
