#include "cli/ProgramStyles.h"

#include "cli/Commands.h"
#include "data/Reporter.h"
#include "data/StyleStore.h"
#include "platform/Registry.h"

#include <cstdlib>
#include <string>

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
