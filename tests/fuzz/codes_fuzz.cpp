// Fuzzes «Коды»: the first byte picks the kind and the width and how the
// rest is read, either each byte as one character (ASCII as itself, the
// bytes above it as the other characters the three syntaxes know:
// subscripts, the minus sign, the Russian words' letters, spaces that are
// not ASCII) or pairs of bytes as any UTF-16 text. Whatever the text, the
// result is the codes or one line of a mistake that points inside the
// text; the steps stay bounded and, apart from the input echoed, hold only
// Windows-1251 characters; and a decimal rounds exactly as the machine
// rounds it. Any breach aborts.
#include "codepage.h"
#include "codes.h"
#include "real.h"
#include "realinput.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

constexpr std::u16string_view kBeyondAscii = u"₀₁₂₆−вВиИузлоУЗЛО\u00A0\u200B\u2009¶";

// The steps' size whatever the input: a double's longest exact decimal and
// its error beside 1,200 typed digits, and bounded lists.
constexpr std::size_t kMaxCharacters = 100000;
constexpr std::size_t kMaxLines = 400;

void CheckCodes(CodeKind kind, unsigned width, std::u16string_view input) {
  const Codes codes = CodesFor(kind, width, input);
  if (!codes.error.empty()) {
    Check(codes.steps.parts.empty());
    Check(codes.errorAt && *codes.errorAt <= input.size());
    Check(codes.error.find(u'\n') == std::u16string::npos);
    return;
  }
  Check(!codes.errorAt);
  const bool blank = input.find_first_not_of(u" \t\u00A0\u2009\u202F") == std::u16string_view::npos;
  Check(blank == codes.steps.parts.empty());
  std::size_t characters = 0;
  std::size_t lines = 0;
  const CodePage& page = Windows1251();
  for (const StepPart& part : codes.steps.parts) {
    characters += part.heading.size();
    for (const StepLine& line : part.lines) {
      ++lines;
      for (const StepRun& run : line) {
        characters += run.text.size() + run.spoken.size();
        if (run.spoken == run.text) continue;  // the input, echoed as typed
        for (const char16_t c : run.text) Check(c == u'?' || page.Encode(c) != '?');
      }
    }
  }
  Check(characters <= kMaxCharacters && lines <= kMaxLines);
}

// The exact rounding the steps show gives the machine's own code.
void CheckRounding(std::u16string_view input, unsigned width) {
  const codes::RealFormat& format = codes::FormatOf(width);
  const auto read = codes::ReadRealInput(input, format);
  const auto* request = std::get_if<codes::RealRequest>(&read);
  if (request == nullptr || request->kind != codes::RealInputKind::Decimal) return;
  const codes::RealRounding rounding = codes::RoundToFormat(request->number, format);
  const auto machine = codes::MachineCode(request->number, format);
  if (machine) {
    Check(codes::CodeOf(rounding.fields, format) == *machine);
  } else {
    Check(rounding.outcome == codes::Outcome::Overflow || rounding.outcome == codes::Outcome::Underflow);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto kind = static_cast<CodeKind>(data[0] % 3);
  const auto widths = CodeWidths(kind);
  const unsigned width = widths.empty() ? 0 : widths[(data[0] / 3) % widths.size()];
  std::u16string input;
  if (data[0] & 0x80) {
    for (std::size_t i = 1; i + 1 < size; i += 2) input += static_cast<char16_t>(data[i] | data[i + 1] << 8);
  } else {
    for (std::size_t i = 1; i < size; ++i) {
      input += data[i] < 0x80 ? static_cast<char16_t>(data[i]) : kBeyondAscii[data[i] % kBeyondAscii.size()];
    }
  }
  CheckCodes(kind, width, input);
  if (kind == CodeKind::Real) CheckRounding(input, width);
  return 0;
}
