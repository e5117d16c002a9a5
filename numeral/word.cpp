#include "word.h"

#include "alphabet.h"

#include <array>
#include <charconv>
#include <limits>

namespace numeral {

namespace {

// Every base's longest word fits kMaxWordChars: its digit count times the
// widest digit it writes.
constexpr bool EveryWordFits() {
  for (unsigned base = kCalculationBases.least; base <= kCalculationBases.greatest; ++base) {
    std::size_t digits = 0;
    for (std::uint64_t rest = std::numeric_limits<std::uint64_t>::max(); rest > 0; rest /= base) ++digits;
    const std::size_t widest = !WritesBrackets(static_cast<Radix>(base)) ? 1 : base > 100 ? 5 : 4;
    if (digits * widest > kMaxWordChars) return false;
  }
  return true;
}
static_assert(EveryWordFits());

}  // namespace

// A word in a base with brackets: its digits from the right, then each
// written from the left.
char* detail::WriteBracketed(char* first, std::uint64_t value, Radix base) noexcept {
  std::array<unsigned, std::numeric_limits<std::uint64_t>::digits> digits{};
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<unsigned>(value % base);
    value /= base;
  } while (value > 0);
  char* at = first;
  while (count-- > 0) {
    const unsigned digit = digits[count];
    if (digit < 10) {
      *at++ = CharOfDigit(digit);
      continue;
    }
    *at++ = '[';
    // Three places hold any digit below 256.
    at = std::to_chars(at, at + 3, digit).ptr;
    *at++ = ']';
  }
  return at;
}

void AppendWord(std::string& text, std::uint64_t value, Radix base, std::size_t width) {
  std::array<char, kMaxWordChars> chars{};
  const char* const end = WriteWord(chars.data(), value, base);
  // A digit from 10 up may take several characters: count digits, not
  // characters. Zero is written as one digit.
  std::size_t digits = 1;
  for (std::uint64_t rest = value / base; rest > 0; rest /= base) ++digits;
  // "0" is the zero digit of every base.
  if (width > digits) text.append(width - digits, '0');
  text.append(chars.data(), static_cast<std::size_t>(end - chars.data()));
}

std::string WordText(std::uint64_t value, Radix base) {
  std::string text;
  AppendWord(text, value, base);
  return text;
}

std::optional<std::uint64_t> ReadWord(std::string_view text, Radix base) noexcept {
  if (text.empty()) return std::nullopt;
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  std::uint64_t value = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::optional<unsigned> digit = ReadDigit(text, at, base);
    if (!digit || value > (kMax - *digit) / base) return std::nullopt;
    value = value * base + *digit;
  }
  return value;
}

}  // namespace numeral
