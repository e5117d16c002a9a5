// Written here rather than taken from a toolkit: QSaveFile names its
// temporary file after the target plus six characters, which cannot exist
// beside a name of 250 bytes or more, and it gives a replaced file the
// user's own group and the umask's mode.
#include "atomicfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace atomicfile {
namespace {

// Short, so that even a 255-byte target has room for it in its folder;
// hidden, so that file managers do not show it while it exists.
constexpr std::string_view kTemporaryName = "/.rdx-XXXXXX";

// The number of links followed before giving up, as the kernel does.
constexpr int kMaxLinks = 40;

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Follows links from Path to the file they name, which need not exist yet:
// renaming over the link itself would turn it into a file of its own and
// leave the file it names untouched. Each hop is first looked up by the
// kernel, links followed, and its refusal stops the walk: another user's
// link in a sticky folder (fs.protected_symlinks) is then refused with the
// reason any program would get, where reading it by hand would lead the
// rename to whatever it names. Returns 0 or the errno.
int ResolveLinks(std::string& path) {
  for (int hop = 0; hop < kMaxLinks; ++hop) {
    struct stat status {};
    // ENOENT: a name still to be made, or a link to one, which is followed.
    if (stat(path.c_str(), &status) != 0 && errno != ENOENT) return errno;
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return 0;
    char target[PATH_MAX];
    const ssize_t length = readlink(path.c_str(), target, sizeof target);
    if (length < 0) return errno;
    if (static_cast<std::size_t>(length) == sizeof target) return ENAMETOOLONG;
    const std::string_view text(target, static_cast<std::size_t>(length));
    path = text.front() == '/' ? std::string(text) : FolderOf(path) + '/' + std::string(text);
  }
  return ELOOP;
}

// Returns the mode that creat() would give a new file. The umask is read,
// not set and restored: that would change it for a moment for every other
// thread that creates a file.
mode_t NewFileMode() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("Umask:")) return 0666 & ~static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
  }
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Returns 0 or the errno. A write that stores nothing and gives no error
// code means the disk is full.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (written == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// Returns 0 or the errno. Linux frees the descriptor even when close is
// interrupted, so EINTR loses nothing.
int Close(int fd) { return close(fd) == 0 || errno == EINTR ? 0 : errno; }

// Gives the temporary file the old file's owner, group and mode, or a new
// file's mode (mkstemp creates it 0600). Owner and group go first: changing
// them clears the setuid and setgid bits.
int CopyAttributes(int fd, const struct stat* old) {
  if (old == nullptr) return fchmod(fd, NewFileMode()) == 0 ? 0 : errno;
  if (fchown(fd, old->st_uid, old->st_gid) != 0) {
    // Only a privileged user may give a file away, but any user may keep a
    // group he is in (a shared 660 file); otherwise the group is his own.
    [[maybe_unused]] const int groupKept = fchown(fd, static_cast<uid_t>(-1), old->st_gid);
  }
  return fchmod(fd, old->st_mode & 07777) == 0 ? 0 : errno;
}

// Puts the rename on disk. A folder that may be written but not read (a
// drop box) cannot be opened: File's whole file system is synced instead.
int SyncFolder(const std::string& folder, int file) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return syncfs(file) == 0 ? 0 : errno;
  // EINVAL: a file system that cannot sync a folder, where there is
  // nothing more to do.
  const int error = fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
  close(fd);
  return error;
}

// The fallback where the folder refuses new files: not atomic, but what a
// plain open-and-write would do to a file the user may write.
int WriteInPlace(const std::string& path, std::string_view bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = WriteAll(fd, bytes);
  if (error == 0 && fsync(fd) != 0) error = errno;
  const int closed = Close(fd);
  return error != 0 ? error : closed;
}

int WriteFile(std::string path, std::string_view bytes) {
  if (const int error = ResolveLinks(path)) return error;
  struct stat old {};
  const bool exists = stat(path.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return errno;
  if (exists) {
    if (S_ISDIR(old.st_mode)) return EISDIR;
    // A device, a pipe or a socket is never swapped for a regular file; the
    // save command refuses it before, so only a race reaches this, and it is
    // told what an exclusive create would say.
    if (!S_ISREG(old.st_mode)) return EEXIST;
    // The rename would replace a read-only file too: refuse it as opening
    // it for writing would. Root may write any file, and here does.
    if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return errno;
  }

  const std::string folder = FolderOf(path);
  std::string temporary = folder + std::string(kTemporaryName);
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if (exists && (error == EACCES || error == EPERM || error == EROFS)) return WriteInPlace(path, bytes);
    return error;
  }
  int error = WriteAll(fd, bytes);
  if (error == 0) error = CopyAttributes(fd, exists ? &old : nullptr);
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    close(fd);
    return error;
  }
  error = SyncFolder(folder, fd);
  const int closed = Close(fd);
  return error != 0 ? error : closed;
}

}  // namespace

TargetKind KindOf(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return errno == ENOENT ? TargetKind::Missing : TargetKind::Unreachable;
  if (S_ISREG(status.st_mode)) return TargetKind::RegularFile;
  return S_ISDIR(status.st_mode) ? TargetKind::Folder : TargetKind::Other;
}

std::optional<std::string> Write(const std::string& path, std::string_view bytes) {
  if (const int error = WriteFile(path, bytes)) return std::string(std::strerror(error));
  return std::nullopt;
}

}  // namespace atomicfile
