#include "cli/Session.h"

#include "calc/NumberFormat.h"
#include "cli/Commands.h"
#include "cli/ProgramStyles.h"
#include "data/StyleApply.h"
#include "data/TextFile.h"
#include "entry/Evaluator.h"
#include "platform/Utf8.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

// The styles the commands choose from. The desktop program loads them from the registry
// copy or the files beside it; this reads the file the user names.
bool LoadCliStyles(const std::string& path, const TPipeCatalogue& catalogue, TStyleList& styles, TReporter& reporter)
{
    std::vector<std::string> fields;
    if (!ReadTokens(path, fields, TTokenSource::File, reporter)) {
        reporter.Error("The style file " + path + " cannot be read or holds no style.");
        return false;
    }
    switch (ParseStyles(fields, catalogue, TCalcParameters{}, styles)) {
    case TParseOutcome::Complete: break;
    case TParseOutcome::BadStyleNumber:
        reporter.Error(reporter.Text(513) + "\n" + reporter.Text(502));
        return false;
    case TParseOutcome::Broken:
        reporter.Error("The style file " + path + " is broken: a record runs past the end of the file.");
        return false;
    }
    if (styles.empty()) {
        reporter.Error(reporter.Text(503));
        return false;
    }
    return true;
}

} // namespace

[[noreturn]] void Fail(const std::string& message, int status)
{
    std::cerr << message << "\n";
    throw CLI::RuntimeError(status);
}

std::istream& OpenInput(const std::string& path, std::ifstream& file)
{
    if (path == "-") return std::cin;
    file.open(path, std::ios::binary);
    if (!file) Fail("The file " + path + " cannot be opened for reading.", kExitFiles);
    return file;
}

// Loads everything and applies the chosen style with an empty flow field, as a style change does.
void Prepare(const TSizeOptions& o, TSession& s)
{
    const std::string path = o.catalogue.empty() ? JoinPath(ProgramFolder(), "Quillaby.dat") : o.catalogue;
    LoadCatalogueFile(path, s.catalogue, s.reporter);
    if (s.catalogue.empty()) Fail("The pipe catalogue " + path + " cannot be read or holds no material.", kExitFiles);
    int style = o.style;
    if (o.styles.empty()) {
        int remembered = 0;
        if (!LoadProgramStyles(s.catalogue, s.styles, remembered, s.reporter)) throw CLI::RuntimeError(kExitFiles);
        if (!o.styleGiven) style = remembered;
    } else if (!LoadCliStyles(o.styles, s.catalogue, s.styles, s.reporter)) {
        throw CLI::RuntimeError(kExitFiles);
    }
    if (style < 0 || static_cast<size_t>(style) >= s.styles.size())
        Fail("There is no style " + std::to_string(style) + "; there are " + std::to_string(s.styles.size()) +
                 " (numbered from 0).",
             kExitFiles);
    if (!ApplyStyle(s.state, s.styles, style, s.catalogue, "").applied)
        Fail("Style " + std::to_string(style) + " holds a value that is not a number or is out of range.", kExitFiles);
}

void AddCommonOptions(CLI::App* sub, TSizeOptions& o)
{
    sub->add_option("--styles", o.styles,
                    "Style file (default: the styles the program starts with, from the settings or the files beside it)");
    sub->add_option("--style", o.style, "Style to apply, numbered from 0 (default: 0 with --styles, else the "
                                        "style selected in the program)")
        ->each([&o](const std::string&) { o.styleGiven = true; });
    sub->add_option("--catalogue", o.catalogue, "Catalogue file (default: Quillaby.dat beside the program)");
}

TSizing RunSizing(const TSizeOptions& o, TSession& s)
{
    TSizing r;
    TExpressionEvaluator evaluator;
    if (!o.fixtureUnits.empty()) {
        r.fixtureUnits = ValidUtf8(o.fixtureUnits);  // echoed when it does not evaluate
        const std::string value = evaluator.Evaluate(o.fixtureUnits);
        if (value.empty()) return r;
        r.fixtureUnits = value;  // the general number form, unchanged
        double fu = 0;
        if (!ParseNumber(value, fu)) return r;
        s.state.ClearResults();
        const TFixtureResult f = FlowFromFixtureUnits(s.state, fu, o.valves);
        if (f.tooLarge) r.message = s.reporter.Text(501);
        if (!f.sized) return r;
        r.flow = f.flowText;
        r.size = f.size;
    } else {
        if (o.flow.empty()) return r;
        const std::string value = evaluator.Evaluate(o.flow);
        if (value.empty()) return r;
        r.flow = ValidUtf8(o.flow);
        if (o.flow != value) {
            double v = 0;
            ParseNumber(value, v);
            r.flow = v == 0 ? "0" : FormatSignificant(v, 10, false, false);
        }
        r.size = SizeFlow(s.state, r.flow);
    }
    if (r.size.outcome == TSizeOutcome::NotFound) r.message = s.reporter.Text(509);
    return r;
}

