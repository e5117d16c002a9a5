#include "numbers.h"

#include "alphabet.h"
#include "chains.h"
#include "integer.h"
#include "listed.h"
#include "runs.h"
#include "texts.h"
#include "valuetext.h"

#include <vector>

namespace calc {

using runs::Numeral, runs::Plain;

namespace mp = boost::multiprecision;

namespace {

std::string_view Significant(std::string_view digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? std::string_view("0") : digits.substr(first);
}

// The value of a number in decimal, with ₁₀ when it is written as a decimal.
void AddValue(StepLine& line, const Fraction& value) {
  const std::u16string text = ValueText(value);
  if (text.find(u'/') == std::u16string::npos) {
    Numeral(line, text, 10);
  } else {
    Plain(line, text);
  }
}

// The term of the digit at Index of Digits, Whole of them before the
// comma: the digit times the base to the power of its place.
chains::PowerTerm TermAt(std::string_view digits, std::size_t index, std::size_t whole, Radix base) {
  const int digit = numeral::DigitOfChar(static_cast<unsigned char>(digits[index]));
  const std::int64_t exponent = static_cast<std::int64_t>(whole) - 1 - static_cast<std::int64_t>(index);
  const Integer b(base);
  std::u16string value = exponent >= 0
                             ? DecimalText(digit * mp::pow(b, static_cast<unsigned>(exponent)))
                             : ValueText(MakeFraction(digit, mp::pow(b, static_cast<unsigned>(-exponent))));
  return {digit, exponent, std::move(value)};
}

// "0,101₂ = 1·2⁻¹ + 0·2⁻² + 1·2⁻³ = 0,5 + 0 + 0,125 = 0,625₁₀", or for a
// long number its first and last terms around the count of those left out.
StepLine ExpansionLine(const NumberLiteral& number, const Fraction& value) {
  StepLine line;
  AddEcho(line, number);
  Plain(line, u" = ");
  const std::string digits = number.whole + number.fraction;
  const std::size_t count = digits.size();
  const std::size_t whole = number.whole.size();
  std::vector<chains::PowerTerm> terms;
  if (count > kMaxShownTerms) {
    terms = {TermAt(digits, 0, whole, number.base), TermAt(digits, count - 1, whole, number.base)};
  } else {
    for (std::size_t i = 0; i < count; ++i) terms.push_back(TermAt(digits, i, whole, number.base));
  }
  chains::AddPowerSum(line, terms, count, number.base);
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
  std::string denominator(number.period.size(), numeral::CharOfDigit(base - 1u));
  denominator.append(number.fraction.size(), '0');
  StepLine line;
  AddEcho(line, number);
  Plain(line, u" = (");
  AddDigits(line, through, base);
  Plain(line, u" - ");
  AddDigits(line, before, base);
  Plain(line, u") : ");
  AddDigits(line, denominator, base);
  const std::u16string throughValue = DecimalText(numeral::ValueOfDigits(through, base));
  const std::u16string beforeValue = DecimalText(numeral::ValueOfDigits(before, base));
  const std::u16string denominatorValue = DecimalText(numeral::ValueOfDigits(denominator, base));
  if (base == 10) {
    const Integer difference = numeral::ValueOfDigits(through, base) - numeral::ValueOfDigits(before, base);
    Plain(line, Cat({u" = ", DecimalText(difference), u" : ", denominatorValue}));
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

std::optional<StepPart> NumbersPart(const Expression& expression, const Program& program) {
  std::vector<std::size_t> shown;
  for (const Node& node : expression.nodes) {
    if (node.op == Op::Number && NeedsLine(expression.numbers[node.left])) shown.push_back(node.left);
  }
  if (shown.empty()) return std::nullopt;
  StepPart part{std::u16string(texts::kCalcNumbersHeading), {}};
  bool ruleSaid = false;
  chains::AddListed(part.lines, shown.size(), texts::kCalcLeftOutNumbers, [&](std::size_t i) {
    const NumberLiteral& number = expression.numbers[shown[i]];
    const Fraction& value = program.numbers[shown[i]];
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
