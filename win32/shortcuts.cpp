#include "shortcuts.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

ACCEL AccelOf(const Shortcut& key, int id) {
  const BYTE modifiers = static_cast<BYTE>(FVIRTKEY | (key.ctrl ? FCONTROL : 0) | (key.shift ? FSHIFT : 0));
  const auto code = static_cast<WORD>(key.functionKey != 0 ? VK_F1 + key.functionKey - 1 : key.letter);
  return {modifiers, code, static_cast<WORD>(id)};
}

// Of every command when All, else of those in Only.
HACCEL ShortcutsOf(bool all, std::span<const Command> only) {
  std::vector<ACCEL> table;
  for (const MenuEntry& menu : kMenus) {
    for (const MenuItem& item : menu.items) {
      if (item.shortcut.Empty()) continue;
      if (!all && std::find(only.begin(), only.end(), item.command) == only.end()) continue;
      table.push_back(AccelOf(item.shortcut, CommandId(item.command)));
    }
  }
  return CreateAcceleratorTableW(table.data(), static_cast<int>(table.size()));
}

}  // namespace

HACCEL CreateShortcuts() { return ShortcutsOf(true, {}); }

HACCEL CreateShortcuts(std::span<const Command> only) { return ShortcutsOf(false, only); }

HACCEL CreateShortcut(Shortcut key, int id) {
  ACCEL one = AccelOf(key, id);
  return CreateAcceleratorTableW(&one, 1);
}

bool TranslateOwnerShortcuts(HWND window, HACCEL shortcuts, MSG& message) {
  if (message.hwnd != window && !IsChild(window, message.hwnd)) return false;
  HWND owner = GetWindow(window, GW_OWNER);
  return owner != nullptr && TranslateAcceleratorW(owner, shortcuts, &message) != 0;
}
