#include "steps.h"

#include "display.h"
#include "texts.h"
#include "wideint.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

namespace {

// Appends Text to Line as a run of Kind, joined to the last run when that
// is of the same kind, so that a line holds as few runs as it reads.
void Add(StepLine& line, RunKind kind, std::u16string_view text) {
  if (text.empty()) return;
  if (!line.empty() && line.back().kind == kind) {
    line.back().text += text;
  } else {
    line.push_back({kind, std::u16string(text)});
  }
}

void Plain(StepLine& line, std::u16string_view text) { Add(line, RunKind::Plain, text); }

std::u16string Widen(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

// Returns Value in Radix without a sign; the magnitude of the most negative
// value, 2^63, is only an unsigned number.
std::u16string UnsignedText(std::uint64_t value, Radix radix) {
  std::array<char, 64> chars{};
  const auto result = std::to_chars(chars.data(), chars.data() + chars.size(), value, radix);
  return Widen({chars.data(), static_cast<std::size_t>(result.ptr - chars.data())});
}

std::u16string Decimal(std::uint64_t value) { return UnsignedText(value, 10); }

// A number with its base below it: "26₁₀".
void Numeral(StepLine& line, std::u16string_view text, Radix base) {
  Plain(line, text);
  Add(line, RunKind::Index, Decimal(base));
}

// What every part needs of the input.
struct Reading {
  std::u16string_view input;
  const Readout& readout;  // what the fields show
  std::string_view codes;  // one byte per code point
  Radix base;
  Radix target;
  Value value;
  std::u16string echo;  // the input as the steps name it

  [[nodiscard]] std::u16string FieldText(Radix radix) const {
    return Widen(readout.results.ForBase(radix));
  }
};

// Returns the input as typed, or for a long one its first and last
// characters around a gap. A surrogate pair is one character, as the codes
// count it: a high surrogate followed by a low one, so it reads the same
// from either end.
std::u16string Echo(std::u16string_view input, std::size_t count) {
  if (input.empty()) return u"0";
  if (count <= kMaxShownTerms) return std::u16string(input);
  const auto isPairEnd = [&](std::size_t end) {
    return end >= 2 && input[end - 1] >= 0xDC00 && input[end - 1] <= 0xDFFF &&
           input[end - 2] >= 0xD800 && input[end - 2] <= 0xDBFF;
  };
  std::size_t headEnd = 0;
  for (std::size_t i = 0; i < kEchoHalf; ++i) headEnd += CodePointWidth(input, headEnd);
  std::size_t tailStart = input.size();
  for (std::size_t i = 0; i < kEchoHalf; ++i) tailStart -= isPairEnd(tailStart) ? 2 : 1;
  std::u16string echo(input.substr(0, headEnd));
  echo += texts::kStepsEchoGap;
  echo += input.substr(tailStart);
  return echo;
}

// The exact sum of the digit rule's terms, with its sign.
struct ExactSum {
  WideUint magnitude;
  bool negative = false;

  // Whether a signed 64-bit value holds the sum, so that the fields show it
  // unchanged.
  [[nodiscard]] bool Fits() const {
    const auto low = magnitude.ToUint64();
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<Value>::max());
    return low && *low <= kMax + (negative ? 1 : 0);
  }
};

// Sums the terms by exponent first: the digits that share a weight are added
// in 64 bits, exactly (a digit is at most 168 either way), then the 256
// weights are applied once by Horner's rule, the positive and the negative
// sums apart, so a long text costs one pass and 512 wide steps.
ExactSum SumTerms(const Reading& r) {
  std::array<std::int64_t, 256> byExponent{};
  const std::size_t count = r.codes.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The table holds each digit sign-extended, so the pass has no branch.
    byExponent[(count - 1 - i) % 256] +=
        static_cast<std::int64_t>(kDigitWords[static_cast<unsigned char>(r.codes[i])]);
  }
  WideUint up;
  WideUint down;
  for (std::size_t exponent = std::min<std::size_t>(count, 256); exponent-- > 0;) {
    up *= r.base;
    down *= r.base;
    const std::int64_t sum = byExponent[exponent];
    if (sum >= 0) {
      up += WideUint(static_cast<std::uint64_t>(sum));
    } else {
      down += WideUint(0 - static_cast<std::uint64_t>(sum));
    }
  }
  if (down > up) return {down - up, true};
  return {up - down, false};
}

// One term as "d·b^e" or its value, with the sign that joins it to the terms
// before it: "-16·10¹" first, " - 16·10⁰" later.
void Sign(StepLine& line, int digit, bool first) {
  if (first) {
    if (digit < 0) Plain(line, u"-");
  } else {
    Plain(line, digit < 0 ? u" - " : u" + ");
  }
}

struct Term {
  int digit;
  unsigned exponent;
};

Term TermAt(const Reading& r, std::size_t index) {
  const std::size_t count = r.codes.size();
  return {DigitValue(static_cast<unsigned char>(r.codes[index])),
          static_cast<unsigned>((count - 1 - index) % 256)};
}

void AddTerm(StepLine& line, const Reading& r, Term term, bool first) {
  Sign(line, term.digit, first);
  Plain(line, Decimal(static_cast<std::uint64_t>(term.digit < 0 ? -term.digit : term.digit)));
  Plain(line, u"·");
  Plain(line, Decimal(r.base));
  Add(line, RunKind::Exponent, Decimal(term.exponent));
}

void AddTermValue(StepLine& line, Term term, const WideUint& weight, bool first) {
  Sign(line, term.digit, first);
  const auto magnitude = static_cast<std::uint32_t>(term.digit < 0 ? -term.digit : term.digit);
  Plain(line, Widen((weight * magnitude).ToDecimal()));
}

void AddLeftOut(StepLine& line, std::size_t count) {
  Plain(line, u" + ");
  Plain(line, texts::kStepsLeftOutBefore);
  Plain(line, Decimal(count));
  Plain(line, texts::kStepsLeftOutAfter);
}

// "1a₁₆ = 1·16¹ + 10·16⁰ = 16 + 10 = 26₁₀", or for a long text its first
// and last terms around the count of those left out.
StepLine ExpansionLine(const Reading& r, const ExactSum& sum) {
  StepLine line;
  Numeral(line, r.echo, r.base);
  Plain(line, u" = ");
  const std::size_t count = r.codes.size();
  std::vector<Term> terms;
  std::vector<WideUint> weights;
  if (count <= kMaxShownTerms) {
    WideUint weight(1);
    weights.resize(count);
    for (std::size_t i = count; i-- > 0;) {
      terms.insert(terms.begin(), TermAt(r, i));
      weights[i] = weight;
      weight *= r.base;
    }
  } else {
    terms = {TermAt(r, 0), TermAt(r, count - 1)};
    weights = {WideUint::Power(r.base, terms[0].exponent), WideUint(1)};
  }
  const bool gap = count > kMaxShownTerms;
  for (std::size_t i = 0; i < terms.size(); ++i) {
    if (gap && i == 1) AddLeftOut(line, count - 2);
    AddTerm(line, r, terms[i], i == 0);
  }
  if (count > 1) {
    Plain(line, u" = ");
    for (std::size_t i = 0; i < terms.size(); ++i) {
      if (gap && i == 1) AddLeftOut(line, count - 2);
      AddTermValue(line, terms[i], weights[i], i == 0);
    }
  }
  Plain(line, u" = ");
  if (sum.Fits()) {
    Numeral(line, r.FieldText(10), 10);
  } else {
    if (sum.negative) Plain(line, u"-");
    Plain(line, Widen(sum.magnitude.ToDecimal()));
  }
  return line;
}

// Names each character that is not a digit of the base once, in the order
// typed, with the value it counts as.
void NameNonDigits(std::vector<StepLine>& lines, const Reading& r) {
  std::array<bool, 256> isDigit{};
  for (unsigned code = 0; code < isDigit.size(); ++code) {
    isDigit[code] = IsDigitOfBase(static_cast<unsigned char>(code), r.base);
  }
  std::vector<char32_t> named;
  std::size_t at = 0;
  for (const char code : r.codes) {
    const auto byte = static_cast<unsigned char>(code);
    // A digit of the base is one UTF-16 unit.
    if (isDigit[byte]) {
      ++at;
      continue;
    }
    const std::size_t width = CodePointWidth(r.input, at);
    const std::u16string_view character = r.input.substr(at, width);
    at += width;
    const char32_t point = width == 2 ? 0x10000 + ((character[0] - 0xD800) << 10) + (character[1] - 0xDC00)
                                      : character[0];
    if (std::find(named.begin(), named.end(), point) != named.end()) continue;
    if (named.size() == kMaxShownTerms) {
      lines.push_back({{RunKind::Plain, std::u16string(texts::kStepsMoreCharacters)}});
      return;
    }
    named.push_back(point);
    StepLine line;
    Plain(line, InvalidDigitWarning(character, r.base));
    Plain(line, texts::kStepsCountsAs);
    const int digit = DigitValue(byte);
    if (digit < 0) Plain(line, u"-");
    Plain(line, Decimal(static_cast<std::uint64_t>(digit < 0 ? -digit : digit)));
    Plain(line, u".");
    lines.push_back(std::move(line));
  }
}

StepPart ToDecimal(const Reading& r, const ExactSum& sum) {
  StepPart part{std::u16string(texts::kStepsToDecimalHeading), {ExpansionLine(r, sum)}};
  NameNonDigits(part.lines, r);
  if (r.codes.size() > 256) {
    StepLine note;
    Plain(note, texts::kStepsExponentNoteBefore);
    Plain(note, Decimal(r.base));
    Add(note, RunKind::Exponent, u"0");
    Plain(note, texts::kStepsExponentNoteAfter);
    part.lines.push_back(std::move(note));
  }
  if (!sum.Fits()) {
    StepLine wrap;
    Plain(wrap, texts::kStepsWrapBefore);
    Add(wrap, RunKind::Exponent, u"64");
    Plain(wrap, texts::kStepsWrapAfter);
    Numeral(wrap, r.FieldText(10), 10);
    part.lines.push_back(std::move(wrap));
  }
  return part;
}

std::uint64_t Magnitude(Value value) {
  const auto bits = static_cast<std::uint64_t>(value);
  return value < 0 ? 0 - bits : bits;
}

std::u16string DigitText(unsigned digit) { return UnsignedText(digit, 16); }

// "26 : 2 = 13, остаток 0" down to the quotient 0, then the remainders.
StepPart FromDecimal(const Reading& r) {
  StepPart part{std::u16string(texts::kStepsFromDecimalHeading) + Decimal(r.target), {}};
  if (r.value == 0) {
    StepLine line;
    Plain(line, texts::kStepsZeroNoDivision);
    Numeral(line, u"0", 10);
    Plain(line, u" = ");
    Numeral(line, r.FieldText(r.target), r.target);
    part.lines.push_back(std::move(line));
    return part;
  }
  const std::uint64_t magnitude = Magnitude(r.value);
  if (r.value < 0) {
    StepLine line;
    Plain(line, texts::kStepsDivideMagnitude);
    Plain(line, Decimal(magnitude));
    part.lines.push_back(std::move(line));
  }
  for (std::uint64_t dividend = magnitude; dividend > 0; dividend /= r.target) {
    const auto remainder = static_cast<unsigned>(dividend % r.target);
    std::u16string text = Decimal(dividend) + u" : " + Decimal(r.target) + u" = " +
                          Decimal(dividend / r.target) + std::u16string(texts::kStepsRemainder) +
                          Decimal(remainder);
    if (remainder >= 10) text += u" (" + DigitText(remainder) + u")";
    part.lines.push_back({{RunKind::Plain, std::move(text)}});
  }
  StepLine upward;
  Plain(upward, texts::kStepsRemaindersUpward);
  Numeral(upward, UnsignedText(magnitude, r.target), r.target);
  part.lines.push_back(std::move(upward));
  if (r.value < 0) {
    StepLine sign;
    Plain(sign, texts::kStepsMinusSign);
    Numeral(sign, r.FieldText(r.target), r.target);
    part.lines.push_back(std::move(sign));
  }
  return part;
}

// The bits in one digit of Base, for the bases 2, 4, 8 and 16; 0 for others.
unsigned BitsPerDigit(Radix base) {
  switch (base) {
    case 2: return 1;
    case 4: return 2;
    case 8: return 3;
    case 16: return 4;
    default: return 0;
  }
}

std::u16string Bits(std::uint64_t value, unsigned width) {
  std::u16string bits(width, u'0');
  for (unsigned i = 0; i < width; ++i) {
    if ((value >> (width - 1 - i)) & 1) bits[i] = u'1';
  }
  return bits;
}

bool ShortcutApplies(const Reading& r) {
  return !r.codes.empty() && r.base != r.target && BitsPerDigit(r.base) != 0 &&
         BitsPerDigit(r.target) != 0 && !r.readout.firstInvalid && !r.readout.wrapped;
}

// Splits Bits from the right into groups of Width, the leftmost one filled
// with zeros.
std::vector<std::u16string> GroupsOf(std::u16string_view bits, unsigned width) {
  std::u16string padded((width - bits.size() % width) % width, u'0');
  padded += bits;
  std::vector<std::u16string> groups;
  for (std::size_t at = 0; at < padded.size(); at += width) groups.push_back(padded.substr(at, width));
  return groups;
}

std::u16string Joined(const std::vector<std::u16string>& groups) {
  std::u16string text;
  for (const auto& group : groups) text += (text.empty() ? u"" : u" ") + group;
  return text;
}

// "1₁₆ = 0001₂, a₁₆ = 1010₂": each digit beside its group, or each group
// beside its digit.
void AddPairs(StepLine& line, const std::vector<std::u16string>& left, Radix leftBase,
              const std::vector<std::u16string>& right, Radix rightBase) {
  for (std::size_t i = 0; i < left.size(); ++i) {
    if (i > 0) Plain(line, u", ");
    Numeral(line, left[i], leftBase);
    Plain(line, u" = ");
    Numeral(line, right[i], rightBase);
  }
}

// Each digit to its group of bits, the bits regrouped from the right, each
// group to its digit.
StepPart Shortcut(const Reading& r) {
  StepPart part{std::u16string(texts::kStepsShortcutHeading), {}};
  const std::size_t firstSignificant = std::min(r.codes.find_first_not_of('0'), r.codes.size() - 1);
  if (firstSignificant > 0) part.lines.push_back({{RunKind::Plain, std::u16string(texts::kStepsLeadingZeros)}});
  // Every character is an ASCII digit here, so the codes are the input.
  const std::u16string digits = Widen(std::string_view(r.codes).substr(firstSignificant));
  const unsigned inBits = BitsPerDigit(r.base);
  const unsigned outBits = BitsPerDigit(r.target);
  std::u16string bits = UnsignedText(static_cast<std::uint64_t>(r.value), 2);
  if (r.base != 2) {
    std::vector<std::u16string> digitTexts;
    std::vector<std::u16string> groups;
    for (const char16_t digit : digits) {
      digitTexts.emplace_back(1, digit);
      groups.push_back(Bits(static_cast<unsigned>(DigitValue(static_cast<unsigned char>(digit))), inBits));
    }
    StepLine each;
    Plain(each, texts::kStepsDigitToGroupBefore);
    Plain(each, texts::kStepsGroupWith[inBits - 2]);
    Plain(each, u": ");
    AddPairs(each, digitTexts, r.base, groups, 2);
    part.lines.push_back(std::move(each));
    StepLine together;
    Numeral(together, digits, r.base);
    Plain(together, u" = ");
    const std::u16string joined = Joined(groups);
    Numeral(together, joined, 2);
    if (joined != bits) {
      Plain(together, u" = ");
      Numeral(together, bits, 2);
    }
    part.lines.push_back(std::move(together));
  }
  if (r.target == 2) return part;
  const std::vector<std::u16string> groups = GroupsOf(bits, outBits);
  StepLine regroup;
  Plain(regroup, texts::kStepsRegroupBefore);
  Plain(regroup, texts::kStepsGroupsInto[outBits - 2]);
  Plain(regroup, bits.size() % outBits == 0 ? texts::kStepsRegroupAfter : texts::kStepsRegroupPadded);
  Plain(regroup, Joined(groups));
  part.lines.push_back(std::move(regroup));
  const std::u16string result = r.FieldText(r.target);
  std::vector<std::u16string> resultDigits;
  for (const char16_t digit : result) resultDigits.emplace_back(1, digit);
  StepLine each;
  Plain(each, texts::kStepsGroupToDigitBefore);
  Plain(each, texts::kStepsGroupEach[outBits - 2]);
  Plain(each, texts::kStepsGroupToDigitAfter);
  AddPairs(each, groups, 2, resultDigits, r.target);
  part.lines.push_back(std::move(each));
  StepLine done;
  Numeral(done, bits, 2);
  Plain(done, u" = ");
  Numeral(done, result, r.target);
  part.lines.push_back(std::move(done));
  return part;
}

// Bits grouped by four from the right; every width here is a multiple of 4.
std::u16string Nibbles(std::uint64_t value, unsigned width) {
  return Joined(GroupsOf(Bits(value, width), 4));
}

StepLine CodeLine(std::u16string_view label, std::uint64_t value, unsigned width) {
  return {{RunKind::Plain, std::u16string(label) + Nibbles(value, width)}};
}

// How the machine keeps a negative value: in the smallest of 8, 16, 32 and
// 64 bits in which its magnitude fits beside the sign bit.
StepPart Negative(const Reading& r) {
  StepPart part{std::u16string(texts::kStepsNegativeHeading), {}};
  const std::uint64_t magnitude = Magnitude(r.value);
  const StepLine keeps{{RunKind::Plain, std::u16string(texts::kStepsMachineKeeps)}};
  if (r.value == std::numeric_limits<Value>::min()) {
    StepLine why;
    Plain(why, texts::kStepsMostNegativeBefore);
    Add(why, RunKind::Exponent, u"63");
    Plain(why, texts::kStepsMostNegativeAfter);
    part.lines = {why, CodeLine(texts::kStepsComplementCode, magnitude, 64), keeps};
    return part;
  }
  constexpr std::array<unsigned, 4> kWidths{8, 16, 32, 64};
  std::size_t w = 0;
  while (magnitude >= std::uint64_t{1} << (kWidths[w] - 1)) ++w;
  const unsigned width = kWidths[w];
  const std::uint64_t sign = std::uint64_t{1} << (width - 1);
  const std::uint64_t direct = sign | magnitude;
  const std::uint64_t inverse = direct ^ (sign - 1);
  // What the machine holds: the value's own low bits.
  const std::uint64_t complement = static_cast<std::uint64_t>(r.value) & (sign | (sign - 1));
  StepLine fits;
  Plain(fits, texts::kStepsWidthBefore);
  Plain(fits, Decimal(magnitude));
  Plain(fits, texts::kStepsWidthMiddle);
  Plain(fits, texts::kStepsWidths[w]);
  Plain(fits, texts::kStepsWidthAfter);
  part.lines = {fits, CodeLine(texts::kStepsDirectCode, direct, width),
                CodeLine(texts::kStepsInverseCode, inverse, width),
                CodeLine(texts::kStepsComplementCode, complement, width), keeps};
  return part;
}

StepPart Answer(const Reading& r) {
  StepLine line;
  Plain(line, texts::kStepsAnswer);
  Numeral(line, r.echo, r.base);
  Plain(line, u" = ");
  Numeral(line, r.FieldText(r.target), r.target);
  return {{}, {std::move(line)}};
}

}  // namespace

Steps SolutionSteps(std::u16string_view input, Radix base, Radix target, const CodePage& codePage) {
  return SolutionSteps(ReadoutFor(input, base, codePage), target);
}

Steps SolutionSteps(const Readout& readout, Radix target, StepsOptions /*options*/) {
  const Radix base = readout.base;
  Reading r{readout.input, readout, readout.codes, base, target, readout.value,
            Echo(readout.input, readout.codes.size())};
  Steps steps;
  if (!r.codes.empty()) {
    const ExactSum sum = SumTerms(r);
    if (base != 10 || readout.firstInvalid || readout.wrapped || !sum.Fits()) {
      steps.parts.push_back(ToDecimal(r, sum));
    }
    if (target != 10) steps.parts.push_back(FromDecimal(r));
    if (ShortcutApplies(r)) steps.parts.push_back(Shortcut(r));
    if (r.value < 0) steps.parts.push_back(Negative(r));
  }
  steps.parts.push_back(Answer(r));
  return steps;
}

std::u16string StepsTitle(const Readout& readout, Radix target) {
  return std::u16string(texts::kStepsTitle) + u": " + readout.input + u", " + Decimal(readout.base) + u" → " +
         Decimal(target);
}

std::u16string PlainRunText(RunKind kind, std::u16string_view text) {
  static constexpr std::u16string_view kSubscripts = u"₀₁₂₃₄₅₆₇₈₉";
  static constexpr std::u16string_view kSuperscripts = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
  std::u16string plain(text);
  if (kind == RunKind::Plain) return plain;
  const std::u16string_view digits = kind == RunKind::Index ? kSubscripts : kSuperscripts;
  for (char16_t& c : plain) {
    if (c >= u'0' && c <= u'9') c = digits[c - u'0'];
  }
  return plain;
}

std::u16string PlainLineText(const StepLine& line) {
  std::u16string text;
  for (const StepRun& run : line) text += PlainRunText(run.kind, run.text);
  return text;
}

std::u16string StepsPlainText(const Steps& steps, std::u16string_view lineEnd) {
  std::u16string text;
  const auto newLine = [&] {
    if (!text.empty()) text += lineEnd;
  };
  for (std::size_t i = 0; i < steps.parts.size(); ++i) {
    const StepPart& part = steps.parts[i];
    if (i > 0) text += lineEnd;  // the empty line between parts
    if (!part.heading.empty()) {
      newLine();
      text += part.heading;
    }
    for (const StepLine& line : part.lines) {
      newLine();
      text += PlainLineText(line);
    }
  }
  return text;
}

std::vector<DrawnLine> DrawnLines(const Steps& steps) {
  std::vector<DrawnLine> lines;
  for (std::size_t i = 0; i < steps.parts.size(); ++i) {
    const StepPart& part = steps.parts[i];
    if (i > 0) lines.push_back({DrawnKind::Blank, {}, {}});
    if (!part.heading.empty()) lines.push_back({DrawnKind::Heading, {{RunKind::Plain, part.heading}}, part.heading});
    for (const StepLine& line : part.lines) lines.push_back({DrawnKind::Line, line, PlainLineText(line)});
  }
  return lines;
}

std::u16string DrawnLineText(const DrawnLine& line, bool words) {
  return words ? line.spoken : PlainLineText(line.runs);
}

std::u16string DrawnText(const std::vector<DrawnLine>& lines, std::u16string_view lineEnd, bool words) {
  std::u16string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += lineEnd;
    text += DrawnLineText(lines[i], words);
  }
  return text;
}
