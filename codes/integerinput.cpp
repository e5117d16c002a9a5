#include "integerinput.h"

#include "lines.h"
#include "numerals.h"
#include "runs.h"
#include "texts.h"

#include <array>
#include <optional>
#include <utility>

namespace codes {

namespace {

struct Stop {
  Fault fault;
};

[[noreturn]] void Fail(std::u16string what, std::size_t at) { throw Stop{{std::move(what), at}}; }

std::u16string Quoted(std::u16string_view before, std::u16string_view name, std::u16string_view after) {
  std::u16string text(before);
  text.append(name).append(after);
  return text;
}

struct OpName {
  std::u16string_view text;
  IntOp op;
};

// Longest first, so that ">>>" is not read as ">>" and ">".
constexpr std::array<OpName, 9> kSigns{{{u">>>", IntOp::ShiftRightLogical},
                                        {u">>", IntOp::ShiftRight},
                                        {u"<<", IntOp::ShiftLeft},
                                        {u"+", IntOp::Add},
                                        {u"-", IntOp::Subtract},
                                        {u"−", IntOp::Subtract},
                                        {u"&", IntOp::And},
                                        {u"|", IntOp::Or},
                                        {u"^", IntOp::Xor}}};

constexpr std::array<OpName, 3> kWords{{{u"and", IntOp::And}, {u"or", IntOp::Or}, {u"xor", IntOp::Xor}}};

bool SameWord(std::u16string_view typed, std::u16string_view word) {
  if (typed.size() != word.size()) return false;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const char16_t c = typed[i] >= u'A' && typed[i] <= u'Z' ? static_cast<char16_t>(typed[i] + 32) : typed[i];
    if (c != word[i]) return false;
  }
  return true;
}

std::size_t WordEnd(std::u16string_view text, std::size_t at) {
  while (at < text.size() && IsAsciiLetter(text[at])) ++at;
  return at;
}

bool IsBinary(std::u16string_view digits) { return digits.find_first_not_of(u"01") == std::u16string_view::npos; }

class Reader {
 public:
  Reader(std::u16string_view text, unsigned width) : text_(text), width_(width) {}

  IntRequest Read() {
    IntRequest request;
    std::size_t at = SkipSpaces(text_, 0);
    const std::size_t notEnd = WordEnd(text_, at);
    if (SameWord(text_.substr(at, notEnd - at), u"not") || (at < text_.size() && text_[at] == u'~')) {
      const std::size_t signEnd = text_[at] == u'~' ? at + 1 : notEnd;
      request.op = IntOp::Not;
      request.left = Operand(SkipSpaces(text_, signEnd), text_.substr(at, signEnd - at));
      at = request.left.end;
    } else {
      request.left = Operand(at, {});
      at = request.left.end;
      at = SkipSpaces(text_, at);
      if (at < text_.size()) {
        const std::size_t opAt = at;
        const auto [op, opEnd] = Sign(at);
        request.op = op;
        request.right = Operand(SkipSpaces(text_, opEnd), text_.substr(opAt, opEnd - opAt));
        at = request.right.end;
      }
    }
    at = SkipSpaces(text_, at);
    if (at < text_.size()) Extra(at);
    CheckRanges(request);
    return request;
  }

 private:
  // The operation at At, or the fault of what stands there instead.
  std::pair<IntOp, std::size_t> Sign(std::size_t at) const {
    for (const OpName& sign : kSigns) {
      if (text_.substr(at).starts_with(sign.text)) return {sign.op, at + sign.text.size()};
    }
    const std::size_t end = WordEnd(text_, at);
    for (const OpName& word : kWords) {
      if (SameWord(text_.substr(at, end - at), word.text)) return {word.op, end};
    }
    Extra(at);
  }

  // What stands where a sign should: a number ("Перед «3» не хватает
  // знака действия") or a character that means nothing here.
  [[noreturn]] void Extra(std::size_t at) const {
    if (IsAsciiAlnum(text_[at]) || IsMinus(text_[at])) {
      std::size_t end = at + 1;
      while (end < text_.size() && IsAsciiAlnum(text_[end])) ++end;
      Fail(Quoted(texts::kCalcBeforeBefore, text_.substr(at, end - at), texts::kCalcOperatorMissing), at);
    }
    const Fault unknown = UnknownCharacter(text_, at);
    throw Stop{unknown};
  }

  // The operand at At, after the sign Before (empty for the first).
  IntOperand Operand(std::size_t at, std::u16string_view before) const {
    const bool negative = at < text_.size() && IsMinus(text_[at]);
    const std::size_t digitsAt = negative ? at + 1 : at;
    if (digitsAt >= text_.size() || !IsAsciiAlnum(text_[digitsAt])) {
      Missing(digitsAt, negative ? text_.substr(at, 1) : before);
    }
    IntOperand operand;
    operand.at = at;
    if (!negative) {
      if (auto code = Code(digitsAt)) return *code;
    }
    auto read = ReadNumeral(text_, digitsAt);
    if (auto* fault = std::get_if<Fault>(&read)) throw Stop{*fault};
    const TypedNumeral& numeral = std::get<TypedNumeral>(read);
    const DigitsReading value = ReadDigits(numeral.digits, numeral.base);
    if (value.exceeds) Fail(std::u16string(texts::kCodesTooBig), digitsAt);
    operand.end = numeral.end;
    operand.number = {negative, value.value};
    operand.base = numeral.base;
    operand.digits = numeral.digits;
    return operand;
  }

  // No number at At, where one should stand after Sign (empty when the
  // input starts there).
  [[noreturn]] void Missing(std::size_t at, std::u16string_view sign) const {
    const bool signNext = at < text_.size() && std::u16string_view(u"+-−&|^<>~").find(text_[at]) != std::u16string_view::npos;
    if (at < text_.size() && !IsSpace(text_[at]) && !signNext) throw Stop{UnknownCharacter(text_, at)};
    if (!sign.empty() || !signNext) Fail(Quoted(texts::kCalcAfterBefore, sign, texts::kCalcNumberMissing), at);
    // The input starts with a sign.
    const std::size_t end = Sign(at).second;
    Fail(Quoted(texts::kCalcBeforeBefore, text_.substr(at, end - at), texts::kCalcNumberMissing), at);
  }

  // A code of the width at At: binary digits, in groups separated by one
  // space, with no base after them, exactly as many as the width's bits.
  std::optional<IntOperand> Code(std::size_t at) const {
    std::u16string digits;
    std::size_t end = at;
    while (true) {
      std::size_t groupEnd = end;
      while (groupEnd < text_.size() && IsAsciiAlnum(text_[groupEnd])) ++groupEnd;
      const std::u16string_view group = text_.substr(end, groupEnd - end);
      if (!IsBinary(group) || digits.size() + group.size() > width_) break;
      if (groupEnd < text_.size() && (text_[groupEnd] == u'_' || (text_[groupEnd] >= u'₀' && text_[groupEnd] <= u'₉'))) break;
      digits += group;
      end = groupEnd;
      if (digits.size() == width_) break;
      if (end + 1 >= text_.size() || text_[end] != u' ' || !IsAsciiAlnum(text_[end + 1])) break;
      ++end;
    }
    if (digits.size() != width_) return std::nullopt;
    IntOperand operand;
    operand.at = at;
    operand.end = end;
    operand.code = true;
    operand.base = 2;
    operand.number = {false, ReadDigits(digits, 2).value};
    operand.digits = std::move(digits);
    return operand;
  }

  void CheckRanges(const IntRequest& request) const {
    const bool shift = request.op == IntOp::ShiftLeft || request.op == IntOp::ShiftRight ||
                       request.op == IntOp::ShiftRightLogical;
    if (request.op != IntOp::None) CheckFits(request.left);
    if (request.op == IntOp::None || request.op == IntOp::Not) return;
    if (!shift) {
      CheckFits(request.right);
      return;
    }
    const WholeNumber count = request.right.number;
    if (count.negative && count.magnitude != 0) Fail(std::u16string(texts::kCodesShiftNegative), request.right.at);
    if (count.magnitude > width_) {
      Fail(Quoted(texts::kCodesShiftBefore, runs::Decimal(count.magnitude), texts::kCodesShiftAfter) +
               runs::Decimal(width_) + u")",
           request.right.at);
    }
  }

  // "Число 300 не помещается в 8 бит: от -128 до 255".
  void CheckFits(const IntOperand& operand) const {
    if (FitsWidth(operand.number, width_)) return;
    std::u16string what = Quoted(texts::kCodesOperandBefore, Typed(operand), texts::kCodesOperandMiddle);
    what += OfWidth(width_);
    what += texts::kCodesOperandFrom;
    what += Negated(runs::Decimal(SignBit(width_)));
    what += texts::kCodesOperandTo;
    what += runs::Decimal(WidthMask(width_));
    Fail(std::move(what), operand.at);
  }

  std::u16string Typed(const IntOperand& operand) const {
    return std::u16string(text_.substr(operand.at, operand.end - operand.at));
  }

  std::u16string_view text_;
  unsigned width_;
};

}  // namespace

std::variant<IntRequest, Fault> ReadIntegerInput(std::u16string_view input, unsigned width) {
  try {
    return Reader(input, width).Read();
  } catch (const Stop& stop) {
    return stop.fault;
  }
}

}  // namespace codes
