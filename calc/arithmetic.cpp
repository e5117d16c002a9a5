#include "arithmetic.h"

#include "integer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace calc {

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

Refused TooWide(std::size_t at) { return {Refusal::TooWide, at}; }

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

std::variant<Fraction, Refused> NumberValue(const NumberLiteral& number) {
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
    Integer num = numeral::ValueOfDigits(significant, base);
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
  Fraction value =
      MakeFraction(numeral::ValueOfDigits(significant, base) - numeral::ValueOfDigits(WithoutLeadingZeros(before), base),
                   (mp::pow(b, static_cast<unsigned>(n)) - 1) * mp::pow(b, static_cast<unsigned>(m)));
  if (Width(value) > kMaxBits) return TooWide(number.at);
  return value;
}

Program ProgramOf(const Expression& expression) {
  Program program;
  program.numbers.resize(expression.numbers.size());
  program.code.reserve(expression.nodes.size());
  for (const Node& node : expression.nodes) {
    if (node.op == Op::Number) {
      auto value = NumberValue(expression.numbers[node.left]);
      if (auto* refused = std::get_if<Refused>(&value)) {
        program.refusal = std::move(*refused);
        break;
      }
      program.numbers[node.left] = std::move(std::get<Fraction>(value));
      program.code.push_back({Op::Number, false, node.at, node.left});
      continue;
    }
    // A number's operand is the instruction just before its minus.
    if (node.op == Op::Negate && expression.nodes[node.left].op == Op::Number) {
      program.code.back().negated = true;
      continue;
    }
    program.code.push_back({node.op, false, node.at, 0});
    ++program.operations;
  }
  return program;
}

Trace TraceOf(const Program& program, std::size_t head, std::size_t tail) {
  return {program.operations, head, tail, {}};
}

namespace {

std::variant<Fraction, Refused> Raise(const Fraction& base, const Fraction& exponent, std::size_t at) {
  if (!exponent.IsWhole()) return Refused{Refusal::FractionalExponent, at, exponent};
  if (BitWidth(exponent.num) > 17 || mp::abs(exponent.num) > kMaxExponent) return Refused{Refusal::HugeExponent, at};
  const auto e = static_cast<std::int64_t>(exponent.num);
  if (base.IsZero() && e < 0) return Refused{Refusal::ZeroToNegativePower, at};
  const auto magnitude = static_cast<std::uint64_t>(e < 0 ? -e : e);
  if (PowerWidthAtLeast(base, magnitude) > kMaxBits) return TooWide(at);
  return Power(base, e);
}

std::variant<Fraction, Refused> Apply(Op op, const Fraction& left, const Fraction& right, std::size_t at) {
  switch (op) {
    case Op::Add: return Sum(left, right);
    case Op::Subtract: return Difference(left, right);
    case Op::Multiply: return Product(left, right);
    case Op::Divide:
      if (right.IsZero()) return Refused{Refusal::DivisionByZero, at};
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

// A value waiting for its operation: a number of the program, read where
// it stands, or a value worked out.
struct Operand {
  const Fraction* number = nullptr;
  Fraction value;

  [[nodiscard]] const Fraction& operator*() const { return number != nullptr ? *number : value; }
};

}  // namespace

std::variant<Fraction, Refused> ValueOf(const Program& program, Trace* trace) {
  // Reserved once, so that no operand moves while it is read.
  std::vector<Operand> stack;
  stack.reserve(program.code.size());
  std::size_t operation = 0;
  double work = 0;
  for (const Instruction& step : program.code) {
    if (step.op == Op::Number) {
      const Fraction& number = program.numbers[step.number];
      if (step.negated) {
        stack.push_back({nullptr, Negated(number)});
      } else {
        stack.push_back({&number, {}});
      }
      continue;
    }
    Fraction result;
    const Fraction* right = nullptr;
    if (step.op == Op::Negate) {
      result = Negated(*stack.back());
    } else {
      right = &*stack[stack.size() - 1];
      const Fraction& left = *stack[stack.size() - 2];
      work += WorkOf(step.op, left, *right);
      if (work > kWorkBudget) return Refused{Refusal::TooLong, step.at};
      auto value = Apply(step.op, left, *right, step.at);
      if (auto* refused = std::get_if<Refused>(&value)) return std::move(*refused);
      result = std::move(std::get<Fraction>(value));
      if (Width(result) > kMaxBits) return TooWide(step.at);
    }
    if (trace != nullptr && trace->Keeps(operation)) {
      const Fraction& left = *stack[stack.size() - (right != nullptr ? 2 : 1)];
      trace->kept.push_back({step.op, step.at, left, right != nullptr ? *right : Fraction{}, result});
    }
    ++operation;
    if (right != nullptr) stack.pop_back();
    stack.back() = {nullptr, std::move(result)};
  }
  if (program.refusal) return *program.refusal;
  Operand& last = stack.back();
  if (last.number != nullptr) return *last.number;
  return std::move(last.value);
}

}  // namespace calc
