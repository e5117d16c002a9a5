// The save command's file system on Linux.
#pragma once

#include "savecommand.h"

#include <memory>

// Returns the store that writes through the POSIX writer: a file is
// replaced whole, keeps its mode and group, and is on disk once saved.
std::unique_ptr<FileStore> MakeFileStore();
