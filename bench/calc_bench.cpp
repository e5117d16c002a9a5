// Calculations benchmarks: an expression worked out, with its steps drawn
// into lines, as the window of calculations does on every change; and one
// evaluation of an expression with its operations told and without, as a
// search over candidate values of an unknown runs it once per candidate.
#include "arithmetic.h"
#include "calc_inputs.h"
#include "calculation.h"
#include "drawn.h"
#include "operations.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string_view>
#include <variant>

namespace {

void BM_Calculate(benchmark::State& state, CalcBenchInput input) {
  for (auto _ : state) {
    const Calculation calculation = Calculate(input.expression, input.target);
    benchmark::DoNotOptimize(DrawnLines(calculation.steps));
  }
}

// The expressions a search would work out once per candidate: the final
// exam's sum, one whose values all fit 64 bits, and the exam's powers of
// seven with the unknown's place taken by a number.
constexpr std::array<CalcBenchInput, 3> kEvaluationInputs{{
    {"ExamPowers", u"4^2014 + 2^2015 − 8", 2},
    {"SixtyFourBits", u"123456789 · 987654321 + 2^40 − 1000000007 : 7", 16},
    {"PowersOfSeven", u"7^170 + 7^100 − 1234", 7},
}};

calc::Program ProgramFor(std::u16string_view text) {
  return calc::ProgramOf(std::get<calc::Expression>(calc::ReadExpression(text)));
}

// The arithmetic alone over a program prepared once.
void BM_ValueOf(benchmark::State& state, CalcBenchInput input) {
  const calc::Program program = ProgramFor(input.expression);
  for (auto _ : state) benchmark::DoNotOptimize(calc::ValueOf(program));
}

// The same with its trace and the operations' lines written from it.
void BM_ValueOfWithText(benchmark::State& state, CalcBenchInput input) {
  const calc::Program program = ProgramFor(input.expression);
  for (auto _ : state) {
    calc::Trace trace = calc::ListedTrace(program);
    benchmark::DoNotOptimize(calc::ValueOf(program, &trace));
    benchmark::DoNotOptimize(calc::OperationLines(trace));
  }
}

// A search's loop over candidates of 7^170 + 7^100 − x, 1 <= x <= 2030: the
// program prepared once, the number that stands where x will replaced for
// each candidate, the arithmetic alone.
void BM_ValueOfPerCandidate(benchmark::State& state) {
  calc::Program program = ProgramFor(u"7^170 + 7^100 − 1");
  const std::size_t x = program.numbers.size() - 1;
  std::int64_t candidate = 1;
  for (auto _ : state) {
    program.numbers[x] = calc::Fraction{candidate, 1};
    benchmark::DoNotOptimize(calc::ValueOf(program));
    candidate = candidate % 2030 + 1;
  }
}
BENCHMARK(BM_ValueOfPerCandidate)->Unit(benchmark::kMicrosecond);

// The same with what does not depend on x worked out once, as a search
// would fold it: one number, less x.
void BM_ValueOfPerCandidateHoisted(benchmark::State& state) {
  const calc::Program powers = ProgramFor(u"7^170 + 7^100");
  calc::Program program;
  program.numbers = {std::get<calc::Fraction>(calc::ValueOf(powers)), calc::Fraction{1, 1}};
  program.code = {{calc::Op::Number, false, 0, 0}, {calc::Op::Number, false, 0, 1}, {calc::Op::Subtract, false, 0, 0}};
  program.operations = 1;
  std::int64_t candidate = 1;
  for (auto _ : state) {
    program.numbers[1] = calc::Fraction{candidate, 1};
    benchmark::DoNotOptimize(calc::ValueOf(program));
    candidate = candidate % 2030 + 1;
  }
}
BENCHMARK(BM_ValueOfPerCandidateHoisted)->Unit(benchmark::kMicrosecond);

// The whole calculation, with the answer in its base and every part of
// the steps, but not drawn.
void BM_CalculateOnly(benchmark::State& state, CalcBenchInput input) {
  for (auto _ : state) benchmark::DoNotOptimize(Calculate(input.expression, input.target));
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const CalcBenchInput& input : kCalcBenchInputs) {
    benchmark::RegisterBenchmark(("BM_Calculate/" + std::string(input.name)).c_str(), BM_Calculate, input)
        ->Unit(benchmark::kMillisecond);
  }
  for (const CalcBenchInput& input : kEvaluationInputs) {
    const std::string name(input.name);
    benchmark::RegisterBenchmark(("BM_ValueOf/" + name).c_str(), BM_ValueOf, input)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BM_ValueOfWithText/" + name).c_str(), BM_ValueOfWithText, input)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BM_CalculateOnly/" + name).c_str(), BM_CalculateOnly, input)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
