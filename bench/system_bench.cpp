// Sizing a whole system held in memory, as the window recomputes it on every keystroke:
// a deep tree (a riser of n/2 sections, a fixture branch off each) and a wide one (n − 1
// branches off one main), in limits and in budget mode, at 1k, 10k and 100k sections.
// Reading the same table from CSV text is measured once at each size too.
#include "BenchCatalogue.h"

#include "data/StyleApply.h"
#include "data/SystemSizing.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using bench::Catalogue;

enum TShape { Deep, Wide };

std::vector<TSystemSection> Tree(TShape shape, int n)
{
    std::vector<TSystemSection> sections(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        TSystemSection& s = sections[static_cast<size_t>(i)];
        s.line = static_cast<size_t>(i) + 2;
        s.Field(TSystemColumn::Section) = "S" + std::to_string(i);
        const bool riser = shape == Deep ? i % 2 == 0 : i == 0;
        if (shape == Deep) {
            // Riser i feeds riser i + 2 and fixture i + 1.
            if (i >= 2) s.Field(TSystemColumn::From) = "S" + std::to_string(riser ? i - 2 : i - 1);
            if (i == 1) s.Field(TSystemColumn::From) = "S0";
        } else if (i > 0) {
            s.Field(TSystemColumn::From) = "S0";
        }
        if (riser) {
            s.Field(TSystemColumn::Length) = "0.01";
            s.Field(TSystemColumn::TeeRun) = "1";
        } else {
            // 0.2 to 0.6 each, so that 100,000 sections stay within the curves' 50,000 units.
            s.Field(TSystemColumn::FixtureUnits) = "0." + std::to_string(2 + 2 * (i % 3));
            s.Field(TSystemColumn::Curve) = i % 7 ? "tank" : "valve";
            s.Field(TSystemColumn::Length) = "4";
            s.Field(TSystemColumn::Elbow90) = "3";
            s.Field(TSystemColumn::BallValve) = "1";
        }
    }
    if (shape == Deep && n % 2 == 1) {  // the last riser section gets a fixture of its own
        TSystemSection& last = sections.back();
        last.Field(TSystemColumn::FixtureUnits) = "2";
        last.Field(TSystemColumn::Curve) = "tank";
    }
    return sections;
}

TSizingState& State()
{
    static TSizingState state = [] {
        TSelectionStyle style = NewStyle("bench");
        style.Material = bench::LargestMaterial(Catalogue()).Code;
        style.LossUnit = "1";
        TStyleList styles{style};
        TSizingState s;
        ApplyStyle(s, styles, 0, Catalogue(), "");
        return s;
    }();
    return state;
}

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_SizeSystem(benchmark::State& bench)
{
    const TShape shape = static_cast<TShape>(bench.range(0));
    const int n = static_cast<int>(bench.range(1));
    const TSystemMode mode = static_cast<TSystemMode>(bench.range(2));
    const std::vector<TSystemSection> sections = Tree(shape, n);
    TSystemSettings settings = DefaultSystemSettings(State(), 1e6);  // ample, so every fixture is served
    settings.mode = mode;
    TReporter::Default texts;
    size_t sized = 0;
    int rounds = 0;
    for (auto _ : bench) {
        const TSystemResult result = SizeSystem(sections, State(), settings, texts);
        if (result.status == TSystemStatus::TreeError) bench.SkipWithError(result.treeErrors[0].c_str());
        sized = 0;
        for (const TSystemSectionResult& r : result.sections) sized += r.sizeIndex >= 0;
        rounds = result.rounds;
        benchmark::DoNotOptimize(result.critical);
    }
    if (sized != static_cast<size_t>(n)) bench.SkipWithError("a section was not sized");
    bench.counters["rounds"] = rounds;
    bench.counters["peak_MB"] = static_cast<double>(PeakKilobytes()) / 1024;
    bench.SetItemsProcessed(bench.iterations() * n);
}
BENCHMARK(BM_SizeSystem)
    ->ArgNames({"deep0_wide1", "sections", "limits0_budget1"})
    ->ArgsProduct({{Deep, Wide}, {1000, 10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The 2,000 sections a window recomputes on a keystroke, texts of every row included.
void BM_WindowRecompute(benchmark::State& bench)
{
    const std::vector<TSystemSection> sections = Tree(Deep, 2000);
    const TSystemSettings settings = DefaultSystemSettings(State(), 1e6);
    TReporter::Default texts;
    for (auto _ : bench) {
        const TSystemResult result = SizeSystem(sections, State(), settings, texts);
        size_t length = 0;
        for (const TSystemSectionResult& r : result.sections) length += SystemRowTexts(r).margin.size();
        benchmark::DoNotOptimize(length);
    }
}
BENCHMARK(BM_WindowRecompute)->Unit(benchmark::kMillisecond);

void BM_ReadSectionTable(benchmark::State& bench)
{
    std::ostringstream out;
    WriteSectionTable(out, Tree(Wide, static_cast<int>(bench.range(0))));
    const std::string text = out.str();
    TReporter::Default texts;
    for (auto _ : bench) {
        std::istringstream in(text);
        std::vector<TSystemSection> sections;
        benchmark::DoNotOptimize(ReadSectionTable(in, texts, sections).ok);
    }
    bench.SetItemsProcessed(bench.iterations() * bench.range(0));
}
BENCHMARK(BM_ReadSectionTable)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
