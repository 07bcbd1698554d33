// The check a language module passes before Qt's translator sees it.
#include "data/LanguageModule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace {

std::string Be32(uint32_t v)
{
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// A section of the file, or a field of a message: a tag, a 32-bit length, the bytes.
std::string Tagged(unsigned char tag, const std::string& body)
{
    return static_cast<char>(tag) + Be32(static_cast<uint32_t>(body.size())) + body;
}

const std::string kMagic = "\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf\x60\xa1\xbd\xdd";

// Two messages ("89" → "JPN" in UTF-16, then one more) and a context table of one slot.
struct TModule {
    std::string first = Tagged(3, std::string("\0J\0P\0N", 6)) + Tagged(6, "89") + Tagged(7, "") + "\x01";
    std::string second = Tagged(3, std::string("\0x", 2)) + Tagged(8, "note") + "\x01";
    uint32_t secondOffset() const { return static_cast<uint32_t>(first.size()); }
    std::string hashes = Be32(0x00000389) + Be32(0) + Be32(0x00000400) + Be32(secondOffset());
    // One slot whose list starts at 2 + 2 × 1 + 2 × 1: two bytes after the table.
    std::string contexts = std::string("\x00\x01\x00\x01\x00\x00", 6) + "\x03" "abc" + std::string(1, '\0');
    std::string extra;

    std::string Bytes() const
    {
        return kMagic + Tagged(0xa7, "ja_JP") + Tagged(0x42, hashes) + Tagged(0x69, first + second) +
               Tagged(0x2f, contexts) + extra;
    }
};

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(LanguageModuleTest, SoundModulesPass)
{
    EXPECT_TRUE(IsSoundLanguageModule(TModule().Bytes()));
    for (const char* name : {"Quillaby.JPN", "Quillaby.CHS"}) {
        const std::string bytes = ReadFile(std::string(QUILLABY_BIN_DIR "/") + name);
        if (bytes.empty()) continue; // a build without the desktop program has no modules
        EXPECT_TRUE(IsSoundLanguageModule(bytes)) << name;
    }
    for (const char* name : {"partial.qm", "contexts.qm"})
        EXPECT_TRUE(IsSoundLanguageModule(ReadFile(std::string(QUILLABY_TEST_DATA "/../fuzz/seeds/language_module/") + name)))
            << name;
}

// Each damage keeps every section's own length in the file, so only a full read sees it.
TEST(LanguageModuleTest, DamagedModulesAreRefused)
{
    const std::function<void(TModule&)> damages[] = {
        [](TModule& m) { m.extra = "\x42"; },                               // a section cut short
        [](TModule& m) { m.extra = Tagged(0x96, "Quillaby_x.qm"); },       // it would pull in another module
        [](TModule& m) { m.extra = Tagged(0x42, m.hashes); },              // a second hash table
        [](TModule& m) { m.extra = Tagged(0x11, "?"); },                   // a section of no known kind
        [](TModule& m) { m.hashes.replace(12, 4, Be32(0x7ffffff0)); },      // an entry far past the messages
        [](TModule& m) { m.hashes.replace(12, 4, Be32(m.secondOffset() + 1)); }, // into the middle of a message
        [](TModule& m) { m.hashes.pop_back(); },                            // a table entry cut short
        [](TModule& m) { m.hashes.clear(); },                               // no entry at all
        [](TModule& m) { m.first.replace(1, 4, Be32(5)); },                 // UTF-16 of an odd length
        [](TModule& m) { m.first.replace(1, 4, Be32(0xfffffff0)); },        // a text longer than the module
        [](TModule& m) { m.second.pop_back(); },                            // the last message never ends
        [](TModule& m) { m.second[0] = '\x0b'; },                           // a field of no known kind
        [](TModule& m) { m.contexts.replace(0, 2, std::string(2, '\0')); }, // a context table of no slots
        [](TModule& m) { m.contexts.replace(2, 2, std::string("\x00\x09", 2)); }, // a slot past the table
        [](TModule& m) { m.contexts[6] = '\x7f'; },                         // a name past the table
        [](TModule& m) { m.contexts.pop_back(); },                          // a list that never ends
    };
    int i = 0;
    for (const auto& damage : damages) {
        TModule module;
        damage(module);
        EXPECT_FALSE(IsSoundLanguageModule(module.Bytes())) << "damage " << i;
        ++i;
    }
    std::string wrongMagic = TModule().Bytes();
    wrongMagic[3] = 'x';
    EXPECT_FALSE(IsSoundLanguageModule(wrongMagic));
    EXPECT_FALSE(IsSoundLanguageModule(kMagic));
    EXPECT_FALSE(IsSoundLanguageModule(""));
}

} // namespace
