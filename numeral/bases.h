// The bases numbers are written in, and the two ranges the program takes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace numeral {

// A base of a positional numeral, from 2 up. Sixteen bits hold the
// calculations' largest base, 256; a byte would not.
using Radix = std::uint16_t;

// The bases from Least to Greatest, both taken.
struct BaseRange {
  Radix least;
  Radix greatest;

  [[nodiscard]] constexpr bool Holds(unsigned base) const noexcept { return base >= least && base <= greatest; }
  [[nodiscard]] constexpr std::size_t Count() const noexcept { return std::size_t{greatest} - least + 1; }
};

// The bases the main window reads a number in and shows it in.
inline constexpr BaseRange kConversionBases{2, 16};
// The bases the calculations' own numbers may be written in.
inline constexpr BaseRange kCalculationBases{2, 256};

// The binary digits one digit of Base stands for when Base is a power of
// two (1 for base 2, up to 8 for base 256); 0 for any other base.
[[nodiscard]] constexpr unsigned BitsPerDigit(Radix base) noexcept {
  if (base < 2 || (base & (base - 1)) != 0) return 0;
  unsigned bits = 0;
  while ((1u << bits) < base) ++bits;
  return bits;
}

// The distinct primes of a base, smallest first: at most four for a base
// up to 256, as 2·3·5·7·11 is more.
struct BasePrimes {
  std::array<Radix, 4> primes{};
  std::size_t count = 0;

  [[nodiscard]] constexpr const Radix* begin() const noexcept { return primes.data(); }
  [[nodiscard]] constexpr const Radix* end() const noexcept { return primes.data() + count; }
};

[[nodiscard]] constexpr BasePrimes PrimesOf(Radix base) noexcept {
  BasePrimes found;
  unsigned rest = base;
  for (unsigned p = 2; p * p <= rest; ++p) {
    if (rest % p != 0) continue;
    found.primes[found.count++] = static_cast<Radix>(p);
    while (rest % p == 0) rest /= p;
  }
  if (rest > 1 && found.count < found.primes.size()) found.primes[found.count++] = static_cast<Radix>(rest);
  return found;
}

}  // namespace numeral
