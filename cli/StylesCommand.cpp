// quillaby-cli styles: the selection styles the desktop program would start with.
#include "cli/CliReporter.h"
#include "cli/Commands.h"
#include "cli/ProgramStyles.h"
#include "data/TextFile.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>
#include <memory>

namespace {

void RunStyles(bool json)
{
    TCliReporter reporter;
    TPipeCatalogue catalogue;
    LoadCatalogue(ProgramFolder(), catalogue, reporter);
    TStyleList styles;
    int selected = 0;
    if (!LoadProgramStyles(catalogue, styles, selected, reporter)) throw CLI::RuntimeError(kExitFiles);

    nlohmann::json list = nlohmann::json::array();
    for (size_t i = 0; i < styles.size(); ++i) {
        const std::string summary = StyleSummaryText(styles[i], reporter.Text(89));
        if (json) {
            list.push_back({{"index", i}, {"name", styles[i].Name}, {"summary", summary}});
        } else {
            std::cout << (static_cast<int>(i) == selected ? "* " : "  ") << PadLeft(std::to_string(i), 2) << "  "
                      << PadRight(styles[i].Name, 42) << "  " << summary << "\n";
        }
    }
    if (json) std::cout << nlohmann::json{{"selected", selected}, {"styles", list}}.dump(2) << "\n";
}

} // namespace

void AddStylesCommand(CLI::App& app)
{
    auto json = std::make_shared<bool>(false);
    CLI::App* sub = app.add_subcommand("styles", "List the selection styles the program starts with (* = selected)");
    sub->add_flag("--json", *json, "Print JSON");
    sub->callback([json] { RunStyles(*json); });
}
