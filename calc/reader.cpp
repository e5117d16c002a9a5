#include "reader.h"

#include "alphabet.h"
#include "exact.h"
#include "runs.h"
#include "texts.h"
#include "word.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

namespace calc {

namespace {

enum class Kind : std::uint8_t { Number, Plus, Minus, Times, Divide, Power, Open, Close, End };

struct Token {
  Kind kind = Kind::End;
  std::size_t at = 0;
  std::size_t end = 0;
  std::size_t number = 0;  // the literal of a Number
};

// Thrown from deep inside the reading and caught once where it starts.
struct Stop {
  Mistake mistake;
};

[[noreturn]] void Fail(std::u16string what, std::size_t at) { throw Stop{{std::move(what), at}}; }

// The value of a digit the reader knows, -1 for any other character: the
// letters stop where the largest base does, so "g" is not a digit yet.
int DigitOf(char16_t c) {
  const int digit = numeral::DigitOfChar(c);
  return digit < kBases.greatest ? digit : -1;
}

int SubscriptDigit(char16_t c) { return c >= u'₀' && c <= u'₉' ? c - u'₀' : -1; }

int SuperscriptDigit(char16_t c) {
  switch (c) {
    case u'⁰': return 0;
    case u'¹': return 1;
    case u'²': return 2;
    case u'³': return 3;
    default: return c >= u'⁴' && c <= u'⁹' ? c - u'⁴' + 4 : -1;
  }
}

bool IsSpace(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\u00A0' || c == u'\u2009' || c == u'\u202F';
}

std::u16string Quoted(std::u16string_view before, std::u16string_view name, std::u16string_view after) {
  std::u16string text(before);
  text.append(name).append(after);
  return text;
}

bool IsLineEnd(char16_t c) { return c == u'\r' || c == u'\n'; }

bool IsOperator(char16_t c) { return std::u16string_view(u"+-−*·×/:÷^").find(c) != std::u16string_view::npos; }

// Text with the line breaks of copied steps taken out, and for each of its
// characters, and its end, where it stands in Text.
struct Unbroken {
  std::u16string text;
  std::vector<std::size_t> from;
};

// The steps break a long line as print breaks a formula: the line ends
// inside a number, or after a sign that the next line, indented, repeats
// ("16 +" / "    + 10"). A copied answer or step pasted back reads as it
// was before it was broken: the line end and the indent go, and so does
// the repeated sign, which would otherwise be read twice ("5 -" / "- 3"
// is 5 - 3, not 5 - (-3)).
Unbroken Unbreak(std::u16string_view text) {
  Unbroken unbroken;
  unbroken.text.reserve(text.size());
  unbroken.from.reserve(text.size() + 1);
  for (std::size_t i = 0; i < text.size();) {
    if (!IsLineEnd(text[i])) {
      unbroken.text += text[i];
      unbroken.from.push_back(i++);
      continue;
    }
    while (i < text.size() && (IsLineEnd(text[i]) || IsSpace(text[i]))) ++i;
    const std::u16string_view before = unbroken.text;
    const std::size_t last = before.find_last_not_of(u" \t\u00A0\u2009\u202F");
    if (last != std::u16string_view::npos && IsOperator(before[last]) && i < text.size() && text[i] == before[last]) {
      ++i;
    }
  }
  unbroken.from.push_back(text.size());
  return unbroken;
}

class Lexer {
 public:
  Lexer(std::u16string_view text, Expression& expression) : text_(text), expression_(expression) {}

  Token Next() {
    if (pending_) {
      const Token token = *pending_;
      pending_.reset();
      return token;
    }
    while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
    if (at_ == text_.size()) return {Kind::End, at_, at_};
    const std::size_t start = at_;
    const char16_t c = text_[at_];
    if (DigitOf(c) >= 0 || c == u',' || c == u'.') return ReadNumber();
    if (c == u'⁻' || SuperscriptDigit(c) >= 0) {
      // An exponent in superscript is "^" and its digits.
      if (!inSuperscript_) {
        inSuperscript_ = true;
        return {Kind::Power, start, start};
      }
      if (c == u'⁻') {
        ++at_;
        return {Kind::Minus, start, at_};
      }
      return ReadSuperscript();
    }
    inSuperscript_ = false;
    ++at_;
    switch (c) {
      case u'+': return {Kind::Plus, start, at_};
      case u'-':
      case u'−': return {Kind::Minus, start, at_};
      case u'*':
        if (at_ < text_.size() && text_[at_] == u'*') return {Kind::Power, start, ++at_};
        return {Kind::Times, start, at_};
      case u'·':
      case u'×': return {Kind::Times, start, at_};
      case u'/':
      case u':':
      case u'÷': return {Kind::Divide, start, at_};
      case u'^': return {Kind::Power, start, at_};
      case u'(': return {Kind::Open, start, at_};
      case u')': return {Kind::Close, start, at_};
      default: break;
    }
    const bool pair = (c & 0xFC00) == 0xD800 && at_ < text_.size() && (text_[at_] & 0xFC00) == 0xDC00;
    Fail(Quoted(texts::kCalcUnknownBefore, CharacterName(text_.substr(start, pair ? 2 : 1)),
                texts::kCalcUnknownAfter),
         start);
  }

 private:
  std::string Digits() {
    std::string digits;
    while (at_ < text_.size() && DigitOf(text_[at_]) >= 0) {
      digits += numeral::CharOfDigit(static_cast<unsigned>(DigitOf(text_[at_])));
      ++at_;
    }
    return digits;
  }

  Token ReadSuperscript() {
    NumberLiteral number;
    number.at = at_;
    while (at_ < text_.size() && SuperscriptDigit(text_[at_]) >= 0) {
      number.whole += static_cast<char>('0' + SuperscriptDigit(text_[at_]));
      ++at_;
    }
    return Literal(std::move(number));
  }

  Token Literal(NumberLiteral number) {
    const std::size_t start = number.at;
    expression_.numbers.push_back(std::move(number));
    return {Kind::Number, start, at_, expression_.numbers.size() - 1};
  }

  Token ReadNumber() {
    inSuperscript_ = false;
    NumberLiteral number;
    number.at = at_;
    number.whole = Digits();
    if (at_ < text_.size() && (text_[at_] == u',' || text_[at_] == u'.')) {
      const std::size_t pointAt = at_++;
      number.point = true;
      number.fraction = Digits();
      if (at_ < text_.size() && text_[at_] == u'(') {
        const std::size_t openAt = at_++;
        number.period = Digits();
        if (at_ == text_.size() || text_[at_] != u')') Fail(std::u16string(texts::kCalcPeriodUnclosed), openAt);
        if (number.period.empty()) Fail(std::u16string(texts::kCalcPeriodEmpty), openAt);
        ++at_;
      } else if (number.fraction.empty()) {
        Fail(Quoted(texts::kCalcAfterBefore, text_.substr(pointAt, 1), texts::kCalcNoFractionDigits), pointAt);
      }
    }
    number.base = ReadBase();
    CheckDigits(number);
    return Literal(std::move(number));
  }

  Radix ReadBase() {
    const std::size_t baseAt = at_;
    std::u16string digits;
    if (at_ < text_.size() && text_[at_] == u'_') {
      ++at_;
      while (at_ < text_.size() && ((text_[at_] >= u'0' && text_[at_] <= u'9') || SubscriptDigit(text_[at_]) >= 0)) {
        digits += text_[at_++];
      }
      if (digits.empty()) Fail(std::u16string(texts::kCalcNoBase), baseAt);
    } else {
      while (at_ < text_.size() && SubscriptDigit(text_[at_]) >= 0) digits += text_[at_++];
      if (digits.empty()) return 10;
    }
    unsigned value = 0;
    std::u16string shown;
    for (const char16_t c : digits) {
      const int digit = SubscriptDigit(c) >= 0 ? SubscriptDigit(c) : c - u'0';
      value = std::min(value * 10 + static_cast<unsigned>(digit), 1000u);
      shown += static_cast<char16_t>(u'0' + digit);
    }
    if (!kBases.Holds(value)) {
      if (shown.size() > 16) shown = shown.substr(0, 16).append(texts::kStepsEchoGap);
      Fail(Quoted(texts::kCalcBaseBefore, shown, texts::kCalcBaseAfter), baseAt);
    }
    return static_cast<Radix>(value);
  }

  // Names the first digit that its base does not have, as typed.
  void CheckDigits(const NumberLiteral& number) const {
    for (std::size_t i = number.at; i < at_; ++i) {
      const int digit = DigitOf(text_[i]);
      if (digit < 0) {
        // The base follows the digits; nothing after it is a digit.
        if (text_[i] == u'_' || SubscriptDigit(text_[i]) >= 0) return;
        continue;
      }
      if (digit >= number.base) {
        Fail(Quoted(texts::kCalcDigitBefore, text_.substr(i, 1), texts::kCalcDigitAfter) +
                 runs::Decimal(number.base),
             i);
      }
    }
  }

  std::u16string_view text_;
  Expression& expression_;
  std::size_t at_ = 0;
  bool inSuperscript_ = false;
  std::optional<Token> pending_;
};

class Parser {
 public:
  Parser(std::u16string_view text, Expression& expression) : text_(text), lexer_(text, expression), expression_(expression) {
    token_ = lexer_.Next();
  }

  void Read() {
    ParseSum();
    if (token_.kind == Kind::Close) Fail(std::u16string(texts::kCalcExtraClose), token_.at);
    if (token_.kind != Kind::End) MissingOperator();
  }

 private:
  void Advance() {
    previous_ = token_;
    token_ = lexer_.Next();
  }

  std::size_t Add(Op op, std::size_t at, std::size_t left, std::size_t right = 0) {
    expression_.nodes.push_back({op, at, left, right});
    return expression_.nodes.size() - 1;
  }

  void Deeper() {
    if (++depth_ > kMaxDepth) Fail(std::u16string(texts::kCalcTooDeep), token_.at);
  }

  std::u16string_view TokenText(const Token& token) const {
    // A number is named by its first character; an exponent in superscript
    // by its first digit.
    if (token.kind == Kind::Number || token.end == token.at) return text_.substr(token.at, 1);
    return text_.substr(token.at, token.end - token.at);
  }

  [[noreturn]] void MissingOperator() const {
    Fail(Quoted(texts::kCalcBeforeBefore, TokenText(token_), texts::kCalcOperatorMissing), token_.at);
  }

  std::size_t ParseSum() {
    std::size_t left = ParseProduct();
    while (token_.kind == Kind::Plus || token_.kind == Kind::Minus) {
      const Op op = token_.kind == Kind::Plus ? Op::Add : Op::Subtract;
      const std::size_t at = token_.at;
      Advance();
      left = Add(op, at, left, ParseProduct());
    }
    return left;
  }

  std::size_t ParseProduct() {
    std::size_t left = ParseUnary();
    while (token_.kind == Kind::Times || token_.kind == Kind::Divide) {
      const Op op = token_.kind == Kind::Times ? Op::Multiply : Op::Divide;
      const std::size_t at = token_.at;
      Advance();
      left = Add(op, at, left, ParseUnary());
    }
    return left;
  }

  std::size_t ParseUnary() {
    if (token_.kind != Kind::Minus) return ParsePower();
    Deeper();
    const std::size_t at = token_.at;
    Advance();
    const std::size_t operand = ParseUnary();
    --depth_;
    return Add(Op::Negate, at, operand);
  }

  std::size_t ParsePower() {
    const std::size_t base = ParsePrimary();
    if (token_.kind != Kind::Power) return base;
    Deeper();
    const std::size_t at = token_.at;
    Advance();
    const std::size_t exponent = ParseUnary();
    --depth_;
    return Add(Op::Power, at, base, exponent);
  }

  std::size_t ParsePrimary() {
    if (token_.kind == Kind::Number) {
      const std::size_t node = Add(Op::Number, token_.at, token_.number);
      Advance();
      return node;
    }
    if (token_.kind == Kind::Open) {
      Deeper();
      const std::size_t openAt = token_.at;
      Advance();
      const std::size_t inner = ParseSum();
      if (token_.kind == Kind::End) Fail(std::u16string(texts::kCalcUnclosed), openAt);
      if (token_.kind != Kind::Close) MissingOperator();
      Advance();
      --depth_;
      return inner;
    }
    if (token_.kind == Kind::End) {
      Fail(Quoted(texts::kCalcAfterBefore, TokenText(previous_), texts::kCalcNumberMissing), previous_.at);
    }
    Fail(Quoted(texts::kCalcBeforeBefore, TokenText(token_), texts::kCalcNumberMissing), token_.at);
  }

  std::u16string_view text_;
  Lexer lexer_;
  Expression& expression_;
  Token token_;
  Token previous_;
  std::size_t depth_ = 0;
};

}  // namespace

std::u16string CharacterName(std::u16string_view character) {
  const char16_t c = character.front();
  const bool invisible = c < 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || (c >= 0x200B && c <= 0x200F) ||
                         (c >= 0x2028 && c <= 0x202F) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF ||
                         c >= 0xFFF0 || (character.size() == 1 && (c & 0xF800) == 0xD800);
  if (!invisible) return std::u16string(character);
  std::string hex;
  numeral::AppendWord(hex, c, 16, 4);
  std::u16string code = u"U+";
  for (const char digit : hex) code += static_cast<char16_t>(std::toupper(static_cast<unsigned char>(digit)));
  return code;
}

std::u16string UnbrokenLines(std::u16string_view text) { return Unbreak(text).text; }

std::variant<Expression, Mistake> ReadExpression(std::u16string_view text) {
  if (text.find_first_of(u"\r\n") != std::u16string_view::npos) {
    // Read without the breaks, each place told where it stands as typed.
    const Unbroken unbroken = Unbreak(text);
    auto read = ReadExpression(unbroken.text);
    const auto typed = [&](std::size_t& at) { at = unbroken.from[at]; };
    if (auto* mistake = std::get_if<Mistake>(&read)) {
      typed(mistake->at);
    } else {
      Expression& expression = std::get<Expression>(read);
      for (NumberLiteral& number : expression.numbers) typed(number.at);
      for (Node& node : expression.nodes) typed(node.at);
    }
    return read;
  }
  Expression expression;
  std::size_t first = 0;
  while (first < text.size() && IsSpace(text[first])) ++first;
  if (first == text.size()) return expression;
  try {
    Parser(text, expression).Read();
  } catch (const Stop& stop) {
    return stop.mistake;
  }
  return expression;
}

}  // namespace calc
