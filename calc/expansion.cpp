#include "expansion.h"

#include "integer.h"
#include "valuetext.h"
#include "word.h"

#include <algorithm>
#include <array>

namespace calc {

namespace mp = boost::multiprecision;

namespace {

// How many times Prime divides Value (not 0), taking a word of factors at
// a time.
std::size_t Multiplicity(Integer& value, unsigned prime) {
  std::size_t count = 0;
  if (prime == 2) {
    count = mp::lsb(value);
    value >>= count;
    return count;
  }
  std::uint64_t word = prime;
  unsigned perWord = 1;
  while (word <= UINT64_MAX / prime) {
    word *= prime;
    ++perWord;
  }
  while (value % word == 0) {
    value /= word;
    count += perWord;
  }
  while (value % prime == 0) {
    value /= prime;
    ++count;
  }
  return count;
}

// The smallest L > 0 with Base^L = 1 modulo Rest (> 1, coprime to Base),
// looked for up to Limit.
std::optional<std::size_t> Order(const Integer& rest, Radix base, std::size_t limit) {
  // Base^L - 1 >= Rest, so no L below log_base(Rest) can do.
  const double least = static_cast<double>(BitWidth(rest) - 1) / std::log2(static_cast<double>(base));
  if (least > static_cast<double>(limit)) return std::nullopt;
  if (BitWidth(rest) <= 59) {
    // In one word the product of a residue and the base never overflows.
    const auto m = static_cast<std::uint64_t>(rest);
    std::uint64_t t = base % m;
    for (std::size_t length = 1; length <= limit; ++length, t = t * base % m) {
      if (t == 1) return length;
    }
    return std::nullopt;
  }
  Integer t = base % rest;
  for (std::size_t length = 1; length <= limit; ++length) {
    if (t == 1) return length;
    t = t * base % rest;
  }
  return std::nullopt;
}

// How far the period is looked for: far beyond what is shown while the
// denominator fits a word, only as far as shown when it does not.
constexpr std::size_t kWordSearch = 200'000;

}  // namespace

PeriodShape PeriodOf(const Integer& den, Radix base) {
  PeriodShape shape;
  Integer rest = den;
  Radix b = base;
  for (const unsigned prime : std::array<unsigned, 6>{2, 3, 5, 7, 11, 13}) {
    if (b % prime != 0) continue;
    unsigned inBase = 0;
    while (b % prime == 0) {
      b = static_cast<Radix>(b / prime);
      ++inBase;
    }
    const std::size_t inDen = Multiplicity(rest, prime);
    shape.before = std::max(shape.before, (inDen + inBase - 1) / inBase);
  }
  if (rest == 1) return shape;
  shape.periodic = true;
  const std::size_t shown = kMaxFractionDigits - std::min(shape.before, kMaxFractionDigits);
  shape.length = Order(rest, base, BitWidth(rest) <= 59 ? kWordSearch : shown);
  return shape;
}

Integer FractionAfter(const Integer& num, const Integer& den, Radix base, std::size_t step) {
  if (step == 0) return num;
  // Base^Step is at most four times the limit wide, so one product and one
  // remainder cost less than squaring modulo a long Den.
  const Integer weight = mp::pow(Integer(base), static_cast<unsigned>(step));
  return weight * num % den;
}

std::string FractionDigits(Integer& num, const Integer& den, Radix base, std::size_t count) {
  // A word of digits per division: the quotient of Num·Base^K by Den is
  // below Base^K.
  unsigned perChunk = 1;
  std::uint64_t chunkBase = base;
  while (chunkBase <= UINT64_MAX / base) {
    chunkBase *= base;
    ++perChunk;
  }
  std::string digits;
  digits.reserve(count);
  while (digits.size() < count) {
    const auto take = static_cast<unsigned>(std::min<std::size_t>(perChunk, count - digits.size()));
    std::uint64_t scale = 1;
    for (unsigned i = 0; i < take; ++i) scale *= base;
    num *= scale;
    Integer chunk;
    mp::divide_qr(num, den, chunk, num);
    numeral::AppendWord(digits, static_cast<std::uint64_t>(chunk), base, take);
  }
  return digits;
}

Expansion ExpansionOf(const Fraction& value, Radix base) {
  Expansion e;
  e.negative = value.IsNegative();
  const Integer magnitude = mp::abs(value.num);
  Integer whole;
  Integer rest;
  mp::divide_qr(magnitude, value.den, whole, rest);
  e.whole = numeral::DigitsIn(whole, base);
  if (rest == 0) return e;
  e.shape = PeriodOf(value.den, base);
  const std::size_t before = std::min(e.shape.before, kMaxFractionDigits);
  std::size_t total = e.shape.before;
  if (e.shape.periodic) {
    total = e.shape.length ? e.shape.before + *e.shape.length : kMaxFractionDigits + 1;
  }
  e.cut = total > kMaxFractionDigits;
  const std::string digits = FractionDigits(rest, value.den, base, std::min(total, kMaxFractionDigits));
  e.before = digits.substr(0, before);
  e.period = digits.substr(before);
  return e;
}

}  // namespace calc
