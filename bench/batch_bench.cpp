// Sizing a CSV table of 10,000 sections: reading, the style applied once, every row sized.
#include "csv/CsvReader.h"
#include "data/BatchSizing.h"
#include "data/StyleApply.h"
#include "data/TextFile.h"

#include <benchmark/benchmark.h>

#include <climits>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

std::string ExecutableFolder()
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return ".";
    const std::string path(buffer, static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Flows and fixture units on both curves, spread over the sizes, with lengths.
std::string Table(int rows)
{
    std::string text = "section,flow,fixture_units,curve,length\r\n";
    for (int i = 0; i < rows; ++i) {
        const std::string section = "\"Riser " + std::to_string(i / 10) + ", floor " + std::to_string(i % 10) + "\"";
        if (i % 3 == 0) text += section + ",," + std::to_string(1 + i % 400) + (i % 2 ? ",valve," : ",tank,") + "3.5\r\n";
        else text += section + "," + std::to_string(5 + (i * 37) % 2000) + ",,,12\r\n";
    }
    return text;
}

void BM_BatchSizing(benchmark::State& bench)
{
    TPipeCatalogue catalogue;
    TRecordingReporter reporter;
    if (!LoadCatalogueFile(JoinPath(ExecutableFolder(), "Quillaby.dat"), catalogue, reporter) || catalogue.empty()) {
        std::cerr << "Quillaby.dat is not beside the benchmark\n";
        std::exit(1);
    }
    size_t largest = 0;
    for (size_t i = 1; i < catalogue.size(); ++i)
        if (catalogue[i].SizeCount() > catalogue[largest].SizeCount()) largest = i;
    TSelectionStyle style = NewStyle("bench");
    style.Material = catalogue[largest].Code;
    style.LossUnit = "1";
    const std::string table = Table(static_cast<int>(bench.range(0)));
    TReporter::Default texts;

    for (auto _ : bench) {
        TStyleList styles{style};
        TSizingState state;
        ApplyStyle(state, styles, 0, catalogue, "");
        TBatchSizer batch(state, texts);
        std::istringstream in(table);
        bool header = true;
        TBatchRow row;
        size_t output = 0;
        ReadCsv(in, [&](const TCsvRecord& record) {
            std::string error;
            std::vector<std::string> unknown;
            if (header) return header = false, batch.SetHeader(record.fields, error, unknown);
            if (batch.SizeRow(record.line, record.fields, row)) output += row.size.size() + row.lengthLoss.size();
            return true;
        });
        benchmark::DoNotOptimize(output);
        if (!batch.AllSized()) bench.SkipWithError("a row of the table was not sized");
    }
    bench.SetItemsProcessed(bench.iterations() * bench.range(0));
}
BENCHMARK(BM_BatchSizing)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
