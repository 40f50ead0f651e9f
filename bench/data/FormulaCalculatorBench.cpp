#include "data/loader/DoubleFormulaCalculator.h"
#include "data/loader/IntFormulaCalculator.h"

#include <benchmark/benchmark.h>

namespace
{

// The read every screen and stat does each frame: the level asked last time.
void BM_FormulaCachedRead(benchmark::State& state)
{
    DoubleFormulaCalculator calculator("f(x - 1|100) * 1.1 + power(1.05^x)");
    calculator.GetValue(50);
    for (auto _ : state)
        benchmark::DoNotOptimize(calculator.GetValue(50));
}
BENCHMARK(BM_FormulaCachedRead);

// A new level of a plain formula: one rewrite and one evaluation.
void BM_FormulaUncachedPlain(benchmark::State& state)
{
    DoubleFormulaCalculator calculator("x * 2.5 + 10 - x / 4");
    int64_t level = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(calculator.GetValue(++level));
}
BENCHMARK(BM_FormulaUncachedPlain);

// A new level of a power formula: the power's two parts are evaluated as well.
void BM_FormulaUncachedPower(benchmark::State& state)
{
    IntFormulaCalculator calculator("power(1.1^x) * 100 + x");
    int64_t level = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(calculator.GetValue(++level % 100 + 1));
}
BENCHMARK(BM_FormulaUncachedPower);

// The next level of a recursive formula: the reference hits the cached previous level.
void BM_FormulaUncachedNextLevelOfReference(benchmark::State& state)
{
    DoubleFormulaCalculator calculator("f(x - 1|100) * 1.01 + 1");
    int64_t level = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(calculator.GetValue(++level));
}
BENCHMARK(BM_FormulaUncachedNextLevelOfReference);

} // namespace
