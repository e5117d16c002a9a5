// The codes of numbers in a machine ("Коды"): a whole number in a width of
// 8, 16, 32 or 64 bits (its direct, inverse and complement codes, a code
// read back, sums and bitwise operations), a real number in IEEE 754 single
// or double, and an IPv4 address with its network; each worked out with its
// steps. The windows only draw what this gives, as they draw the
// calculations.
#pragma once

#include "worked.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class CodeKind : std::uint8_t { Integer, Real, Ip };

// What the window shows for an input, in the shape of a calculation.
struct Codes {
  // One line that names the mistake and where it stands, drawn in the
  // warning's colour; empty when the input reads.
  std::u16string error;
  // The UTF-16 index in the input where the mistake stands.
  std::optional<std::size_t> errorAt;
  // The answer, then the steps, each part under its heading; no parts for
  // an error or an input of only spaces.
  Steps steps;
};

// The widths a kind offers, in bits, the first the default: 8, 16, 32, 64
// for integers, 32 (single) and 64 (double) for reals, none for an address.
[[nodiscard]] std::span<const unsigned> CodeWidths(CodeKind kind) noexcept;

// Returns the codes of Input as Kind in WidthBits. A width the kind does
// not offer is read as its default; an address takes none.
[[nodiscard]] Codes CodesFor(CodeKind kind, unsigned widthBits, std::u16string_view input);

// The names of the widths CodeWidths gives, in its order, as the window's
// list shows them: "8 бит", "32 бита (single)"; none for an address.
[[nodiscard]] std::span<const std::u16string_view> CodeWidthNames(CodeKind kind) noexcept;

// What the window shows for Input: its codes, or, for an input of only
// spaces, the kind's help line as the text, so that the empty window says
// what it reads. Steps.noResult says why there is nothing to save for a
// mistake or an empty input.
[[nodiscard]] Codes CodesShown(CodeKind kind, unsigned widthBits, std::u16string_view input);

// The help line under the input: the syntax the kind reads.
[[nodiscard]] std::u16string_view CodesHelp(CodeKind kind) noexcept;

// Returns the title line a printed page starts with: the input, the kind
// and its width.
[[nodiscard]] std::u16string CodesTitle(CodeKind kind, unsigned widthBits, std::u16string_view input);
