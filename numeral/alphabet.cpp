#include "alphabet.h"

#include <charconv>

namespace numeral {

namespace {

// The longest decimal value read between brackets: 256 has three digits,
// and a longer run of digits, leading zeros included, is taken for no digit.
constexpr std::size_t kMaxBracketed = 3;

}  // namespace

void AppendDigit(std::string& text, unsigned digit, Radix base) {
  if (digit < 10 || !WritesBrackets(base)) {
    text += CharOfDigit(digit);
    return;
  }
  std::array<char, 8> chars{};
  const auto result = std::to_chars(chars.data(), chars.data() + chars.size(), digit);
  text += '[';
  text.append(chars.data(), static_cast<std::size_t>(result.ptr - chars.data()));
  text += ']';
}

std::string DigitText(unsigned digit, Radix base) {
  std::string text;
  AppendDigit(text, digit, base);
  return text;
}

std::optional<unsigned> ReadDigit(std::string_view text, std::size_t& at, Radix base) noexcept {
  if (at >= text.size()) return std::nullopt;
  if (text[at] != '[') {
    const int digit = DigitOfChar(static_cast<unsigned char>(text[at]));
    if (digit < 0 || static_cast<unsigned>(digit) >= base) return std::nullopt;
    ++at;
    return static_cast<unsigned>(digit);
  }
  const std::size_t close = text.find(']', at + 1);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view inside = text.substr(at + 1, close - at - 1);
  if (inside.empty() || inside.size() > kMaxBracketed) return std::nullopt;
  unsigned digit = 0;
  const auto [end, error] = std::from_chars(inside.data(), inside.data() + inside.size(), digit);
  if (error != std::errc{} || end != inside.data() + inside.size() || digit >= base) return std::nullopt;
  at = close + 1;
  return digit;
}

bool IsWrittenIn(std::string_view text, Radix base) noexcept {
  if (text.empty()) return false;
  for (std::size_t at = 0; at < text.size();) {
    if (!ReadDigit(text, at, base)) return false;
  }
  return true;
}

}  // namespace numeral
