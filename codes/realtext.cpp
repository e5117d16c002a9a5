#include "realtext.h"

#include "drawn.h"

#include "lines.h"
#include "numerals.h"
#include "texts.h"

#include <algorithm>
#include <optional>

namespace codes {

namespace {

std::u16string_view FormatName(const RealFormat& format) {
  return format.bits == 32 ? texts::kCodesSingle : texts::kCodesDouble;
}

std::u16string HexCode(std::uint64_t code, const RealFormat& format) { return UpperHex(code, format.bits / 4); }

std::u16string ExponentBits(const RealFields& fields, const RealFormat& format) {
  return DigitsOf(fields.exponent, 2, format.exponentBits);
}

std::u16string MantissaBits(const RealFields& fields, const RealFormat& format) {
  return DigitsOf(fields.mantissa, 2, format.mantissaBits);
}

// "0 10000011 10100100100000000000000": the fields one after another.
std::u16string FieldBits(const RealFields& fields, const RealFormat& format) {
  return Cat({fields.negative ? u"1" : u"0", u" ", ExponentBits(fields, format), u" ", MantissaBits(fields, format)});
}

std::u16string Exponent(int exponent) { return SignedDecimal(exponent); }

std::u16string TrimmedZeros(std::u16string bits) {
  while (!bits.empty() && bits.back() == u'0') bits.pop_back();
  return bits;
}

// "1,101001001", the point after the first bit; "1" when nothing follows.
std::u16string PointAfterFirst(std::u16string_view bits, bool more) {
  std::u16string rest = TrimmedZeros(std::u16string(bits.substr(1)));
  std::u16string text(bits.substr(0, 1));
  if (!rest.empty() || more) text += Cat({u",", rest, more ? texts::kStepsEchoGap : u""});
  return text;
}

// Bits whose first weighs 2^Exponent, written with their point where it
// falls: "10000,111"; none when the point falls far outside them.
std::optional<std::u16string> Positional(std::u16string_view bits, int exponent) {
  const std::u16string significant = TrimmedZeros(std::u16string(bits));
  if (significant.empty()) return u"0";
  if (exponent > 64 || exponent < -64) return std::nullopt;
  if (exponent >= 0) {
    const auto wholeLength = static_cast<std::size_t>(exponent) + 1;
    std::u16string whole = significant.substr(0, std::min(wholeLength, significant.size()));
    whole.append(wholeLength - whole.size(), u'0');
    const std::u16string fraction = significant.size() > wholeLength ? significant.substr(wholeLength) : u"";
    return fraction.empty() ? whole : Cat({whole, u",", fraction});
  }
  return Cat({u"0,", std::u16string(static_cast<std::size_t>(-exponent - 1), u'0'), significant});
}

// "2⁴ + 2⁻¹ + 2⁻³", then "= 16 + 0,5 + 0,125" when every term is short:
// the ones of Bits, the first weighing 2^Exponent.
void AddPowers(StepLine& line, std::u16string_view bits, int exponent) {
  std::vector<int> ones;
  for (std::size_t i = 0; i < bits.size(); ++i) {
    if (bits[i] == u'1') ones.push_back(exponent - static_cast<int>(i));
  }
  for (std::size_t k = 0; k < ones.size(); ++k) {
    if (k > 0) Plain(line, u" + ");
    Power(line, u"2", Exponent(ones[k]));
  }
  if (ones.size() < 2) return;
  std::vector<std::u16string> terms;
  for (const int one : ones) {
    terms.push_back(WithComma(PowerOfTwoDecimal(one)));
    if (terms.back().size() > 12) return;
  }
  Plain(line, u" = ");
  for (std::size_t k = 0; k < terms.size(); ++k) Plain(line, Cat({k > 0 ? u" + " : u"", terms[k]}));
}

// The named ends of the range, when the code is one of them.
std::u16string_view BoundaryName(const RealFields& fields, const RealFormat& format) {
  const std::uint64_t allOnes = (std::uint64_t{1} << format.mantissaBits) - 1;
  if (fields.exponent == 0 && fields.mantissa == 1) return texts::kCodesSmallestSubnormal;
  if (fields.exponent == 0 && fields.mantissa == allOnes) return texts::kCodesLargestSubnormal;
  if (fields.exponent == 1 && fields.mantissa == 0) return texts::kCodesSmallestNormal;
  if (fields.exponent == format.ExponentOnes() - 1 && fields.mantissa == allOnes) return texts::kCodesLargestNormal;
  return {};
}

// The fields in a table, one under another, then the code in binary and
// hexadecimal: "0100 0001 1101 ... ₂ = 41D24000₁₆".
StepPart CodePart(std::uint64_t code, const RealFormat& format) {
  const RealFields fields = FieldsOf(code, format);
  StepPart part{Cat({texts::kCodesCodeHeading, FormatName(format)}), {}};
  const auto row = [&](std::u16string_view name, unsigned bits, std::u16string_view value) {
    const std::u16string label = Cat({name, u" (", Decimal(bits), u"):"});
    StepLine line;
    const bool apart = label.size() + 2 + value.size() > kStepsLineWidth;
    const std::u16string text = apart ? label : Cat({label, std::u16string(16 - std::min<std::size_t>(label.size(), 15), u' '), value});
    Spoken(line, RunKind::Monospace, text, Cat({name, u" ", apart ? u"" : value}));
    part.lines.push_back(std::move(line));
    if (apart) {
      StepLine next;
      Spoken(next, RunKind::Monospace, Cat({u"  ", value}), value);
      part.lines.push_back(std::move(next));
    }
  };
  row(texts::kCodesFieldSign, 1, fields.negative ? u"1" : u"0");
  row(texts::kCodesFieldExponent, format.exponentBits, ExponentBits(fields, format));
  row(texts::kCodesFieldMantissa, format.mantissaBits, MantissaBits(fields, format));
  StepLine line;
  Numeral(line, Grouped(DigitsOf(code, 2, format.bits)), 2);
  Plain(line, u" = ");
  Numeral(line, HexCode(code, format), 16);
  part.lines.push_back(std::move(line));
  const std::u16string_view boundary = BoundaryName(fields, format);
  if (!boundary.empty()) part.lines.push_back(TextLine({boundary}));
  return part;
}

// "(2 - 2⁻²³)·2¹²⁷", the largest finite number of the format.
void AddLargest(StepLine& line, const RealFormat& format) {
  Plain(line, u"(2 - ");
  Power(line, u"2", Exponent(-static_cast<int>(format.mantissaBits)));
  Plain(line, u")·");
  Power(line, u"2", Exponent(format.MaxExponent()));
}

std::uint64_t LargestCode(const RealFormat& format) {
  return CodeOf({false, format.ExponentOnes() - 1, (std::uint64_t{1} << format.mantissaBits) - 1}, format);
}

StepLine OverflowLine(const RealFormat& format) {
  StepLine line;
  Plain(line, texts::kCodesOverflowBefore);
  AddLargest(line, format);
  Plain(line, Cat({u" = ", WithComma(ExactDecimal(LargestCode(format), format)), texts::kCodesOverflowAfter}));
  return line;
}

StepLine UnderflowLine(const RealFormat& format) {
  StepLine line;
  Plain(line, texts::kCodesUnderflowBefore);
  Power(line, u"2", Exponent(format.MinExponent() - static_cast<int>(format.mantissaBits)));
  Plain(line, texts::kCodesUnderflowAfter);
  return line;
}

// Appends an exact decimal (ASCII, with "." and maybe "-") as the steps
// write it: "0,100000001490116119384765625", or, past eight zeros after the
// comma, its digits times a power of ten: "9,99988671826…·10⁻³²¹", so that
// no line holds hundreds of zeros; Short cuts a long run of digits.
void AddDecimal(StepLine& line, std::string_view ascii, bool shortened = false) {
  const bool negative = !ascii.empty() && ascii.front() == '-';
  if (negative) ascii.remove_prefix(1);
  const std::size_t point = ascii.find('.');
  const std::size_t first = ascii.find_first_not_of("0.");
  const auto cut = [shortened](std::u16string digits) { return shortened ? Shortened(digits) : digits; };
  if (point == std::string_view::npos || point != 1 || ascii[0] != '0' || first == std::string_view::npos ||
      first - point - 1 <= 8) {
    Plain(line, Cat({negative ? u"-" : u"", cut(WithComma(ascii))}));
    return;
  }
  const std::u16string digits = Widen(ascii.substr(first));
  Plain(line, Cat({negative ? u"-" : u"", cut(digits.size() > 1 ? Cat({digits.substr(0, 1), u",", digits.substr(1)})
                                                                : digits),
                   u"·10"}));
  Add(line, RunKind::Exponent, SignedDecimal(-static_cast<std::int64_t>(first - point)));
}

// Digits as the steps write them: "1234…5678" for a long run.
std::u16string DigitsText(const Digits& digits) {
  return digits.tail.empty() ? Widen(digits.head) : Cat({Widen(digits.head), texts::kStepsEchoGap, Widen(digits.tail)});
}

// The whole part by division, the fraction by multiplication.
StepPart BinaryPart(const BinaryForm& form) {
  StepPart part{std::u16string(texts::kCodesBinaryHeading), {}};
  std::vector<StepLine>& lines = part.lines;
  if (form.divisionCount == 0) {
    lines.push_back(TextLine({texts::kCodesWholeZero}));
  } else {
    lines.push_back(TextLine({texts::kCodesWholePart, DigitsText(form.whole), u"."}));
    std::size_t next = 0;
    AddListed(lines, form.divisionCount, texts::kCalcLeftOutDivisions, [&](std::size_t) {
      const DivisionStep& step = form.divisions[next++].second;
      return TextLine({DigitsText(step.dividend), u" : 2 = ", DigitsText(step.quotient), texts::kStepsRemainder,
                       step.remainder != 0 ? u"1" : u"0"});
    });
    StepLine upward;
    Plain(upward, texts::kStepsRemaindersUpward);
    Numeral(upward, Shortened(Widen(form.wholeBits)), 2);
    lines.push_back(std::move(upward));
  }
  if (form.fraction.head.empty()) return part;
  const auto fraction = [](const Digits& digits) { return digits.head.empty() ? u"0" : Cat({u"0,", DigitsText(digits)}); };
  lines.push_back(TextLine({texts::kCodesFractionPart, fraction(form.fraction), u"."}));
  if (form.fractionBits.empty()) {
    lines.push_back(TextLine({texts::kCodesFractionNotNeeded}));
    return part;
  }
  std::size_t next = 0;
  AddListed(lines, form.fractionBits.size(), texts::kCalcLeftOutMultiplications, [&](std::size_t) {
    const MultiplicationStep& step = form.multiplications[next++].second;
    StepLine line;
    Plain(line, Cat({fraction(step.fraction), u" · 2 = ", step.digit != 0 ? u"1" : u"0",
                     step.next.head.empty() ? u"" : Cat({u",", DigitsText(step.next)})}));
    const std::u16string digit = step.digit != 0 ? u"1" : u"0";
    Spoken(line, RunKind::Plain, Cat({texts::kCalcDigitMark, digit}), Cat({texts::kCalcSpokenDigitMark, digit}));
    return line;
  });
  const std::u16string bits = Widen(form.fractionBits);
  std::u16string written = bits;
  if (form.fractionEnds) {
    lines.push_back(TextLine({texts::kCalcFractionEnds}));
  } else if (form.periodShown) {
    const std::u16string period = bits.substr(form.beforePeriod);
    written = Cat({bits.substr(0, form.beforePeriod), u"(", period, u")"});
    const Digits& repeated = form.multiplications.back().second.next;
    StepLine end;
    Plain(end, Cat({texts::kCalcRepeatBefore, fraction(repeated)}));
    if (form.beforePeriod == 0) {
      Plain(end, texts::kCalcRepeatAtStart);
    } else {
      Plain(end, Cat({texts::kCalcRepeatAfterDigit, Decimal(form.beforePeriod), texts::kCalcRepeatDigitEnd}));
    }
    Plain(end, Cat({Shortened(period), u"."}));
    lines.push_back(std::move(end));
  } else {
    lines.push_back(TextLine({texts::kCodesEnoughDigits}));
    if (!form.periodLength.empty()) {
      lines.push_back(TextLine({texts::kCodesPeriodLength, Widen(form.periodLength), u"."}));
    }
    written += texts::kStepsEchoGap;
  }
  StepLine downward;
  Plain(downward, texts::kCalcDigitsDownward);
  Numeral(downward, Cat({u"0,", Shortened(written)}), 2);
  lines.push_back(std::move(downward));
  return part;
}

// The rounding of the mantissa, and what it does to the exponent.
StepPart MantissaPart(const RealRounding& r, const RealFormat& format) {
  StepPart part{std::u16string(texts::kCodesMantissaHeading), {}};
  const bool subnormal = *r.exponent < format.MinExponent();
  const std::u16string kept = Widen(subnormal ? r.kept : r.kept.substr(1));
  part.lines.push_back(TextLine({subnormal ? texts::kCodesMantissaSubnormalBefore : texts::kCodesMantissaNormalBefore,
                                 Decimal(format.mantissaBits),
                                 subnormal ? texts::kCodesMantissaSubnormalAfter : texts::kCodesMantissaNormalAfter}));
  part.lines.push_back(TextLine({texts::kCodesKeep, kept, u"."}));
  if (r.rounding == Rounding::Exact) {
    part.lines.push_back(TextLine({texts::kCodesNothingDropped}));
  } else {
    std::u16string dropped = Widen(r.dropped);
    if (!r.moreDropped) dropped = TrimmedZeros(dropped);
    part.lines.push_back(TextLine({texts::kCodesDrop, dropped, r.moreDropped ? texts::kStepsEchoGap : u"."}));
    const auto index = static_cast<std::size_t>(r.rounding) - 1;
    part.lines.push_back(TextLine({texts::kCodesRoundingRules[index]}));
  }
  const bool added = r.rounding == Rounding::Up || r.rounding == Rounding::TieUp;
  if (added) {
    const std::u16string after = r.carried ? Cat({u"1 ", std::u16string(format.mantissaBits, u'0')})
                                           : DigitsOf(r.fields.mantissa, 2, format.mantissaBits);
    part.lines.push_back(TextLine({kept, u" + 1 = ", after}));
  }
  if (r.carried) {
    if (subnormal) {
      part.lines.push_back(TextLine({texts::kCodesCarriedToNormal}));
    } else {
      StepLine carried;
      Plain(carried, texts::kCodesCarriedBefore);
      Power(carried, u"2", Exponent(*r.exponent + 1));
      Plain(carried, u".");
      part.lines.push_back(std::move(carried));
    }
  }
  if (r.outcome == Outcome::Overflow) {
    part.lines.push_back(TextLine({texts::kCodesCarriedToInfinityBefore, Exponent(format.MaxExponent() + 1),
                                   texts::kCodesCarriedToInfinityAfter}));
  } else if (r.outcome == Outcome::Underflow) {
    part.lines.push_back(TextLine({texts::kCodesRoundedToZero}));
  }
  return part;
}

// What a finite code holds, beside what was typed.
StepPart ExactPart(std::uint64_t code, const DecimalNumber* typed, const RealFormat& format) {
  StepPart part{std::u16string(texts::kCodesExactHeading), {}};
  const bool negative = FieldsOf(code, format).negative;
  const std::optional<RealError> error = typed != nullptr ? std::optional(ErrorOf(code, *typed, format)) : std::nullopt;
  const std::string held = (negative ? "-" : "") + (error ? error->held : ExactDecimal(code, format));
  StepLine heldLine;
  Plain(heldLine, error && error->difference == "0" ? texts::kCodesHeldExactly : texts::kCodesHeld);
  AddDecimal(heldLine, held);
  Plain(heldLine, u".");
  part.lines.push_back(std::move(heldLine));
  if (error && error->difference != "0") {
    StepLine errorLine;
    Plain(errorLine, texts::kCodesError);
    AddDecimal(errorLine, error->difference);
    Plain(errorLine, error->above ? texts::kCodesErrorAbove : texts::kCodesErrorBelow);
    part.lines.push_back(std::move(errorLine));
  }
  part.lines.push_back(TextLine({texts::kCodesShortest, WithComma(ShortestDecimal(code, format)), u"."}));
  return part;
}

StepLine AnswerStart(const RealRequest& request, const RealFormat& format) {
  StepLine line;
  Plain(line, texts::kStepsAnswer);
  runs::Verbatim(line, request.typed);
  Plain(line, Cat({u" ", texts::kCodesInFormat, FormatName(format)}));
  return line;
}

void AddCode(StepLine& line, std::uint64_t code, const RealFormat& format) {
  Numeral(line, HexCode(code, format), 16);
  Plain(line, u" = ");
  Numeral(line, FieldBits(FieldsOf(code, format), format), 2);
  Plain(line, u".");
}

Steps DecimalSteps(const RealRequest& request, const RealFormat& format) {
  const DecimalNumber& number = request.number;
  const RealRounding r = RoundToFormat(number, format);
  // The machine's own code is the answer; the exact rounding above is how
  // it is reached, and the tests hold the two to agree.
  const std::uint64_t code = MachineCode(number, format).value_or(CodeOf(r.fields, format));
  Steps steps;
  StepLine answer = AnswerStart(request, format);
  Plain(answer, r.outcome == Outcome::Overflow    ? texts::kCodesAnswerInfinity
                : r.outcome == Outcome::Underflow ? texts::kCodesAnswerToZero
                                                  : u": ");
  AddCode(answer, code, format);
  steps.parts.push_back({{}, {std::move(answer)}});
  steps.parts.push_back({std::u16string(texts::kCodesSignHeading),
                         {TextLine({number.negative ? texts::kCodesSignNegative : texts::kCodesSignPositive})}});
  if (r.outcome == Outcome::Zero) {
    steps.parts.push_back({std::u16string(texts::kCodesSpecialHeading), {TextLine({texts::kCodesZeroCode})}});
    steps.parts.push_back(CodePart(code, format));
    return steps;
  }
  if (!r.exponent) {
    // Far beyond the range: said in words, with no digits worked out.
    steps.parts.push_back({std::u16string(texts::kCodesSpecialHeading),
                           {r.outcome == Outcome::Overflow ? OverflowLine(format) : UnderflowLine(format)}});
    steps.parts.push_back(CodePart(code, format));
    return steps;
  }
  const int e = *r.exponent;
  const int lastWeight = std::max(e, format.MinExponent()) - static_cast<int>(format.mantissaBits);
  const BinaryForm form = BinaryFormOf(number, static_cast<std::size_t>(std::max(0, 1 - lastWeight)), IsListed);
  steps.parts.push_back(BinaryPart(form));

  StepPart normal{std::u16string(texts::kCodesNormalHeading), {}};
  StepLine written;
  const bool shortForm = form.wholeBits.size() <= 64 && form.fractionBits.size() <= 64;
  if (shortForm) {
    std::u16string binary = Widen(form.wholeBits);
    if (!form.fraction.head.empty()) {
      binary += u",";
      binary += form.periodShown ? Cat({Widen(form.fractionBits.substr(0, form.beforePeriod)), u"(",
                                        Widen(form.fractionBits.substr(form.beforePeriod)), u")"})
                                 : Widen(form.fractionBits);
      if (!form.fractionEnds && !form.periodShown) binary += texts::kStepsEchoGap;
    }
    Numeral(written, binary, 2);
    Plain(written, u" = ");
  }
  const bool subnormal = e < format.MinExponent();
  // The significand from its leading one: the bits kept, then those dropped.
  std::string significand = r.kept + r.dropped;
  significand.erase(0, std::min(significand.find('1'), significand.size()));
  Numeral(written, PointAfterFirst(Widen(significand), r.moreDropped), 2);
  Plain(written, u"·");
  Power(written, u"2", Exponent(e));
  normal.lines.push_back(std::move(written));
  normal.lines.push_back(TextLine({texts::kCodesNormalRule, Exponent(e), u"."}));
  if (e > format.MaxExponent()) {
    normal.lines.push_back(TextLine({texts::kCodesExponentAboveBefore, Exponent(e), texts::kCodesExponentAboveMiddle,
                                     Exponent(format.MaxExponent()), texts::kCodesExponentAboveAfter}));
    steps.parts.push_back(std::move(normal));
    steps.parts.push_back(CodePart(code, format));
    return steps;
  }
  if (subnormal) {
    StepLine below;
    Plain(below, Cat({texts::kCodesSubnormalBefore, Exponent(e), texts::kCodesSubnormalMiddle,
                      Exponent(format.MinExponent()), texts::kCodesSubnormalAfter}));
    Numeral(below, Cat({u"0,", TrimmedZeros(Widen(r.kept + r.dropped)), r.moreDropped ? texts::kStepsEchoGap : u""}), 2);
    Plain(below, u"·");
    Power(below, u"2", Exponent(format.MinExponent()));
    Plain(below, texts::kCodesSubnormalEnd);
    normal.lines.push_back(std::move(below));
  } else {
    StepLine biased;
    Plain(biased, Cat({texts::kCodesBiased, Exponent(e), u" + ", Decimal(static_cast<unsigned>(format.bias)), u" = ",
                       Decimal(static_cast<unsigned>(e + format.bias)), u" = "}));
    Numeral(biased, DigitsOf(static_cast<std::uint64_t>(e + format.bias), 2, format.exponentBits), 2);
    Plain(biased, u".");
    normal.lines.push_back(std::move(biased));
  }
  steps.parts.push_back(std::move(normal));
  steps.parts.push_back(MantissaPart(r, format));
  steps.parts.push_back(CodePart(code, format));
  if (r.outcome != Outcome::Overflow) steps.parts.push_back(ExactPart(code, &number, format));
  return steps;
}

// A code read back into its number.
Steps CodeSteps(const RealRequest& request, const RealFormat& format) {
  const std::uint64_t code = request.code;
  const RealFields fields = FieldsOf(code, format);
  const RealClass kind = ClassOf(fields, format);
  Steps steps;
  StepLine answer;
  Plain(answer, texts::kStepsAnswer);
  Numeral(answer, HexCode(code, format), 16);
  Plain(answer, Cat({u" ", texts::kCodesInFormat, FormatName(format), texts::kCodesAnswerIs}));
  const std::string magnitude = ExactDecimal(code & ~(std::uint64_t{1} << (format.bits - 1)), format);
  const std::string exact = (fields.negative ? "-" : "") + magnitude;
  switch (kind) {
    case RealClass::Infinity: Plain(answer, fields.negative ? texts::kCodesMinusInfinity : texts::kCodesPlusInfinity); break;
    case RealClass::QuietNaN: Plain(answer, texts::kCodesQuietNaN); break;
    case RealClass::SignallingNaN: Plain(answer, texts::kCodesSignallingNaN); break;
    default: AddDecimal(answer, exact, true); break;
  }
  Plain(answer, u".");
  steps.parts.push_back({{}, {std::move(answer)}});
  StepPart binary{std::u16string(texts::kCodesCodeBinaryHeading), {}};
  StepLine tetrads;
  if (request.codeBase == 2) {
    Numeral(tetrads, Grouped(DigitsOf(code, 2, format.bits)), 2);
    Plain(tetrads, u" = ");
    Numeral(tetrads, HexCode(code, format), 16);
  } else {
    Numeral(tetrads, HexCode(code, format), 16);
    Plain(tetrads, u" = ");
    Numeral(tetrads, Grouped(DigitsOf(code, 2, format.bits)), 2);
  }
  binary.lines.push_back(std::move(tetrads));
  steps.parts.push_back(std::move(binary));
  steps.parts.push_back(CodePart(code, format));

  StepPart value{std::u16string(texts::kCodesValueHeading), {}};
  std::vector<StepLine>& lines = value.lines;
  if (kind != RealClass::QuietNaN && kind != RealClass::SignallingNaN) {
    lines.push_back(TextLine({fields.negative ? texts::kCodesSignNegative : texts::kCodesSignPositive}));
  }
  const std::u16string mantissa = MantissaBits(fields, format);
  switch (kind) {
    case RealClass::Zero: lines.push_back(TextLine({texts::kCodesIsZero})); break;
    case RealClass::Infinity: lines.push_back(TextLine({texts::kCodesIsInfinity})); break;
    case RealClass::QuietNaN:
    case RealClass::SignallingNaN: {
      lines.push_back(TextLine({texts::kCodesIsNaN}));
      lines.push_back(TextLine({kind == RealClass::QuietNaN ? texts::kCodesQuietBit : texts::kCodesSignallingBit}));
      const std::uint64_t payload = fields.mantissa & ((std::uint64_t{1} << (format.mantissaBits - 1)) - 1);
      StepLine load;
      Plain(load, texts::kCodesPayload);
      Numeral(load, DigitsOf(payload, 2, format.mantissaBits - 1), 2);
      Plain(load, Cat({u" = ", Decimal(payload), u"."}));
      lines.push_back(std::move(load));
      break;
    }
    case RealClass::Normal:
    case RealClass::Subnormal: {
      const bool normalNumber = kind == RealClass::Normal;
      const int e = normalNumber ? static_cast<int>(fields.exponent) - format.bias : format.MinExponent();
      StepLine exponent;
      Plain(exponent, texts::kCodesExponentField);
      Numeral(exponent, ExponentBits(fields, format), 2);
      if (normalNumber) {
        Plain(exponent, Cat({u" = ", Decimal(fields.exponent), texts::kCodesUnbiased, Decimal(fields.exponent), u" - ",
                             Decimal(static_cast<unsigned>(format.bias)), u" = ", Exponent(e), u"."}));
      } else {
        Plain(exponent, Cat({texts::kCodesSubnormalField, Exponent(e), u"."}));
      }
      lines.push_back(std::move(exponent));
      const std::u16string bits = Cat({normalNumber ? u"1" : u"0", mantissa});
      StepLine significand;
      Plain(significand, normalNumber ? texts::kCodesWithHidden : texts::kCodesWithoutHidden);
      Numeral(significand, PointAfterFirst(bits, false), 2);
      Plain(significand, u".");
      lines.push_back(std::move(significand));
      StepLine sum;
      Numeral(sum, PointAfterFirst(bits, false), 2);
      Plain(sum, u"·");
      Power(sum, u"2", Exponent(e));
      if (const auto positional = Positional(bits.substr(bits.find(u'1')), e - static_cast<int>(bits.find(u'1')))) {
        Plain(sum, u" = ");
        Numeral(sum, *positional, 2);
      }
      Plain(sum, u" = ");
      AddPowers(sum, bits, e);
      Plain(sum, u" = ");
      AddDecimal(sum, magnitude, true);
      Plain(sum, u".");
      lines.push_back(std::move(sum));
      if (fields.negative) {
        StepLine withSign;
        Plain(withSign, texts::kCodesWithSign);
        AddDecimal(withSign, exact, true);
        Plain(withSign, u".");
        lines.push_back(std::move(withSign));
      }
      break;
    }
  }
  steps.parts.push_back(std::move(value));
  if (kind == RealClass::Normal || kind == RealClass::Subnormal) steps.parts.push_back(ExactPart(code, nullptr, format));
  return steps;
}

// Infinity and NaN typed as words: their codes, said in words.
Steps SpecialSteps(const RealRequest& request, const RealFormat& format) {
  const bool infinity = request.kind == RealInputKind::Infinity;
  RealFields fields{request.number.negative, format.ExponentOnes(), 0};
  // The machine's quiet NaN: the top bit of the mantissa set, no payload.
  if (!infinity) fields.mantissa = std::uint64_t{1} << (format.mantissaBits - 1);
  const std::uint64_t code = CodeOf(fields, format);
  Steps steps;
  StepLine answer = AnswerStart(request, format);
  Plain(answer, u": ");
  AddCode(answer, code, format);
  steps.parts.push_back({{}, {std::move(answer)}});
  steps.parts.push_back({std::u16string(texts::kCodesSpecialHeading),
                         {TextLine({infinity ? texts::kCodesInfinityCode : texts::kCodesNaNCode})}});
  steps.parts.push_back(CodePart(code, format));
  return steps;
}

}  // namespace

Steps RealSteps(const RealRequest& request, const RealFormat& format) {
  switch (request.kind) {
    case RealInputKind::Decimal: return DecimalSteps(request, format);
    case RealInputKind::Code: return CodeSteps(request, format);
    default: return SpecialSteps(request, format);
  }
}

}  // namespace codes
