#include "solving.h"

#include "alphabet.h"
#include "handmethod.h"
#include "integer.h"
#include "runs.h"
#include "texts.h"
#include "valuetext.h"

#include <algorithm>
#include <array>
#include <string>
#include <variant>
#include <vector>

namespace calc {

using runs::Decimal, runs::Numeral, runs::Plain, runs::Spoken;

namespace {

std::u16string Plural(std::uint64_t count, std::u16string_view one, std::u16string_view few, std::u16string_view many) {
  const std::array forms{one, few, many};
  return std::u16string(forms[runs::CountForm(count)]);
}

// The names and values of one candidate, each "x = 4" as one term: the
// line breaks between them, never inside.
void AddNamed(StepLine& line, const Task& task, const Assignment& a) {
  bool first = true;
  const auto add = [&](char16_t name, const std::u16string& value) {
    if (!first) Plain(line, u", ");
    first = false;
    AddNamedValue(line, name, value);
  };
  if (task.baseName != 0) add(task.baseName, Decimal(a.base));
  for (std::size_t i = 0; i < task.unknowns.size(); ++i) add(DisplayName(task.unknowns[i].name), DecimalText(a.values[i]));
}

// The base every unknown digit is a digit of, where there is one: the
// unknown base's value, or the one known base of the numbers they stand in.
std::optional<Radix> DigitsBase(const Task& task, const Assignment& a) {
  if (task.unknowns.size() < 2) return std::nullopt;
  std::optional<Radix> base;
  for (const Side& side : task.sides) {
    for (const NumberLiteral& number : side.expression.numbers) {
      if (!HoldsUnknown(number) || number.IsUnknownNumber()) continue;
      const Radix b = number.unknownBase != 0 ? a.base : number.base;
      if (base && *base != b) return std::nullopt;
      base = b;
    }
  }
  return base;
}

// "p = 12, x = 1, y = 7, z = 10, w = 6; xyzw = 17a6₁₂": the digits also
// written back as one number of their base, as the exams ask.
StepLine SolutionLine(const Task& task, const Assignment& a) {
  StepLine line;
  AddNamed(line, task, a);
  const std::optional<Radix> base = DigitsBase(task, a);
  if (!base || std::any_of(task.unknowns.begin(), task.unknowns.end(), [](const Unknown& u) { return u.number; })) {
    return line;
  }
  std::u16string names;
  std::string digits;
  for (std::size_t i = 0; i < task.unknowns.size(); ++i) {
    names += DisplayName(task.unknowns[i].name);
    numeral::AppendDigit(digits, static_cast<unsigned>(a.values[i]), *base);
  }
  Plain(line, Cat({u"; ", names, u" = "}));
  Numeral(line, Widen(digits), *base);
  return line;
}

// The value as the answer's base writes it, cut to its ends when long.
void AddValue(StepLine& line, const Fraction& value, Radix target) {
  if (!value.IsWhole()) {
    Plain(line, ValueText(value));
    return;
  }
  Numeral(line, Cat({value.IsNegative() ? u"-" : u"", Shortened(numeral::DigitsIn(value.num, target))}), target);
}

// One row of the table: the candidate, its value, each condition as typed
// with its figure, and a mark on a solution.
StepLine RowLine(const Task& task, const Searched& searched, const Tried& row, Radix target) {
  StepLine line;
  AddNamed(line, task, row.assignment);
  if (task.value && row.sides[*task.value]) {
    Plain(line, u": ");
    AddValue(line, *row.sides[*task.value], target);
  }
  for (std::size_t i = 0; i < task.conditions.size(); ++i) {
    const Condition& condition = task.conditions[i];
    std::u16string figure;
    if (const auto* compare = std::get_if<Compare>(&condition.kind)) {
      const auto& left = row.sides[compare->left];
      const auto& right = row.sides[compare->right];
      if (left && right) figure = Cat({ValueText(*left), SignOf(compare->relation), ValueText(*right)});
    } else if (row.figures[i]) {
      const bool remainder = std::holds_alternative<Divisible>(condition.kind);
      figure = Cat({remainder ? texts::kSolveRemainder : u"", DecimalText(*row.figures[i])});
    }
    Plain(line, u"; ");
    runs::Verbatim(line, condition.text);
    Plain(line, Cat({u": ", figure.empty() ? u"—" : figure}));
  }
  if (searched.Solves(row)) Plain(line, texts::kSolveFitsMark);
  return line;
}

StepPart AnswerPart(const Task& task, const Searched& searched) {
  StepPart answer;
  const std::size_t unknowns = task.unknowns.size() + (task.baseName != 0 ? 1 : 0);
  const bool single = unknowns == 1;
  if (searched.solved == 0) {
    const std::u16string count = DecimalText(searched.candidates);
    // The word's form follows the count's last two digits.
    const auto last = static_cast<std::uint64_t>(searched.candidates % 100);
    answer.lines.push_back({{RunKind::Plain, Cat({texts::kSolveNoneBefore, count,
                                                   Plural(last, texts::kSolveCandidateOne, texts::kSolveCandidateFew,
                                                          texts::kSolveCandidateMany),
                                                   texts::kSolveNoneAfter})}});
    return answer;
  }
  StepLine head;
  Plain(head, Cat({Plural(searched.solved, texts::kSolveFitsOne, texts::kSolveFitsMany, texts::kSolveFitsMany),
                   Decimal(searched.solved),
                   single ? Plural(searched.solved, texts::kSolveValueOne, texts::kSolveValueFew, texts::kSolveValueMany)
                          : Plural(searched.solved, texts::kSolveSolutionOne, texts::kSolveSolutionFew,
                                   texts::kSolveSolutionMany),
                   u":"}));
  const bool gap = searched.solved > searched.first.size() + searched.last.size();
  std::vector<const Solution*> named;
  for (const Solution& s : searched.first) named.push_back(&s);
  const std::size_t gapAt = named.size();
  for (const Solution& s : searched.last) named.push_back(&s);
  if (single) {
    for (std::size_t i = 0; i < named.size(); ++i) {
      Plain(head, i == 0 ? u" " : u", ");
      if (gap && i == gapAt) Plain(head, Cat({texts::kStepsEchoGap, u", "}));
      AddNamed(head, task, named[i]->assignment);
    }
    answer.lines.push_back(std::move(head));
  } else {
    answer.lines.push_back(std::move(head));
    for (std::size_t i = 0; i < named.size(); ++i) {
      if (gap && i == gapAt) answer.lines.push_back({{RunKind::Plain, std::u16string(texts::kStepsEchoGap)}});
      answer.lines.push_back(SolutionLine(task, named[i]->assignment));
    }
  }
  if (!single) return answer;
  const Divisible* divisible = nullptr;
  for (const Condition& condition : task.conditions) {
    if (const auto* d = std::get_if<Divisible>(&condition.kind)) divisible = d;
  }
  // "Наименьшее x = 4, частное 8767": the exams ask for the quotient in
  // decimal.
  const auto end = [&](std::u16string_view word, const Solution& s) {
    StepLine line;
    Plain(line, word);
    AddNamed(line, task, s.assignment);
    if (divisible != nullptr && s.value && s.value->IsWhole()) {
      Plain(line, Cat({texts::kSolveQuotient, DecimalText(s.value->num / divisible->by)}));
    } else if (s.value) {
      Plain(line, Cat({texts::kSolveValue, ValueText(*s.value)}));
    }
    answer.lines.push_back(std::move(line));
  };
  if (searched.solved > 1) {
    end(texts::kSolveSmallest, searched.first.front());
    end(texts::kSolveLargest, searched.last.empty() ? searched.first.back() : searched.last.back());
  } else if (searched.first.front().value) {
    end(u"", searched.first.front());
  }
  return answer;
}

StepPart TablePart(const Task& task, const Searched& searched, Radix target) {
  StepPart table{std::u16string(texts::kSolveTableHeading), {}};
  if (searched.byColumns) {
    table.lines.push_back({{RunKind::Plain, Cat({texts::kSolveByColumnsBefore, DecimalText(searched.candidates),
                                                 texts::kSolveByColumnsAfter})}});
  }
  for (const Tried& row : searched.head) table.lines.push_back(RowLine(task, searched, row, target));
  const std::uint64_t shown = searched.head.size() + searched.tail.size();
  if (searched.tried > shown) {
    table.lines.push_back({{RunKind::Plain, Cat({texts::kSolveLeftOut, Decimal(searched.tried - shown),
                                                 texts::kCalcLeftOutAfter})}});
  }
  for (const Tried& row : searched.tail) table.lines.push_back(RowLine(task, searched, row, target));
  return table;
}

}  // namespace

Calculation Solve(std::u16string_view text, Radix target, const SearchControl& control) {
  auto read = ReadTask(text, target);
  if (auto* mistake = std::get_if<Mistake>(&read)) return MistakeShown(text, *mistake);
  const Task& task = std::get<Task>(read);
  auto search = Search(task, target, control);
  if (auto* mistake = std::get_if<Mistake>(&search)) return MistakeShown(text, *mistake);
  const Searched& searched = std::get<Searched>(search);
  if (searched.cancelled) return {};
  Calculation calculation;
  calculation.steps.parts.push_back(AnswerPart(task, searched));
  calculation.steps.parts.push_back(TablePart(task, searched, target));
  if (auto hand = HandMethodPart(task, searched)) calculation.steps.parts.push_back(std::move(*hand));
  return calculation;
}

}  // namespace calc
