#pragma once
// The catalogue the build copies beside the programs, and its material with the most sizes,
// which every benchmark and timing program measures.
#include "data/Catalogue.h"
#include "data/Reporter.h"
#include "data/TextFile.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <iostream>
#include <string>
#include <unistd.h>

namespace bench {

inline std::string ExecutableFolder()
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return ".";
    const std::string path(buffer, static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// Read once; a benchmark without it would measure nothing, so the program ends.
inline const TPipeCatalogue& Catalogue()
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

// The first of the materials with the most sizes; `catalogue` is not empty.
inline const TPipeMaterial& LargestMaterial(const TPipeCatalogue& catalogue)
{
    return *std::max_element(catalogue.begin(), catalogue.end(),
        [](const TPipeMaterial& a, const TPipeMaterial& b) { return a.SizeCount() < b.SizeCount(); });
}

} // namespace bench
