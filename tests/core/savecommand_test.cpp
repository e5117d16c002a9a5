// Tests of the save command's flow through answered prompts and an
// in-memory file system: cancel, the ".txt" rule, the replace question, the
// targets it refuses and how a failure is reported; and the bytes of a
// worked text.
#include "core_helpers.h"
#include "savecommand.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// Stands in for the dialogs: a test sets the answers before it calls the command and afterwards
// reads what was asked and reported, in order.
class AnsweredPrompts final : public SavePrompts {
 public:
  // Left without a value, it is the answer of a user who cancels the dialog.
  std::optional<std::u16string> fileName;
  bool replace = false;
  std::vector<std::u16string> asked;   // the file names asked about
  std::vector<std::u16string> errors;  // the messages reported

  std::optional<std::u16string> AskFileName() override { return fileName; }
  bool ConfirmReplace(std::u16string_view name) override {
    // Copied into a string, since the view only borrows characters that may be gone by the time
    // the test looks.
    asked.emplace_back(name);
    return replace;
  }
  void ReportError(std::u16string_view message) override { errors.emplace_back(message); }
};

// Keeps the kinds and the contents apart: KindOf looks only at kinds and Write changes only files.
// A test that needs an existing file therefore sets both, and a path without a kind is Missing
// even after it has been written.
class MemoryStore final : public FileStore {
 public:
  std::map<std::u16string, TargetKind> kinds;
  std::map<std::u16string, std::string> files;
  std::optional<WriteFailure> failure;  // how every write fails

  TargetKind KindOf(std::u16string_view path) override {
    const auto kind = kinds.find(std::u16string(path));
    return kind == kinds.end() ? TargetKind::Missing : kind->second;
  }
  std::optional<WriteFailure> Write(std::u16string_view path, std::string_view bytes) override {
    // Returned before files is touched, so a failed write leaves the old contents as they were.
    if (failure) return failure;
    files[std::u16string(path)] = bytes;
    return std::nullopt;
  }
};

// 255 in the bases 2 to 16, in that order, given as literals so that these tests do not depend on
// the conversion.
ResultsSnapshot FfInBase16() {
  return {u"ff", 16, {u"11111111", u"100110", u"3333", u"2010", u"1103", u"513", u"377", u"313",
                      u"255", u"212", u"193", u"168", u"143", u"120", u"ff"}};
}

// GoogleTest builds a new fixture for every test, so no answer, file or error carries over from
// one test to the next.
class SaveCommandTest : public testing::Test {
 protected:
  AnsweredPrompts prompts;
  MemoryStore store;
};

TEST_F(SaveCommandTest, CancelWritesNothing) {
  // fileName still holds no value here, which is the cancelled dialog; it must end the command
  // without an error message.
  EXPECT_FALSE(SaveResults(FfInBase16(), prompts, store));
  EXPECT_TRUE(store.files.empty());
  EXPECT_TRUE(prompts.errors.empty());
}

TEST_F(SaveCommandTest, WritesTheResultsFile) {
  prompts.fileName = u"/home/user/results";
  EXPECT_TRUE(SaveResults(FfInBase16(), prompts, store));
  // Checked with ASSERT before the lookup: operator[] would add an empty entry for a missing path,
  // and bytes.size() - 16 below would then wrap around.
  ASSERT_EQ(store.files.count(u"/home/user/results.txt"), 1u);
  const std::string& bytes = store.files[u"/home/user/results.txt"];
  EXPECT_EQ(bytes.substr(0, 16), "\xd7\xe8\xf1\xeb\xee:      ff\r\n");
  EXPECT_EQ(bytes.substr(bytes.size() - 16), "16 - \xff      ff\r\n");
  EXPECT_TRUE(prompts.asked.empty());
}

struct SuffixCase {
  std::string name;
  std::u16string chosen;
  std::u16string written;
};

class TxtSuffixTest : public testing::TestWithParam<SuffixCase> {};

TEST_P(TxtSuffixTest, AddedOnlyWhenMissing) {
  EXPECT_EQ(WithTxtSuffix(GetParam().chosen), GetParam().written);
}

// The comparison ignores case but the name keeps the case typed; ".txt" counts only at the end and
// only with its dot, which is why "results.txt.bak" and "txt" both get it added.
INSTANTIATE_TEST_SUITE_P(
    Names, TxtSuffixTest,
    testing::Values(SuffixCase{"Bare", u"/tmp/results", u"/tmp/results.txt"},
                    SuffixCase{"HasTxt", u"/tmp/results.txt", u"/tmp/results.txt"},
                    SuffixCase{"UpperCaseTxt", u"/tmp/RESULTS.TXT", u"/tmp/RESULTS.TXT"},
                    SuffixCase{"MixedCaseTxt", u"/tmp/r.TxT", u"/tmp/r.TxT"},
                    SuffixCase{"OtherExtension", u"/tmp/results.csv", u"/tmp/results.csv.txt"},
                    SuffixCase{"TxtInside", u"/tmp/results.txt.bak", u"/tmp/results.txt.bak.txt"},
                    SuffixCase{"JustTxt", u"txt", u"txt.txt"},
                    SuffixCase{"Cyrillic", u"/tmp/итоги", u"/tmp/итоги.txt"}),
    CaseName<SuffixCase>);

TEST_F(SaveCommandTest, AsksAboutTheFinalNameAndNoKeepsTheFile) {
  prompts.fileName = u"/data/results";
  // Kind and contents are both set under the name with ".txt", though the user chose one without
  // it: the check for an existing file has to come after the suffix.
  store.kinds[u"/data/results.txt"] = TargetKind::RegularFile;
  store.files[u"/data/results.txt"] = "old";
  EXPECT_FALSE(SaveResults(FfInBase16(), prompts, store));
  EXPECT_EQ(prompts.asked, std::vector<std::u16string>{u"results.txt"});
  EXPECT_EQ(store.files[u"/data/results.txt"], "old");
}

TEST_F(SaveCommandTest, YesReplacesTheFile) {
  prompts.fileName = u"/data/results.txt";
  prompts.replace = true;
  store.kinds[u"/data/results.txt"] = TargetKind::RegularFile;
  store.files[u"/data/results.txt"] = "old";
  EXPECT_TRUE(SaveResults(FfInBase16(), prompts, store));
  EXPECT_EQ(prompts.asked, std::vector<std::u16string>{u"results.txt"});
  EXPECT_EQ(store.files[u"/data/results.txt"].substr(0, 14), "\xd7\xe8\xf1\xeb\xee:      ff");
}

TEST_F(SaveCommandTest, AFolderIsNotAskedAboutAndItsFailureIsReported) {
  prompts.fileName = u"/data/folder.txt";
  store.kinds[u"/data/folder.txt"] = TargetKind::Folder;
  // The message can carry this reason only if the command went on to Write, so the test also shows
  // that a folder is not turned away earlier.
  store.failure = WriteFailure{u"Is a directory", {}};
  EXPECT_FALSE(SaveResults(FfInBase16(), prompts, store));
  EXPECT_TRUE(prompts.asked.empty());
  EXPECT_EQ(prompts.errors,
            std::vector<std::u16string>{u"Не удалось сохранить файл «/data/folder.txt»: Is a directory"});
}

TEST_F(SaveCommandTest, ADeviceOrPipeIsRefusedUntouched) {
  prompts.fileName = u"/data/pipe.txt";
  // A yes is ready and no write failure is set, so a question or a write would leave a trace in
  // asked or files.
  prompts.replace = true;
  store.kinds[u"/data/pipe.txt"] = TargetKind::Other;
  EXPECT_FALSE(SaveResults(FfInBase16(), prompts, store));
  EXPECT_TRUE(prompts.asked.empty());
  EXPECT_TRUE(store.files.empty());
  ASSERT_EQ(prompts.errors.size(), 1u);
  // The prefix up to the reason is 44 characters long; the reason itself is matched only by a part
  // of its wording.
  EXPECT_EQ(prompts.errors[0].substr(0, 44), u"Не удалось сохранить файл «/data/pipe.txt»: ");
  EXPECT_NE(prompts.errors[0].find(u"не обычный файл"), std::u16string::npos);
}

TEST_F(SaveCommandTest, FailureNamesThePathAndTheReason) {
  prompts.fileName = u"/missing/results";
  store.failure = WriteFailure{u"No such file or directory", {}};
  EXPECT_FALSE(SaveResults(FfInBase16(), prompts, store));
  EXPECT_EQ(prompts.errors, std::vector<std::u16string>{
                                u"Не удалось сохранить файл «/missing/results.txt»: No such file or directory"});
}

// Where the store could not put the new file in the target's place but
// kept it under another name, the message says where.
TEST_F(SaveCommandTest, FailureNamesWhereTheNewResultsAreKept) {
  prompts.fileName = u"C:\\data\\results";
  // The second field is the name the new file was kept under; filled, it adds a second line to the
  // message, while the {} in the other tests adds none.
  store.failure = WriteFailure{u"Access is denied.", u"C:\\data\\~k3v9q2x"};
  EXPECT_FALSE(SaveResults(FfInBase16(), prompts, store));
  EXPECT_EQ(prompts.errors, std::vector<std::u16string>{u"Не удалось сохранить файл «C:\\data\\results.txt»: "
                                                        u"Access is denied.\nНовые результаты сохранены в файле "
                                                        u"«C:\\data\\~k3v9q2x»."});
}

// A worked text: "1a₁₆ = 1·16¹", a second line, and a code point beyond
// the 16 bits (U+1F600, a surrogate pair in UTF-16), as UTF-8 bytes.
constexpr std::u16string_view kWorkedText = u"1a\u2081\u2086 = 1\u00b716\u00b9\nx\U0001F600";
#ifdef _WIN32
// Notepad reads UTF-8 for certain with the byte-order mark; CR LF ends
// every line as Windows' programs expect.
const std::string kWorkedBytes =
    "\xEF\xBB\xBF" "1a\xE2\x82\x81\xE2\x82\x86 = 1\xC2\xB7" "16\xC2\xB9\r\nx\xF0\x9F\x98\x80";
#else
// The literal is split before "16" because a hex escape takes in every hex digit that follows:
// "\xB716" would be read as one escape.
const std::string kWorkedBytes = "1a\xE2\x82\x81\xE2\x82\x86 = 1\xC2\xB7" "16\xC2\xB9\nx\xF0\x9F\x98\x80";
#endif

TEST(TextFileBytesTest, IsUtf8AsTheSystemsNotepadReadsIt) {
  EXPECT_EQ(TextFileBytes(kWorkedText), kWorkedBytes);
}

// The worked text goes through the same questions and ".txt" as the
// results; only its bytes differ.
TEST_F(SaveCommandTest, SavesAWorkedTextAsTextFileBytes) {
  prompts.fileName = u"/data/steps";
  prompts.replace = true;
  store.kinds[u"/data/steps.txt"] = TargetKind::RegularFile;
  store.files[u"/data/steps.txt"] = "old";
  EXPECT_TRUE(SaveText(kWorkedText, prompts, store));
  EXPECT_EQ(prompts.asked, std::vector<std::u16string>{u"steps.txt"});
  EXPECT_EQ(store.files[u"/data/steps.txt"], kWorkedBytes);
}

TEST(ReplaceQuestionTest, NamesTheFile) {
  EXPECT_EQ(ReplaceQuestion(u"results.txt"), u"Файл «results.txt» уже существует. Заменить его?");
}

TEST(FileNameOfTest, LastComponent) {
  EXPECT_EQ(FileNameOf(u"/home/user/results.txt"), u"results.txt");
  EXPECT_EQ(FileNameOf(u"results.txt"), u"results.txt");
#ifdef _WIN32
  EXPECT_EQ(FileNameOf(u"C:\\Users\\user\\results.txt"), u"results.txt");
#else
  // A backslash is an ordinary character of a Linux file name.
  EXPECT_EQ(FileNameOf(u"/tmp/a\\b.txt"), u"a\\b.txt");
#endif
}

}  // namespace
