// Tests of the Windows file store on real files under Wine: the new bytes
// arrive whole, and on every failure the old file keeps its bytes and no
// temporary file is left behind, or the failure names the file that keeps
// the new ones. Failures Wine never produces on its own (ReplaceFileW is a
// plain rename there) are made by calls that fail on demand.
#include "filecalls.h"
#include "filestore.h"
#include "win32/temp_folder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>

// How a failure shows in a test's message.
void PrintTo(const WriteFailure& failure, std::ostream* out) {
  *out << testing::PrintToString(failure.reason) << " kept in " << testing::PrintToString(failure.keptIn);
}

namespace {

// The reason of a failed write, or nothing when it succeeded.
std::optional<std::u16string> ReasonOf(const std::optional<WriteFailure>& failure) {
  if (!failure) return std::nullopt;
  return failure->reason;
}

class FileStoreTest : public testing::Test {
 protected:
  std::u16string Path(const std::wstring& name) const { return folder_.Path(name); }
  std::vector<std::wstring> Files() const { return folder_.Files(); }
  std::string Bytes(const std::wstring& name) const { return folder_.Bytes(name); }
  void Put(const std::wstring& name, const std::string& bytes) const { folder_.Put(name, bytes); }
  std::wstring Full(const std::wstring& name) const { return folder_.path() + L"\\" + name; }

  TempFolder folder_;
  std::unique_ptr<FileStore> store_ = MakeFileStore();
};

TEST_F(FileStoreTest, WritesANewFile) {
  EXPECT_EQ(store_->Write(Path(L"new.txt"), "one\r\ntwo\r\n"), std::nullopt);
  EXPECT_EQ(Bytes(L"new.txt"), "one\r\ntwo\r\n");
  EXPECT_EQ(Files(), std::vector<std::wstring>{L"new.txt"});
}

TEST_F(FileStoreTest, ReplacesAnExistingFileWhole) {
  Put(L"old.txt", std::string(5000, 'x'));
  EXPECT_EQ(store_->Write(Path(L"old.txt"), "short"), std::nullopt);
  EXPECT_EQ(Bytes(L"old.txt"), "short");
  EXPECT_EQ(Files(), std::vector<std::wstring>{L"old.txt"});
}

TEST_F(FileStoreTest, RefusesAReadOnlyFileAndKeepsIt) {
  Put(L"locked.txt", "old bytes");
  ASSERT_TRUE(SetFileAttributesW(Full(L"locked.txt").c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(store_->Write(Path(L"locked.txt"), "new"), (WriteFailure{SystemErrorText(ERROR_ACCESS_DENIED), {}}));
  EXPECT_EQ(Bytes(L"locked.txt"), "old bytes");
  EXPECT_EQ(Files(), std::vector<std::wstring>{L"locked.txt"});
}

TEST_F(FileStoreTest, ReportsAMissingFolder) {
  EXPECT_EQ(store_->Write(Path(L"missing\\results.txt"), "new"),
            (WriteFailure{SystemErrorText(ERROR_PATH_NOT_FOUND), {}}));
  EXPECT_TRUE(Files().empty());
}

TEST_F(FileStoreTest, ReportsAPathThroughAFile) {
  Put(L"plain.txt", "old bytes");
  EXPECT_EQ(store_->Write(Path(L"plain.txt\\results.txt"), "new"),
            (WriteFailure{SystemErrorText(ERROR_PATH_NOT_FOUND), {}}));
  EXPECT_EQ(Bytes(L"plain.txt"), "old bytes");
  EXPECT_EQ(Files(), std::vector<std::wstring>{L"plain.txt"});
}

TEST_F(FileStoreTest, RefusesAFolderAndLeavesItAlone) {
  ASSERT_TRUE(CreateDirectoryW(Full(L"results.txt").c_str(), nullptr));
  EXPECT_EQ(store_->Write(Path(L"results.txt"), "new"), (WriteFailure{SystemErrorText(ERROR_ACCESS_DENIED), {}}));
  EXPECT_EQ(Files(), std::vector<std::wstring>{L"results.txt"});
}

enum class Call { Attributes, Create, Write, Flush, SetEnd, Close, Replace, Move, Delete };

// One call that fails with Error as Windows documents it, after Skip calls
// of its kind have succeeded.
struct Fault {
  Call call;
  DWORD error;
  int skip = 0;
};

// The real calls, but for the faults it is given. A failed ReplaceFileW
// leaves the files as Windows says it does for that error; a write stops
// for good once WriteLimit bytes are written.
class FaultyCalls final : public FileCalls {
 public:
  explicit FaultyCalls(std::vector<Fault> faults) : faults_(std::move(faults)) {}
  std::size_t writeLimit = SIZE_MAX;

  DWORD Attributes(const wchar_t* path) override {
    return Fails(Call::Attributes) ? INVALID_FILE_ATTRIBUTES : FileCalls::Attributes(path);
  }
  HANDLE Create(const wchar_t* path, DWORD disposition) override {
    return Fails(Call::Create) ? INVALID_HANDLE_VALUE : FileCalls::Create(path, disposition);
  }
  BOOL Write(HANDLE file, const void* data, DWORD size, DWORD* written) override {
    if (Fails(Call::Write)) return FALSE;
    if (written_ >= writeLimit) {
      SetLastError(ERROR_DISK_FULL);
      return FALSE;
    }
    size = static_cast<DWORD>(std::min<std::size_t>(size, writeLimit - written_));
    const BOOL wrote = FileCalls::Write(file, data, size, written);
    written_ += *written;
    return wrote;
  }
  BOOL Flush(HANDLE file) override { return !Fails(Call::Flush) && FileCalls::Flush(file); }
  BOOL SetEnd(HANDLE file) override { return !Fails(Call::SetEnd) && FileCalls::SetEnd(file); }
  // The handle is closed all the same, as a close that reports a late
  // write error closes it.
  BOOL Close(HANDLE file) override {
    const BOOL closed = FileCalls::Close(file);
    return !Fails(Call::Close) && closed;
  }
  BOOL Replace(const wchar_t* replaced, const wchar_t* replacement) override {
    if (!Fails(Call::Replace)) return FileCalls::Replace(replaced, replacement);
    const DWORD error = GetLastError();
    // 1176: the replaced file no longer exists; 1177: it is still there
    // under another name.
    if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT) DeleteFileW(replaced);
    if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2) MoveFileW(replaced, (std::wstring(replaced) + L".old").c_str());
    SetLastError(error);
    return FALSE;
  }
  BOOL Move(const wchar_t* from, const wchar_t* to) override { return !Fails(Call::Move) && FileCalls::Move(from, to); }
  BOOL Delete(const wchar_t* path) override { return !Fails(Call::Delete) && FileCalls::Delete(path); }

 private:
  bool Fails(Call call) {
    const int count = counts_[call]++;
    for (const Fault& fault : faults_) {
      if (fault.call == call && fault.skip == count) {
        SetLastError(fault.error);
        return true;
      }
    }
    return false;
  }

  std::vector<Fault> faults_;
  std::map<Call, int> counts_;
  std::size_t written_ = 0;
};

// What a user finds after a save over an existing file that met Faults.
enum class Left {
  NewInPlace,      // saved: the target holds the new bytes
  OldInPlace,      // failed: the target keeps its old bytes
  NewBesideNamed,  // failed: the new bytes are in a file the failure names
};

struct FaultCase {
  const char* name;
  std::vector<Fault> faults;
  Left left;
  DWORD reason;              // the error the message gives, when it fails
  bool oldMovedAside = false;  // 1177 leaves the old file as "results.txt.old"
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class FileStoreFaultTest : public FileStoreTest, public testing::WithParamInterface<FaultCase> {};

const std::string kOld(300, 'o');
const std::string kNew(200, 'n');

TEST_P(FileStoreFaultTest, NeverLeavesLessThanOneWholeCopy) {
  const FaultCase& c = GetParam();
  Put(L"results.txt", kOld);
  const auto failure = MakeFileStore(std::make_shared<FaultyCalls>(c.faults))->Write(Path(L"results.txt"), kNew);

  std::vector<std::wstring> expected{L"results.txt"};
  if (c.oldMovedAside) expected.push_back(L"results.txt.old");
  switch (c.left) {
    case Left::NewInPlace:
      EXPECT_EQ(failure, std::nullopt);
      EXPECT_EQ(Bytes(L"results.txt"), kNew);
      EXPECT_EQ(Files(), expected);
      break;
    case Left::OldInPlace:
      EXPECT_EQ(failure, (WriteFailure{SystemErrorText(c.reason), {}}));
      EXPECT_EQ(Bytes(L"results.txt"), kOld);
      EXPECT_EQ(Files(), expected);
      break;
    case Left::NewBesideNamed: {
      // The one file that is neither the target nor its moved-aside copy.
      std::vector<std::wstring> files = Files();
      std::erase_if(files, [&](const std::wstring& name) {
        return std::find(expected.begin(), expected.end(), name) != expected.end();
      });
      ASSERT_EQ(files.size(), 1u);
      EXPECT_EQ(Bytes(files[0]), kNew);
      const std::wstring kept = Full(files[0]);
      EXPECT_EQ(failure, (WriteFailure{SystemErrorText(c.reason), std::u16string(kept.begin(), kept.end())}));
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    EachCallAndError, FileStoreFaultTest,
    testing::Values(
        FaultCase{"AttributesDenied", {{Call::Attributes, ERROR_ACCESS_DENIED}}, Left::OldInPlace, ERROR_ACCESS_DENIED},
        FaultCase{"TemporaryOnAFullDisk", {{Call::Create, ERROR_DISK_FULL}}, Left::OldInPlace, ERROR_DISK_FULL},
        FaultCase{"TemporaryShared", {{Call::Create, ERROR_SHARING_VIOLATION}}, Left::OldInPlace,
                  ERROR_SHARING_VIOLATION},
        FaultCase{"WriteOnAFullDisk", {{Call::Write, ERROR_DISK_FULL}}, Left::OldInPlace, ERROR_DISK_FULL},
        FaultCase{"WriteLocked", {{Call::Write, ERROR_LOCK_VIOLATION}}, Left::OldInPlace, ERROR_LOCK_VIOLATION},
        FaultCase{"FlushOnAFullDisk", {{Call::Flush, ERROR_DISK_FULL}}, Left::OldInPlace, ERROR_DISK_FULL},
        FaultCase{"FlushDeviceError", {{Call::Flush, ERROR_IO_DEVICE}}, Left::OldInPlace, ERROR_IO_DEVICE},
        FaultCase{"CutOnAFullDisk", {{Call::SetEnd, ERROR_DISK_FULL}}, Left::OldInPlace, ERROR_DISK_FULL},
        FaultCase{"CloseOnAFullDisk", {{Call::Close, ERROR_DISK_FULL}}, Left::OldInPlace, ERROR_DISK_FULL},
        FaultCase{"ReplaceDenied", {{Call::Replace, ERROR_ACCESS_DENIED}}, Left::OldInPlace, ERROR_ACCESS_DENIED},
        FaultCase{"ReplaceShared", {{Call::Replace, ERROR_SHARING_VIOLATION}}, Left::OldInPlace,
                  ERROR_SHARING_VIOLATION},
        FaultCase{"ReplaceCannotRemoveOld", {{Call::Replace, ERROR_UNABLE_TO_REMOVE_REPLACED}}, Left::OldInPlace,
                  ERROR_UNABLE_TO_REMOVE_REPLACED},
        FaultCase{"ReplaceLostOld", {{Call::Replace, ERROR_UNABLE_TO_MOVE_REPLACEMENT}}, Left::NewInPlace, 0},
        FaultCase{"ReplaceMovedOldAside", {{Call::Replace, ERROR_UNABLE_TO_MOVE_REPLACEMENT_2}}, Left::NewInPlace, 0,
                  true},
        FaultCase{"ReplaceLostOldThenMoveDenied",
                  {{Call::Replace, ERROR_UNABLE_TO_MOVE_REPLACEMENT}, {Call::Move, ERROR_ACCESS_DENIED}},
                  Left::NewBesideNamed, ERROR_ACCESS_DENIED},
        FaultCase{"ReplaceMovedOldAsideThenMoveShared",
                  {{Call::Replace, ERROR_UNABLE_TO_MOVE_REPLACEMENT_2}, {Call::Move, ERROR_SHARING_VIOLATION}},
                  Left::NewBesideNamed, ERROR_SHARING_VIOLATION, true}),
    [](const testing::TestParamInfo<FaultCase>& row) { return std::string(row.param.name); });

TEST_F(FileStoreTest, TellsWhatAPathNames) {
  Put(L"plain.txt", "x");
  EXPECT_EQ(store_->KindOf(Path(L"plain.txt")), TargetKind::RegularFile);
  EXPECT_EQ(store_->KindOf(Path(L"absent.txt")), TargetKind::Missing);
  EXPECT_EQ(store_->KindOf(std::u16string(folder_.path().begin(), folder_.path().end())), TargetKind::Folder);
  // Devices, in every folder and whatever their extension.
  EXPECT_EQ(store_->KindOf(Path(L"NUL.txt")), TargetKind::Other);
  EXPECT_EQ(store_->KindOf(Path(L"con.txt")), TargetKind::Other);
  EXPECT_EQ(store_->KindOf(Path(L"COM1 .txt")), TargetKind::Other);
  EXPECT_EQ(store_->KindOf(u"\\\\.\\pipe\\radixon.txt"), TargetKind::Other);
  EXPECT_EQ(store_->KindOf(Path(L"console.txt")), TargetKind::Missing);
  EXPECT_EQ(store_->KindOf(Path(L"COM10.txt")), TargetKind::Missing);
  // A file the system will not show is not taken for a missing one.
  const auto denied = std::make_shared<FaultyCalls>(std::vector<Fault>{{Call::Attributes, ERROR_ACCESS_DENIED}});
  EXPECT_EQ(MakeFileStore(denied)->KindOf(Path(L"plain.txt")), TargetKind::Unreachable);
}

struct LongPathCase {
  const char* name;
  std::size_t folderLength;  // characters, from the drive letter on
  std::wstring fileName;
};

void PrintTo(const LongPathCase& c, std::ostream* out) { *out << c.name; }

class FileStoreLongPathTest : public FileStoreTest, public testing::WithParamInterface<LongPathCase> {
 protected:
  // Makes a folder whose full path has exactly Length characters, below the
  // test's own.
  std::wstring DeepFolder(std::size_t length) const {
    std::wstring path = folder_.path();
    while (path.size() < length) {
      path += L'\\';
      path.append(std::min<std::size_t>(length - path.size(), 100), L'd');
      if (!CreateDirectoryW(path.c_str(), nullptr)) ADD_FAILURE() << "cannot make " << path.size() << " characters";
    }
    return path;
  }

  static std::vector<std::wstring> FilesIn(const std::wstring& folder) {
    std::vector<std::wstring> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      names.push_back(entry.path().filename().wstring());
    }
    return names;
  }
};

// Windows' path limit for a program that is not long-path aware, which
// Wine does not keep: a path of MAX_PATH characters or more is not found.
class PathLimitCalls final : public FileCalls {
 public:
  DWORD Attributes(const wchar_t* path) override {
    return Fits(path) ? FileCalls::Attributes(path) : INVALID_FILE_ATTRIBUTES;
  }
  HANDLE Create(const wchar_t* path, DWORD disposition) override {
    return Fits(path) ? FileCalls::Create(path, disposition) : INVALID_HANDLE_VALUE;
  }
  BOOL Replace(const wchar_t* replaced, const wchar_t* replacement) override {
    return Fits(replaced) && Fits(replacement) && FileCalls::Replace(replaced, replacement);
  }
  BOOL Move(const wchar_t* from, const wchar_t* to) override {
    return Fits(from) && Fits(to) && FileCalls::Move(from, to);
  }
  BOOL Delete(const wchar_t* path) override { return Fits(path) && FileCalls::Delete(path); }

 private:
  static bool Fits(const wchar_t* path) {
    if (wcslen(path) < MAX_PATH) return true;
    SetLastError(ERROR_PATH_NOT_FOUND);
    return false;
  }
};

// Whatever path fits under the limit for the target fits for the writer's
// temporary file too: a new file and a replaced one, where the folder is as
// long as a folder may be or the target as long as a file's path may be.
TEST_P(FileStoreLongPathTest, SavesWhereverTheTargetFits) {
  const LongPathCase& c = GetParam();
  const std::wstring folder = DeepFolder(c.folderLength);
  ASSERT_EQ(folder.size(), c.folderLength);
  const std::wstring target = folder + L"\\" + c.fileName;
  ASSERT_LE(target.size(), std::size_t{MAX_PATH - 1});
  const std::u16string path(target.begin(), target.end());

  const auto store = MakeFileStore(std::make_shared<PathLimitCalls>());
  EXPECT_EQ(store->Write(path, "first"), std::nullopt);
  EXPECT_EQ(store->Write(path, "second"), std::nullopt);
  std::ifstream file(std::filesystem::path(target), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "second");
  EXPECT_EQ(FilesIn(folder), std::vector<std::wstring>{c.fileName});
}

INSTANTIATE_TEST_SUITE_P(
    AtThePathLimit, FileStoreLongPathTest,
    testing::Values(LongPathCase{"LongestFolderShortName", 247, L"a.txt"},
                    LongPathCase{"LongestFolderNameFillsTheLimit", 247, L"abcdefg.txt"},
                    LongPathCase{"LongNameFillsTheLimit", 150, std::wstring(104, L'n') + L".txt"}),
    [](const testing::TestParamInfo<LongPathCase>& row) { return std::string(row.param.name); });

struct InPlaceCase {
  const char* name;
  std::string old;
  std::size_t writeLimit;
  std::string left;
  std::optional<std::u16string> reason;
};

void PrintTo(const InPlaceCase& c, std::ostream* out) { *out << c.name; }

class FileStoreInPlaceTest : public FileStoreTest, public testing::WithParamInterface<InPlaceCase> {};

// Where the folder refuses the temporary file, the existing file is written
// in place: a write that stops midway leaves the old file's tail after the
// new bytes, and only a whole write cuts the file to the new length.
TEST_P(FileStoreInPlaceTest, OverwritesBeforeCutting) {
  const InPlaceCase& c = GetParam();
  Put(L"results.txt", c.old);
  auto calls = std::make_shared<FaultyCalls>(std::vector<Fault>{{Call::Create, ERROR_ACCESS_DENIED}});
  calls->writeLimit = c.writeLimit;
  EXPECT_EQ(ReasonOf(MakeFileStore(calls)->Write(Path(L"results.txt"), kNew)), c.reason);
  EXPECT_EQ(Bytes(L"results.txt"), c.left);
  EXPECT_EQ(Files(), std::vector<std::wstring>{L"results.txt"});
}

INSTANTIATE_TEST_SUITE_P(
    FolderRefusesNewFiles, FileStoreInPlaceTest,
    testing::Values(InPlaceCase{"OverALongerFile", std::string(300, 'o'), SIZE_MAX, std::string(200, 'n'), {}},
                    InPlaceCase{"OverAShorterFile", std::string(100, 'o'), SIZE_MAX, std::string(200, 'n'), {}},
                    InPlaceCase{"FailingAfter64Bytes", std::string(300, 'o'), 64,
                                std::string(64, 'n') + std::string(236, 'o'), SystemErrorText(ERROR_DISK_FULL)},
                    InPlaceCase{"FailingAfter64BytesOverAShortFile", std::string(40, 'o'), 64, std::string(64, 'n'),
                                SystemErrorText(ERROR_DISK_FULL)}),
    [](const testing::TestParamInfo<InPlaceCase>& row) { return std::string(row.param.name); });

TEST(SystemErrorTextTest, IsTheSystemsSentenceWithoutItsLineEnd) {
  const std::u16string text = SystemErrorText(ERROR_ACCESS_DENIED);
  EXPECT_FALSE(text.empty());
  EXPECT_NE(text.back(), u'\n');
  EXPECT_NE(text.back(), u'\r');
  EXPECT_NE(text, u"5");
}

}  // namespace
