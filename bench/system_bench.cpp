// Sizing a whole system held in memory, as the window recomputes it on every keystroke:
// a deep tree (a riser of n/2 sections, a fixture branch off each) and a wide one (n − 1
// branches off one main), in limits and in budget mode, at 1k, 10k and 100k sections.
// Reading the same table from CSV text is measured once at each size too. The same deep tree
// with a `fixtures` cell on every branch is sized under each design-flow method. An edit of
// one row of a building of towers is sized again as the window does it, rows kept.
#include "BenchBuilding.h"
#include "BenchCatalogue.h"

#include "data/FixtureLibrary.h"
#include "data/StyleApply.h"
#include "data/SystemSizing.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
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

// Sizes the sections once an iteration; every one must be sized. Gives the rounds of the last.
int TimeSizing(benchmark::State& bench, const std::vector<TSystemSection>& sections, const TSystemSettings& settings)
{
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
    if (sized != sections.size()) bench.SkipWithError("a section was not sized");
    bench.SetItemsProcessed(bench.iterations() * static_cast<int64_t>(sections.size()));
    return rounds;
}

void BM_SizeSystem(benchmark::State& bench)
{
    const TShape shape = static_cast<TShape>(bench.range(0));
    const int n = static_cast<int>(bench.range(1));
    const TSystemMode mode = static_cast<TSystemMode>(bench.range(2));
    const std::vector<TSystemSection> sections = Tree(shape, n);
    TSystemSettings settings = DefaultSystemSettings(State(), 1e6);  // ample, so every fixture is served
    settings.mode = mode;
    bench.counters["rounds"] = TimeSizing(bench, sections, settings);
    bench.counters["peak_MB"] = static_cast<double>(PeakKilobytes()) / 1024;
}
BENCHMARK(BM_SizeSystem)
    ->ArgNames({"deep0_wide1", "sections", "limits0_budget1"})
    ->ArgsProduct({{Deep, Wide}, {1000, 10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

std::shared_ptr<const TFixtureLibrary> Fixtures()
{
    static const std::shared_ptr<const TFixtureLibrary> library = [] {
        auto read = std::make_shared<TFixtureLibrary>();
        std::ifstream in(bench::ExecutableFolder() + "/" + kFixtureLibraryFile);
        TReporter::Default texts;
        std::string error;
        if (!ReadFixtureLibrary(in, texts, *read, error)) {
            std::cerr << kFixtureLibraryFile << " beside the benchmark cannot be read: " << error << "\n";
            std::exit(1);
        }
        return read;
    }();
    return library;
}

// The deep tree of Tree(), its branches giving fixtures instead of fixture units: a basin on
// most, a basin and a flush-tank closet on every seventh. The IPC table ends at 5,000 units,
// so under ipc the branches carry drinking fountains (¼ unit each) and 20,000 sections stay
// within it.
std::vector<TSystemSection> FixtureTree(int n, TDemandMethod method)
{
    std::vector<TSystemSection> sections = Tree(Deep, n);
    for (TSystemSection& s : sections) {
        std::string& units = s.Field(TSystemColumn::FixtureUnits);
        if (units.empty()) continue;
        units.clear();
        s.Field(TSystemColumn::Curve).clear();
        const bool closet = s.line % 7 == 0;
        s.Field(TOptionalColumn::Fixtures) = method == TDemandMethod::Ipc ? "drinking_fountain*1"
                                           : closet                      ? "lavatory*1; wc_tank*1"
                                                                         : "lavatory*1";
    }
    return sections;
}

void BM_SizeSystemFixtures(benchmark::State& bench)
{
    const auto method = static_cast<TDemandMethod>(bench.range(0));
    const int n = static_cast<int>(bench.range(1));
    TSystemSettings settings = DefaultSystemSettings(State(), 1e6);
    settings.mode = static_cast<TSystemMode>(bench.range(2));
    settings.fixtures = Fixtures();
    settings.demand.method = method;
    settings.demand.gbAlpha = FindGbUse("office")->alpha;
    settings.demand.gbAlphaC = 0.01;  // any α_c above 0: the figure only times the method
    settings.demand.din = FindDinUse("residential");
    const std::vector<TSystemSection> sections = FixtureTree(n, method);
    TimeSizing(bench, sections, settings);
}
BENCHMARK(BM_SizeSystemFixtures)
    ->ArgNames({"method", "sections", "limits0_budget1"})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {1000, 10000, 20000}, {0, 1}})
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

// The style the window benchmarks size with: the largest material, its flow range by the
// default limits.
const TSizingState& WindowState()
{
    static const TSizingState state = [] {
        TSelectionStyle style = NewStyle("bench", Catalogue(), TCalcParameters{});
        style.Material = bench::LargestMaterial(Catalogue()).Code;
        style.FlowUnit = "3";
        style.RecVelocities.clear();
        TStyleList styles{style};
        TSizingState s;
        ApplyStyle(s, styles, 0, Catalogue(), "");
        return s;
    }();
    return state;
}

// An edit of one length in a building of towers whose branches name their fixtures, sized
// again as the window does it: only the edited row is read again.
void BM_SystemEdit(benchmark::State& bench)
{
    std::vector<TSystemSection> sections = bench::Towers(static_cast<int>(bench.range(0)));
    TSystemSettings settings = DefaultSystemSettings(WindowState(), 900);  // kPa, as the window benchmark gives it
    settings.fixtures = Fixtures();
    TReporter::Default texts;
    TSystemRowMemory memory;
    std::vector<char> unchanged;
    const TSystemReuse reuse{memory, unchanged};
    SizeSystem(sections, WindowState(), settings, texts, &reuse);
    unchanged.assign(sections.size(), 1);
    size_t edit = 0;
    for (auto _ : bench) {
        const size_t row = 1 + (edit * 397) % (sections.size() - 1);
        sections[row].Field(TSystemColumn::Length) = std::to_string(2 + edit++ % 9);
        unchanged[row] = 0;
        const TSystemResult result = SizeSystem(sections, WindowState(), settings, texts, &reuse);
        unchanged[row] = 1;
        if (result.critical < 0 || result.errorCount > 0) bench.SkipWithError("the building did not size");
        benchmark::DoNotOptimize(result.critical);
    }
    bench.SetItemsProcessed(bench.iterations() * static_cast<int64_t>(sections.size()));
}
BENCHMARK(BM_SystemEdit)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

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
