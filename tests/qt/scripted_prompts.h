// The save command's questions answered by a test, which records what it
// was asked: no test waits on a modal dialog.
#pragma once

#include "qtext.h"
#include "savecommand.h"

#include <QString>
#include <QStringList>

#include <optional>

struct Answers {
  std::optional<QString> fileName;  // nothing: the user cancels
  bool replace = false;
  int askedFileName = 0;
  QStringList replaceQuestions;
  QStringList errors;
};

class ScriptedPrompts final : public SavePrompts {
 public:
  explicit ScriptedPrompts(Answers& answers) : answers_(answers) {}

  std::optional<std::u16string> AskFileName() override {
    ++answers_.askedFileName;
    if (!answers_.fileName) return std::nullopt;
    return ToU16(*answers_.fileName);
  }
  bool ConfirmReplace(std::u16string_view fileName) override {
    answers_.replaceQuestions << ToQString(fileName);
    return answers_.replace;
  }
  void ReportError(std::u16string_view message) override { answers_.errors << ToQString(message); }

 private:
  Answers& answers_;
};
