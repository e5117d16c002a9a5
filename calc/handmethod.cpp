#include "handmethod.h"

#include "alphabet.h"
#include "arithmetic.h"
#include "integer.h"
#include "runs.h"
#include "texts.h"
#include "valuetext.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace calc {

using runs::Add, runs::Decimal, runs::Numeral, runs::Plain;

namespace mp = boost::multiprecision;

namespace {

// --- Linear forms of the unknowns -------------------------------------------

// A value as a linear form: Coefficients[0] + Σ Coefficients[i + 1]·value_i.
using Linear = std::vector<Fraction>;

bool IsConstant(const Linear& form) {
  return std::all_of(form.begin() + 1, form.end(), [](const Fraction& c) { return c.IsZero(); });
}

Linear Scaled(Linear form, const Fraction& by) {
  for (Fraction& c : form) c = Product(c, by);
  return form;
}

// Works out Expression's nodes over linear forms, each number that holds an
// unknown by its form in Base; none where a product of two unknowns, a
// power of one or a refusal stands.
template <class Value, class NumberOf, class Combine>
std::optional<Value> Fold(const Expression& expression, NumberOf numberOf, Combine combine) {
  std::vector<std::optional<Value>> values(expression.nodes.size());
  for (std::size_t i = 0; i < expression.nodes.size(); ++i) {
    const Node& node = expression.nodes[i];
    if (node.op == Op::Number) {
      values[i] = numberOf(expression.numbers[node.left]);
    } else if (node.op == Op::Negate) {
      values[i] = values[node.left] ? combine(Op::Negate, *values[node.left], *values[node.left]) : std::nullopt;
    } else if (values[node.left] && values[node.right]) {
      values[i] = combine(node.op, *values[node.left], *values[node.right]);
    }
    if (!values[i]) return std::nullopt;
  }
  return values.back();
}

std::optional<Fraction> Constant(const NumberLiteral& number) {
  auto value = NumberValue(number);
  if (std::holds_alternative<Refused>(value)) return std::nullopt;
  return std::get<Fraction>(value);
}

std::optional<Linear> LinearOf(const Expression& expression, const Task& task) {
  const std::size_t n = task.unknowns.size() + 1;
  const auto numberOf = [&](const NumberLiteral& number) -> std::optional<Linear> {
    Linear form(n, Fraction{0, 1});
    if (!HoldsUnknown(number)) {
      const std::optional<Fraction> value = Constant(number);
      if (!value) return std::nullopt;
      form[0] = *value;
      return form;
    }
    auto linear = FormOf(number, number.base, task.unknowns);
    if (std::holds_alternative<Refused>(linear)) return std::nullopt;
    const NumberForm& f = std::get<NumberForm>(linear);
    form[0] = f.constant;
    for (const auto& [unknown, weight] : f.terms) form[unknown + 1] = Sum(form[unknown + 1], weight);
    return form;
  };
  const auto combine = [&](Op op, const Linear& a, const Linear& b) -> std::optional<Linear> {
    Linear r(n, Fraction{0, 1});
    switch (op) {
      case Op::Negate: return Scaled(a, {-1, 1});
      case Op::Add:
      case Op::Subtract:
        for (std::size_t i = 0; i < n; ++i) r[i] = op == Op::Add ? Sum(a[i], b[i]) : Difference(a[i], b[i]);
        return r;
      case Op::Multiply:
        if (IsConstant(a)) return Scaled(b, a[0]);
        if (IsConstant(b)) return Scaled(a, b[0]);
        return std::nullopt;
      case Op::Divide:
        if (!IsConstant(b) || b[0].IsZero()) return std::nullopt;
        return Scaled(a, Quotient({1, 1}, b[0]));
      default:
        // A power only of what no unknown touches, within what the
        // calculations work out.
        if (!IsConstant(a) || !IsConstant(b) || !b[0].IsWhole() || mp::abs(b[0].num) > kMaxExponent) return std::nullopt;
        if (a[0].IsZero() && b[0].IsNegative()) return std::nullopt;
        if (PowerWidthAtLeast(a[0], static_cast<std::uint64_t>(mp::abs(b[0].num))) > kMaxBits) return std::nullopt;
        r[0] = Power(a[0], static_cast<std::int64_t>(b[0].num));
        return r;
    }
  };
  if (task.baseName != 0) return std::nullopt;
  return Fold<Linear>(expression, numberOf, combine);
}

// "58055 + 15·x", "1 - x", "0".
void AddLinear(StepLine& line, const Linear& form, const Task& task) {
  bool first = true;
  const auto term = [&](const Fraction& c, const std::u16string& name) {
    if (c.IsZero()) return;
    const Fraction magnitude{mp::abs(c.num), c.den};
    Plain(line, first ? (c.IsNegative() ? u"-" : u"") : (c.IsNegative() ? u" - " : u" + "));
    first = false;
    if (name.empty()) {
      Plain(line, ValueText(magnitude));
    } else if (magnitude == Fraction{1, 1}) {
      Plain(line, name);
    } else {
      Plain(line, Cat({IsOrdinary(magnitude) ? Cat({u"(", ValueText(magnitude), u")"}) : ValueText(magnitude), u"·", name}));
    }
  };
  term(form[0], u"");
  for (std::size_t i = 0; i < task.unknowns.size(); ++i) term(form[i + 1], std::u16string(1, DisplayName(task.unknowns[i].name)));
  if (first) Plain(line, u"0");
}

// A number that holds unknowns as typed, its marks by their names: "123x5₁₅",
// "y27x_p".
void AddUnknownEcho(StepLine& line, const NumberLiteral& number, const Task& task) {
  const auto named = [](std::string digits) {
    std::u16string text;
    for (const char c : digits) text += IsUnknownMark(c) ? DisplayName(c) : static_cast<char16_t>(c);
    return text;
  };
  std::u16string text = named(number.whole.empty() ? "0" : number.whole);
  if (number.point) {
    text += Cat({u",", named(number.fraction)});
    if (!number.period.empty()) text += Cat({u"(", named(number.period), u")"});
  }
  if (number.unknownBase != 0) {
    Plain(line, Cat({text, u"_", std::u16string(1, task.baseName)}));
  } else {
    Numeral(line, text, number.base);
  }
}

// Every number of Task's sides that holds an unknown digit, once each.
std::vector<const NumberLiteral*> NumbersWithDigits(const Task& task, const std::vector<std::size_t>& sides) {
  std::vector<const NumberLiteral*> numbers;
  for (const std::size_t s : sides) {
    for (const NumberLiteral& number : task.sides[s].expression.numbers) {
      if (HoldsUnknown(number) && !number.IsUnknownNumber()) numbers.push_back(&number);
    }
  }
  return numbers;
}

// x such that A·x leaves the remainder T by M: none, every one (a = 0 =
// t), or those leaving X0 by Step.
struct Congruence {
  bool none = false;
  bool every = false;
  Integer x0 = 0;
  Integer step = 1;
};

Congruence SolveCongruence(const Integer& a, const Integer& t, const Integer& m) {
  const Integer g = mp::gcd(a, m);
  if (a == 0) return {t != 0, t == 0, 0, 1};
  if (t % g != 0) return {true, false, 0, 1};
  const Integer step = m / g;
  // The inverse of a/g modulo step, by Euclid's algorithm.
  Integer r0 = step;
  Integer r1 = (a / g) % step;
  Integer s0 = 0;
  Integer s1 = 1;
  while (r1 != 0) {
    const Integer q = r0 / r1;
    r0 = std::exchange(r1, r0 - q * r1);
    s0 = std::exchange(s1, s0 - q * s1);
  }
  Integer x0 = (t / g) * s0 % step;
  if (x0 < 0) x0 += step;
  return {false, false, x0, step};
}

Integer NonNegativeRemainder(const Integer& a, const Integer& m) {
  Integer r = a % m;
  if (r < 0) r += m;
  return r;
}

// The values of unknown U within its range that Pass lets through, listed.
void AddValuesIn(StepPart& part, const Unknown& u, const std::function<bool(const Integer&)>& pass) {
  StepLine line;
  Plain(line, Cat({texts::kHandRangeBefore, DecimalText(u.low), texts::kHandRangeTo, DecimalText(u.high), u": "}));
  std::size_t count = 0;
  for (Integer x = u.low; x <= u.high && count < 2 * kShownEnds; ++x) {
    if (!pass(x)) continue;
    if (count++ > 0) Plain(line, u", ");
    AddNamedValue(line, DisplayName(u.name), DecimalText(x));
  }
  if (count == 0) Plain(line, texts::kHandNone);
  if (count == 2 * kShownEnds) Plain(line, Cat({u", ", texts::kStepsEchoGap}));
  part.lines.push_back(std::move(line));
}

// The remainders' way for one unknown: "109178 mod 14 = 6, 3390 mod 14 = 2;
// 6 + 2·x кратно 14: 2·x mod 14 = 8, x mod 7 = 4".
void AddDivisibility(StepPart& part, const Linear& value, const Integer& by, const Task& task) {
  if (task.unknowns.size() != 1 || !value[0].IsWhole() || !value[1].IsWhole()) return;
  const Unknown& u = task.unknowns.front();
  const std::u16string name(1, DisplayName(u.name));
  const std::u16string m = DecimalText(by);
  const Integer c = NonNegativeRemainder(value[0].num, by);
  const Integer d = NonNegativeRemainder(value[1].num, by);
  StepLine line;
  Plain(line, Cat({DecimalText(value[0].num), u" mod ", m, u" = ", DecimalText(c), u", ", DecimalText(value[1].num),
                   u" mod ", m, u" = ", DecimalText(d), u"; "}));
  Linear remainders{{c, 1}, {d, 1}};
  AddLinear(line, remainders, task);
  Plain(line, Cat({texts::kHandDivisibleBy, m}));
  const Integer t = NonNegativeRemainder(-c, by);
  const Congruence solved = SolveCongruence(d, t, by);
  if (d != 0) Plain(line, Cat({u": ", DecimalText(d), u"·", name, u" mod ", m, u" = ", DecimalText(t)}));
  if (!solved.none && !solved.every && d != 1) {
    Plain(line, Cat({u", ", name, u" mod ", DecimalText(solved.step), u" = ", DecimalText(solved.x0)}));
  }
  part.lines.push_back(std::move(line));
  AddValuesIn(part, u, [&](const Integer& x) {
    return !solved.none && (solved.every || NonNegativeRemainder(x, solved.step) == solved.x0);
  });
}

// An equation of one unknown solved: "(B - D)·x = C - A", "x = 5".
void AddLinearEquation(StepPart& part, const Linear& left, const Linear& right, const Task& task) {
  if (task.unknowns.size() != 1) return;
  const Unknown& u = task.unknowns.front();
  const Fraction a = Difference(left[1], right[1]);
  const Fraction b = Difference(right[0], left[0]);
  StepLine line;
  Linear moved{{0, 1}, a};
  AddLinear(line, moved, task);
  Plain(line, Cat({u" = ", ValueText(b)}));
  if (a.IsZero()) {
    Plain(line, b.IsZero() ? texts::kHandEveryValue : texts::kHandNoValue);
    part.lines.push_back(std::move(line));
    return;
  }
  const Fraction x = Quotient(b, a);
  if (a != Fraction{1, 1}) Plain(line, Cat({u", ", std::u16string(1, DisplayName(u.name)), u" = ", ValueText(x)}));
  part.lines.push_back(std::move(line));
  AddValuesIn(part, u, [&](const Integer& v) { return x.IsWhole() && x.num == v; });
}

// The linear way for unknown digits or a lone number.
bool AddLinearWay(StepPart& part, const Task& task) {
  if (task.baseName != 0 || task.unknowns.empty()) return false;
  std::vector<std::size_t> sides;
  if (task.value) sides.push_back(*task.value);
  const Compare* equation = nullptr;
  for (const Condition& condition : task.conditions) {
    const auto* compare = std::get_if<Compare>(&condition.kind);
    if (compare == nullptr || compare->relation != Relation::Equal) continue;
    if (!HasUnknowns(task.sides[compare->left].expression) && !HasUnknowns(task.sides[compare->right].expression)) continue;
    equation = compare;
    sides.push_back(compare->left);
    sides.push_back(compare->right);
    break;
  }
  std::vector<Linear> forms;
  for (const std::size_t s : sides) {
    std::optional<Linear> form = LinearOf(task.sides[s].expression, task);
    if (!form) return false;
    forms.push_back(std::move(*form));
  }
  const Divisible* divisible = nullptr;
  for (const Condition& condition : task.conditions) {
    if (const auto* d = std::get_if<Divisible>(&condition.kind)) divisible = d;
  }
  if (!(task.value && divisible != nullptr) && equation == nullptr) return false;
  const std::vector<const NumberLiteral*> numbers = NumbersWithDigits(task, sides);
  if (!numbers.empty()) part.lines.push_back({{RunKind::Plain, std::u16string(texts::kHandWeights)}});
  for (const NumberLiteral* number : numbers) {
    const auto form = FormOf(*number, number->base, task.unknowns);
    if (std::holds_alternative<Refused>(form)) return false;
    Linear linear(task.unknowns.size() + 1, Fraction{0, 1});
    linear[0] = std::get<NumberForm>(form).constant;
    for (const auto& [unknown, weight] : std::get<NumberForm>(form).terms) linear[unknown + 1] = weight;
    StepLine line;
    AddUnknownEcho(line, *number, task);
    Plain(line, u" = ");
    AddLinear(line, linear, task);
    part.lines.push_back(std::move(line));
  }
  std::size_t next = 0;
  if (task.value) {
    StepLine line;
    Plain(line, texts::kHandValue);
    AddLinear(line, forms[next], task);
    part.lines.push_back(std::move(line));
    if (divisible != nullptr) AddDivisibility(part, forms[next], divisible->by, task);
    ++next;
  }
  if (equation != nullptr) {
    StepLine line;
    Plain(line, texts::kHandEquation);
    AddLinear(line, forms[next], task);
    Plain(line, u" = ");
    AddLinear(line, forms[next + 1], task);
    part.lines.push_back(std::move(line));
    AddLinearEquation(part, forms[next], forms[next + 1], task);
  }
  return true;
}

// --- Polynomials in the unknown base ----------------------------------------

// Coefficients by power of p, from p⁰.
using Polynomial = std::vector<Fraction>;

Polynomial Trimmed(Polynomial p) {
  while (p.size() > 1 && p.back().IsZero()) p.pop_back();
  return p;
}

// The most a polynomial's degree may grow to in a step.
constexpr std::size_t kMaxDegree = 64;

std::optional<Polynomial> PolynomialOf(const Expression& expression) {
  const auto numberOf = [](const NumberLiteral& number) -> std::optional<Polynomial> {
    if (number.unknownBase == 0) {
      const std::optional<Fraction> value = Constant(number);
      if (!value) return std::nullopt;
      return Polynomial{*value};
    }
    if (number.point || number.whole.size() > kMaxDegree) return std::nullopt;
    const std::vector<unsigned> digits = numeral::DigitValues(number.whole);
    Polynomial p(digits.size(), Fraction{0, 1});
    for (std::size_t k = 0; k < digits.size(); ++k) p[digits.size() - 1 - k] = {digits[k], 1};
    return Trimmed(std::move(p));
  };
  const auto combine = [](Op op, const Polynomial& a, const Polynomial& b) -> std::optional<Polynomial> {
    switch (op) {
      case Op::Negate: {
        Polynomial r = a;
        for (Fraction& c : r) c = Negated(c);
        return r;
      }
      case Op::Add:
      case Op::Subtract: {
        Polynomial r(std::max(a.size(), b.size()), Fraction{0, 1});
        for (std::size_t i = 0; i < a.size(); ++i) r[i] = a[i];
        for (std::size_t i = 0; i < b.size(); ++i) r[i] = op == Op::Add ? Sum(r[i], b[i]) : Difference(r[i], b[i]);
        return Trimmed(std::move(r));
      }
      case Op::Multiply: {
        if (a.size() + b.size() - 1 > kMaxDegree) return std::nullopt;
        Polynomial r(a.size() + b.size() - 1, Fraction{0, 1});
        for (std::size_t i = 0; i < a.size(); ++i) {
          for (std::size_t j = 0; j < b.size(); ++j) r[i + j] = Sum(r[i + j], Product(a[i], b[j]));
        }
        return Trimmed(std::move(r));
      }
      case Op::Divide: {
        if (b.size() != 1 || b[0].IsZero()) return std::nullopt;
        Polynomial r = a;
        for (Fraction& c : r) c = Quotient(c, b[0]);
        return r;
      }
      default: {
        if (b.size() != 1 || !b[0].IsWhole() || b[0].IsNegative() || b[0].num > 16) return std::nullopt;
        const auto e = static_cast<unsigned>(b[0].num);
        if ((a.size() - 1) * e + 1 > kMaxDegree) return std::nullopt;
        Polynomial r{Fraction{1, 1}};
        for (unsigned k = 0; k < e; ++k) {
          Polynomial next(r.size() + a.size() - 1, Fraction{0, 1});
          for (std::size_t i = 0; i < r.size(); ++i) {
            for (std::size_t j = 0; j < a.size(); ++j) next[i + j] = Sum(next[i + j], Product(r[i], a[j]));
          }
          r = Trimmed(std::move(next));
        }
        return r;
      }
    }
  };
  return Fold<Polynomial>(expression, numberOf, combine);
}

// "p² - 3·p - 4".
void AddPolynomial(StepLine& line, const Polynomial& p, char16_t name) {
  bool first = true;
  for (std::size_t k = p.size(); k-- > 0;) {
    const Fraction& c = p[k];
    if (c.IsZero()) continue;
    const Fraction magnitude{mp::abs(c.num), c.den};
    Plain(line, first ? (c.IsNegative() ? u"-" : u"") : (c.IsNegative() ? u" - " : u" + "));
    first = false;
    const bool unit = magnitude == Fraction{1, 1};
    if (k == 0 || !unit) Plain(line, Cat({ValueText(magnitude), k > 0 ? u"·" : u""}));
    if (k > 0) Plain(line, std::u16string(1, name));
    if (k > 1) Add(line, RunKind::Exponent, Decimal(k));
  }
  if (first) Plain(line, u"0");
}

Integer ValueAt(const std::vector<Integer>& p, const Integer& x) {
  Integer value = 0;
  for (std::size_t k = p.size(); k-- > 0;) value = value * x + p[k];
  return value;
}

// The most a free term may be for its divisors to be tried.
const Integer kMaxFreeTerm = Integer(1) << 32;

// The unknown base's way: its equation as a polynomial and the roots.
bool AddPolynomialWay(StepPart& part, const Task& task) {
  if (task.baseName == 0 || !task.unknowns.empty() || task.conditions.empty()) return false;
  const auto* equation = std::get_if<Compare>(&task.conditions.front().kind);
  if (equation == nullptr || equation->relation != Relation::Equal) return false;
  const std::optional<Polynomial> left = PolynomialOf(task.sides[equation->left].expression);
  const std::optional<Polynomial> right = PolynomialOf(task.sides[equation->right].expression);
  if (!left || !right) return false;
  const char16_t p = task.baseName;
  // Whole coefficients: both sides times the denominators' least multiple,
  // the leading one positive.
  Polynomial difference = *left;
  difference.resize(std::max(left->size(), right->size()), Fraction{0, 1});
  for (std::size_t k = 0; k < right->size(); ++k) difference[k] = Difference(difference[k], (*right)[k]);
  difference = Trimmed(std::move(difference));
  Integer scale = 1;
  for (const Fraction& c : difference) scale = scale / mp::gcd(scale, c.den) * c.den;
  if (difference.back().IsNegative()) scale = -scale;
  std::vector<Integer> whole;
  for (const Fraction& c : difference) whole.push_back(c.num * (scale / c.den));
  Polynomial shown;
  for (const Integer& c : whole) shown.push_back({c, 1});

  part.lines.push_back({{RunKind::Plain, std::u16string(texts::kHandPowers)}});
  for (const std::size_t s : {equation->left, equation->right}) {
    for (const NumberLiteral& number : task.sides[s].expression.numbers) {
      if (number.unknownBase == 0) continue;
      StepLine line;
      AddUnknownEcho(line, number, task);
      Plain(line, u" = ");
      AddPolynomial(line, *PolynomialOf(Expression{{number}, {{Op::Number, number.at, 0, 0}}}), p);
      part.lines.push_back(std::move(line));
    }
  }
  StepLine line;
  Plain(line, texts::kHandEquation);
  AddPolynomial(line, *left, p);
  Plain(line, u" = ");
  AddPolynomial(line, *right, p);
  Plain(line, texts::kHandThatIs);
  AddPolynomial(line, shown, p);
  Plain(line, u" = 0");
  part.lines.push_back(std::move(line));
  if (whole.size() == 1) {
    part.lines.push_back({{RunKind::Plain, std::u16string(whole[0] == 0 ? texts::kHandEveryBase : texts::kHandNoBase)}});
    return true;
  }
  // A root 0 for each power of p every term holds; the others divide the
  // free term of what is left.
  std::size_t lowest = 0;
  while (whole[lowest] == 0) ++lowest;
  const Integer free = mp::abs(whole[lowest]);
  std::vector<Integer> roots;
  if (lowest > 0) roots.push_back(0);
  if (free > kMaxFreeTerm) return true;
  const std::vector<Integer> rest(whole.begin() + static_cast<std::ptrdiff_t>(lowest), whole.end());
  for (Integer d = 1; d * d <= free; ++d) {
    if (free % d != 0) continue;
    for (const Integer& divisor : {d, Integer(free / d)}) {
      for (const Integer& root : {Integer(-divisor), divisor}) {
        if (ValueAt(rest, root) == 0 && std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
      }
    }
  }
  std::sort(roots.begin(), roots.end());
  const auto named = [&](const std::vector<Integer>& values) {
    std::u16string text;
    for (const Integer& v : values) text += Cat({text.empty() ? u"" : u", ", std::u16string(1, p), u" = ", DecimalText(v)});
    return text.empty() ? std::u16string(texts::kHandNone) : text;
  };
  part.lines.push_back({{RunKind::Plain, Cat({texts::kHandRootsBefore, DecimalText(free), texts::kHandRootsAfter,
                                             named(roots)})}});
  std::vector<Integer> bases;
  for (const Integer& r : roots) {
    if (r >= task.lowestBase && r <= kBases.greatest) bases.push_back(r);
  }
  part.lines.push_back({{RunKind::Plain, Cat({texts::kHandAboveDigitBefore, Decimal(task.lowestBase - 1u),
                                             texts::kHandAboveDigitAfter, named(bases)})}});
  return true;
}

// --- Columns ----------------------------------------------------------------

// The digits of Number from the lowest, each a known value or an unknown's
// index (marked by Unknown).
struct Digit {
  bool unknown = false;
  unsigned value = 0;
};

std::vector<Digit> DigitsOf(const NumberLiteral& number, const Task& task) {
  std::vector<Digit> digits;
  std::string known;
  for (const char c : number.whole) {
    if (IsUnknownMark(c)) {
      const auto at = std::find_if(task.unknowns.begin(), task.unknowns.end(), [c](const Unknown& u) { return u.name == c; });
      digits.push_back({true, static_cast<unsigned>(at - task.unknowns.begin())});
      continue;
    }
    known += c;
    if (c == ']' || known.front() != '[') {
      digits.push_back({false, numeral::DigitValues(known).front()});
      known.clear();
    }
  }
  std::reverse(digits.begin(), digits.end());
  return digits;
}

// Each column of the first solutions: "Разряд 1 справа: x + 6 = y + 0·12:
// 1 + 6 = 7 + 0·12".
bool AddColumnWay(StepPart& part, const Task& task, const Searched& searched) {
  if (!searched.byColumns || searched.first.empty()) return false;
  const auto& compare = std::get<Compare>(task.conditions.front().kind);
  // The sides' numbers, each with its sign; the column layout is a sum on
  // each side (the search checked that), minus signs taken as they stand.
  struct Term {
    int sign = 1;
    std::vector<Digit> digits;
  };
  std::vector<Term> left;
  std::vector<Term> right;
  std::size_t width = 0;
  const std::function<void(const Expression&, std::size_t, int, std::vector<Term>&)> collect =
      [&](const Expression& e, std::size_t node, int sign, std::vector<Term>& into) {
        const Node& n = e.nodes[node];
        if (n.op == Op::Number) {
          into.push_back({sign, DigitsOf(e.numbers[n.left], task)});
          width = std::max(width, into.back().digits.size());
          return;
        }
        if (n.op == Op::Negate) return collect(e, n.left, -sign, into);
        collect(e, n.left, sign, into);
        collect(e, n.right, n.op == Op::Subtract ? -sign : sign, into);
      };
  const Expression& l = task.sides[compare.left].expression;
  const Expression& r = task.sides[compare.right].expression;
  collect(l, l.nodes.size() - 1, 1, left);
  collect(r, r.nodes.size() - 1, 1, right);
  constexpr std::size_t kSolutionsShown = 3;
  for (std::size_t s = 0; s < std::min(kSolutionsShown, searched.first.size()); ++s) {
    const Assignment& a = searched.first[s].assignment;
    const Integer base = task.baseName != 0 ? Integer(a.base) : Integer(l.numbers.front().base);
    std::u16string head;
    if (task.baseName != 0) head = Cat({std::u16string(1, task.baseName), u" = ", DecimalText(base)});
    for (std::size_t i = 0; i < task.unknowns.size(); ++i) {
      head += Cat({head.empty() ? u"" : u", ", std::u16string(1, DisplayName(task.unknowns[i].name)), u" = ",
                   DecimalText(a.values[i])});
    }
    part.lines.push_back({{RunKind::Plain, Cat({head, u":"})}});
    Integer carry = 0;
    for (std::size_t k = 0; k < width; ++k) {
      // One side of the column: its digits by name and by value, and their sum.
      struct Written {
        std::u16string names;
        std::u16string values;
        Integer sum = 0;

        void Append(int sign, const std::u16string& name, const Integer& value) {
          const std::u16string_view joint = names.empty() ? (sign < 0 ? u"-" : u"") : (sign < 0 ? u" - " : u" + ");
          names += Cat({joint, name});
          values += Cat({joint, DecimalText(value)});
          sum += sign * value;
        }
      };
      const auto written = [&](const std::vector<Term>& terms) {
        Written side;
        for (const Term& term : terms) {
          if (k >= term.digits.size()) continue;
          const Digit& d = term.digits[k];
          const Integer v = d.unknown ? a.values[d.value] : Integer(d.value);
          side.Append(term.sign, d.unknown ? std::u16string(1, DisplayName(task.unknowns[d.value].name)) : Decimal(d.value),
                      v);
        }
        return side;
      };
      Written into = written(left);
      const Written from = written(right);
      // The carry into the column joins its left side.
      if (carry != 0) into.Append(1, DecimalText(carry), carry);
      const auto shown = [](const std::u16string& text) { return text.empty() ? std::u16string(u"0") : text; };
      const Integer out = (into.sum - from.sum) / base;
      const std::u16string carried = Cat({u" + ", DecimalText(out), u"·", DecimalText(base)});
      part.lines.push_back({{RunKind::Plain, Cat({texts::kHandColumnBefore, Decimal(k + 1), texts::kHandColumnAfter,
                                                 shown(into.names), u" = ", shown(from.names), carried, u": ",
                                                 shown(into.values), u" = ", shown(from.values), carried})}});
      carry = out;
    }
  }
  return true;
}

}  // namespace

void AddNamedValue(StepLine& line, char16_t name, std::u16string_view value) {
  const std::u16string n(1, name);
  runs::Spoken(line, RunKind::Plain, Cat({n, u" = ", value}), Cat({n, u" ", texts::kStepsSaidEquals, u" ", value}));
}

std::optional<StepPart> HandMethodPart(const Task& task, const Searched& searched) {
  StepPart part{std::u16string(texts::kHandHeading), {}};
  if (!AddColumnWay(part, task, searched) && !AddPolynomialWay(part, task) && !AddLinearWay(part, task)) {
    return std::nullopt;
  }
  return part;
}

}  // namespace calc
