#include "solving.h"

#include "alphabet.h"
#include "arithmetic.h"
#include "integer.h"
#include "valuetext.h"
#include "operations.h"
#include "reader.h"
#include "listed.h"
#include "runs.h"
#include "texts.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace calc {

using runs::Decimal, runs::Numeral, runs::Plain;

namespace {

enum class Relation : std::uint8_t { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual };

// A relation sign at Text[At]: its kind and its length, or none.
std::optional<std::pair<Relation, std::size_t>> RelationAt(std::u16string_view text, std::size_t at) {
  const std::u16string_view rest = text.substr(at);
  if (rest.starts_with(u"<=")) return std::pair{Relation::LessEqual, 2};
  if (rest.starts_with(u">=")) return std::pair{Relation::GreaterEqual, 2};
  if (rest.starts_with(u"!=")) return std::pair{Relation::NotEqual, 2};
  switch (rest.front()) {
    case u'≤': return std::pair{Relation::LessEqual, 1};
    case u'≥': return std::pair{Relation::GreaterEqual, 1};
    case u'≠': return std::pair{Relation::NotEqual, 1};
    case u'<': return std::pair{Relation::Less, 1};
    case u'>': return std::pair{Relation::Greater, 1};
    case u'=': return std::pair{Relation::Equal, 1};
    default: return std::nullopt;
  }
}

bool Holds(Relation relation, int order) {
  switch (relation) {
    case Relation::Equal: return order == 0;
    case Relation::NotEqual: return order != 0;
    case Relation::Less: return order < 0;
    case Relation::Greater: return order > 0;
    case Relation::LessEqual: return order <= 0;
    default: return order >= 0;
  }
}

std::u16string_view SignOf(Relation relation) {
  static constexpr std::array<std::u16string_view, 6> kSigns{u" = ", u" ≠ ", u" < ", u" > ", u" ≤ ", u" ≥ "};
  return kSigns[static_cast<std::size_t>(relation)];
}

int Order(const Fraction& a, const Fraction& b) {
  const Integer left = a.num * b.den;
  const Integer right = b.num * a.den;
  return left < right ? -1 : (left > right ? 1 : 0);
}

// Thrown from inside the reading of a task and caught once where it starts.
struct Stop {
  Mistake mistake;
};

[[noreturn]] void Fail(std::u16string what, std::size_t at) { throw Stop{{std::move(what), at}}; }

// One value of every unknown: the base first, then the digits and the
// number by name.
struct Assignment {
  std::map<char, std::int64_t> values;
  Radix base = 0;
};

// An expression of the task, read with unknowns, prepared once; the numbers
// that hold an unknown are worked out again for each candidate.
struct Side {
  std::size_t at = 0;  // where it starts in the task
  Expression expression;
  Program program;
  std::vector<std::size_t> dependent;
};


// Number with its unknowns given their values.
std::variant<Fraction, Refused> ValueWith(const NumberLiteral& number, const Assignment& a) {
  if (number.IsUnknownNumber()) return Fraction{Integer(a.values.at(number.whole[0])), 1};
  NumberLiteral known = number;
  if (known.unknownBase != 0) known.base = a.base;
  for (std::string* digits : {&known.whole, &known.fraction, &known.period}) {
    std::string spelled;
    for (const char c : *digits) {
      if (IsUnknownMark(c)) {
        numeral::AppendDigit(spelled, static_cast<unsigned>(a.values.at(c)), known.base);
      } else {
        spelled += c;
      }
    }
    *digits = std::move(spelled);
  }
  return NumberValue(known);
}

Side ReadSide(std::u16string_view text, std::size_t at) {
  auto read = ReadExpression(text, true);
  if (auto* mistake = std::get_if<Mistake>(&read)) Fail(std::move(mistake->what), mistake->at + at);
  Side side{at, std::move(std::get<Expression>(read)), {}, {}};
  if (side.expression.nodes.empty()) {
    Fail(Cat({texts::kCalcAfterBefore, at > 0 ? u";" : u"", texts::kCalcNumberMissing}), at > 0 ? at - 1 : 0);
  }
  // Prepared with every unknown as 0 in base 2, which only holds the place.
  Expression placeholder = side.expression;
  for (std::size_t i = 0; i < placeholder.numbers.size(); ++i) {
    NumberLiteral& number = placeholder.numbers[i];
    if (!HoldsUnknown(number)) continue;
    side.dependent.push_back(i);
    if (number.unknownBase != 0) number.base = kBases.least;
    for (std::string* digits : {&number.whole, &number.fraction, &number.period}) {
      std::replace_if(digits->begin(), digits->end(), IsUnknownMark, '0');
    }
    if (number.unknownBase != 0) std::replace_if(number.whole.begin(), number.whole.end(), [](char c) { return c > '1'; }, '0');
  }
  side.program = ProgramOf(placeholder);
  return side;
}

std::optional<Fraction> Work(Side& side, const Assignment& a) {
  for (const std::size_t k : side.dependent) {
    auto value = ValueWith(side.expression.numbers[k], a);
    if (std::holds_alternative<Refused>(value)) return std::nullopt;
    side.program.numbers[k] = std::move(std::get<Fraction>(value));
  }
  auto value = ValueOf(side.program);
  if (std::holds_alternative<Refused>(value)) return std::nullopt;
  return std::move(std::get<Fraction>(value));
}

// "кратно 14", "делится на 14", "⋮ 14".
struct Divisible {
  Integer by;
};

// "цифр «0» = 71", "цифр = 12", "сумма цифр = 30", "цифр 0 = max".
struct Count {
  enum class What : std::uint8_t { Digit, All, Sum } what = What::All;
  unsigned digit = 0;
  Radix base = 0;  // 0: the answer's base
  Relation relation = Relation::Equal;
  Integer than;
  int extreme = 0;  // 1 for max, -1 for min
};

struct Compare {
  std::size_t left = 0;  // sides
  Relation relation = Relation::Equal;
  std::size_t right = 0;
};

struct Condition {
  std::variant<Compare, Divisible, Count> kind;
  std::u16string text;
};

struct Task {
  std::vector<Side> sides;
  std::optional<std::size_t> value;  // the side whose value the answer is
  std::vector<Condition> conditions;
};

std::u16string Trim(std::u16string_view text, std::size_t& at) {
  std::size_t first = 0;
  while (first < text.size() && (text[first] == u' ' || text[first] == u'\u00A0')) ++first;
  std::size_t last = text.size();
  while (last > first && (text[last - 1] == u' ' || text[last - 1] == u'\u00A0')) --last;
  at += first;
  return std::u16string(text.substr(first, last - first));
}

Integer WholeOf(std::u16string_view text, std::size_t at) {
  auto read = ReadExpression(text);
  if (auto* mistake = std::get_if<Mistake>(&read)) Fail(std::move(mistake->what), mistake->at + at);
  const Expression& expression = std::get<Expression>(read);
  if (expression.nodes.empty()) Fail(std::u16string(texts::kSolveNumberExpected), at);
  auto value = ValueOf(ProgramOf(expression));
  if (auto* refused = std::get_if<Refused>(&value)) Fail(MistakeOf(*refused).what, at);
  const Fraction& whole = std::get<Fraction>(value);
  if (!whole.IsWhole()) Fail(std::u16string(texts::kSolveNumberExpected), at);
  return whole.num;
}

// Reads the count's relation and what it is compared with.
void ReadCountRelation(Count& count, std::u16string_view text, std::size_t at) {
  std::size_t i = 0;
  while (i < text.size() && !RelationAt(text, i)) ++i;
  if (i == text.size()) Fail(std::u16string(texts::kSolveRelationMissing), at + text.size());
  const auto [relation, length] = *RelationAt(text, i);
  count.relation = relation;
  std::size_t restAt = at + i + length;
  const std::u16string rest = Trim(text.substr(i + length), restAt);
  if (rest == u"max" || rest == u"min" || rest == u"макс" || rest == u"мин") {
    if (relation != Relation::Equal) Fail(std::u16string(texts::kSolveExtremeEquals), at + i);
    count.extreme = rest.front() == u'm' ? (rest == u"max" ? 1 : -1) : (rest == u"макс" ? 1 : -1);
    return;
  }
  count.than = WholeOf(rest, restAt);
}

// A count condition, or none when Text is not one.
std::optional<Count> ReadCount(std::u16string_view text, std::size_t at) {
  Count count;
  std::size_t rest = 0;
  const auto starts = [&](std::u16string_view word) {
    if (!text.starts_with(word)) return false;
    rest = word.size();
    return true;
  };
  if (starts(u"сумма цифр")) {
    count.what = Count::What::Sum;
  } else if (starts(u"нулей")) {
    count.what = Count::What::Digit;
  } else if (starts(u"единиц")) {
    count.what = Count::What::Digit;
    count.digit = 1;
  } else if (starts(u"цифр")) {
    std::size_t i = rest;
    while (i < text.size() && text[i] == u' ') ++i;
    const bool quoted = i < text.size() && text[i] == u'«';
    if (quoted) ++i;
    if (i < text.size() && ((text[i] >= u'0' && text[i] <= u'9') || (text[i] >= u'a' && text[i] <= u'z'))) {
      count.what = Count::What::Digit;
      count.digit = text[i] <= u'9' ? text[i] - u'0' : text[i] - u'a' + 10;
      rest = i + 1;
      if (quoted) {
        if (rest >= text.size() || text[rest] != u'»') Fail(std::u16string(texts::kSolveQuoteUnclosed), at + i - 1);
        ++rest;
      }
    }
  } else {
    return std::nullopt;
  }
  // "в системе 7" or "_7" names the base of the count.
  std::size_t i = rest;
  while (i < text.size() && text[i] == u' ') ++i;
  const std::u16string_view after = text.substr(i);
  std::size_t digitsAt = std::u16string_view::npos;
  if (after.starts_with(u"в системе")) digitsAt = i + std::u16string_view(u"в системе").size();
  if (after.starts_with(u"_")) digitsAt = i + 1;
  if (digitsAt != std::u16string_view::npos) {
    while (digitsAt < text.size() && text[digitsAt] == u' ') ++digitsAt;
    unsigned base = 0;
    std::size_t end = digitsAt;
    while (end < text.size() && text[end] >= u'0' && text[end] <= u'9' && base < 1000) base = base * 10 + (text[end++] - u'0');
    if (base < kBases.least || base > kBases.greatest) Fail(Cat({texts::kCalcBaseBefore, Decimal(base), texts::kCalcBaseAfter}), at + digitsAt);
    count.base = static_cast<Radix>(base);
    rest = end;
  }
  ReadCountRelation(count, text.substr(rest), at + rest);
  return count;
}

std::optional<Divisible> ReadDivisible(std::u16string_view text, std::size_t at) {
  for (const std::u16string_view word : {u"кратно", u"делится на", u"⋮"}) {
    if (!text.starts_with(word)) continue;
    const Integer by = WholeOf(text.substr(word.size()), at + word.size());
    if (by <= 0) Fail(std::u16string(texts::kSolveDivisorPositive), at + word.size());
    return Divisible{by};
  }
  return std::nullopt;
}

// Reads a relation chain "1 <= x <= 2030" into its sides and comparisons.
void ReadRelations(Task& task, std::u16string_view text, std::size_t at, bool first) {
  std::vector<std::pair<std::size_t, std::size_t>> pieces;  // begin, end
  std::vector<Relation> relations;
  std::size_t begin = 0;
  for (std::size_t i = 0; i < text.size();) {
    if (const auto found = RelationAt(text, i)) {
      pieces.emplace_back(begin, i);
      relations.push_back(found->first);
      i += found->second;
      begin = i;
    } else {
      ++i;
    }
  }
  pieces.emplace_back(begin, text.size());
  std::vector<std::size_t> sides;
  for (const auto& [b, e] : pieces) {
    if (b == e || text.substr(b, e - b).find_first_not_of(u' ') == std::u16string_view::npos) {
      Fail(std::u16string(texts::kSolveSideMissing), at + b);
    }
    task.sides.push_back(ReadSide(text.substr(b, e - b), at + b));
    sides.push_back(task.sides.size() - 1);
  }
  if (relations.empty()) {
    if (!first) Fail(std::u16string(texts::kSolveNotACondition), at);
    task.value = sides.front();
    return;
  }
  for (std::size_t i = 0; i < relations.size(); ++i) {
    std::size_t unused = 0;
    task.conditions.push_back({Compare{sides[i], relations[i], sides[i + 1]},
                               Trim(text.substr(pieces[i].first, pieces[i + 1].second - pieces[i].first), unused)});
  }
}

Task ReadTask(std::u16string_view text) {
  Task task;
  std::size_t begin = 0;
  for (bool first = true; begin <= text.size(); first = false) {
    std::size_t end = text.find(u';', begin);
    if (end == std::u16string_view::npos) end = text.size();
    std::size_t at = begin;
    const std::u16string part = Trim(text.substr(begin, end - begin), at);
    if (part.empty()) Fail(std::u16string(first ? texts::kSolveExpressionMissing : texts::kSolveConditionMissing), at);
    if (!first) {
      if (auto count = ReadCount(part, at)) {
        task.conditions.push_back({std::move(*count), part});
      } else if (auto divisible = ReadDivisible(part, at)) {
        task.conditions.push_back({std::move(*divisible), part});
      } else {
        ReadRelations(task, part, at, false);
      }
    } else {
      ReadRelations(task, part, at, true);
    }
    if (end == text.size()) break;
    begin = end + 1;
  }
  return task;
}

// What an unknown ranges over, as far as it is known before the search.
struct Unknown {
  char name = 0;
  bool number = false;   // a lone number, bounded by the conditions
  Radix base = 0;        // the smallest base of a number where it is a digit; 0 when under the unknown base
  bool underUnknown = false;
  std::optional<Integer> low;
  std::optional<Integer> high;
  std::size_t at = 0;
};

char16_t DisplayName(char name) { return static_cast<char16_t>(name - 'A' + 'a'); }

struct Unknowns {
  std::vector<Unknown> digits;  // and the number, in the order of their names
  char16_t baseName = 0;
  unsigned lowestBase = kBases.least;  // above the largest digit written under it
};

Unknowns UnknownsOf(const Task& task) {
  std::map<char, Unknown> found;
  Unknowns unknowns;
  for (const Side& side : task.sides) {
    for (const NumberLiteral& number : side.expression.numbers) {
      if (number.unknownBase != 0) {
        if (unknowns.baseName != 0 && unknowns.baseName != number.unknownBase) {
          Fail(std::u16string(texts::kSolveTwoBases), number.at);
        }
        unknowns.baseName = number.unknownBase;
        for (const std::string* digits : {&number.whole, &number.fraction, &number.period}) {
          std::string known = *digits;
          std::erase_if(known, IsUnknownMark);
          for (const unsigned d : numeral::DigitValues(known)) {
            unknowns.lowestBase = std::max(unknowns.lowestBase, d + 1);
          }
        }
      }
      if (number.IsUnknownNumber()) {
        Unknown& u = found[number.whole[0]];
        u.name = number.whole[0];
        u.at = number.at;
        if (u.base == 0 && !u.underUnknown) u.number = true;
        continue;
      }
      for (const std::string* digits : {&number.whole, &number.fraction, &number.period}) {
        for (const char c : *digits) {
          if (!IsUnknownMark(c)) continue;
          Unknown& u = found[c];
          u.name = c;
          u.at = number.at;
          u.number = false;
          if (number.unknownBase != 0) {
            u.underUnknown = true;
          } else {
            u.base = u.base == 0 ? number.base : std::min(u.base, number.base);
          }
        }
      }
    }
  }
  for (auto& [name, u] : found) unknowns.digits.push_back(u);
  return unknowns;
}

// Narrows a lone number's range by the conditions that compare it with a
// value of no unknown: "x <= 2030", "1 ≤ x".
void Bound(Task& task, Unknowns& unknowns) {
  for (const Condition& condition : task.conditions) {
    const auto* compare = std::get_if<Compare>(&condition.kind);
    if (compare == nullptr) continue;
    const auto lone = [&](std::size_t side) -> Unknown* {
      const Expression& e = task.sides[side].expression;
      if (e.nodes.size() != 1 || !e.numbers.front().IsUnknownNumber()) return nullptr;
      for (Unknown& u : unknowns.digits) {
        if (u.name == e.numbers.front().whole[0] && u.number) return &u;
      }
      return nullptr;
    };
    const auto constant = [&](std::size_t side) -> std::optional<Fraction> {
      if (!task.sides[side].dependent.empty()) return std::nullopt;
      auto value = ValueOf(task.sides[side].program);
      if (std::holds_alternative<Refused>(value)) return std::nullopt;
      return std::get<Fraction>(value);
    };
    Relation relation = compare->relation;
    Unknown* u = lone(compare->left);
    std::optional<Fraction> c = constant(compare->right);
    if (u == nullptr) {
      u = lone(compare->right);
      c = constant(compare->left);
      // "c < x" is "x > c".
      static constexpr std::array<Relation, 6> kMirror{Relation::Equal, Relation::NotEqual, Relation::Greater,
                                                       Relation::Less, Relation::GreaterEqual, Relation::LessEqual};
      relation = kMirror[static_cast<std::size_t>(relation)];
    }
    if (u == nullptr || !c) continue;
    // The whole numbers x may be: floor and ceiling of the fraction.
    Integer floor = c->num / c->den;
    if (c->num < 0 && floor * c->den != c->num) floor -= 1;
    const Integer ceiling = floor * c->den == c->num ? floor : floor + 1;
    const auto lower = [&](Integer value) { u->low = u->low ? std::max(*u->low, value) : value; };
    const auto upper = [&](Integer value) { u->high = u->high ? std::min(*u->high, value) : value; };
    switch (relation) {
      case Relation::Equal: lower(ceiling); upper(floor); break;
      case Relation::Less: upper(ceiling - 1); break;
      case Relation::LessEqual: upper(floor); break;
      case Relation::Greater: lower(floor + 1); break;
      case Relation::GreaterEqual: lower(ceiling); break;
      default: break;
    }
  }
}

std::u16string Plural(std::uint64_t count, std::u16string_view one, std::u16string_view few, std::u16string_view many) {
  const std::uint64_t last = count % 10;
  const std::uint64_t lastTwo = count % 100;
  if (last == 1 && lastTwo != 11) return std::u16string(one);
  if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return std::u16string(few);
  return std::u16string(many);
}

std::u16string Named(const Unknowns& unknowns, const Assignment& a) {
  std::u16string text;
  if (unknowns.baseName != 0) text += Cat({std::u16string(1, unknowns.baseName), u" = ", Decimal(a.base)});
  for (const Unknown& u : unknowns.digits) {
    if (!text.empty()) text += u", ";
    text += Cat({std::u16string(1, DisplayName(u.name)), u" = ", DecimalText(Integer(a.values.at(u.name)))});
  }
  return text;
}

// The value as the answer's base writes it, cut to its ends when long.
void ValueRun(StepLine& line, const Fraction& value, Radix target) {
  if (!value.IsWhole()) {
    Plain(line, ValueText(value));
    return;
  }
  Numeral(line, Cat({value.IsNegative() ? u"-" : u"", Shortened(numeral::DigitsIn(value.num, target))}), target);
}

struct Solution {
  Assignment assignment;
  std::optional<Fraction> value;
};

// The figures of the conditions for one candidate, and whether all hold;
// Extreme is the figure of a max/min count, judged after the search.
struct Judged {
  bool holds = true;
  std::u16string figures;
  std::optional<Integer> extreme;
};

Judged Judge(Task& task, const Assignment& a, const std::optional<Fraction>& value, Radix target) {
  Judged judged;
  for (const Condition& condition : task.conditions) {
    std::u16string figure;
    bool holds = false;
    if (const auto* compare = std::get_if<Compare>(&condition.kind)) {
      const auto left = Work(task.sides[compare->left], a);
      const auto right = Work(task.sides[compare->right], a);
      holds = left && right && Holds(compare->relation, Order(*left, *right));
      if (left && right) figure = Cat({ValueText(*left), SignOf(compare->relation), ValueText(*right)});
    } else if (const auto* divisible = std::get_if<Divisible>(&condition.kind)) {
      if (value && value->IsWhole()) {
        const Integer remainder = value->num % divisible->by;
        holds = remainder == 0;
        figure = Cat({texts::kSolveRemainder, DecimalText(remainder)});
      }
    } else if (value && value->IsWhole()) {
      const Count& count = std::get<Count>(condition.kind);
      const std::string digits = numeral::DigitsIn(value->num, count.base != 0 ? count.base : target);
      Integer figureValue = 0;
      for (const unsigned d : numeral::DigitValues(digits)) {
        if (count.what == Count::What::All || (count.what == Count::What::Digit && d == count.digit)) figureValue += 1;
        if (count.what == Count::What::Sum) figureValue += d;
      }
      figure = DecimalText(figureValue);
      if (count.extreme != 0) {
        holds = true;
        judged.extreme = count.extreme > 0 ? figureValue : -figureValue;
      } else {
        holds = Holds(count.relation, figureValue < count.than ? -1 : (figureValue > count.than ? 1 : 0));
      }
    }
    judged.holds = judged.holds && holds;
    judged.figures += Cat({u"; ", condition.text, u": ", figure.empty() ? u"—" : figure});
  }
  return judged;
}

}  // namespace

bool PosesTask(std::u16string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u';' || RelationAt(text, i)) return true;
  }
  return false;
}

Calculation Solve(std::u16string_view text, Radix target, const SearchControl& control) {
  Task task;
  Unknowns unknowns;
  try {
    task = ReadTask(text);
    unknowns = UnknownsOf(task);
    Bound(task, unknowns);
  } catch (const Stop& stop) {
    return MistakeShown(text, stop.mistake);
  }
  Calculation calculation;
  // The ranges, each known before the search: a digit below its base, the
  // base above its largest digit, the number between its bounds.
  std::vector<std::pair<Integer, Integer>> ranges;
  for (const Unknown& u : unknowns.digits) {
    if (u.number) {
      if (!u.high || !u.low) {
        if (u.low || !u.high) {
          return MistakeShown(text, {Cat({texts::kSolveUnboundedBefore, std::u16string(1, DisplayName(u.name)),
                                          texts::kSolveUnboundedAbove}),
                                     u.at});
        }
      }
      ranges.emplace_back(u.low ? *u.low : Integer(1), *u.high);
    } else {
      ranges.emplace_back(0, u.base != 0 ? Integer(u.base - 1) : Integer(kBases.greatest - 1));
    }
  }
  const unsigned firstBase = unknowns.baseName != 0 ? unknowns.lowestBase : 0;
  const unsigned lastBase = unknowns.baseName != 0 ? kBases.greatest : 0;
  // How many candidates: for each base, the product of the digits' ranges.
  Integer total = 0;
  for (unsigned p = firstBase; p <= lastBase; ++p) {
    Integer product = 1;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
      Integer high = ranges[i].second;
      if (unknowns.baseName != 0 && unknowns.digits[i].underUnknown) high = std::min(high, Integer(p - 1));
      product *= high >= ranges[i].first ? Integer(high - ranges[i].first + 1) : Integer(0);
    }
    total += product;
    if (unknowns.baseName == 0) break;
  }
  if (unknowns.digits.empty() && unknowns.baseName == 0) {
    return MistakeShown(text, {std::u16string(texts::kSolveNoUnknown), 0});
  }
  if (total > kMaxCandidates) {
    return MistakeShown(text, {Cat({texts::kSolveTooManyBefore, DecimalText(total), texts::kSolveTooManyAfter}), 0});
  }
  const auto count = static_cast<std::uint64_t>(total);
  if (control.total != nullptr) control.total->store(count);

  // The first and the last solutions, kept to be named.
  std::vector<Solution> first;
  std::deque<Solution> last;
  std::uint64_t solved = 0;
  std::optional<Integer> best;
  std::vector<StepLine> table;
  std::uint64_t tried = 0;
  constexpr std::size_t kShownEnds = 10;
  std::vector<StepLine> tail;
  Assignment a;
  for (unsigned p = firstBase; p <= lastBase; ++p) {
    a.base = static_cast<Radix>(p);
    std::vector<Integer> at;
    std::vector<Integer> high;
    bool empty = false;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
      at.push_back(ranges[i].first);
      Integer h = ranges[i].second;
      if (unknowns.baseName != 0 && unknowns.digits[i].underUnknown) h = std::min(h, Integer(p - 1));
      high.push_back(h);
      empty = empty || h < ranges[i].first;
    }
    while (!empty) {
      if (control.cancel != nullptr && control.cancel->load(std::memory_order_relaxed)) return {};
      for (std::size_t i = 0; i < at.size(); ++i) a.values[unknowns.digits[i].name] = static_cast<std::int64_t>(at[i]);
      std::optional<Fraction> value;
      if (task.value) value = Work(task.sides[*task.value], a);
      Judged judged = Judge(task, a, value, target);
      if (judged.holds && judged.extreme && (!best || *judged.extreme > *best)) {
        best = judged.extreme;
        solved = 0;
        first.clear();
        last.clear();
      }
      const bool solution = judged.holds && (!judged.extreme || *judged.extreme == *best);
      if (solution) {
        ++solved;
        if (first.size() < kShownEnds) {
          first.push_back({a, value});
        } else {
          last.push_back({a, value});
          if (last.size() > kShownEnds) last.pop_front();
        }
      }
      // Only the rows shown are written: the first and the last.
      if (tried < kShownEnds || tried + kShownEnds >= count) {
        StepLine row;
        Plain(row, Named(unknowns, a));
        if (value) {
          Plain(row, u": ");
          ValueRun(row, *value, target);
        }
        Plain(row, Cat({judged.figures, solution ? u" ✓" : u""}));
        (tried < kShownEnds ? table : tail).push_back(std::move(row));
      }
      ++tried;
      if (control.done != nullptr && tried % 1024 == 0) control.done->store(tried, std::memory_order_relaxed);
      // The next candidate: the last unknown counts fastest.
      std::size_t i = at.size();
      while (i > 0 && at[i - 1] == high[i - 1]) {
        --i;
        at[i] = ranges[i].first;
      }
      if (i == 0) break;
      at[i - 1] += 1;
    }
    if (unknowns.baseName == 0) break;
  }
  if (control.done != nullptr) control.done->store(tried);

  StepPart answer{std::u16string(), {}};
  const bool single = unknowns.digits.size() + (unknowns.baseName != 0 ? 1 : 0) == 1;
  if (solved == 0) {
    answer.lines.push_back({{RunKind::Plain, Cat({texts::kSolveNoneBefore, Decimal(count),
                                                   Plural(count, texts::kSolveCandidateOne, texts::kSolveCandidateFew,
                                                          texts::kSolveCandidateMany),
                                                   texts::kSolveNoneAfter})}});
  } else {
    std::u16string head = Cat({Plural(solved, texts::kSolveFitsOne, texts::kSolveFitsMany, texts::kSolveFitsMany),
                               Decimal(solved),
                               single ? Plural(solved, texts::kSolveValueOne, texts::kSolveValueFew, texts::kSolveValueMany)
                                      : Plural(solved, texts::kSolveSolutionOne, texts::kSolveSolutionFew,
                                               texts::kSolveSolutionMany),
                               u":"});
    std::vector<std::u16string> named;
    for (const Solution& s : first) named.push_back(Named(unknowns, s.assignment));
    if (solved > 2 * kShownEnds) named.emplace_back(texts::kStepsEchoGap);
    for (const Solution& s : last) named.push_back(Named(unknowns, s.assignment));
    if (single) {
      for (std::size_t i = 0; i < named.size(); ++i) head += Cat({i == 0 ? u" " : u", ", named[i]});
      answer.lines.push_back({{RunKind::Plain, head}});
    } else {
      answer.lines.push_back({{RunKind::Plain, head}});
      for (const std::u16string& line : named) answer.lines.push_back({{RunKind::Plain, line}});
    }
    const Divisible* divisible = nullptr;
    for (const Condition& condition : task.conditions) {
      if (const auto* d = std::get_if<Divisible>(&condition.kind)) divisible = d;
    }
    const auto ends = [&](std::u16string_view word, const Solution& s) {
      std::u16string line = Cat({word, Named(unknowns, s.assignment)});
      if (divisible != nullptr && s.value) {
        line += Cat({texts::kSolveQuotient, DecimalText(s.value->num / divisible->by)});
      } else if (s.value) {
        line += Cat({texts::kSolveValue, ValueText(*s.value)});
      }
      answer.lines.push_back({{RunKind::Plain, line}});
    };
    if (single) {
      ends(texts::kSolveSmallest, first.front());
      ends(texts::kSolveLargest, last.empty() ? first.back() : last.back());
    }
  }
  calculation.steps.parts.push_back(std::move(answer));
  StepPart candidates{std::u16string(texts::kSolveTableHeading), std::move(table)};
  if (tried > 2 * kShownEnds) {
    candidates.lines.push_back({{RunKind::Plain, Cat({texts::kSolveLeftOut, Decimal(tried - 2 * kShownEnds),
                                                     texts::kCalcLeftOutAfter})}});
  }
  for (StepLine& row : tail) candidates.lines.push_back(std::move(row));
  calculation.steps.parts.push_back(std::move(candidates));
  return calculation;
}

}  // namespace calc
