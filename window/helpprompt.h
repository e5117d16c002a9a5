// What shows a window's short help (FormHelp in form.h): a message box of
// the edition's own in the programs; a test answers in its place and
// records what it was shown, so that no test waits on a modal dialog.
#pragma once

#include <string_view>

class HelpPrompt {
 public:
  virtual ~HelpPrompt() = default;
  virtual void ShowHelp(std::u16string_view title, std::u16string_view text) = 0;
};
