// The atomic writer on real files under Wine: the new bytes arrive whole,
// and on every failure the old file keeps its bytes and no temporary file
// is left behind.
#include "filestore.h"
#include "temp_folder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each test gets its own folder and store. Path gives the UTF-16 form the store takes, Full the
// wide form for direct Win32 calls.
class FileStoreTest : public testing::Test {
 protected:
  std::u16string Path(const std::wstring& name) const { return folder_.Path(name); }
  std::vector<std::wstring> Files() const { return folder_.Files(); }
  std::string Bytes(const std::wstring& name) const { return folder_.Bytes(name); }
  void Put(const std::wstring& name, const std::string& bytes) const { folder_.Put(name, bytes); }
  std::wstring Full(const std::wstring& name) const { return folder_.path() + L"\\" + name; }

  TempFolder folder_;
  // Declared after folder_, so it is destroyed first, while the folder object still exists.
  std::unique_ptr<ResultsStore> store_ = MakeFileStore();
};

TEST_F(FileStoreTest, WritesANewFile) {
  // Write returns nullopt on success and the error's text on failure.
  EXPECT_EQ(store_->Write(Path(L"new.txt"), "one\r\ntwo\r\n"), std::nullopt);
  EXPECT_EQ(Bytes(L"new.txt"), "one\r\ntwo\r\n");
  // Files lists the whole folder, so a leftover temporary file would fail this too.
  EXPECT_EQ(Files(), std::vector<std::wstring>{L"new.txt"});
}

TEST_F(FileStoreTest, ReplacesAnExistingFileWhole) {
  // Longer than the new text: overwriting in place without truncating would leave 4995 of the 5000
  // x's after "short".
  Put(L"old.txt", std::string(5000, 'x'));
  EXPECT_EQ(store_->Write(Path(L"old.txt"), "short"), std::nullopt);
  EXPECT_EQ(Bytes(L"old.txt"), "short");
  EXPECT_EQ(Files(), std::vector<std::wstring>{L"old.txt"});
}

TEST_F(FileStoreTest, RefusesAReadOnlyFileAndKeepsIt) {
  Put(L"locked.txt", "old bytes");
  // Set only after Put, which could not write the old bytes to a read-only file.
  ASSERT_TRUE(SetFileAttributesW(Full(L"locked.txt").c_str(), FILE_ATTRIBUTE_READONLY));
  // The expected text comes from the system as well, so the test holds in any system language.
  EXPECT_EQ(store_->Write(Path(L"locked.txt"), "new"), SystemErrorText(ERROR_ACCESS_DENIED));
  EXPECT_EQ(Bytes(L"locked.txt"), "old bytes");
  EXPECT_EQ(Files(), std::vector<std::wstring>{L"locked.txt"});
}

TEST_F(FileStoreTest, ReportsAMissingFolder) {
  EXPECT_EQ(store_->Write(Path(L"missing\\results.txt"), "new"), SystemErrorText(ERROR_PATH_NOT_FOUND));
  EXPECT_TRUE(Files().empty());
}

TEST_F(FileStoreTest, ReportsAPathThroughAFile) {
  Put(L"plain.txt", "old bytes");
  // A regular file stands where the path needs a folder.
  EXPECT_EQ(store_->Write(Path(L"plain.txt\\results.txt"), "new"), SystemErrorText(ERROR_PATH_NOT_FOUND));
  EXPECT_EQ(Bytes(L"plain.txt"), "old bytes");
  EXPECT_EQ(Files(), std::vector<std::wstring>{L"plain.txt"});
}

TEST_F(FileStoreTest, RefusesAFolderAndLeavesItAlone) {
  ASSERT_TRUE(CreateDirectoryW(Full(L"results.txt").c_str(), nullptr));
  EXPECT_EQ(store_->Write(Path(L"results.txt"), "new"), SystemErrorText(ERROR_ACCESS_DENIED));
  // Files names folders too, so the single entry is the folder itself, with nothing beside it.
  EXPECT_EQ(Files(), std::vector<std::wstring>{L"results.txt"});
}

TEST_F(FileStoreTest, TellsWhatAPathNames) {
  Put(L"plain.txt", "x");
  EXPECT_EQ(store_->KindOf(Path(L"plain.txt")), TargetKind::RegularFile);
  EXPECT_EQ(store_->KindOf(Path(L"absent.txt")), TargetKind::Missing);
  EXPECT_EQ(store_->KindOf(std::u16string(folder_.path().begin(), folder_.path().end())), TargetKind::Folder);
  // Devices, in every folder and whatever their extension.
  EXPECT_EQ(store_->KindOf(Path(L"NUL.txt")), TargetKind::Other);
  EXPECT_EQ(store_->KindOf(Path(L"con.txt")), TargetKind::Other);
  // The space before the extension does not hide the device: this still counts as COM1.
  EXPECT_EQ(store_->KindOf(Path(L"COM1 .txt")), TargetKind::Other);
  EXPECT_EQ(store_->KindOf(u"\\\\.\\pipe\\radixon.txt"), TargetKind::Other);
  // The whole name before the extension must match: "console" merely starts with "con", and
  // "COM10" with "COM1", so both are ordinary absent files.
  EXPECT_EQ(store_->KindOf(Path(L"console.txt")), TargetKind::Missing);
  EXPECT_EQ(store_->KindOf(Path(L"COM10.txt")), TargetKind::Missing);
}

TEST(SystemErrorTextTest, IsTheSystemsSentenceWithoutItsLineEnd) {
  const std::u16string text = SystemErrorText(ERROR_ACCESS_DENIED);
  EXPECT_FALSE(text.empty());
  EXPECT_NE(text.back(), u'\n');
  EXPECT_NE(text.back(), u'\r');
  // ERROR_ACCESS_DENIED is 5, so this rules out the bare number in place of a sentence.
  EXPECT_NE(text, u"5");
}

}  // namespace
