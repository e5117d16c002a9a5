#include "display.h"

#include "texts.h"

std::u16string Readout::FieldText(std::size_t field) const {
  return results.texts[kFieldBases[field] - kMinRadix].u16();
}

Readout ReadoutFor(std::u16string_view input, Radix base, const CodePage& codePage) {
  Readout readout{std::u16string(input), base, {}, {}, {}, 0, std::nullopt, false};
  if (input.empty()) {
    readout.results = BuildResults(0);
    return readout;
  }
  readout.codes = codePage.Encode(input);
  readout.value = EvaluateDigits(readout.codes, base);
  readout.results = BuildResults(readout.value);
  if (const auto invalid = FindInvalidDigit(readout.codes, base)) {
    readout.firstInvalid = invalid->position;
    // The codes hold one byte per code point, so the byte's index is the
    // code point's: the warning names the character as the user typed it.
    readout.warning = InvalidDigitWarning(CodePointAt(input, invalid->position), base);
  } else if (DigitsExceedInt64(readout.codes, base)) {
    readout.wrapped = true;
    readout.warning = std::u16string(texts::kOverflowWarning);
  }
  return readout;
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
