// The menu's commands as the Win32 edition sends them: the WM_COMMAND id of
// each, and the form's shortcuts as an accelerator table, for the main
// window and for the windows it owns, where some of them act too.
#pragma once

#include "form.h"

#include <windows.h>

#include <span>

// The WM_COMMAND id of a menu command, above IDOK and IDCANCEL, which Enter
// and Escape send; and the command of an id.
[[nodiscard]] constexpr int CommandId(Command command) noexcept { return 100 + static_cast<int>(command); }
[[nodiscard]] constexpr Command CommandOf(int id) noexcept {
  const int index = id - CommandId(Command::None);
  return index > 0 && index < static_cast<int>(kCommandCount) ? static_cast<Command>(index) : Command::None;
}

// The accelerator table of the menu's shortcuts: of every command, or of
// Only.
[[nodiscard]] HACCEL CreateShortcuts();
[[nodiscard]] HACCEL CreateShortcuts(std::span<const Command> only);
// The accelerator table of one key, Key, that sends the command id Id.
[[nodiscard]] HACCEL CreateShortcut(Shortcut key, int id);

// Runs the command of Shortcuts that Message is, if Message is a key for
// Window or one of its controls, in Window's owner (the main window);
// returns whether it did.
bool TranslateOwnerShortcuts(HWND window, HACCEL shortcuts, MSG& message);
