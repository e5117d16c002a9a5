// Fuzzes the calculations: the first byte picks how the rest is read, the
// second the answer's base (2 to 256); the rest is either each byte as one
// character (ASCII as itself, the bytes above it as the expressions' and the
// tasks' other characters: subscripts, superscripts, the signs outside
// ASCII, the words of conditions) or pairs of bytes as any UTF-16 text.
// Whatever the text, the result is an answer, a task's solutions, one line
// of a mistake that points inside the text, or for blanks the line of what
// may be typed, the last two with nothing to save; its steps stay bounded,
// and every character they add is one of Windows-1251. Any breach aborts.
#include "calculation.h"
#include "codepage.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

constexpr std::u16string_view kBeyondAscii =
    u"−·×÷₀₁₂₃₄₅₆₇₈₉⁻⁰¹²³⁴⁹\u00A0\u200B≤≥≠⋮хуцифр «»кратнолейдсмвХУ";

// The steps' size whatever the input: the longest answer (65,536 binary
// digits and 1,000 after the comma) drawn and read aloud, and a bounded
// number of bounded lines.
constexpr std::size_t kMaxCharacters = 2 * (65536 + 1100) + 100000;
constexpr std::size_t kMaxLines = 2000;

void CheckCalculation(std::u16string_view expression, Radix target) {
  const Calculation c = Calculate(expression, target);
  if (!c.error.empty()) {
    Check(c.steps.parts.empty());
    Check(c.errorAt && *c.errorAt <= expression.size());
    Check(c.error.find(u'\n') == std::u16string::npos);
    // Nothing to save, and why.
    Check(!c.steps.noResult.empty());
    return;
  }
  Check(!c.errorAt);
  Check(!c.steps.parts.empty());
  if (!c.steps.noResult.empty()) {
    // Only spaces, and line breaks, which a paste of copied steps may bring:
    // the one line of what may be typed.
    Check(expression.find_first_not_of(u" \t\u00A0\u2009\u202F\r\n") == std::u16string_view::npos);
    Check(c.steps.parts.size() == 1 && c.steps.parts.front().lines.size() == 1);
    return;
  }
  // What the steps write of their own is in Windows-1251; the input's
  // characters, echoed as typed, stand in runs read as they stand.
  for (const StepPart& part : c.steps.parts) {
    for (const StepLine& line : part.lines) {
      for (const StepRun& run : line) {
        if (run.spoken == run.text) continue;
        const std::string codes = Windows1251().Encode(run.text);
        Check(std::count(codes.begin(), codes.end(), '?') == std::count(run.text.begin(), run.text.end(), u'?'));
      }
    }
  }
  const StepLine& answer = c.steps.parts.front().lines.front();
  // A task's answer says how many values fit, or that none does; an answer
  // wider than a line has "Ответ:" alone over its notes and digits.
  Check(answer.front().text.starts_with(u"Ответ: ") || answer.front().text == u"Ответ:" ||
        answer.front().text.starts_with(u"Подход") || answer.front().text.starts_with(u"Ни один"));
  std::size_t characters = 0;
  std::size_t lines = 0;
  for (const StepPart& part : c.steps.parts) {
    characters += part.heading.size();
    for (const StepLine& line : part.lines) {
      ++lines;
      for (const StepRun& run : line) characters += run.text.size() + run.spoken.size();
    }
  }
  Check(characters <= kMaxCharacters && lines <= kMaxLines);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const auto target = static_cast<Radix>(2 + data[1] % 255);
  std::u16string expression;
  if (data[0] & 0x80) {
    for (std::size_t i = 2; i + 1 < size; i += 2) expression += static_cast<char16_t>(data[i] | data[i + 1] << 8);
  } else {
    for (std::size_t i = 2; i < size; ++i) {
      expression += data[i] < 0x80 ? static_cast<char16_t>(data[i]) : kBeyondAscii[data[i] % kBeyondAscii.size()];
    }
  }
  CheckCalculation(expression, target);
  return 0;
}
