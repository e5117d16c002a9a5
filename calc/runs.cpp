#include "runs.h"

#include "texts.h"

namespace calc {

void Add(StepLine& line, RunKind kind, std::u16string_view text) {
  if (text.empty()) return;
  if (!line.empty() && line.back().kind == kind && line.back().spoken.empty()) {
    line.back().text += text;
  } else {
    line.push_back({kind, std::u16string(text)});
  }
}

void Plain(StepLine& line, std::u16string_view text) { Add(line, RunKind::Plain, text); }

void Spoken(StepLine& line, RunKind kind, std::u16string_view text, std::u16string_view spoken) {
  line.push_back({kind, std::u16string(text), std::u16string(spoken)});
}

std::u16string Count(std::size_t value) {
  std::u16string text;
  do {
    text.insert(text.begin(), static_cast<char16_t>(u'0' + value % 10));
    value /= 10;
  } while (value > 0);
  return text;
}

void Numeral(StepLine& line, std::u16string_view text, Radix base) {
  Plain(line, text);
  Add(line, RunKind::Index, Count(base));
}

bool IsListed(std::size_t index, std::size_t count) {
  return count <= kMaxListed || index < kListEnds || index >= count - kListEnds;
}

bool IsGapBefore(std::size_t index, std::size_t count) { return count > kMaxListed && index == count - kListEnds; }

StepLine LeftOutLine(std::u16string_view leftOut, std::size_t count) {
  StepLine line;
  Plain(line, leftOut);
  Plain(line, Count(count));
  Plain(line, texts::kCalcLeftOutAfter);
  return line;
}

void AddListed(std::vector<StepLine>& lines, std::size_t count, std::u16string_view leftOut,
               const std::function<StepLine(std::size_t)>& make) {
  for (std::size_t i = 0; i < count; ++i) {
    if (!IsListed(i, count)) {
      // The loop's increment then lands on the first tail line: with 100 lines, i jumps from 8 to
      // 91, then 92.
      i = count - kListEnds - 1;
      continue;
    }
    if (IsGapBefore(i, count)) lines.push_back(LeftOutLine(leftOut, count - 2 * kListEnds));
    lines.push_back(make(i));
  }
}

}  // namespace calc
