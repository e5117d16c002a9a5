// Codes benchmarks: a key's worth of work in «Коды» for each kind, the
// codes worked out and turned into the lines a window draws, as a window
// does on every key; beside them the same work of the steps window for its
// benchmark input of 64 characters, which a key in «Коды» must not exceed.
#include "codes.h"
#include "drawn.h"
#include "steps.h"
#include "steps_input.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

struct Typed {
  CodeKind kind;
  unsigned width;
  std::u16string input;
};

// The typical answer of each kind and the longest one it gives.
const std::vector<Typed>& Inputs() {
  static const std::vector<Typed> inputs{
      {CodeKind::Integer, 8, u"65 + 97"},
      {CodeKind::Integer, 64, u"-9223372036854775807 - 9223372036854775807"},
      {CodeKind::Real, 32, u"0.1"},
      // A double's subnormal: the longest exact decimal and the longest
      // chain of multiplications.
      {CodeKind::Real, 64, u"1e-320"},
      // A pasted exact value of 767 digits.
      {CodeKind::Real, 64, u"2." + std::u16string(766, u'7') + u"e-308"},
      {CodeKind::Ip, 0, u"192.168.32.160/28"},
      {CodeKind::Ip, 0, u"10.8.5.1 и 10.8.6.200; узлов 3; 10.0.0.0 в 10.0.0.0"},
  };
  return inputs;
}

void BM_CodesKey(benchmark::State& state) {
  const Typed& typed = Inputs()[static_cast<std::size_t>(state.range(0))];
  for (auto _ : state) benchmark::DoNotOptimize(DrawnLines(CodesFor(typed.kind, typed.width, typed.input).steps));
}
BENCHMARK(BM_CodesKey)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

// The steps window's own work after a key, for the limit above.
void BM_StepsKey(benchmark::State& state) {
  const std::u16string input = StepsBenchInput(64);
  for (auto _ : state) benchmark::DoNotOptimize(DrawnLines(SolutionSteps(input, 16, 2)));
}
BENCHMARK(BM_StepsKey)->Unit(benchmark::kMicrosecond);

}  // namespace
