// An owned window's save and print answered by a test: the save with a
// name in a folder of the test's own, the print with a PDF file there;
// what each asked and reported is kept, and what the folder then holds.
// And the commands of its text's context menu, found by their names.
#pragma once

#include "active_window_keys.h"
#include "ownedwindow.h"
#include "scripted_prompts.h"
#include "stepstext.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

struct AnsweredCommands {
  AnsweredCommands(OwnedWindow& window, const QString& name) {
    answers.fileName = folder.filePath(name);
    window.SetSavePrompts(std::make_unique<ScriptedPrompts>(answers));
    auto made = std::make_unique<PdfPrompt>(folder.filePath(QStringLiteral("pages.pdf")));
    print = made.get();
    window.SetPrintPrompt(std::move(made));
  }

  [[nodiscard]] QString Path(const QString& name) const { return folder.filePath(name); }
  [[nodiscard]] QStringList Files() const { return QDir(folder.path()).entryList(QDir::Files); }

  QTemporaryDir folder;
  Answers answers;
  PdfPrompt* print = nullptr;
};

// The command of Text's context menu named Name, or null.
inline QAction* MenuCommand(StepsText& text, const QString& name) {
  const std::unique_ptr<QMenu> menu = text.ContextMenu(text.viewport()->rect().center());
  for (QAction* action : menu->actions()) {
    if (action->text() == name) return action;
  }
  return nullptr;
}
