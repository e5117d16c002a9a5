#include "search.h"

#include "alphabet.h"
#include "integer.h"
#include "operations.h"
#include "texts.h"
#include "valuetext.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>

namespace calc {

namespace mp = boost::multiprecision;

namespace {

std::size_t IndexOf(const std::vector<Unknown>& unknowns, char name) {
  return static_cast<std::size_t>(
      std::find_if(unknowns.begin(), unknowns.end(), [name](const Unknown& u) { return u.name == name; }) -
      unknowns.begin());
}

// Number with its unknown digits given: Name's as 1, every other as 0.
NumberLiteral WithDigits(const NumberLiteral& number, Radix base, char name) {
  NumberLiteral known = number;
  known.base = base;
  known.unknownBase = 0;
  for (std::string* digits : {&known.whole, &known.fraction, &known.period}) {
    for (char& c : *digits) {
      if (IsUnknownMark(c)) c = c == name ? '1' : '0';
    }
  }
  return known;
}

// A number's form with its parts in 64 bits, where every part fits.
struct Form {
  std::size_t number = 0;  // its index in its expression
  NumberForm exact;
  bool words = false;
  std::int64_t wordConstant = 0;
  std::vector<std::pair<std::size_t, std::int64_t>> wordTerms;
};

Form WithWords(std::size_t number, NumberForm exact) {
  Form form{number, std::move(exact), false, 0, {}};
  const std::optional<std::int64_t> constant = WordOf(form.exact.constant);
  if (!constant) return form;
  form.wordConstant = *constant;
  for (const auto& [unknown, weight] : form.exact.terms) {
    const std::optional<std::int64_t> w = WordOf(weight);
    if (!w) {
      form.wordTerms.clear();
      return form;
    }
    form.wordTerms.emplace_back(unknown, *w);
  }
  form.words = true;
  return form;
}

// The value of each unknown for one candidate, exactly and where it fits
// in 64 bits.
struct Values {
  std::vector<Integer> exact;
  std::vector<std::optional<std::int64_t>> words;

  void Set(std::size_t i, const Integer& value) {
    words[i] = value >= INT64_MIN && value <= INT64_MAX ? std::optional<std::int64_t>(static_cast<std::int64_t>(value))
                                                        : std::nullopt;
    exact[i] = value;
  }

  // The next value of unknown I, in 64 bits while it fits.
  void Increment(std::size_t i) {
    if (words[i] && *words[i] < INT64_MAX) {
      exact[i] = ++*words[i];
    } else {
      Set(i, exact[i] + 1);
    }
  }
};

std::optional<std::int64_t> WordValue(const Form& form, const Values& values) {
  if (!form.words) return std::nullopt;
  std::int64_t value = form.wordConstant;
  for (const auto& [unknown, weight] : form.wordTerms) {
    const std::optional<std::int64_t>& v = values.words[unknown];
    std::int64_t term = 0;
    if (!v || __builtin_mul_overflow(weight, *v, &term) || __builtin_add_overflow(value, term, &value)) {
      return std::nullopt;
    }
  }
  return value;
}

Fraction ExactValue(const Form& form, const Values& values) {
  Fraction value = form.exact.constant;
  for (const auto& [unknown, weight] : form.exact.terms) value = Sum(value, Product(weight, {values.exact[unknown], 1}));
  return value;
}

// A side's value for one candidate: in 64 bits where it fits, else exact;
// none where the arithmetic refuses it (a division by zero at this x).
struct SideValue {
  bool ok = false;
  std::optional<std::int64_t> word;
  Fraction exact;

  [[nodiscard]] Fraction AsFraction() const { return word ? Fraction{*word, 1} : exact; }
};

int Order(const SideValue& a, const SideValue& b) {
  if (a.word && b.word) return *a.word < *b.word ? -1 : (*a.word > *b.word ? 1 : 0);
  const Fraction x = a.AsFraction();
  const Fraction y = b.AsFraction();
  const Integer left = x.num * y.den;
  const Integer right = y.num * x.den;
  return left < right ? -1 : (left > right ? 1 : 0);
}

// A side prepared once: its program with the parts no unknown touches
// worked out, the numbers that hold unknowns, and their forms in the base
// being tried.
struct Prepared {
  Expression expression;
  Program program;
  std::vector<std::optional<std::int64_t>> words;
  std::vector<std::size_t> varying;
  std::vector<Form> forms;
  std::vector<std::int64_t> stack;

  // Works out the side's value into Out, whose exact numbers are left as
  // they are where 64 bits do: they are assigned for every candidate.
  void Work(const Values& values, SideValue& out, double& spent) {
    bool allWords = true;
    for (const Form& form : forms) {
      words[form.number] = WordValue(form, values);
      allWords = allWords && words[form.number].has_value();
    }
    if (allWords) {
      out.word = WordValueOf(program, words, stack);
      if (out.word) {
        out.ok = true;
        return;
      }
    }
    for (const Form& form : forms) {
      program.numbers[form.number] =
          words[form.number] ? Fraction{*words[form.number], 1} : ExactValue(form, values);
    }
    auto value = ValueOf(program, nullptr, &spent);
    out.ok = !std::holds_alternative<Refused>(value);
    if (out.ok) out.exact = std::move(std::get<Fraction>(value));
  }
};

// Thrown from inside the preparation and caught once where it starts.
struct Stop {
  Mistake mistake;
};

Prepared Prepare(const Side& side) {
  Prepared prepared{side.expression, {}, {}, {}, {}, {}};
  // The program's numbers that hold unknowns stand as 0 until a candidate
  // gives them their values.
  Expression placeholder = side.expression;
  std::vector<bool> varies(placeholder.numbers.size(), false);
  for (std::size_t i = 0; i < placeholder.numbers.size(); ++i) {
    NumberLiteral& number = placeholder.numbers[i];
    if (!HoldsUnknown(number)) continue;
    varies[i] = true;
    prepared.varying.push_back(i);
    number = NumberLiteral{number.at, "0", "", "", false, 10, 0, false};
  }
  auto hoisted = Hoisted(ProgramOf(placeholder), varies);
  if (auto* refused = std::get_if<Refused>(&hoisted)) throw Stop{MistakeOf(*refused)};
  prepared.program = std::move(std::get<Program>(hoisted));
  for (const Fraction& number : prepared.program.numbers) prepared.words.push_back(WordOf(number));
  return prepared;
}

// The work of writing a value of Bits binary digits, or of reading one:
// counted as an operation on it.
double WidthWork(std::size_t bits) {
  const auto width = static_cast<double>(bits + 64);
  return width * width;
}

// Gives each side's numbers that hold unknowns their forms in Base; false
// where a number under the unknown base is too wide in it, as it then is
// in every larger base. Spent has the reading's work added to it.
bool FormsIn(std::vector<Prepared>& sides, Radix base, const Task& task, double& spent) {
  for (Prepared& side : sides) {
    side.forms.clear();
    for (const std::size_t i : side.varying) {
      const NumberLiteral& number = side.expression.numbers[i];
      auto form = FormOf(number, number.unknownBase != 0 ? base : number.base, task.unknowns);
      if (auto* refused = std::get_if<Refused>(&form)) {
        if (number.unknownBase != 0 && refused->why == Refusal::TooWide) return false;
        throw Stop{MistakeOf(*refused)};
      }
      const NumberForm& f = std::get<NumberForm>(form);
      spent += WidthWork(Width(f.constant)) * static_cast<double>(f.terms.size() + 1);
      side.forms.push_back(WithWords(i, std::move(std::get<NumberForm>(form))));
    }
  }
  return true;
}

// The digits of |Value| in Base, by value, lowest first.
void CountDigits(const SideValue& value, Radix base, const std::function<void(unsigned)>& digit, double& spent) {
  if (value.word) {
    std::uint64_t rest = *value.word < 0 ? 0 - static_cast<std::uint64_t>(*value.word) : static_cast<std::uint64_t>(*value.word);
    do {
      digit(static_cast<unsigned>(rest % base));
      rest /= base;
    } while (rest > 0);
    return;
  }
  spent += WidthWork(BitWidth(value.exact.num));
  for (const unsigned d : numeral::DigitValues(numeral::DigitsIn(value.exact.num, base))) digit(d);
}

Integer CountFigure(const Count& count, const SideValue& value, Radix target, double& spent) {
  std::uint64_t figure = 0;
  CountDigits(
      value, count.base != 0 ? count.base : target,
      [&](unsigned d) {
        if (count.what == Count::What::All || (count.what == Count::What::Digit && d == count.digit)) ++figure;
        if (count.what == Count::What::Sum) figure += d;
      },
      spent);
  return figure;
}

// The work a whole search may take: twice an expression's, about a second.
constexpr double kSearchWorkBudget = 2 * kWorkBudget;

// A digit of a number in the column layout: known, or an unknown's index.
struct ColumnDigit {
  bool unknown = false;
  unsigned value = 0;
};

// A number of the equation with its sign (+1 on the left of "=", -1 on the
// right), its digits from the lowest.
struct ColumnTerm {
  int sign = 1;
  std::vector<ColumnDigit> digits;
};

struct Columns {
  std::vector<ColumnTerm> terms;
  std::size_t width = 0;  // the most digits of a number
};

// The search itself, over a task read and prepared.
class Searcher {
 public:
  Searcher(const Task& task, Radix target, const SearchControl& control)
      : task_(task), target_(target), control_(control) {
    for (const Side& side : task.sides) sides_.push_back(Prepare(side));
    values_.exact.assign(task.unknowns.size(), 0);
    values_.words.assign(task.unknowns.size(), std::int64_t{0});
    sideValues_.resize(task.sides.size());
  }

  // The bases tried: the unknown base's range, or the one pass of a task
  // without it.
  [[nodiscard]] unsigned FirstBase() const { return task_.baseName != 0 ? task_.lowestBase : 0; }
  [[nodiscard]] unsigned LastBase() const { return task_.baseName != 0 ? kBases.greatest : 0; }

  // The highest value of unknown I in base P.
  [[nodiscard]] Integer High(std::size_t i, unsigned p) const {
    const Unknown& u = task_.unknowns[i];
    return u.underUnknownBase ? std::min(u.high, Integer(p - 1)) : u.high;
  }

  [[nodiscard]] Integer CandidateCount() const {
    Integer total = 0;
    for (unsigned p = FirstBase(); p <= LastBase(); ++p) {
      Integer product = 1;
      for (std::size_t i = 0; i < task_.unknowns.size(); ++i) {
        const Integer high = High(i, p);
        product *= high >= task_.unknowns[i].low ? Integer(high - task_.unknowns[i].low + 1) : Integer(0);
      }
      total += product;
    }
    return total;
  }

  // Tries every candidate in turn; false when cancelled or too long.
  bool Enumerate() {
    const auto total = static_cast<std::uint64_t>(searched_.candidates);
    if (total > 1 && !Probe(total)) return false;
    for (unsigned p = FirstBase(); p <= LastBase(); ++p) {
      base_ = static_cast<Radix>(p);
      // A number too wide in this base is so in every larger one.
      if (!FormsIn(sides_, base_, task_, spent_)) break;
      std::vector<Integer> high;
      bool empty = false;
      for (std::size_t i = 0; i < task_.unknowns.size(); ++i) {
        values_.Set(i, task_.unknowns[i].low);
        high.push_back(High(i, p));
        empty = empty || high.back() < task_.unknowns[i].low;
      }
      while (!empty) {
        if (!Try(total)) return false;
        // The next candidate: the last unknown counts fastest.
        std::size_t i = high.size();
        while (i > 0 && values_.exact[i - 1] == high[i - 1]) {
          --i;
          values_.Set(i, task_.unknowns[i].low);
        }
        if (i == 0) break;
        values_.Increment(i - 1);
      }
    }
    return true;
  }

  // Works out the last candidate, whose values are the largest, and tells
  // from its work whether all of them may be tried: values grow toward it
  // (a power of x, a long number's digits in a larger base).
  bool Probe(std::uint64_t total) {
    const double before = spent_;
    const unsigned p = LastBase();
    if (task_.baseName != 0 && !SetBase(static_cast<Radix>(p))) return true;
    for (std::size_t i = 0; i < task_.unknowns.size(); ++i) {
      if (High(i, p) < task_.unknowns[i].low) return true;
      values_.Set(i, High(i, p));
    }
    if (task_.baseName == 0) SetBase(0);
    std::fill(computed_.begin(), computed_.end(), false);
    std::optional<Integer> extreme;
    for (const Condition& condition : task_.conditions) Judge(condition, extreme);
    if (task_.value) ValueOfSide(*task_.value);
    const double one = spent_ - before;
    spent_ = before;
    tooLong_ = one * static_cast<double>(total) > kSearchWorkBudget;
    return !tooLong_;
  }

  // Judges the candidate Values_ holds in base Base_, and keeps what is to
  // be shown; false when cancelled. Total is the count of all candidates,
  // 0 where it is not known beforehand.
  bool Try(std::uint64_t total) {
    if ((searched_.tried & 1023) == 0) {
      if (control_.cancel != nullptr && control_.cancel->load(std::memory_order_relaxed)) return false;
      if (control_.done != nullptr) control_.done->store(searched_.tried, std::memory_order_relaxed);
    }
    const double before = spent_;
    for (std::size_t s = 0; s < sides_.size(); ++s) computed_[s] = false;
    bool holds = true;
    std::optional<Integer> extreme;
    for (const Condition& condition : task_.conditions) {
      holds = Judge(condition, extreme) && holds;
      if (!holds) break;
    }
    if (holds && extreme && (!searched_.best || *extreme > *searched_.best)) {
      searched_.best = extreme;
      searched_.solved = 0;
      searched_.first.clear();
      ring_.clear();
      ringNext_ = 0;
    }
    if (holds && (!extreme || *extreme == *searched_.best)) Keep();
    const bool inHead = searched_.head.size() < kShownEnds;
    const bool inTail = total == 0 || searched_.tried + kShownEnds >= total;
    if (inHead || inTail) {
      Tried row = Row();
      if (inHead) {
        searched_.head.push_back(std::move(row));
      } else {
        searched_.tail.push_back(std::move(row));
        if (searched_.tail.size() > kShownEnds) searched_.tail.pop_front();
      }
    }
    ++searched_.tried;
    // The first candidate's work tells what all of them would take; a
    // search of long numbers is refused at once rather than left to run.
    const double all = searched_.tried == 1 && total > 0 ? (spent_ - before) * static_cast<double>(total) : 0;
    if (spent_ > kSearchWorkBudget || all > kSearchWorkBudget) {
      tooLong_ = true;
      return false;
    }
    return true;
  }

  // Finds the candidates of a sum of numbers equal to a sum, all in one
  // base, column by column; false when cancelled or beyond the budget.
  bool ByColumns(const Columns& columns);

  Searched& result() { return searched_; }
  Assignment Current() const { return {base_, values_.exact}; }
  Values& values() { return values_; }
  bool SetBase(Radix base) {
    base_ = base;
    return FormsIn(sides_, base_, task_, spent_);
  }

  // Whether the search stopped at the work it may take.
  [[nodiscard]] bool TooLong() const { return tooLong_; }

 private:
  const SideValue& ValueOfSide(std::size_t side) {
    if (!computed_[side]) {
      sides_[side].Work(values_, sideValues_[side], spent_);
      computed_[side] = true;
    }
    return sideValues_[side];
  }

  bool Judge(const Condition& condition, std::optional<Integer>& extreme) {
    if (const auto* compare = std::get_if<Compare>(&condition.kind)) {
      const SideValue& left = ValueOfSide(compare->left);
      const SideValue& right = ValueOfSide(compare->right);
      return left.ok && right.ok && Holds(compare->relation, Order(left, right));
    }
    const SideValue& value = ValueOfSide(*task_.value);
    if (!value.ok || (!value.word && !value.exact.IsWhole())) return false;
    if (const auto* divisible = std::get_if<Divisible>(&condition.kind)) {
      if (value.word && divisible->by <= INT64_MAX) return *value.word % static_cast<std::int64_t>(divisible->by) == 0;
      return value.AsFraction().num % divisible->by == 0;
    }
    const Count& count = std::get<Count>(condition.kind);
    const Integer figure = CountFigure(count, value, target_, spent_);
    if (count.extreme != 0) {
      extreme = count.extreme > 0 ? figure : Integer(-figure);
      return true;
    }
    return Holds(count.relation, figure < count.than ? -1 : (figure > count.than ? 1 : 0));
  }

  void Keep() {
    ++searched_.solved;
    Solution* kept = nullptr;
    if (searched_.first.size() < kShownEnds) {
      kept = &searched_.first.emplace_back();
    } else {
      // The last ones go round a ring, each slot's numbers assigned in
      // place: a task may have a solution in every candidate.
      if (ring_.size() < kShownEnds) ring_.emplace_back();
      kept = &ring_[ringNext_ % kShownEnds];
      ++ringNext_;
    }
    kept->assignment.base = base_;
    kept->assignment.values = values_.exact;
    kept->value.reset();
    if (task_.value) {
      const SideValue& value = ValueOfSide(*task_.value);
      if (value.ok) kept->value = value.AsFraction();
    }
  }

 public:
  // Puts the last solutions of the ring in order.
  void Finish() {
    searched_.last.clear();
    if (searched_.solved <= searched_.first.size()) return;
    const std::size_t count = std::min<std::uint64_t>(ring_.size(), searched_.solved - searched_.first.size());
    for (std::size_t k = 0; k < count; ++k) {
      searched_.last.push_back(std::move(ring_[(ringNext_ - count + k) % kShownEnds]));
    }
  }

 private:

  // The row of the candidate, every side and figure worked out.
  Tried Row() {
    Tried row{Current(), {}, {}, true, std::nullopt};
    for (std::size_t s = 0; s < sides_.size(); ++s) {
      const SideValue& value = ValueOfSide(s);
      row.sides.push_back(value.ok ? std::optional<Fraction>(value.AsFraction()) : std::nullopt);
    }
    for (const Condition& condition : task_.conditions) {
      std::optional<Integer> extreme;
      row.holds = Judge(condition, extreme) && row.holds;
      if (extreme) row.extreme = extreme;
      std::optional<Integer> figure;
      const SideValue* value = task_.value ? &ValueOfSide(*task_.value) : nullptr;
      const bool whole = value != nullptr && value->ok && (value->word || value->exact.IsWhole());
      if (const auto* divisible = std::get_if<Divisible>(&condition.kind); divisible != nullptr && whole) {
        figure = value->AsFraction().num % divisible->by;
      } else if (const auto* count = std::get_if<Count>(&condition.kind); count != nullptr && whole) {
        figure = CountFigure(*count, *value, target_, spent_);
      }
      row.figures.push_back(std::move(figure));
    }
    return row;
  }

  const Task& task_;
  Radix target_;
  const SearchControl& control_;
  std::vector<Prepared> sides_;
  Values values_;
  Radix base_ = 0;
  std::vector<SideValue> sideValues_;
  std::vector<bool> computed_ = std::vector<bool>(task_.sides.size(), false);
  Searched searched_;
  std::vector<Solution> ring_;
  std::size_t ringNext_ = 0;
  double spent_ = 0;
  bool tooLong_ = false;
};

// The steps column by column may take before the search is refused, as
// many as the candidates a search may try.
constexpr std::uint64_t kMaxColumnSteps = kMaxCandidates;

// Adds the numbers of a sum or difference at Node with Sign; false where
// the side is anything else or a number is not a whole one of Base.
bool AddTerms(const Expression& e, std::size_t node, int sign, const Task& task, Radix base, char16_t unknownBase,
              Columns& columns) {
  const Node& n = e.nodes[node];
  switch (n.op) {
    case Op::Add: return AddTerms(e, n.left, sign, task, base, unknownBase, columns) &&
                         AddTerms(e, n.right, sign, task, base, unknownBase, columns);
    case Op::Subtract: return AddTerms(e, n.left, sign, task, base, unknownBase, columns) &&
                              AddTerms(e, n.right, -sign, task, base, unknownBase, columns);
    case Op::Negate: return AddTerms(e, n.left, -sign, task, base, unknownBase, columns);
    case Op::Number: break;
    default: return false;
  }
  const NumberLiteral& number = e.numbers[n.left];
  if (number.point || number.IsUnknownNumber() || number.unknownBase != unknownBase ||
      (unknownBase == 0 && number.base != base)) {
    return false;
  }
  ColumnTerm term{sign, {}};
  std::string known;
  for (const char c : number.whole) {
    if (IsUnknownMark(c)) {
      term.digits.push_back({true, static_cast<unsigned>(IndexOf(task.unknowns, c))});
    } else {
      // A bracketed digit takes several characters; one digit is read at once.
      known += c;
      if (c == ']' || known.front() != '[') {
        term.digits.push_back({false, numeral::DigitValues(known).front()});
        known.clear();
      }
    }
  }
  std::reverse(term.digits.begin(), term.digits.end());
  columns.width = std::max(columns.width, term.digits.size());
  columns.terms.push_back(std::move(term));
  return true;
}

// The column layout of the task's first condition, when it is one sum of
// whole numbers equal to another, all in one base, the unknown base or a
// known one, and no number of the task is unknown.
std::optional<Columns> ColumnsOf(const Task& task) {
  if (task.conditions.empty() || task.sides.empty()) return std::nullopt;
  const auto* compare = std::get_if<Compare>(&task.conditions.front().kind);
  if (compare == nullptr || compare->relation != Relation::Equal) return std::nullopt;
  if (std::any_of(task.unknowns.begin(), task.unknowns.end(), [](const Unknown& u) { return u.number; })) {
    return std::nullopt;
  }
  const Expression& left = task.sides[compare->left].expression;
  const Expression& right = task.sides[compare->right].expression;
  const NumberLiteral& any = left.numbers.front();
  Columns columns;
  if (!AddTerms(left, left.nodes.size() - 1, 1, task, any.base, task.baseName, columns) ||
      !AddTerms(right, right.nodes.size() - 1, -1, task, any.base, task.baseName, columns)) {
    return std::nullopt;
  }
  return columns;
}

std::int64_t Mod(std::int64_t a, std::int64_t m) {
  const std::int64_t r = a % m;
  return r < 0 ? r + m : r;
}

// The inverse of A modulo M (coprime, M > 0), by Euclid's algorithm.
std::int64_t Inverse(std::int64_t a, std::int64_t m) {
  std::int64_t t = 0;
  std::int64_t newT = 1;
  std::int64_t r = m;
  std::int64_t newR = Mod(a, m);
  while (newR != 0) {
    const std::int64_t q = r / newR;
    t = std::exchange(newT, t - q * newT);
    r = std::exchange(newR, r - q * newR);
  }
  return Mod(t, m);
}

// The column search in one base: each column's digits and the carry into
// it sum to a multiple of the base, which leaves the last unknown of the
// column no choice but by the congruence; the rest are tried.
class ColumnSearch {
 public:
  ColumnSearch(const Columns& columns, std::int64_t base, std::vector<std::pair<std::int64_t, std::int64_t>> ranges,
               std::uint64_t& steps)
      : columns_(columns), base_(base), ranges_(std::move(ranges)), steps_(steps), values_(ranges_.size(), -1) {}

  // The complete assignments that make the equation hold, or none when
  // the steps passed the budget.
  std::optional<std::vector<std::vector<std::int64_t>>> Run() {
    Column(0, 0);
    if (steps_ > kMaxColumnSteps) return std::nullopt;
    return std::move(found_);
  }

 private:
  void Column(std::size_t k, std::int64_t carry) {
    if (++steps_ > kMaxColumnSteps) return;
    if (k == columns_.width) {
      if (carry == 0) Free(0);
      return;
    }
    std::int64_t rest = carry;
    std::vector<std::int64_t> coefficient(values_.size(), 0);
    for (const ColumnTerm& term : columns_.terms) {
      if (k >= term.digits.size()) continue;
      const ColumnDigit& digit = term.digits[k];
      if (!digit.unknown) {
        rest += term.sign * static_cast<std::int64_t>(digit.value);
      } else if (values_[digit.value] >= 0) {
        rest += term.sign * values_[digit.value];
      } else {
        coefficient[digit.value] += term.sign;
      }
    }
    std::vector<std::size_t> open;
    for (std::size_t u = 0; u < values_.size(); ++u) {
      if (values_[u] < 0 && coefficient[u] != 0) open.push_back(u);
    }
    if (open.empty()) {
      if (Mod(rest, base_) == 0) Column(k + 1, rest / base_);
      return;
    }
    Choose(open, 0, coefficient, rest, k);
  }

  void Choose(const std::vector<std::size_t>& open, std::size_t j, const std::vector<std::int64_t>& coefficient,
              std::int64_t rest, std::size_t k) {
    const std::size_t u = open[j];
    const auto [low, high] = ranges_[u];
    if (j + 1 < open.size()) {
      for (std::int64_t v = low; v <= high && steps_ <= kMaxColumnSteps; ++v) {
        ++steps_;
        values_[u] = v;
        Choose(open, j + 1, coefficient, rest + coefficient[u] * v, k);
      }
      values_[u] = -1;
      return;
    }
    // coefficient·v ≡ -rest (mod base): none, or every M-th value from V0.
    const std::int64_t a = Mod(coefficient[u], base_);
    const std::int64_t t = Mod(-rest, base_);
    const std::int64_t g = std::gcd(a, base_);
    if (t % g != 0) return;
    const std::int64_t m = base_ / g;
    const std::int64_t v0 = m == 1 ? 0 : Mod((t / g) * Inverse(a / g, m), m);
    for (std::int64_t v = low + Mod(v0 - low, m); v <= high; v += m) {
      values_[u] = v;
      Column(k + 1, (rest + coefficient[u] * v) / base_);
    }
    values_[u] = -1;
  }

  // Tries every value of the unknowns no column decided, from I on.
  void Free(std::size_t i) {
    while (i < values_.size() && values_[i] >= 0) ++i;
    if (i == values_.size()) {
      found_.push_back(values_);
      return;
    }
    for (std::int64_t v = ranges_[i].first; v <= ranges_[i].second && ++steps_ <= kMaxColumnSteps; ++v) {
      values_[i] = v;
      Free(i + 1);
    }
    values_[i] = -1;
  }

  const Columns& columns_;
  std::int64_t base_;
  std::vector<std::pair<std::int64_t, std::int64_t>> ranges_;
  std::uint64_t& steps_;
  std::vector<std::int64_t> values_;
  std::vector<std::vector<std::int64_t>> found_;
};

bool Searcher::ByColumns(const Columns& columns) {
  std::uint64_t steps = 0;
  // A known base is the numbers' own, one pass.
  const unsigned known = task_.baseName != 0 ? 0 : task_.sides.front().expression.numbers.front().base;
  for (unsigned p = FirstBase(); p <= LastBase(); ++p) {
    const unsigned base = task_.baseName != 0 ? p : known;
    std::vector<std::pair<std::int64_t, std::int64_t>> ranges;
    bool empty = false;
    for (std::size_t i = 0; i < task_.unknowns.size(); ++i) {
      ranges.emplace_back(static_cast<std::int64_t>(task_.unknowns[i].low), static_cast<std::int64_t>(High(i, base)));
      empty = empty || ranges.back().second < ranges.back().first;
    }
    if (empty) continue;
    auto found = ColumnSearch(columns, base, std::move(ranges), steps).Run();
    if (!found) return false;
    if (control_.cancel != nullptr && control_.cancel->load(std::memory_order_relaxed)) return false;
    std::sort(found->begin(), found->end());
    if (!SetBase(task_.baseName != 0 ? static_cast<Radix>(p) : Radix{0})) break;
    for (const std::vector<std::int64_t>& candidate : *found) {
      for (std::size_t i = 0; i < candidate.size(); ++i) values_.Set(i, candidate[i]);
      if (!Try(0)) return false;
    }
  }
  return true;
}

}  // namespace

std::variant<NumberForm, Refused> FormOf(const NumberLiteral& number, Radix base, const std::vector<Unknown>& unknowns) {
  NumberForm form;
  if (number.IsUnknownNumber()) {
    form.constant = {0, 1};
    form.terms.emplace_back(IndexOf(unknowns, number.whole[0]), Fraction{1, 1});
    return form;
  }
  auto constant = NumberValue(WithDigits(number, base, 0));
  if (auto* refused = std::get_if<Refused>(&constant)) return *refused;
  form.constant = std::move(std::get<Fraction>(constant));
  for (std::size_t i = 0; i < unknowns.size(); ++i) {
    const char name = unknowns[i].name;
    const bool stands = std::any_of(number.whole.begin(), number.whole.end(), [name](char c) { return c == name; }) ||
                        number.fraction.find(name) != std::string::npos || number.period.find(name) != std::string::npos;
    if (!stands) continue;
    auto unit = NumberValue(WithDigits(number, base, name));
    if (auto* refused = std::get_if<Refused>(&unit)) return *refused;
    form.terms.emplace_back(i, Difference(std::get<Fraction>(unit), form.constant));
  }
  return form;
}

namespace {

Searched Cancelled() {
  Searched searched;
  searched.cancelled = true;
  return searched;
}

Mistake TooLong() { return {std::u16string(texts::kSolveTooLong), 0}; }

}  // namespace

std::variant<Searched, Mistake> Search(const Task& task, Radix target, const SearchControl& control) {
  try {
    Searcher searcher(task, target, control);
    Searched& searched = searcher.result();
    searched.candidates = searcher.CandidateCount();
    if (searched.candidates > kMaxCandidates) {
      const std::optional<Columns> columns = ColumnsOf(task);
      const Mistake tooMany{Cat({texts::kSolveTooManyBefore, DecimalText(searched.candidates), texts::kSolveTooManyAfter}), 0};
      if (!columns) return tooMany;
      searched.byColumns = true;
      if (control.total != nullptr) control.total->store(kMaxColumnSteps);
      if (!searcher.ByColumns(*columns)) {
        if (searcher.TooLong()) return TooLong();
        if (control.cancel != nullptr && control.cancel->load()) return Cancelled();
        return tooMany;
      }
    } else {
      if (control.total != nullptr) control.total->store(static_cast<std::uint64_t>(searched.candidates));
      if (!searcher.Enumerate()) return searcher.TooLong() ? std::variant<Searched, Mistake>(TooLong()) : Cancelled();
    }
    searcher.Finish();
    if (control.done != nullptr) control.done->store(searched.tried);
    return std::move(searched);
  } catch (const Stop& stop) {
    return stop.mistake;
  }
}

}  // namespace calc
