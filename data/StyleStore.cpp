#include "data/StyleStore.h"

#include "data/Reporter.h"
#include "data/TextFile.h"
#include "platform/Registry.h"

std::string SettingsKey(const TReporter& reporter) { return "Software" + reporter.Text(96); }

std::string StylesKey(const TReporter& reporter) { return SettingsKey(reporter) + "\\CFG"; }

bool ReadRegistryTokens(std::vector<std::string>& fields)
{
    TRegistry registry;
    TReporter::Default defaultTexts;
    // Reading creates nothing: a settings folder the user cannot write still gives its styles.
    if (!registry.OpenKey(StylesKey(defaultTexts), false)) return false;
    for (int k = 0;; ++k) {
        std::string line;
        // A row that is no string (only a hand-edited file has one) ends the rows as an
        // empty one does: the rows before it are the user's styles, and no fall-back file
        // is mixed in after them, which a later save would store.
        if (!registry.ReadString(std::to_string(k), line) || line.empty()) break;
        SplitFields(line, fields);
    }
    registry.CloseKey();
    return !fields.empty();
}

bool ReportSetAsideSettings(TReporter& reporter)
{
    const std::string bad = TakeSetAsideSettingsFile();
    if (bad.empty()) return false;
    std::string text = reporter.Text(610);
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, bad);
    reporter.Error(text);
    return true;
}

bool WriteStyleLines(const std::string& path, const std::vector<std::string>& lines, TStyleDestination destination,
                     std::string& configFolder, TReporter& reporter)
{
    if (destination == TStyleDestination::Registry) {
        std::vector<std::pair<std::string, std::string>> rows;
        for (const std::string& line : lines) {
            if (line.empty() || line[0] == ';') continue;
            rows.emplace_back(std::to_string(rows.size()), line);
        }
        TRegistry registry;
        return registry.ReplaceKey(StylesKey(reporter), rows);
    }

    const size_t slash = path.rfind('/');
    configFolder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    if (WriteTextFileAtomic(path, lines)) return true;
    reporter.Error(reporter.Text(527) + path + reporter.Text(528));
    return false;
}

std::string ReplacedStylesPath()
{
    const std::string store = DefaultRegistryPath();
    const size_t slash = store.rfind('/');
    return (slash == std::string::npos ? std::string() : store.substr(0, slash + 1)) + "replaced-styles.cfg";
}

bool KeepStoredStyles()
{
    TRegistry registry;
    TReporter::Default defaultTexts;
    std::vector<std::string> lines = BuildStyleLines({});  // the header of a style file
    const size_t header = lines.size();
    if (registry.OpenKey(StylesKey(defaultTexts), false)) {
        for (int k = 0;; ++k) {
            std::string line;
            if (!registry.ReadString(std::to_string(k), line) || line.empty()) break;
            lines.push_back(line);
        }
        registry.CloseKey();
    }
    if (lines.size() == header) return true;
    return WriteTextFileAtomic(ReplacedStylesPath(), lines);
}

bool LoadStylesAtStart(const std::string& programFolder, int langIndex, const TPipeCatalogue& catalogue,
                       const TCalcParameters& current, TStyleList& styles, int& styleIndex, TReporter& reporter)
{
    styles.clear();
    std::vector<std::string> fields;
    if (!ReadTokens({}, fields, TTokenSource::Registry, reporter) &&
        !ReadTokens(JoinPath(programFolder, reporter.Text(94)), fields, TTokenSource::File, reporter)) {
        // Chinese has a file of its own where it is installed; English stands in for it.
        if (langIndex == 2) ReadTokens(JoinPath(programFolder, "Quillaby_default_zh.cfg"), fields, TTokenSource::File, reporter);
        if (fields.empty()) {
            const char* defaults = langIndex == 1 ? "Quillaby_default_jp.cfg" : "Quillaby_default_en.cfg";
            ReadTokens(JoinPath(programFolder, defaults), fields, TTokenSource::File, reporter);
        }
    }
    if (fields.empty()) {
        reporter.Error(reporter.Text(503));
        reporter.Error(reporter.Text(575));
        return false;
    }
    switch (ParseStyles(fields, catalogue, current, styles)) {
    case TParseOutcome::Complete: break;
    case TParseOutcome::BadStyleNumber:
        reporter.Error(reporter.Text(513) + "\n" + reporter.Text(502));
        reporter.Error(reporter.Text(575));
        return false;
    case TParseOutcome::Broken:
        reporter.Error(reporter.Text(575));
        return false;
    }
    if (styleIndex < 0 || styleIndex >= static_cast<int>(styles.size())) styleIndex = 0;
    return true;
}
