// Tests of the Linux file store on real files: atomic replacement, the kind
// of a target, what a replaced file keeps, and failures that must leave
// every existing file as it was and name their reason.
#include "file_helpers.h"
#include "qtext.h"
#include "savefilestore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <clocale>
#include <cstring>

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kUsers = 100;
// A second unprivileged user, who needs no entry in /etc/passwd.
constexpr uid_t kOtherUser = 65533;

// Returns "written", or the reason the store gives for a failure.
QString Outcome(const QString& path, const QByteArray& bytes) {
  const auto reason = MakeFileStore()->Write(ToU16(path), {bytes.constData(), static_cast<std::size_t>(bytes.size())});
  return reason ? ToQString(*reason) : QStringLiteral("written");
}

struct stat StatusOf(const QString& path, bool followLinks = true) {
  struct stat status {};
  const QByteArray name = QFile::encodeName(path);
  if ((followLinks ? stat(name.constData(), &status) : lstat(name.constData(), &status)) != 0) status.st_mode = 0;
  return status;
}

// Returns a file's permission bits, setuid, setgid and sticky included.
int ModeOf(const QString& path) { return static_cast<int>(StatusOf(path).st_mode & 07777); }

QString OwnerOf(const QString& path) {
  const struct stat status = StatusOf(path);
  return QStringLiteral("%1:%2").arg(status.st_uid).arg(status.st_gid);
}

// A name of Length bytes ending in ".txt".
QString NameOfLength(int length) { return QString(length - 4, u'r') + QStringLiteral(".txt"); }

// Answers the save command as a user who picks Path and agrees to replace.
class AnsweringPrompts final : public SavePrompts {
 public:
  explicit AnsweringPrompts(const QString& path) : path_(path) {}
  QStringList asked;
  QStringList errors;

  std::optional<std::u16string> AskFileName() override { return ToU16(path_); }
  bool ConfirmReplace(std::u16string_view fileName) override {
    asked << ToQString(fileName);
    return true;
  }
  void ReportError(std::u16string_view message) override { errors << ToQString(message); }

 private:
  QString path_;
};

// Fills Folder with a target of every kind: a file, a folder, a link to the
// file, a FIFO, a UNIX socket, a link to /dev/null, and "device.txt", a
// link to a device that root makes for the test alone, so that a fault does
// not replace the machine's /dev/null (others, who cannot replace it, link
// to /dev/null itself; root without the right to make one gets none).
void MakeTargets(const QString& folder) {
  WriteBytes(folder + QStringLiteral("/file.txt"), "old bytes\r\n");
  QVERIFY(QDir(folder).mkdir(QStringLiteral("folder.txt")));
  QVERIFY(QFile::link(QStringLiteral("file.txt"), folder + QStringLiteral("/link.txt")));
  QCOMPARE(mkfifo(QFile::encodeName(folder + QStringLiteral("/fifo.txt")).constData(), 0644), 0);

  const QByteArray socketPath = QFile::encodeName(folder + QStringLiteral("/socket.txt"));
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  QVERIFY(static_cast<std::size_t>(socketPath.size()) < sizeof address.sun_path);
  std::memcpy(address.sun_path, socketPath.constData(), static_cast<std::size_t>(socketPath.size()));
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  QVERIFY(listener >= 0);
  QCOMPARE(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  close(listener);

  QVERIFY(QFile::link(QStringLiteral("/dev/null"), folder + QStringLiteral("/null.txt")));
  QString device = QStringLiteral("/dev/null");
  if (geteuid() == 0) {
    device = folder + QStringLiteral("/device");
    if (mknod(QFile::encodeName(device).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) return;
  }
  QVERIFY(QFile::link(device, folder + QStringLiteral("/device.txt")));
}

// Returns setpriv, where this process may become another user with it.
QString Setpriv() {
  return geteuid() == 0 ? QStandardPaths::findExecutable(QStringLiteral("setpriv")) : QString();
}

// Runs the child program with Arguments as the unprivileged user nobody, in
// the supplementary Groups (none when empty), and sets Output to what it
// printed.
void RunChildAsNobody(const QStringList& arguments, const QString& groups, QString& output) {
  const QString child = QCoreApplication::applicationDirPath() + QStringLiteral("/fulldisk_child");
  QProcess process;
  process.start(Setpriv(), QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                       groups.isEmpty() ? QStringLiteral("--clear-groups") : "--groups=" + groups,
                                       child} +
                               arguments);
  QVERIFY(process.waitForFinished(30000));
  QCOMPARE(process.exitCode(), 0);
  output = QString::fromUtf8(process.readAllStandardOutput());
}

// Returns why the kernel's rule for links in sticky folders cannot be in
// force here, or nothing once it is. It is left on: that is how Debian ships
// it, and turning it off again could pull it from under a run of this test
// beside this one.
std::optional<QString> ProtectedSymlinksOff() {
  QFile setting(QStringLiteral("/proc/sys/fs/protected_symlinks"));
  if (!setting.open(QIODevice::ReadWrite)) return "fs.protected_symlinks cannot be set here: " + setting.errorString();
  if (setting.readAll().trimmed() == "1") return std::nullopt;
  if (!setting.seek(0) || setting.write("1\n") != 2 || !setting.flush()) {
    return "fs.protected_symlinks cannot be turned on here: " + setting.errorString();
  }
  return std::nullopt;
}

}  // namespace

class SaveFileStoreTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // The reasons are compared as the C locale words them.
    std::setlocale(LC_MESSAGES, "C");
  }

  // Written new, then replaced: the names a file may have, up to the
  // system's 255 bytes, and a link that stays a link to the file it names.
  void replacesAtomically_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("linkName");
    QTest::newRow("short name") << "results.txt" << "";
    QTest::newRow("250-byte name") << NameOfLength(250) << "";
    QTest::newRow("255-byte name") << NameOfLength(255) << "";
    QTest::newRow("255-byte name through a link") << NameOfLength(255) << "link.txt";
  }

  void replacesAtomically() {
    QFETCH(QString, name);
    QFETCH(QString, linkName);
    QTemporaryDir folder;
    const QString target = folder.filePath(name);
    QString path = target;
    QStringList entries{name};
    if (!linkName.isEmpty()) {
      path = folder.filePath(linkName);
      QVERIFY(QFile::link(name, path));
      entries = QStringList{linkName, name};
      entries.sort();
    }
    QCOMPARE(Outcome(path, "first\r\n"), QStringLiteral("written"));
    QCOMPARE(ReadAll(target), QByteArray("first\r\n"));
    QCOMPARE(Outcome(path, "second\r\n"), QStringLiteral("written"));
    QCOMPARE(ReadAll(target), QByteArray("second\r\n"));
    QCOMPARE(Entries(folder.path()), entries);
    QCOMPARE(QFileInfo(path).isSymLink(), !linkName.isEmpty());
  }

  void kindOfTarget_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<TargetKind>("kind");
    QTest::newRow("regular file") << "file.txt" << TargetKind::RegularFile;
    QTest::newRow("link to a regular file") << "link.txt" << TargetKind::RegularFile;
    QTest::newRow("folder") << "folder.txt" << TargetKind::Folder;
    QTest::newRow("missing") << "missing.txt" << TargetKind::Missing;
    QTest::newRow("FIFO") << "fifo.txt" << TargetKind::Other;
    QTest::newRow("UNIX socket") << "socket.txt" << TargetKind::Other;
    QTest::newRow("/dev/null through a link") << "null.txt" << TargetKind::Other;
  }

  void kindOfTarget() {
    QFETCH(QString, name);
    QFETCH(TargetKind, kind);
    QTemporaryDir folder;
    MakeTargets(folder.path());
    if (QTest::currentTestFailed()) return;
    QCOMPARE(MakeFileStore()->KindOf(ToU16(folder.filePath(name))), kind);
  }

  // The whole save command, the replace question answered yes: a target
  // that is not a regular file is refused with the message and left as it
  // was, and nothing appears beside it.
  void refusesWhatIsNotARegularFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");  // of what the name leads to
    QTest::newRow("FIFO") << "fifo.txt" << int{S_IFIFO};
    QTest::newRow("UNIX socket") << "socket.txt" << int{S_IFSOCK};
    QTest::newRow("device through a link") << "device.txt" << int{S_IFCHR};
  }

  void refusesWhatIsNotARegularFile() {
    QFETCH(QString, name);
    QFETCH(int, type);
    QTemporaryDir folder;
    MakeTargets(folder.path());
    if (QTest::currentTestFailed()) return;
    const QString path = folder.filePath(name);
    if (!QFileInfo(path).isSymLink() && !QFileInfo::exists(path)) QSKIP("no device of the test's own may be made here");
    const QStringList before = Entries(folder.path());
    const mode_t ownType = StatusOf(path, false).st_mode & S_IFMT;

    AnsweringPrompts prompts(path);
    QVERIFY(!SaveResults(ResultsSnapshot{}, prompts, *MakeFileStore()));
    QCOMPARE(prompts.errors, QStringList{QStringLiteral("Не удалось сохранить файл «%1»: это не обычный файл "
                                                        "(устройство, канал или сокет), его нельзя заменить")
                                             .arg(path)});
    QVERIFY(prompts.asked.isEmpty());
    QCOMPARE(Entries(folder.path()), before);
    QCOMPARE(StatusOf(path, false).st_mode & S_IFMT, ownType);
    QCOMPARE(static_cast<int>(StatusOf(path).st_mode & S_IFMT), type);
  }

  void failureLosesNothing_data() {
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder that does not exist") << "missing/results.txt" << "No such file or directory";
    QTest::newRow("path through a regular file") << "old.txt/results.txt" << "Not a directory";
    QTest::newRow("target is a folder") << "folder.txt" << "Is a directory";
    QTest::newRow("256-byte name") << NameOfLength(256) << "File name too long";
  }

  void failureLosesNothing() {
    QFETCH(QString, relativePath);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    WriteBytes(folder.filePath(QStringLiteral("old.txt")), "old bytes\r\n");
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder.txt")));
    const QStringList before = Entries(folder.path());

    QCOMPARE(Outcome(folder.filePath(relativePath), "new\r\n"), reason);
    QCOMPARE(ReadAll(folder.filePath(QStringLiteral("old.txt"))), QByteArray("old bytes\r\n"));
    QCOMPARE(Entries(folder.path()), before);
    QVERIFY(Entries(folder.filePath(QStringLiteral("folder.txt"))).isEmpty());
  }

  // A replaced file keeps its mode bit for bit and its owner and group; a
  // new one gets 0666 less the umask, as any other program's new file.
  void keepsModeAndOwner_data() {
    QTest::addColumn<int>("oldMode");  // -1: no old file
    QTest::addColumn<bool>("givenToNobodyUsers");
    QTest::addColumn<int>("mode");
    QTest::newRow("new file, umask 027") << -1 << false << 0640;
    QTest::newRow("private 0600") << 0600 << false << 0600;
    QTest::newRow("setuid 04755") << 04755 << false << 04755;
    QTest::newRow("setgid 02755") << 02755 << false << 02755;
    QTest::newRow("read-only 0444, replaced by root") << 0444 << false << 0444;
    QTest::newRow("setgid 02640 nobody:users, replaced by root") << 02640 << true << 02640;
  }

  void keepsModeAndOwner() {
    QFETCH(int, oldMode);
    QFETCH(bool, givenToNobodyUsers);
    QFETCH(int, mode);
    if ((oldMode == 0444 || givenToNobodyUsers) && geteuid() != 0) {
      QSKIP("needs root to replace a read-only file or one of another user");
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("results.txt"));
    QString owner = QStringLiteral("%1:%2").arg(geteuid()).arg(getegid());
    if (oldMode >= 0) {
      WriteBytes(path, "old bytes\r\n");
      const QByteArray name = QFile::encodeName(path);
      if (givenToNobodyUsers) {
        QCOMPARE(chown(name.constData(), kNobody, kUsers), 0);
        owner = QStringLiteral("%1:%2").arg(kNobody).arg(kUsers);
      }
      QCOMPARE(chmod(name.constData(), static_cast<mode_t>(oldMode)), 0);
    }
    const mode_t umaskBefore = umask(027);
    const QString outcome = Outcome(path, "ff\r\n");
    umask(umaskBefore);

    QCOMPARE(outcome, QStringLiteral("written"));
    QCOMPARE(ReadAll(path), QByteArray("ff\r\n"));
    QCOMPARE(QString::number(ModeOf(path), 8), QString::number(mode, 8));
    QCOMPARE(OwnerOf(path), owner);
    QCOMPARE(Entries(folder.path()), QStringList{"results.txt"});
  }

  // As an unprivileged user, where permissions count: a writable file in a
  // folder that refuses new files is written in place; a read-only file in
  // a writable folder is refused with the system's reason and kept; a
  // shared file keeps the group the user is in, and its owner where that
  // is the user.
  void permissionsAsAnUnprivilegedUser_data() {
    QTest::addColumn<QString>("folderMode");
    QTest::addColumn<QString>("fileMode");  // empty: no old file
    QTest::addColumn<QString>("ownerBefore");
    QTest::addColumn<QString>("groups");  // nobody's supplementary groups
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("ownerAfter");
    QTest::newRow("writable file in a read-only folder")
        << "555" << "666" << "0:0" << "" << "written\n" << "0:0";
    QTest::newRow("read-only file in a writable folder")
        << "777" << "444" << "0:0" << "" << "failed: Permission denied\n" << "0:0";
    QTest::newRow("new file in a read-only folder") << "555" << "" << "" << "" << "failed: Permission denied\n" << "";
    QTest::newRow("shared 660 nobody:users file")
        << "777" << "660" << "65534:100" << "100" << "written\n" << "65534:100";
    QTest::newRow("shared 660 root:users file")
        << "777" << "660" << "0:100" << "100" << "written\n" << "65534:100";
    // /tmp: only a name's owner or the folder's may replace it, so a shared
    // file of another user is written in place.
    QTest::newRow("another user's 666 file in a sticky folder")
        << "1777" << "666" << "0:0" << "" << "written\n" << "0:0";
  }

  void permissionsAsAnUnprivilegedUser() {
    QFETCH(QString, folderMode);
    QFETCH(QString, fileMode);
    QFETCH(QString, ownerBefore);
    QFETCH(QString, groups);
    QFETCH(QString, output);
    QFETCH(QString, ownerAfter);
    if (Setpriv().isEmpty()) QSKIP("needs root to become an unprivileged user (setpriv)");
    QTemporaryDir top;
    QVERIFY(QFile::setPermissions(top.path(), QFileDevice::Permissions(0x7777)));
    const QString folder = top.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/results.txt");
    if (!fileMode.isEmpty()) {
      WriteBytes(path, "old bytes\r\n");
      QCOMPARE(QProcess::execute(QStringLiteral("chown"), {ownerBefore, path}), 0);
      QCOMPARE(QProcess::execute(QStringLiteral("chmod"), {fileMode, path}), 0);
    }
    QCOMPARE(QProcess::execute(QStringLiteral("chmod"), {folderMode, folder}), 0);

    QString printed;
    RunChildAsNobody({QStringLiteral("--write"), path}, groups, printed);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(printed, output);
    if (fileMode.isEmpty()) {
      QVERIFY(Entries(folder).isEmpty());
      return;
    }
    QCOMPARE(ReadAll(path), output == QStringLiteral("written\n") ? QByteArray("ff\r\n") : "old bytes\r\n");
    QCOMPARE(QString::number(ModeOf(path), 8), fileMode);
    QCOMPARE(OwnerOf(path), ownerAfter);
    QCOMPARE(Entries(folder), QStringList{"results.txt"});
  }

  // Under fs.protected_symlinks, as the kernel applies it: another user's
  // link in a sticky world-writable folder (/tmp) is not followed, so a
  // planted link to the user's file neither leads to the question nor lets
  // the save replace or create what it names; the user's own link there is
  // followed, after the question.
  void linkInAStickyFolder_data() {
    QTest::addColumn<uint>("linkOwner");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<bool>("followed");
    QTest::newRow("another user's link to the user's file") << uint{kOtherUser} << true << false;
    QTest::newRow("another user's link to a missing name") << uint{kOtherUser} << false << false;
    QTest::newRow("the user's own link to his file") << uint{kNobody} << true << true;
  }

  void linkInAStickyFolder() {
    QFETCH(uint, linkOwner);
    QFETCH(bool, targetExists);
    QFETCH(bool, followed);
    if (Setpriv().isEmpty()) QSKIP("needs root to become two unprivileged users (setpriv)");
    if (const auto reason = ProtectedSymlinksOff()) QSKIP(qPrintable(*reason));
    QTemporaryDir top;
    QVERIFY(QFile::setPermissions(top.path(), QFileDevice::Permissions(0x7755)));
    const QString shared = top.filePath(QStringLiteral("tmp"));
    const QString home = top.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkdir(shared) && QDir().mkdir(home));
    QCOMPARE(chmod(QFile::encodeName(shared).constData(), 01777), 0);
    QCOMPARE(chown(QFile::encodeName(home).constData(), kNobody, kNobody), 0);
    const QString target = home + QStringLiteral("/.profile");
    if (targetExists) {
      WriteBytes(target, "old profile\n");
      QCOMPARE(chown(QFile::encodeName(target).constData(), kNobody, kNobody), 0);
    }
    const QString link = shared + QStringLiteral("/results.txt");
    QVERIFY(QFile::link(target, link));
    QCOMPARE(lchown(QFile::encodeName(link).constData(), static_cast<uid_t>(linkOwner), kNobody), 0);

    QString output;
    RunChildAsNobody({QStringLiteral("--save"), link}, QString(), output);
    if (QTest::currentTestFailed()) return;

    QCOMPARE(QFileInfo(link).symLinkTarget(), target);
    QCOMPARE(Entries(shared), QStringList{"results.txt"});
    if (followed) {
      QCOMPARE(output, QStringLiteral("asked: results.txt\n"));
      QVERIFY(ReadAll(target).startsWith("\xd7\xe8\xf1\xeb\xee:"));  // "Число:" in Windows-1251
      return;
    }
    QCOMPARE(output, QStringLiteral("error: Не удалось сохранить файл «%1»: Permission denied\n").arg(link));
    QCOMPARE(Entries(home), targetExists ? QStringList{".profile"} : QStringList{});
    if (targetExists) QCOMPARE(ReadAll(target), QByteArray("old profile\n"));
  }

  // The write fails after 64 bytes, as an unprivileged user: whether it went
  // through a temporary file or, where the folder refuses the rename, into
  // the file itself, the old file keeps its bytes and its length, and
  // nothing is left beside it.
  void failedWriteKeepsTheOldFile_data() {
    QTest::addColumn<QString>("folderMode");
    QTest::addColumn<QByteArray>("oldBytes");
    QTest::newRow("writable folder") << "777" << QByteArray(200, 'o');
    QTest::newRow("read-only folder, longer old file") << "555" << QByteArray(200, 'o');
    QTest::newRow("read-only folder, shorter old file") << "555" << QByteArray("old bytes\r\n");
    QTest::newRow("sticky folder, another user's file") << "1777" << QByteArray(200, 'o');
  }

  void failedWriteKeepsTheOldFile() {
    QFETCH(QString, folderMode);
    QFETCH(QByteArray, oldBytes);
    if (Setpriv().isEmpty()) QSKIP("needs root to become an unprivileged user (setpriv)");
    QTemporaryDir top;
    QVERIFY(QFile::setPermissions(top.path(), QFileDevice::Permissions(0x7755)));
    const QString folder = top.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/results.txt");
    WriteBytes(path, oldBytes);
    QCOMPARE(chmod(QFile::encodeName(path).constData(), 0666), 0);
    QCOMPARE(QProcess::execute(QStringLiteral("chmod"), {folderMode, folder}), 0);

    QString output;
    RunChildAsNobody({QStringLiteral("--write-past-limit"), path}, QString(), output);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(output, QStringLiteral("failed: File too large\n"));
    QCOMPARE(ReadAll(path), oldBytes);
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
    QCOMPARE(report.value(QStringLiteral("reason")), QStringLiteral("No space left on device"));
    QCOMPARE(report.value(QStringLiteral("target")), QStringLiteral("old bytes\r\n").toLatin1().toHex());
    QCOMPARE(report.value(QStringLiteral("mode")), QStringLiteral("640"));
    QCOMPARE(report.value(QStringLiteral("entries")), QStringLiteral("filler,results.txt"));
  }
};

QTEST_GUILESS_MAIN(SaveFileStoreTest)
#include "savefilestore_test.moc"
