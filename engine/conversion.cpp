// Radix rendering through std::to_chars, which writes the magnitude with a
// leading "-" for negative values (the most negative value included) and
// lower-case digits, in every base.
#include "conversion.h"

#include <charconv>

RadixText FormatInBase(Value value, Radix radix) noexcept {
  RadixText text;
  char* const first = text.chars_.data();
  // The buffer holds the longest rendering, so to_chars cannot fail.
  const auto [last, ec] = std::to_chars(first, first + text.chars_.size(), value, radix);
  static_cast<void>(ec);
  text.size_ = static_cast<std::uint8_t>(last - first);
  return text;
}

ConversionResults BuildResults(Value value) noexcept {
  ConversionResults results;
  for (Radix base = kMinRadix; base <= kMaxRadix; ++base) {
    results.texts[base - kMinRadix] = FormatInBase(value, base);
  }
  return results;
}
