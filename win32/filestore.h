// The Windows file system behind the save command: what a path names, and
// an atomic replace of the results file.
#pragma once

#include "savecommand.h"

#include <memory>
#include <string>

// Returns the system's own words for the Win32 error Code, without the
// trailing line break.
[[nodiscard]] std::u16string SystemErrorText(unsigned long code);

// Returns the store the program saves through. Write puts the bytes in a
// temporary file beside the target, flushes it to disk and only then puts
// it in the target's place (ReplaceFileW over an existing file, which keeps
// its attributes and security; MoveFileExW otherwise). On any failure the
// temporary file is removed and an old file keeps its bytes. A read-only
// file is refused; where the folder refuses new files, an existing file is
// rewritten in place.
[[nodiscard]] std::unique_ptr<ResultsStore> MakeFileStore();
