#include "runs.h"

#include "alphabet.h"
#include "texts.h"
#include "word.h"

#include <algorithm>
#include <array>

namespace runs {

void Add(StepLine& line, RunKind kind, std::u16string_view text) {
  if (text.empty()) return;
  if (!line.empty() && line.back().kind == kind && line.back().spoken.empty()) {
    line.back().text += text;
  } else {
    line.push_back({kind, std::u16string(text)});
  }
}

void Plain(StepLine& line, std::u16string_view text) { Add(line, RunKind::Plain, text); }

void Spoken(StepLine& line, RunKind kind, std::u16string_view text, std::u16string_view spoken) {
  line.push_back({kind, std::u16string(text), std::u16string(spoken)});
}

void Verbatim(StepLine& line, std::u16string_view text) { Spoken(line, RunKind::Plain, text, text); }

void Numeral(StepLine& line, std::u16string_view text, Radix base) {
  Plain(line, text);
  Add(line, RunKind::Index, Decimal(base));
}

void Power(StepLine& line, std::u16string_view base, std::u16string_view exponent) {
  Plain(line, base);
  Add(line, RunKind::Exponent, exponent);
}

std::u16string Widen(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

void AppendUnsigned(std::u16string& text, std::uint64_t value, Radix radix) {
  std::array<char, numeral::kMaxWordChars> chars{};
  char* const end = numeral::WriteWord(chars.data(), value, radix);
  // Widened in place: appending a range of another character type would
  // build a temporary string first.
  const std::size_t size = text.size();
  text.resize(size + static_cast<std::size_t>(end - chars.data()));
  std::copy(chars.data(), end, text.begin() + static_cast<std::ptrdiff_t>(size));
}

std::u16string UnsignedText(std::uint64_t value, Radix radix) {
  std::u16string text;
  AppendUnsigned(text, value, radix);
  return text;
}

std::u16string Decimal(std::uint64_t value) { return UnsignedText(value, 10); }

std::u16string DecimalWords(unsigned value) {
  if (value == 0) return std::u16string(texts::kSaidUnits[0]);
  std::u16string words;
  const auto say = [&](std::u16string_view word) {
    if (word.empty()) return;
    if (!words.empty()) words += u' ';
    words += word;
  };
  say(texts::kSaidHundreds[value / 100 % 10]);
  const unsigned rest = value % 100;
  if (rest >= 10 && rest < 20) {
    say(texts::kSaidTeens[rest - 10]);
  } else {
    say(texts::kSaidTens[rest / 10]);
    if (rest % 10 != 0) say(texts::kSaidUnits[rest % 10]);
  }
  return words;
}

std::size_t CountForm(std::uint64_t count) {
  const std::uint64_t last = count % 10;
  const std::uint64_t lastTwo = count % 100;
  if (lastTwo >= 11 && lastTwo <= 14) return 2;
  return last == 1 ? 0 : last >= 2 && last <= 4 ? 1 : 2;
}

std::u16string Places(std::uint64_t count) {
  return Decimal(count) + std::u16string(texts::kSaidPlaces[CountForm(count)]);
}

std::u16string CodeName(char32_t point) {
  std::string hex;
  numeral::AppendWord(hex, point, 16, 4);
  std::u16string name = u"U+";
  for (const char digit : hex) name += static_cast<char16_t>(digit >= 'a' ? digit - 'a' + 'A' : digit);
  return name;
}

std::u16string SpokenDigit(unsigned digit, Radix base) {
  if (digit >= 10 && numeral::WritesBrackets(base)) return DecimalWords(digit);
  return Widen(numeral::DigitText(digit, base));
}

}  // namespace runs
