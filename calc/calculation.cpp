#include "calculation.h"

#include "answer.h"
#include "columns.h"
#include "digits.h"
#include "evaluation.h"
#include "expansion.h"
#include "numbers.h"
#include "reader.h"
#include "runs.h"
#include "texts.h"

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
  target = std::clamp(target, kMinRadix, kMaxRadix);
  auto read = calc::ReadExpression(expression);
  if (const auto* mistake = std::get_if<calc::Mistake>(&read)) return Failed(expression, *mistake);
  const calc::Expression& parsed = std::get<calc::Expression>(read);
  Calculation calculation;
  if (parsed.nodes.empty()) return calculation;
  auto evaluated = calc::Evaluate(parsed);
  if (const auto* mistake = std::get_if<calc::Mistake>(&evaluated)) return Failed(expression, *mistake);
  calc::Evaluation& evaluation = std::get<calc::Evaluation>(evaluated);
  const calc::Expansion expansion = calc::ExpansionOf(evaluation.value, target);
  std::vector<StepPart>& parts = calculation.steps.parts;
  parts.push_back(calc::AnswerPart(evaluation.value, expansion, target));
  if (auto numbers = calc::NumbersPart(parsed)) parts.push_back(std::move(*numbers));
  if (!evaluation.operations.empty()) {
    parts.push_back({std::u16string(texts::kCalcOperationsHeading), std::move(evaluation.operations)});
  }
  for (StepPart& part : calc::OutOfDecimalParts(evaluation.value, expansion, target)) {
    parts.push_back(std::move(part));
  }
  if (auto columns = calc::ColumnsPart(parsed, target)) parts.push_back(std::move(*columns));
  return calculation;
}

std::u16string PastedExpression(std::u16string_view text) { return calc::UnbrokenLines(text); }

std::u16string CalculationTitle(std::u16string_view expression, Radix target) {
  return calc::Cat({texts::kCalculatorTitle, u": ", expression, texts::kCalcTitleBase, runs::Decimal(target)});
}
