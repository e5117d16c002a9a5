#include "chains.h"

#include "alphabet.h"
#include "listed.h"
#include "runs.h"
#include "texts.h"

namespace chains {

using runs::Add, runs::AppendUnsigned, runs::Decimal, runs::Numeral, runs::Plain, runs::Spoken, runs::Verbatim;
using runs::Widen;

namespace {

std::uint64_t Magnitude(std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  return value < 0 ? 0 - bits : bits;
}

// The sign that joins a term to those before it: "-" before the first,
// " - " or " + " before the others.
void Sign(StepLine& line, std::int64_t digit, bool first) {
  if (first) {
    if (digit < 0) Plain(line, u"-");
  } else {
    Plain(line, digit < 0 ? u" - " : u" + ");
  }
}

// "… (пропущено слагаемых: 298) …", which stands as one term of the sum.
void AddLeftOut(StepLine& line, std::size_t count) {
  Plain(line, u" + ");
  std::u16string note(texts::kStepsLeftOutBefore);
  note += Decimal(count);
  note += texts::kStepsLeftOutAfter;
  Verbatim(line, note);
}

// Adds the terms, each written by Write, with the count of those left out
// between the first and the last of a long number.
template <class Write>
void AddTerms(StepLine& line, const std::vector<PowerTerm>& terms, std::size_t count, Write write) {
  for (std::size_t i = 0; i < terms.size(); ++i) {
    if (count > kMaxShownTerms && i == 1) AddLeftOut(line, count - 2);
    Sign(line, terms[i].digit, i == 0);
    write(terms[i]);
  }
}

// "26 : 2 = 13, остаток 0"; a remainder of 10 or more adds its digit.
StepLine DivisionLine(Division division, Radix base) {
  // Written into the dividend's own text, grown once: a chain of a 64-bit
  // value is written on every key while the steps are shown.
  std::u16string text = std::move(division.dividend);
  text.reserve(text.size() + division.quotient.size() + texts::kStepsRemainder.size() + 16);
  text += u" : ";
  AppendUnsigned(text, base, 10);
  text += u" = ";
  text += division.quotient;
  text += texts::kStepsRemainder;
  AppendUnsigned(text, division.remainder, 10);
  if (division.remainder >= 10) {
    text += u" (";
    text += Widen(numeral::DigitText(division.remainder, base));
    text += u")";
  }
  return {{RunKind::Plain, std::move(text)}};
}

// "0,625 · 2 = 1,25 — цифра 1", "2/3 · 2 = 4/3 = 1 + 1/3 — цифра 1".
StepLine MultiplicationLine(const Multiplication& multiplication, Radix base) {
  StepLine line;
  Plain(line, multiplication.fraction);
  Plain(line, u" · ");
  Plain(line, Decimal(base));
  Plain(line, u" = ");
  Plain(line, multiplication.product);
  if (!multiplication.split.empty()) Plain(line, u" = " + multiplication.split);
  const std::u16string digit = Widen(numeral::DigitText(multiplication.digit, base));
  Spoken(line, RunKind::Plain, std::u16string(texts::kCalcDigitMark) + digit,
         std::u16string(texts::kCalcSpokenDigitMark) + digit);
  return line;
}

}  // namespace

void AddPowerSum(StepLine& line, const std::vector<PowerTerm>& terms, std::size_t count, Radix base) {
  AddTerms(line, terms, count, [&](const PowerTerm& term) {
    Plain(line, Decimal(Magnitude(term.digit)));
    Plain(line, u"·");
    Plain(line, Decimal(base));
    if (term.exponent < 0) Add(line, RunKind::Exponent, u"-");
    Add(line, RunKind::Exponent, Decimal(Magnitude(term.exponent)));
  });
  if (count > 1) {
    Plain(line, u" = ");
    AddTerms(line, terms, count, [&](const PowerTerm& term) { Plain(line, term.value); });
  }
}

void AddDivisions(std::vector<StepLine>& lines, std::size_t count, Radix base,
                  const std::function<Division(std::size_t)>& divisionAt, std::u16string_view digits) {
  if (count == 0) {
    StepLine line;
    Plain(line, texts::kStepsZeroNoDivision);
    Numeral(line, u"0", 10);
    Plain(line, u" = ");
    Numeral(line, u"0", base);
    lines.push_back(std::move(line));
    return;
  }
  AddListed(lines, count, texts::kCalcLeftOutDivisions,
            [&](std::size_t i) { return DivisionLine(divisionAt(i), base); });
  StepLine upward;
  Plain(upward, texts::kStepsRemaindersUpward);
  Numeral(upward, digits, base);
  lines.push_back(std::move(upward));
}

void AddMultiplications(std::vector<StepLine>& lines, std::size_t count, Radix base,
                        const std::function<Multiplication(std::size_t)>& multiplicationAt) {
  AddListed(lines, count, texts::kCalcLeftOutMultiplications,
            [&](std::size_t j) { return MultiplicationLine(multiplicationAt(j), base); });
}

}  // namespace chains
