#include "savecommand.h"

#include "texts.h"

#include <algorithm>

namespace {

constexpr char16_t LowerAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c; }

constexpr bool IsSeparator(char16_t c) {
#ifdef _WIN32
  return c == u'/' || c == u'\\';
#else
  return c == u'/';
#endif
}

std::u16string Quoted(std::u16string_view before, std::u16string_view inside, std::u16string_view after) {
  std::u16string text(before);
  text += inside;
  text += after;
  return text;
}

}  // namespace

std::u16string WithTxtSuffix(std::u16string_view path) {
  const std::u16string_view suffix = texts::kTxtSuffix;
  const bool hasSuffix =
      path.size() >= suffix.size() &&
      std::equal(suffix.begin(), suffix.end(), path.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                 [](char16_t a, char16_t b) { return a == LowerAscii(b); });
  return hasSuffix ? std::u16string(path) : std::u16string(path) + std::u16string(suffix);
}

std::u16string_view FileNameOf(std::u16string_view path) noexcept {
  const auto last = std::find_if(path.rbegin(), path.rend(), IsSeparator);
  return path.substr(static_cast<std::size_t>(path.rend() - last));
}

std::u16string SaveFailedMessage(std::u16string_view path, std::u16string_view reason) {
  return Quoted(texts::kSaveFailedBefore, path, texts::kSaveFailedAfter) + std::u16string(reason);
}

std::u16string ReplaceQuestion(std::u16string_view fileName) {
  return Quoted(texts::kReplaceBefore, fileName, texts::kReplaceAfter);
}

bool SaveResults(const ResultsSnapshot& snapshot, SavePrompts& prompts, ResultsStore& store) {
  const std::optional<std::u16string> chosen = prompts.AskFileName();
  if (!chosen || chosen->empty()) return false;

  const std::u16string path = WithTxtSuffix(*chosen);
  switch (store.KindOf(path)) {
    case TargetKind::RegularFile:
      if (!prompts.ConfirmReplace(FileNameOf(path))) return false;
      break;
    case TargetKind::Other:
      // A device, a pipe or a socket would be swapped for a regular file (as
      // root, a link to /dev/null would replace /dev/null): touch nothing.
      prompts.ReportError(SaveFailedMessage(path, texts::kNotARegularFile));
      return false;
    case TargetKind::Missing:
    case TargetKind::Folder:
    case TargetKind::Unreachable:
      // A folder, or what may not be looked at, is not asked about: the
      // write fails and says why.
      break;
  }

  if (const auto reason = store.Write(path, EncodeResultsFile(LinesOf(snapshot)))) {
    prompts.ReportError(SaveFailedMessage(path, *reason));
    return false;
  }
  return true;
}
