// Benchmark of the calculations' core in the Windows edition, under Wine:
//   calc_bench [RUNS]
// Each expression of the native benchmark worked out and its steps drawn
// into lines, as the window of calculations does on every change; prints
// the median and the 90th percentile of RUNS (default 50) in milliseconds.
#include "bench_helpers.h"
#include "calc_inputs.h"
#include "calculation.h"
#include "drawn.h"

#include <cstdio>
#include <cwchar>
#include <vector>

int wmain(int argc, wchar_t** argv) {
  const int runs = argc > 1 ? std::max(1, static_cast<int>(std::wcstol(argv[1], nullptr, 10))) : 50;
  for (const CalcBenchInput& input : kCalcBenchInputs) {
    std::vector<double> times;
    std::size_t lines = 0;
    for (int i = 0; i < runs; ++i) {
      const double begin = Now();
      const Calculation calculation = Calculate(input.expression, input.target);
      lines = DrawnLines(calculation.steps).size();
      times.push_back(Now() - begin);
    }
    std::printf("%-14.*s median %8.3f ms  p90 %8.3f ms  (%zu lines)\n", static_cast<int>(input.name.size()),
                input.name.data(), Median(times), Percentile(times, 0.9), lines);
  }
  return 0;
}
