#include "calculation.h"

#include "answer.h"
#include "arithmetic.h"
#include "columns.h"
#include "expansion.h"
#include "noresult.h"
#include "numbers.h"
#include "operations.h"
#include "reader.h"
#include "runs.h"
#include "solving.h"
#include "texts.h"
#include "valuetext.h"

#include <algorithm>
#include <iterator>

namespace {

// The place of a mistake as the user counts it: characters from 1, a
// surrogate pair being one.
std::size_t CharacterNumber(std::u16string_view expression, std::size_t at) {
  std::size_t number = 1;
  for (std::size_t i = 0; i < at && i < expression.size(); ++i) {
    const bool pairEnd = i > 0 && (expression[i] & 0xFC00) == 0xDC00 && (expression[i - 1] & 0xFC00) == 0xD800;
    if (!pairEnd) ++number;
  }
  return number;
}

}  // namespace

Calculation calc::MistakeShown(std::u16string_view expression, const calc::Mistake& mistake) {
  Calculation calculation;
  calculation.error = calc::Cat(
      {mistake.what, texts::kCalcAtBefore, runs::Decimal(CharacterNumber(expression, mistake.at)), texts::kCalcAtAfter});
  calculation.errorAt = mistake.at;
  return calculation;
}

namespace {

Calculation Failed(std::u16string_view expression, const calc::Mistake& mistake) {
  return calc::MistakeShown(expression, mistake);
}

// What the window shows before anything is typed: one line of what may be,
// an example of each kind, each echoed as typed so that no break at its
// signs changes what a copy of it gives.
Calculation NothingTyped() {
  StepLine line;
  runs::Plain(line, texts::kCalcHintLead);
  const std::size_t count = std::size(texts::kCalcHintKinds);
  for (std::size_t i = 0; i < count; ++i) {
    runs::Plain(line, calc::Cat({texts::kCalcHintKinds[i][0], u" «"}));
    runs::Verbatim(line, texts::kCalcHintKinds[i][1]);
    runs::Plain(line, i + 1 < count ? u"», " : u"».");
  }
  Calculation calculation;
  calculation.steps.parts.push_back({std::u16string(), {std::move(line)}});
  calculation.steps.noResult = texts::kCalcNotTyped;
  return calculation;
}

Calculation Worked(std::u16string_view expression, Radix target, const SearchControl& control) {
  target = std::clamp(target, calc::kBases.least, calc::kBases.greatest);
  if (expression.size() > kMaxExpressionLength) {
    return Failed(expression, {std::u16string(texts::kCalcTooManyCharacters), kMaxExpressionLength});
  }
  if (calc::PosesTask(expression)) return calc::Solve(expression, target, control);
  // Read with unknowns, which an expression without them reads the same.
  auto read = calc::ReadExpression(expression, true);
  if (const auto* task = std::get_if<calc::Expression>(&read); task != nullptr && calc::HasUnknowns(*task)) {
    return calc::Solve(expression, target, control);
  }
  if (const auto* mistake = std::get_if<calc::Mistake>(&read)) return Failed(expression, *mistake);
  const calc::Expression& parsed = std::get<calc::Expression>(read);
  if (parsed.nodes.empty()) return NothingTyped();
  Calculation calculation;
  const calc::Program program = calc::ProgramOf(parsed);
  calc::Trace trace = calc::ListedTrace(program);
  auto worked = calc::ValueOf(program, &trace);
  if (const auto* refused = std::get_if<calc::Refused>(&worked)) return Failed(expression, calc::MistakeOf(*refused));
  const calc::Fraction& value = std::get<calc::Fraction>(worked);
  const calc::Expansion expansion = calc::ExpansionOf(value, target);
  std::vector<StepPart>& parts = calculation.steps.parts;
  parts.push_back(calc::AnswerPart(value, expansion, target));
  if (auto numbers = calc::NumbersPart(parsed, program)) parts.push_back(std::move(*numbers));
  if (trace.count > 0) {
    parts.push_back({std::u16string(texts::kCalcOperationsHeading), calc::OperationLines(trace)});
  }
  for (StepPart& part : calc::OutOfDecimalParts(value, expansion, target)) {
    parts.push_back(std::move(part));
  }
  if (auto columns = calc::ColumnsPart(parsed, program, target)) parts.push_back(std::move(*columns));
  return calculation;
}

}  // namespace

Calculation Calculate(std::u16string_view expression, Radix target, const SearchControl& control) {
  Calculation calculation = Worked(expression, target, control);
  if (!calculation.error.empty()) calculation.steps.noResult = MistakeReason(texts::kCalcMistakeLead, calculation.error);
  return calculation;
}

bool PosesTask(std::u16string_view expression) {
  if (expression.size() > kMaxExpressionLength) return false;
  if (calc::PosesTask(expression)) return true;
  const auto read = calc::ReadExpression(expression, true);
  const auto* task = std::get_if<calc::Expression>(&read);
  return task != nullptr && calc::HasUnknowns(*task);
}

Steps SearchProgress(std::uint64_t done, std::uint64_t total) {
  return {{{std::u16string(),
            {{{RunKind::Plain, calc::Cat({texts::kSolveProgressBefore, runs::Decimal(done), texts::kSolveProgressOf,
                                          runs::Decimal(total), texts::kSolveProgressAfter})}}}}},
          SearchUnderWay()};
}

std::u16string SearchUnderWay() { return std::u16string(texts::kSolveUnderWay); }

Steps SearchStopped() {
  return {{{std::u16string(), {{{RunKind::Plain, std::u16string(texts::kSolveStopped)}}}}},
          std::u16string(texts::kSolveStoppedReason)};
}

std::u16string PastedExpression(std::u16string_view text) { return calc::UnbrokenLines(text); }

std::u16string CalculationTitle(std::u16string_view expression, Radix target) {
  return calc::Cat({texts::kCalculatorTitle, u": ", expression, texts::kCalcTitleBase, runs::Decimal(target)});
}
