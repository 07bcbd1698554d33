// Applying a style (size table, flow ranges, fixture-unit capacity) for the catalogue
// material with the most sizes, by each method, and sizing one flow.
#include "BenchCatalogue.h"

#include "calc/Sizing.h"
#include "data/StyleApply.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using bench::Catalogue;
using bench::LargestMaterial;

// A by-limits style in L/min and mmAq/m for the material with the most sizes.
TStyleList LargestMaterialStyle(int method)
{
    TSelectionStyle style = NewStyle("bench");
    style.Material = LargestMaterial(Catalogue()).Code;
    style.Method = std::to_string(method);
    style.LossUnit = "1";
    return {style};
}

void BM_ApplyStyle(benchmark::State& bench)
{
    TStyleList styles = LargestMaterialStyle(static_cast<int>(bench.range(0)));
    TSizingState state;
    for (auto _ : bench) {
        const TApplyResult r = ApplyStyle(state, styles, 0, Catalogue(), "");
        benchmark::DoNotOptimize(r.applied);
    }
    if (!state.rangesComplete) bench.SkipWithError("ranges incomplete");
    bench.SetLabel(styles[0].Material + ", " + std::to_string(state.sizes.size()) + " sizes");
}
BENCHMARK(BM_ApplyStyle)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_ComputeRanges(benchmark::State& bench)
{
    TStyleList styles = LargestMaterialStyle(static_cast<int>(bench.range(0)));
    TSizingState state;
    ApplyStyle(state, styles, 0, Catalogue(), "");
    for (auto _ : bench) ComputeRanges(state, styles[0].RecVelocities);
}
BENCHMARK(BM_ComputeRanges)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_FixtureUnitCapacity(benchmark::State& bench)
{
    TStyleList styles = LargestMaterialStyle(1);
    TSizingState state;
    ApplyStyle(state, styles, 0, Catalogue(), "");
    for (auto _ : bench) FixtureUnitCapacity(state);
}
BENCHMARK(BM_FixtureUnitCapacity)->Unit(benchmark::kMicrosecond);

void BM_SizeFlow(benchmark::State& bench)
{
    TStyleList styles = LargestMaterialStyle(static_cast<int>(bench.range(0)));
    TSizingState state;
    ApplyStyle(state, styles, 0, Catalogue(), "");
    for (auto _ : bench) {
        const TSizeResult r = SizeFlow(state, "120");
        benchmark::DoNotOptimize(r.chosen);
    }
}
BENCHMARK(BM_SizeFlow)->Arg(0)->Arg(1)->Arg(2);

} // namespace
