#include "cli/ProgramStyles.h"

#include "cli/Commands.h"
#include "data/Reporter.h"
#include "data/StyleStore.h"
#include "platform/Registry.h"

#include <climits>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

// The locale name the C library would use for messages: LC_ALL, LC_MESSAGES, then LANG.
std::string SystemLocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "";
}

} // namespace

std::string ProgramFolder()
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return ".";
    std::string path(buffer, static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

int ProgramLangIndex()
{
    TRegistry registry;
    TReporter::Default texts;
    int32_t lang = 0;
    if (registry.OpenKey(SettingsKey(texts), false) && registry.ReadInteger("Lang", lang)) return lang;
    const std::string locale = SystemLocaleName();
    if (locale.rfind("ja", 0) == 0) return 1;
    if (locale.rfind("zh_CN", 0) == 0 || locale.rfind("zh_Hans", 0) == 0) return 2;
    return 0;
}

bool LoadProgramStyles(const TPipeCatalogue& catalogue, TStyleList& styles, int& styleIndex, TReporter& reporter)
{
    styleIndex = 0;
    TRegistry registry;
    if (registry.OpenKey(SettingsKey(reporter), false)) {
        // The window reads STYNUM only when the values before it in its group read well.
        bool fixtureRow = true;
        int32_t stored = 0;
        if (registry.ReadBool("BTNDN", fixtureRow) && registry.ReadInteger("STYNUM", stored)) styleIndex = stored;
    }
    return LoadStylesAtStart(ProgramFolder(), ProgramLangIndex(), catalogue, TCalcParameters{}, styles, styleIndex,
                             reporter);
}
