#include "arithmetic.h"

#include "alphabet.h"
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

// How wide a number's digits may be before they are reduced: the value is
// judged by its own width once reduced, but a period of 0,(f…f)₁₆ or
// 0,0(1…1)₂ is built as (base^n - 1)·base^m over a numerator as wide before
// it comes down to 1 or 1/2; beyond twice the limit no such reduction is
// tried, as nothing typed by hand needs it.
constexpr std::size_t kMaxDigitsBits = 2 * kMaxBits + 64;

// Whether Digits digits of Base are sure to be wider than the digits may be.
bool SurelyTooWide(std::size_t digits, Radix base) {
  // 1 followed by D-1 zeros is the least such value: (D-1)·log2(base) + 1 bits.
  return digits > 0 && static_cast<double>(digits - 1) * std::log2(static_cast<double>(base)) + 1 >
                           static_cast<double>(kMaxDigitsBits) + 0.5;
}

Refused TooWide(std::size_t at) { return {Refusal::TooWide, at}; }

// Divides Num and Den, a power of Base, by the primes of Base they share.
void ReduceByBase(Integer& num, Integer& den, Radix base) {
  for (const unsigned prime : numeral::PrimesOf(base)) {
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
    // Counted in digits: beyond base 36 one may take several characters.
    std::size_t places = numeral::DigitCount(number.fraction);
    while (places > 0 && digits.back() == '0') {
      digits.pop_back();
      --places;
    }
    const std::string_view significant = WithoutLeadingZeros(digits);
    if (SurelyTooWide(numeral::DigitCount(significant), base) || SurelyTooWide(places + 1, base)) {
      return TooWide(number.at);
    }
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
  const std::size_t n = numeral::DigitCount(number.period);
  const std::size_t m = numeral::DigitCount(number.fraction);
  const std::string_view significant = WithoutLeadingZeros(through);
  if (SurelyTooWide(numeral::DigitCount(significant), base) || SurelyTooWide(n + m + 1, base)) return TooWide(number.at);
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
  if (base.IsZero() && exponent.IsNegative()) return Refused{Refusal::ZeroToNegativePower, at};
  // 0, 1 and -1 keep their width in every power, however large.
  if (base.IsWhole() && (base.IsZero() || mp::abs(base.num) == 1)) {
    if (exponent.IsZero()) return Fraction{1, 1};
    const bool odd = bit_test(exponent.num, 0);
    return base.IsNegative() && !odd ? Fraction{1, 1} : base;
  }
  if (BitWidth(exponent.num) > 17 || mp::abs(exponent.num) > kMaxExponent) return Refused{Refusal::HugeExponent, at};
  const auto e = static_cast<std::int64_t>(exponent.num);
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

// The work of one operation, roughly as it grows with its operands' widths:
// a product or a quotient of whole numbers as the product of their widths
// (a long number times a short one is cheap), a power as the square of its
// result, and a fraction's reduction as the square of both widths.
double WorkOf(Op op, const Fraction& left, const Fraction& right) {
  const bool reduces = !left.IsWhole() || !right.IsWhole();
  if (op != Op::Multiply && op != Op::Divide && op != Op::Power && !reduces) return 0;
  const auto leftWidth = static_cast<double>(Width(left) + 64);
  const auto rightWidth = static_cast<double>(Width(right) + 64);
  if (op == Op::Power && right.IsWhole() && BitWidth(right.num) <= 17) {
    const double width = std::min(static_cast<double>(kMaxBits),
                                  static_cast<double>(Width(left)) *
                                      std::abs(static_cast<double>(static_cast<std::int64_t>(right.num)))) +
                         64;
    return width * width;
  }
  if (reduces || op == Op::Power) return (leftWidth + rightWidth) * (leftWidth + rightWidth);
  return leftWidth * rightWidth;
}

// A value waiting for its operation: a number of the program, read where
// it stands, or a value worked out.
struct Operand {
  const Fraction* number = nullptr;
  Fraction value;

  [[nodiscard]] const Fraction& operator*() const { return number != nullptr ? *number : value; }
};

}  // namespace

std::variant<Fraction, Refused> ValueOf(const Program& program, Trace* trace, double* spent) {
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
      const double cost = WorkOf(step.op, left, *right);
      work += cost;
      if (spent != nullptr) *spent += cost;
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

namespace {

// A part of a program being hoisted: where its code starts, and whether a
// number that varies stands in it.
struct Part {
  std::size_t start = 0;
  bool varies = false;
};

}  // namespace

std::variant<Program, Refused> Hoisted(const Program& program, const std::vector<bool>& varies) {
  if (program.refusal) return *program.refusal;
  Program hoisted;
  hoisted.numbers = program.numbers;
  hoisted.code.reserve(program.code.size());
  std::vector<Part> parts;
  std::optional<Refused> refusal;
  // Works out the code from Start to End (a part that does not vary) and
  // puts one number for it there.
  const auto fold = [&](std::size_t start, std::size_t end) {
    if (end - start == 1 && hoisted.code[start].op == Op::Number && !hoisted.code[start].negated) return;
    Program part;
    for (std::size_t i = start; i < end; ++i) {
      Instruction step = hoisted.code[i];
      if (step.op == Op::Number) {
        part.numbers.push_back(hoisted.numbers[step.number]);
        step.number = part.numbers.size() - 1;
      } else {
        ++part.operations;
      }
      part.code.push_back(step);
    }
    auto value = ValueOf(part);
    if (auto* refused = std::get_if<Refused>(&value)) {
      if (!refusal) refusal = *refused;
      return;
    }
    hoisted.numbers.push_back(std::move(std::get<Fraction>(value)));
    const Instruction number{Op::Number, false, hoisted.code[end - 1].at, hoisted.numbers.size() - 1};
    hoisted.code.erase(hoisted.code.begin() + static_cast<std::ptrdiff_t>(start + 1),
                       hoisted.code.begin() + static_cast<std::ptrdiff_t>(end));
    hoisted.code[start] = number;
  };
  for (const Instruction& step : program.code) {
    if (step.op == Op::Number) {
      parts.push_back({hoisted.code.size(), varies[step.number]});
      hoisted.code.push_back(step);
      continue;
    }
    if (step.op == Op::Negate) {
      hoisted.code.push_back(step);
      continue;
    }
    const Part right = parts.back();
    parts.pop_back();
    const Part left = parts.back();
    if (left.varies || right.varies) {
      // The right part first: the left one's end is where it starts.
      if (!right.varies) fold(right.start, hoisted.code.size());
      if (!left.varies) fold(left.start, right.start);
      parts.back().varies = true;
    }
    hoisted.code.push_back(step);
    if (refusal) return *refusal;
  }
  if (!parts.empty() && !parts.back().varies) fold(0, hoisted.code.size());
  if (refusal) return *refusal;
  hoisted.operations = static_cast<std::size_t>(
      std::count_if(hoisted.code.begin(), hoisted.code.end(), [](const Instruction& step) { return step.op != Op::Number; }));
  return hoisted;
}

std::optional<std::int64_t> WordOf(const Fraction& value) {
  if (!value.IsWhole() || value.num > INT64_MAX || value.num < INT64_MIN) return std::nullopt;
  return static_cast<std::int64_t>(value.num);
}

namespace {

// Base^Exponent when it fits; 0, 1 and -1 keep their width in any power.
std::optional<std::int64_t> WordPower(std::int64_t base, std::int64_t exponent) {
  if (base == 0) return exponent == 0 ? 1 : exponent > 0 ? std::optional<std::int64_t>(0) : std::nullopt;
  if (base == 1) return 1;
  if (base == -1) return exponent % 2 == 0 ? 1 : -1;
  // Any other base passes 64 bits beyond the 63rd power.
  if (exponent < 0 || exponent > 63) return std::nullopt;
  std::int64_t power = 1;
  for (std::int64_t i = 0; i < exponent; ++i) {
    if (__builtin_mul_overflow(power, base, &power)) return std::nullopt;
  }
  return power;
}

}  // namespace

std::optional<std::int64_t> WordValueOf(const Program& program, std::span<const std::optional<std::int64_t>> words,
                                        std::vector<std::int64_t>& stack) {
  if (program.refusal) return std::nullopt;
  // The compiler's checked arithmetic, one instruction each, where the
  // exact numbers would allocate and loop.
  stack.clear();
  for (const Instruction& step : program.code) {
    if (step.op == Op::Number) {
      const std::optional<std::int64_t>& word = words[step.number];
      if (!word) return std::nullopt;
      std::int64_t value = *word;
      if (step.negated && __builtin_sub_overflow(std::int64_t{0}, value, &value)) return std::nullopt;
      stack.push_back(value);
      continue;
    }
    std::int64_t& left = step.op == Op::Negate ? stack.back() : stack[stack.size() - 2];
    const std::int64_t right = stack.back();
    bool overflow = false;
    switch (step.op) {
      case Op::Negate: overflow = __builtin_sub_overflow(std::int64_t{0}, left, &left); break;
      case Op::Add: overflow = __builtin_add_overflow(left, right, &left); break;
      case Op::Subtract: overflow = __builtin_sub_overflow(left, right, &left); break;
      case Op::Multiply: overflow = __builtin_mul_overflow(left, right, &left); break;
      case Op::Divide:
        if (right == 0 || (right == -1 && left == INT64_MIN) || left % right != 0) return std::nullopt;
        left /= right;
        break;
      default: {
        const std::optional<std::int64_t> power = WordPower(left, right);
        if (!power) return std::nullopt;
        left = *power;
        break;
      }
    }
    if (overflow) return std::nullopt;
    if (step.op != Op::Negate) stack.pop_back();
  }
  return stack.back();
}

}  // namespace calc
