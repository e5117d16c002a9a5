// The Windows file store's own parts: the Win32 calls it makes, which tests
// replace to make one fail, and the system's words for an error.
#pragma once

#include "filestore.h"

#include <windows.h>

#include <memory>
#include <string>

// Returns the system's own words for the Win32 error Code, without the
// trailing line break.
[[nodiscard]] std::u16string SystemErrorText(unsigned long code);

// The file-system calls the writer makes, each the Win32 call it names and
// each failing as that call does (false or an invalid value, the reason in
// GetLastError). Tests override them to make one fail, so that paths no
// real disk takes on demand can be walked.
class FileCalls {
 public:
  virtual ~FileCalls() = default;
  virtual DWORD Attributes(const wchar_t* path);
  // Opens Path for writing alone, with CreateFileW's Disposition.
  virtual HANDLE Create(const wchar_t* path, DWORD disposition);
  virtual BOOL Write(HANDLE file, const void* data, DWORD size, DWORD* written);
  virtual BOOL Flush(HANDLE file);
  virtual BOOL SetEnd(HANDLE file);
  virtual BOOL Close(HANDLE file);
  // ReplaceFileW without a backup name.
  virtual BOOL Replace(const wchar_t* replaced, const wchar_t* replacement);
  // MoveFileExW over whatever bears the name To, on disk before it returns.
  virtual BOOL Move(const wchar_t* from, const wchar_t* to);
  virtual BOOL Delete(const wchar_t* path);
};

// Returns the store that saves through Calls (MakeFileStore() saves through
// the real calls). Write puts the bytes in a temporary file beside the
// target, flushes it to disk and only then puts it in the target's place
// (ReplaceFileW over an existing file, which keeps its attributes and
// security; MoveFileExW otherwise). A failure before that removes the
// temporary file and leaves an old file as it was. Where ReplaceFileW has
// already moved the old file aside, the temporary file may hold the only
// copy of the results: it is moved into place, and if that fails too it
// stays and the failure names it in keptIn. A read-only file is refused.
// Where the folder refuses new files, an existing file is rewritten in
// place, the one save that is not atomic: its old bytes are overwritten
// from the start, it is cut to the new length only after, then flushed.
[[nodiscard]] std::unique_ptr<FileStore> MakeFileStore(std::shared_ptr<FileCalls> calls);
