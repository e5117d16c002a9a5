#include "reader.h"

#include "alphabet.h"
#include "exact.h"
#include "integer.h"
#include "invisible.h"
#include "runs.h"
#include "texts.h"
#include "word.h"

#include <algorithm>
#include <iterator>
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

// The value of a digit character, a-z (either case) for 10 to 35 in every
// base; -1 for any other character.
int DigitOf(char16_t c) { return numeral::DigitOfChar(c); }

bool IsLatinLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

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

bool IsSuperscript(char16_t c) { return c == u'⁻' || c == u'⁺' || SuperscriptDigit(c) >= 0; }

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
  Lexer(std::u16string_view text, Expression& expression, bool unknowns)
      : text_(text), expression_(expression), unknowns_(unknowns) {}

  Token Next() {
    if (queued_) {
      const Token token = *queued_;
      queued_.reset();
      return token;
    }
    if (pending_) {
      const Token token = *pending_;
      pending_.reset();
      return token;
    }
    while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
    if (at_ == text_.size()) return {Kind::End, at_, at_};
    const std::size_t start = at_;
    const char16_t c = text_[at_];
    if (DigitStartsAt(at_) || c == u',' || c == u'.') return ReadNumber();
    if (IsSuperscript(c)) {
      // A run of superscript characters is one exponent, read whole as it
      // is typeset: "10²⁻¹" is 10¹, "2⁻²⁻²" is 2⁻⁴.
      if (start > 0 && IsSpace(text_[start - 1])) Fail(std::u16string(texts::kCalcSuperscriptAfterSpace), start);
      return ReadSuperscriptRun();
    }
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
  // One digit as typed: its value, or for a letter that may name an
  // unknown, that letter's name too, decided once the base is known.
  struct Typed {
    unsigned value = 0;
    char unknown = 0;  // 'X', 'Y', 'Z' or 'W'; 0 for a digit alone
    std::size_t at = 0;
    std::size_t size = 1;
  };

  // Whether a run of a number's digits goes on at Text[At]: a digit
  // character, a digit in brackets, or with unknowns a Cyrillic х or у.
  [[nodiscard]] bool DigitStartsAt(std::size_t at) const {
    if (at >= text_.size()) return false;
    const char16_t c = text_[at];
    return DigitOf(c) >= 0 || c == u'[' || (unknowns_ && UnknownName(c) != 0);
  }

  std::vector<Typed> Digits() {
    std::vector<Typed> digits;
    while (DigitStartsAt(at_)) {
      Typed digit{0, 0, at_, 1};
      if (text_[at_] == u'[') {
        digit.value = Bracketed();
        digit.size = at_ - digit.at;
      } else {
        const int value = DigitOf(text_[at_]);
        digit.value = value >= 0 ? static_cast<unsigned>(value) : 0;
        if (unknowns_) digit.unknown = UnknownName(text_[at_]);
        ++at_;
      }
      digits.push_back(digit);
    }
    return digits;
  }

  // Reads "[40]": a digit by its decimal value.
  unsigned Bracketed() {
    const std::size_t openAt = at_++;
    unsigned value = 0;
    std::size_t count = 0;
    while (at_ < text_.size() && text_[at_] >= u'0' && text_[at_] <= u'9') {
      value = std::min(value * 10 + static_cast<unsigned>(text_[at_++] - u'0'), 1000u);
      ++count;
    }
    if (at_ == text_.size()) Fail(std::u16string(texts::kCalcBracketUnclosed), openAt);
    if (text_[at_] != u']') Fail(std::u16string(texts::kCalcBracketDecimal), at_);
    if (count == 0) Fail(std::u16string(texts::kCalcBracketEmpty), openAt);
    ++at_;
    return value;
  }

  // Decides which letters are unknowns, checks every digit against a known
  // base and writes the digits as the literal keeps them (see NumberLiteral).
  std::string Resolved(const std::vector<Typed>& digits, const NumberLiteral& number) const {
    std::string text;
    for (const Typed& digit : digits) {
      if (IsUnknownIn(digit, number)) {
        text += digit.unknown;
        continue;
      }
      if (number.unknownBase == 0 && digit.value >= number.base) {
        Fail(Quoted(texts::kCalcDigitBefore, text_.substr(digit.at, digit.size), texts::kCalcDigitAfter) +
                 runs::Decimal(number.base),
             digit.at);
      }
      // Under an unknown base a letter stays a letter, which every base
      // above it reads; a digit past the letters keeps its brackets.
      const Radix spelledIn = number.unknownBase != 0 && digit.value < numeral::kMaxLetterBase
                                  ? numeral::kMaxLetterBase
                                  : number.unknownBase != 0 ? numeral::kCalculationBases.greatest : number.base;
      numeral::AppendDigit(text, digit.value, spelledIn);
    }
    return text;
  }

  // x and y always name unknowns; z and w only where the base is unknown
  // or has no such digit (w from base 33, z from 36).
  static bool IsUnknownIn(const Typed& digit, const NumberLiteral& number) {
    if (digit.unknown == 0) return false;
    if (digit.unknown == 'X' || digit.unknown == 'Y' || number.unknownBase != 0) return true;
    return digit.value >= number.base;
  }

  // Returns "^" and the exponent's tokens: its sign, then its value as a
  // decimal literal, the signed groups of the run summed.
  Token ReadSuperscriptRun() {
    const std::size_t start = at_;
    Integer sum = 0;
    std::string single;  // the digits of a run of one unsigned group, kept as typed
    std::size_t groups = 0;
    while (at_ < text_.size() && IsSuperscript(text_[at_])) {
      const std::size_t signAt = at_;
      const bool negative = text_[at_] == u'⁻';
      if (negative || text_[at_] == u'⁺') ++at_;
      std::string digits;
      while (at_ < text_.size() && SuperscriptDigit(text_[at_]) >= 0) {
        digits += static_cast<char>('0' + SuperscriptDigit(text_[at_++]));
      }
      if (digits.empty()) {
        if (at_ < text_.size() && !IsSpace(text_[at_]) && !IsSuperscript(text_[at_]) && DigitOf(text_[at_]) >= 0) {
          Fail(Quoted(texts::kCalcAfterBefore, text_.substr(signAt, 1), texts::kCalcBaselineAfterSuperscript), at_);
        }
        Fail(Quoted(texts::kCalcAfterBefore, text_.substr(signAt, 1), texts::kCalcNumberMissing), signAt);
      }
      ++groups;
      single = signAt == at_ - digits.size() ? digits : std::string();
      // Read as decimal digits: Boost would take a leading zero for octal.
      const Integer value = numeral::ValueOfDigits(digits, 10);
      sum += negative ? -value : value;
    }
    NumberLiteral number;
    number.at = start;
    number.whole = groups == 1 && !single.empty() ? single : numeral::DigitsIn(sum, 10);
    if (sum < 0) {
      // The sign is read as a unary minus, the tightest that still binds
      // looser than the power, as "2^-3" is.
      pending_ = Literal(std::move(number));
      queued_ = Token{Kind::Minus, start, start + 1};
      return {Kind::Power, start, start};
    }
    pending_ = Literal(std::move(number));
    return {Kind::Power, start, start};
  }

  Token Literal(NumberLiteral number) {
    const std::size_t start = number.at;
    expression_.numbers.push_back(std::move(number));
    return {Kind::Number, start, at_, expression_.numbers.size() - 1};
  }

  Token ReadNumber() {
    NumberLiteral number;
    number.at = at_;
    const std::vector<Typed> whole = Digits();
    std::vector<Typed> fraction;
    std::vector<Typed> period;
    if (at_ < text_.size() && (text_[at_] == u',' || text_[at_] == u'.')) {
      const std::size_t pointAt = at_++;
      number.point = true;
      fraction = Digits();
      if (at_ < text_.size() && text_[at_] == u'(') {
        const std::size_t openAt = at_++;
        period = Digits();
        if (at_ == text_.size() || text_[at_] != u')') Fail(std::u16string(texts::kCalcPeriodUnclosed), openAt);
        if (period.empty()) Fail(std::u16string(texts::kCalcPeriodEmpty), openAt);
        ++at_;
      } else if (fraction.empty()) {
        Fail(Quoted(texts::kCalcAfterBefore, text_.substr(pointAt, 1), texts::kCalcNoFractionDigits), pointAt);
      }
    }
    number.base = ReadBase(number);
    number.whole = Resolved(whole, number);
    number.fraction = Resolved(fraction, number);
    number.period = Resolved(period, number);
    return Literal(std::move(number));
  }

  Radix ReadBase(NumberLiteral& number) {
    const std::size_t baseAt = at_;
    std::u16string digits;
    if (at_ < text_.size() && text_[at_] == u'_') {
      ++at_;
      number.based = true;
      if (unknowns_ && at_ < text_.size() && IsLatinLetter(text_[at_])) {
        number.unknownBase = static_cast<char16_t>(text_[at_++] | 0x20);
        return 0;
      }
      while (at_ < text_.size() && ((text_[at_] >= u'0' && text_[at_] <= u'9') || SubscriptDigit(text_[at_]) >= 0)) {
        digits += text_[at_++];
      }
      if (digits.empty()) Fail(std::u16string(texts::kCalcNoBase), baseAt);
    } else {
      while (at_ < text_.size() && SubscriptDigit(text_[at_]) >= 0) digits += text_[at_++];
      if (digits.empty()) return 10;
      number.based = true;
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
      Fail(Quoted(texts::kCalcBaseBefore, shown, texts::kCalcBaseAfter) + runs::Decimal(kBases.greatest), baseAt);
    }
    return static_cast<Radix>(value);
  }

  std::u16string_view text_;
  Expression& expression_;
  bool unknowns_ = false;
  std::size_t at_ = 0;
  // The tokens read ahead with an exponent in superscript, the first
  // given out first.
  std::optional<Token> queued_;
  std::optional<Token> pending_;
};

class Parser {
 public:
  Parser(std::u16string_view text, Expression& expression, bool unknowns)
      : text_(text), lexer_(text, expression, unknowns), expression_(expression) {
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
  char32_t code = character.front();
  if (character.size() == 2 && (code & 0xFC00) == 0xD800 && (character[1] & 0xFC00) == 0xDC00) {
    code = 0x10000 + ((code - 0xD800) << 10) + (character[1] - 0xDC00);
  }
  const auto after = std::upper_bound(kInvisibleRanges.begin(), kInvisibleRanges.end(), code,
                                      [](char32_t c, const auto& range) { return c < range.first; });
  const bool invisible = after != kInvisibleRanges.begin() && code <= std::prev(after)->second;
  return invisible ? runs::CodeName(code) : std::u16string(character);
}

std::u16string UnbrokenLines(std::u16string_view text) { return Unbreak(text).text; }

bool HoldsUnknown(const NumberLiteral& number) {
  const auto marked = [](const std::string& digits) { return std::any_of(digits.begin(), digits.end(), IsUnknownMark); };
  return number.unknownBase != 0 || marked(number.whole) || marked(number.fraction) || marked(number.period);
}

bool HasUnknowns(const Expression& expression) {
  return std::any_of(expression.numbers.begin(), expression.numbers.end(), HoldsUnknown);
}

char UnknownName(char16_t c) {
  switch (c) {
    case u'x': case u'X': case u'х': case u'Х': return 'X';
    case u'y': case u'Y': case u'у': case u'У': return 'Y';
    case u'z': case u'Z': return 'Z';
    case u'w': case u'W': return 'W';
    default: return 0;
  }
}

std::variant<Expression, Mistake> ReadExpression(std::u16string_view text, bool unknowns) {
  if (text.find_first_of(u"\r\n") != std::u16string_view::npos) {
    // Read without the breaks, each place told where it stands as typed.
    const Unbroken unbroken = Unbreak(text);
    auto read = ReadExpression(unbroken.text, unknowns);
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
    Parser(text, expression, unknowns).Read();
  } catch (const Stop& stop) {
    return stop.mistake;
  }
  return expression;
}

}  // namespace calc
