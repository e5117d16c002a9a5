#include "codes.h"

#include "integerinput.h"
#include "integertext.h"
#include "ipinput.h"
#include "iptext.h"
#include "lines.h"
#include "noresult.h"
#include "realinput.h"
#include "realtext.h"
#include "reading.h"
#include "texts.h"

#include <algorithm>
#include <array>
#include <variant>

namespace {

constexpr std::array<unsigned, 4> kIntegerWidths{8, 16, 32, 64};
constexpr std::array<unsigned, 2> kRealWidths{32, 64};

unsigned WidthFor(CodeKind kind, unsigned widthBits) {
  const std::span<const unsigned> widths = CodeWidths(kind);
  if (widths.empty()) return 0;
  return std::find(widths.begin(), widths.end(), widthBits) != widths.end() ? widthBits : widths.front();
}

template <class Request, class Work>
Codes Worked(std::u16string_view input, std::variant<Request, codes::Fault> read, Work work) {
  Codes result;
  if (const auto* fault = std::get_if<codes::Fault>(&read)) {
    result.error = codes::FaultLine(input, *fault);
    result.errorAt = fault->at;
    return result;
  }
  result.steps = work(std::get<Request>(read));
  return result;
}

}  // namespace

std::span<const unsigned> CodeWidths(CodeKind kind) noexcept {
  switch (kind) {
    case CodeKind::Integer: return kIntegerWidths;
    case CodeKind::Real: return kRealWidths;
    case CodeKind::Ip: break;
  }
  return {};
}

Codes CodesFor(CodeKind kind, unsigned widthBits, std::u16string_view input) {
  const unsigned width = WidthFor(kind, widthBits);
  if (codes::SkipSpaces(input, 0) == input.size()) return {};
  switch (kind) {
    case CodeKind::Integer:
      return Worked(input, codes::ReadIntegerInput(input, width),
                    [width](const codes::IntRequest& request) { return codes::IntegerSteps(request, width); });
    case CodeKind::Real: {
      const codes::RealFormat& format = codes::FormatOf(width);
      return Worked(input, codes::ReadRealInput(input, format),
                    [&format](const codes::RealRequest& request) { return codes::RealSteps(request, format); });
    }
    case CodeKind::Ip: break;
  }
  return Worked(input, codes::ReadIpInput(input), [](const codes::IpRequest& request) { return codes::IpSteps(request); });
}

std::span<const std::u16string_view> CodeWidthNames(CodeKind kind) noexcept {
  switch (kind) {
    case CodeKind::Integer: return texts::kCodesIntegerWidths;
    case CodeKind::Real: return texts::kCodesRealWidths;
    case CodeKind::Ip: break;
  }
  return {};
}

Codes CodesShown(CodeKind kind, unsigned widthBits, std::u16string_view input) {
  Codes codes = CodesFor(kind, widthBits, input);
  if (!codes.error.empty()) {
    codes.steps.noResult = MistakeReason(texts::kCodesMistakeLead, codes.error);
  } else if (codes.steps.parts.empty()) {
    codes.steps.parts.push_back({{}, {{StepRun{RunKind::Plain, std::u16string(CodesHelp(kind))}}}});
    codes.steps.noResult = texts::kCodesNotTyped;
  }
  return codes;
}

std::u16string_view CodesHelp(CodeKind kind) noexcept {
  switch (kind) {
    case CodeKind::Integer: return texts::kCodesIntegerHelp;
    case CodeKind::Real: return texts::kCodesRealHelp;
    case CodeKind::Ip: break;
  }
  return texts::kCodesIpHelp;
}

std::u16string CodesTitle(CodeKind kind, unsigned widthBits, std::u16string_view input) {
  const auto kindIndex = static_cast<std::size_t>(kind);
  std::u16string title = codes::Cat({texts::kCodesPageTitle, input, u", ", texts::kCodesKinds[kindIndex]});
  const std::span<const unsigned> widths = CodeWidths(kind);
  const auto width = std::find(widths.begin(), widths.end(), WidthFor(kind, widthBits));
  if (width != widths.end()) title += codes::Cat({u", ", CodeWidthNames(kind)[static_cast<std::size_t>(width - widths.begin())]});
  return title;
}
