#include "valuetext.h"

#include "integer.h"
#include "texts.h"
#include "word.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace calc {

namespace mp = boost::multiprecision;

std::u16string Cat(std::initializer_list<std::u16string_view> parts) {
  std::size_t size = 0;
  for (const auto part : parts) size += part.size();
  std::u16string text;
  text.reserve(size);
  for (const auto part : parts) text += part;
  return text;
}

namespace {

// 10^Exponent, the last few kept: the numbers of one chain of divisions
// share them.
const Integer& TenToThe(unsigned exponent) {
  struct Kept {
    unsigned exponent = 0;
    Integer power = 1;
  };
  thread_local std::array<Kept, 4> kept;
  thread_local std::size_t next = 0;
  for (const Kept& k : kept) {
    if (k.exponent == exponent) return k.power;
  }
  Kept& k = kept[next++ % kept.size()];
  k.exponent = exponent;
  k.power = mp::pow(Integer(10), exponent);
  return k.power;
}

}  // namespace

std::u16string Shortened(std::string_view digits) {
  if (digits.size() <= 2 * kNumberEnds + 1) return Widen(digits);
  return Cat({Widen(digits.substr(0, kNumberEnds)), texts::kStepsEchoGap, Widen(digits.substr(digits.size() - kNumberEnds))});
}

std::u16string DecimalText(const Integer& value) {
  const std::u16string_view sign = value < 0 ? u"-" : u"";
  const std::size_t width = BitWidth(value);
  // Up to about 600 digits the whole text is cheap.
  if (width <= 2048) return Cat({sign, Shortened(numeral::DigitsIn(value, 10))});
  const Integer x = mp::abs(value);
  // 10^low <= 2^(width-1) <= x < 2^width < 10^(low+3), so the quotient by
  // 10^(low-E+1) has E to E+2 digits, the first E of them x's own.
  const auto low = static_cast<std::size_t>(std::floor(static_cast<double>(width - 1) * std::log10(2.0))) - 1;
  const Integer lead = x / TenToThe(static_cast<unsigned>(low - kNumberEnds + 1));
  const std::string head = numeral::DigitsIn(lead, 10).substr(0, kNumberEnds);
  std::uint64_t tenToEnds = 1;
  for (std::size_t i = 0; i < kNumberEnds; ++i) tenToEnds *= 10;
  std::string tail;
  numeral::AppendWord(tail, static_cast<std::uint64_t>(x % tenToEnds), 10, kNumberEnds);
  return Cat({sign, Widen(head), texts::kStepsEchoGap, Widen(tail)});
}

std::size_t DecimalPlaces(const Integer& den) {
  constexpr std::size_t kNever = kMaxDecimalPlaces + 1;
  // 2^a·5^b with a and b at most kMaxDecimalPlaces is narrower than this.
  if (BitWidth(den) > 4 * kMaxDecimalPlaces) return kNever;
  const std::size_t twos = mp::lsb(den);
  Integer rest = den >> twos;
  std::size_t fives = 0;
  while (rest % 5 == 0 && fives <= kMaxDecimalPlaces) {
    rest /= 5;
    ++fives;
  }
  if (rest != 1) return kNever;
  return std::max(twos, fives);
}

bool IsOrdinary(const Fraction& value) { return !value.IsWhole() && DecimalPlaces(value.den) > kMaxDecimalPlaces; }

std::u16string OrdinaryText(const Fraction& value) {
  return Cat({DecimalText(value.num), u"/", DecimalText(value.den)});
}

std::u16string ValueText(const Fraction& value) {
  if (value.IsWhole()) return DecimalText(value.num);
  const std::size_t places = DecimalPlaces(value.den);
  if (places > kMaxDecimalPlaces) return OrdinaryText(value);
  // num·10^places/den is whole; its last Places digits follow the comma.
  const Integer scaled = mp::abs(value.num) * mp::pow(Integer(10), static_cast<unsigned>(places)) / value.den;
  std::string digits = numeral::DigitsIn(scaled, 10);
  if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
  const std::string whole = digits.substr(0, digits.size() - places);
  return Cat({value.IsNegative() ? u"-" : u"", Shortened(whole), u",", Widen(digits.substr(whole.size()))});
}

}  // namespace calc
