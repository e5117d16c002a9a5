// What the benchmarks of the window «Коды» of both editions type: the
// typical and the longest input of each kind, each ending in a character
// whose removal leaves an input of the same kind's work, so that its last
// key and Backspace can be typed in turn.
#pragma once

#include "codes.h"

#include <string>
#include <vector>

struct CodesWindowInput {
  const char* name;
  CodeKind kind;
  // The place of the width in the window's list.
  int widthIndex;
  std::u16string input;

  [[nodiscard]] unsigned WidthBits() const {
    return kind == CodeKind::Ip ? 0 : CodeWidths(kind)[static_cast<std::size_t>(widthIndex)];
  }
};

inline const std::vector<CodesWindowInput>& CodesWindowInputs() {
  static const std::vector<CodesWindowInput> inputs{
      {"sum_8_bits", CodeKind::Integer, 0, u"65 + 97"},
      {"difference_64_bits", CodeKind::Integer, 3, u"-9223372036854775807 - 9223372036854775807"},
      {"single", CodeKind::Real, 0, u"0.1"},
      {"double_subnormal", CodeKind::Real, 1, u"1e-320"},
      {"address", CodeKind::Ip, 0, u"192.168.32.160/28"},
      {"mask_search", CodeKind::Ip, 0, u"10.8.5.1 и 10.8.6.200; узлов 300"},
  };
  return inputs;
}
