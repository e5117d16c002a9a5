// What the save and print commands of a Qt window ask and write through:
// Qt's own save dialog, message boxes and print dialog over the window, and
// the real file system, each of which a test may replace; and the message
// box of a window's help.
#pragma once

#include "helpprompt.h"
#include "savecommand.h"

#include <memory>

class FileStore;
class PrintPrompt;
class QWidget;

// Returns the prompts shown over Parent.
std::unique_ptr<SavePrompts> MakeDialogPrompts(QWidget* parent);

// Returns the help shown in a message box over Parent.
std::unique_ptr<HelpPrompt> MakeHelpBox(QWidget* parent);

// The dialogs of a window's save and print commands and the file system
// they write to: Qt's over Window and the real one when made.
struct CommandSeams {
  explicit CommandSeams(QWidget* window);
  ~CommandSeams();

  std::unique_ptr<SavePrompts> savePrompts;
  std::unique_ptr<FileStore> fileStore;
  std::unique_ptr<PrintPrompt> printPrompt;
};
