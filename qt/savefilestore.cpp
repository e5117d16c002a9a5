#include "savefilestore.h"

#include "atomicfile.h"
#include "qtext.h"

#include <QFile>

namespace {

// The file system's own bytes for Path, as every Qt file class would open it.
std::string NativePath(std::u16string_view path) { return QFile::encodeName(ToQString(path)).toStdString(); }

class PosixFileStore final : public FileStore {
 public:
  TargetKind KindOf(std::u16string_view path) override { return atomicfile::KindOf(NativePath(path)); }

  std::optional<std::u16string> Write(std::u16string_view path, std::string_view bytes) override {
    const auto reason = atomicfile::Write(NativePath(path), bytes);
    if (!reason) return std::nullopt;
    return ToU16(QString::fromLocal8Bit(*reason));
  }
};

}  // namespace

std::unique_ptr<FileStore> MakeFileStore() { return std::make_unique<PosixFileStore>(); }
