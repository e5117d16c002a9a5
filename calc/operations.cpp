#include "operations.h"

#include "valuetext.h"
#include "listed.h"
#include "runs.h"
#include "texts.h"

namespace calc {

using runs::Add, runs::Decimal, runs::Plain;

namespace {

std::u16string InParentheses(const Fraction& value, bool when) {
  const std::u16string text = ValueText(value);
  return when ? Cat({u"(", text, u")"}) : text;
}

std::u16string_view SignOf(Op op) {
  switch (op) {
    case Op::Add: return u" + ";
    case Op::Subtract: return u" - ";
    case Op::Multiply: return u" · ";
    default: return u" : ";
  }
}

// "189 + 577 = 766", "5 - (-3) = 8", "(1/3) · (1/2) = 1/6".
StepLine BinaryLine(const Operation& o) {
  const bool product = o.op == Op::Multiply || o.op == Op::Divide;
  StepLine line;
  Plain(line, InParentheses(o.left, product && IsOrdinary(o.left)));
  Plain(line, SignOf(o.op));
  Plain(line, InParentheses(o.right, o.right.IsNegative() || (product && IsOrdinary(o.right))));
  Plain(line, u" = ");
  Plain(line, ValueText(o.result));
  return line;
}

// "2⁻³ = 1/8", "(-2)³ = -8".
StepLine PowerLine(const Operation& o) {
  const auto exponent = static_cast<std::int64_t>(o.right.num);
  StepLine line;
  Plain(line, InParentheses(o.left, o.left.IsNegative() || IsOrdinary(o.left)));
  const auto magnitude = static_cast<std::size_t>(exponent < 0 ? -exponent : exponent);
  Add(line, RunKind::Exponent, Cat({exponent < 0 ? u"-" : u"", Decimal(magnitude)}));
  Plain(line, u" = ");
  Plain(line, ValueText(o.result));
  return line;
}

StepLine NegateLine(const Operation& o) {
  StepLine line;
  Plain(line, Cat({u"-(", ValueText(o.left), u") = "}));
  Plain(line, ValueText(o.result));
  return line;
}

StepLine OperationLine(const Operation& o) {
  switch (o.op) {
    case Op::Negate: return NegateLine(o);
    case Op::Power: return PowerLine(o);
    default: return BinaryLine(o);
  }
}

}  // namespace

Trace ListedTrace(const Program& program) {
  if (program.operations <= chains::kMaxListed) return TraceOf(program, program.operations, 0);
  return TraceOf(program, chains::kListEnds, chains::kListEnds);
}

std::vector<StepLine> OperationLines(const Trace& trace) {
  std::vector<StepLine> lines;
  lines.reserve(trace.kept.size() + 1);
  for (std::size_t i = 0; i < trace.kept.size(); ++i) {
    if (i == trace.head && trace.HasGap()) {
      lines.push_back(chains::LeftOutLine(texts::kCalcLeftOutOperations, trace.count - trace.head - trace.tail));
    }
    lines.push_back(OperationLine(trace.kept[i]));
  }
  return lines;
}

Mistake MistakeOf(const Refused& refused) {
  switch (refused.why) {
    case Refusal::TooWide: return {std::u16string(texts::kCalcTooWide), refused.at};
    case Refusal::TooLong: return {std::u16string(texts::kCalcTooLong), refused.at};
    case Refusal::DivisionByZero: return {std::u16string(texts::kCalcDivisionByZero), refused.at};
    case Refusal::ZeroToNegativePower: return {std::u16string(texts::kCalcZeroNegativePower), refused.at};
    case Refusal::FractionalExponent:
      return {Cat({texts::kCalcExponentBefore, ValueText(refused.exponent), texts::kCalcExponentNotWhole}), refused.at};
    case Refusal::HugeExponent: return {std::u16string(texts::kCalcHugeExponent), refused.at};
  }
  return {};
}

}  // namespace calc
