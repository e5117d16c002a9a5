// A child of the file store's tests, for what the test process cannot do
// itself:
//   --full-disk FOLDER  (inside a private mount namespace on a small, empty
//     tmpfs) puts an old 640 results file there, fills the disk but for one
//     page, then saves three pages over the old file (the first write stores
//     a page, the next one fails) and reports the old file's bytes and mode
//     and what the folder holds afterwards;
//   --write PATH  (as an unprivileged user) saves "ff" CR LF at PATH and
//     says whether it was written or why not;
//   --write-past-limit PATH  does the same with 256 bytes while files may
//     grow to 64 bytes only (RLIMIT_FSIZE), so that the write fails midway;
//   --save PATH  (as an unprivileged user) runs the whole save command on
//     PATH, answering yes, and prints each question's file name
//     ("asked: NAME") and each error box's text ("error: TEXT").
#include "file_helpers.h"
#include "qtext.h"
#include "savefilestore.h"

#include <QDir>
#include <QFile>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

std::optional<std::u16string> Save(const QString& path, std::string_view bytes) {
  return MakeFileStore()->Write(ToU16(path), bytes);
}

int FullDisk(const QString& folder) {
  const QString target = folder + QStringLiteral("/results.txt");
  QFile old(target);
  if (!old.open(QIODevice::WriteOnly) || old.write("old bytes\r\n") != 11 || !old.flush()) return 3;
  old.close();
  if (chmod(QFile::encodeName(target).constData(), 0640) != 0) return 3;

  // Fill every free page, unbuffered, until the disk refuses; then free one
  // page again, so that the save's first write is cut short.
  constexpr qint64 kPage = 4096;
  QFile filler(folder + QStringLiteral("/filler"));
  if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return 4;
  const QByteArray block(512, 'x');
  while (filler.write(block) > 0) {
  }
  if (filler.size() < kPage || !filler.resize(filler.size() / kPage * kPage - kPage)) return 4;
  filler.close();

  const auto reason = Save(target, std::string(3 * kPage, '1'));
  QFile after(target);
  if (!after.open(QIODevice::ReadOnly)) return 5;
  struct stat status {};
  if (stat(QFile::encodeName(target).constData(), &status) != 0) return 5;
  std::printf("failed=%d\nreason=%s\ntarget=%s\nmode=%o\nentries=%s\n", reason ? 1 : 0,
              reason ? ToQString(*reason).toUtf8().constData() : "", after.readAll().toHex().constData(),
              static_cast<unsigned>(status.st_mode & 07777), Entries(folder).join(u',').toUtf8().constData());
  return 0;
}

// Answers as a user who picks Path and agrees to replace, and prints what
// the save command showed.
class PrintingPrompts final : public SavePrompts {
 public:
  explicit PrintingPrompts(const QString& path) : path_(path) {}
  std::optional<std::u16string> AskFileName() override { return ToU16(path_); }
  bool ConfirmReplace(std::u16string_view fileName) override {
    std::printf("asked: %s\n", ToQString(fileName).toUtf8().constData());
    return true;
  }
  void ReportError(std::u16string_view message) override {
    std::printf("error: %s\n", ToQString(message).toUtf8().constData());
  }

 private:
  QString path_;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) return 2;
  const QString path = QString::fromLocal8Bit(argv[2]);
  if (std::strcmp(argv[1], "--full-disk") == 0) return FullDisk(path);
  if (std::strcmp(argv[1], "--save") == 0) {
    PrintingPrompts prompts(path);
    SaveResults(ResultsSnapshot{}, prompts, *MakeFileStore());
    return 0;
  }
  const bool pastLimit = std::strcmp(argv[1], "--write-past-limit") == 0;
  if (pastLimit || std::strcmp(argv[1], "--write") == 0) {
    if (pastLimit) {
      // Past the limit a write fails with EFBIG, once this signal no longer
      // ends the process.
      const rlimit limit{64, 64};
      if (std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR || setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
    }
    const auto reason = Save(path, pastLimit ? std::string(256, '1') : std::string("ff\r\n"));
    std::printf("%s%s\n", reason ? "failed: " : "written", reason ? ToQString(*reason).toUtf8().constData() : "");
    return 0;
  }
  return 2;
}
