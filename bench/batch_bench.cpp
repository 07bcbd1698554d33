// Sizing a CSV table of 10,000 sections: reading, the style applied once, every row sized.
#include "BenchCatalogue.h"

#include "csv/CsvReader.h"
#include "data/BatchSizing.h"
#include "data/StyleApply.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

namespace {

using bench::Catalogue;
using bench::LargestMaterial;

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
    const TPipeCatalogue& catalogue = Catalogue();
    TSelectionStyle style = NewStyle("bench");
    style.Material = LargestMaterial(catalogue).Code;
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
