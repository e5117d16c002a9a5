// Steps benchmarks: the steps of a 64-character and of a 32,767-character
// input, worked out and turned into the lines a window draws and the copied
// text, as a window does on every key while the steps are shown.
#include "drawn.h"
#include "steps.h"
#include "steps_input.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_SolutionSteps(benchmark::State& state) {
  const std::u16string input = StepsBenchInput(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(SolutionSteps(input, 16, 2));
}
BENCHMARK(BM_SolutionSteps)->Arg(64)->Arg(32767)->Unit(benchmark::kMicrosecond);

// What a window does on a key: the reading, the steps and their drawn lines.
void BM_DrawnLines(benchmark::State& state) {
  const std::u16string input = StepsBenchInput(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(DrawnLines(SolutionSteps(input, 16, 2)));
}
BENCHMARK(BM_DrawnLines)->Arg(64)->Arg(32767)->Unit(benchmark::kMicrosecond);

void BM_StepsPlainText(benchmark::State& state) {
  const std::u16string input = StepsBenchInput(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(StepsPlainText(SolutionSteps(input, 16, 2), u"\n"));
  }
}
BENCHMARK(BM_StepsPlainText)->Arg(64)->Arg(32767)->Unit(benchmark::kMicrosecond);

}  // namespace
