// The save command without a toolkit: asks for a file name, adds ".txt",
// guards an existing file, writes the results and reports a failure. Each
// window supplies the questions; the file system is the FileStore of
// filestore.h, a fake one in tests.
#pragma once

#include "filestore.h"
#include "results.h"

#include <optional>
#include <string>
#include <string_view>

// What the save command asks of the user. The programs use their
// platform's dialogs; tests answer in their place, so that no test waits on
// a modal dialog.
class SavePrompts {
 public:
  virtual ~SavePrompts() = default;
  // Returns the chosen path, or nothing when the user cancels.
  virtual std::optional<std::u16string> AskFileName() = 0;
  // Returns whether the existing file FileName (without its folder) may be
  // replaced.
  virtual bool ConfirmReplace(std::u16string_view fileName) = 0;
  virtual void ReportError(std::u16string_view message) = 0;
};

// Returns Path with ".txt" appended unless it already ends in ".txt", in
// any letter case.
[[nodiscard]] std::u16string WithTxtSuffix(std::u16string_view path);

// Returns the last component of Path: after the last "/", and on Windows
// after the last "\" too.
[[nodiscard]] std::u16string_view FileNameOf(std::u16string_view path) noexcept;

// Returns the text that reports a failed save of Path for Reason.
[[nodiscard]] std::u16string SaveFailedMessage(std::u16string_view path, std::u16string_view reason);

// Returns the text that reports Failure of a save to Path: the reason, and
// where the new bytes are kept when the store kept them under another name.
[[nodiscard]] std::u16string SaveFailedMessage(std::u16string_view path, const WriteFailure& failure);

// Returns the question asked before the existing file FileName is replaced.
[[nodiscard]] std::u16string ReplaceQuestion(std::u16string_view fileName);

// Returns the bytes of a saved text, Text with "\n" between its lines: UTF-8,
// on Windows with a byte-order mark and CR LF line ends (so that every
// Notepad shows ₁₆), on Linux with LF alone.
[[nodiscard]] std::string TextFileBytes(std::u16string_view text);

// Runs the save command for a worked text (the steps, the calculations) as
// it runs for the results: the same questions, the same ".txt", the same
// writer and messages; Text is written as TextFileBytes gives it. Returns
// whether a file was written.
bool SaveText(std::u16string_view text, SavePrompts& prompts, FileStore& store);

// Runs the save command for Snapshot: asks for a name (cancel writes
// nothing), adds ".txt" by the rule above, asks before replacing an existing
// file of the final name, refuses a target that is not a regular file, and
// writes the file; a failure is reported with its reason. Returns whether a
// file was written.
bool SaveResults(const ResultsSnapshot& snapshot, SavePrompts& prompts, FileStore& store);
