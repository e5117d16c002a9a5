#include "about.h"

#include "texts.h"
#include "version.h"

std::vector<std::u16string> AboutLines() {
  std::u16string title(texts::kProgramName);
  title += texts::kAboutVersion;
  title += kProgramVersion;
  return {title, std::u16string(texts::kAboutSummary), std::u16string(texts::kCopyright),
          std::u16string(texts::kLicenceLine)};
}

std::u16string AboutText(std::u16string_view lineBreak) {
  std::u16string text;
  for (const std::u16string& line : AboutLines()) {
    if (!text.empty()) text += lineBreak;
    text += line;
  }
  return text;
}
