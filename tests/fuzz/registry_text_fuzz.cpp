// The settings-file parser: what it accepts is valid UTF-8 throughout, and writing it out and
// parsing that again changes nothing.
#include "FuzzSupport.h"

#include "platform/Registry.h"
#include "platform/Utf8.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    TRegistryData parsed;
    if (!ParseRegistryText(text, parsed)) return 0;
    for (const auto& [key, values] : parsed) {
        FUZZ_CHECK(IsValidUtf8(key));
        for (const auto& [name, value] : values) FUZZ_CHECK(IsValidUtf8(name) && IsValidUtf8(value.text));
    }
    const std::string written = FormatRegistryText(parsed);
    FUZZ_CHECK(IsValidUtf8(written));
    TRegistryData again;
    FUZZ_CHECK(ParseRegistryText(written, again));
    FUZZ_CHECK(again.size() == parsed.size());
    for (auto a = parsed.begin(), b = again.begin(); a != parsed.end(); ++a, ++b) {
        FUZZ_CHECK(a->first == b->first);
        FUZZ_CHECK(a->second.size() == b->second.size());
        for (auto x = a->second.begin(), y = b->second.begin(); x != a->second.end(); ++x, ++y) {
            FUZZ_CHECK(x->first == y->first);
            FUZZ_CHECK(x->second.isInteger == y->second.isInteger);
            FUZZ_CHECK(x->second.isInteger ? x->second.number == y->second.number : x->second.text == y->second.text);
        }
    }
    FUZZ_CHECK(FormatRegistryText(again) == written);
    return 0;
}
