#include "cli/Commands.h"

#include <CLI/CLI.hpp>

// Placeholder until the command is written.
void AddStylesCommand(CLI::App&) {}
