#include "calculation.h"

#include "texts.h"

Calculation Calculate(std::u16string_view expression, Radix /*target*/) {
  Calculation calculation;
  if (expression.empty()) return calculation;
  calculation.steps.parts.push_back({{}, {{{RunKind::Plain, std::u16string(texts::kStepsAnswer)},
                                          {RunKind::Plain, std::u16string(expression)}}}});
  return calculation;
}

std::u16string CalculationTitle(std::u16string_view expression, Radix /*target*/) {
  return std::u16string(texts::kCalculatorTitle) + u": " + std::u16string(expression);
}
