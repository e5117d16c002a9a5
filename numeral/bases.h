// The bases numbers are written in, and the two ranges the program takes.
#pragma once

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

}  // namespace numeral
