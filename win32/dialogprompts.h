// The save command's questions as Windows asks them: its own save dialog
// and Russian message boxes, owned by the window; and the message box of a
// window's help.
#pragma once

#include "helpprompt.h"
#include "savecommand.h"

#include <windows.h>

#include <memory>

[[nodiscard]] std::unique_ptr<SavePrompts> MakeDialogPrompts(HWND owner);

// Returns the help shown in a message box owned by Owner.
[[nodiscard]] std::unique_ptr<HelpPrompt> MakeHelpBox(HWND owner);
