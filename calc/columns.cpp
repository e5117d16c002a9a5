#include "columns.h"

#include "alphabet.h"
#include "drawn.h"
#include "integer.h"
#include "runs.h"
#include "texts.h"
#include "valuetext.h"

#include <algorithm>
#include <string>
#include <vector>

namespace calc {

using runs::Decimal, runs::Numeral, runs::Plain, runs::Spoken;

namespace {

struct Row {
  std::u16string text;
  std::u16string spoken;
  char16_t sign = 0;  // at the block's left edge, as in a notebook
};

int DigitAt(const std::string& digits, std::size_t fromRight) {
  if (fromRight >= digits.size()) return 0;
  return numeral::DigitOfChar(static_cast<unsigned char>(digits[digits.size() - 1 - fromRight]));
}

std::u16string Trimmed(std::u16string text) {
  text.erase(0, std::min(text.find_first_not_of(u' '), text.size()));
  return text;
}

// A row of marks over the digits, position 0 the rightmost; how it is read
// aloud lists the marks, or with Positions the places that hold one.
Row MarksRow(const std::vector<char16_t>& marks, std::u16string_view spokenBefore, bool positions) {
  Row row;
  row.spoken = spokenBefore;
  bool first = true;
  for (std::size_t pos = marks.size(); pos-- > 0;) {
    row.text += marks[pos] == 0 ? u' ' : marks[pos];
    if (marks[pos] == 0) continue;
    if (!first) row.spoken += positions ? u", " : u" ";
    first = false;
    row.spoken += positions ? Decimal(pos + 1) : std::u16string(1, marks[pos]);
  }
  row.text = Trimmed(row.text);
  return row;
}

Row TextRow(std::u16string text) { return {text, text}; }

Row Signed(char16_t sign, std::u16string_view spokenSign, const std::string& digits) {
  return {Widen(digits), Cat({spokenSign, Widen(digits)}), sign};
}

// "1011 + 111": carries over the columns they go into.
std::vector<Row> AdditionRows(const std::string& a, const std::string& b, const std::string& sum, Radix base) {
  std::vector<char16_t> carries(std::max(a.size(), b.size()) + 1, 0);
  int carry = 0;
  for (std::size_t i = 0; i + 1 < carries.size(); ++i) {
    carry = (DigitAt(a, i) + DigitAt(b, i) + carry) / base;
    if (carry > 0) carries[i + 1] = u'1';
  }
  std::vector<Row> rows;
  if (std::any_of(carries.begin(), carries.end(), [](char16_t c) { return c != 0; })) {
    rows.push_back(MarksRow(carries, texts::kCalcSpokenCarries, false));
  }
  rows.push_back(TextRow(Widen(a)));
  rows.push_back(Signed(u'+', texts::kCalcSpokenPlus, b));
  rows.push_back({});  // the rule
  rows.push_back({Widen(sum), Cat({texts::kCalcSpokenSum, Widen(sum)})});
  return rows;
}

// "10000 - 1": a dot over each digit that lent one to the digit on its right.
std::vector<Row> SubtractionRows(const std::string& a, const std::string& b, const std::string& difference) {
  std::vector<char16_t> lent(a.size(), 0);
  int borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const int d = DigitAt(a, i) - DigitAt(b, i) - borrow;
    borrow = d < 0 ? 1 : 0;
    if (borrow && i + 1 < lent.size()) lent[i + 1] = u'·';
  }
  std::vector<Row> rows;
  if (std::any_of(lent.begin(), lent.end(), [](char16_t c) { return c != 0; })) {
    rows.push_back(MarksRow(lent, texts::kCalcSpokenBorrows, true));
  }
  rows.push_back(TextRow(Widen(a)));
  rows.push_back(Signed(u'-', texts::kCalcSpokenMinus, b));
  rows.push_back({});
  rows.push_back({Widen(difference), Cat({texts::kCalcSpokenDifference, Widen(difference)})});
  return rows;
}

// "101 · 11": one partial product per digit of the second number, each a
// place further left, then their sum.
std::vector<Row> MultiplicationRows(const Integer& x, const std::string& a, const std::string& b,
                                    const std::string& product, Radix base) {
  std::vector<Row> rows{TextRow(Widen(a)), Signed(u'·', texts::kCalcSpokenTimes, b), {}};
  if (b.size() > 1) {
    for (std::size_t i = 0; i < b.size(); ++i) {
      const int digit = DigitAt(b, i);
      const std::string partial = digit == 0 ? std::string(a.size(), '0') : numeral::DigitsIn(x * digit, base);
      rows.push_back({Cat({Widen(partial), std::u16string(i, u' ')}), Cat({texts::kCalcSpokenPartial, Widen(partial)}),
                      i == 1 ? u'+' : char16_t{0}});
    }
    rows.push_back({});
  }
  rows.push_back({Widen(product), Cat({texts::kCalcSpokenProduct, Widen(product)})});
  return rows;
}

// Whether Number is written the way its digits in Target read.
bool WrittenIn(const NumberLiteral& number, const std::string& digits, Radix target) {
  if (number.base == target) return true;
  const std::size_t first = std::min(number.whole.find_first_not_of('0'), number.whole.size() - 1);
  return number.whole.substr(first) == digits;
}

}  // namespace

std::optional<StepPart> ColumnsPart(const Expression& expression, const Program& program, Radix target) {
  if (expression.nodes.size() != 3) return std::nullopt;
  const Node& root = expression.nodes.back();
  if (root.op != Op::Add && root.op != Op::Subtract && root.op != Op::Multiply) return std::nullopt;
  const Node& leftNode = expression.nodes[root.left];
  const Node& rightNode = expression.nodes[root.right];
  if (leftNode.op != Op::Number || rightNode.op != Op::Number) return std::nullopt;
  const NumberLiteral& left = expression.numbers[leftNode.left];
  const NumberLiteral& right = expression.numbers[rightNode.left];
  if (!left.IsWhole() || !right.IsWhole()) return std::nullopt;
  // The layout is only tried for numbers that fit one line.
  if (left.whole.size() > kStepsLineWidth || right.whole.size() > kStepsLineWidth) return std::nullopt;
  const Integer& x = program.numbers[leftNode.left].num;
  const Integer& y = program.numbers[rightNode.left].num;
  const std::string a = numeral::DigitsIn(x, target);
  const std::string b = numeral::DigitsIn(y, target);
  if (!WrittenIn(left, a, target) || !WrittenIn(right, b, target)) return std::nullopt;
  std::vector<Row> rows;
  std::u16string_view note;
  std::u16string_view sign;
  Integer result;
  switch (root.op) {
    case Op::Add:
      result = x + y;
      rows = AdditionRows(a, b, numeral::DigitsIn(result, target), target);
      note = texts::kCalcCarriesNote;
      sign = u" + ";
      break;
    case Op::Subtract:
      if (x < y) return std::nullopt;
      result = x - y;
      rows = SubtractionRows(a, b, numeral::DigitsIn(result, target));
      note = texts::kCalcBorrowsNote;
      sign = u" - ";
      break;
    default:
      result = x * y;
      rows = MultiplicationRows(x, a, b, numeral::DigitsIn(result, target), target);
      note = b.size() > 1 ? texts::kCalcPartialsNote : u"";
      sign = u" · ";
      break;
  }
  std::size_t width = 0;
  for (const Row& row : rows) width = std::max(width, row.text.size() + (row.sign != 0 ? 1 : 0));
  if (width > kStepsLineWidth) return std::nullopt;
  StepPart part{Cat({texts::kCalcColumnsHeading, Decimal(target)}), {}};
  for (const Row& row : rows) {
    // An empty row is the rule under the numbers, as wide as the widest.
    const bool rule = row.text.empty();
    std::u16string text = rule ? std::u16string(width, u'-') : Cat({std::u16string(width - row.text.size(), u' '), row.text});
    if (row.sign != 0) text.front() = row.sign;
    StepLine line;
    Spoken(line, RunKind::Monospace, text, rule ? std::u16string(texts::kCalcSpokenRule) : row.spoken);
    part.lines.push_back(std::move(line));
  }
  if (!note.empty()) part.lines.push_back({{RunKind::Plain, std::u16string(note)}});
  StepLine sum;
  Numeral(sum, Widen(a), target);
  Plain(sum, sign);
  Numeral(sum, Widen(b), target);
  Plain(sum, u" = ");
  Numeral(sum, Widen(numeral::DigitsIn(result, target)), target);
  part.lines.push_back(std::move(sum));
  return part;
}

}  // namespace calc
