// Calculations benchmarks: an expression worked out, with its steps drawn
// into lines, as the window of calculations does on every change.
#include "calc_inputs.h"
#include "calculation.h"
#include "drawn.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Calculate(benchmark::State& state, CalcBenchInput input) {
  for (auto _ : state) {
    const Calculation calculation = Calculate(input.expression, input.target);
    benchmark::DoNotOptimize(DrawnLines(calculation.steps));
  }
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const CalcBenchInput& input : kCalcBenchInputs) {
    benchmark::RegisterBenchmark(("BM_Calculate/" + std::string(input.name)).c_str(), BM_Calculate, input)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
