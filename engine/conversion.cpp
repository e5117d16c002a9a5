#include "conversion.h"

#include "word.h"

static_assert(RadixText::kCapacity >= 1 + numeral::kMaxWordChars);

RadixText FormatInBase(Value value, Radix radix) noexcept {
  RadixText text;
  const char* const last = numeral::WriteSignedWord(text.chars_.data(), value, radix);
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
