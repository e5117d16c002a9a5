#include "digits.h"

#include "texts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <vector>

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

constexpr std::string_view kDigitChars = "0123456789abcdef";

// The digits of Chunk, exactly Count of them with leading zeros.
void AppendChunk(std::string& digits, std::uint64_t chunk, Radix base, unsigned count) {
  std::string part(count, '0');
  for (unsigned i = count; i-- > 0; chunk /= base) part[i] = kDigitChars[chunk % base];
  digits += part;
}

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

std::string DigitsIn(const Integer& value, Radix base) {
  Integer x = mp::abs(value);
  if (x == 0) return "0";
  if (base == 10) return x.str();
  if (const unsigned bits = runs::BitsPerDigit(base)) {
    std::vector<unsigned char> chunks;
    mp::export_bits(x, std::back_inserter(chunks), bits);
    std::string digits;
    digits.reserve(chunks.size());
    for (const unsigned char c : chunks) digits += kDigitChars[c];
    return digits;
  }
  // Other bases a word of digits at a time, each division by one limb.
  unsigned perChunk = 1;
  std::uint64_t chunkBase = base;
  while (chunkBase <= UINT64_MAX / base / base) {
    chunkBase *= base;
    ++perChunk;
  }
  std::vector<std::uint64_t> chunks;
  while (x >= chunkBase) {
    chunks.push_back(static_cast<std::uint64_t>(x % chunkBase));
    x /= chunkBase;
  }
  std::string digits;
  auto top = static_cast<std::uint64_t>(x);
  std::string head;
  for (; top > 0; top /= base) head += kDigitChars[top % base];
  digits.assign(head.rbegin(), head.rend());
  for (auto it = chunks.rbegin(); it != chunks.rend(); ++it) AppendChunk(digits, *it, base, perChunk);
  return digits;
}

Integer ValueOfDigits(std::string_view digits, Radix base) {
  unsigned perChunk = 1;
  std::uint64_t chunkBase = base;
  while (chunkBase <= UINT64_MAX / base / base) {
    chunkBase *= base;
    ++perChunk;
  }
  Integer value = 0;
  std::size_t at = 0;
  const std::size_t head = digits.size() % perChunk;
  for (std::size_t end = head == 0 ? perChunk : head; at < digits.size(); end = at + perChunk) {
    std::uint64_t chunk = 0;
    std::uint64_t scale = 1;
    for (; at < end; ++at) {
      const char c = digits[at];
      chunk = chunk * base + static_cast<unsigned>(c <= '9' ? c - '0' : c - 'a' + 10);
      scale *= base;
    }
    value = value * scale + chunk;
  }
  return value;
}

std::u16string Shortened(std::string_view digits) {
  if (digits.size() <= 2 * kNumberEnds + 1) return Widen(digits);
  return Cat({Widen(digits.substr(0, kNumberEnds)), texts::kStepsEchoGap, Widen(digits.substr(digits.size() - kNumberEnds))});
}

std::u16string DecimalText(const Integer& value) {
  const std::u16string_view sign = value < 0 ? u"-" : u"";
  const std::size_t width = BitWidth(value);
  // Up to about 600 digits the whole text is cheap.
  if (width <= 2048) return Cat({sign, Shortened(DigitsIn(value, 10))});
  const Integer x = mp::abs(value);
  // 10^low <= 2^(width-1) <= x < 2^width < 10^(low+3), so the quotient by
  // 10^(low-E+1) has E to E+2 digits, the first E of them x's own.
  const auto low = static_cast<std::size_t>(std::floor(static_cast<double>(width - 1) * std::log10(2.0))) - 1;
  const Integer lead = x / TenToThe(static_cast<unsigned>(low - kNumberEnds + 1));
  const std::string head = lead.str().substr(0, kNumberEnds);
  std::uint64_t tenToEnds = 1;
  for (std::size_t i = 0; i < kNumberEnds; ++i) tenToEnds *= 10;
  std::string tail = Integer(x % tenToEnds).str();
  tail.insert(0, kNumberEnds - tail.size(), '0');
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

std::u16string OrdinaryText(const Fraction& value) {
  return Cat({DecimalText(value.num), u"/", DecimalText(value.den)});
}

std::u16string ValueText(const Fraction& value) {
  if (value.IsWhole()) return DecimalText(value.num);
  const std::size_t places = DecimalPlaces(value.den);
  if (places > kMaxDecimalPlaces) return OrdinaryText(value);
  // num·10^places/den is whole; its last Places digits follow the comma.
  const Integer scaled = mp::abs(value.num) * mp::pow(Integer(10), static_cast<unsigned>(places)) / value.den;
  std::string digits = scaled.str();
  if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
  const std::string whole = digits.substr(0, digits.size() - places);
  return Cat({value.IsNegative() ? u"-" : u"", Shortened(whole), u",", Widen(digits.substr(whole.size()))});
}

}  // namespace calc
