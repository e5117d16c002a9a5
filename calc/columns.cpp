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

// A number of the block as its base writes it, with its digits' values,
// the most significant first.
struct Number {
  std::string written;
  std::vector<unsigned> digits;
};

Number NumberOf(const Integer& value, Radix base) {
  Number number{numeral::DigitsIn(value, base), {}};
  number.digits = numeral::DigitValues(number.written);
  return number;
}

unsigned DigitAt(const Number& number, std::size_t fromRight) {
  const std::vector<unsigned>& digits = number.digits;
  return fromRight < digits.size() ? digits[digits.size() - 1 - fromRight] : 0;
}

// One row of the block, a cell a column, the leftmost first: a digit as
// written, a mark over one, or nothing; the rows stand aligned on the right.
struct Row {
  std::vector<std::u16string> cells;
  std::u16string spoken;
  char16_t sign = 0;  // in a column of its own, left of every digit
  bool rule = false;  // the rule under the numbers
};

// Number read aloud after Before as the steps read a number: a digit in
// brackets as its value ("1, цифра сорок, 3").
std::u16string Said(std::u16string_view before, const Number& number) {
  return SpokenText({{RunKind::Plain, Cat({before, Widen(number.written)})}});
}

// Number's digits, Shift empty columns on their right.
Row DigitsRow(const Number& number, Radix base, std::u16string spoken, char16_t sign = 0, std::size_t shift = 0) {
  Row row{{}, std::move(spoken), sign};
  for (const unsigned digit : number.digits) row.cells.push_back(Widen(numeral::DigitText(digit, base)));
  row.cells.resize(row.cells.size() + shift);
  return row;
}

// Mark over the places marked, place 0 the rightmost; no column left of the
// highest mark.
Row MarksRow(const std::vector<bool>& marked, char16_t mark, std::u16string spoken) {
  Row row{{}, std::move(spoken)};
  std::size_t top = marked.size();
  while (top > 0 && !marked[top - 1]) --top;
  for (std::size_t place = top; place-- > 0;) row.cells.push_back(marked[place] ? std::u16string(1, mark) : u"");
  return row;
}

Row Rule() {
  Row row;
  row.rule = true;
  return row;
}

// Two digits and a carry make at most 2·(base - 1) + 1, so a carry is 1.
constexpr char16_t kCarry = u'1';

// Places (0 the rightmost) as a pupil counts them, from 1 on the right.
std::u16string PlaceNumber(std::size_t place) { return Decimal(place + 1); }

// "1011 + 111": a carry over each column it goes into, read aloud with the
// place: "переносы: 1 во 2-й разряд, ...".
std::vector<Row> AdditionRows(const Number& a, const Number& b, const Number& sum, Radix base) {
  std::vector<bool> carried(std::max(a.digits.size(), b.digits.size()) + 1, false);
  unsigned carry = 0;
  for (std::size_t i = 0; i + 1 < carried.size(); ++i) {
    carry = (DigitAt(a, i) + DigitAt(b, i) + carry) / base;
    carried[i + 1] = carry > 0;
  }
  std::vector<Row> rows;
  if (std::find(carried.begin(), carried.end(), true) != carried.end()) {
    std::u16string spoken(texts::kCalcSpokenCarries);
    bool first = true;
    for (std::size_t place = 0; place < carried.size(); ++place) {
      if (!carried[place]) continue;
      if (!first) spoken += u", ";
      first = false;
      spoken += Cat({std::u16string_view(&kCarry, 1), place == 1 ? texts::kCalcSpokenCarryIntoSecond : texts::kCalcSpokenCarryInto,
                     PlaceNumber(place), texts::kCalcSpokenCarryPlace});
    }
    rows.push_back(MarksRow(carried, kCarry, std::move(spoken)));
  }
  rows.push_back(DigitsRow(a, base, Said(u"", a)));
  rows.push_back(DigitsRow(b, base, Said(texts::kCalcSpokenPlus, b), u'+'));
  rows.push_back(Rule());
  rows.push_back(DigitsRow(sum, base, Said(texts::kCalcSpokenSum, sum)));
  return rows;
}

// "10000 - 1": a dot over each digit that lent one to the digit on its
// right, read aloud as the places lent from.
std::vector<Row> SubtractionRows(const Number& a, const Number& b, const Number& difference, Radix base) {
  std::vector<bool> lent(a.digits.size(), false);
  bool borrow = false;
  for (std::size_t i = 0; i + 1 < lent.size(); ++i) {
    borrow = DigitAt(a, i) < DigitAt(b, i) + (borrow ? 1 : 0);
    lent[i + 1] = borrow;
  }
  std::vector<Row> rows;
  if (std::find(lent.begin(), lent.end(), true) != lent.end()) {
    std::u16string spoken(texts::kCalcSpokenBorrows);
    bool first = true;
    for (std::size_t place = lent.size(); place-- > 0;) {
      if (!lent[place]) continue;
      if (!first) spoken += u", ";
      first = false;
      spoken += PlaceNumber(place);
    }
    rows.push_back(MarksRow(lent, u'·', std::move(spoken)));
  }
  rows.push_back(DigitsRow(a, base, Said(u"", a)));
  rows.push_back(DigitsRow(b, base, Said(texts::kCalcSpokenMinus, b), u'-'));
  rows.push_back(Rule());
  rows.push_back(DigitsRow(difference, base, Said(texts::kCalcSpokenDifference, difference)));
  return rows;
}

// "101 · 11": one partial product per digit of the second number, each a
// place further left than the one before, read aloud with its shift; then
// their sum.
std::vector<Row> MultiplicationRows(const Integer& x, const Number& a, const Number& b, const Number& product,
                                    Radix base) {
  std::vector<Row> rows{DigitsRow(a, base, Said(u"", a)), DigitsRow(b, base, Said(texts::kCalcSpokenTimes, b), u'·'),
                        Rule()};
  if (b.digits.size() > 1) {
    for (std::size_t i = 0; i < b.digits.size(); ++i) {
      const unsigned digit = DigitAt(b, i);
      // A zero digit's partial product is written as zeros under every digit.
      const Number partial = digit == 0 ? Number{std::string(a.digits.size(), '0'),
                                                 std::vector<unsigned>(a.digits.size(), 0)}
                                        : NumberOf(x * digit, base);
      std::u16string spoken = Said(texts::kCalcSpokenPartial, partial);
      if (i > 0) spoken += Cat({texts::kCalcSpokenShiftedBefore, runs::Places(i), texts::kCalcSpokenShiftedAfter});
      rows.push_back(DigitsRow(partial, base, std::move(spoken), i == 1 ? u'+' : char16_t{0}, i));
    }
    rows.push_back(Rule());
  }
  rows.push_back(DigitsRow(product, base, Said(texts::kCalcSpokenProduct, product)));
  return rows;
}

// The rows of a sum or a difference without a row of marks over them: the
// two numbers, the rule and the result. The note on the marks is only
// written under marks that stand.
constexpr std::size_t kUnmarkedRows = 4;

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
  const Number a = NumberOf(x, target);
  const Number b = NumberOf(y, target);
  if (!WrittenIn(left, a.written, target) || !WrittenIn(right, b.written, target)) return std::nullopt;
  std::vector<Row> rows;
  std::u16string_view note;
  std::u16string_view sign;
  Integer result;
  switch (root.op) {
    case Op::Add:
      result = x + y;
      rows = AdditionRows(a, b, NumberOf(result, target), target);
      note = rows.size() > kUnmarkedRows ? texts::kCalcCarriesNote : u"";
      sign = u" + ";
      break;
    case Op::Subtract:
      if (x < y) return std::nullopt;
      result = x - y;
      rows = SubtractionRows(a, b, NumberOf(result, target), target);
      note = rows.size() > kUnmarkedRows ? texts::kCalcBorrowsNote : u"";
      sign = u" - ";
      break;
    default:
      result = x * y;
      rows = MultiplicationRows(x, a, b, NumberOf(result, target), target);
      note = b.digits.size() > 1 ? texts::kCalcPartialsNote : u"";
      sign = u" · ";
      break;
  }
  // Every cell as wide as the widest digit written ("[40]" in base 44), a
  // space between cells wider than one character so that neighbouring
  // brackets stay apart; the sign's column and a space left of them all.
  std::size_t columns = 0;
  std::size_t cell = 1;
  for (const Row& row : rows) {
    columns = std::max(columns, row.cells.size());
    for (const std::u16string& text : row.cells) cell = std::max(cell, text.size());
  }
  const std::size_t gap = cell > 1 ? 1 : 0;
  const std::size_t digitsWidth = columns * cell + (columns - 1) * gap;
  if (2 + digitsWidth > kStepsLineWidth) return std::nullopt;
  StepPart part{Cat({texts::kCalcColumnsHeading, Decimal(target)}), {}};
  for (const Row& row : rows) {
    std::u16string text{row.sign != 0 ? row.sign : u' ', u' '};
    if (row.rule) {
      // Under the digits only: the sign's column stays clear.
      text.append(digitsWidth, u'-');
    } else {
      const std::size_t blank = columns - row.cells.size();
      for (std::size_t column = 0; column < columns; ++column) {
        if (column > 0) text.append(gap, u' ');
        const std::u16string_view digit = column < blank ? u"" : std::u16string_view(row.cells[column - blank]);
        text.append(cell - digit.size(), u' ');
        text += digit;
      }
    }
    StepLine line;
    Spoken(line, RunKind::Monospace, text, row.rule ? std::u16string(texts::kCalcSpokenRule) : row.spoken);
    part.lines.push_back(std::move(line));
  }
  if (!note.empty()) part.lines.push_back({{RunKind::Plain, std::u16string(note)}});
  StepLine sum;
  Numeral(sum, Widen(a.written), target);
  Plain(sum, sign);
  Numeral(sum, Widen(b.written), target);
  Plain(sum, u" = ");
  Numeral(sum, Widen(numeral::DigitsIn(result, target)), target);
  part.lines.push_back(std::move(sum));
  return part;
}

}  // namespace calc
