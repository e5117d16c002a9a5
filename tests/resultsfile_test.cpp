// Tests of the results file: its lines, its bytes, atomic replacement, and
// failures that must leave every existing file as it was.
#include "codepage.h"
#include "conversion.h"
#include "file_helpers.h"
#include "results_fixture.h"
#include "resultsfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A snapshot as the window would take it: the fields show Input read in Base.
ResultsSnapshot SnapshotOf(const QString& input, Radix base) {
  ResultsSnapshot snapshot;
  snapshot.input = input;
  snapshot.base = base;
  // The view passed below points into these bytes, so they need a named variable that outlives the
  // call. The length is passed explicitly rather than found by a terminator.
  const QByteArray codes = ToWindows1251(input);
  const ConversionResults results =
      BuildResults(EvaluateDigits({codes.constData(), static_cast<std::size_t>(codes.size())}, base));
  // Base b goes into slot b - kMinRadix. ExpectedFile reads the same slots as base - 2, so the two
  // agree only while kMinRadix is 2.
  for (Radix b = kMinRadix; b <= kMaxRadix; ++b) {
    // Empty input puts "0" in every base without asking the conversion.
    snapshot.results[b - kMinRadix] = input.isEmpty() ? QStringLiteral("0")
                                                      : QString::fromLatin1(results.ForBase(b));
  }
  return snapshot;
}

// The expected file: the fixed labels in Windows-1251, the given first
// line's bytes, and the snapshot's values.
QByteArray ExpectedFile(const QByteArray& inputBytes, const ResultsSnapshot& snapshot) {
  // The first line's bytes come from the caller, not from ToWindows1251, so a wrong encoding
  // cannot slip into the expected side too.
  QByteArray bytes = "\xd7\xe8\xf1\xeb\xee:      " + inputBytes + "\r\n";
  bytes += "\xd1\xe8\xf1\xf2\xe5\xec\xe0:    " + QByteArray::number(snapshot.base) + "\r\n";
  bytes += "            \r\n";
  for (int base = 2; base <= 16; ++base) {
    // Bases below 10 get a leading space so that values line up: " 2 - " and "10 - " are both five
    // bytes. The values are the snapshot's own, so this checks layout and not arithmetic.
    bytes += (base < 10 ? " " : "") + QByteArray::number(base) + " - \xff      " +
             snapshot.results[base - 2].toLatin1() + "\r\n";
  }
  return bytes;
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot named with _data supplies the rows for the
// slot it is named after.
class ResultsFileTest : public QObject {
  Q_OBJECT

 private slots:
  void linesForHexFf() {
    const QStringList lines = ResultsLines(SnapshotOf(QStringLiteral("ff"), 16));
    // Two header lines, one blank line and fifteen bases make 18; base b is at index b + 1, so
    // base 10 is lines[11].
    QCOMPARE(lines.size(), 18);
    QCOMPARE(lines[0], QStringLiteral("Число:      ff"));
    QCOMPARE(lines[1], QStringLiteral("Система:    16"));
    QCOMPARE(lines[2], QString(12, u' '));
    QCOMPARE(lines[3], QStringLiteral(" 2 - я      11111111"));
    QCOMPARE(lines[11], QStringLiteral("10 - я      255"));
    QCOMPARE(lines[17], QStringLiteral("16 - я      ff"));
    // Every value begins in column 13.
    for (int i = 3; i < 18; ++i) QCOMPARE(lines[i].indexOf(u"я") + 7, 12);
  }

  void linesKeepTheInputAsTyped() {
    // The clipboard copy shows what was typed, not its Windows-1251 form.
    const QStringList lines = ResultsLines(SnapshotOf(QStringLiteral("1😀"), 10));
    QCOMPARE(lines[0], QStringLiteral("Число:      1😀"));
  }

  // The column names and types must match the QFETCH calls in fileBytes.
  void fileBytes_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("base");
    QTest::addColumn<QByteArray>("firstLineInput");

    QTest::newRow("ff in base 16") << "ff" << 16 << QByteArray("ff");
    QTest::newRow("0 in base 10") << "0" << 10 << QByteArray("0");
    QTest::newRow("emptied input") << "" << 10 << QByteArray();
    QTest::newRow("not digits") << "12a-?" << 10 << QByteArray("12a-?");
    // The literal is split because a hex escape takes every hex digit that follows: "\xff5" would
    // be read as one escape.
    QTest::newRow("Cyrillic") << "я5" << 10 << QByteArray("\xff" "5");
    // The emoji is two UTF-16 units but must become a single question mark, not two.
    QTest::newRow("no Windows-1251 form") << "1😀2" << 10 << QByteArray("1?2");
    // Pairing 0x1A, the ASCII substitute character, with a character that really is replaced shows
    // that the two are told apart.
    QTest::newRow("control character 0x1A is kept") << QString(QChar(0x1a)) + "😀" << 10
                                                    << QByteArray("\x1a?");
    QTest::newRow("negative") << "-5" << 16 << QByteArray("-5");
  }

  void fileBytes() {
    QFETCH(QString, input);
    QFETCH(int, base);
    QFETCH(QByteArray, firstLineInput);
    const ResultsSnapshot snapshot = SnapshotOf(input, static_cast<Radix>(base));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("results.txt"));
    // The result is empty on success and carries an error otherwise, hence the negation.
    QVERIFY(!WriteResultsFile(path, snapshot));
    QCOMPARE(ReadAll(path), ExpectedFile(firstLineInput, snapshot));
    // A temporary file left beside the target would appear here as a second entry.
    QCOMPARE(Entries(folder.path()), QStringList{"results.txt"});
  }

  void fileBytesOfHexFfInFull() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("results.txt"));
    QVERIFY(!WriteResultsFile(path, SnapshotOf(QStringLiteral("ff"), 16)));
    // Comparing with the literal fixture also catches wrong converted values, which ExpectedFile
    // would copy from the snapshot.
    QCOMPARE(ReadAll(path), kFfInBase16File);
  }

  void resultLinesCarryAValue() {
    // Zero is "0" and a negative value keeps its sign in every base.
    const QByteArray zero = EncodeResultsFile(ResultsLines(SnapshotOf(QStringLiteral("0"), 10)));
    // Sixteen f digits set all 64 bits, which reads as -1 in signed form.
    const QByteArray minusOne =
        EncodeResultsFile(ResultsLines(SnapshotOf(QString(16, u'f'), 16)));
    // Splitting at the line feed leaves the carriage return on each line, so the endings below
    // include it.
    const QList<QByteArray> zeroLines = zero.split('\n');
    const QList<QByteArray> minusLines = minusOne.split('\n');
    for (int i = 3; i < 18; ++i) {
      // The six spaces pin the whole value: a line ending in 10 would not match.
      QVERIFY(zeroLines[i].endsWith("      0\r"));
      QVERIFY(minusLines[i].endsWith("      -1\r"));
    }
  }

  void savingTwiceKeepsOnlyTheSecond() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("results.txt"));
    // The first save has a 40-digit input line against two digits in the second, so bytes
    // surviving from it would break the comparison.
    QVERIFY(!WriteResultsFile(path, SnapshotOf(QString(40, u'7'), 8)));
    QVERIFY(!WriteResultsFile(path, SnapshotOf(QStringLiteral("ff"), 16)));
    QCOMPARE(ReadAll(path), kFfInBase16File);
    QCOMPARE(Entries(folder.path()), QStringList{"results.txt"});
  }

  void failureLosesNothing_data() {
    QTest::addColumn<QString>("relativePath");
    QTest::newRow("folder that does not exist") << "missing/results.txt";
    // Here old.txt stands where a folder is needed, and its bytes must survive the attempt.
    QTest::newRow("path through a regular file") << "old.txt/results.txt";
    QTest::newRow("target is a folder") << "folder.txt";
  }

  void failureLosesNothing() {
    QFETCH(QString, relativePath);
    QTemporaryDir folder;
    WriteBytes(folder.filePath(QStringLiteral("old.txt")), "old bytes\r\n");
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.txt")));
    // Taken after the setup, so a created "missing" folder, a stray temporary file or a lost entry
    // all show as a difference.
    const QStringList before = Entries(folder.path());

    const auto error = WriteResultsFile(folder.filePath(relativePath), SnapshotOf("ff", 16));
    // QVERIFY returns from the test when it fails, so the reason is never read from an empty
    // result.
    QVERIFY(error);
    QVERIFY(!error->reason.isEmpty());
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("old.txt"))), QByteArray("old bytes\r\n"));
    QCOMPARE(Entries(folder.path()), before);
    QVERIFY(Entries(folder.filePath(QStringLiteral("folder.txt"))).isEmpty());
  }

  void fullDiskLosesNothing() {
    // A tmpfs of its own in a private mount namespace: the machine's mounts
    // are never touched. Needs root (CI has it); skipped elsewhere.
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty()) QSKIP("unshare is not installed");
    const QString child = QCoreApplication::applicationDirPath() + QStringLiteral("/fulldisk_child");
    QProcess process;
    // The argument after the script becomes $0, so the shell runs the child with the mount folder
    // as its argument. "mounted" is printed only once the mount has succeeded, and exec makes the
    // child's exit code the one seen here.
    process.start(unshare, {QStringLiteral("-m"), QStringLiteral("--propagation"),
                            QStringLiteral("private"), QStringLiteral("sh"), QStringLiteral("-c"),
                            QStringLiteral("d=$(mktemp -d) && mount -t tmpfs -o size=64k tmpfs \"$d\" "
                                           "&& echo mounted && exec \"$0\" \"$d\""),
                            child});
    QVERIFY(process.waitForFinished(30000));
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    // Without the marker the environment could not be set up, which is a skip; once it is printed,
    // any trouble in the child is a failure.
    if (!output.startsWith(QStringLiteral("mounted"))) {
      QSKIP(qPrintable(QStringLiteral("no private tmpfs here: ") +
                       QString::fromLocal8Bit(process.readAllStandardError()).trimmed()));
    }
    QCOMPARE(process.exitCode(), 0);

    QMap<QString, QString> report;
    for (const QString& line : output.split(u'\n', Qt::SkipEmptyParts)) {
      // The value is everything after the first equals sign, so "reason=a=b" keeps "a=b".
      report.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    }
    QCOMPARE(report.value(QStringLiteral("failed")), QStringLiteral("1"));
    QVERIFY(!report.value(QStringLiteral("reason")).isEmpty());
    // The bytes are compared as hex, which keeps the line break in them from splitting the report
    // line.
    QCOMPARE(report.value(QStringLiteral("target")), QStringLiteral("old bytes\r\n").toLatin1().toHex());
    QCOMPARE(report.value(QStringLiteral("entries")), QStringLiteral("filler,results.txt"));
  }
};

// This main creates a QCoreApplication, which applicationDirPath needs, and requires no display.
QTEST_GUILESS_MAIN(ResultsFileTest)
#include "resultsfile_test.moc"
