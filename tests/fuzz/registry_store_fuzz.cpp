// The settings store on a real file: a file it can read is never changed by reading and keeps
// its values through a write; a file it cannot read ends up as `.bad`, byte for byte, and is
// reported once.
#include "FuzzSupport.h"

#include "platform/Registry.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    namespace fs = std::filesystem;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const fs::path folder = fuzz::ScratchFolder() / "store";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "registry.reg";
    fuzz::WriteBytes(file, bytes);
    TakeSetAsideSettingsFile();

    TRegistryData expected;
    const bool readable = ParseRegistryText(bytes, expected);
    const std::string key = "Software\\Norvane\\Quillaby";
    TRegistry registry(file.string());
    const bool exists = registry.KeyExists(key);
    if (readable) {
        FUZZ_CHECK(fuzz::ReadBytes(file) == bytes);
        FUZZ_CHECK(!fs::exists(file.string() + ".bad"));
        FUZZ_CHECK(TakeSetAsideSettingsFile().empty());
    } else {
        FUZZ_CHECK(!exists);
        FUZZ_CHECK(!fs::exists(file));
        FUZZ_CHECK(fuzz::ReadBytes(file.string() + ".bad") == bytes);
        FUZZ_CHECK(TakeSetAsideSettingsFile() == file.string() + ".bad");
        expected.clear();
    }

    // A write keeps every value that was there and adds its own.
    FUZZ_CHECK(registry.OpenKey(key, true));
    FUZZ_CHECK(registry.WriteInteger("Lang", 7));
    TRegistryData stored;
    FUZZ_CHECK(ParseRegistryText(fuzz::ReadBytes(file), stored));
    expected[key]["Lang"] = TRegistryValue{true, 7, {}};
    FUZZ_CHECK(FormatRegistryText(stored) == FormatRegistryText(expected));
    FUZZ_CHECK(TakeSetAsideSettingsFile().empty());
    return 0;
}
