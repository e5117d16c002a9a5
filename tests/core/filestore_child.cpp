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
// Every text is printed in UTF-8.
#include "filestore.h"
#include "posix_files.h"
#include "savecommand.h"
#include "utf8.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

std::optional<WriteFailure> Save(const std::string& path, std::string_view bytes) {
  return MakeFileStore()->Write(PathU16(path), bytes);
}

std::string Hex(std::string_view bytes) {
  std::string hex;
  for (const char c : bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    hex += kDigits[static_cast<unsigned char>(c) >> 4];
    hex += kDigits[static_cast<unsigned char>(c) & 0xF];
  }
  return hex;
}

int FullDisk(const std::string& folder) {
  const std::string target = folder + "/results.txt";
  if (!WriteBytes(target, "old bytes\r\n") || chmod(target.c_str(), 0640) != 0) return 3;

  // Fill every free page, unbuffered, until the disk refuses; then free one
  // page again, so that the save's first write is cut short.
  constexpr off_t kPage = 4096;
  const std::string fillerPath = folder + "/filler";
  const int filler = open(fillerPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (filler < 0) return 4;
  const std::string block(512, 'x');
  off_t size = 0;
  for (ssize_t written = 0; (written = write(filler, block.data(), block.size())) > 0;) size += written;
  if (size < kPage || ftruncate(filler, size / kPage * kPage - kPage) != 0) return 4;
  close(filler);

  const auto failure = Save(target, std::string(3 * kPage, '1'));
  struct stat status {};
  if (stat(target.c_str(), &status) != 0) return 5;
  std::string entries;
  for (const std::string& name : Entries(folder)) entries += (entries.empty() ? "" : ",") + name;
  std::printf("failed=%d\nreason=%s\ntarget=%s\nmode=%o\nentries=%s\n", failure ? 1 : 0,
              failure ? Utf8Of(failure->reason).c_str() : "", Hex(ReadAll(target)).c_str(),
              static_cast<unsigned>(status.st_mode & 07777), entries.c_str());
  return 0;
}

// Answers as a user who picks Path and agrees to replace, and prints what
// the save command showed.
class PrintingPrompts final : public SavePrompts {
 public:
  explicit PrintingPrompts(const std::string& path) : path_(path) {}
  std::optional<std::u16string> AskFileName() override { return PathU16(path_); }
  bool ConfirmReplace(std::u16string_view fileName) override {
    std::printf("asked: %s\n", Utf8Of(fileName).c_str());
    return true;
  }
  void ReportError(std::u16string_view message) override { std::printf("error: %s\n", Utf8Of(message).c_str()); }

 private:
  std::string path_;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) return 2;
  const std::string path = argv[2];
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
    const auto failure = Save(path, pastLimit ? std::string(256, '1') : std::string("ff\r\n"));
    std::printf("%s%s\n", failure ? "failed: " : "written", failure ? Utf8Of(failure->reason).c_str() : "");
    return 0;
  }
  return 2;
}
