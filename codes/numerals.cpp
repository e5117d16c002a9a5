#include "numerals.h"

namespace codes {

bool IsDigit(char16_t c, Radix base) noexcept {
  return c < 0x80 && IsDigitOfBase(static_cast<unsigned char>(c), base);
}

unsigned DigitOf(char16_t c) noexcept { return static_cast<unsigned>(DigitValue(static_cast<unsigned char>(c))); }

DigitsReading ReadDigits(std::u16string_view digits, Radix base) noexcept {
  DigitsReading reading;
  for (const char16_t c : digits) {
    const std::uint64_t digit = DigitOf(c);
    if (reading.value > (UINT64_MAX - digit) / base) reading.exceeds = true;
    reading.value = reading.value * base + digit;  // wraps: the low bits stay exact
  }
  return reading;
}

std::u16string DigitsOf(std::uint64_t value, Radix base, std::size_t width) {
  // The engine writes a signed 64-bit value; a value above its range is
  // written as its quotient by the base (below 2^63 for every base) and
  // then its last digit.
  std::u16string text;
  if (value > static_cast<std::uint64_t>(INT64_MAX)) {
    text = FormatInBase(static_cast<Value>(value / base), base).u16();
    text += FormatInBase(static_cast<Value>(value % base), base).u16();
  } else {
    text = FormatInBase(static_cast<Value>(value), base).u16();
  }
  if (text.size() < width) text.insert(0, width - text.size(), u'0');
  return text;
}

std::u16string UpperHex(std::uint64_t value, std::size_t width) {
  std::u16string text = DigitsOf(value, 16, width);
  for (char16_t& c : text) {
    if (c > u'9') c = static_cast<char16_t>(c - u'a' + u'A');
  }
  return text;
}

}  // namespace codes
