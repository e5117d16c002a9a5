// The input the steps benchmarks of both editions time: hexadecimal digits
// with a letter now and then that is not one, so that every part of the way
// into decimal is taken: all terms, the names of the characters, the wrap
// line and, for a long input, the weights repeating.
#pragma once

#include <cstddef>
#include <random>
#include <string>

[[nodiscard]] inline std::u16string StepsBenchInput(std::size_t length) {
  std::mt19937 random(5);
  std::u16string text(length, u'0');
  for (char16_t& c : text) c = u"0123456789abcdefghz"[random() % 19];
  return text;
}
