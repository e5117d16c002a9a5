// Fuzzes the core: the first byte picks the base (and the steps' target);
// the rest is read once as 8-bit codes, checked against the standard
// library, and once as UTF-16 text, checked through the reduction to
// Windows-1251, the warning line and the steps' answer. Any disagreement
// aborts.
#include "codepage.h"
#include "conversion.h"
#include "display.h"
#include "drawn.h"
#include "steps.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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

// Returns the code points of Text as independent pieces: a high surrogate
// followed by a low one is one piece, anything else one unit.
std::vector<std::u16string_view> CodePoints(std::u16string_view text) {
  std::vector<std::u16string_view> points;
  for (std::size_t i = 0; i < text.size();) {
    const bool pair = i + 1 < text.size() && (text[i] & 0xFC00) == 0xD800 && (text[i + 1] & 0xFC00) == 0xDC00;
    points.push_back(text.substr(i, pair ? 2 : 1));
    i += pair ? 2 : 1;
  }
  return points;
}

// The reduction gives one byte per code point, and the warning names the
// input's own character at the place of the first non-digit.
void CheckReduction(std::u16string_view text, Radix base) {
  const std::vector<std::u16string_view> points = CodePoints(text);
  const std::string codes = Windows1251().Encode(text);
  Check(codes.size() == points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    // ASCII is its own byte; anything else becomes a byte above ASCII or
    // "?", the one substitute, so it can never pass for a digit.
    const auto byte = static_cast<unsigned char>(codes[i]);
    if (points[i].size() == 1 && points[i][0] < 0x80) {
      Check(byte == points[i][0]);
    } else {
      Check(byte >= 0x80 || byte == '?');
    }
    if (points[i].size() == 2) Check(byte == '?');
  }

  const Readout readout = ReadoutFor(text, base);
  Check(readout.results.ForBase(10) == BuildResults(EvaluateDigits(codes, base)).ForBase(10));
  if (const auto invalid = FindInvalidDigit(codes, base)) {
    Check(readout.warning == InvalidDigitWarning(points[invalid->position], base));
  } else if (!text.empty()) {
    Check(readout.warning.empty() == !ExceedsInt64(codes, base));
  }
}

// The steps, by the powers and by Horner's scheme, end in the answer, which
// is the target's field text below its base, and their drawn lines stay
// short whatever the input, in words too.
void CheckSteps(std::u16string_view text, Radix base, Radix target) {
  const Readout readout = ReadoutFor(text, base);
  const std::string_view field = readout.results.ForBase(target);
  const std::u16string baseText = FormatInBase(target, 10).u16();
  for (const bool horner : {false, true}) {
    const Steps steps = SolutionSteps(readout, target, {.horner = horner});
    const StepLine& answer = steps.parts.back().lines.back();
    Check(answer.size() >= 2 && answer.back() == StepRun{RunKind::Index, baseText});
    const std::u16string& shown = answer[answer.size() - 2].text;
    Check(shown.size() >= field.size() &&
          std::equal(field.begin(), field.end(), shown.end() - static_cast<std::ptrdiff_t>(field.size())));
    const std::vector<DrawnLine> lines = DrawnLines(steps);
    Check(DrawnText(lines, u"\r\n", false).size() < 16000);
    Check(DrawnText(lines, u"\r\n", true).size() < 32000);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto base = static_cast<Radix>(kMinRadix + data[0] % kRadixCount);
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  std::u16string wide((size - 1) / 2, u'\0');
  for (std::size_t i = 0; i < wide.size(); ++i) {
    wide[i] = static_cast<char16_t>(data[1 + 2 * i] | data[2 + 2 * i] << 8);
  }
  CheckReduction(wide, base);
  CheckSteps(wide, base, static_cast<Radix>(kMinRadix + data[0] / kRadixCount % kRadixCount));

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
