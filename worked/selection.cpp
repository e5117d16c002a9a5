#include "selection.h"

#include <algorithm>

namespace {

[[nodiscard]] std::size_t ShownSize(const DrawnLine& line, bool words) {
  if (words) return line.spoken.size();
  std::size_t size = 0;
  for (const StepRun& run : line.runs) size += run.text.size();
  return size;
}

// Appends the characters From to To of Line as shown, as copied.
void AppendPart(std::u16string& copied, const DrawnLine& line, bool words, std::size_t from, std::size_t to) {
  if (words) {
    copied.append(line.spoken, from, to - from);
    return;
  }
  std::size_t runStart = 0;
  for (const StepRun& run : line.runs) {
    const std::size_t runEnd = runStart + run.text.size();
    const std::size_t start = std::max(from, runStart);
    const std::size_t end = std::min(to, runEnd);
    if (start < end) {
      copied += PlainRunText(run.kind, std::u16string_view(run.text).substr(start - runStart, end - start));
    }
    runStart = runEnd;
  }
}

}  // namespace

std::u16string SelectedText(const std::vector<DrawnLine>& lines, bool words, std::size_t from, std::size_t to,
                            std::u16string_view lineEnd) {
  std::u16string copied;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < lines.size() && lineStart <= to; ++i) {
    // The line end before this line stands one unit before it.
    if (i > 0 && from < lineStart) copied += lineEnd;
    const std::size_t size = ShownSize(lines[i], words);
    const std::size_t start = std::max(from, lineStart);
    const std::size_t end = std::min(to, lineStart + size);
    if (start < end) AppendPart(copied, lines[i], words, start - lineStart, end - lineStart);
    lineStart += size + 1;
  }
  return copied;
}
