// Applying a style (size table, flow ranges, fixture-unit capacity) for the catalogue
// material with the most sizes, by each method, and sizing one flow.
#include "calc/Sizing.h"
#include "data/Reporter.h"
#include "data/StyleApply.h"
#include "data/TextFile.h"

#include <benchmark/benchmark.h>

#include <climits>
#include <cstdlib>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

// The build copies the catalogue beside the programs.
std::string ExecutableFolder()
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return ".";
    const std::string path(buffer, static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

const TPipeCatalogue& Catalogue()
{
    static const TPipeCatalogue catalogue = [] {
        TPipeCatalogue c;
        TRecordingReporter reporter;
        if (!LoadCatalogueFile(JoinPath(ExecutableFolder(), "Quillaby.dat"), c, reporter) || c.empty()) {
            std::cerr << "Quillaby.dat is not beside the benchmark\n";
            std::exit(1);
        }
        return c;
    }();
    return catalogue;
}

// A by-limits style in L/min and mmAq/m for the material with the most sizes.
TStyleList LargestMaterialStyle(int method)
{
    const TPipeCatalogue& catalogue = Catalogue();
    size_t largest = 0;
    for (size_t i = 1; i < catalogue.size(); ++i)
        if (catalogue[i].SizeCount() > catalogue[largest].SizeCount()) largest = i;
    TSelectionStyle style = NewStyle("bench");
    style.Material = catalogue[largest].Code;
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
