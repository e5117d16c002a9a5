#include "reading.h"

#include "numerals.h"
#include "runs.h"
#include "texts.h"


namespace codes {

namespace {

int SubscriptDigit(char16_t c) { return c >= u'₀' && c <= u'₉' ? c - u'₀' : -1; }

std::u16string Cat3(std::u16string_view a, std::u16string_view b, std::u16string_view c) {
  std::u16string text(a);
  text.append(b).append(c);
  return text;
}

}  // namespace

bool IsSpace(char16_t c) noexcept {
  return c == u' ' || c == u'\t' || c == u'\u00A0' || c == u'\u2009' || c == u'\u202F';
}

bool IsMinus(char16_t c) noexcept { return c == u'-' || c == u'−'; }

bool IsAsciiLetter(char16_t c) noexcept { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

bool IsAsciiAlnum(char16_t c) noexcept { return IsAsciiLetter(c) || (c >= u'0' && c <= u'9'); }

std::size_t SkipSpaces(std::u16string_view text, std::size_t at) noexcept {
  while (at < text.size() && IsSpace(text[at])) ++at;
  return at;
}

Fault UnknownCharacter(std::u16string_view text, std::size_t at) {
  const char16_t c = text[at];
  const bool pair = (c & 0xFC00) == 0xD800 && at + 1 < text.size() && (text[at + 1] & 0xFC00) == 0xDC00;
  const bool invisible = c < 0x20 || c == 0x7F || (c >= 0x2000 && c <= 0x200F) || c == 0xFEFF;
  // A character that shows nothing, or half of a broken pair, is named by
  // its code.
  const std::u16string name = pair                                   ? std::u16string(text.substr(at, 2))
                              : invisible || (c & 0xF800) == 0xD800 ? u"U+" + UpperHex(c, 4)
                                                                     : std::u16string(1, c);
  return {Cat3(texts::kCalcUnknownBefore, name, texts::kCalcUnknownAfter), at};
}

std::variant<TypedNumeral, Fault> ReadNumeral(std::u16string_view text, std::size_t at) {
  TypedNumeral numeral;
  numeral.at = at;
  std::size_t end = at;
  while (end < text.size() && IsAsciiAlnum(text[end])) ++end;
  numeral.digits = text.substr(at, end - at);
  std::size_t baseAt = end;
  unsigned base = 0;
  std::size_t baseDigits = 0;
  if (end < text.size() && text[end] == u'_') {
    ++end;
    while (end < text.size() && text[end] >= u'0' && text[end] <= u'9' && baseDigits < 3) {
      base = base * 10 + (text[end] - u'0');
      ++end;
      ++baseDigits;
    }
    if (baseDigits == 0) return Fault{std::u16string(texts::kCalcNoBase), baseAt};
    ++baseAt;
  } else {
    while (end < text.size() && SubscriptDigit(text[end]) >= 0 && baseDigits < 3) {
      base = base * 10 + static_cast<unsigned>(SubscriptDigit(text[end]));
      ++end;
      ++baseDigits;
    }
  }
  if (baseDigits > 0) {
    if (base < kMinRadix || base > kMaxRadix) {
      return Fault{Cat3(texts::kCalcBaseBefore, runs::Decimal(base), texts::kCalcBaseAfter), baseAt};
    }
    numeral.base = static_cast<Radix>(base);
    numeral.baseWritten = true;
  }
  numeral.end = end;
  for (std::size_t i = 0; i < numeral.digits.size(); ++i) {
    const char16_t c = numeral.digits[i];
    if (!IsDigit(c, numeral.base)) {
      return Fault{Cat3(texts::kCalcDigitBefore, std::u16string(1, c), texts::kCalcDigitAfter) +
                       runs::Decimal(numeral.base),
                   at + i};
    }
  }
  return numeral;
}

std::u16string FaultLine(std::u16string_view text, const Fault& fault) {
  std::size_t number = 1;
  for (std::size_t i = 0; i < fault.at && i < text.size(); ++i) {
    // The low half of a surrogate pair does not count again.
    if (i == 0 || (text[i] & 0xFC00) != 0xDC00 || (text[i - 1] & 0xFC00) != 0xD800) ++number;
  }
  return fault.what + std::u16string(texts::kCalcAtBefore) + runs::Decimal(number) + std::u16string(texts::kCalcAtAfter);
}

}  // namespace codes
