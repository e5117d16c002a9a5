#include "listed.h"

#include "runs.h"
#include "texts.h"

namespace chains {

using runs::Decimal, runs::Plain;

namespace {

// Whether line Index of Count is shown.
bool IsListed(std::size_t index, std::size_t count) {
  return count <= kMaxListed || index < kListEnds || index >= count - kListEnds;
}

// Whether the left-out line stands before line Index of Count.
bool IsGapBefore(std::size_t index, std::size_t count) { return count > kMaxListed && index == count - kListEnds; }

}  // namespace

StepLine LeftOutLine(std::u16string_view leftOut, std::size_t count) {
  StepLine line;
  Plain(line, leftOut);
  Plain(line, Decimal(count));
  Plain(line, texts::kCalcLeftOutAfter);
  return line;
}

void AddListed(std::vector<StepLine>& lines, std::size_t count, std::u16string_view leftOut,
               const std::function<StepLine(std::size_t)>& make) {
  for (std::size_t i = 0; i < count; ++i) {
    if (!IsListed(i, count)) {
      i = count - kListEnds - 1;
      continue;
    }
    if (IsGapBefore(i, count)) lines.push_back(LeftOutLine(leftOut, count - 2 * kListEnds));
    lines.push_back(make(i));
  }
}

}  // namespace chains
