// Tests of the POSIX file store on real files: atomic replacement, the kind
// of a target, what a replaced file keeps, failures that must leave every
// existing file as it was and name their reason, and that reason in the
// locale's language. What needs another user, a small disk or a file size
// limit runs in filestore_child, as that user or in a mount namespace of
// its own; those cases need root and are skipped without it.
#include "core_helpers.h"
#include "filestore.h"
#include "posix_files.h"
#include "savecommand.h"
#include "utf8.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <map>

namespace {

// A failing row is named by its case.
template <class Case>
  requires requires(const Case& c) { c.name; }
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

constexpr uid_t kNobody = 65534;
constexpr gid_t kUsers = 100;
// A second unprivileged user, who needs no entry in /etc/passwd.
constexpr uid_t kOtherUser = 65533;

// A folder of the test's own, removed with all it holds.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/radixon-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  [[nodiscard]] const std::string& path() const { return path_; }
  [[nodiscard]] std::string FilePath(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Returns "written", or the reason the store gives for a failure, in UTF-8.
std::string Outcome(const std::string& path, std::string_view bytes) {
  const auto failure = MakeFileStore()->Write(PathU16(path), bytes);
  if (!failure) return "written";
  EXPECT_EQ(failure->keptIn, u"") << "nothing is kept beside the target on POSIX systems";
  return Utf8Of(failure->reason);
}

struct stat StatusOf(const std::string& path, bool followLinks = true) {
  struct stat status {};
  if ((followLinks ? stat(path.c_str(), &status) : lstat(path.c_str(), &status)) != 0) status.st_mode = 0;
  return status;
}

// Returns a file's permission bits, setuid, setgid and sticky included.
int ModeOf(const std::string& path) { return static_cast<int>(StatusOf(path).st_mode & 07777); }

std::string OwnerOf(const std::string& path) {
  const struct stat status = StatusOf(path);
  return std::to_string(status.st_uid) + ":" + std::to_string(status.st_gid);
}

std::string Octal(int mode) {
  char text[16];
  std::snprintf(text, sizeof text, "%o", static_cast<unsigned>(mode));
  return text;
}

// A name of Length bytes ending in ".txt".
std::string NameOfLength(std::size_t length) { return std::string(length - 4, 'r') + ".txt"; }

// Answers the save command as a user who picks Path and agrees to replace.
class AnsweringPrompts final : public SavePrompts {
 public:
  explicit AnsweringPrompts(const std::string& path) : path_(path) {}
  std::vector<std::string> asked;
  std::vector<std::string> errors;

  std::optional<std::u16string> AskFileName() override { return PathU16(path_); }
  bool ConfirmReplace(std::u16string_view fileName) override {
    asked.push_back(Utf8Of(fileName));
    return true;
  }
  void ReportError(std::u16string_view message) override { errors.push_back(Utf8Of(message)); }

 private:
  std::string path_;
};

// Fills Folder with a target of every kind: a file, a folder, a link to the
// file, a FIFO, a UNIX socket, a link to /dev/null, and "device.txt", a
// link to a device that root makes for the test alone, so that a fault does
// not replace the machine's /dev/null (others, who cannot replace it, link
// to /dev/null itself; root without the right to make one gets none).
void MakeTargets(const std::string& folder) {
  ASSERT_TRUE(WriteBytes(folder + "/file.txt", "old bytes\r\n"));
  ASSERT_EQ(mkdir((folder + "/folder.txt").c_str(), 0755), 0);
  ASSERT_EQ(symlink("file.txt", (folder + "/link.txt").c_str()), 0);
  ASSERT_EQ(mkfifo((folder + "/fifo.txt").c_str(), 0644), 0);

  const std::string socketPath = folder + "/socket.txt";
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, socketPath.data(), socketPath.size());
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  close(listener);

  ASSERT_EQ(symlink("/dev/null", (folder + "/null.txt").c_str()), 0);
  std::string device = "/dev/null";
  if (geteuid() == 0) {
    device = folder + "/device";
    if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) return;
  }
  ASSERT_EQ(symlink(device.c_str(), (folder + "/device.txt").c_str()), 0);
}

// Returns the full path of the program Name on PATH, or an empty text.
std::string FindExecutable(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string_view folders = path != nullptr ? path : "/usr/bin:/bin";
  while (!folders.empty()) {
    const std::size_t colon = folders.find(':');
    const std::string candidate = std::string(folders.substr(0, colon)) + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    folders.remove_prefix(colon == std::string_view::npos ? folders.size() : colon + 1);
  }
  return {};
}

// Returns setpriv, where this process may become another user with it.
std::string Setpriv() { return geteuid() == 0 ? FindExecutable("setpriv") : std::string(); }

struct Ran {
  int exitCode = -1;  // -1: it did not end by itself
  std::string output;
  std::string errors;
};

// Returns what a pipe's reading end delivers until it is closed.
std::string Drain(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t got = 0; (got = read(fd, buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(got));
  }
  close(fd);
  return text;
}

// Runs Arguments (the program first, found on PATH or by its path) and
// returns how it ended and what it printed. The standard error goes to a
// file, so that neither pipe can fill while the other is read.
Ran RunProgram(const std::vector<std::string>& arguments) {
  TempFolder scratch;
  const std::string errorsPath = scratch.FilePath("stderr");
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    const int errors = open(errorsPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out[1], STDOUT_FILENO);
    if (errors >= 0) dup2(errors, STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(out[1]);
  Ran ran;
  ran.output = Drain(out[0]);
  int status = 0;
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) ran.exitCode = WEXITSTATUS(status);
  ran.errors = ReadAll(errorsPath);
  return ran;
}

std::string ChildProgram() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "filestore_child").string();
}

// Runs the child program with Arguments as the unprivileged user nobody, in
// the supplementary Groups (none when empty), and returns what it printed.
std::string RunChildAsNobody(const std::vector<std::string>& arguments, const std::string& groups) {
  std::vector<std::string> command{Setpriv(), "--reuid=65534", "--regid=65534",
                                   groups.empty() ? "--clear-groups" : "--groups=" + groups, ChildProgram()};
  command.insert(command.end(), arguments.begin(), arguments.end());
  const Ran ran = RunProgram(command);
  EXPECT_EQ(ran.exitCode, 0) << ran.errors;
  return ran.output;
}

void ChmodOctal(const std::string& path, const std::string& mode) {
  ASSERT_EQ(chmod(path.c_str(), static_cast<mode_t>(std::strtoul(mode.c_str(), nullptr, 8))), 0) << path;
}

// Returns why the kernel's rule for links in sticky folders cannot be in
// force here, or nothing once it is. It is left on: that is how Debian ships
// it, and turning it off again could pull it from under a run of this test
// beside this one.
std::optional<std::string> ProtectedSymlinksOff() {
  const std::string setting = "/proc/sys/fs/protected_symlinks";
  if (ReadAll(setting).starts_with("1")) return std::nullopt;
  std::ofstream file(setting);
  if (!(file << "1\n" << std::flush)) {
    return "fs.protected_symlinks cannot be turned on here: " + std::string(std::strerror(errno));
  }
  return std::nullopt;
}

class PosixFileStoreTest : public testing::Test {
 protected:
  // The reasons are compared as the C locale words them.
  static void SetUpTestSuite() { std::setlocale(LC_MESSAGES, "C"); }
};

// Written new, then replaced: the names a file may have, up to the
// system's 255 bytes, one in Cyrillic (the path's UTF-8 is the name on
// disk), and a link that stays a link to the file it names.
struct ReplaceCase {
  std::string name;
  std::string fileName;
  std::string linkName;  // empty: written by its own name
};

class ReplaceTest : public PosixFileStoreTest, public testing::WithParamInterface<ReplaceCase> {};

TEST_P(ReplaceTest, ReplacesAtomically) {
  const ReplaceCase& c = GetParam();
  TempFolder folder;
  const std::string target = folder.FilePath(c.fileName);
  std::string path = target;
  std::vector<std::string> entries{c.fileName};
  if (!c.linkName.empty()) {
    path = folder.FilePath(c.linkName);
    ASSERT_EQ(symlink(c.fileName.c_str(), path.c_str()), 0);
    entries = {c.linkName, c.fileName};
    std::sort(entries.begin(), entries.end());
  }
  EXPECT_EQ(Outcome(path, "first\r\n"), "written");
  EXPECT_EQ(ReadAll(target), "first\r\n");
  EXPECT_EQ(Outcome(path, "second\r\n"), "written");
  EXPECT_EQ(ReadAll(target), "second\r\n");
  EXPECT_EQ(Entries(folder.path()), entries);
  EXPECT_EQ(S_ISLNK(StatusOf(path, false).st_mode), !c.linkName.empty());
}

INSTANTIATE_TEST_SUITE_P(Names, ReplaceTest,
                         testing::Values(ReplaceCase{"ShortName", "results.txt", ""},
                                         ReplaceCase{"CyrillicName", "итоги.txt", ""},
                                         ReplaceCase{"Name250Bytes", NameOfLength(250), ""},
                                         ReplaceCase{"Name255Bytes", NameOfLength(255), ""},
                                         ReplaceCase{"Name255BytesThroughALink", NameOfLength(255), "link.txt"}),
                         CaseName<ReplaceCase>);

struct KindCase {
  std::string name;
  std::string fileName;
  TargetKind kind;
};

class KindOfTest : public PosixFileStoreTest, public testing::WithParamInterface<KindCase> {};

TEST_P(KindOfTest, TellsWhatThePathNames) {
  TempFolder folder;
  MakeTargets(folder.path());
  if (HasFatalFailure()) return;
  EXPECT_EQ(MakeFileStore()->KindOf(PathU16(folder.FilePath(GetParam().fileName))), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Targets, KindOfTest,
                         testing::Values(KindCase{"RegularFile", "file.txt", TargetKind::RegularFile},
                                         KindCase{"LinkToARegularFile", "link.txt", TargetKind::RegularFile},
                                         KindCase{"Folder", "folder.txt", TargetKind::Folder},
                                         KindCase{"Missing", "missing.txt", TargetKind::Missing},
                                         KindCase{"Fifo", "fifo.txt", TargetKind::Other},
                                         KindCase{"UnixSocket", "socket.txt", TargetKind::Other},
                                         KindCase{"DevNullThroughALink", "null.txt", TargetKind::Other}),
                         CaseName<KindCase>);

// The whole save command, the replace question answered yes: a target
// that is not a regular file is refused with the message and left as it
// was, and nothing appears beside it.
struct RefusedCase {
  std::string name;
  std::string fileName;
  mode_t type;  // of what the name leads to
};

class RefusedTest : public PosixFileStoreTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedTest, RefusesWhatIsNotARegularFile) {
  const RefusedCase& c = GetParam();
  TempFolder folder;
  MakeTargets(folder.path());
  if (HasFatalFailure()) return;
  const std::string path = folder.FilePath(c.fileName);
  if (StatusOf(path, false).st_mode == 0) GTEST_SKIP() << "no device of the test's own may be made here";
  const std::vector<std::string> before = Entries(folder.path());
  const mode_t ownType = StatusOf(path, false).st_mode & S_IFMT;

  AnsweringPrompts prompts(path);
  EXPECT_FALSE(SaveResults(ResultsSnapshot{}, prompts, *MakeFileStore()));
  EXPECT_EQ(prompts.errors, std::vector<std::string>{"Не удалось сохранить файл «" + path +
                                                     "»: это не обычный файл (устройство, канал или сокет), его "
                                                     "нельзя заменить"});
  EXPECT_TRUE(prompts.asked.empty());
  EXPECT_EQ(Entries(folder.path()), before);
  EXPECT_EQ(StatusOf(path, false).st_mode & S_IFMT, ownType);
  EXPECT_EQ(StatusOf(path).st_mode & S_IFMT, c.type);
}

INSTANTIATE_TEST_SUITE_P(Targets, RefusedTest,
                         testing::Values(RefusedCase{"Fifo", "fifo.txt", S_IFIFO},
                                         RefusedCase{"UnixSocket", "socket.txt", S_IFSOCK},
                                         RefusedCase{"DeviceThroughALink", "device.txt", S_IFCHR}),
                         CaseName<RefusedCase>);

struct FailureCase {
  std::string name;
  std::string relativePath;
  std::string reason;
};

class FailureTest : public PosixFileStoreTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(FailureTest, LosesNothing) {
  const FailureCase& c = GetParam();
  TempFolder folder;
  ASSERT_TRUE(WriteBytes(folder.FilePath("old.txt"), "old bytes\r\n"));
  ASSERT_EQ(mkdir(folder.FilePath("folder.txt").c_str(), 0755), 0);
  const std::vector<std::string> before = Entries(folder.path());

  EXPECT_EQ(Outcome(folder.FilePath(c.relativePath), "new\r\n"), c.reason);
  EXPECT_EQ(ReadAll(folder.FilePath("old.txt")), "old bytes\r\n");
  EXPECT_EQ(Entries(folder.path()), before);
  EXPECT_TRUE(Entries(folder.FilePath("folder.txt")).empty());
}

INSTANTIATE_TEST_SUITE_P(Paths, FailureTest,
                         testing::Values(FailureCase{"FolderThatDoesNotExist", "missing/results.txt",
                                                     "No such file or directory"},
                                         FailureCase{"PathThroughARegularFile", "old.txt/results.txt",
                                                     "Not a directory"},
                                         FailureCase{"TargetIsAFolder", "folder.txt", "Is a directory"},
                                         FailureCase{"Name256Bytes", NameOfLength(256), "File name too long"}),
                         CaseName<FailureCase>);

// The reason in the language of the locale's messages, decoded from the
// locale's own encoding: the same Russian words from a UTF-8 and from a
// KOI8-R locale. The locales are made for the test alone, in a folder of
// its own (LOCPATH), from the machine's locale sources.
struct LocaleCase {
  std::string name;
  std::string charmap;
};

class ReasonLocaleTest : public PosixFileStoreTest, public testing::WithParamInterface<LocaleCase> {};

TEST_P(ReasonLocaleTest, IsTheSystemsWordsInTheLocalesLanguage) {
  const std::string localedef = FindExecutable("localedef");
  if (localedef.empty()) GTEST_SKIP() << "localedef is not installed (Debian's locales)";
  if (access("/usr/share/locale/ru/LC_MESSAGES/libc.mo", R_OK) != 0) {
    GTEST_SKIP() << "the C library has no Russian messages here (Debian's libc-l10n)";
  }
  TempFolder locales;
  const std::string name = "ru_RU." + GetParam().charmap;
  const Ran made = RunProgram({localedef, "-i", "ru_RU", "-f", GetParam().charmap, locales.FilePath(name)});
  if (made.exitCode != 0 && made.exitCode != 1) GTEST_SKIP() << "no " << name << " can be made here: " << made.errors;

  // The whole process's locale, for the moment of one write: newlocale
  // would serve one thread alone, but the C library leaks the folder list
  // of each call that reads LOCPATH.
  const std::string before = std::setlocale(LC_ALL, nullptr);
  const char* path = std::getenv("LOCPATH");
  const bool hadPath = path != nullptr;
  const std::string keptPath = hadPath ? path : "";
  setenv("LOCPATH", locales.path().c_str(), 1);
  const bool set = std::setlocale(LC_ALL, name.c_str()) != nullptr;
  TempFolder folder;
  const auto failure =
      set ? MakeFileStore()->Write(PathU16(folder.FilePath("missing/results.txt")), "new\r\n") : std::nullopt;
  std::setlocale(LC_ALL, before.c_str());
  if (hadPath) {
    setenv("LOCPATH", keptPath.c_str(), 1);
  } else {
    unsetenv("LOCPATH");
  }
  ASSERT_TRUE(set) << name;
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->reason, u"Нет такого файла или каталога");
}

INSTANTIATE_TEST_SUITE_P(Encodings, ReasonLocaleTest,
                         testing::Values(LocaleCase{"Utf8", "UTF-8"}, LocaleCase{"Koi8R", "KOI8-R"}),
                         CaseName<LocaleCase>);

// A replaced file keeps its mode bit for bit and its owner and group; a
// new one gets 0666 less the umask, as any other program's new file.
struct ModeCase {
  std::string name;
  int oldMode;  // -1: no old file
  bool givenToNobodyUsers;
  int mode;
};

class ModeTest : public PosixFileStoreTest, public testing::WithParamInterface<ModeCase> {};

TEST_P(ModeTest, KeepsModeAndOwner) {
  const ModeCase& c = GetParam();
  if ((c.oldMode == 0444 || c.givenToNobodyUsers) && geteuid() != 0) {
    GTEST_SKIP() << "needs root to replace a read-only file or one of another user";
  }
  TempFolder folder;
  const std::string path = folder.FilePath("results.txt");
  std::string owner = std::to_string(geteuid()) + ":" + std::to_string(getegid());
  if (c.oldMode >= 0) {
    ASSERT_TRUE(WriteBytes(path, "old bytes\r\n"));
    if (c.givenToNobodyUsers) {
      ASSERT_EQ(chown(path.c_str(), kNobody, kUsers), 0);
      owner = std::to_string(kNobody) + ":" + std::to_string(kUsers);
    }
    ASSERT_EQ(chmod(path.c_str(), static_cast<mode_t>(c.oldMode)), 0);
  }
  const mode_t umaskBefore = umask(027);
  const std::string outcome = Outcome(path, "ff\r\n");
  umask(umaskBefore);

  EXPECT_EQ(outcome, "written");
  EXPECT_EQ(ReadAll(path), "ff\r\n");
  EXPECT_EQ(Octal(ModeOf(path)), Octal(c.mode));
  EXPECT_EQ(OwnerOf(path), owner);
  EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"results.txt"});
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeTest,
                         testing::Values(ModeCase{"NewFileUmask027", -1, false, 0640},
                                         ModeCase{"Private0600", 0600, false, 0600},
                                         ModeCase{"Setuid04755", 04755, false, 04755},
                                         ModeCase{"Setgid02755", 02755, false, 02755},
                                         ModeCase{"ReadOnly0444ReplacedByRoot", 0444, false, 0444},
                                         ModeCase{"Setgid02640NobodyUsersReplacedByRoot", 02640, true, 02640}),
                         CaseName<ModeCase>);

// As an unprivileged user, where permissions count: a writable file in a
// folder that refuses new files is written in place; a read-only file in
// a writable folder is refused with the system's reason and kept; a
// shared file keeps the group the user is in, and its owner where that
// is the user.
struct PermissionCase {
  std::string name;
  std::string folderMode;
  std::string fileMode;  // empty: no old file
  std::string ownerBefore;
  std::string groups;  // nobody's supplementary groups
  std::string output;
  std::string ownerAfter;
};

// The folder "shared", which the unprivileged user nobody can reach, for the
// child program that saves in it as that user; skipped without root.
class AsNobodyTest : public PosixFileStoreTest {
 protected:
  void SetUp() override {
    if (Setpriv().empty()) GTEST_SKIP() << "needs root to become an unprivileged user (setpriv)";
    ASSERT_EQ(chmod(top_.path().c_str(), 0755), 0);
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  }

  TempFolder top_;
  const std::string folder = top_.FilePath("shared");
  const std::string path = folder + "/results.txt";
};

class PermissionTest : public AsNobodyTest, public testing::WithParamInterface<PermissionCase> {};

TEST_P(PermissionTest, AsAnUnprivilegedUser) {
  const PermissionCase& c = GetParam();
  if (!c.fileMode.empty()) {
    ASSERT_TRUE(WriteBytes(path, "old bytes\r\n"));
    const std::size_t colon = c.ownerBefore.find(':');
    ASSERT_EQ(chown(path.c_str(), static_cast<uid_t>(std::stoul(c.ownerBefore.substr(0, colon))),
                    static_cast<gid_t>(std::stoul(c.ownerBefore.substr(colon + 1)))),
              0);
    ChmodOctal(path, c.fileMode);
  }
  ChmodOctal(folder, c.folderMode);
  if (HasFatalFailure()) return;

  const std::string printed = RunChildAsNobody({"--write", path}, c.groups);
  EXPECT_EQ(printed, c.output);
  if (c.fileMode.empty()) {
    EXPECT_TRUE(Entries(folder).empty());
    return;
  }
  EXPECT_EQ(ReadAll(path), c.output == "written\n" ? "ff\r\n" : "old bytes\r\n");
  EXPECT_EQ(Octal(ModeOf(path)), c.fileMode);
  EXPECT_EQ(OwnerOf(path), c.ownerAfter);
  EXPECT_EQ(Entries(folder), std::vector<std::string>{"results.txt"});
}

INSTANTIATE_TEST_SUITE_P(
    Permissions, PermissionTest,
    testing::Values(
        PermissionCase{"WritableFileInAReadOnlyFolder", "555", "666", "0:0", "", "written\n", "0:0"},
        PermissionCase{"ReadOnlyFileInAWritableFolder", "777", "444", "0:0", "", "failed: Permission denied\n",
                       "0:0"},
        PermissionCase{"NewFileInAReadOnlyFolder", "555", "", "", "", "failed: Permission denied\n", ""},
        PermissionCase{"Shared660NobodyUsersFile", "777", "660", "65534:100", "100", "written\n", "65534:100"},
        PermissionCase{"Shared660RootUsersFile", "777", "660", "0:100", "100", "written\n", "65534:100"},
        // /tmp: only a name's owner or the folder's may replace it, so a
        // shared file of another user is written in place.
        PermissionCase{"AnotherUsers666FileInAStickyFolder", "1777", "666", "0:0", "", "written\n", "0:0"}),
    CaseName<PermissionCase>);

// Under fs.protected_symlinks, as the kernel applies it: another user's
// link in a sticky world-writable folder (/tmp) is not followed, so a
// planted link to the user's file neither leads to the question nor lets
// the save replace or create what it names; the user's own link there is
// followed, after the question.
struct StickyLinkCase {
  std::string name;
  uid_t linkOwner;
  bool targetExists;
  bool followed;
};

class StickyLinkTest : public PosixFileStoreTest, public testing::WithParamInterface<StickyLinkCase> {};

TEST_P(StickyLinkTest, LinkInAStickyFolder) {
  const StickyLinkCase& c = GetParam();
  if (Setpriv().empty()) GTEST_SKIP() << "needs root to become two unprivileged users (setpriv)";
  if (const auto reason = ProtectedSymlinksOff()) GTEST_SKIP() << *reason;
  TempFolder top;
  ASSERT_EQ(chmod(top.path().c_str(), 0755), 0);
  const std::string shared = top.FilePath("tmp");
  const std::string home = top.FilePath("home");
  ASSERT_EQ(mkdir(shared.c_str(), 0755), 0);
  ASSERT_EQ(mkdir(home.c_str(), 0755), 0);
  ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
  ASSERT_EQ(chown(home.c_str(), kNobody, kNobody), 0);
  const std::string target = home + "/.profile";
  if (c.targetExists) {
    ASSERT_TRUE(WriteBytes(target, "old profile\n"));
    ASSERT_EQ(chown(target.c_str(), kNobody, kNobody), 0);
  }
  const std::string link = shared + "/results.txt";
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  ASSERT_EQ(lchown(link.c_str(), c.linkOwner, kNobody), 0);

  const std::string output = RunChildAsNobody({"--save", link}, "");

  EXPECT_EQ(std::filesystem::read_symlink(link).string(), target);
  EXPECT_EQ(Entries(shared), std::vector<std::string>{"results.txt"});
  if (c.followed) {
    EXPECT_EQ(output, "asked: results.txt\n");
    EXPECT_TRUE(ReadAll(target).starts_with("\xd7\xe8\xf1\xeb\xee:"));  // "Число:" in Windows-1251
    return;
  }
  EXPECT_EQ(output, "error: Не удалось сохранить файл «" + link + "»: Permission denied\n");
  EXPECT_EQ(Entries(home), c.targetExists ? std::vector<std::string>{".profile"} : std::vector<std::string>{});
  if (c.targetExists) {
    EXPECT_EQ(ReadAll(target), "old profile\n");
  }
}

INSTANTIATE_TEST_SUITE_P(Links, StickyLinkTest,
                         testing::Values(StickyLinkCase{"AnotherUsersLinkToTheUsersFile", kOtherUser, true, false},
                                         StickyLinkCase{"AnotherUsersLinkToAMissingName", kOtherUser, false, false},
                                         StickyLinkCase{"TheUsersOwnLinkToHisFile", kNobody, true, true}),
                         CaseName<StickyLinkCase>);

// The write fails after 64 bytes, as an unprivileged user: whether it went
// through a temporary file or, where the folder refuses the rename, into
// the file itself, the old file keeps its bytes and its length, and
// nothing is left beside it.
struct CutShortCase {
  std::string name;
  std::string folderMode;
  std::string oldBytes;
};

class CutShortTest : public AsNobodyTest, public testing::WithParamInterface<CutShortCase> {};

TEST_P(CutShortTest, FailedWriteKeepsTheOldFile) {
  const CutShortCase& c = GetParam();
  ASSERT_TRUE(WriteBytes(path, c.oldBytes));
  ASSERT_EQ(chmod(path.c_str(), 0666), 0);
  ChmodOctal(folder, c.folderMode);
  if (HasFatalFailure()) return;

  const std::string output = RunChildAsNobody({"--write-past-limit", path}, "");
  EXPECT_EQ(output, "failed: File too large\n");
  EXPECT_EQ(ReadAll(path), c.oldBytes);
  EXPECT_EQ(Entries(folder), std::vector<std::string>{"results.txt"});
}

INSTANTIATE_TEST_SUITE_P(Folders, CutShortTest,
                         testing::Values(CutShortCase{"WritableFolder", "777", std::string(200, 'o')},
                                         CutShortCase{"ReadOnlyFolderLongerOldFile", "555", std::string(200, 'o')},
                                         CutShortCase{"ReadOnlyFolderShorterOldFile", "555", "old bytes\r\n"},
                                         CutShortCase{"StickyFolderAnotherUsersFile", "1777", std::string(200, 'o')}),
                         CaseName<CutShortCase>);

TEST_F(PosixFileStoreTest, FullDiskLosesNothing) {
  // A tmpfs of its own in a private mount namespace: the machine's mounts
  // are never touched. Needs root (CI has it); skipped elsewhere.
  const std::string unshare = FindExecutable("unshare");
  if (unshare.empty()) GTEST_SKIP() << "unshare is not installed";
  const Ran ran = RunProgram({unshare, "-m", "--propagation", "private", "sh", "-c",
                       "d=$(mktemp -d) && mount -t tmpfs -o size=64k tmpfs \"$d\" "
                       "&& echo mounted && exec \"$0\" --full-disk \"$d\"",
                       ChildProgram()});
  if (!ran.output.starts_with("mounted")) GTEST_SKIP() << "no private tmpfs here: " << ran.errors;
  ASSERT_EQ(ran.exitCode, 0) << ran.errors;

  std::map<std::string, std::string> report;
  std::string_view lines = ran.output;
  while (!lines.empty()) {
    const std::string_view line = lines.substr(0, lines.find('\n'));
    lines.remove_prefix(std::min(lines.size(), line.size() + 1));
    const std::size_t equals = line.find('=');
    if (equals != std::string_view::npos) report[std::string(line.substr(0, equals))] = line.substr(equals + 1);
  }
  EXPECT_EQ(report["failed"], "1");
  EXPECT_EQ(report["reason"], "No space left on device");
  EXPECT_EQ(report["target"], "6f6c642062797465730d0a");  // "old bytes\r\n"
  EXPECT_EQ(report["mode"], "640");
  EXPECT_EQ(report["entries"], "filler,results.txt");
}

}  // namespace
