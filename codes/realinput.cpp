#include "realinput.h"

#include "lines.h"
#include "numerals.h"
#include "texts.h"

#include <algorithm>
#include <optional>

namespace codes {

namespace {

bool IsDecimalDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

bool SameWord(std::u16string_view typed, std::u16string_view word) {
  return typed.size() == word.size() &&
         std::equal(typed.begin(), typed.end(), word.begin(), [](char16_t a, char16_t b) { return Lower(a) == b; });
}

// A decimal that takes the whole of Text (from At to its end), or the fault
// at the first character that no decimal can hold; none when Text starts
// like no decimal at all.
std::variant<DecimalNumber, Fault> ReadDecimal(std::u16string_view text, std::size_t at) {
  DecimalNumber number;
  std::size_t i = at;
  if (i < text.size() && (IsMinus(text[i]) || text[i] == u'+')) {
    number.negative = IsMinus(text[i]);
    ++i;
  }
  std::string digits;
  std::size_t fractionDigits = 0;
  std::size_t integerDigits = 0;
  while (i < text.size() && IsDecimalDigit(text[i])) {
    digits += static_cast<char>(text[i++]);
    ++integerDigits;
  }
  if (i < text.size() && (text[i] == u'.' || text[i] == u',')) {
    const std::size_t point = i++;
    while (i < text.size() && IsDecimalDigit(text[i])) {
      digits += static_cast<char>(text[i++]);
      ++fractionDigits;
    }
    if (integerDigits == 0 && fractionDigits == 0) {
      return Fault{Cat({texts::kCalcAfterBefore, text.substr(point, 1), texts::kCodesNoDigits}), point};
    }
  } else if (integerDigits == 0) {
    if (i < text.size()) {
      if (IsAsciiAlnum(text[i])) {
        return Fault{Cat({texts::kCalcDigitBefore, text.substr(i, 1), texts::kCodesNotDecimalDigit}), i};
      }
      return UnknownCharacter(text, i);
    }
    return Fault{Cat({texts::kCalcAfterBefore, text.substr(at, 1), texts::kCalcNumberMissing}), i};
  }
  std::int64_t exponent = 0;
  if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
    const std::size_t e = i++;
    bool negative = false;
    if (i < text.size() && (IsMinus(text[i]) || text[i] == u'+')) negative = IsMinus(text[i++]);
    const std::size_t first = i;
    while (i < text.size() && IsDecimalDigit(text[i])) {
      // Saturated far beyond every format's range, where the answer no
      // longer changes.
      exponent = std::min<std::int64_t>(exponent * 10 + (text[i++] - u'0'), 100'000'000);
    }
    if (i == first) return Fault{Cat({texts::kCalcAfterBefore, text.substr(e, i - e), texts::kCodesNoExponent}), i};
    if (negative) exponent = -exponent;
  }
  if (i < text.size()) {
    if (IsAsciiAlnum(text[i])) {
      return Fault{Cat({texts::kCalcDigitBefore, text.substr(i, 1), texts::kCodesNotDecimalDigit}), i};
    }
    return UnknownCharacter(text, i);
  }
  // The zeros at either end carry no digit: they move into the exponent.
  const std::size_t leading = std::min(digits.find_first_not_of('0'), digits.size());
  number.digits = digits.substr(leading);
  const std::size_t trailing = number.digits.size() - std::min(number.digits.find_last_not_of('0') + 1, number.digits.size());
  number.digits.resize(number.digits.size() - trailing);
  number.exponent = number.digits.empty()
                        ? 0
                        : exponent - static_cast<std::int64_t>(fractionDigits) + static_cast<std::int64_t>(trailing);
  return number;
}

// The base written at the end of Text: "_16", "_2", "₁₆", "₂"; where it
// starts and its value.
struct WrittenBase {
  std::size_t at = 0;
  unsigned base = 0;
};

std::optional<WrittenBase> BaseAtEnd(std::u16string_view text) {
  std::size_t i = text.size();
  unsigned base = 0;
  unsigned weight = 1;
  const bool subscript = i > 0 && text[i - 1] >= u'₀' && text[i - 1] <= u'₉';
  while (i > 0 && weight <= 100) {
    const char16_t c = text[i - 1];
    const bool digit = subscript ? (c >= u'₀' && c <= u'₉') : IsDecimalDigit(c);
    if (!digit) break;
    base += weight * static_cast<unsigned>(c - (subscript ? u'₀' : u'0'));
    weight *= 10;
    --i;
  }
  if (i == text.size()) return std::nullopt;
  if (subscript) return WrittenBase{i, base};
  if (i > 0 && text[i - 1] == u'_') return WrittenBase{i - 1, base};
  return std::nullopt;
}

// A code in Base from its digits (spaces between them left out).
std::variant<std::uint64_t, Fault> ReadCode(std::u16string_view text, std::size_t end, Radix base, const RealFormat& format) {
  std::u16string digits;
  for (std::size_t i = 0; i < end; ++i) {
    if (IsSpace(text[i])) continue;
    if (!IsDigit(text[i], base)) {
      if (IsAsciiAlnum(text[i])) {
        return Fault{Cat({texts::kCalcDigitBefore, text.substr(i, 1), texts::kCalcDigitAfter, Decimal(base)}), i};
      }
      return UnknownCharacter(text, i);
    }
    digits += text[i];
  }
  const std::size_t wanted = base == 16 ? format.bits / 4 : format.bits;
  if (digits.size() != wanted) {
    return Fault{Cat({texts::kCodesCodeLengthBefore, format.bits == 32 ? texts::kCodesSingle : texts::kCodesDouble,
                      texts::kCodesCodeLengthMiddle, Decimal(wanted),
                      base == 16 ? texts::kCodesHexDigits : texts::kCodesBinaryDigits, texts::kCodesCodeLengthHere,
                      Decimal(digits.size())}),
                 0};
  }
  return ReadDigits(digits, base).value;
}

}  // namespace

std::variant<RealRequest, Fault> ReadRealInput(std::u16string_view input, const RealFormat& format) {
  const std::size_t first = SkipSpaces(input, 0);
  std::size_t last = input.size();
  while (last > first && IsSpace(input[last - 1])) --last;
  // The indices below count in Text, which starts where the input does not
  // hold a space; a fault's place is moved back into the input.
  const std::u16string_view text = input.substr(first, last - first);
  const auto placed = [first](Fault fault) {
    fault.at += first;
    return fault;
  };
  RealRequest request;
  request.typed = text;
  if (text.size() > kMaxRealInput) {
    return placed({Cat({texts::kCodesTooLongBefore, Decimal(kMaxRealInput), texts::kCodesTooLongAfter}), kMaxRealInput});
  }
  if (const auto base = BaseAtEnd(text)) {
    if (base->base != 2 && base->base != 16) return placed({std::u16string(texts::kCodesCodeBase), base->at});
    auto code = ReadCode(text, base->at, static_cast<Radix>(base->base), format);
    if (auto* fault = std::get_if<Fault>(&code)) return placed(*fault);
    request.kind = RealInputKind::Code;
    request.code = std::get<std::uint64_t>(code);
    request.codeBase = static_cast<Radix>(base->base);
    return request;
  }
  const std::size_t signs = !text.empty() && (IsMinus(text[0]) || text[0] == u'+') ? 1 : 0;
  const std::u16string_view word = text.substr(signs);
  const bool infinity = SameWord(word, u"inf") || SameWord(word, u"infinity");
  if (infinity || SameWord(word, u"nan")) {
    request.kind = infinity ? RealInputKind::Infinity : RealInputKind::NaN;
    request.number.negative = signs > 0 && IsMinus(text[0]);
    return request;
  }
  auto decimal = ReadDecimal(text, 0);
  if (auto* number = std::get_if<DecimalNumber>(&decimal)) {
    request.number = std::move(*number);
    return request;
  }
  // Not a decimal: hexadecimal digits are a code, which must be as long as
  // the format's; with no letter but "e" they were meant as a decimal.
  const bool hex = std::all_of(text.begin(), text.end(), [](char16_t c) { return IsDigit(c, 16); });
  const bool codeLetter = std::any_of(text.begin(), text.end(), [](char16_t c) {
    return IsDigit(c, 16) && !IsDigit(c, 10) && c != u'e' && c != u'E';
  });
  if (hex && codeLetter) {
    auto code = ReadCode(text, text.size(), 16, format);
    if (auto* fault = std::get_if<Fault>(&code)) return placed(*fault);
    request.kind = RealInputKind::Code;
    request.code = std::get<std::uint64_t>(code);
    return request;
  }
  return placed(std::get<Fault>(decimal));
}

}  // namespace codes
