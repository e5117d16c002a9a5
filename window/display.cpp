#include "display.h"

#include "texts.h"

namespace {

std::u16string WarningFor(std::u16string_view input, std::string_view codes, Radix base) {
  if (const auto invalid = FindInvalidDigit(codes, base)) {
    // The codes hold one byte per code point, so the byte's index is the
    // code point's: the warning names the character as the user typed it.
    return InvalidDigitWarning(CodePointAt(input, invalid->position), base);
  }
  if (ExceedsInt64(codes, base)) return std::u16string(texts::kOverflowWarning);
  return {};
}

}  // namespace

std::u16string Readout::FieldText(std::size_t field) const {
  return results.texts[kFieldBases[field] - kMinRadix].u16();
}

Readout ReadoutFor(std::u16string_view input, Radix base, const CodePage& codePage) {
  if (input.empty()) return {BuildResults(0), {}, {}, 0};
  std::string codes = codePage.Encode(input);
  const Value value = EvaluateDigits(codes, base);
  std::u16string warning = WarningFor(input, codes, base);
  return {BuildResults(value), std::move(warning), std::move(codes), value};
}

std::u16string InvalidDigitWarning(std::u16string_view character, Radix base) {
  std::u16string text(texts::kInvalidDigitBefore);
  text += character;
  text += texts::kInvalidDigitAfter;
  text += FormatInBase(base, 10).u16();
  return text;
}

std::u16string BaseCaption(Radix base) {
  return FormatInBase(base, 10).u16() + std::u16string(texts::kBaseSuffix);
}

ViewLayout LayoutOf(ViewMode view) noexcept {
  if (view == ViewMode::MainSystems) {
    return {true, false, kNarrowClientWidth, true, false, texts::kMainSystemsCaption};
  }
  return {false, true, kWideClientWidth, false, true, texts::kAllSystemsCaption};
}

bool FieldShown(ViewMode view, std::size_t field) noexcept {
  const ViewLayout layout = LayoutOf(view);
  return field < kRightFieldCount ? layout.rightColumnShown : layout.leftColumnShown;
}
