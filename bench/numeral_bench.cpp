// Writing a long value in a base: the numeral's DigitsIn beside GMP's
// mpz_get_str on the same numbers, 2^k - 1 for k from 1,000 to 65,536 bits
// in bases 3, 7 and 10, and 3^41000 in base 7. GMP is here for the
// comparison alone; the program does not link it.
#include "integer.h"

#include <benchmark/benchmark.h>
#include <gmp.h>

#include <string>

namespace {

using numeral::Integer;

constexpr unsigned kBases[] = {3, 7, 10};
constexpr int kBits[] = {1000, 2048, 4096, 8192, 16384, 32768, 65536};

void Sizes(benchmark::internal::Benchmark* b) {
  for (const unsigned base : kBases) {
    for (const int bits : kBits) b->Args({base, bits});
  }
}

// An mpz_t for the length of one benchmark.
class Gmp {
 public:
  Gmp() { mpz_init(value_); }
  ~Gmp() { mpz_clear(value_); }
  Gmp(const Gmp&) = delete;
  Gmp& operator=(const Gmp&) = delete;
  mpz_t& get() { return value_; }

 private:
  mpz_t value_;
};

void BM_DigitsIn(benchmark::State& state) {
  const auto base = static_cast<numeral::Radix>(state.range(0));
  const Integer x = (Integer(1) << state.range(1)) - 1;
  for (auto _ : state) benchmark::DoNotOptimize(numeral::DigitsIn(x, base));
}
BENCHMARK(BM_DigitsIn)->Apply(Sizes)->ArgNames({"base", "bits"})->Unit(benchmark::kMicrosecond);

void BM_GmpGetStr(benchmark::State& state) {
  const auto base = static_cast<int>(state.range(0));
  Gmp x;
  mpz_ui_pow_ui(x.get(), 2, static_cast<unsigned long>(state.range(1)));
  mpz_sub_ui(x.get(), x.get(), 1);
  std::string text(mpz_sizeinbase(x.get(), base) + 2, '\0');
  for (auto _ : state) benchmark::DoNotOptimize(mpz_get_str(text.data(), base, x.get()));
}
BENCHMARK(BM_GmpGetStr)->Apply(Sizes)->ArgNames({"base", "bits"})->Unit(benchmark::kMicrosecond);

// The first number written in a base also makes the base's powers, which
// the next ones share: here every number is the first.
void BM_DigitsInFirstOfItsBase(benchmark::State& state) {
  const auto base = static_cast<numeral::Radix>(state.range(0));
  const Integer x = (Integer(1) << state.range(1)) - 1;
  const Integer other = (Integer(1) << 8192) - 1;
  for (auto _ : state) {
    state.PauseTiming();
    // Four other bases take the kept writers' places.
    for (const numeral::Radix b : {11, 13, 15, 17}) benchmark::DoNotOptimize(numeral::DigitsIn(other, b));
    state.ResumeTiming();
    benchmark::DoNotOptimize(numeral::DigitsIn(x, base));
  }
}
BENCHMARK(BM_DigitsInFirstOfItsBase)
    ->Args({3, 65536})
    ->Args({7, 65536})
    ->Args({10, 65536})
    ->ArgNames({"base", "bits"})
    ->Unit(benchmark::kMicrosecond);

// The number the calculations were measured on before the numeral wrote it.
void BM_ThreeToThe41000InBase7(benchmark::State& state) {
  const Integer x = boost::multiprecision::pow(Integer(3), 41000);
  for (auto _ : state) benchmark::DoNotOptimize(numeral::DigitsIn(x, 7));
}
BENCHMARK(BM_ThreeToThe41000InBase7)->Unit(benchmark::kMicrosecond);

void BM_GmpThreeToThe41000InBase7(benchmark::State& state) {
  Gmp x;
  mpz_ui_pow_ui(x.get(), 3, 41000);
  std::string text(mpz_sizeinbase(x.get(), 7) + 2, '\0');
  for (auto _ : state) benchmark::DoNotOptimize(mpz_get_str(text.data(), 7, x.get()));
}
BENCHMARK(BM_GmpThreeToThe41000InBase7)->Unit(benchmark::kMicrosecond);

}  // namespace
