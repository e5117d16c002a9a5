// The save command's file system on Linux.
#pragma once

#include "savecommand.h"

#include <memory>

// Returns the store that writes through QSaveFile.
std::unique_ptr<ResultsStore> MakeFileStore();
