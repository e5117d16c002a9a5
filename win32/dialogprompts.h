// The save command's questions as Windows asks them: its own save dialog
// and Russian message boxes, owned by the window.
#pragma once

#include "savecommand.h"

#include <windows.h>

#include <memory>

[[nodiscard]] std::unique_ptr<SavePrompts> MakeDialogPrompts(HWND owner);
