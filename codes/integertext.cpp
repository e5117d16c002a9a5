#include "integertext.h"

#include "lines.h"
#include "numerals.h"
#include "texts.h"

#include <optional>

namespace codes {

namespace {

std::u16string Exponent(unsigned exponent) { return Decimal(exponent); }

// The number as typed: "-94", "a2₁₆", or a code's bits.
void AddTyped(StepLine& line, const IntOperand& operand, unsigned width) {
  if (operand.code) {
    Plain(line, Nibbles(operand.number.magnitude, width));
    return;
  }
  if (operand.number.negative) Plain(line, u"-");
  if (operand.base == 10 && !operand.digits.empty()) {
    Plain(line, operand.digits);
  } else {
    Numeral(line, operand.digits, operand.base);
  }
}

// "2⁷ + 2⁵ + 2¹ = 128 + 32 + 2 = 162", the top bit weighing -2⁷ for the
// complement code; a code with one or no set bit needs no sum.
void AddWeights(StepLine& line, std::uint64_t bits, unsigned width, bool complement) {
  std::vector<unsigned> ones;
  for (unsigned i = width; i-- > 0;) {
    if (((bits >> i) & 1) != 0) ones.push_back(i);
  }
  if (ones.empty()) {
    Plain(line, u"0");
    return;
  }
  const auto negativeTop = [&](unsigned i) { return complement && i == width - 1; };
  for (std::size_t k = 0; k < ones.size(); ++k) {
    Plain(line, k == 0 ? (negativeTop(ones[k]) ? u"-" : u"") : u" + ");
    Power(line, u"2", Exponent(ones[k]));
  }
  if (ones.size() > 1 || ones.front() > 0) {
    Plain(line, u" = ");
    for (std::size_t k = 0; k < ones.size(); ++k) {
      Plain(line, k == 0 ? (negativeTop(ones[k]) ? u"-" : u"") : u" + ");
      Plain(line, Decimal(std::uint64_t{1} << ones[k]));
    }
  }
  if (ones.size() > 1) {
    Plain(line, u" = ");
    Plain(line, complement ? SignedDecimal(SignedValue(bits, width)) : Decimal(bits));
  }
}

// "без знака 162, со знаком -94".
void AddReadings(StepLine& line, std::uint64_t bits, unsigned width) {
  Plain(line, Cat({texts::kCodesUnsignedReading, Decimal(bits), texts::kCodesSignedReading,
                   SignedDecimal(SignedValue(bits, width))}));
}

// The range of the width: "Без знака в 8 битах: от 0 до 2⁸ - 1 = 255." and
// "Со знаком: от -2⁷ = -128 до 2⁷ - 1 = 127."
std::vector<StepLine> RangeLines(unsigned width) {
  StepLine unsignedRange;
  Plain(unsignedRange, Cat({texts::kCodesUnsignedRange, InWidth(width), texts::kCodesRangeFrom}));
  Power(unsignedRange, u"2", Exponent(width));
  Plain(unsignedRange, Cat({u" - 1 = ", Decimal(WidthMask(width)), u"."}));
  StepLine signedRange;
  Plain(signedRange, texts::kCodesSignedRange);
  Plain(signedRange, u"-");
  Power(signedRange, u"2", Exponent(width - 1));
  Plain(signedRange, Cat({u" = -", Decimal(SignBit(width)), texts::kCodesRangeTo}));
  Power(signedRange, u"2", Exponent(width - 1));
  Plain(signedRange, Cat({u" - 1 = ", Decimal(SignBit(width) - 1), u"."}));
  return {unsignedRange, signedRange};
}

// Low + 1 in columns, with its carries: the complement from the inverse.
void AddPlusOne(std::vector<StepLine>& lines, std::uint64_t low, unsigned width) {
  const Addition sum = Add(low, 1, width);
  std::vector<Row> rows;
  if (sum.carries != 0) rows.push_back(MarksRow(sum.carries, width, false));
  rows.push_back({Nibbles(low, width), Nibbles(low, width)});
  rows.push_back({u"1", Cat({texts::kCalcSpokenPlus, u"1"}), u"+"});
  rows.push_back({});
  rows.push_back({Nibbles(sum.sum, width), Cat({texts::kCalcSpokenSum, Nibbles(sum.sum, width)})});
  AddBlock(lines, rows);
}

// The magnitude into binary, as the steps window works it. A magnitude
// above the steps' signed range is only written.
void AddConversion(std::vector<StepPart>& parts, const IntOperand& x) {
  const std::uint64_t magnitude = x.number.magnitude;
  if (magnitude > static_cast<std::uint64_t>(INT64_MAX)) {
    StepLine line;
    Numeral(line, Decimal(magnitude), 10);
    Plain(line, u" = ");
    Numeral(line, DigitsOf(magnitude, 2), 2);
    parts.push_back({std::u16string(texts::kCodesMagnitudeHeading), {std::move(line)}});
    return;
  }
  if (x.base == 10 && magnitude < 2) return;
  const Steps steps = SolutionSteps(x.digits, x.base, 2);
  // A binary number needs only its value, and one in base 4, 8 or 16 only
  // its groups of bits: the way back out of decimal is then left out. The
  // answer and the negative's codes are this window's own to tell.
  const bool outOfDecimal = x.base == 10 || runs::BitsPerDigit(x.base) == 0;
  for (const StepPart& part : steps.parts) {
    if (part.heading.empty() || part.heading == texts::kStepsNegativeHeading) continue;
    if (!outOfDecimal && part.heading.starts_with(texts::kStepsFromDecimalHeading)) continue;
    parts.push_back(part);
  }
}

// For a number outside the width: "300 = 1·2⁸ + 44", its low bits.
StepLine KeptLine(WholeNumber number, std::uint64_t kept, unsigned width) {
  const std::uint64_t high = width >= 64 ? 0 : number.magnitude >> width;
  const std::uint64_t quotient = number.negative ? high + ((number.magnitude & WidthMask(width)) != 0) : high;
  StepLine line;
  Plain(line, Cat({texts::kCodesKeepsLowBefore, OfWidth(width), texts::kCodesKeepsLowMiddle}));
  Power(line, u"2", Exponent(width));
  Plain(line, Cat({u": ", number.negative ? u"-" : u"", Decimal(number.magnitude), u" = ",
                   number.negative ? u"-" : u"", Decimal(quotient), u"·"}));
  Power(line, u"2", Exponent(width));
  Plain(line, Cat({u" + ", Decimal(kept), u", "}));
  Numeral(line, Nibbles(kept, width), 2);
  Plain(line, u".");
  return line;
}

Steps NumberSteps(const IntOperand& x, unsigned width) {
  const NumberCodes codes = CodesOf(x.number, width);
  Steps steps;
  StepLine answer;
  Plain(answer, texts::kStepsAnswer);
  StepPart part{Cat({texts::kCodesCodesHeading, InWidth(width)}), RangeLines(width)};
  std::vector<StepLine>& lines = part.lines;
  const std::u16string kept = Nibbles(codes.kept, width);
  switch (codes.fit) {
    case Fit::Both:
      AddTyped(answer, x, width);
      Plain(answer, Cat({u" ", InWidth(width), u": ", kept, texts::kCodesAllCodesSame}));
      lines.push_back(TextLine({texts::kCodesNonNegative, kept, u"."}));
      break;
    case Fit::SignedOnly: {
      Plain(answer, Cat({InWidth(width), u" "}));
      AddTyped(answer, x, width);
      if (codes.direct) {
        Plain(answer, Cat({texts::kCodesAnswerDirect, Nibbles(*codes.direct, width), texts::kCodesAnswerInverse,
                           Nibbles(*codes.inverse, width), texts::kCodesAnswerComplement, kept, u"."}));
        lines.push_back(TextLine({texts::kCodesDirect, Nibbles(*codes.direct, width), u"."}));
        lines.push_back(TextLine({texts::kCodesInverse, Nibbles(*codes.inverse, width), u"."}));
        lines.push_back(TextLine({texts::kCodesComplementFromInverse}));
        AddPlusOne(lines, *codes.inverse, width);
      } else {
        Plain(answer, Cat({texts::kCodesAnswerOnlyComplement, kept, texts::kCodesAnswerNoDirect}));
        lines.push_back(TextLine({texts::kCodesNoDirectBefore, Decimal(x.number.magnitude), texts::kCodesNoDirectMiddle,
                                  OfWidth(width), texts::kCodesNoDirectAfter}));
        lines.push_back(TextLine({texts::kCodesComplementFromMagnitude}));
        AddPlusOne(lines, ~x.number.magnitude & WidthMask(width), width);
      }
      StepLine check;
      Plain(check, texts::kCodesCheck);
      Power(check, u"2", Exponent(width));
      Plain(check, Cat({u" - ", Decimal(x.number.magnitude), u" = ", Decimal(codes.kept), u" = "}));
      Numeral(check, kept, 2);
      Plain(check, u".");
      lines.push_back(std::move(check));
      lines.push_back(TextLine({texts::kStepsMachineKeeps}));
      break;
    }
    case Fit::UnsignedOnly: {
      AddTyped(answer, x, width);
      Plain(answer, Cat({u" ", InWidth(width), u": ", kept, texts::kCodesAnswerUnsignedOnly,
                         SignedDecimal(SignedValue(codes.kept, width)), u"."}));
      lines.push_back(TextLine({texts::kCodesUnsignedOnlyBefore, Decimal(SignBit(width) - 1),
                                texts::kCodesUnsignedOnlyAfter, kept, u"."}));
      StepLine signedReading;
      Plain(signedReading, texts::kCodesSameBitsSigned);
      AddWeights(signedReading, codes.kept, width, true);
      Plain(signedReading, u".");
      lines.push_back(std::move(signedReading));
      break;
    }
    case Fit::Neither: {
      AddTyped(answer, x, width);
      Plain(answer, Cat({texts::kCodesAnswerNotFits, OfWidth(width), texts::kCodesAnswerLowBits, kept,
                         texts::kCodesAnswerMean}));
      AddReadings(answer, codes.kept, width);
      Plain(answer, u".");
      lines.push_back(TextLine({texts::kCodesNotFitsBefore, OfWidth(width), texts::kCodesNotFitsAfter}));
      lines.push_back(KeptLine(x.number, codes.kept, width));
      StepLine means;
      Plain(means, Cat({texts::kCodesLowBitsMean, kept, u": "}));
      AddReadings(means, codes.kept, width);
      Plain(means, u".");
      lines.push_back(std::move(means));
      break;
    }
  }
  steps.parts.push_back({{}, {std::move(answer)}});
  AddConversion(steps.parts, x);
  steps.parts.push_back(std::move(part));
  return steps;
}

// A negative code read as the direct or the inverse code: "...: 0100010₂ =
// 34, число -34.", the magnitude in the bits after the sign.
StepLine MagnitudeLine(std::u16string_view label, std::uint64_t magnitude, unsigned width) {
  StepLine line;
  Plain(line, label);
  Numeral(line, DigitsOf(magnitude, 2, width - 1), 2);
  Plain(line, Cat({u" = ", Decimal(magnitude), texts::kCodesNumberIs, u"-", Decimal(magnitude),
                   magnitude == 0 ? texts::kCodesMinusZero : u"", u"."}));
  return line;
}

// A bare code read back: unsigned, then signed in each of the three codes.
Steps CodeSteps(const IntOperand& x, unsigned width) {
  const std::uint64_t bits = x.number.magnitude;
  const std::u16string grouped = Nibbles(bits, width);
  Steps steps;
  StepLine answer;
  Plain(answer, Cat({texts::kStepsAnswer, texts::kCodesCodeWord, grouped, u": "}));
  AddReadings(answer, bits, width);
  Plain(answer, u".");
  steps.parts.push_back({{}, {std::move(answer)}});

  StepLine unsignedLine;
  Numeral(unsignedLine, grouped, 2);
  Plain(unsignedLine, u" = ");
  AddWeights(unsignedLine, bits, width, false);
  Plain(unsignedLine, u".");
  steps.parts.push_back({std::u16string(texts::kCodesUnsignedHeading), {std::move(unsignedLine)}});

  StepPart signedPart{std::u16string(texts::kCodesSignedHeading), {}};
  const bool negative = (bits & SignBit(width)) != 0;
  const std::uint64_t rest = bits & (SignBit(width) - 1);
  if (!negative) {
    signedPart.lines.push_back(TextLine({texts::kCodesSignZero, Decimal(bits), u"."}));
  } else {
    signedPart.lines.push_back(TextLine({texts::kCodesSignOne}));
    StepLine complement;
    Plain(complement, texts::kCodesAsComplementBefore);
    Power(complement, u"2", Exponent(width - 1));
    Plain(complement, u": ");
    AddWeights(complement, bits, width, true);
    Plain(complement, u".");
    signedPart.lines.push_back(std::move(complement));
    signedPart.lines.push_back(MagnitudeLine(texts::kCodesAsDirect, rest, width));
    signedPart.lines.push_back(MagnitudeLine(texts::kCodesAsInverse, ~bits & (SignBit(width) - 1), width));
  }
  steps.parts.push_back(std::move(signedPart));
  return steps;
}

// An operand's code in the width: "65 = 0100 0001", "-3 = 1111 1101".
StepLine OperandLine(const IntOperand& x, std::uint64_t bits, unsigned width) {
  StepLine line;
  AddTyped(line, x, width);
  if (x.code) {
    Plain(line, Cat({texts::kCodesOperandCode}));
    AddReadings(line, bits, width);
  } else {
    Plain(line, Cat({u" = ", Nibbles(bits, width)}));
    if (x.number.negative && x.number.magnitude != 0) Plain(line, texts::kCodesOperandComplement);
  }
  Plain(line, u".");
  return line;
}

// The columns of Op over A and B in Width (one block per 32 bits of a
// 64-bit width, the low half first, so that no row is wider than a line).
void AddColumns(std::vector<StepLine>& lines, std::uint64_t a, std::uint64_t b, std::uint64_t result,
                const Addition* addition, std::u16string_view sign, std::u16string_view spokenSign,
                std::u16string_view spokenResult, unsigned width) {
  const unsigned half = width > 32 ? 32 : width;
  for (unsigned low = 0; low < width; low += half) {
    if (width > 32) lines.push_back(TextLine({low == 0 ? texts::kCodesLowHalf : texts::kCodesHighHalf}));
    const auto part = [&](std::uint64_t bits) { return Nibbles((bits >> low) & WidthMask(half), half); };
    std::vector<Row> rows;
    if (addition != nullptr) {
      const bool out = low + half == width ? addition->carryOut : ((addition->carries >> (low + half)) & 1) != 0;
      const std::uint64_t marks = (addition->carries >> low) & WidthMask(half);
      if (marks != 0 || out) rows.push_back(MarksRow(marks, half, out));
    }
    rows.push_back({part(a), part(a)});
    if (!sign.empty() || !spokenSign.empty()) rows.push_back({part(b), Cat({spokenSign, part(b)}), std::u16string(sign)});
    rows.push_back({});
    rows.push_back({part(result), Cat({spokenResult, part(result)})});
    AddBlock(lines, rows);
  }
}

// The true value of A + B (or A - B) of two readings, when it has a 64-bit
// magnitude: what the width should have held.
std::optional<std::u16string> TrueSum(std::int64_t a, std::int64_t b, bool subtract) {
  const std::uint64_t ua = static_cast<std::uint64_t>(a);
  const std::uint64_t ub = subtract ? 0 - static_cast<std::uint64_t>(b) : static_cast<std::uint64_t>(b);
  const std::uint64_t sum = ua + ub;
  const bool aNegative = a < 0;
  const bool bNegative = subtract ? b > 0 : b < 0;
  if (subtract && b == INT64_MIN) return std::nullopt;
  if (aNegative != bNegative || ((sum >> 63) != 0) == aNegative) return SignedDecimal(static_cast<std::int64_t>(sum));
  // Operands of one sign whose sum left the 64-bit signed range: the
  // magnitude is still below 2^64 unless both are -2^63.
  if (!aNegative) return Decimal(sum);
  if (sum == 0) return std::nullopt;
  return Negated(Decimal(0 - sum));
}

std::optional<std::u16string> TrueUnsignedSum(std::uint64_t a, std::uint64_t b) {
  if (a + b < a) return std::nullopt;
  return Decimal(a + b);
}

std::u16string_view SignWord(std::int64_t value) {
  return value < 0 ? texts::kCodesNegativeWord : texts::kCodesPositiveWord;
}

Steps ArithmeticSteps(const IntRequest& r, unsigned width) {
  const std::uint64_t a = CodesOf(r.left.number, width).kept;
  const std::uint64_t b = CodesOf(r.right.number, width).kept;
  const bool subtract = r.op == IntOp::Subtract;
  const Subtraction difference = Subtract(a, b, width);
  const Addition addition = subtract ? difference.addition : Add(a, b, width);
  const std::uint64_t result = addition.sum;
  const std::u16string sign = subtract ? u" - " : u" + ";
  Steps steps;
  StepLine answer;
  Plain(answer, Cat({texts::kStepsAnswer, Nibbles(a, width), sign, Nibbles(b, width), u" = ", Nibbles(result, width),
                     u": "}));
  AddReadings(answer, result, width);
  const bool overflow = subtract ? difference.signedOverflow : addition.signedOverflow;
  Plain(answer, overflow ? texts::kCodesAnswerOverflow : u".");
  steps.parts.push_back({{}, {std::move(answer)}});
  steps.parts.push_back({Cat({texts::kCodesOperandsHeading, InWidth(width)}),
                         {OperandLine(r.left, a, width), OperandLine(r.right, b, width)}});

  StepPart columns{Cat({subtract ? texts::kCodesSubtractionHeading : texts::kCodesAdditionHeading, InWidth(width)}), {}};
  if (subtract) {
    columns.lines.push_back(TextLine({texts::kCodesSubtractAsAdd}));
    columns.lines.push_back(TextLine({texts::kCodesSubtrahendBefore, Nibbles(b, width), texts::kCodesInvertTo,
                                      Nibbles(difference.inverted, width), texts::kCodesAddOneTo,
                                      Nibbles(difference.complement, width),
                                      b == 0 ? texts::kCodesZeroComplement : u"", u"."}));
  }
  AddColumns(columns.lines, a, subtract ? difference.complement : b, result, &addition, u"+", texts::kCalcSpokenPlus,
             subtract ? texts::kCalcSpokenDifference : texts::kCalcSpokenSum, width);
  if (addition.carries != 0 || addition.carryOut) columns.lines.push_back(TextLine({texts::kCalcCarriesNote}));
  columns.lines.push_back(
      addition.carryOut ? TextLine({texts::kCodesCarryOutBefore, OfWidth(width), texts::kCodesCarryOutAfter})
                        : TextLine({texts::kCodesNoCarryOut}));
  steps.parts.push_back(std::move(columns));

  StepPart outcome{std::u16string(texts::kCodesResultHeading), {}};
  StepLine readings;
  Plain(readings, Cat({Nibbles(result, width), u": "}));
  AddReadings(readings, result, width);
  Plain(readings, u".");
  outcome.lines.push_back(std::move(readings));

  // Unsigned: right unless a carry (a borrow) left the width.
  StepLine unsignedLine;
  Plain(unsignedLine, Cat({texts::kCodesUnsignedWord, Decimal(a), sign, Decimal(b)}));
  const bool unsignedWrong = subtract ? difference.borrow : addition.carryOut;
  if (!unsignedWrong) {
    Plain(unsignedLine, Cat({u" = ", Decimal(result), texts::kCodesRight}));
  } else if (subtract) {
    Plain(unsignedLine, Cat({texts::kCodesBorrowBefore, Decimal(a), texts::kCodesLessThan, Decimal(b),
                             texts::kCodesBorrowAfter, Decimal(a), u" - ", Decimal(b), u" + "}));
    Power(unsignedLine, u"2", Exponent(width));
    Plain(unsignedLine, Cat({u" = ", Decimal(result), u"."}));
  } else {
    const auto total = TrueUnsignedSum(a, b);
    Plain(unsignedLine, Cat({total ? u" = " + *total : u"", texts::kCodesUnsignedCarryBefore, Decimal(WidthMask(width)),
                             texts::kCodesUnsignedCarryAfter, total ? *total : texts::kCodesTheSum, u" - "}));
    Power(unsignedLine, u"2", Exponent(width));
    Plain(unsignedLine, Cat({u" = ", Decimal(result), u"."}));
  }
  outcome.lines.push_back(std::move(unsignedLine));

  // Signed: an overflow when the operands' signs say the result's sign is wrong.
  const std::int64_t sa = SignedValue(a, width);
  const std::int64_t sb = SignedValue(b, width);
  const std::int64_t sr = SignedValue(result, width);
  StepLine signedLine;
  Plain(signedLine, texts::kCodesSignedWord);
  if (!overflow) {
    Plain(signedLine, Cat({SignedDecimal(sa), sign, sb < 0 ? u"(" : u"", SignedDecimal(sb), sb < 0 ? u")" : u"", u" = ",
                           SignedDecimal(sr), texts::kCodesNoOverflow}));
  } else {
    const auto truth = TrueSum(sa, sb, subtract);
    if (subtract) {
      Plain(signedLine, Cat({texts::kCodesOverflowMinuend, SignWord(sa), texts::kCodesOverflowSubtrahend, SignWord(sb),
                             texts::kCodesOverflowDifference, sr < 0 ? u"1" : u"0"}));
    } else {
      Plain(signedLine, Cat({texts::kCodesOverflowBoth, sa < 0 ? texts::kCodesNegativePlural : texts::kCodesPositivePlural,
                             texts::kCodesOverflowSum, sr < 0 ? u"1" : u"0"}));
    }
    Plain(signedLine, Cat({texts::kCodesOverflowTrue, subtract ? texts::kCodesTrueDifference : texts::kCodesTrueSum,
                           truth ? u" " + *truth : u"", texts::kCodesOverflowRange, u"-", Decimal(SignBit(width)),
                           texts::kCodesRangeTo, Decimal(SignBit(width) - 1), texts::kCodesOverflowReads}));
    if (truth) {
      Plain(signedLine, Cat({*truth, sr < 0 ? u" - " : u" + "}));
      Power(signedLine, u"2", Exponent(width));
      Plain(signedLine, u" = ");
    }
    Plain(signedLine, Cat({SignedDecimal(sr), u"."}));
  }
  outcome.lines.push_back(std::move(signedLine));
  steps.parts.push_back(std::move(outcome));
  return steps;
}

BitOp BitOpOf(IntOp op) {
  switch (op) {
    case IntOp::And: return BitOp::And;
    case IntOp::Or: return BitOp::Or;
    case IntOp::Xor: return BitOp::Xor;
    case IntOp::Not: return BitOp::Not;
    case IntOp::ShiftLeft: return BitOp::ShiftLeft;
    case IntOp::ShiftRight: return BitOp::ShiftRight;
    default: return BitOp::ShiftRightLogical;
  }
}

std::size_t OpIndex(IntOp op) { return static_cast<std::size_t>(BitOpOf(op)); }

Steps BitwiseSteps(const IntRequest& r, unsigned width) {
  const BitOp op = BitOpOf(r.op);
  const std::size_t index = OpIndex(r.op);
  const std::uint64_t a = CodesOf(r.left.number, width).kept;
  const bool shift = op == BitOp::ShiftLeft || op == BitOp::ShiftRight || op == BitOp::ShiftRightLogical;
  const std::uint64_t b = shift ? r.right.number.magnitude : CodesOf(r.right.number, width).kept;
  const std::uint64_t result = Apply(op, a, b, width);
  Steps steps;
  StepLine answer;
  Plain(answer, texts::kStepsAnswer);
  if (op == BitOp::Not) {
    Plain(answer, Cat({texts::kCodesOpSigns[index], u" ", Nibbles(a, width)}));
  } else if (shift) {
    Plain(answer, Cat({Nibbles(a, width), u" ", texts::kCodesOpSigns[index], u" ", Decimal(b)}));
  } else {
    Plain(answer, Cat({Nibbles(a, width), u" ", texts::kCodesOpSigns[index], u" ", Nibbles(b, width)}));
  }
  Plain(answer, Cat({u" = ", Nibbles(result, width), u": "}));
  AddReadings(answer, result, width);
  Plain(answer, u".");
  steps.parts.push_back({{}, {std::move(answer)}});
  StepPart operands{Cat({texts::kCodesOperandsHeading, InWidth(width)}), {OperandLine(r.left, a, width)}};
  if (!shift && op != BitOp::Not) operands.lines.push_back(OperandLine(r.right, b, width));
  steps.parts.push_back(std::move(operands));

  StepPart work{Cat({texts::kCodesOpHeadings[index], InWidth(width)}), {}};
  if (shift) {
    const unsigned count = static_cast<unsigned>(b);
    work.heading = Cat({texts::kCodesOpHeadings[index], Places(count), u" ", InWidth(width)});
    const std::u16string signText = Cat({texts::kCodesOpSigns[index], Decimal(count)});
    std::vector<StepLine>& lines = work.lines;
    std::vector<Row> rows{{Nibbles(a, width), Nibbles(a, width)},
                          {Nibbles(result, width), Cat({texts::kCodesSpokenOps[index], Decimal(count), u": ",
                                                        Nibbles(result, width)}),
                           signText}};
    AddBlock(lines, rows);
    // The bits that leave the width, and what comes in.
    const std::uint64_t lost = op == BitOp::ShiftLeft ? (count == 0 ? 0 : a >> (width - count))
                                                      : a & WidthMask(count);
    StepLine moved;
    Plain(moved, Cat({op == BitOp::ShiftLeft ? texts::kCodesShiftLeftBefore : texts::kCodesShiftRightBefore,
                      Places(count)}));
    if (count > 0) {
      Plain(moved, Cat({op == BitOp::ShiftLeft ? texts::kCodesLostHigh : texts::kCodesLostLow,
                        DigitsOf(lost, 2, count), texts::kCodesLostAfter}));
    }
    Plain(moved, op == BitOp::ShiftLeft         ? texts::kCodesZerosRight
                 : op == BitOp::ShiftRight      ? ((a & SignBit(width)) != 0 ? texts::kCodesSignOnesLeft
                                                                             : texts::kCodesSignZerosLeft)
                                                : texts::kCodesZerosLeft);
    lines.push_back(std::move(moved));
    StepLine value;
    if (op == BitOp::ShiftLeft) {
      Plain(value, texts::kCodesShiftLeftValue);
      Power(value, u"2", Exponent(count));
      Plain(value, Cat({texts::kCodesShiftLeftRemainder, Decimal(a), u"·"}));
      Power(value, u"2", Exponent(count));
      Plain(value, texts::kCodesShiftOn);
      Power(value, u"2", Exponent(width));
      Plain(value, Cat({texts::kCodesShiftLeftEquals, Decimal(result), u"."}));
    } else {
      const bool arithmetic = op == BitOp::ShiftRight;
      Plain(value, arithmetic ? texts::kCodesShiftRightValue : texts::kCodesShiftRightLogicalValue);
      Power(value, u"2", Exponent(count));
      Plain(value, Cat({arithmetic ? texts::kCodesRoundDown : texts::kCodesWhole,
                        arithmetic ? SignedDecimal(SignedValue(a, width)) : Decimal(a), u" : "}));
      Power(value, u"2", Exponent(count));
      Plain(value, Cat({arithmetic ? texts::kCodesRoundedDownEquals : texts::kCodesQuotientEquals,
                        arithmetic ? SignedDecimal(SignedValue(result, width)) : Decimal(result), u"."}));
    }
    lines.push_back(std::move(value));
  } else if (op == BitOp::Not) {
    AddColumns(work.lines, a, 0, result, nullptr, u"", u"", Cat({texts::kCodesSpokenOps[index], u": "}), width);
    work.lines.push_back(TextLine({texts::kCodesOpRules[index]}));
    const std::int64_t x = SignedValue(a, width);
    work.lines.push_back(TextLine({texts::kCodesNotSigned, x < 0 ? u"-(" : u"-", SignedDecimal(x), x < 0 ? u")" : u"",
                                   u" - 1 = ", SignedDecimal(SignedValue(result, width)), u"."}));
  } else {
    AddColumns(work.lines, a, b, result, nullptr, texts::kCodesOpSigns[index], texts::kCodesSpokenOps[index],
               texts::kCodesSpokenResult, width);
    work.lines.push_back(TextLine({texts::kCodesOpRules[index]}));
  }
  steps.parts.push_back(std::move(work));
  return steps;
}

}  // namespace

Steps IntegerSteps(const IntRequest& request, unsigned width) {
  switch (request.op) {
    case IntOp::None: return request.left.code ? CodeSteps(request.left, width) : NumberSteps(request.left, width);
    case IntOp::Add:
    case IntOp::Subtract: return ArithmeticSteps(request, width);
    default: return BitwiseSteps(request, width);
  }
}

}  // namespace codes
