#include "lines.h"

#include "numerals.h"
#include "texts.h"

#include <algorithm>

namespace codes {

std::u16string Cat(std::initializer_list<std::u16string_view> parts) {
  std::u16string text;
  for (const std::u16string_view part : parts) text += part;
  return text;
}

StepLine TextLine(std::initializer_list<std::u16string_view> parts) { return {{RunKind::Plain, Cat(parts)}}; }

std::u16string Negated(std::u16string_view text) {
  std::u16string negated(1, u'-');
  negated += text;
  return negated;
}

std::u16string SignedDecimal(std::int64_t value) {
  const auto bits = static_cast<std::uint64_t>(value);
  return value < 0 ? Negated(Decimal(0 - bits)) : Decimal(bits);
}

namespace {

std::size_t WidthIndex(unsigned width) { return width <= 8 ? 0 : width <= 16 ? 1 : width <= 32 ? 2 : 3; }

}  // namespace

std::u16string_view InWidth(unsigned width) { return texts::kCodesInWidths[WidthIndex(width)]; }

std::u16string_view OfWidth(unsigned width) { return texts::kStepsWidths[WidthIndex(width)]; }

std::u16string Nibbles(std::uint64_t value, unsigned width) { return Grouped(DigitsOf(value, 2, width)); }

std::u16string Grouped(std::u16string_view bits) {
  std::u16string grouped;
  for (std::size_t i = 0; i < bits.size(); ++i) {
    if (i > 0 && (bits.size() - i) % 4 == 0) grouped += u' ';
    grouped += bits[i];
  }
  return grouped;
}

void AddBlock(std::vector<StepLine>& lines, const std::vector<Row>& rows) {
  std::size_t signs = 0;
  for (const Row& row : rows) signs = std::max(signs, row.sign.empty() ? 0 : row.sign.size() + 1);
  std::size_t width = 0;
  for (const Row& row : rows) width = std::max(width, row.text.size() + signs - (row.overhang && signs > 0 ? 1 : 0));
  for (const Row& row : rows) {
    const bool rule = row.text.empty();
    std::u16string text = rule ? std::u16string(width, u'-') : std::u16string(width - row.text.size(), u' ') + row.text;
    if (!row.sign.empty()) text.replace(0, row.sign.size(), row.sign);
    StepLine line;
    Spoken(line, RunKind::Monospace, text, rule ? std::u16string(texts::kCalcSpokenRule) : row.spoken);
    lines.push_back(std::move(line));
  }
}

Row MarksRow(std::uint64_t marks, unsigned width, bool out) {
  Row row;
  std::u16string columns;
  for (unsigned i = 0; i < width; ++i) {
    if (i > 0 && i % 4 == 0) columns += u' ';
    const bool mark = ((marks >> i) & 1) != 0;
    columns += mark ? u'1' : u' ';
    if (mark) row.spoken += Cat({row.spoken.empty() ? u"" : u", ", Decimal(i)});
  }
  if (out) {
    columns += u'1';
    row.spoken += Cat({row.spoken.empty() ? u"" : u", ", Decimal(width)});
  }
  std::reverse(columns.begin(), columns.end());
  row.text = columns;
  row.overhang = out;
  row.spoken = Cat({texts::kCodesSpokenCarries, row.spoken});
  return row;
}

std::u16string WithComma(std::string_view ascii) {
  std::u16string text = Widen(ascii);
  std::replace(text.begin(), text.end(), u'.', u',');
  return text;
}

std::u16string Shortened(std::u16string_view digits) {
  if (digits.size() <= 2 * kDigitsEnds + 1) return std::u16string(digits);
  return Cat({digits.substr(0, kDigitsEnds), texts::kStepsEchoGap, digits.substr(digits.size() - kDigitsEnds)});
}

bool IsListed(std::size_t index, std::size_t count) noexcept {
  return count <= kMaxListed || index < kListEnds || index >= count - kListEnds;
}

void AddListed(std::vector<StepLine>& lines, std::size_t count, std::u16string_view leftOut,
               const std::function<StepLine(std::size_t)>& make) {
  const bool cut = count > kMaxListed;
  for (std::size_t i = 0; i < count; ++i) {
    if (cut && i == kListEnds) {
      lines.push_back(TextLine({leftOut, Decimal(count - 2 * kListEnds), texts::kCalcLeftOutAfter}));
      i = count - kListEnds;
    }
    lines.push_back(make(i));
  }
}

}  // namespace codes
