// What the windows of worked text that the main window owns ("Ход решения",
// "Вычисления", "Коды") have alike: made from a form's controls, among them
// "Словами", the worked text (steptext.h) and, in some, a base list, lists
// of choices and a mistake's line in the warning's colour; resizable down to a
// smallest size, their controls placed and their font made for their DPI;
// opened where the placement rule puts them (placement.h); hidden, not destroyed, by Escape and the close box, so that they
// keep what they hold while the program runs; the main window's keys acting
// in them; their text following a burst of changes once, after the last
// key; their saves and prints behind seams, so that tests can answer them,
// and neither asking anything for a text that holds no result but saying
// why (noresult.h); a form's help on its key, behind a seam too.
//
// Use: a window's state derives from OwnedWindowState, gives it its form
// (form.h) and says what the window does of its own; CreateOwnedWindow
// makes the window with it.
#pragma once

#include "drawn.h"
#include "filestore.h"
#include "form.h"
#include "helpprompt.h"
#include "savecommand.h"
#include "windowstate.h"
#include "wintext.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What prints the text: the print dialog and the printer, or a test's own.
using TextPrinter =
    std::function<bool(HWND owner, std::u16string_view title, const std::vector<DrawnLine>& lines, bool words)>;

struct OwnedWindowState : WindowState {
  // The window of Form, whose first control has the child window id
  // FirstControlId and the others the ids after it.
  OwnedWindowState(const OwnedForm& ownForm, int firstControlId)
      : form(ownForm), className(ToWide(ownForm.name)), firstId(firstControlId), target(ownForm.firstBase) {}
  ~OwnedWindowState() override;

  // Takes the window's own controls from Controls, just made.
  virtual void Created() {}
  // The title printed above the text.
  [[nodiscard]] virtual std::u16string Title() const = 0;
  // Puts the text for what the window holds now.
  virtual void Refresh() = 0;
  // A new base in the list, already in Target.
  virtual void TargetChanged() = 0;
  // A WM_COMMAND of the window's own controls.
  virtual void Command(int, HWND, UINT) {}
  // A message of the window's own (a timer of its own too): its result, or
  // nothing for the default.
  virtual std::optional<LRESULT> Message(UINT, WPARAM, LPARAM) { return std::nullopt; }
  // A key pressed in the window or any of its controls, before it is
  // handled.
  virtual void KeyDown(const MSG&) {}
  // Shows Text in the mistake's line, hidden when it is empty.
  void ShowWarning(std::u16string_view text);
  // Why what the window holds is no result to save or print, as the text
  // shown says (Steps::noResult); a window whose text waits on work in
  // hand says so in its place.
  [[nodiscard]] virtual std::u16string NoResult() const;

  const OwnedForm& form;
  // The window class, named as the form.
  const std::wstring className;
  const int firstId;
  HWND owner = nullptr;
  UINT dpi = USER_DEFAULT_SCREEN_DPI;
  HFONT font = nullptr;
  std::vector<HWND> controls;
  // The base list, the mistake's line: nullptr in a window without one.
  HWND list = nullptr;
  HWND warning = nullptr;
  HWND words = nullptr;
  HWND text = nullptr;
  // The mistake's line is a live region once it first has one to show.
  bool warningMarked = false;
  // The main window's keys that act here too.
  HACCEL ownerShortcuts = nullptr;
  Radix target;
  // A refresh is posted, or waits for the keys still queued.
  bool refreshPending = false;
  // Which of its owner's windows opened last, for the placement rule's
  // order: larger for a later opening.
  std::uint64_t opening = 0;
  std::unique_ptr<SavePrompts> savePrompts;
  std::unique_ptr<FileStore> fileStore;
  TextPrinter printer;
  // The form's help and its key: null for a form without one.
  std::unique_ptr<HelpPrompt> help;
  HACCEL helpShortcut = nullptr;
};

// The state of an owned window, or nullptr for another window.
[[nodiscard]] OwnedWindowState* OwnedStateOf(HWND window);

// Makes the window of State, owned by Owner and hidden: its controls in
// the form's order, which is the Tab order (each caption right before the
// control it names, so that accessibility finds its name), the list on
// State's target, "Словами" on where the system says a screen reader runs.
// Returns nullptr if it cannot.
HWND CreateOwnedWindow(HWND owner, std::unique_ptr<OwnedWindowState> state);

// Refreshes the text once the main window and this one have drawn their
// own change, and after the last of the keys still queued: however many
// changes come before it, one refresh.
void ScheduleRefresh(OwnedWindowState& state);

// Refreshes the text at once, in place of the refresh still waiting, so
// that a command right after a key acts on what the window now holds.
void RefreshNow(OwnedWindowState& state);

// Shows the window where the placement rule opens it among its owner's
// other open windows, refreshed first, and activates it with the focus on
// the form's first. An open window is only activated, where it is.
void ShowOwnedWindow(HWND window);

// Moves the open windows Owner owns that it now covers, or that have left
// its monitor's work area, aside as the placement rule has it.
void MoveOwnedWindowsAside(HWND owner);

// Handles Message if it is for the window and is one of its keys: Ctrl+S,
// Ctrl+P, its help's key, the main window's keys that act here too, Tab,
// Enter and Escape.
// Returns whether it did, so the loop does not dispatch it again.
bool TranslateOwnedWindowMessage(HWND window, MSG& message);

// Replace the save command's dialogs and file system, and the printing.
void SetOwnedSavePrompts(HWND window, std::unique_ptr<SavePrompts> prompts);
void SetOwnedFileStore(HWND window, std::unique_ptr<FileStore> store);
void SetOwnedPrinter(HWND window, TextPrinter printer);
// Replaces the message box of the window's help, for a form with one.
void SetOwnedHelpPrompt(HWND window, std::unique_ptr<HelpPrompt> prompt);
