// Engine benchmarks: BuildResults beside fifteen bare std::to_chars calls on
// the same values, and EvaluateDigits over growing texts (it must be linear).
#include "conversion.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<Value> RandomValues() {
  std::mt19937_64 random(7);
  std::vector<Value> values(1024);
  // Mixed magnitudes, so the digit counts vary as they do in use.
  for (Value& v : values) v = static_cast<Value>(random() >> (random() % 64));
  return values;
}

void BM_BuildResults(benchmark::State& state) {
  const auto values = RandomValues();
  std::size_t i = 0;
  for (auto _ : state) {
    ConversionResults results = BuildResults(values[i++ & 1023]);
    benchmark::DoNotOptimize(results);
  }
}
BENCHMARK(BM_BuildResults);

// The floor: the same fifteen renderings into one bare buffer.
void BM_BareToChars(benchmark::State& state) {
  const auto values = RandomValues();
  std::size_t i = 0;
  char buffer[kRadixCount][RadixText::kCapacity];
  for (auto _ : state) {
    const Value v = values[i++ & 1023];
    for (int base = kMinRadix; base <= kMaxRadix; ++base) {
      char* first = buffer[base - kMinRadix];
      auto result = std::to_chars(first, first + RadixText::kCapacity, v, base);
      benchmark::DoNotOptimize(result.ptr);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BareToChars);

void BM_EvaluateDigits(benchmark::State& state) {
  std::mt19937 random(3);
  std::string text(static_cast<std::size_t>(state.range(0)), '0');
  for (char& c : text) c = "0123456789abcdef"[random() % 16];
  for (auto _ : state) benchmark::DoNotOptimize(EvaluateDigits(text, 16));
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_EvaluateDigits)->Arg(1)->Arg(20)->Arg(256)->Arg(32767)->Complexity(benchmark::oN);

}  // namespace
