// Conversion engine: reads a numeral by the fixed digit rule and renders a
// 64-bit value in every base from 2 to 16.
//
// Input is never rejected. Every 8-bit code counts by the digit rule, digits
// are not compared with the base, there is no sign character, and the sum
// wraps modulo 2^64. All wrapping arithmetic is done on std::uint64_t and read
// back as a signed value at the end, so no step can overflow a signed type.
#pragma once

#include "alphabet.h"
#include "bases.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// A signed 64-bit two's-complement value.
using Value = std::int64_t;
// A base; the window's are 2 to 16.
using Radix = numeral::Radix;

inline constexpr Radix kMinRadix = numeral::kConversionBases.least;
inline constexpr Radix kMaxRadix = numeral::kConversionBases.greatest;
inline constexpr std::size_t kRadixCount = numeral::kConversionBases.Count();

// Returns Base raised to Exponent, every product wrapping modulo 2^64.
[[nodiscard]] constexpr std::int64_t PowerOf(std::int32_t base, std::uint8_t exponent) noexcept {
  // Sign-extending first keeps the wrapped product equal to the
  // two's-complement product of the signed operands.
  const auto factor = static_cast<std::uint64_t>(static_cast<std::int64_t>(base));
  std::uint64_t power = 1;
  for (unsigned i = 0; i < exponent; ++i) power *= factor;
  return static_cast<std::int64_t>(power);
}

// Returns the digit value of one 8-bit code. "0" to "9" count 0 to 9 and
// codes below them count negative (a space is -16); ":" to "@" continue that
// rule (10 to 16); "A" to "Z" count like "a" to "z" (10 to 35), so typing
// with Caps Lock gives the same number; "a" and everything above it count
// code - 87.
[[nodiscard]] constexpr int DigitValue(unsigned char code) noexcept {
  if (code <= '@') return code - '0';
  if (code < 'a') return code - ('A' - 10);
  return code - ('a' - 10);
}

// The digit rule as a table of wrapped 64-bit values, one per code, so the
// evaluation loop has no branch on the character.
inline constexpr auto kDigitWords = [] {
  std::array<std::uint64_t, 256> words{};
  for (unsigned code = 0; code < words.size(); ++code) {
    words[code] = static_cast<std::uint64_t>(
        static_cast<std::int64_t>(DigitValue(static_cast<unsigned char>(code))));
  }
  return words;
}();

// Returns the value of Text read in Base by the digit rule. The i-th
// character from the right weighs PowerOf(base, (i - 1) mod 256): the
// exponent is an 8-bit count, so the weights repeat every 256 characters.
[[nodiscard]] constexpr Value EvaluateDigits(std::string_view text, Radix base) noexcept {
  // A running weight that restarts at 1 every 256 characters is exactly
  // PowerOf(base, (i - 1) mod 256), in time linear in the length.
  std::uint64_t sum = 0;
  std::uint64_t weight = 1;
  unsigned exponent = 0;
  for (auto it = text.rbegin(); it != text.rend(); ++it) {
    sum += kDigitWords[static_cast<unsigned char>(*it)] * weight;
    if (++exponent == 256) {
      exponent = 0;
      weight = 1;
    } else {
      weight *= base;
    }
  }
  return static_cast<Value>(sum);
}

// The text of a value in one base: at most a sign and 64 binary digits,
// held in place so that rendering allocates nothing.
class RadixText {
 public:
  static constexpr std::size_t kCapacity = 1 + std::numeric_limits<std::uint64_t>::digits;

  [[nodiscard]] constexpr std::string_view view() const noexcept { return {chars_.data(), size_}; }
  // The same text in UTF-16, as the windows and the results file hold it;
  // every character is ASCII, so each becomes one unit.
  [[nodiscard]] std::u16string u16() const { return {chars_.data(), chars_.data() + size_}; }

 private:
  friend RadixText FormatInBase(Value value, Radix radix) noexcept;
  std::array<char, kCapacity> chars_{};
  std::uint8_t size_ = 0;
};

// Returns Value written in Radix with lower-case digits and no leading
// zeros: "0" for zero, and "-" before the magnitude for a negative value,
// in every base alike.
[[nodiscard]] RadixText FormatInBase(Value value, Radix radix) noexcept;

// The renderings of one value in bases 2 to 16, in increasing order.
struct ConversionResults {
  std::array<RadixText, kRadixCount> texts;

  [[nodiscard]] constexpr std::string_view ForBase(Radix base) const noexcept {
    return texts[static_cast<std::size_t>(base - kMinRadix)].view();
  }
};

// Returns the renderings of Value in every base from 2 to 16.
[[nodiscard]] ConversionResults BuildResults(Value value) noexcept;

// Whether Code is a digit of Base: a digit of the alphabet, in either
// case, below the base ("0" to "9" and "a" to "f" or "A" to "F" in base 16).
[[nodiscard]] constexpr bool IsDigitOfBase(unsigned char code, Radix base) noexcept {
  const int digit = numeral::DigitOfChar(code);
  return digit >= 0 && digit < base;
}

// The leftmost character of a text that is not a digit of its base.
struct InvalidDigit {
  std::size_t position;  // index into the text
  char character;
};

// Returns the leftmost character of Text that is not a digit of Base, if any.
[[nodiscard]] constexpr std::optional<InvalidDigit> FindInvalidDigit(std::string_view text, Radix base) noexcept {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsDigitOfBase(static_cast<unsigned char>(text[i]), base)) return InvalidDigit{i, text[i]};
  }
  return std::nullopt;
}

// Whether the true value of Text, every character of which is a digit of
// Base, is above the largest signed 64-bit value, so that EvaluateDigits
// shows it wrapped. For a reader that has already looked for a non-digit.
[[nodiscard]] constexpr bool DigitsExceedInt64(std::string_view text, Radix base) noexcept {
  constexpr auto kLimit = static_cast<std::uint64_t>(std::numeric_limits<Value>::max());
  std::uint64_t value = 0;
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    const auto digit = static_cast<std::uint64_t>(DigitValue(code));
    if (value > (kLimit - digit) / base) return true;
    value = value * base + digit;
  }
  return false;
}

// Whether the true value of the numeral Text in Base is above the largest
// signed 64-bit value, so that EvaluateDigits shows it wrapped. Meaningful
// only when every character is a digit of the base; a text with any other
// character gives false.
[[nodiscard]] constexpr bool ExceedsInt64(std::string_view text, Radix base) noexcept {
  return !FindInvalidDigit(text, base) && DigitsExceedInt64(text, base);
}
