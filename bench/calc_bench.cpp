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

// The exam's tasks with unknowns, each searched whole with its answer's lines.
struct TaskInput {
  const char* name;
  std::u16string_view task;
  Radix target;
};

constexpr TaskInput kTasks[] = {
    {"DigitDivisible", u"123x5_15 + 1x233_15; кратно 14", 10},
    {"NumberByItsZeros", u"7^170 + 7^100 - x; 1 <= x <= 2030; цифр 0 = 71", 7},
    {"UnknownBase", u"23_p + 12_p = 101_p", 10},
    {"MillionCandidates", u"x*x + 12345678901*x; 1 <= x <= 1000000; кратно 7", 10},
};

void BM_Solve(benchmark::State& state, TaskInput input) {
  for (auto _ : state) benchmark::DoNotOptimize(Calculate(input.task, input.target));
}

[[maybe_unused]] const bool kTasksRegistered = [] {
  for (const TaskInput& input : kTasks) {
    benchmark::RegisterBenchmark(("BM_Solve/" + std::string(input.name)).c_str(), BM_Solve, input)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

[[maybe_unused]] const bool kRegistered = [] {
  for (const CalcBenchInput& input : kCalcBenchInputs) {
    benchmark::RegisterBenchmark(("BM_Calculate/" + std::string(input.name)).c_str(), BM_Calculate, input)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
