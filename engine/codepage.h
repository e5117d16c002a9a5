// Reduction of UTF-16 text to the 8-bit codes the engine reads: Windows-1251,
// exactly one byte per code point.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The code point that each byte 0x00 to 0xFF of a code page stands for.
using CodePageBytes = std::array<char32_t, 256>;

// Returns what the platform's own converter (iconv on POSIX systems,
// MultiByteToWideChar on Windows) decodes each Windows-1251 byte to. A byte
// the converter leaves undefined (0x98) stands for the code point of its own
// number, as Windows has it, so both platforms give the same table. Throws
// std::runtime_error, saying what is missing, when there is no converter
// to ask (iconv without its CP1251 module).
[[nodiscard]] CodePageBytes DecodeWindows1251Bytes();

// A single-byte code page as a lookup from code point to byte, built once
// from its decoding table, so that no table is typed by hand and nothing
// can be dropped or merged on the way: every code point gives one byte.
class CodePage {
 public:
  explicit CodePage(const CodePageBytes& decoded);

  // Returns the byte of Code, or "?" when the code page has none for it
  // (a lone surrogate included).
  [[nodiscard]] char Encode(char32_t code) const noexcept;

  // Returns Text with each code point as one byte: a surrogate pair counts
  // as one code point, and a lone surrogate is one code point of its own.
  [[nodiscard]] std::string Encode(std::u16string_view text) const;

 private:
  // Byte + 1 for each code point up to the highest one the page holds; 0
  // marks a code point it lacks.
  std::vector<std::uint16_t> bytes_;
};

// Returns the Windows-1251 code page, built on first use; throws as
// DecodeWindows1251Bytes does, and tries again on the next call.
const CodePage& Windows1251();

// Returns how many UTF-16 units the code point starting at Index takes: 2
// for a surrogate pair, otherwise 1.
[[nodiscard]] constexpr std::size_t CodePointWidth(std::u16string_view text, std::size_t index) noexcept {
  const auto isHigh = [](char16_t c) { return c >= 0xD800 && c <= 0xDBFF; };
  const auto isLow = [](char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; };
  return isHigh(text[index]) && index + 1 < text.size() && isLow(text[index + 1]) ? 2 : 1;
}

// Returns the Index-th code point of Text (counted as CodePage::Encode
// counts them), or an empty view past the end.
[[nodiscard]] constexpr std::u16string_view CodePointAt(std::u16string_view text, std::size_t index) noexcept {
  std::size_t at = 0;
  for (; at < text.size() && index > 0; --index) at += CodePointWidth(text, at);
  return at < text.size() ? text.substr(at, CodePointWidth(text, at)) : std::u16string_view();
}
