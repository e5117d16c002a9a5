/*
 * Carries a save from the first question to the written file. SaveText and SaveResults turn their
 * content into bytes, and SaveBytes then asks for a name, completes it, has the store classify the
 * target and writes. Cancelling or declining returns false silently, while a refused target or a
 * failed write is reported first.
 */
#include "savecommand.h"

#include "texts.h"
#include "utf8.h"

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
  // The size test comes first, since stepping back from the end of a shorter path would leave it.
  // Only the path's side is lowered, so the suffix constant must be lower case: "a.TXT" stays as
  // it is, "a.csv" becomes "a.csv.txt".
  const bool hasSuffix =
      path.size() >= suffix.size() &&
      std::equal(suffix.begin(), suffix.end(), path.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                 [](char16_t a, char16_t b) { return a == LowerAscii(b); });
  return hasSuffix ? std::u16string(path) : std::u16string(path) + std::u16string(suffix);
}

std::u16string_view FileNameOf(std::u16string_view path) noexcept {
  const auto last = std::find_if(path.rbegin(), path.rend(), IsSeparator);
  // The distance from rend counts the characters up to and including the separator: 5 for
  // "/tmp/a.txt", which leaves "a.txt", and 0 without a separator, which leaves the whole path.
  // The result views the caller's text and must not outlive it.
  return path.substr(static_cast<std::size_t>(path.rend() - last));
}

std::u16string SaveFailedMessage(std::u16string_view path, std::u16string_view reason) {
  return Quoted(texts::kSaveFailedBefore, path, texts::kSaveFailedAfter) + std::u16string(reason);
}

std::u16string SaveFailedMessage(std::u16string_view path, const WriteFailure& failure) {
  std::u16string message = SaveFailedMessage(path, failure.reason);
  if (!failure.keptIn.empty()) message += Quoted(texts::kResultsKeptBefore, failure.keptIn, texts::kResultsKeptAfter);
  return message;
}

std::u16string ReplaceQuestion(std::u16string_view fileName) {
  return Quoted(texts::kReplaceBefore, fileName, texts::kReplaceAfter);
}

namespace {

// The flow both commands share, for the bytes of the file.
bool SaveBytes(std::string_view bytes, SavePrompts& prompts, FileStore& store) {
  const std::optional<std::u16string> chosen = prompts.AskFileName();
  // An empty name counts as a cancel; the suffix would otherwise turn it into a file called
  // ".txt".
  if (!chosen || chosen->empty()) return false;

  // Completed before the store is asked, so that typing "a" brings up the question about an
  // existing "a.txt".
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

  if (const auto failure = store.Write(path, bytes)) {
    prompts.ReportError(SaveFailedMessage(path, *failure));
    return false;
  }
  return true;
}

}  // namespace

std::string TextFileBytes(std::u16string_view text) {
#ifdef _WIN32
  std::u16string crlf;
  crlf.reserve(text.size() + text.size() / 8);
  for (const char16_t unit : text) {
    // Expects bare LF: a CR already before it would be doubled.
    if (unit == u'\n') crlf += u'\r';
    crlf += unit;
  }
  return "\xEF\xBB\xBF" + Utf8Of(crlf);
#else
  return Utf8Of(text);
#endif
}

bool SaveText(std::u16string_view text, SavePrompts& prompts, FileStore& store) {
  // The temporary bytes live until SaveBytes returns, so its view of them stays valid.
  return SaveBytes(TextFileBytes(text), prompts, store);
}

bool SaveResults(const ResultsSnapshot& snapshot, SavePrompts& prompts, FileStore& store) {
  return SaveBytes(EncodeResultsFile(LinesOf(snapshot)), prompts, store);
}
