#include "task.h"

#include "alphabet.h"
#include "arithmetic.h"
#include "operations.h"
#include "runs.h"
#include "texts.h"
#include "valuetext.h"

#include <algorithm>
#include <array>
#include <utility>

namespace calc {

using runs::Decimal;

namespace {

// Thrown from inside the reading of a task and caught once where it starts.
struct Stop {
  Mistake mistake;
};

[[noreturn]] void Fail(std::u16string what, std::size_t at) { throw Stop{{std::move(what), at}}; }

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

bool IsBlank(char16_t c) { return c == u' ' || c == u'\u00A0'; }

std::u16string Trim(std::u16string_view text, std::size_t& at) {
  std::size_t first = 0;
  while (first < text.size() && IsBlank(text[first])) ++first;
  std::size_t last = text.size();
  while (last > first && IsBlank(text[last - 1])) --last;
  at += first;
  return std::u16string(text.substr(first, last - first));
}

std::size_t SkipBlanks(std::u16string_view text, std::size_t i) {
  while (i < text.size() && IsBlank(text[i])) ++i;
  return i;
}

Side ReadSide(std::u16string_view text, std::size_t at) {
  auto read = ReadExpression(text, true);
  if (auto* mistake = std::get_if<Mistake>(&read)) Fail(std::move(mistake->what), mistake->at + at);
  Side side{at, std::move(std::get<Expression>(read))};
  if (side.expression.nodes.empty()) Fail(std::u16string(texts::kSolveSideMissing), at);
  // Every place a side's numbers and operators name is the task's own.
  for (NumberLiteral& number : side.expression.numbers) number.at += at;
  for (Node& node : side.expression.nodes) node.at += at;
  return side;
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
  if (text.substr(0, i).find_first_not_of(u" \u00A0") != std::u16string_view::npos) {
    Fail(std::u16string(texts::kSolveNotACondition), at);
  }
  const auto [relation, length] = *RelationAt(text, i);
  count.relation = relation;
  std::size_t restAt = at + i + length;
  const std::u16string rest = Trim(text.substr(i + length), restAt);
  for (const auto& [word, extreme] : {std::pair{std::u16string_view(u"max"), 1}, std::pair{std::u16string_view(u"макс"), 1},
                                      std::pair{std::u16string_view(u"min"), -1}, std::pair{std::u16string_view(u"мин"), -1}}) {
    if (rest != word) continue;
    if (relation != Relation::Equal) Fail(std::u16string(texts::kSolveExtremeEquals), at + i);
    count.extreme = extreme;
    return;
  }
  count.than = WholeOf(rest, restAt);
}

// Reads the digit a count names, "0", "a", "«0»" or "[40]", from Text[I];
// returns where it ends, or I where none stands.
std::size_t ReadCountedDigit(Count& count, std::u16string_view text, std::size_t i, std::size_t at,
                             std::size_t& digitAt) {
  const bool quoted = i < text.size() && text[i] == u'«';
  std::size_t d = quoted ? i + 1 : i;
  digitAt = d;
  if (d < text.size() && numeral::DigitOfChar(text[d]) >= 0) {
    count.digit = static_cast<unsigned>(numeral::DigitOfChar(text[d]));
    ++d;
  } else if (d < text.size() && text[d] == u'[') {
    const std::size_t close = text.find(u']', d);
    if (close == std::u16string_view::npos) Fail(std::u16string(texts::kCalcBracketUnclosed), at + d);
    count.digit = 0;
    for (std::size_t k = d + 1; k < close; ++k) {
      if (text[k] < u'0' || text[k] > u'9' || k - d > 3) Fail(std::u16string(texts::kCalcBracketDecimal), at + k);
      count.digit = count.digit * 10 + static_cast<unsigned>(text[k] - u'0');
    }
    if (close == d + 1) Fail(std::u16string(texts::kCalcBracketEmpty), at + d);
    d = close + 1;
  } else {
    if (quoted) Fail(std::u16string(texts::kSolveQuoteUnclosed), at + i);
    return i;
  }
  count.what = Count::What::Digit;
  if (quoted) {
    if (d >= text.size() || text[d] != u'»') Fail(std::u16string(texts::kSolveQuoteUnclosed), at + i);
    ++d;
  }
  return d;
}

// A count condition, or none when Text is not one. A digit it names must
// be a digit of the base it counts in.
std::optional<Count> ReadCount(std::u16string_view text, std::size_t at, Radix target) {
  Count count;
  std::size_t rest = 0;
  std::size_t digitAt = 0;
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
    rest = ReadCountedDigit(count, text, SkipBlanks(text, rest), at, digitAt);
  } else {
    return std::nullopt;
  }
  // "в системе 7" or "_7" names the base of the count.
  const std::size_t i = SkipBlanks(text, rest);
  const std::u16string_view after = text.substr(i);
  std::size_t digitsAt = std::u16string_view::npos;
  if (after.starts_with(u"в системе")) digitsAt = i + std::u16string_view(u"в системе").size();
  if (after.starts_with(u"_")) digitsAt = i + 1;
  if (digitsAt != std::u16string_view::npos) {
    digitsAt = SkipBlanks(text, digitsAt);
    unsigned base = 0;
    std::size_t end = digitsAt;
    while (end < text.size() && text[end] >= u'0' && text[end] <= u'9') {
      base = std::min(base * 10 + static_cast<unsigned>(text[end++] - u'0'), 1000u);
    }
    if (end == digitsAt) Fail(std::u16string(texts::kCalcNoBase), at + digitsAt);
    if (!kBases.Holds(base)) {
      Fail(Cat({texts::kCalcBaseBefore, Decimal(base), texts::kCalcBaseAfter, Decimal(kBases.greatest)}), at + digitsAt);
    }
    count.base = static_cast<Radix>(base);
    rest = end;
  }
  const Radix base = count.base != 0 ? count.base : target;
  if (count.what == Count::What::Digit && count.digit >= base) {
    Fail(Cat({texts::kSolveNoDigitBefore, runs::Widen(numeral::DigitText(count.digit, kBases.greatest)),
              texts::kSolveNoDigitAfter, Decimal(base)}),
         at + digitAt);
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

// Reads a relation chain "1 <= x <= 2030" into its sides and comparisons;
// a first part without a relation is the value the answer tells.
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
  if (relations.empty() && !first) Fail(std::u16string(texts::kSolveNotACondition), at);
  std::vector<std::size_t> sides;
  for (const auto& [b, e] : pieces) {
    if (text.substr(b, e - b).find_first_not_of(u" \u00A0") == std::u16string_view::npos) {
      Fail(std::u16string(texts::kSolveSideMissing), at + b);
    }
    task.sides.push_back(ReadSide(text.substr(b, e - b), at + b));
    sides.push_back(task.sides.size() - 1);
  }
  if (relations.empty()) {
    task.value = sides.front();
    return;
  }
  for (std::size_t i = 0; i < relations.size(); ++i) {
    std::size_t unused = 0;
    task.conditions.push_back({Compare{sides[i], relations[i], sides[i + 1]},
                               Trim(text.substr(pieces[i].first, pieces[i + 1].second - pieces[i].first), unused)});
  }
}

// The rank of an unknown's name in the order the answer names them.
std::size_t RankOf(char name) { return std::u16string_view(u"XYZW").find(static_cast<char16_t>(name)); }

// Finds every unknown of the task, with what the numbers it stands in
// allow, and the base above every digit written under the unknown base.
void FindUnknowns(Task& task) {
  std::array<std::optional<Unknown>, kMaxUnknownDigits> found;
  std::array<bool, kMaxUnknownDigits> digit{};
  std::array<unsigned, kMaxUnknownDigits> below{};  // the smallest known base it is a digit of
  std::size_t baseAt = 0;
  for (const Side& side : task.sides) {
    for (const NumberLiteral& number : side.expression.numbers) {
      if (number.unknownBase != 0) {
        if (task.baseName != 0 && task.baseName != number.unknownBase) Fail(std::u16string(texts::kSolveTwoBases), number.at);
        if (task.baseName == 0) baseAt = number.at;
        task.baseName = number.unknownBase;
        for (const std::string* digits : {&number.whole, &number.fraction, &number.period}) {
          std::string known = *digits;
          std::erase_if(known, IsUnknownMark);
          for (const unsigned d : numeral::DigitValues(known)) {
            task.lowestBase = std::max<Radix>(task.lowestBase, static_cast<Radix>(std::min(d + 1, 256u)));
          }
        }
      }
      const auto note = [&](char name, bool asDigit) {
        const std::size_t rank = RankOf(name);
        if (!found[rank]) found[rank] = Unknown{name, false, 0, 0, false, number.at};
        if (!asDigit) return;
        digit[rank] = true;
        if (number.unknownBase != 0) {
          found[rank]->underUnknownBase = true;
        } else if (below[rank] == 0 || number.base < below[rank]) {
          below[rank] = number.base;
        }
      };
      if (number.IsUnknownNumber()) {
        note(number.whole[0], false);
        continue;
      }
      for (const std::string* digits : {&number.whole, &number.fraction, &number.period}) {
        for (const char c : *digits) {
          if (IsUnknownMark(c)) note(c, true);
        }
      }
    }
  }
  std::size_t numbers = 0;
  for (std::size_t rank = 0; rank < found.size(); ++rank) {
    if (!found[rank]) continue;
    Unknown& u = *found[rank];
    u.number = !digit[rank];
    numbers += u.number ? 1 : 0;
    // A name that is also a digit takes the digit's values.
    u.high = below[rank] != 0 ? below[rank] - 1 : kBases.greatest - 1;
    task.unknowns.push_back(u);
  }
  // The search takes one unknown number with digits, or digits with one
  // base: two numbers, or a number with a base, would be tried in pairs
  // beyond any budget.
  if (numbers > 1 || (numbers == 1 && task.baseName != 0)) {
    const auto second = std::find_if(task.unknowns.rbegin(), task.unknowns.rend(), [](const Unknown& u) { return u.number; });
    Fail(std::u16string(texts::kSolveTooManyUnknowns), numbers > 1 ? second->at : baseAt);
  }
  if (task.unknowns.empty() && task.baseName == 0) Fail(std::u16string(texts::kSolveNoUnknown), 0);
}

// Narrows a lone number's range by the conditions that compare it with a
// value of no unknown: "x <= 2030", "1 ≤ x"; without a lower bound it is a
// natural number, from 1, as the exams mean it.
void Bound(Task& task) {
  std::vector<std::optional<Integer>> low(task.unknowns.size());
  std::vector<std::optional<Integer>> high(task.unknowns.size());
  for (const Condition& condition : task.conditions) {
    const auto* compare = std::get_if<Compare>(&condition.kind);
    if (compare == nullptr) continue;
    const auto lone = [&](std::size_t side) -> std::optional<std::size_t> {
      const Expression& e = task.sides[side].expression;
      if (e.nodes.size() != 1 || !e.numbers.front().IsUnknownNumber()) return std::nullopt;
      for (std::size_t i = 0; i < task.unknowns.size(); ++i) {
        if (task.unknowns[i].name == e.numbers.front().whole[0] && task.unknowns[i].number) return i;
      }
      return std::nullopt;
    };
    const auto constant = [&](std::size_t side) -> std::optional<Fraction> {
      const Expression& e = task.sides[side].expression;
      if (HasUnknowns(e)) return std::nullopt;
      auto value = ValueOf(ProgramOf(e));
      if (std::holds_alternative<Refused>(value)) return std::nullopt;
      return std::get<Fraction>(value);
    };
    Relation relation = compare->relation;
    std::optional<std::size_t> u = lone(compare->left);
    std::optional<Fraction> c = constant(compare->right);
    if (!u) {
      u = lone(compare->right);
      c = constant(compare->left);
      // "c < x" is "x > c".
      static constexpr std::array<Relation, 6> kMirror{Relation::Equal,        Relation::NotEqual,
                                                       Relation::Greater,      Relation::Less,
                                                       Relation::GreaterEqual, Relation::LessEqual};
      relation = kMirror[static_cast<std::size_t>(relation)];
    }
    if (!u || !c) continue;
    // The whole numbers x may be: floor and ceiling of the fraction.
    Integer floor = c->num / c->den;
    if (c->num < 0 && floor * c->den != c->num) floor -= 1;
    const Integer ceiling = floor * c->den == c->num ? floor : floor + 1;
    const auto lower = [&](const Integer& value) { low[*u] = low[*u] ? std::max(*low[*u], value) : value; };
    const auto upper = [&](const Integer& value) { high[*u] = high[*u] ? std::min(*high[*u], value) : value; };
    switch (relation) {
      case Relation::Equal:
        lower(ceiling);
        upper(floor);
        break;
      case Relation::Less: upper(ceiling - 1); break;
      case Relation::LessEqual: upper(floor); break;
      case Relation::Greater: lower(floor + 1); break;
      case Relation::GreaterEqual: lower(ceiling); break;
      default: break;
    }
  }
  for (std::size_t i = 0; i < task.unknowns.size(); ++i) {
    Unknown& u = task.unknowns[i];
    if (!u.number) continue;
    if (!high[i]) {
      const std::u16string name(1, DisplayName(u.name));
      Fail(Cat({texts::kSolveUnboundedBefore, name, texts::kSolveUnboundedAbove, name, texts::kSolveUnboundedExample}),
           u.at);
    }
    u.low = low[i] ? *low[i] : Integer(1);
    u.high = *high[i];
  }
}

Task ReadWhole(std::u16string_view text, Radix target) {
  Task task;
  std::size_t begin = 0;
  for (bool first = true;; first = false) {
    std::size_t end = text.find(u';', begin);
    if (end == std::u16string_view::npos) end = text.size();
    std::size_t at = begin;
    const std::u16string part = Trim(text.substr(begin, end - begin), at);
    if (part.empty()) Fail(std::u16string(first ? texts::kSolveExpressionMissing : texts::kSolveConditionMissing), at);
    if (first) {
      ReadRelations(task, part, at, true);
    } else if (auto count = ReadCount(part, at, target)) {
      if (!task.value) Fail(std::u16string(texts::kSolveNoValue), at);
      task.conditions.push_back({std::move(*count), part});
    } else if (auto divisible = ReadDivisible(part, at)) {
      if (!task.value) Fail(std::u16string(texts::kSolveNoValue), at);
      task.conditions.push_back({std::move(*divisible), part});
    } else {
      ReadRelations(task, part, at, false);
    }
    if (end == text.size()) break;
    begin = end + 1;
  }
  FindUnknowns(task);
  Bound(task);
  return task;
}

}  // namespace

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
  // In their keyboard forms: the steps write Windows-1251 characters alone.
  static constexpr std::array<std::u16string_view, 6> kSigns{u" = ", u" != ", u" < ", u" > ", u" <= ", u" >= "};
  return kSigns[static_cast<std::size_t>(relation)];
}

bool PosesTask(std::u16string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u';' || RelationAt(text, i)) return true;
  }
  return false;
}

std::variant<Task, Mistake> ReadTask(std::u16string_view text, Radix target) {
  try {
    return ReadWhole(text, target);
  } catch (const Stop& stop) {
    return stop.mistake;
  }
}

char16_t DisplayName(char name) { return static_cast<char16_t>(name - 'A' + 'a'); }

}  // namespace calc
