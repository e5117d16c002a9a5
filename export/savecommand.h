// The save command without a toolkit: asks for a file name, adds ".txt",
// guards an existing file, writes the results and reports a failure. Each
// window supplies the questions and the file system behind two interfaces.
#pragma once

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

// What a path names, links followed. Unreachable: the system refuses to
// look (a folder that may not be searched, a link it will not follow), so
// whether a file is there is not known.
enum class TargetKind { Missing, RegularFile, Folder, Other, Unreachable };

// The file system as the save command needs it.
class FileStore {
 public:
  virtual ~FileStore() = default;
  [[nodiscard]] virtual TargetKind KindOf(std::u16string_view path) = 0;
  // Writes Bytes to Path so that an old file is replaced only once the new
  // one is complete on disk, and is left as it was on failure. Returns the
  // operating system's reason for a failure, or nothing on success.
  [[nodiscard]] virtual std::optional<std::u16string> Write(std::u16string_view path,
                                                            std::string_view bytes) = 0;
};

// Returns Path with ".txt" appended unless it already ends in ".txt", in
// any letter case.
[[nodiscard]] std::u16string WithTxtSuffix(std::u16string_view path);

// Returns the last component of Path: after the last "/", and on Windows
// after the last "\" too.
[[nodiscard]] std::u16string_view FileNameOf(std::u16string_view path) noexcept;

// Returns the text that reports a failed save of Path for Reason.
[[nodiscard]] std::u16string SaveFailedMessage(std::u16string_view path, std::u16string_view reason);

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
