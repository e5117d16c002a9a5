#include "real.h"

#include "integer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <string>
#include <system_error>
#include <vector>

namespace codes {

namespace {

using numeral::Integer;

// Returns Base^Exponent. One key asks for the same few powers of 5 and 10
// several times over (the typed number's denominator, the code's, their
// common one), each thousands of bits long for a double's subnormal; the
// last few stay at hand.
Integer PowerOf(unsigned base, std::size_t exponent) {
  struct Kept {
    unsigned base = 0;
    std::size_t exponent = 0;
    Integer value;
  };
  thread_local std::array<Kept, 8> kept;
  thread_local std::size_t next = 0;
  for (const Kept& k : kept) {
    if (k.base == base && k.exponent == exponent) return k.value;
  }
  Kept& slot = kept[next++ % kept.size()];
  slot = {base, exponent, boost::multiprecision::pow(Integer(base), static_cast<unsigned>(exponent))};
  return slot.value;
}

std::size_t BitLength(const Integer& value) { return value == 0 ? 0 : boost::multiprecision::msb(value) + 1; }

// The decimal digits of a non-negative Value, as every room writes them.
std::string Decimal(const Integer& value) { return numeral::DigitsIn(value, 10); }

// Value's binary digits, left-padded with zeros to Width.
std::string BinaryDigits(const Integer& value, std::size_t width) {
  std::string digits = numeral::DigitsIn(value, 2);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

// The decimal digits of Value / 10^Places with "." before the last Places,
// without the zeros after the last significant digit.
std::string PlacedDecimal(const Integer& value, std::size_t places) {
  std::string digits = Decimal(value);
  if (places == 0) return digits;
  if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
  digits.insert(digits.size() - places, 1, '.');
  while (digits.back() == '0') digits.pop_back();
  if (digits.back() == '.') digits.pop_back();
  return digits;
}

// The decimal length of a positive Value, from its bits and one comparison.
std::size_t DecimalLength(const Integer& value) {
  // log10(2) = 0.30103: the estimate is the length or one more.
  const auto estimate = static_cast<std::size_t>(static_cast<double>(BitLength(value)) * 0.30103) + 1;
  return value < PowerOf(10, estimate - 1) ? estimate - 1 : estimate;
}

Digits Padded(const Integer& value, std::size_t width) {
  std::string text = Decimal(value);
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return {text, {}};
}

// The last kDigitEnds digits of Value, zeros and all.
std::string LastDigits(const Integer& value) {
  constexpr std::uint64_t kEnds = 10'000'000'000'000'000;  // 10^kDigitEnds
  std::string text = std::to_string(boost::multiprecision::integer_modulus(value, kEnds));
  text.insert(0, kDigitEnds - text.size(), '0');
  return text;
}

// The digits of a whole number.
Digits DigitsOf(const Integer& value) {
  if (BitLength(value) <= 100) return {Decimal(value), {}};
  const std::size_t length = DecimalLength(value);
  if (length <= 2 * kDigitEnds + 1) return {Decimal(value), {}};
  return {Decimal(value / PowerOf(10, length - kDigitEnds)), LastDigits(value)};
}

// The digits after the point of State / 10^Places (State below 10^Places),
// without the zeros at the end; Head10 is 10^(Places - kDigitEnds).
// Returns how many times Factor divides Value (not zero), at most Limit,
// and takes them out; a long run of them goes 16 at a time. Each test is a
// remainder by one machine word, which allocates nothing.
std::size_t TakeFactors(Integer& value, std::uint64_t factor, std::size_t limit) {
  constexpr std::size_t kChunk = 16;
  std::uint64_t chunk = 1;
  for (std::size_t i = 0; i < kChunk; ++i) chunk *= factor;  // 10^16 and 5^16 fit in a word
  std::size_t count = 0;
  while (count + kChunk <= limit && boost::multiprecision::integer_modulus(value, chunk) == 0) {
    value /= chunk;
    count += kChunk;
  }
  while (count < limit && boost::multiprecision::integer_modulus(value, factor) == 0) {
    value /= factor;
    ++count;
  }
  return count;
}

Digits FractionDigitsOf(const Integer& state, std::size_t places, const Integer& head10) {
  if (state == 0) return {};
  Integer significant = state;
  const std::size_t length = places - TakeFactors(significant, 10, places);
  if (length <= 2 * kDigitEnds + 1) return Padded(significant, length);
  return {Padded(state / head10, kDigitEnds).head, LastDigits(significant)};
}

// |Number| as Num / Den, Den a power of ten.
struct Exact {
  Integer num;
  Integer den;
  std::size_t places = 0;  // Den = 10^Places
};

Exact ExactOf(const DecimalNumber& number) {
  Exact exact;
  exact.num = number.digits.empty() ? Integer(0) : Integer(number.digits);
  if (number.exponent >= 0) {
    exact.num *= PowerOf(10, static_cast<std::size_t>(number.exponent));
    exact.den = 1;
  } else {
    exact.places = static_cast<std::size_t>(-number.exponent);
    exact.den = PowerOf(10, exact.places);
  }
  return exact;
}

// The decimal order of a nonzero Number: 10^Order ≤ |Number| < 10^(Order + 1).
std::int64_t OrderOf(const DecimalNumber& number) {
  return static_cast<std::int64_t>(number.digits.size()) - 1 + number.exponent;
}

// The finite code's significand and the weight of its last bit:
// |value| = Significand · 2^Weight.
struct Weighted {
  Integer significand;
  int weight = 0;
};

Weighted WeightedOf(std::uint64_t code, const RealFormat& format) {
  const RealFields fields = FieldsOf(code, format);
  const int mantissaBits = static_cast<int>(format.mantissaBits);
  if (fields.exponent == 0) return {Integer(fields.mantissa), format.MinExponent() - mantissaBits};
  return {Integer(fields.mantissa) + (Integer(1) << format.mantissaBits),
          static_cast<int>(fields.exponent) - format.bias - mantissaBits};
}

// What the code holds as A / 10^Places.
Exact HeldOf(std::uint64_t code, const RealFormat& format) {
  const Weighted w = WeightedOf(code, format);
  if (w.weight >= 0) return {w.significand << w.weight, 1, 0};
  const auto places = static_cast<std::size_t>(-w.weight);
  return {w.significand * PowerOf(5, places), PowerOf(10, places), places};
}

}  // namespace

const RealFormat& FormatOf(unsigned width) noexcept { return width == 32 ? kSingle : kDouble; }

RealFields FieldsOf(std::uint64_t code, const RealFormat& format) noexcept {
  RealFields fields;
  fields.negative = ((code >> (format.bits - 1)) & 1) != 0;
  fields.exponent = static_cast<std::uint32_t>((code >> format.mantissaBits) & format.ExponentOnes());
  fields.mantissa = code & ((std::uint64_t{1} << format.mantissaBits) - 1);
  return fields;
}

std::uint64_t CodeOf(const RealFields& fields, const RealFormat& format) noexcept {
  return (static_cast<std::uint64_t>(fields.negative) << (format.bits - 1)) |
         (static_cast<std::uint64_t>(fields.exponent) << format.mantissaBits) | fields.mantissa;
}

RealClass ClassOf(const RealFields& fields, const RealFormat& format) noexcept {
  if (fields.exponent == format.ExponentOnes()) {
    if (fields.mantissa == 0) return RealClass::Infinity;
    const bool quiet = ((fields.mantissa >> (format.mantissaBits - 1)) & 1) != 0;
    return quiet ? RealClass::QuietNaN : RealClass::SignallingNaN;
  }
  if (fields.exponent == 0) return fields.mantissa == 0 ? RealClass::Zero : RealClass::Subnormal;
  return RealClass::Normal;
}

std::string AsciiOf(const DecimalNumber& number) {
  std::string text = number.negative ? "-" : "";
  text += number.digits.empty() ? "0" : number.digits;
  text += 'e';
  text += std::to_string(number.exponent);
  return text;
}

std::optional<std::uint64_t> MachineCode(const DecimalNumber& number, const RealFormat& format) {
  const std::string text = AsciiOf(number);
  const char* end = text.data() + text.size();
  if (format.bits == 32) {
    float value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return std::bit_cast<std::uint32_t>(value);
  }
  double value = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return std::bit_cast<std::uint64_t>(value);
}

std::string ShortestDecimal(std::uint64_t code, const RealFormat& format) {
  std::array<char, 64> chars{};
  const auto result = format.bits == 32
                          ? std::to_chars(chars.data(), chars.data() + chars.size(),
                                          std::bit_cast<float>(static_cast<std::uint32_t>(code)))
                          : std::to_chars(chars.data(), chars.data() + chars.size(), std::bit_cast<double>(code));
  return {chars.data(), result.ptr};
}

RealRounding RoundToFormat(const DecimalNumber& number, const RealFormat& format) {
  RealRounding r;
  r.fields.negative = number.negative;
  if (number.digits.empty()) return r;
  // Far beyond the range the answer needs no exact arithmetic: 10^39 and
  // 10^309 are past the largest single and double, 10^-46 and 10^-324
  // below half their least subnormal.
  const std::int64_t order = OrderOf(number);
  const bool single = format.bits == 32;
  if (order >= (single ? 39 : 309)) {
    r.outcome = Outcome::Overflow;
    r.fields.exponent = format.ExponentOnes();
    return r;
  }
  if (order <= (single ? -47 : -325)) {
    r.outcome = Outcome::Underflow;
    return r;
  }
  const Exact exact = ExactOf(number);
  // 2^e ≤ num/den < 2^(e+1).
  int e = static_cast<int>(BitLength(exact.num)) - static_cast<int>(BitLength(exact.den));
  const bool below = e >= 0 ? exact.num < (exact.den << e) : (exact.num << -e) < exact.den;
  if (below) --e;
  r.exponent = e;
  const int mantissaBits = static_cast<int>(format.mantissaBits);
  const bool subnormal = e < format.MinExponent();
  const int weight = std::max(e, format.MinExponent()) - mantissaBits;  // of the last kept bit
  const Integer n = weight < 0 ? exact.num << -weight : exact.num;
  const Integer m = weight > 0 ? exact.den << weight : exact.den;
  Integer kept = n / m;
  const Integer rest = n % m;
  r.kept = BinaryDigits(kept, subnormal ? format.mantissaBits : format.mantissaBits + 1);
  if (rest != 0) {
    const Integer shifted = rest << kShownDropped;
    r.dropped = BinaryDigits(shifted / m, kShownDropped);
    r.moreDropped = shifted % m != 0;
    const Integer twice = rest << 1;
    const bool odd = boost::multiprecision::bit_test(kept, 0);
    r.rounding = twice < m ? Rounding::Down : twice > m ? Rounding::Up : odd ? Rounding::TieUp : Rounding::TieDown;
  }
  if (e > format.MaxExponent()) {
    // Past the largest exponent before any rounding: the bits are only shown.
    r.rounding = Rounding::Exact;
    r.outcome = Outcome::Overflow;
    r.fields.exponent = format.ExponentOnes();
    return r;
  }
  if (r.rounding == Rounding::Up || r.rounding == Rounding::TieUp) ++kept;
  const Integer hidden = Integer(1) << format.mantissaBits;
  int exponent = e;
  if (!subnormal && kept == hidden << 1) {
    r.carried = true;
    kept = hidden;
    ++exponent;
  }
  if (subnormal && kept == hidden) {
    r.carried = true;
  }
  if (exponent > format.MaxExponent()) {
    r.outcome = Outcome::Overflow;
    r.fields.exponent = format.ExponentOnes();
    return r;
  }
  if (kept >= hidden) {
    r.outcome = Outcome::Normal;
    r.fields.exponent = static_cast<std::uint32_t>(std::max(exponent, format.MinExponent()) + format.bias);
    r.fields.mantissa = static_cast<std::uint64_t>(kept - hidden);
  } else {
    r.outcome = kept == 0 ? Outcome::Underflow : Outcome::Subnormal;
    r.fields.mantissa = static_cast<std::uint64_t>(kept);
  }
  return r;
}

BinaryForm BinaryFormOf(const DecimalNumber& number, std::size_t wanted, bool (*listed)(std::size_t, std::size_t)) {
  BinaryForm form;
  const Exact exact = ExactOf(number);
  const Integer whole = exact.num / exact.den;
  const Integer fraction = exact.num % exact.den;
  form.whole = DigitsOf(whole);
  form.wholeBits = BinaryDigits(whole, 1);
  form.divisionCount = BitLength(whole);
  for (std::size_t i = 0; i < form.divisionCount; ++i) {
    if (!listed(i, form.divisionCount)) continue;
    const Integer dividend = whole >> i;
    // A dividend is the quotient of the step before, when that is listed.
    const bool follows = !form.divisions.empty() && form.divisions.back().first + 1 == i;
    Digits digits = follows ? form.divisions.back().second.quotient : DigitsOf(dividend);
    form.divisions.push_back(
        {i, {std::move(digits), DigitsOf(dividend >> 1), boost::multiprecision::bit_test(dividend, 0) ? 1u : 0u}});
  }
  if (fraction == 0) return form;
  const Integer head10 = exact.places > kDigitEnds ? PowerOf(10, exact.places - kDigitEnds) : Integer(1);
  const auto digitsOf = [&](const Integer& f) { return FractionDigitsOf(f, exact.places, head10); };
  form.fraction = digitsOf(fraction);
  // The reduced denominator 2^a·5^b of Fraction / 10^Places: the digits
  // end after a steps when b is 0; else a digits come before a period of
  // 4·5^(b-1), 2 being a primitive root modulo every power of 5. The
  // factors of 2 and 5 that Fraction shares with 10^Places are counted
  // rather than found by a gcd, which would cost more than all the rest.
  const std::size_t sharedTwos = std::min<std::size_t>(boost::multiprecision::lsb(fraction), exact.places);
  Integer odd = fraction;
  const std::size_t sharedFives = TakeFactors(odd, 5, exact.places);
  const std::size_t twos = exact.places - sharedTwos;
  const std::size_t fives = exact.places - sharedFives;
  std::size_t steps = 0;
  if (fives == 0) {
    form.fractionEnds = true;
    steps = twos;
  } else {
    const Integer period = 4 * PowerOf(5, fives - 1);
    form.beforePeriod = twos;
    form.periodLength = Decimal(period);
    const std::size_t room = std::max<std::size_t>(wanted, 64);
    if (period + twos <= room) {
      steps = twos + static_cast<std::size_t>(period);
      form.periodShown = true;
    } else {
      steps = wanted;
    }
  }
  if (steps > 0) form.fractionBits = BinaryDigits((fraction << steps) / exact.den, steps);
  // Each listed step from the one before it, doubled; after a gap, from
  // the fraction itself.
  Integer state = fraction;
  std::size_t stateAt = 0;
  for (std::size_t i = 0; i < steps; ++i) {
    if (!listed(i, steps)) continue;
    if (stateAt != i) state = (fraction << i) % exact.den;
    Integer next = state << 1;
    const unsigned digit = next >= exact.den ? 1 : 0;
    if (digit != 0) next -= exact.den;
    Digits before = stateAt == i && !form.multiplications.empty() ? form.multiplications.back().second.next
                                                                   : digitsOf(state);
    form.multiplications.push_back({i, {std::move(before), digit, digitsOf(next)}});
    state = std::move(next);
    stateAt = i + 1;
  }
  return form;
}

std::string PowerOfTwoDecimal(int exponent) {
  if (exponent >= 0) return Decimal(Integer(1) << exponent);
  const auto places = static_cast<std::size_t>(-exponent);
  return PlacedDecimal(PowerOf(5, places), places);
}

std::string ExactDecimal(std::uint64_t code, const RealFormat& format) {
  const Exact held = HeldOf(code, format);
  return PlacedDecimal(held.num, held.places);
}

RealError ErrorOf(std::uint64_t code, const DecimalNumber& number, const RealFormat& format) {
  const Exact held = HeldOf(code, format);
  const Exact typed = ExactOf(number);
  const std::size_t places = std::max(held.places, typed.places);
  const Integer x = held.num * PowerOf(10, places - held.places);
  const Integer y = typed.num * PowerOf(10, places - typed.places);
  return {PlacedDecimal(held.num, held.places), PlacedDecimal(x > y ? Integer(x - y) : Integer(y - x), places), x > y};
}

}  // namespace codes
