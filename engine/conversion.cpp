#include "conversion.h"

#include "word.h"

static_assert(RadixText::kCapacity >= 1 + numeral::kMaxWordChars);

RadixText FormatInBase(Value value, Radix radix) noexcept {
  RadixText text;
  char* first = text.chars_.data();
  // The magnitude as an unsigned word, so that the most negative value's,
  // 2^63, needs no signed type that cannot hold it.
  auto magnitude = static_cast<std::uint64_t>(value);
  if (value < 0) {
    *first++ = '-';
    magnitude = 0 - magnitude;
  }
  const char* const last = numeral::WriteWord(first, magnitude, radix);
  text.size_ = static_cast<std::uint8_t>(last - text.chars_.data());
  return text;
}

ConversionResults BuildResults(Value value) noexcept {
  ConversionResults results;
  for (Radix base = kMinRadix; base <= kMaxRadix; ++base) {
    results.texts[base - kMinRadix] = FormatInBase(value, base);
  }
  return results;
}
