// The file store on POSIX systems, on native paths (the path's UTF-8, as
// the desktop's file dialogs and Qt name files): a file is replaced whole or
// not at all (but for the in-place fallback of WriteFile), keeps its mode
// and, where the user may set them, its owner and group, and is on disk
// before the store reports success. A failure's reason is the system's
// strerror text, in the language of the locale's messages.
//
// Written here rather than taken from a toolkit: QSaveFile names its
// temporary file after the target plus six characters, which cannot exist
// beside a name of 250 bytes or more, and it gives a replaced file the
// user's own group and the umask's mode.
#include "filestore.h"
#include "utf8.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <fstream>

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

// Returns the value of a field of /proc/self/status ("Umask:"), or an
// empty text where there is none.
std::string OwnStatus(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return line.substr(field.size());
  }
  return {};
}

// Returns the mode that creat() would give a new file. The umask is read,
// not set and restored: that would change it for a moment for every other
// thread that creates a file.
mode_t NewFileMode() {
  if (const std::string mask = OwnStatus("Umask:"); !mask.empty()) {
    return 0666 & ~static_cast<mode_t>(std::strtoul(mask.c_str(), nullptr, 8));
  }
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// Whether this process may replace names in a sticky folder that are not
// its own (CAP_FOWNER in its effective set; root where that cannot be read).
bool MayReplaceOthersNames() {
  constexpr unsigned long long kFowner = 1ULL << 3;
  const std::string capabilities = OwnStatus("CapEff:");
  if (capabilities.empty()) return geteuid() == 0;
  return (std::strtoull(capabilities.c_str(), nullptr, 16) & kFowner) != 0;
}

// Whether the rename over Old, a file the user may write, would be refused
// by its folder: one that refuses new files, or a sticky folder (/tmp)
// where only a name's owner, the folder's owner or a privileged user may
// replace a name, as the kernel's rule for renaming there has it.
bool FolderRefusesRename(const std::string& folder, const struct stat& old) {
  if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return errno == EACCES || errno == EPERM;
  struct stat status {};
  if (stat(folder.c_str(), &status) != 0 || (status.st_mode & S_ISVTX) == 0) return false;
  const uid_t user = geteuid();
  return old.st_uid != user && status.st_uid != user && !MayReplaceOthersNames();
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

// Returns 0 or the errno of writing Bytes at Offset. A write that stores
// nothing and gives no error code means the disk is full.
int WriteAt(int fd, std::string_view bytes, off_t offset) {
  while (!bytes.empty()) {
    const ssize_t written = pwrite(fd, bytes.data(), bytes.size(), offset);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (written == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(written));
    offset += written;
  }
  return 0;
}

// Returns up to Size bytes from the start of the file, or what could be
// read of them.
std::string ReadStart(int fd, std::size_t size) {
  std::string bytes(size, '\0');
  std::size_t read = 0;
  while (read < size) {
    const ssize_t got = pread(fd, bytes.data() + read, size - read, static_cast<off_t>(read));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    read += static_cast<std::size_t>(got);
  }
  bytes.resize(read);
  return bytes;
}

// The fallback where the folder refuses the rename: what a plain
// open-and-write would do to a file the user may write, losing as little
// as it can. The old bytes are overwritten from the start and the file is
// cut to the new length only once every new byte is in; a failed write
// puts back the old bytes it covered and the old length, so that only a
// crash midway leaves old and new bytes mixed.
int WriteInPlace(const std::string& path, std::string_view bytes) {
  int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
  // A file that may be written but not read is written without a way back.
  const bool readable = fd >= 0;
  if (!readable && errno == EACCES) fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat old {};
  if (fstat(fd, &old) != 0) {
    const int error = errno;
    close(fd);
    return error;
  }
  const std::string covered = readable ? ReadStart(fd, bytes.size()) : std::string();

  int error = WriteAt(fd, bytes, 0);
  if (error == 0 && ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) error = errno;
  if (error != 0) {
    // Best effort: the write's own reason is the one reported.
    [[maybe_unused]] const int restored = WriteAt(fd, covered, 0);
    if (old.st_size < static_cast<off_t>(bytes.size())) {
      [[maybe_unused]] const int cut = ftruncate(fd, old.st_size);
    }
    [[maybe_unused]] const int synced = fsync(fd);
    close(fd);
    return error;
  }
  if (fsync(fd) != 0) error = errno;
  const int closed = Close(fd);
  return error != 0 ? error : closed;
}

// Writes Bytes to Path through a temporary file beside it, then renames it
// over the old file, following links to the file they name. A read-only
// existing file, a folder and anything else that is not a regular file are
// refused, and every failure leaves the old file and its folder as they
// were. Where the folder refuses the rename (it refuses new files, or it is
// sticky and the file another user's), a writable existing file is written
// in place instead: not atomic, since a crash midway leaves old and new
// bytes mixed, but a failed write puts the old bytes back. Returns 0 or the
// errno.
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
  // Decided before any temporary file is made, so that none is left
  // behind in a folder where the rename would fail.
  if (exists && FolderRefusesRename(folder, old)) return WriteInPlace(path, bytes);
  std::string temporary = folder + std::string(kTemporaryName);
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return errno;
  int error = WriteAt(fd, bytes, 0);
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

// Returns the system's words for Error, decoded from the locale's own
// encoding (ASCII in the C locale, UTF-8 in a UTF-8 one); a byte it cannot
// decode becomes U+FFFD.
std::u16string ReasonOf(int error) {
  const std::string text = std::strerror(error);
  std::u16string reason;
  std::mbstate_t state{};
  for (std::size_t at = 0; at < text.size();) {
    wchar_t point = 0;
    const std::size_t length = std::mbrtowc(&point, text.data() + at, text.size() - at, &state);
    if (length == static_cast<std::size_t>(-1) || length == static_cast<std::size_t>(-2) || length == 0) {
      reason += u'\uFFFD';
      state = {};
      ++at;
      continue;
    }
    const auto code = static_cast<char32_t>(point);
    if (code >= 0x10000) {
      reason += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
      reason += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      reason += static_cast<char16_t>(code);
    }
    at += length;
  }
  return reason;
}

class PosixFileStore final : public FileStore {
 public:
  // A name that does not exist (or a link to one) is Missing; one that
  // cannot be examined (a missing folder, a name too long, a folder that may
  // not be searched, a link the kernel refuses to follow) is Unreachable,
  // and the write then fails with the same reason.
  TargetKind KindOf(std::u16string_view path) override {
    struct stat status {};
    if (stat(Utf8Of(path).c_str(), &status) != 0) {
      return errno == ENOENT ? TargetKind::Missing : TargetKind::Unreachable;
    }
    if (S_ISREG(status.st_mode)) return TargetKind::RegularFile;
    return S_ISDIR(status.st_mode) ? TargetKind::Folder : TargetKind::Other;
  }

  std::optional<WriteFailure> Write(std::u16string_view path, std::string_view bytes) override {
    if (const int error = WriteFile(Utf8Of(path), bytes)) return WriteFailure{ReasonOf(error), {}};
    return std::nullopt;
  }
};

}  // namespace

std::unique_ptr<FileStore> MakeFileStore() { return std::make_unique<PosixFileStore>(); }
