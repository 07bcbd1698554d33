// The catalogue reader and the size table built from what it read.
#include "FuzzSupport.h"

#include "calc/Hydraulics.h"
#include "calc/NumberFormat.h"
#include "calc/SizeTable.h"
#include "calc/Units.h"
#include "data/Catalogue.h"
#include "data/Reporter.h"
#include "data/SelectionStyle.h"
#include "platform/Utf8.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::filesystem::path file = fuzz::ScratchFolder() / "Quillaby.dat";
    fuzz::WriteBytes(file, std::string(reinterpret_cast<const char*>(data), size));
    TRecordingReporter reporter;
    TPipeCatalogue catalogue;
    LoadCatalogueFile(file.string(), catalogue, reporter);

    for (size_t m = 0; m < catalogue.size(); ++m) {
        const TPipeMaterial& material = catalogue[m];
        for (const std::string* text : {&material.Code, &material.NameJa, &material.NameEn, &material.HwCoefficient,
                                        &material.Roughness})
            FUZZ_CHECK(IsValidUtf8(*text));
        FUZZ_CHECK(material.OuterDiameters.size() == material.SizeCount());
        FUZZ_CHECK(material.WallThicknesses.size() == material.SizeCount());
        FUZZ_CHECK(FindMaterial(catalogue, material.Code) <= m);
        for (size_t i = 0; i < material.SizeCount(); ++i) {
            const TSizeRow row = MakeSizeRow(material.SizeLabels[i], material.OuterDiameters[i],
                                             material.WallThicknesses[i]);
            FUZZ_CHECK(IsValidUtf8(row.label) && IsValidUtf8(row.outer) && IsValidUtf8(row.wall));
            // The inside diameter is the text every calculation reads back.
            double inner = 0;
            FUZZ_CHECK(ParseNumber(row.inner, inner) || !std::isfinite(row.innerMetres));
            FUZZ_CHECK(IsValidUtf8(InchSizeLabel(row.label)));
            const std::string shown = FormatSignificant(row.innerMetres * 1000 * 0.03937, 4, true, true);
            FUZZ_CHECK(IsValidUtf8(shown));
        }
        // Default velocities: numbers above 0, one per size at most.
        const std::vector<std::string> velocities = ComputeDefaultVelocities(catalogue, m, 1, 0, TCalcParameters{});
        FUZZ_CHECK(velocities.size() <= material.SizeCount());
        for (const std::string& v : velocities) {
            double value = 0;
            FUZZ_CHECK(ParseNumber(v, value) && value > 0);
        }
    }
    for (const std::string& message : reporter.messages) FUZZ_CHECK(IsValidUtf8(message));
    return 0;
}
