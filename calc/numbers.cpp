#include "numbers.h"

#include "digits.h"
#include "evaluation.h"
#include "listed.h"
#include "runs.h"
#include "texts.h"

#include <vector>

namespace calc {

using runs::Add, runs::Decimal, runs::Numeral, runs::Plain;

namespace mp = boost::multiprecision;

namespace {

std::string_view Significant(std::string_view digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? std::string_view("0") : digits.substr(first);
}

int DigitOf(char c) { return c <= '9' ? c - '0' : c - 'a' + 10; }

// The value of a number in decimal, with ₁₀ when it is written as a decimal.
void AddValue(StepLine& line, const Fraction& value) {
  const std::u16string text = ValueText(value);
  if (text.find(u'/') == std::u16string::npos) {
    Numeral(line, text, 10);
  } else {
    Plain(line, text);
  }
}

struct Term {
  int digit;
  std::int64_t exponent;
};

void AddTerm(StepLine& line, Term term, Radix base, bool first) {
  if (!first) Plain(line, u" + ");
  Plain(line, Cat({Decimal(static_cast<std::size_t>(term.digit)), u"·", Decimal(base)}));
  const auto magnitude = static_cast<std::size_t>(term.exponent < 0 ? -term.exponent : term.exponent);
  Add(line, RunKind::Exponent, Cat({term.exponent < 0 ? u"-" : u"", Decimal(magnitude)}));
}

void AddTermValue(StepLine& line, Term term, Radix base, bool first) {
  if (!first) Plain(line, u" + ");
  const Integer b(base);
  if (term.exponent >= 0) {
    Plain(line, DecimalText(term.digit * mp::pow(b, static_cast<unsigned>(term.exponent))));
  } else {
    Plain(line, ValueText(MakeFraction(term.digit, mp::pow(b, static_cast<unsigned>(-term.exponent)))));
  }
}

void AddLeftOut(StepLine& line, std::size_t count) {
  Plain(line, u" + ");
  Plain(line, texts::kStepsLeftOutBefore);
  Plain(line, Decimal(count));
  Plain(line, texts::kStepsLeftOutAfter);
}

// "0,101₂ = 1·2⁻¹ + 0·2⁻² + 1·2⁻³ = 0,5 + 0 + 0,125 = 0,625₁₀", or for a
// long number its first and last terms around the count of those left out.
StepLine ExpansionLine(const NumberLiteral& number, const Fraction& value) {
  StepLine line;
  AddEcho(line, number);
  Plain(line, u" = ");
  const std::string digits = number.whole + number.fraction;
  const auto count = digits.size();
  const auto termAt = [&](std::size_t i) {
    return Term{DigitOf(digits[i]), static_cast<std::int64_t>(number.whole.size()) - 1 - static_cast<std::int64_t>(i)};
  };
  std::vector<Term> terms;
  const bool gap = count > kMaxShownTerms;
  if (gap) {
    terms = {termAt(0), termAt(count - 1)};
  } else {
    for (std::size_t i = 0; i < count; ++i) terms.push_back(termAt(i));
  }
  for (std::size_t i = 0; i < terms.size(); ++i) {
    if (gap && i == 1) AddLeftOut(line, count - 2);
    AddTerm(line, terms[i], number.base, i == 0);
  }
  if (count > 1) {
    Plain(line, u" = ");
    for (std::size_t i = 0; i < terms.size(); ++i) {
      if (gap && i == 1) AddLeftOut(line, count - 2);
      AddTermValue(line, terms[i], number.base, i == 0);
    }
  }
  Plain(line, u" = ");
  AddValue(line, value);
  return line;
}

void AddDigits(StepLine& line, std::string_view digits, Radix base) {
  if (base == 10) {
    Plain(line, Shortened(digits));
  } else {
    Numeral(line, Shortened(digits), base);
  }
}

// "0,1(6)₁₀ = (16 - 1) : 90 = 15 : 90 = 1/6"; in another base the numbers
// of the rule are then written in decimal.
StepLine PeriodLine(const NumberLiteral& number, const Fraction& value) {
  const Radix base = number.base;
  const std::string through(Significant(number.whole + number.fraction + number.period));
  const std::string before(Significant(number.whole + number.fraction));
  std::string denominator(number.period.size(), "0123456789abcdef"[base - 1]);
  denominator.append(number.fraction.size(), '0');
  StepLine line;
  AddEcho(line, number);
  Plain(line, u" = (");
  AddDigits(line, through, base);
  Plain(line, u" - ");
  AddDigits(line, before, base);
  Plain(line, u") : ");
  AddDigits(line, denominator, base);
  const std::u16string throughValue = DecimalText(ValueOfDigits(through, base));
  const std::u16string beforeValue = DecimalText(ValueOfDigits(before, base));
  const std::u16string denominatorValue = DecimalText(ValueOfDigits(denominator, base));
  if (base == 10) {
    Plain(line, Cat({u" = ", DecimalText(ValueOfDigits(through, base) - ValueOfDigits(before, base)), u" : ",
                     denominatorValue}));
  } else {
    Plain(line, Cat({u" = (", throughValue, u" - ", beforeValue, u") : ", denominatorValue}));
  }
  Plain(line, u" = ");
  AddValue(line, value);
  return line;
}

bool NeedsLine(const NumberLiteral& number) { return number.base != 10 || !number.period.empty(); }

}  // namespace

void AddEcho(StepLine& line, const NumberLiteral& number) {
  std::u16string text = Shortened(number.whole.empty() ? std::string_view("0") : std::string_view(number.whole));
  if (number.point) {
    text += u",";
    text += Shortened(number.fraction);
    if (!number.period.empty()) text += Cat({u"(", Shortened(number.period), u")"});
  }
  Numeral(line, text, number.base);
}

std::optional<StepPart> NumbersPart(const Expression& expression) {
  std::vector<const NumberLiteral*> shown;
  for (const Node& node : expression.nodes) {
    if (node.op == Op::Number && NeedsLine(expression.numbers[node.left])) {
      shown.push_back(&expression.numbers[node.left]);
    }
  }
  if (shown.empty()) return std::nullopt;
  StepPart part{std::u16string(texts::kCalcNumbersHeading), {}};
  bool ruleSaid = false;
  AddListed(part.lines, shown.size(), texts::kCalcLeftOutNumbers, [&](std::size_t i) {
    const NumberLiteral& number = *shown[i];
    // Every number was read before any step is written.
    const Fraction value = std::get<Fraction>(LiteralValue(number));
    if (number.period.empty()) return ExpansionLine(number, value);
    if (!ruleSaid) {
      ruleSaid = true;
      part.lines.push_back({{RunKind::Plain, std::u16string(texts::kCalcPeriodRule)}});
    }
    return PeriodLine(number, value);
  });
  return part;
}

}  // namespace calc
