// quillaby-cli: the calculation core from the command line, for scripts and checks.
#include "cli/CliReporter.h"
#include "cli/Commands.h"
#include "data/StyleStore.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <iostream>

namespace {

size_t CharacterCount(const std::string& text)
{
    size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

} // namespace

std::string PadLeft(const std::string& text, size_t width)
{
    const size_t n = CharacterCount(text);
    return n >= width ? text : std::string(width - n, ' ') + text;
}

std::string PadRight(const std::string& text, size_t width)
{
    const size_t n = CharacterCount(text);
    return n >= width ? text : text + std::string(width - n, ' ');
}

namespace {

int Run(CLI::App& app, int argc, char** argv)
{
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {
        return app.exit(e);
    } catch (const CLI::RuntimeError& e) {
        return e.get_exit_code();
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return kExitUsage;
    }
    return kExitOk;
}

} // namespace

int main(int argc, char** argv)
{
    int status = kExitFiles;
    try {
        CLI::App app{"Quillaby: water-supply pipe sizing from the command line", "quillaby-cli"};
        app.require_subcommand(1);
        AddLossesCommand(app);
        AddSizeCommands(app);
        AddEvalCommand(app);
        AddStylesCommand(app);
        AddBatchCommand(app);
        AddSystemCommand(app);
        AddSheetCommand(app, argc, argv);
        status = Run(app, argc, argv);
    } catch (const std::exception& e) {
        // Whatever goes wrong, a script sees a status and a reason, never a signal.
        std::cerr << "quillaby-cli: " << e.what() << "\n";
        status = kExitFiles;
    } catch (...) {
        std::cerr << "quillaby-cli: unexpected failure\n";
        status = kExitFiles;
    }
    try {
        TCliReporter reporter;
        ReportSetAsideSettings(reporter);
    } catch (...) {
    }
    return status;
}
