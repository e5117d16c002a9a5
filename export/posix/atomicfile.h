// The results file's writer on POSIX systems, on native paths (bytes in the
// file system's own encoding): a file is replaced whole or not at all (but
// for the in-place fallback that Write describes), keeps
// its mode and, where the user may set them, its owner and group, and is on
// disk before the writer reports success.
#pragma once

#include "savecommand.h"

#include <optional>
#include <string>
#include <string_view>

namespace atomicfile {

// Returns what Path names, links followed as the kernel follows them. A
// name that does not exist (or a link to one) is Missing; one that cannot
// be examined (a missing folder, a name too long, a folder that may not be
// searched, a link the kernel refuses to follow) is Unreachable, and the
// write then fails with the same reason.
[[nodiscard]] TargetKind KindOf(const std::string& path);

// Writes Bytes to Path through a temporary file beside it, then renames it
// over the old file, following links to the file they name. A read-only
// existing file, a folder and anything else that is not a regular file are
// refused, and every failure leaves the old file and its folder as they
// were. Where the folder refuses the rename (it refuses new files, or it is
// sticky and the file another user's), a writable existing file is written
// in place instead: not atomic, since a crash midway leaves old and new
// bytes mixed, but a failed write puts the old bytes back. Returns the system's reason for a failure (the
// strerror text, in the locale's language), or nothing on success.
[[nodiscard]] std::optional<std::string> Write(const std::string& path, std::string_view bytes);

}  // namespace atomicfile
