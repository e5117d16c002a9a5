#include "steps.h"

#include "chains.h"
#include "display.h"
#include "runs.h"
#include "texts.h"
#include "wideint.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

using namespace runs;

[[nodiscard]] std::uint64_t Magnitude(std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  return value < 0 ? 0 - bits : bits;
}

// An exact integer of the digit rule's sums, with its sign: a weight is at
// most 16^255 and a text adds fewer than 2^64 digits, which WideUint holds.
struct SignedWide {
  WideUint magnitude;
  bool negative = false;

  // Whether a signed 64-bit value holds it, so that the fields show it
  // unchanged.
  [[nodiscard]] bool Fits() const {
    const auto low = magnitude.ToUint64();
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<Value>::max());
    return low && *low <= kMax + (negative ? 1 : 0);
  }

  // Sets this to this·Factor + Addend: one step of Horner's scheme.
  void MultiplyAdd(Radix factor, std::int64_t addend) {
    magnitude *= factor;
    const WideUint size(Magnitude(addend));
    if (addend == 0) return;
    if (negative == (addend < 0) || magnitude == WideUint()) {
      magnitude += size;
      negative = addend < 0;
    } else if (magnitude >= size) {
      magnitude -= size;
      if (magnitude == WideUint()) negative = false;
    } else {
      magnitude = size - magnitude;
      negative = !negative;
    }
  }

  // Returns it in decimal, "-" before a negative one.
  [[nodiscard]] std::u16string Text() const {
    return (negative ? u"-" : u"") + Widen(magnitude.ToDecimal());
  }
};

// One step of Horner's scheme: Before·base + Digit = After.
struct HornerStep {
  SignedWide before;
  std::int64_t digit;
  SignedWide after;
};

// The input's value worked out exactly. The weights repeat every 256
// characters, so the digits that share a weight are first added in 64 bits
// (exactly: a digit is at most 168 either way) into 256 sums at most; for a
// text of at most 256 characters those are its digits. Horner's scheme over
// them, from the highest weight down, gives the exact sum in one pass and
// 256 wide steps at most, whatever the text's length.
struct HornerSum {
  std::array<std::int64_t, 256> byExponent{};
  std::size_t exponents = 0;  // how many sums there are: the count, at most 256
  SignedWide sum;
  // The steps shown: every one up to kMaxShownTerms, else the first and the
  // last; none when they are not asked for.
  std::vector<HornerStep> shown;
};

// What every part needs of the input.
struct Reading {
  const Readout& readout;  // what the fields read and show
  std::string_view codes;  // one byte per code point
  Radix base;
  Radix target;
  std::u16string echo;  // the input as the steps name it

  [[nodiscard]] std::u16string FieldText(Radix radix) const {
    return Widen(readout.results.ForBase(radix));
  }
};

[[nodiscard]] HornerSum HornerSumOf(const Reading& r, bool keepSteps) {
  HornerSum e;
  const std::size_t count = r.codes.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The table holds each digit sign-extended, so the pass has no branch.
    e.byExponent[(count - 1 - i) % 256] +=
        static_cast<std::int64_t>(kDigitWords[static_cast<unsigned char>(r.codes[i])]);
  }
  e.exponents = std::min<std::size_t>(count, 256);
  const bool all = e.exponents <= kMaxShownTerms;
  for (std::size_t step = 0; step < e.exponents; ++step) {
    const std::int64_t digit = e.byExponent[e.exponents - 1 - step];
    const bool shown = keepSteps && (all || step == 0 || step + 1 == e.exponents);
    if (shown) e.shown.push_back({e.sum, digit, {}});
    e.sum.MultiplyAdd(r.base, digit);
    if (shown) e.shown.back().after = e.sum;
  }
  return e;
}

// The line breaks and paragraph marks a paste may bring, which would break
// a line of the steps where they are echoed.
[[nodiscard]] bool BreaksLine(char16_t c) {
  return c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r' || c == u'\u0085' || c == u'\u2028' ||
         c == u'\u2029';
}

// Returns the input as typed, or for a long one its first and last
// characters around a gap, with a line break shown as "¶". A surrogate pair
// is one character, as the codes count it: a high surrogate followed by a
// low one, so it reads the same from either end.
[[nodiscard]] std::u16string Echo(std::u16string_view input, std::size_t count) {
  if (input.empty()) return u"0";
  std::u16string echo;
  if (count <= kMaxShownTerms) {
    echo = input;
  } else {
    const auto isPairEnd = [&](std::size_t end) {
      return end >= 2 && input[end - 1] >= 0xDC00 && input[end - 1] <= 0xDFFF && input[end - 2] >= 0xD800 &&
             input[end - 2] <= 0xDBFF;
    };
    std::size_t headEnd = 0;
    for (std::size_t i = 0; i < kEchoHalf; ++i) headEnd += CodePointWidth(input, headEnd);
    std::size_t tailStart = input.size();
    for (std::size_t i = 0; i < kEchoHalf; ++i) tailStart -= isPairEnd(tailStart) ? 2 : 1;
    echo = input.substr(0, headEnd);
    echo += texts::kStepsEchoGap;
    echo += input.substr(tailStart);
  }
  std::replace_if(echo.begin(), echo.end(), BreaksLine, u'¶');
  return echo;
}

// The input, read as it stands.
void AddEcho(StepLine& line, const Reading& r) {
  Verbatim(line, r.echo);
  Add(line, RunKind::Index, Decimal(r.base));
}

// The term of the character at Index: the value its digit counts as, times
// Weight, the base to the power of its place (the powers repeat every 256
// characters).
[[nodiscard]] chains::PowerTerm TermAt(const Reading& r, std::size_t index, const WideUint& weight) {
  const int digit = DigitValue(static_cast<unsigned char>(r.codes[index]));
  const std::size_t exponent = (r.codes.size() - 1 - index) % 256;
  return {digit, static_cast<std::int64_t>(exponent),
          Widen((weight * static_cast<std::uint32_t>(Magnitude(digit))).ToDecimal())};
}

// The exact sum as decimal; what the fields show when it fits.
void AddSum(StepLine& line, const Reading& r, const SignedWide& sum) {
  Numeral(line, sum.Fits() ? r.FieldText(10) : sum.Text(), 10);
}

// "1a₁₆ = 1·16¹ + 10·16⁰ = 16 + 10 = 26₁₀", or for a long text its first
// and last terms around the count of those left out.
[[nodiscard]] StepLine ExpansionLine(const Reading& r, const SignedWide& sum) {
  StepLine line;
  AddEcho(line, r);
  Plain(line, u" = ");
  const std::size_t count = r.codes.size();
  std::vector<chains::PowerTerm> terms;
  if (count <= kMaxShownTerms) {
    terms.resize(count);
    WideUint weight(1);
    for (std::size_t i = count; i-- > 0; weight *= r.base) terms[i] = TermAt(r, i, weight);
  } else {
    terms = {TermAt(r, 0, WideUint::Power(r.base, (count - 1) % 256)), TermAt(r, count - 1, WideUint(1))};
  }
  chains::AddPowerSum(line, terms, count, r.base);
  Plain(line, u" = ");
  AddSum(line, r, sum);
  return line;
}

// "1·16 + 10 = 26": one step of Horner's scheme.
[[nodiscard]] StepLine HornerLine(const HornerStep& step, Radix base) {
  StepLine line;
  Plain(line, step.before.Text());
  Plain(line, u"·");
  Plain(line, Decimal(base));
  Plain(line, step.digit < 0 ? u" - " : u" + ");
  Plain(line, Decimal(Magnitude(step.digit)));
  Plain(line, u" = ");
  Plain(line, step.after.Text());
  return line;
}

// The weights repeat: "... снова умножается на 16⁰."
[[nodiscard]] StepLine ExponentNote(const Reading& r) {
  StepLine note;
  Plain(note, texts::kStepsExponentNoteBefore);
  Power(note, Decimal(r.base), u"0");
  Plain(note, texts::kStepsExponentNoteAfter);
  return note;
}

// Horner's scheme, one line per digit from the first, then the value. Each
// step is exact; as with the powers, the value wraps once, at the end, by
// the wrap line that follows, which gives what the program's running
// 64-bit sum gives. A text longer than 256 characters is worked over the
// sums of the digits that share a weight.
void AddHornerLines(std::vector<StepLine>& lines, const Reading& r, const HornerSum& e) {
  if (r.codes.size() > 256) {
    lines.push_back(ExponentNote(r));
    lines.push_back({{RunKind::Plain, std::u16string(texts::kStepsHornerSums)}});
  }
  for (std::size_t i = 0; i < e.shown.size(); ++i) {
    if (e.exponents > kMaxShownTerms && i == 1) {
      StepLine gap;
      Plain(gap, texts::kStepsHornerLeftOutBefore);
      Plain(gap, Decimal(e.exponents - 2));
      Plain(gap, texts::kStepsHornerLeftOutAfter);
      lines.push_back(std::move(gap));
    }
    lines.push_back(HornerLine(e.shown[i], r.base));
  }
  StepLine value;
  AddEcho(value, r);
  Plain(value, u" = ");
  AddSum(value, r, e.sum);
  lines.push_back(std::move(value));
}

// Characters that show nothing, or nothing that tells them apart, and a
// lone surrogate, which shows nothing of its own: named by their code.
[[nodiscard]] bool IsInvisible(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == 0x034F || c == 0x061C ||
         (c >= 0x115F && c <= 0x1160) || (c >= 0x17B4 && c <= 0x17B5) || (c >= 0x180B && c <= 0x180F) ||
         (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) ||
         c == 0x3000 || c == 0x3164 || (c >= 0xD800 && c <= 0xDFFF) || (c >= 0xFE00 && c <= 0xFE0F) ||
         c == 0xFEFF || c == 0xFFA0 || (c >= 0xFFF0 && c <= 0xFFFB) || (c >= 0x1D173 && c <= 0x1D17A) ||
         (c >= 0xE0000 && c <= 0xE0FFF);
}

// "Символ «g» не является цифрой системы счисления с основанием 16; он
// считается как 16.", with the words of the warning line; a character
// outside Windows-1251 also says that it is read as "?", and an invisible
// one is named by its code.
[[nodiscard]] StepLine CharacterLine(std::u16string_view character, char32_t point, unsigned char code,
                                     Radix base) {
  // The warning's words around the character, without its quotes.
  const std::u16string_view before = texts::kInvalidDigitBefore.substr(0, texts::kInvalidDigitBefore.size() - 1);
  const std::u16string_view after = texts::kInvalidDigitAfter.substr(1);
  const bool outside = code == '?' && point != U'?';
  StepLine line;
  if (IsInvisible(point)) {
    Plain(line, texts::kStepsInvisibleCharacter);
    Verbatim(line, CodeName(point));
  } else {
    Plain(line, before);
    const std::u16string quoted = u"«" + std::u16string(character) + u"»";
    Spoken(line, RunKind::Plain, quoted, point == U' ' ? texts::kStepsSpaceSpoken : std::u16string_view(quoted));
    if (outside) Plain(line, u" (" + CodeName(point) + u")");
  }
  Plain(line, after);
  Plain(line, Decimal(base));
  Plain(line, outside ? texts::kStepsReadAsQuestionMark : texts::kStepsCountsAs);
  const int digit = DigitValue(code);
  if (digit < 0) Plain(line, u"-");
  Plain(line, Decimal(Magnitude(digit)));
  Plain(line, u".");
  return line;
}

// Names each character that is not a digit of the base once, in the order
// typed, with the value it counts as; the fields' reading found the first.
void NameNonDigits(std::vector<StepLine>& lines, const Reading& r, std::size_t first) {
  // The bytes passed over: the digits, and each character once named. Only
  // "?" stands for more than one character (all those outside the code
  // page), and only it for a surrogate pair, the one character of two
  // UTF-16 units; so a long input is passed over by its bytes alone, with
  // no branch that the input's digits would make hard to foresee.
  std::array<bool, 256> passed{};
  for (unsigned code = 0; code < passed.size(); ++code) {
    passed[code] = IsDigitOfBase(static_cast<unsigned char>(code), r.base);
  }
  const std::u16string_view input = r.readout.input;
  const std::string_view codes = r.codes;
  std::vector<char32_t> named;
  // Every character before the first non-digit is a digit, one UTF-16 unit.
  std::size_t pairs = 0;  // the surrogate pairs before I
  for (std::size_t i = first; i < codes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(codes[i]);
    if (passed[byte]) continue;
    const std::size_t at = i + pairs;
    const std::size_t width = CodePointWidth(input, at);
    pairs += width - 1;
    const std::u16string_view character = input.substr(at, width);
    const char32_t point =
        width == 2 ? 0x10000 + ((character[0] - 0xD800) << 10) + (character[1] - 0xDC00) : character[0];
    if (std::find(named.begin(), named.end(), point) != named.end()) continue;
    if (named.size() == kMaxShownTerms) {
      lines.push_back({{RunKind::Plain, std::u16string(texts::kStepsMoreCharacters)}});
      return;
    }
    named.push_back(point);
    passed[byte] = byte != '?';
    lines.push_back(CharacterLine(character, point, byte, r.base));
  }
}

// Whether the input looks like a negative number or a fraction, which the
// digit rule reads as characters with a value. Only "-", "." and "," have
// those codes, and a byte is found faster than either of two characters.
[[nodiscard]] bool LooksSignedOrFractional(std::string_view codes) {
  return codes.starts_with('-') || codes.find('.') != std::string_view::npos ||
         codes.find(',') != std::string_view::npos;
}

[[nodiscard]] StepPart ToDecimal(const Reading& r, const HornerSum& e, StepsOptions options) {
  StepPart part{std::u16string(texts::kStepsToDecimalHeading), {}};
  if (LooksSignedOrFractional(r.codes)) {
    part.lines.push_back({{RunKind::Plain, std::u16string(texts::kStepsSignsAreCharacters)}});
  }
  if (options.horner) {
    AddHornerLines(part.lines, r, e);
  } else {
    part.lines.push_back(ExpansionLine(r, e.sum));
  }
  if (r.readout.firstInvalid) NameNonDigits(part.lines, r, *r.readout.firstInvalid);
  if (r.codes.size() > 256 && !options.horner) part.lines.push_back(ExponentNote(r));
  if (!e.sum.Fits()) {
    StepLine wrap;
    Plain(wrap, texts::kStepsWrapBefore);
    Add(wrap, RunKind::Exponent, u"64");
    Plain(wrap, texts::kStepsWrapAfter);
    Numeral(wrap, r.FieldText(10), 10);
    part.lines.push_back(std::move(wrap));
  }
  return part;
}

// "26 : 2 = 13, остаток 0" down to the quotient 0, then the remainders.
[[nodiscard]] StepPart FromDecimal(const Reading& r) {
  StepPart part{std::u16string(texts::kStepsFromDecimalHeading) + Decimal(r.target), {}};
  const Value value = r.readout.value;
  const std::uint64_t magnitude = Magnitude(value);
  if (value < 0) {
    StepLine line;
    Plain(line, texts::kStepsDivideMagnitude);
    Plain(line, Decimal(magnitude));
    part.lines.push_back(std::move(line));
  }
  const std::u16string digits = UnsignedText(magnitude, r.target);
  std::uint64_t dividend = magnitude;
  std::size_t dividendAt = 0;
  chains::AddDivisions(part.lines, value == 0 ? 0 : digits.size(), r.target, [&](std::size_t i) {
    for (; dividendAt < i; ++dividendAt) dividend /= r.target;
    const auto remainder = static_cast<unsigned>(dividend % r.target);
    return chains::Division{Decimal(dividend), Decimal(dividend / r.target), remainder};
  }, digits);
  if (value < 0) {
    StepLine sign;
    Plain(sign, texts::kStepsMinusSign);
    Numeral(sign, r.FieldText(r.target), r.target);
    part.lines.push_back(std::move(sign));
  }
  return part;
}

[[nodiscard]] std::u16string Bits(std::uint64_t value, unsigned width) {
  std::u16string bits(width, u'0');
  for (unsigned i = 0; i < width; ++i) {
    if ((value >> (width - 1 - i)) & 1) bits[i] = u'1';
  }
  return bits;
}

[[nodiscard]] bool ShortcutApplies(const Reading& r) {
  return !r.codes.empty() && r.base != r.target && BitsPerDigit(r.base) != 0 && BitsPerDigit(r.target) != 0 &&
         !r.readout.firstInvalid && !r.readout.wrapped;
}

// Splits Bits from the right into groups of Width, the leftmost one filled
// with zeros.
[[nodiscard]] std::vector<std::u16string> GroupsOf(std::u16string_view bits, unsigned width) {
  std::u16string padded((width - bits.size() % width) % width, u'0');
  padded += bits;
  std::vector<std::u16string> groups;
  for (std::size_t at = 0; at < padded.size(); at += width) groups.push_back(padded.substr(at, width));
  return groups;
}

[[nodiscard]] std::u16string Joined(const std::vector<std::u16string>& groups) {
  std::u16string text;
  for (const auto& group : groups) text += (text.empty() ? u"" : u" ") + group;
  return text;
}

[[nodiscard]] std::vector<std::u16string> Characters(std::u16string_view text) {
  std::vector<std::u16string> characters;
  for (const char16_t c : text) characters.emplace_back(1, c);
  return characters;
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

// Each digit to its group of bits, and the groups together: the value's
// bits.
void DigitsToBits(std::vector<StepLine>& lines, const Reading& r, std::u16string_view digits,
                  std::u16string_view bits) {
  const unsigned inBits = BitsPerDigit(r.base);
  std::vector<std::u16string> groups;
  for (const char16_t digit : digits) {
    groups.push_back(Bits(static_cast<unsigned>(DigitValue(static_cast<unsigned char>(digit))), inBits));
  }
  StepLine each;
  Plain(each, texts::kStepsDigitToGroupBefore);
  Plain(each, texts::kStepsGroupWith[inBits - 2]);
  Plain(each, u": ");
  AddPairs(each, Characters(digits), r.base, groups, 2);
  lines.push_back(std::move(each));
  StepLine together;
  Numeral(together, digits, r.base);
  Plain(together, u" = ");
  const std::u16string joined = Joined(groups);
  Numeral(together, joined, 2);
  if (joined != bits) {
    Plain(together, u" = ");
    Numeral(together, bits, 2);
  }
  lines.push_back(std::move(together));
}

// The bits split from the right into the target's groups.
void Regroup(std::vector<StepLine>& lines, std::u16string_view bits, const std::vector<std::u16string>& groups,
             unsigned outBits) {
  StepLine regroup;
  Plain(regroup, texts::kStepsRegroupBefore);
  Plain(regroup, texts::kStepsGroupsInto[outBits - 2]);
  Plain(regroup, bits.size() % outBits == 0 ? texts::kStepsRegroupAfter : texts::kStepsRegroupPadded);
  Plain(regroup, Joined(groups));
  lines.push_back(std::move(regroup));
}

// Each group to its digit of the target, and the result.
void BitsToDigits(std::vector<StepLine>& lines, const Reading& r, std::u16string_view bits,
                  const std::vector<std::u16string>& groups, unsigned outBits) {
  const std::u16string result = r.FieldText(r.target);
  StepLine each;
  Plain(each, texts::kStepsGroupToDigitBefore);
  Plain(each, texts::kStepsGroupEach[outBits - 2]);
  Plain(each, texts::kStepsGroupToDigitAfter);
  AddPairs(each, groups, 2, Characters(result), r.target);
  lines.push_back(std::move(each));
  StepLine done;
  Numeral(done, bits, 2);
  Plain(done, u" = ");
  Numeral(done, result, r.target);
  lines.push_back(std::move(done));
}

// Each digit to its group of bits, the bits regrouped from the right, each
// group to its digit.
[[nodiscard]] StepPart Shortcut(const Reading& r) {
  StepPart part{std::u16string(texts::kStepsShortcutHeading), {}};
  const std::size_t firstSignificant = std::min(r.codes.find_first_not_of('0'), r.codes.size() - 1);
  if (firstSignificant > 0) part.lines.push_back({{RunKind::Plain, std::u16string(texts::kStepsLeadingZeros)}});
  // Every character is an ASCII digit here, so the codes are the input.
  const std::u16string digits = Widen(r.codes.substr(firstSignificant));
  const std::u16string bits = UnsignedText(static_cast<std::uint64_t>(r.readout.value), 2);
  if (r.base != 2) DigitsToBits(part.lines, r, digits, bits);
  if (r.target != 2) {
    const unsigned outBits = BitsPerDigit(r.target);
    const std::vector<std::u16string> groups = GroupsOf(bits, outBits);
    Regroup(part.lines, bits, groups, outBits);
    BitsToDigits(part.lines, r, bits, groups, outBits);
  }
  return part;
}

// Bits grouped by four from the right; every width here is a multiple of 4.
[[nodiscard]] std::u16string Nibbles(std::uint64_t value, unsigned width) {
  return Joined(GroupsOf(Bits(value, width), 4));
}

[[nodiscard]] StepLine CodeLine(std::u16string_view label, std::uint64_t value, unsigned width) {
  return {{RunKind::Plain, std::u16string(label) + Nibbles(value, width)}};
}

// How the machine keeps a negative value: in the smallest of 8, 16, 32 and
// 64 bits in which its magnitude fits beside the sign bit.
[[nodiscard]] StepPart Negative(const Reading& r) {
  StepPart part{std::u16string(texts::kStepsNegativeHeading), {}};
  const Value value = r.readout.value;
  const std::uint64_t magnitude = Magnitude(value);
  const StepLine keeps{{RunKind::Plain, std::u16string(texts::kStepsMachineKeeps)}};
  if (value == std::numeric_limits<Value>::min()) {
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
  const std::uint64_t complement = static_cast<std::uint64_t>(value) & (sign | (sign - 1));
  StepLine fits;
  Plain(fits, texts::kStepsWidthBefore);
  Plain(fits, Decimal(magnitude));
  Plain(fits, texts::kStepsWidthMiddle);
  Plain(fits, texts::kStepsWidths[w]);
  Plain(fits, texts::kStepsWidthAfter);
  part.lines = {fits, CodeLine(texts::kStepsDirectCode, direct, width),
                CodeLine(texts::kStepsInverseCode, inverse, width),
                CodeLine(texts::kStepsComplementCode, complement, width)};
  // -128, -32768 and -2^31 fill the width below, sign bit and all, with
  // their complement: there it is their only code.
  if (w > 0 && magnitude == std::uint64_t{1} << (kWidths[w - 1] - 1)) {
    StepLine below;
    Plain(below, texts::kStepsOnlyComplementBefore);
    Plain(below, texts::kStepsOnlyComplementWidths[w - 1]);
    Plain(below, texts::kStepsOnlyComplementMiddle);
    Plain(below, u"-" + Decimal(magnitude));
    Plain(below, texts::kStepsOnlyComplementAfter);
    Plain(below, Nibbles(magnitude, kWidths[w - 1]));
    Plain(below, u".");
    part.lines.push_back(std::move(below));
  }
  part.lines.push_back(keeps);
  return part;
}

[[nodiscard]] StepPart Answer(const Reading& r) {
  StepLine line;
  Plain(line, texts::kStepsAnswer);
  AddEcho(line, r);
  Plain(line, u" = ");
  Numeral(line, r.FieldText(r.target), r.target);
  return {{}, {std::move(line)}};
}

}  // namespace

Steps SolutionSteps(std::u16string_view input, Radix base, Radix target, const CodePage& codePage) {
  return SolutionSteps(ReadoutFor(input, base, codePage), target);
}

Steps SolutionSteps(const Readout& readout, Radix target, StepsOptions options) {
  // Which part appears when: the table in steps.h.
  const Reading r{readout, readout.codes, readout.base, target, Echo(readout.input, readout.codes.size())};
  Steps steps;
  if (!r.codes.empty()) {
    const bool plainDecimal = r.base == 10 && !readout.firstInvalid && !readout.wrapped;
    if (!plainDecimal) steps.parts.push_back(ToDecimal(r, HornerSumOf(r, options.horner), options));
    if (target != 10) steps.parts.push_back(FromDecimal(r));
    if (ShortcutApplies(r)) steps.parts.push_back(Shortcut(r));
    if (readout.value < 0) steps.parts.push_back(Negative(r));
  }
  steps.parts.push_back(Answer(r));
  return steps;
}

std::u16string StepsTitle(const Readout& readout, Radix target) {
  return std::u16string(texts::kStepsPageTitleBefore) + Echo(readout.input, readout.codes.size()) +
         std::u16string(texts::kStepsPageTitleFrom) + Decimal(readout.base) +
         std::u16string(texts::kStepsPageTitleTo) + Decimal(target);
}
