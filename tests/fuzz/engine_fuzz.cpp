// Fuzzes the engine against the standard library: the first byte picks the
// base, the rest is the text. Any disagreement aborts.
#include "conversion.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// The definition with every weight recomputed by PowerOf; quadratic, so the
// text is capped where it is called.
Value LiteralEvaluate(std::string_view text, Radix base) {
  std::uint64_t sum = 0;
  for (std::size_t i = 1; i <= text.size(); ++i) {
    const auto digit = static_cast<std::uint64_t>(static_cast<std::int64_t>(
        DigitValue(static_cast<unsigned char>(text[text.size() - i]))));
    sum += digit * static_cast<std::uint64_t>(PowerOf(base, static_cast<std::uint8_t>(i - 1)));
  }
  return static_cast<Value>(sum);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto base = static_cast<Radix>(kMinRadix + data[0] % kRadixCount);
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  const Value value = EvaluateDigits(text, base);
  if (text.size() <= 4096) Check(value == LiteralEvaluate(text, base));

  // Every rendering reads back as the value, sign and all.
  const ConversionResults results = BuildResults(value);
  for (Radix b = kMinRadix; b <= kMaxRadix; ++b) {
    const std::string_view shown = results.ForBase(b);
    Value parsed = 0;
    const auto [end, ec] = std::from_chars(shown.data(), shown.data() + shown.size(), parsed, b);
    Check(ec == std::errc{} && end == shown.data() + shown.size() && parsed == value);
  }

  // from_chars stops at the first character that is not a digit of the base
  // and reports a value beyond the signed range: the two checks must agree.
  const auto invalid = FindInvalidDigit(text, base);
  if (!text.empty() && text.front() == '-') {
    // from_chars reads a leading "-" as a sign; the digit rule does not.
    Check(invalid && invalid->position == 0);
    return 0;
  }
  Value standard = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), standard, base);
  const auto digits = static_cast<std::size_t>(end - text.data());
  if (invalid) {
    Check(invalid->position == digits && invalid->character == text[digits]);
    Check(!ExceedsInt64(text, base));
  } else if (!text.empty()) {
    Check(digits == text.size());
    Check(ExceedsInt64(text, base) == (ec == std::errc::result_out_of_range));
    if (ec == std::errc{}) Check(standard == value);
  }
  return 0;
}
