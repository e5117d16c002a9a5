// The syntax of «Вещественные»: a decimal or a code of the format.
//   decimal  an optional sign, digits with "," or "." before the fraction,
//            and an optional exponent after "e" or "E": 26,28125, -16.875,
//            .5, 1e-40; or inf, infinity, nan (either case), with a sign
//   code     the format's hexadecimal digits (8 for single, 16 for double)
//            when they cannot be read as a decimal (C1870000); any code
//            with "_16" or subscript 16 after it (41000000_16), or its
//            binary digits (32 or 64) with "_2" or subscript 2. Spaces may
//            stand between the digits of a code with its base.
#pragma once

#include "reading.h"
#include "real.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace codes {

enum class RealInputKind : std::uint8_t { Decimal, Code, Infinity, NaN };

struct RealRequest {
  RealInputKind kind = RealInputKind::Decimal;
  DecimalNumber number;    // for a decimal; for infinity and NaN, only the sign
  std::uint64_t code = 0;  // for a code
  Radix codeBase = 16;     // the base a code was written in
  std::u16string typed;    // the input without the spaces around it

  friend bool operator==(const RealRequest&, const RealRequest&) = default;
};

// The longest decimal read, in characters: the exact value of a double's
// least subnormal, pasted back, is well within it.
inline constexpr std::size_t kMaxRealInput = 1200;

// Reads Input for Format; Input holds more than spaces.
[[nodiscard]] std::variant<RealRequest, Fault> ReadRealInput(std::u16string_view input, const RealFormat& format);

}  // namespace codes
