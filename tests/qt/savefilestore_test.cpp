// Tests of the Linux file store on real files: atomic replacement, the kind
// of a target, and failures that must leave every existing file as it was.
#include "file_helpers.h"
#include "qtext.h"
#include "savefilestore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

std::optional<QString> Write(const QString& path, const QByteArray& bytes) {
  const auto reason = MakeFileStore()->Write(ToU16(path), {bytes.constData(), static_cast<std::size_t>(bytes.size())});
  if (!reason) return std::nullopt;
  return ToQString(*reason);
}

// Runs Program with Arguments as the unprivileged user nobody, which root
// may become; skipped elsewhere.
QProcess* AsNobody(const QString& program, const QStringList& arguments) {
  const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
  if (geteuid() != 0 || setpriv.isEmpty()) return nullptr;
  auto* process = new QProcess;
  process->start(setpriv, QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                      QStringLiteral("--clear-groups"), program} +
                              arguments);
  return process;
}

}  // namespace

class SaveFileStoreTest : public QObject {
  Q_OBJECT

 private slots:
  void replacesAtomically() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("results.txt"));
    QVERIFY(!Write(path, "first\r\n"));
    QVERIFY(!Write(path, "second\r\n"));
    QCOMPARE(ReadAll(path), QByteArray("second\r\n"));
    QCOMPARE(Entries(folder.path()), QStringList{"results.txt"});
  }

  void kindOfTarget() {
    QTemporaryDir folder;
    WriteBytes(folder.filePath(QStringLiteral("file.txt")), "x");
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.txt")));
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("file.txt")), folder.filePath(QStringLiteral("link.txt"))));
    const auto store = MakeFileStore();
    const auto kind = [&](const char* name) { return store->KindOf(ToU16(folder.filePath(QLatin1String(name)))); };
    QCOMPARE(kind("file.txt"), TargetKind::RegularFile);
    QCOMPARE(kind("link.txt"), TargetKind::RegularFile);
    QCOMPARE(kind("folder.txt"), TargetKind::Folder);
    QCOMPARE(kind("missing.txt"), TargetKind::Missing);
    QCOMPARE(store->KindOf(u"/dev/null"), TargetKind::Other);
  }

  void failureLosesNothing_data() {
    QTest::addColumn<QString>("relativePath");
    QTest::newRow("folder that does not exist") << "missing/results.txt";
    QTest::newRow("path through a regular file") << "old.txt/results.txt";
    QTest::newRow("target is a folder") << "folder.txt";
  }

  void failureLosesNothing() {
    QFETCH(QString, relativePath);
    QTemporaryDir folder;
    WriteBytes(folder.filePath(QStringLiteral("old.txt")), "old bytes\r\n");
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.txt")));
    const QStringList before = Entries(folder.path());

    const auto reason = Write(folder.filePath(relativePath), "new\r\n");
    QVERIFY(reason);
    QVERIFY(!reason->isEmpty());
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("old.txt"))), QByteArray("old bytes\r\n"));
    QCOMPARE(Entries(folder.path()), before);
    QVERIFY(Entries(folder.filePath(QStringLiteral("folder.txt"))).isEmpty());
  }

  // As an unprivileged user, where permissions count: a writable file in a
  // folder that refuses new files is written in place; a read-only file in
  // a writable folder is refused with the system's reason and kept.
  void permissionsAsAnUnprivilegedUser_data() {
    QTest::addColumn<QString>("folderMode");
    QTest::addColumn<QString>("fileMode");
    QTest::addColumn<bool>("written");
    QTest::newRow("writable file in a read-only folder") << "555" << "666" << true;
    QTest::newRow("read-only file in a writable folder") << "777" << "444" << false;
  }

  void permissionsAsAnUnprivilegedUser() {
    QFETCH(QString, folderMode);
    QFETCH(QString, fileMode);
    QFETCH(bool, written);
    QTemporaryDir top;
    QVERIFY(QFile::setPermissions(top.path(), QFileDevice::Permissions(0x7777)));
    const QString folder = top.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/results.txt");
    WriteBytes(path, "old bytes\r\n");
    QCOMPARE(QProcess::execute(QStringLiteral("chmod"), {fileMode, path}), 0);
    QCOMPARE(QProcess::execute(QStringLiteral("chmod"), {folderMode, folder}), 0);

    const QString child = QCoreApplication::applicationDirPath() + QStringLiteral("/fulldisk_child");
    std::unique_ptr<QProcess> process(AsNobody(child, {QStringLiteral("--write"), path}));
    if (!process) QSKIP("needs root to become an unprivileged user (setpriv)");
    QVERIFY(process->waitForFinished(30000));
    const QString output = QString::fromUtf8(process->readAllStandardOutput());
    QCOMPARE(process->exitCode(), 0);
    if (written) {
      QCOMPARE(output, QStringLiteral("written\n"));
      QCOMPARE(ReadAll(path), QByteArray("ff\r\n"));
    } else {
      QVERIFY2(output.startsWith(QStringLiteral("failed: ")), qPrintable(output));
      QCOMPARE(ReadAll(path), QByteArray("old bytes\r\n"));
    }
    QCOMPARE(Entries(folder), QStringList{"results.txt"});
  }

  void fullDiskLosesNothing() {
    // A tmpfs of its own in a private mount namespace: the machine's mounts
    // are never touched. Needs root (CI has it); skipped elsewhere.
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty()) QSKIP("unshare is not installed");
    const QString child = QCoreApplication::applicationDirPath() + QStringLiteral("/fulldisk_child");
    QProcess process;
    process.start(unshare, {QStringLiteral("-m"), QStringLiteral("--propagation"),
                            QStringLiteral("private"), QStringLiteral("sh"), QStringLiteral("-c"),
                            QStringLiteral("d=$(mktemp -d) && mount -t tmpfs -o size=64k tmpfs \"$d\" "
                                           "&& echo mounted && exec \"$0\" --full-disk \"$d\""),
                            child});
    QVERIFY(process.waitForFinished(30000));
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    if (!output.startsWith(QStringLiteral("mounted"))) {
      QSKIP(qPrintable(QStringLiteral("no private tmpfs here: ") +
                       QString::fromLocal8Bit(process.readAllStandardError()).trimmed()));
    }
    QCOMPARE(process.exitCode(), 0);

    QMap<QString, QString> report;
    for (const QString& line : output.split(u'\n', Qt::SkipEmptyParts)) {
      report.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    }
    QCOMPARE(report.value(QStringLiteral("failed")), QStringLiteral("1"));
    QVERIFY(!report.value(QStringLiteral("reason")).isEmpty());
    QCOMPARE(report.value(QStringLiteral("target")), QStringLiteral("old bytes\r\n").toLatin1().toHex());
    QCOMPARE(report.value(QStringLiteral("entries")), QStringLiteral("filler,results.txt"));
  }
};

QTEST_GUILESS_MAIN(SaveFileStoreTest)
#include "savefilestore_test.moc"
