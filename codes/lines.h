// How the codes' lines are written: the steps' own runs, bits in groups,
// columns of monospaced rows as in a notebook, and long lists cut in the
// middle. Shared by the three kinds.
#pragma once

#include "runs.h"
#include "worked.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace codes {

using runs::Add;
using runs::Decimal;
using runs::Numeral;
using runs::Places;
using runs::Plain;
using runs::Power;
using runs::Spoken;
using runs::Widen;

// Returns the parts joined, each appended in turn.
[[nodiscard]] std::u16string Cat(std::initializer_list<std::u16string_view> parts);

// A line of one plain run: the parts joined.
[[nodiscard]] StepLine TextLine(std::initializer_list<std::u16string_view> parts);

// Text with a minus before it.
[[nodiscard]] std::u16string Negated(std::u16string_view text);

// A signed decimal: "-94", "162".
[[nodiscard]] std::u16string SignedDecimal(std::int64_t value);

// The width in words: "в 8 битах" and "8 бит" (for 8, 16, 32 and 64).
[[nodiscard]] std::u16string_view InWidth(unsigned width);
[[nodiscard]] std::u16string_view OfWidth(unsigned width);

// Width bits of Value, in groups of four from the right: "1010 0010".
[[nodiscard]] std::u16string Nibbles(std::uint64_t value, unsigned width);

// Bits in groups of four from the right: "1010 0010".
[[nodiscard]] std::u16string Grouped(std::u16string_view bits);

// ASCII text, with "." as ",", the decimal comma of the steps.
[[nodiscard]] std::u16string WithComma(std::string_view ascii);

// Digits, or for a long run its first and last kDigitsEnds around "…".
inline constexpr std::size_t kDigitsEnds = 16;
[[nodiscard]] std::u16string Shortened(std::u16string_view digits);

// A line of a column block: its monospaced text and how it is read aloud.
// A row with Sign has the sign at the block's left edge; an empty row is
// the rule, as wide as the block.
struct Row {
  std::u16string text;
  std::u16string spoken;
  std::u16string sign = {};
  // Marks that may stand one column into the gap after the signs: a carry
  // out of the top column.
  bool overhang = false;
};

// Appends Rows as a block, each right-aligned to the widest, so that the
// columns stand one under another; when a row has a sign, every row's text
// stands right of the signs and a space.
void AddBlock(std::vector<StepLine>& lines, const std::vector<Row>& rows);

// Marks over the bit columns of a Nibbles row of Width bits: a "1" over
// column i (from 0, the rightmost) where bit i of Marks is set, and with
// Out one more column to the left of the top bit.
[[nodiscard]] Row MarksRow(std::uint64_t marks, unsigned width, bool out);

// A list longer than kMaxListed lines shows its first and last kListEnds.
inline constexpr std::size_t kMaxListed = 24;
inline constexpr std::size_t kListEnds = 8;

// Whether line Index of Count is written out by AddListed.
[[nodiscard]] bool IsListed(std::size_t index, std::size_t count) noexcept;

// Appends the lines Make gives for 0 to Count - 1, with a line that counts
// what is left out in the middle of a long list: "… (пропущено шагов: 12) …".
void AddListed(std::vector<StepLine>& lines, std::size_t count, std::u16string_view leftOut,
               const std::function<StepLine(std::size_t)>& make);

}  // namespace codes
