#include "codepage.h"

#include <algorithm>

namespace {

constexpr std::uint16_t kNone = 0;

}  // namespace

CodePage::CodePage(const CodePageBytes& decoded) {
  const char32_t highest = *std::max_element(decoded.begin(), decoded.end());
  bytes_.assign(static_cast<std::size_t>(highest) + 1, kNone);
  // Walking down keeps the lowest byte where two bytes decode alike.
  for (std::size_t byte = decoded.size(); byte-- > 0;) {
    bytes_[decoded[byte]] = static_cast<std::uint16_t>(byte + 1);
  }
}

char CodePage::Encode(char32_t code) const noexcept {
  const std::uint16_t entry = code < bytes_.size() ? bytes_[code] : kNone;
  return entry == kNone ? '?' : static_cast<char>(static_cast<unsigned char>(entry - 1));
}

std::string CodePage::Encode(std::u16string_view text) const {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t width = CodePointWidth(text, i);
    // A pair stands for a code point above U+FFFF, which no single-byte page
    // holds; a lone surrogate is looked up as itself and is not found.
    bytes.push_back(width == 2 ? '?' : Encode(static_cast<char32_t>(text[i])));
    i += width;
  }
  return bytes;
}

const CodePage& Windows1251() {
  static const CodePage page(DecodeWindows1251Bytes());
  return page;
}
