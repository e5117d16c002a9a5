// The save command's questions answered in the user's place, for the tests
// of every window that saves: what it was asked is recorded in order.
#pragma once

#include "savecommand.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class AnsweringPrompts final : public SavePrompts {
 public:
  AnsweringPrompts(std::optional<std::u16string> name, bool replace, std::vector<std::u16string>& log)
      : name_(std::move(name)), replace_(replace), log_(log) {}

  std::optional<std::u16string> AskFileName() override {
    log_.push_back(u"ask");
    return name_;
  }
  bool ConfirmReplace(std::u16string_view fileName) override {
    log_.push_back(ReplaceQuestion(fileName));
    return replace_;
  }
  void ReportError(std::u16string_view message) override { log_.emplace_back(message); }

 private:
  std::optional<std::u16string> name_;
  bool replace_;
  std::vector<std::u16string>& log_;
};
