#include "wideint.h"

#include <array>

std::string WideUint::ToDecimal() const {
  // Nine decimal digits at a time: the remainder of a limb and a chunk
  // still fits in 64 bits.
  constexpr std::uint32_t kChunk = 1'000'000'000;
  WideUint rest = *this;
  std::size_t top = kLimbCount;
  while (top > 0 && rest.limbs_[top - 1] == 0) --top;
  // 2^1152 has 347 decimal digits; they are written from the right.
  std::array<char, 360> digits{};
  std::size_t start = digits.size();
  do {
    std::uint64_t remainder = 0;
    for (std::size_t i = top; i-- > 0;) {
      const std::uint64_t current = (remainder << 32) | rest.limbs_[i];
      rest.limbs_[i] = static_cast<std::uint32_t>(current / kChunk);
      remainder = current % kChunk;
    }
    while (top > 0 && rest.limbs_[top - 1] == 0) --top;
    // A chunk below the top one keeps its leading zeros.
    for (int digit = 0; digit < 9 && (top > 0 || remainder > 0); ++digit) {
      digits[--start] = static_cast<char>('0' + remainder % 10);
      remainder /= 10;
    }
  } while (top > 0);
  if (start == digits.size()) return "0";
  return {digits.data() + start, digits.data() + digits.size()};
}
