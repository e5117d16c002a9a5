#include "calculation.h"

#include "answer.h"
#include "arithmetic.h"
#include "columns.h"
#include "expansion.h"
#include "numbers.h"
#include "operations.h"
#include "reader.h"
#include "runs.h"
#include "texts.h"
#include "valuetext.h"

#include <algorithm>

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

Calculation Failed(std::u16string_view expression, const calc::Mistake& mistake) {
  Calculation calculation;
  calculation.error = calc::Cat(
      {mistake.what, texts::kCalcAtBefore, runs::Decimal(CharacterNumber(expression, mistake.at)), texts::kCalcAtAfter});
  calculation.errorAt = mistake.at;
  return calculation;
}

}  // namespace

Calculation Calculate(std::u16string_view expression, Radix target) {
  target = std::clamp(target, calc::kBases.least, calc::kBases.greatest);
  auto read = calc::ReadExpression(expression);
  if (const auto* mistake = std::get_if<calc::Mistake>(&read)) return Failed(expression, *mistake);
  const calc::Expression& parsed = std::get<calc::Expression>(read);
  Calculation calculation;
  if (parsed.nodes.empty()) return calculation;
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

std::u16string PastedExpression(std::u16string_view text) { return calc::UnbrokenLines(text); }

std::u16string CalculationTitle(std::u16string_view expression, Radix target) {
  return calc::Cat({texts::kCalculatorTitle, u": ", expression, texts::kCalcTitleBase, runs::Decimal(target)});
}
