/*
 * Lays out a finished conversion as lines of text for the clipboard and for the results file.
 * SnapshotOf copies the input and renderings into strings of its own, LinesOf sets them behind
 * labels of equal width, and CopyText joins the lines, also for EncodeResultsFile, so both outputs
 * share one layout.
 */
#include "results.h"

#include "texts.h"

namespace {

// The label of a result line: the base right-aligned in two characters,
// " - я", then six spaces.
std::u16string ResultLabel(Radix base) {
  std::u16string label = FormatInBase(base, 10).u16();
  if (label.size() < 2) label.insert(0, 1, u' ');
  return label + std::u16string(texts::kBaseSuffix) + u"      ";
}

}  // namespace

ResultsSnapshot SnapshotOf(std::u16string_view input, Radix base, const ConversionResults& results) {
  ResultsSnapshot snapshot{std::u16string(input), base, {}};
  for (std::size_t i = 0; i < kRadixCount; ++i) snapshot.results[i] = results.texts[i].u16();
  return snapshot;
}

ResultsLines LinesOf(const ResultsSnapshot& snapshot) {
  ResultsLines lines;
  lines[0] = std::u16string(texts::kNumberLabel) + snapshot.input;
  lines[1] = std::u16string(texts::kBaseLabel) + FormatInBase(snapshot.base, 10).u16();
  lines[2] = std::u16string(12, u' ');
  for (Radix base = kMinRadix; base <= kMaxRadix; ++base) {
    // The three header lines come first: base 2 lands in lines[3], base 16 in lines[17], the last.
    lines[3 + base - kMinRadix] = ResultLabel(base) + snapshot.results[base - kMinRadix];
  }
  return lines;
}

std::string EncodeResultsFile(const ResultsLines& lines, const CodePage& codePage) {
  return codePage.Encode(CopyText(lines, u"\r\n"));
}

std::u16string CopyText(const ResultsLines& lines, std::u16string_view lineEnd) {
  std::u16string text;
  for (const std::u16string& line : lines) {
    text += line;
    // The last line gets its line end too.
    text += lineEnd;
  }
  return text;
}
