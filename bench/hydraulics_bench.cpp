// FrictionLoss is called once per step of the flow-range search, thousands of times for
// each style change; FormatSignificant turns every displayed number into text.
#include "calc/Hydraulics.h"
#include "calc/NumberFormat.h"

#include <benchmark/benchmark.h>

namespace {

void BM_FrictionLoss(benchmark::State& state)
{
    TCalcParameters p;
    p.method = static_cast<int>(state.range(0));
    double Q = 1e-5;
    for (auto _ : state) {
        // Walk the flow like the range search does, so no result is constant-folded.
        Q = Q > 0.05 ? 1e-5 : Q * 1.001;
        benchmark::DoNotOptimize(FrictionLoss(0.0276, Q, p));
    }
}
BENCHMARK(BM_FrictionLoss)->Arg(0)->ArgName("DarcyWeisbach");
BENCHMARK(BM_FrictionLoss)->Arg(1)->ArgName("HazenWilliams");
BENCHMARK(BM_FrictionLoss)->Arg(2)->ArgName("WestonHazenWilliams");

void BM_FormatSignificant(benchmark::State& state)
{
    const bool compact = state.range(0) != 0;
    double v = 0.000123;
    for (auto _ : state) {
        v = v > 1e7 ? 0.000123 : v * 1.37;
        benchmark::DoNotOptimize(FormatSignificant(v, 4, compact, true));
    }
}
BENCHMARK(BM_FormatSignificant)->Arg(0)->ArgName("compact")->Arg(1);

} // namespace
