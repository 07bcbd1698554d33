// The system project reader: whatever the bytes, it reads or refuses them, and a project it
// reads is written and read back to the same project.
#include "FuzzSupport.h"

#include "data/Reporter.h"
#include "data/SystemProject.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

bool Same(const TSystemProject& a, const TSystemProject& b)
{
    if (a.title != b.title || !(a.settings == b.settings) || a.hasStyle != b.hasStyle) return false;
    if (a.hasStyle && BuildStyleLines({a.style}) != BuildStyleLines({b.style})) return false;
    if (a.sections.size() != b.sections.size()) return false;
    for (size_t i = 0; i < a.sections.size(); ++i)
        if (a.sections[i].fields != b.sections[i].fields) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const TReporter::Default texts;
    TSystemProject project;
    std::string error;
    const bool read = ParseSystemProject(text, project, error, texts);
    FUZZ_CHECK(read == error.empty());
    if (!read) return 0;
    const std::string written = SystemProjectText(project);
    TSystemProject again;
    FUZZ_CHECK(ParseSystemProject(written, again, error, texts));
    FUZZ_CHECK(Same(project, again));
    return 0;
}
