// The expression's reader: numbers in any base from 2 to 256 with their
// fractions and periods, the operators, parentheses and precedence, and the
// first mistake, named with where it stands.
//
// A number is digits 0-9, a-z (either case) for 10 to 35, or any digit as
// its decimal value in square brackets ("[40]"), with an optional fractional
// part after "," or ".", whose last digits may stand in parentheses as a
// period; its base follows as subscript digits (1101₈) or as "_8", and a
// number without one is decimal. Operators, loosest first: "+" and "-"
// ("−"); "*" ("·", "×") and "/" (":", "÷"); unary minus; "^" ("**", or an
// exponent in superscript digits, a run of them with their signs read whole
// as one exponent: 10²⁻¹ is 10¹), which binds right to left and tighter
// than unary minus. Spaces may stand between any two tokens. A line break
// is read as the steps' copied text breaks a long line: inside a number it
// joins the digits, and a sign that ends a line and starts the next counts
// once.
#pragma once

#include "conversion.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace calc {

struct NumberLiteral {
  std::size_t at = 0;   // where its first character stands (UTF-16 index)
  // The digits as the base writes them (numeral/alphabet.h): letters in
  // lower case up to base 36, brackets from 10 up beyond it ("1[17]7" for
  // a typed "1H7" in base 45); may be empty (",5").
  std::string whole;
  std::string fraction; // digits after the comma, before any period
  std::string period;   // digits in the parentheses
  bool point = false;   // written with a fractional part
  Radix base = 10;
  // Read with unknowns: an unknown digit stands in the digits as its name in
  // upper case ('X', 'Y', 'Z', 'W'), which no digit is; an unknown base is
  // its letter ('p'), the base then 0. A lone 'X' of no base is an unknown
  // number.
  char16_t unknownBase = 0;

  [[nodiscard]] bool IsWhole() const { return !point; }
  [[nodiscard]] bool IsUnknownNumber() const {
    return !point && unknownBase == 0 && whole.size() == 1 && whole[0] >= 'W' && whole[0] <= 'Z' && !based;
  }
  bool based = false;  // its base written after it
};

enum class Op : std::uint8_t { Number, Negate, Add, Subtract, Multiply, Divide, Power };

struct Node {
  Op op = Op::Number;
  std::size_t at = 0;     // the operator's place, or the number's
  std::size_t left = 0;   // a Number's literal, or the first operand's node
  std::size_t right = 0;  // the second operand's node
};

// The nodes in the order they are worked out, each after its operands; the
// last is the whole expression. No nodes for an empty expression.
struct Expression {
  std::vector<NumberLiteral> numbers;
  std::vector<Node> nodes;
};

// One mistake: what it is, and where it stands (UTF-16 index).
struct Mistake {
  std::u16string what;
  std::size_t at = 0;
};

// Nested parentheses, unary minuses and powers, together, at most this deep.
inline constexpr std::size_t kMaxDepth = 200;

// Returns the expression read from Text, or its first mistake from the left.
// With Unknowns, x and y (Latin or Cyrillic) are unknown digits, and z and w
// too where their number's base lacks them; a letter after "_" is an
// unknown base; a lone x an unknown number.
[[nodiscard]] std::variant<Expression, Mistake> ReadExpression(std::u16string_view text, bool unknowns = false);

// Whether C stands for an unknown digit among a literal's digits.
[[nodiscard]] constexpr bool IsUnknownMark(char c) { return c >= 'W' && c <= 'Z'; }

// Whether Number holds an unknown: a digit, its base, or itself.
[[nodiscard]] bool HoldsUnknown(const NumberLiteral& number);

// Whether a number of Expression holds an unknown.
[[nodiscard]] bool HasUnknowns(const Expression& expression);

// Returns the unknown Character names, in upper case ('X'), or 0.
[[nodiscard]] char UnknownName(char16_t character);

// Returns Text on one line, its line breaks taken out as ReadExpression
// reads past them.
[[nodiscard]] std::u16string UnbrokenLines(std::u16string_view text);

// Returns how a character is named in a message: itself, or for one that
// does not show alone (a control, a format, a space other than the plain
// one, a combining mark, private use, unassigned) its code ("U+200B").
[[nodiscard]] std::u16string CharacterName(std::u16string_view character);

}  // namespace calc
