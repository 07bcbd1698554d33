#include "data/LanguageModule.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

constexpr std::array<unsigned char, 16> kMagic{0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                               0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};

// Section tags of the file.
enum : unsigned char {
    kContexts = 0x2f,
    kHashes = 0x42,
    kMessages = 0x69,
    kNumerusRules = 0x88,
    kDependencies = 0x96,
    kLanguage = 0xa7,
};

// Field tags inside a message record.
enum : unsigned char {
    kEnd = 1,
    kTranslation = 3,
    kObsolete1 = 5,
    kSourceText = 6,
    kContext = 7,
    kComment = 8,
};

uint32_t Read32(std::string_view bytes, size_t at)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

uint16_t Read16(std::string_view bytes, size_t at)
{
    return static_cast<uint16_t>((static_cast<unsigned char>(bytes[at]) << 8) |
                                 static_cast<unsigned char>(bytes[at + 1]));
}

// Walks the messages one record after the other; each must end with its end tag inside the
// area. Marks where each record starts, the only places a hash entry may point to.
bool ReadMessages(std::string_view messages, std::vector<bool>& recordStart)
{
    recordStart.assign(messages.size(), false);
    size_t at = 0;
    bool atStart = true;
    while (at < messages.size()) {
        if (atStart) recordStart[at] = true;
        atStart = false;
        const auto tag = static_cast<unsigned char>(messages[at++]);
        if (tag == kEnd) {
            atStart = true;
            continue;
        }
        if (tag != kTranslation && tag != kObsolete1 && tag != kSourceText && tag != kContext && tag != kComment)
            return false;
        if (messages.size() - at < 4) return false;
        const uint32_t length = Read32(messages, at);
        at += 4;
        // All ones: a translation left empty, with nothing after the length.
        if (tag == kObsolete1 || (tag == kTranslation && length == 0xffffffffu)) continue;
        // Translations are UTF-16: an odd length is not one.
        if ((tag == kTranslation && length % 2 != 0) || length > messages.size() - at) return false;
        at += length;
    }
    return atStart; // the last record ended
}

bool ReadHashes(std::string_view hashes, const std::vector<bool>& recordStart)
{
    if (hashes.empty() || hashes.size() % 8 != 0) return false;
    for (size_t at = 0; at < hashes.size(); at += 8) {
        const uint32_t offset = Read32(hashes, at + 4);
        if (offset >= recordStart.size() || !recordStart[offset]) return false;
    }
    return true;
}

// A table of 16-bit offsets, indexed by a hash of the context, into lists of
// length-prefixed context names, each list ended by a zero length.
bool ReadContexts(std::string_view contexts)
{
    if (contexts.size() < 2) return false;
    const size_t tableSize = Read16(contexts, 0);
    if (tableSize == 0 || 2 + 2 * tableSize > contexts.size()) return false;
    // 0 not seen, 1 on a list known to end well.
    std::vector<unsigned char> good(contexts.size(), 0);
    for (size_t slot = 0; slot < tableSize; ++slot) {
        const size_t offset = Read16(contexts, 2 + 2 * slot);
        if (offset == 0) continue;
        size_t at = 2 + 2 * tableSize + 2 * offset;
        std::vector<size_t> visited;
        while (true) {
            if (at >= contexts.size()) return false;
            if (good[at]) break;
            visited.push_back(at);
            const size_t length = static_cast<unsigned char>(contexts[at]);
            if (length == 0) break;
            if (length > contexts.size() - at - 1) return false;
            at += 1 + length;
        }
        for (const size_t place : visited) good[place] = 1;
    }
    return true;
}

} // namespace

bool IsSoundLanguageModule(std::string_view bytes)
{
    if (bytes.size() < kMagic.size() || bytes.size() > kLargestLanguageModule) return false;
    for (size_t i = 0; i < kMagic.size(); ++i)
        if (static_cast<unsigned char>(bytes[i]) != kMagic[i]) return false;

    std::optional<std::string_view> contexts, hashes, messages, numerus, language;
    size_t at = kMagic.size();
    while (at < bytes.size()) {
        if (bytes.size() - at < 5) return false;
        const auto tag = static_cast<unsigned char>(bytes[at]);
        const uint32_t length = Read32(bytes, at + 1);
        at += 5;
        if (length > bytes.size() - at) return false;
        const std::string_view body = bytes.substr(at, length);
        at += length;
        std::optional<std::string_view>* section = tag == kContexts       ? &contexts
                                                   : tag == kHashes       ? &hashes
                                                   : tag == kMessages     ? &messages
                                                   : tag == kNumerusRules ? &numerus
                                                   : tag == kLanguage     ? &language
                                                                          : nullptr;
        // A module that names others would have them loaded too; ours never do.
        if (!section || section->has_value()) return false;
        *section = body;
    }
    if (!hashes || !messages) return false;
    std::vector<bool> recordStart;
    return ReadMessages(*messages, recordStart) && ReadHashes(*hashes, recordStart) &&
           (!contexts || ReadContexts(*contexts));
}
