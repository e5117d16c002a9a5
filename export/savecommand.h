// The save command: asks for a file name, guards an existing file, writes
// the results and reports a failure.
#pragma once

#include "resultsfile.h"

#include <QString>

#include <memory>
#include <optional>

class QWidget;

// What the save command asks of the user. The program uses Qt's dialogs;
// tests answer in their place, so no test waits on a modal dialog.
class SavePrompts {
 public:
  virtual ~SavePrompts() = default;
  // Returns the chosen path, or nothing when the user cancels.
  virtual std::optional<QString> AskFileName(QWidget* parent) = 0;
  // Returns whether the existing file FileName (without its folder) may be
  // replaced.
  virtual bool ConfirmReplace(QWidget* parent, const QString& fileName) = 0;
  virtual void ReportError(QWidget* parent, const QString& message) = 0;
};

// Returns the prompts made of Qt's save dialog and message boxes.
std::unique_ptr<SavePrompts> MakeDialogPrompts();

// Returns Path with ".txt" appended unless it already ends in ".txt", in
// any letter case.
QString WithTxtSuffix(const QString& path);

// Runs the save command for Snapshot: returns whether a file was written.
bool SaveResults(QWidget* parent, const ResultsSnapshot& snapshot, SavePrompts& prompts);
