// The syntax of «Целые»: a number, a code, or one operation in the width.
//   number     an optional minus, then digits, decimal or with a base after
//              "_" or in subscript digits: -94, a2_16, 10100010_2
//   code       exactly as many binary digits as the width has bits, with no
//              base, spaces allowed between groups: 10100010, 1010 0010
//              (as a decimal number it would not fit the width anyway)
//   operation  number-or-code OP number-or-code, OP one of + - and or xor
//              (also & | ^) and the shifts << >> (arithmetic) >>>
//              (logical), whose right side is the count; or not (also ~)
//              before one operand. Spaces may stand between any two parts.
#pragma once

#include "machineinteger.h"
#include "reading.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace codes {

struct IntOperand {
  std::size_t at = 0;   // where it starts in the input
  std::size_t end = 0;  // after it
  bool code = false;    // written as a code of the width
  WholeNumber number;   // a code's unsigned reading
  Radix base = 10;
  std::u16string digits;  // as typed, without the sign, the base or spaces

  friend bool operator==(const IntOperand&, const IntOperand&) = default;
};

enum class IntOp : std::uint8_t { None, Add, Subtract, And, Or, Xor, Not, ShiftLeft, ShiftRight, ShiftRightLogical };

// What was asked: one operand (None, Not) or two.
struct IntRequest {
  IntOp op = IntOp::None;
  IntOperand left;
  IntOperand right;

  friend bool operator==(const IntRequest&, const IntRequest&) = default;
};

// Reads Input for Width bits; Input holds more than spaces. A fault names a
// character that belongs to no number or sign, a digit outside its base, a
// missing number or sign, a magnitude above 2^64 - 1, an operand that no
// code of the width holds, or a shift count above the width.
[[nodiscard]] std::variant<IntRequest, Fault> ReadIntegerInput(std::u16string_view input, unsigned width);

}  // namespace codes
