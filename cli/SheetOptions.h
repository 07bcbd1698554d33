#pragma once
// The options of the calculation sheet, shared by quillaby-cli sheet and quillaby-sheet.
#include "cli/Session.h"

#include <string>

namespace CLI {
class App;
}

struct TSheetOptions : TSizeOptions {
    bool tanks = false;
    std::string batch;  // CSV table of sections: printed instead of the single flow
    std::string system; // system project: the whole system printed instead
    std::string pdf;    // the file to write
    std::string title;  // project title; default: the one the program remembers
};

// Adds the subcommand "sheet" with its options to `app` and returns it.
CLI::App* AddSheetOptions(CLI::App& app, TSheetOptions& o);

// Exactly one of --flow, --fixture-units (flush tanks unless --valves), --batch and --system; throws
// CLI::ValidationError otherwise.
void ValidateSheetOptions(CLI::App* sub);
