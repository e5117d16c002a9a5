#include "integer.h"

#include "alphabet.h"
#include "limbs.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <deque>
#include <iterator>
#include <memory>
#include <vector>

namespace numeral {

namespace {

namespace mp = boost::multiprecision;
using limbs::Limb;
using limbs::kLimbBits;

// Up to this many limbs a number is written by dividing it by the largest
// power of the base in one limb over and over; above it, by splitting it
// at a power of the base about its square root first. Measured on 2^k - 1
// in bases 3, 7 and 10: 512 to 1,536 bits are about alike, 512 a little
// ahead, and 4,096 slower by a fifth.
constexpr std::size_t kSplitLimbs = 512 / kLimbBits;

// One power Chunk^(2^Level) of the base, shifted to its top bit for
// DivideLong, with the digits of the base it stands for.
struct Power {
  std::vector<Limb> limbs;
  unsigned shift = 0;
  std::size_t digits = 0;
};

// What writing in one base needs, kept while that base is written in.
class BaseWriter {
 public:
  explicit BaseWriter(Radix base) : base_(base), chunkDivisor_(1), digit_(base) {
    chunk_ = base;
    perChunk_ = 1;
    while (chunk_ <= std::numeric_limits<Limb>::max() / base) {
      chunk_ *= base;
      ++perChunk_;
    }
    chunkDivisor_ = limbs::LimbDivisor(chunk_);
    // A chunk's digits come as two halves, each below 2^(L-8) as the
    // digit's divisor needs: the base's power in a half is at most
    // 2^(L/2)·16.
    halfDigits_ = (perChunk_ + 1) / 2;
    Limb half = 1;
    for (unsigned i = 0; i < halfDigits_; ++i) half *= base;
    halfDivisor_ = limbs::LimbDivisor(half);
    last_ = Integer(chunk_);
    for (unsigned digit = 0; digit < base; ++digit) {
      marks_[digit] = WritesBrackets(base) ? static_cast<char>(digit) : CharOfDigit(digit);
    }
  }

  [[nodiscard]] Radix base() const noexcept { return base_; }
  [[nodiscard]] char ZeroMark() const noexcept { return marks_[0]; }

  // Writes exactly Width digits of the number A[0..Size), which is
  // below Base^Width; A is used up.
  void Write(Limb* a, std::size_t size, char* out, std::size_t width) {
    while (size > 0 && a[size - 1] == 0) --size;
    if (size <= kSplitLimbs || width <= 2 * std::size_t{perChunk_}) {
      WriteShort(a, size, out, width);
      return;
    }
    const Power& power = SplitAt(width);
    const std::size_t low = power.digits;
    const std::size_t high = width - low;
    const std::size_t m = power.limbs.size();
    if (size < m) {
      std::fill(out, out + high, marks_[0]);
      Write(a, size, out + high, low);
      return;
    }
    // A shifted as the power is, with a limb above for what moves out.
    std::vector<Limb> u(size + 1);
    u[size] = limbs::ShiftLeft(a, size, power.shift, u.data());
    std::vector<Limb> q(size + 1 - m);
    limbs::DivideLong(u.data(), u.size(), power.limbs.data(), m, q.data());
    limbs::ShiftRight(u.data(), m, power.shift);
    Write(q.data(), q.size(), out, high);
    Write(u.data(), m, out + high, low);
  }

 private:
  // The largest power kept (made when first asked for) that stands for
  // fewer digits than Width, which is more than two chunks'.
  const Power& SplitAt(std::size_t width) {
    std::size_t level = 1;
    while ((std::size_t{perChunk_} << (level + 1)) < width) ++level;
    while (powers_.size() < level) {
      last_ *= last_;
      Power power;
      power.digits = std::size_t{perChunk_} << (powers_.size() + 1);
      power.limbs.assign(last_.backend().limbs(), last_.backend().limbs() + last_.backend().size());
      power.shift = static_cast<unsigned>(std::countl_zero(power.limbs.back()));
      limbs::ShiftLeft(power.limbs.data(), power.limbs.size(), power.shift, power.limbs.data());
      powers_.push_back(std::move(power));
    }
    return powers_[level - 1];
  }

  // Dividing by the chunk, a chunk of digits a time from the right.
  void WriteShort(Limb* a, std::size_t size, char* out, std::size_t width) const {
    std::size_t at = width;
    while (size > 1 || (size == 1 && a[0] >= chunk_)) {
      const Limb rest = chunkDivisor_.DivideInPlace(a, size);
      if (a[size - 1] == 0) --size;
      at -= perChunk_;
      WriteChunk(out + at, rest, perChunk_);
    }
    const std::size_t take = std::min<std::size_t>(at, perChunk_);
    WriteChunk(out + at - take, size == 0 ? 0 : a[0], static_cast<unsigned>(take));
    std::fill(out, out + at - take, marks_[0]);
  }

  // Writes exactly Count digits (at most a chunk's) of Value.
  void WriteChunk(char* out, Limb value, unsigned count) const noexcept {
    if (count > halfDigits_) {
      Limb low = 0;
      const Limb high = halfDivisor_.Divide(value, low);
      WriteHalf(out + count - halfDigits_, low, halfDigits_);
      WriteHalf(out, high, count - halfDigits_);
    } else {
      WriteHalf(out, value, count);
    }
  }

  void WriteHalf(char* out, Limb value, unsigned count) const noexcept {
    for (unsigned i = count; i-- > 0;) {
      const Limb quotient = digit_.Quotient(value);
      out[i] = marks_[value - quotient * base_];
      value = quotient;
    }
  }

  Radix base_;
  Limb chunk_ = 0;         // the largest power of the base in one limb
  unsigned perChunk_ = 0;  // its digits
  limbs::LimbDivisor chunkDivisor_;
  unsigned halfDigits_ = 0;
  limbs::LimbDivisor halfDivisor_{1};
  limbs::SmallDivisor digit_;
  std::deque<Power> powers_;  // Chunk^2, Chunk^4, ...: a deque, so that
                              // the powers stay where they are when more come
  Integer last_;               // the last of them, unshifted
  // What stands for each digit in the text written: its character where
  // the base has one for every digit, else its value, to be spelled after.
  std::array<char, kCalculationBases.greatest> marks_{};
};

// The writers of the last few bases: a calculation writes many numbers in
// one base, and the powers cost as much as a division to make.
BaseWriter& WriterFor(Radix base) {
  thread_local std::array<std::unique_ptr<BaseWriter>, 4> kept;
  thread_local std::size_t next = 0;
  for (const auto& writer : kept) {
    if (writer && writer->base() == base) return *writer;
  }
  auto& slot = kept[next++ % kept.size()];
  slot = std::make_unique<BaseWriter>(base);
  return *slot;
}

// The text of digit values, the most significant first.
std::string Spelled(const std::vector<unsigned char>& digits, Radix base) {
  std::string text;
  text.reserve(WritesBrackets(base) ? digits.size() * 4 : digits.size());
  for (const unsigned char d : digits) AppendDigit(text, d, base);
  return text;
}

}  // namespace

std::string DigitsIn(const Integer& value, Radix base) {
  if (value == 0) return "0";
  const Integer x = mp::abs(value);
  if (const unsigned bits = BitsPerDigit(base)) {
    std::vector<unsigned char> digits;
    mp::export_bits(x, std::back_inserter(digits), bits);
    return Spelled(digits, base);
  }
  const auto& backend = x.backend();
  std::vector<Limb> a(backend.limbs(), backend.limbs() + backend.size());
  // Enough places for any number of this width: Width·log_base(2) digits,
  // and one more for the rounding; the zeros in front go after.
  const auto bitWidth = static_cast<double>(mp::msb(x) + 1);
  const auto width = static_cast<std::size_t>(bitWidth / std::log2(static_cast<double>(base))) + 2;
  BaseWriter& writer = WriterFor(base);
  std::string text(width, writer.ZeroMark());
  writer.Write(a.data(), a.size(), text.data(), width);
  text.erase(0, text.find_first_not_of(writer.ZeroMark()));
  if (!WritesBrackets(base)) return text;
  return Spelled(std::vector<unsigned char>(text.begin(), text.end()), base);
}

Integer ValueOfDigits(std::string_view digits, Radix base) {
  std::vector<unsigned char> values;
  values.reserve(digits.size());
  if (!WritesBrackets(base) && digits.find('[') == std::string_view::npos) {
    for (const char c : digits) {
      values.push_back(static_cast<unsigned char>(DigitOfChar(static_cast<unsigned char>(c))));
    }
  } else {
    for (std::size_t at = 0; at < digits.size();) {
      const std::optional<unsigned> digit = ReadDigit(digits, at, base);
      values.push_back(static_cast<unsigned char>(digit.value_or(0)));
      if (!digit) ++at;
    }
  }
  Integer value = 0;
  // Boost's import_bits sizes the number to no limbs for an empty range,
  // then reads its top limb.
  if (values.empty()) return value;
  if (const unsigned bits = BitsPerDigit(base)) {
    mp::import_bits(value, values.begin(), values.end(), bits);
    return value;
  }
  // A limb of digits at a time, each step one multiplication by a limb.
  unsigned perChunk = 1;
  Limb chunkBase = base;
  while (chunkBase <= std::numeric_limits<Limb>::max() / base) {
    chunkBase *= base;
    ++perChunk;
  }
  std::size_t at = 0;
  const std::size_t head = values.size() % perChunk;
  for (std::size_t end = head == 0 ? perChunk : head; at < values.size(); end = at + perChunk) {
    Limb chunk = 0;
    Limb scale = 1;
    for (; at < end; ++at) {
      chunk = chunk * base + values[at];
      scale *= base;
    }
    value = value * scale + chunk;
  }
  return value;
}

}  // namespace numeral
