// The language module check: whatever it accepts, Qt's reader can look up every message and
// context in without reading outside the module. The reads below follow the order in which
// Qt's translator takes them, each one checked.
#include "FuzzSupport.h"

#include "data/LanguageModule.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string_view>

namespace {

uint32_t Read32(std::string_view area, size_t at)
{
    FUZZ_CHECK(at <= area.size() && area.size() - at >= 4);
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(area[at + i]);
    return value;
}

unsigned Read16(std::string_view area, size_t at)
{
    FUZZ_CHECK(at <= area.size() && area.size() - at >= 2);
    return (static_cast<unsigned>(static_cast<unsigned char>(area[at])) << 8) |
           static_cast<unsigned char>(area[at + 1]);
}

unsigned Read8(std::string_view area, size_t at)
{
    FUZZ_CHECK(at < area.size());
    return static_cast<unsigned char>(area[at]);
}

// One message from its offset, as the translator walks it: texts are skipped by their lengths
// until the end tag; an unknown tag or the end of the area ends the walk.
void WalkMessage(std::string_view messages, size_t at)
{
    while (at < messages.size()) {
        const unsigned tag = Read8(messages, at++);
        if (tag == 1) return;
        if (tag != 3 && tag != 5 && tag != 6 && tag != 7 && tag != 8) return;
        const uint32_t length = Read32(messages, at);
        at += 4;
        if (tag == 5 || (tag == 3 && length == 0xffffffffu)) continue;
        if (tag == 3 && length % 2 != 0) return;
        FUZZ_CHECK(length <= messages.size() - at); // the text is read whole
        at += length;
    }
}

void WalkContexts(std::string_view contexts)
{
    const unsigned tableSize = Read16(contexts, 0);
    FUZZ_CHECK(tableSize > 0); // the translator divides by it
    for (unsigned slot = 0; slot < tableSize; ++slot) {
        const unsigned offset = Read16(contexts, 2 + 2 * slot);
        if (offset == 0) continue;
        size_t at = 2 + 2 * size_t{tableSize} + 2 * size_t{offset};
        for (;;) {
            const unsigned length = Read8(contexts, at++);
            if (length == 0) break;
            FUZZ_CHECK(length <= contexts.size() - at);
            at += length;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (!IsSoundLanguageModule(bytes)) return 0;
    std::map<unsigned, std::string_view> sections;
    for (size_t at = 16; at < bytes.size();) {
        const unsigned tag = Read8(bytes, at);
        const uint32_t length = Read32(bytes, at + 1);
        at += 5;
        FUZZ_CHECK(length <= bytes.size() - at);
        FUZZ_CHECK(sections.emplace(tag, bytes.substr(at, length)).second);
        FUZZ_CHECK(tag != 0x96); // no module that pulls in others
        at += length;
    }
    const std::string_view hashes = sections.at(0x42);
    const std::string_view messages = sections.at(0x69);
    // Binary search over (hash, offset) pairs, then every message an entry names.
    FUZZ_CHECK(!hashes.empty() && hashes.size() % 8 == 0);
    for (size_t at = 0; at < hashes.size(); at += 8) {
        const uint32_t offset = Read32(hashes, at + 4);
        FUZZ_CHECK(offset < messages.size());
        WalkMessage(messages, offset);
    }
    if (const auto contexts = sections.find(0x2f); contexts != sections.end()) WalkContexts(contexts->second);
    return 0;
}
