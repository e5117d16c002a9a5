// The file system as the save command needs it, one declaration for both
// systems: export/posix/ and export/windows/ each implement it for theirs,
// and CMake builds the one of the system the program is built for.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// What a path names, links followed. Unreachable: the system refuses to
// look (a folder that may not be searched, a link it will not follow), so
// whether a file is there is not known.
enum class TargetKind { Missing, RegularFile, Folder, Other, Unreachable };

// Why a write failed, in the operating system's own words (in the user's
// language where the system has them), and where the new bytes are kept
// when they are on disk but could not be put in the target's place: empty
// when nothing of them is left.
struct WriteFailure {
  std::u16string reason;
  std::u16string keptIn;

  friend bool operator==(const WriteFailure&, const WriteFailure&) = default;
};

class FileStore {
 public:
  virtual ~FileStore() = default;
  [[nodiscard]] virtual TargetKind KindOf(std::u16string_view path) = 0;
  // Writes Bytes to Path so that an old file is replaced only once the new
  // one is complete on disk, and is left as it was on failure. Returns
  // nothing on success.
  [[nodiscard]] virtual std::optional<WriteFailure> Write(std::u16string_view path, std::string_view bytes) = 0;
};

// Returns the store of the system the program runs on, on its real files.
[[nodiscard]] std::unique_ptr<FileStore> MakeFileStore();
