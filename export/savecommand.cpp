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

namespace {

// The flow both commands share, for the bytes of the file.
bool SaveBytes(std::string_view bytes, SavePrompts& prompts, FileStore& store) {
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

  if (const auto reason = store.Write(path, bytes)) {
    prompts.ReportError(SaveFailedMessage(path, *reason));
    return false;
  }
  return true;
}

// Appends the UTF-8 bytes of code point Point.
void AppendUtf8(std::string& bytes, char32_t point) {
  const auto byte = [&](char32_t value) { bytes += static_cast<char>(static_cast<unsigned char>(value)); };
  if (point < 0x80) {
    byte(point);
  } else if (point < 0x800) {
    byte(0xC0 | (point >> 6));
    byte(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    byte(0xE0 | (point >> 12));
    byte(0x80 | ((point >> 6) & 0x3F));
    byte(0x80 | (point & 0x3F));
  } else {
    byte(0xF0 | (point >> 18));
    byte(0x80 | ((point >> 12) & 0x3F));
    byte(0x80 | ((point >> 6) & 0x3F));
    byte(0x80 | (point & 0x3F));
  }
}

}  // namespace

// UTF-16 to UTF-8 by hand: the standard's converters are deprecated, and the
// platforms' (iconv, WideCharToMultiByte) would split this into two files
// for a dozen lines of arithmetic that both can share.
std::string TextFileBytes(std::u16string_view text) {
  std::string bytes;
#ifdef _WIN32
  bytes = "\xEF\xBB\xBF";
#endif
  bytes.reserve(bytes.size() + text.size() * 3);
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t point = text[i];
    const bool high = point >= 0xD800 && point <= 0xDBFF;
    if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      point = 0x10000 + ((point - 0xD800) << 10) + (text[++i] - 0xDC00);
    } else if (point >= 0xD800 && point <= 0xDFFF) {
      point = 0xFFFD;  // a lone surrogate has no UTF-8 form
    }
#ifdef _WIN32
    if (point == u'\n') bytes += '\r';
#endif
    AppendUtf8(bytes, point);
  }
  return bytes;
}

bool SaveText(std::u16string_view text, SavePrompts& prompts, FileStore& store) {
  return SaveBytes(TextFileBytes(text), prompts, store);
}

bool SaveResults(const ResultsSnapshot& snapshot, SavePrompts& prompts, FileStore& store) {
  return SaveBytes(EncodeResultsFile(LinesOf(snapshot)), prompts, store);
}
