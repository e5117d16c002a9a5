#include "evaluation.h"

#include "digits.h"
#include "listed.h"
#include "runs.h"
#include "texts.h"

#include <algorithm>
#include <cmath>

namespace calc {

using runs::Add, runs::Decimal, runs::Plain;

namespace mp = boost::multiprecision;

namespace {

std::string_view WithoutLeadingZeros(std::string_view digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? std::string_view() : digits.substr(first);
}

// Whether Digits digits of Base are sure to be wider than the limit.
bool SurelyTooWide(std::size_t digits, Radix base) {
  // 1 followed by D-1 zeros is the least such value: (D-1)·log2(base) + 1 bits.
  return digits > 0 && static_cast<double>(digits - 1) * std::log2(static_cast<double>(base)) + 1 >
                           static_cast<double>(kMaxBits) + 0.5;
}

Mistake TooWide(std::size_t at) { return {std::u16string(texts::kCalcTooWide), at}; }

// Divides Num and Den, a power of Base, by the primes of Base they share.
void ReduceByBase(Integer& num, Integer& den, Radix base) {
  for (const unsigned prime : {2u, 3u, 5u, 7u, 11u, 13u}) {
    if (base % prime != 0) continue;
    while (num % prime == 0 && den % prime == 0) {
      // A word of the prime's powers at a time while both take it.
      std::uint64_t word = prime;
      while (word <= UINT64_MAX / prime && num % (word * prime) == 0 && den % (word * prime) == 0) word *= prime;
      num /= word;
      den /= word;
    }
  }
}

}  // namespace

std::variant<Fraction, Mistake> LiteralValue(const NumberLiteral& number) {
  const Radix base = number.base;
  if (number.period.empty()) {
    std::string digits = number.whole + number.fraction;
    std::size_t places = number.fraction.size();
    while (places > 0 && digits.back() == '0') {
      digits.pop_back();
      --places;
    }
    const std::string_view significant = WithoutLeadingZeros(digits);
    if (SurelyTooWide(significant.size(), base) || SurelyTooWide(places + 1, base)) return TooWide(number.at);
    Integer num = ValueOfDigits(significant, base);
    Integer den = mp::pow(Integer(base), static_cast<unsigned>(places));
    ReduceByBase(num, den, base);
    Fraction value{std::move(num), std::move(den)};
    if (Width(value) > kMaxBits) return TooWide(number.at);
    return value;
  }
  // By the rule for a periodic fraction: the digits through the period less
  // the digits before it, over (base^n - 1)·base^m.
  const std::string through = number.whole + number.fraction + number.period;
  const std::string before = number.whole + number.fraction;
  const std::size_t n = number.period.size();
  const std::size_t m = number.fraction.size();
  const std::string_view significant = WithoutLeadingZeros(through);
  if (SurelyTooWide(significant.size(), base) || SurelyTooWide(n + m + 1, base)) return TooWide(number.at);
  const Integer b(base);
  Fraction value = MakeFraction(ValueOfDigits(significant, base) - ValueOfDigits(WithoutLeadingZeros(before), base),
                                (mp::pow(b, static_cast<unsigned>(n)) - 1) * mp::pow(b, static_cast<unsigned>(m)));
  if (Width(value) > kMaxBits) return TooWide(number.at);
  return value;
}

namespace {

bool IsOrdinary(const Fraction& value) { return !value.IsWhole() && DecimalPlaces(value.den) > kMaxDecimalPlaces; }

std::u16string InParentheses(const Fraction& value, bool when) {
  const std::u16string text = ValueText(value);
  return when ? Cat({u"(", text, u")"}) : text;
}

std::u16string_view SignOf(Op op) {
  switch (op) {
    case Op::Add: return u" + ";
    case Op::Subtract: return u" - ";
    case Op::Multiply: return u" · ";
    default: return u" : ";
  }
}

// "189 + 577 = 766", "5 - (-3) = 8", "(1/3) · (1/2) = 1/6".
StepLine BinaryLine(Op op, const Fraction& left, const Fraction& right, const Fraction& result) {
  const bool product = op == Op::Multiply || op == Op::Divide;
  StepLine line;
  Plain(line, InParentheses(left, product && IsOrdinary(left)));
  Plain(line, SignOf(op));
  Plain(line, InParentheses(right, right.IsNegative() || (product && IsOrdinary(right))));
  Plain(line, u" = ");
  Plain(line, ValueText(result));
  return line;
}

// "2⁻³ = 1/8", "(-2)³ = -8".
StepLine PowerLine(const Fraction& base, std::int64_t exponent, const Fraction& result) {
  StepLine line;
  Plain(line, InParentheses(base, base.IsNegative() || IsOrdinary(base)));
  const auto magnitude = static_cast<std::size_t>(exponent < 0 ? -exponent : exponent);
  Add(line, RunKind::Exponent, Cat({exponent < 0 ? u"-" : u"", Decimal(magnitude)}));
  Plain(line, u" = ");
  Plain(line, ValueText(result));
  return line;
}

StepLine NegateLine(const Fraction& operand, const Fraction& result) {
  StepLine line;
  Plain(line, Cat({u"-(", ValueText(operand), u") = "}));
  Plain(line, ValueText(result));
  return line;
}

std::variant<Fraction, Mistake> Raise(const Fraction& base, const Fraction& exponent, std::size_t at) {
  if (!exponent.IsWhole()) {
    return Mistake{Cat({texts::kCalcExponentBefore, ValueText(exponent), texts::kCalcExponentNotWhole}), at};
  }
  if (BitWidth(exponent.num) > 17 || mp::abs(exponent.num) > kMaxExponent) {
    return Mistake{std::u16string(texts::kCalcHugeExponent), at};
  }
  const auto e = static_cast<std::int64_t>(exponent.num);
  if (base.IsZero() && e < 0) return Mistake{std::u16string(texts::kCalcZeroNegativePower), at};
  const auto magnitude = static_cast<std::uint64_t>(e < 0 ? -e : e);
  if (PowerWidthAtLeast(base, magnitude) > kMaxBits) return TooWide(at);
  return Power(base, e);
}

std::variant<Fraction, Mistake> Apply(Op op, const Fraction& left, const Fraction& right, std::size_t at) {
  switch (op) {
    case Op::Add: return Sum(left, right);
    case Op::Subtract: return Difference(left, right);
    case Op::Multiply: return Product(left, right);
    case Op::Divide:
      if (right.IsZero()) return Mistake{std::u16string(texts::kCalcDivisionByZero), at};
      return Quotient(left, right);
    default: return Raise(left, right, at);
  }
}

// How much work the expression may take, in squared binary digits of the
// operands of the operations that multiply or reduce long numbers: about
// ten of the longest such operations, half a second.
constexpr double kWorkBudget = 10.0 * (2.0 * kMaxBits) * (2.0 * kMaxBits);

// The work of one operation, roughly as it grows with its operands' widths.
double WorkOf(Op op, const Fraction& left, const Fraction& right) {
  const bool reduces = !left.IsWhole() || !right.IsWhole();
  if (op != Op::Multiply && op != Op::Divide && op != Op::Power && !reduces) return 0;
  auto width = static_cast<double>(Width(left) + Width(right) + 64);
  if (op == Op::Power && right.IsWhole() && BitWidth(right.num) <= 17) {
    width = std::min(static_cast<double>(kMaxBits),
                     static_cast<double>(Width(left)) * std::abs(static_cast<double>(static_cast<std::int64_t>(right.num)))) +
            64;
  }
  return width * width;
}

// A minus before a number only makes it negative: no line of its own.
bool HasLine(const Expression& expression, const Node& node) {
  if (node.op == Op::Number) return false;
  return node.op != Op::Negate || expression.nodes[node.left].op != Op::Number;
}

}  // namespace

std::variant<Evaluation, Mistake> Evaluate(const Expression& expression) {
  std::size_t lineCount = 0;
  for (const Node& node : expression.nodes) lineCount += HasLine(expression, node) ? 1 : 0;
  Evaluation evaluation;
  // The operands waiting for their operation, each node's value pushed after
  // its operands' were taken.
  std::vector<Fraction> stack;
  std::size_t lineIndex = 0;
  double work = 0;
  for (const Node& node : expression.nodes) {
    if (node.op == Op::Number) {
      auto value = LiteralValue(expression.numbers[node.left]);
      if (auto* mistake = std::get_if<Mistake>(&value)) return std::move(*mistake);
      stack.push_back(std::move(std::get<Fraction>(value)));
      continue;
    }
    const bool listed = HasLine(expression, node) && IsListed(lineIndex, lineCount);
    if (HasLine(expression, node) && IsGapBefore(lineIndex, lineCount)) {
      evaluation.operations.push_back(LeftOutLine(texts::kCalcLeftOutOperations, lineCount - 2 * kListEnds));
    }
    if (HasLine(expression, node)) ++lineIndex;
    if (node.op == Op::Negate) {
      Fraction result = Negated(stack.back());
      if (listed) evaluation.operations.push_back(NegateLine(stack.back(), result));
      stack.back() = std::move(result);
      continue;
    }
    Fraction right = std::move(stack.back());
    stack.pop_back();
    work += WorkOf(node.op, stack.back(), right);
    if (work > kWorkBudget) return Mistake{std::u16string(texts::kCalcTooLong), node.at};
    auto result = Apply(node.op, stack.back(), right, node.at);
    if (auto* mistake = std::get_if<Mistake>(&result)) return std::move(*mistake);
    Fraction& value = std::get<Fraction>(result);
    if (Width(value) > kMaxBits) return TooWide(node.at);
    if (listed) {
      evaluation.operations.push_back(node.op == Op::Power
                                          ? PowerLine(stack.back(), static_cast<std::int64_t>(right.num), value)
                                          : BinaryLine(node.op, stack.back(), right, value));
    }
    stack.back() = std::move(value);
  }
  evaluation.value = std::move(stack.back());
  return evaluation;
}

}  // namespace calc
