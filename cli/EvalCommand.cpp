#include "cli/Commands.h"

#include "entry/Evaluator.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

// eval [--json] [--] TEXT...: one evaluator for all texts, so "x=2" "x*3" gives 2 and 6.
// A failed evaluation prints an empty line (or "" in the JSON array) and is not an error.
void AddEvalCommand(CLI::App& app)
{
    struct Options {
        std::vector<std::string> texts;
        bool json = false;
    };
    auto options = std::make_shared<Options>();

    CLI::App* sub = app.add_subcommand(
        "eval", "Evaluate expressions as the flow and fixture-unit fields do; put -- before a text that starts with \"-\"");
    sub->add_flag("--json", options->json, "Print a JSON array of the results");
    sub->add_option("TEXT", options->texts, "Expressions, evaluated in turn")->required();
    sub->callback([options] {
        TExpressionEvaluator evaluator;
        std::vector<std::string> results;
        results.reserve(options->texts.size());
        for (const std::string& text : options->texts) results.push_back(evaluator.Evaluate(text));
        if (options->json) {
            std::cout << nlohmann::json(results).dump() << '\n';
        } else {
            for (const std::string& result : results) std::cout << result << '\n';
        }
    });
}
