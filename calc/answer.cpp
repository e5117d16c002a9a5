#include "answer.h"

#include "alphabet.h"
#include "chains.h"
#include "drawn.h"
#include "integer.h"
#include "listed.h"
#include "runs.h"
#include "texts.h"
#include "valuetext.h"

#include <array>

namespace calc {

using runs::Add, runs::Decimal, runs::Plain, runs::Spoken;

namespace mp = boost::multiprecision;

namespace {

std::u16string Digit(unsigned digit, Radix base) { return Widen(numeral::DigitText(digit, base)); }

// How the notation is read aloud where it has a period or is cut short:
// "0,0, период 0011".
std::u16string NotationSpoken(const Expansion& e) {
  // The sign comes from the expansion alone, so a caller that wants none must clear the flag
  // first, as AddNotation does on its copy.
  std::u16string text(e.negative ? u"-" : u"");
  text += Widen(e.whole);
  text += Cat({u",", Widen(e.before)});
  if (!e.period.empty()) text += Cat({texts::kCalcSpokenPeriod, Widen(e.period)});
  if (e.cut) text += texts::kCalcSpokenMore;
  return text;
}

// "Показано цифр дробной части: 1000. Цифр в периоде: 1008."
StepLine CutNote(const Expansion& e) {
  // An expansion that ends states its total number of digits; a periodic one states the digits
  // before the period, if there are some, and then the period's length or that it is longer than
  // was searched.
  std::u16string text(texts::kCalcShownDigits);
  text += Decimal(kMaxFractionDigits);
  if (!e.shape.periodic) {
    text += Cat({texts::kCalcShownOf, Decimal(e.shape.before), u"."});
    return {{RunKind::Plain, text}};
  }
  text += u".";
  if (e.shape.before > 0) text += Cat({texts::kCalcBeforePeriod, Decimal(e.shape.before), u"."});
  if (e.shape.length) {
    text += Cat({texts::kCalcInPeriod, Decimal(*e.shape.length), u"."});
  } else {
    text += texts::kCalcPeriodLonger;
  }
  return {{RunKind::Plain, text}};
}

// "1 раз", "3 раза", "5 раз": the one form differs as the few.
std::u16string Times(std::size_t count) {
  return Cat({Decimal(count), runs::CountForm(count) == 1 ? texts::kCalcTimesFew : texts::kCalcTimes});
}

// "Цифр в записи: 4029. «0» — 2016, «1» — 2013."; in a base above 10 also
// how many digits are above 9.
StepLine DigitCounts(const std::string& digits, Radix base) {
  std::array<std::size_t, kBases.greatest> counts{};
  std::size_t all = 0;
  for (const unsigned digit : numeral::DigitValues(digits)) {
    ++counts[digit];
    ++all;
  }
  StepLine line;
  Plain(line, Cat({texts::kCalcDigitCount, Decimal(all), u". "}));
  if (base > 10) {
    std::size_t above = 0;
    for (unsigned d = 10; d < base; ++d) above += counts[d];
    Plain(line, Cat({texts::kCalcDigitsAboveNine, Decimal(above), u". "}));
  }
  bool first = true;
  for (unsigned d = 0; d < counts.size(); ++d) {
    if (counts[d] == 0) continue;
    if (!first) Plain(line, u", ");
    first = false;
    const std::u16string digit = Digit(d, base);
    Spoken(line, RunKind::Plain, Cat({u"«", digit, u"» — ", Decimal(counts[d])}),
           Cat({texts::kCalcSpokenDigit, runs::SpokenDigit(d, base), texts::kCalcSpokenOccurs,
                Times(counts[d])}));
  }
  Plain(line, u".");
  return line;
}

// The answer's notation in full; the steps' lines that repeat it, shortened.
void AddNotation(StepLine& line, const Expansion& e, Radix base, bool withSign, bool full = false) {
  const std::u16string text = full ? NotationText(e, withSign) : ShortNotationText(e, withSign);
  // Only a period or a cut needs separate spoken words. The copy drops the minus when the sign is
  // not wanted, since NotationSpoken has no such parameter.
  if (!e.period.empty() || e.cut) {
    Expansion unsigned_ = e;
    unsigned_.negative = e.negative && withSign;
    Spoken(line, RunKind::Plain, text, full ? NotationSpoken(unsigned_) : text);
  } else {
    Plain(line, text);
  }
  Add(line, RunKind::Index, Decimal(base));
}

// The fractional part of Num/Den after Step multiplications, in lowest terms
// while that is cheap; a long denominator is left as it is, shortened anyway.
Fraction FractionAt(const Integer& num, const Integer& den) {
  // Skipping the reduction leaves the value the same; only the terms may be larger than necessary.
  if (BitWidth(den) <= 4096) return MakeFraction(num, den);
  return {num, den};
}

// One multiplication of the chain: the fractional part Num/Den by Base.
chains::Multiplication MultiplicationOf(const Integer& num, const Integer& den, Radix base) {
  const Integer product = num * base;
  Integer digit;
  Integer rest;
  mp::divide_qr(product, den, digit, rest);
  const auto d = static_cast<unsigned>(digit);
  const Fraction scaled = rest == 0 ? Fraction{digit, 1} : FractionAt(product, den);
  chains::Multiplication multiplication{ValueText(FractionAt(num, den)), ValueText(scaled), {}, d};
  if (rest != 0 && IsOrdinary(scaled) && d > 0) {
    multiplication.split = Cat({Decimal(d), u" + ", ValueText(FractionAt(rest, den))});
  }
  return multiplication;
}

chains::Division DivisionOf(const Integer& dividend, Radix base) {
  return {DecimalText(dividend), DecimalText(dividend / base), static_cast<unsigned>(dividend % base)};
}

// The whole part by the division chain; the dividends of the first lines
// one division apart, those of the last read from the digits' head.
void AddDivisions(StepPart& part, const Integer& whole, const std::string& digits, Radix base) {
  const std::size_t count = numeral::DigitCount(digits);
  Integer running = whole;
  std::size_t runningAt = 0;
  const auto divisionAt = [&](std::size_t i) {
    if (i >= chains::kMaxListed) {
      const std::string_view head = std::string_view(digits).substr(0, numeral::DigitOffset(digits, count - i));
      return DivisionOf(numeral::ValueOfDigits(head, base), base);
    }
    for (; runningAt < i; ++runningAt) running /= base;
    return DivisionOf(running, base);
  };
  chains::AddDivisions(part.lines, whole == 0 ? 0 : count, base, divisionAt, Shortened(digits));
}

std::u16string PeriodDigits(const Integer& start, const Integer& den, Radix base, std::size_t length) {
  Integer num = start;
  const std::size_t shown = std::min(length, 2 * kNumberEnds + 1);
  const std::string digits = FractionDigits(num, den, base, shown);
  if (shown == length) return Widen(digits);
  return Cat({Widen(std::string_view(digits).substr(0, numeral::DigitOffset(digits, 2 * kNumberEnds))),
              texts::kStepsEchoGap});
}

// The fractional part by the multiplication chain, to where it ends or
// repeats.
void AddMultiplications(StepPart& part, const Integer& num, const Integer& den, const Expansion& e, Radix base) {
  const PeriodShape& shape = e.shape;
  const bool known = !shape.periodic || shape.length;
  const std::size_t count = known ? shape.before + (shape.periodic ? *shape.length : 0) : chains::kListEnds;
  Integer running = num;
  std::size_t runningAt = 0;
  chains::AddMultiplications(part.lines, count, base, [&](std::size_t j) {
    // Over the left-out lines in one step, then one multiplication a line.
    if (j > runningAt + chains::kMaxListed) {
      running = FractionAfter(num, den, base, j);
      runningAt = j;
    }
    for (; runningAt < j; ++runningAt) running = running * base % den;
    return MultiplicationOf(running, den, base);
  });
  StepLine end;
  if (!shape.periodic) {
    Plain(end, texts::kCalcFractionEnds);
  } else if (!shape.length) {
    Plain(end, texts::kCalcPeriodNotFound);
  } else {
    // The chain ends on the line that brings back the fractional part the
    // period starts with.
    const Integer start = running * base % den;
    Plain(end, Cat({texts::kCalcRepeatBefore, ValueText(FractionAt(start, den))}));
    if (shape.before == 0) {
      Plain(end, texts::kCalcRepeatAtStart);
    } else {
      Plain(end, Cat({texts::kCalcRepeatAfterDigit, Decimal(shape.before), texts::kCalcRepeatDigitEnd}));
    }
    const std::u16string period = PeriodDigits(start, den, base, *shape.length);
    Plain(end, period.back() == texts::kStepsEchoGap.back() ? period : Cat({period, u"."}));
  }
  part.lines.push_back(std::move(end));
  Expansion fraction = e;
  fraction.negative = false;
  fraction.whole.assign(1, '0');
  StepLine downward;
  Plain(downward, texts::kCalcDigitsDownward);
  AddNotation(downward, fraction, base, false);
  part.lines.push_back(std::move(downward));
}

}  // namespace

std::u16string NotationText(const Expansion& e, bool withSign) {
  std::u16string text(e.negative && withSign ? u"-" : u"");
  text += Widen(e.whole);
  if (e.IsWhole()) return text;
  text += Cat({u",", Widen(e.before)});
  // When the cut comes before any period digit is available, there is nothing to bracket and the
  // gap mark follows the leading digits instead.
  if (e.shape.periodic && !e.period.empty()) {
    text += Cat({u"(", Widen(e.period), e.cut ? texts::kStepsEchoGap : u"", u")"});
  } else if (e.cut) {
    text += texts::kStepsEchoGap;
  }
  return text;
}

std::u16string ShortNotationText(const Expansion& e, bool withSign) {
  // Digits that go on past what is shown keep only their head.
  const auto head = [](std::string_view digits) {
    return Cat({Widen(digits.substr(0, numeral::DigitOffset(digits, 2 * kNumberEnds))), texts::kStepsEchoGap});
  };
  std::u16string text(e.negative && withSign ? u"-" : u"");
  text += Shortened(e.whole);
  if (e.IsWhole()) return text;
  const bool periodShown = e.shape.periodic && !e.period.empty();
  text += Cat({u",", e.cut && !periodShown ? head(e.before) : Shortened(e.before)});
  if (periodShown) text += Cat({u"(", e.cut ? head(e.period) : Shortened(e.period), u")"});
  return text;
}

StepPart AnswerPart(const Fraction& value, const Expansion& e, Radix target) {
  const auto addAnswer = [&](StepLine& line) {
    AddNotation(line, e, target, true, true);
    if (!value.IsWhole()) Plain(line, Cat({u" = ", OrdinaryText(value)}));
  };
  StepLine answer;
  Plain(answer, texts::kStepsAnswer);
  addAnswer(answer);
  std::vector<StepLine> notes;
  if (e.cut) notes.push_back(CutNote(e));
  if (value.IsWhole()) notes.push_back(DigitCounts(e.whole, target));
  StepPart part;
  if (PlainLineText(answer).size() <= kStepsLineWidth) {
    part.lines.push_back(std::move(answer));
    part.lines.insert(part.lines.end(), notes.begin(), notes.end());
    return part;
  }
  // Digits that run on over many lines would push the notes on them out of
  // sight: those stand under "Ответ:", and the digits after them.
  part.lines.push_back({{RunKind::Plain, std::u16string(texts::kCalcAnswerAbove)}});
  part.lines.insert(part.lines.end(), notes.begin(), notes.end());
  StepLine digits;
  addAnswer(digits);
  part.lines.push_back(std::move(digits));
  return part;
}

std::vector<StepPart> OutOfDecimalParts(const Fraction& value, const Expansion& e, Radix target) {
  // Working on the magnitude keeps quotient and remainder non-negative: -5/2 gives whole 2 and
  // rest 1, and the minus returns in the last line.
  const Integer magnitude = mp::abs(value.num);
  Integer whole;
  Integer rest;
  mp::divide_qr(magnitude, value.den, whole, rest);
  const bool wholeAnswer = value.IsWhole();
  // A zero whole part is skipped before a fraction, but a value of exactly 0 still gets its line.
  const bool needWhole = target != 10 && (whole != 0 || wholeAnswer);
  // In base 10 only a fraction that is not written out as a decimal needs the multiplication
  // chain.
  const bool needFraction = !wholeAnswer && (target != 10 || IsOrdinary(MakeFraction(rest, value.den)));
  std::vector<StepPart> parts;
  StepLine magnitudeLine;
  if (value.IsNegative()) {
    Plain(magnitudeLine, texts::kCalcMagnitude);
    Plain(magnitudeLine, ValueText({magnitude, value.den}));
  }
  if (needWhole) {
    StepPart part{Cat({wholeAnswer ? texts::kStepsFromDecimalHeading : texts::kCalcWholePartHeading, Decimal(target)}),
                  {}};
    if (value.IsNegative()) part.lines.push_back(magnitudeLine);
    AddDivisions(part, whole, e.whole, target);
    parts.push_back(std::move(part));
  }
  if (needFraction) {
    StepPart part{Cat({texts::kCalcFractionPartHeading, Decimal(target)}), {}};
    // The magnitude is stated once, in whichever part comes first.
    if (value.IsNegative() && !needWhole) part.lines.push_back(magnitudeLine);
    AddMultiplications(part, rest, value.den, e, target);
    if (whole != 0) {
      StepLine together;
      Plain(together, texts::kCalcTogether);
      AddNotation(together, e, target, false);
      part.lines.push_back(std::move(together));
    }
    parts.push_back(std::move(part));
  }
  // The sign closes the last part, after whole and fraction have been joined; with no parts there
  // is no line to attach it to.
  if (!parts.empty() && value.IsNegative()) {
    StepLine sign;
    Plain(sign, texts::kStepsMinusSign);
    AddNotation(sign, e, target, true);
    parts.back().lines.push_back(std::move(sign));
  }
  return parts;
}

}  // namespace calc
