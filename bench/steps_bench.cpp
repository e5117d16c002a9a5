// Steps benchmarks: the steps of a 64-character and of a 32,767-character
// input, worked out and turned into the copied text, as a window does on
// every key while the steps are shown.
#include "steps.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

// Hexadecimal digits with a letter now and then that is not one, so that
// every part of the way into decimal is taken: all terms, the names of the
// characters, the wrap line and, for the long input, the weights repeating.
std::u16string Input(std::size_t length) {
  std::mt19937 random(5);
  std::u16string text(length, u'0');
  for (char16_t& c : text) c = u"0123456789abcdefghz"[random() % 19];
  return text;
}

void BM_SolutionSteps(benchmark::State& state) {
  const std::u16string input = Input(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(SolutionSteps(input, 16, 2));
}
BENCHMARK(BM_SolutionSteps)->Arg(64)->Arg(32767)->Unit(benchmark::kMicrosecond);

void BM_StepsPlainText(benchmark::State& state) {
  const std::u16string input = Input(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(StepsPlainText(SolutionSteps(input, 16, 2), u"\n"));
  }
}
BENCHMARK(BM_StepsPlainText)->Arg(64)->Arg(32767)->Unit(benchmark::kMicrosecond);

}  // namespace
