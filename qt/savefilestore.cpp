#include "savefilestore.h"

#include "qtext.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

class SaveFileStore final : public ResultsStore {
 public:
  TargetKind KindOf(std::u16string_view path) override {
    const QFileInfo target(ToQString(path));
    if (!target.exists()) return TargetKind::Missing;
    if (target.isDir()) return TargetKind::Folder;
    return target.isFile() ? TargetKind::RegularFile : TargetKind::Other;
  }

  std::optional<std::u16string> Write(std::u16string_view path, std::string_view bytes) override {
    QSaveFile file(ToQString(path));
    // Where the folder refuses the temporary file, a writable file in it is
    // written in place, as the plain text-file routines would have done.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) return ToU16(file.errorString());
    const auto size = static_cast<qint64>(bytes.size());
    // A file this small stays in QSaveFile's buffer until commit(), and Qt
    // 6.4 does not report a write that fails there (a full disk): flush
    // first, so the failure is seen here and the temporary file discarded.
    if (file.write(bytes.data(), size) != size || !file.flush()) {
      std::u16string reason = ToU16(file.errorString());
      file.cancelWriting();
      return reason;
    }
    if (!file.commit()) return ToU16(file.errorString());
    return std::nullopt;
  }
};

}  // namespace

std::unique_ptr<ResultsStore> MakeFileStore() { return std::make_unique<SaveFileStore>(); }
