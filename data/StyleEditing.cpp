#include "data/StyleEditing.h"

#include "calc/NumberFormat.h"
#include "calc/Units.h"
#include "data/Reporter.h"
#include "data/StyleStore.h"

#include <cmath>
#include <utility>

namespace {

bool IsNumber(const std::string& text)
{
    double value = 0;
    return ParseNumber(text, value);
}

bool IsInteger(const std::string& text)
{
    int value = 0;
    return ParseInteger(text, value);
}

// Converts `text` in place from one unit of a quantity to another; false when it is not a
// number or either unit is not one of the table.
bool ConvertInPlace(std::string& text, TQuantity quantity, int oldUnit, int newUnit, int figures)
{
    if (!IsUnitIndex(quantity, oldUnit) || !IsUnitIndex(quantity, newUnit)) return false;
    return ConvertUnitValue(text, UnitFactor(quantity, oldUnit), UnitFactor(quantity, newUnit), figures, text);
}

std::string Replaced(std::string text, const std::string& what, const std::string& with)
{
    const size_t at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

} // namespace

std::string WithoutDoubleQuotes(std::string name)
{
    for (char& c : name)
        if (c == '"') c = '\'';
    return name;
}

bool HasStyleNamed(const TStyleList& styles, const std::string& name)
{
    for (const TSelectionStyle& s : styles)
        if (s.Name == name) return true;
    return false;
}

std::string ProposeStyleName(const TStyleList& styles, const std::string& word)
{
    // Among n + 1 numbers at least one is free.
    for (size_t n = 1;; ++n) {
        std::string name = word + " " + std::to_string(n);
        if (!HasStyleNamed(styles, name)) return name;
    }
}

TSelectionStyle NewEditorStyle(const std::string& name, const TPipeCatalogue& catalogue,
                               const TCalcParameters& current)
{
    TSelectionStyle s = NewStyle(name);
    // The velocities belong to the material the style names, whatever the catalogue lists first.
    s.RecVelocities = ComputeDefaultVelocities(catalogue, FindMaterial(catalogue, s.Material), 1, 0, current);
    return s;
}

void SwapStyles(TStyleList& styles, size_t i, size_t j)
{
    if (i == j || i >= styles.size() || j >= styles.size()) return;
    std::swap(styles[i], styles[j]);
}

bool DeleteStyle(TStyleList& styles, size_t i, int& current)
{
    if (styles.size() <= 1 || i >= styles.size()) return false;
    styles.erase(styles.begin() + static_cast<std::ptrdiff_t>(i));
    current = static_cast<int>(std::min(i, styles.size() - 1));
    return true;
}

bool ConvertUnitValue(const std::string& text, double factorOld, double factorNew, int figures, std::string& out)
{
    double value = 0;
    if (!ParseNumber(text, value)) return false;
    const double converted = value / factorOld * factorNew;
    if (!std::isfinite(converted)) return false;
    out = FormatSignificant(converted, figures, false, false);
    return true;
}

void ChangeLossUnit(TSelectionStyle& style, int newUnit)
{
    const int oldUnit = IndexOr(style.LossUnit, -1);
    style.LossUnit = std::to_string(newUnit);
    if (!IsNumber(style.LossLow) || !IsNumber(style.LossHigh)) return;
    std::string low = style.LossLow, high = style.LossHigh;
    if (ConvertInPlace(low, TQuantity::Loss, oldUnit, newUnit, 3) &&
        ConvertInPlace(high, TQuantity::Loss, oldUnit, newUnit, 3)) {
        style.LossLow = low;
        style.LossHigh = high;
    }
}

bool ChangeVelocityUnit(TSelectionStyle& style, int newUnit)
{
    const int oldUnit = IndexOr(style.VelocityUnit, -1);
    style.VelocityUnit = std::to_string(newUnit);
    if (!IsNumber(style.VelocityHigh) || !IsNumber(style.VelocityLow)) return false;
    std::string high = style.VelocityHigh, low = style.VelocityLow;
    if (!ConvertInPlace(high, TQuantity::Velocity, oldUnit, newUnit, 3) ||
        !ConvertInPlace(low, TQuantity::Velocity, oldUnit, newUnit, 3))
        return false;
    style.VelocityHigh = high;
    style.VelocityLow = low;
    for (std::string& v : style.RecVelocities)
        if (!ConvertInPlace(v, TQuantity::Velocity, oldUnit, newUnit, 2)) return false;
    return true;
}

void ChangeSizeUnit(TSelectionStyle& style, int newUnit)
{
    const int oldUnit = IndexOr(style.SizeUnit, 0);
    if (IsNumber(style.WallRoughness)) ConvertInPlace(style.WallRoughness, TQuantity::Size, oldUnit, newUnit, 3);
    style.SizeUnit = std::to_string(newUnit);
}

int DefaultVelocityMethod(const std::string& method) { return method == "1" ? 1 : 0; }

void ChooseMaterial(TSelectionStyle& style, const TPipeCatalogue& catalogue, size_t material,
                    const TCalcParameters& current)
{
    if (material >= catalogue.size()) return;
    const TPipeMaterial& m = catalogue[material];
    style.Coefficient = m.HwCoefficient;
    double roughness = 0;  // mm
    const int sizeUnit = IndexOr(style.SizeUnit, 0);
    if (ParseNumber(m.Roughness, roughness) && IsUnitIndex(TQuantity::Size, sizeUnit))
        style.WallRoughness = FormatSignificant(roughness * UnitFactor(TQuantity::Size, sizeUnit), 3, false, false);
    style.Material = m.Code;
    style.RecVelocities = ComputeDefaultVelocities(catalogue, material, DefaultVelocityMethod(style.Method),
                                                   IndexOr(style.VelocityUnit, 0), current);
}

std::array<std::string, 11> TemperatureEntries(const std::string& tempUnit)
{
    static const std::array<std::string, 11> celsius = {"  0", " 10", " 20", " 30", " 40", " 50",
                                                        " 60", " 70", " 80", " 90", "100"};
    static const std::array<std::string, 11> fahrenheit = {" 32", " 50", " 68", " 86", "104", "122",
                                                           "140", "158", "176", "194", "212"};
    return tempUnit == "0" ? celsius : fahrenheit;
}

int IndexOr(const std::string& text, int fallback)
{
    int value = 0;
    return ParseInteger(text, value) ? value : fallback;
}

int TakeStyleValues(const TSelectionStyle& style, TSizingState& state)
{
    state.materialCode = style.Material;
    if (!ParseNumber(style.Coefficient, state.calc.coefficient)) return 306;
    if (!ParseNumber(style.WallRoughness, state.calc.roughness)) return 307;
    for (const auto& [text, value] : {std::pair{&style.LossHigh, &state.lossHigh}, std::pair{&style.LossLow, &state.lossLow},
                                      std::pair{&style.VelocityLow, &state.velocityLow},
                                      std::pair{&style.VelocityHigh, &state.velocityHigh}})
        if (!ParseNumber(*text, *value)) return 308;
    if (!ParseInteger(style.TempIndex, state.calc.tempIndex)) return 308;
    if (!ParseInteger(style.SelectType, state.selectType)) return 308;
    state.useHighVelocity = style.CheckHigh == "1";
    state.useLowVelocity = style.CheckLow == "1";
    return 0;
}

bool ExportStyles(const std::string& path, const TStyleList& working, std::string& configFolder,
                  TReporter& reporter)
{
    const std::vector<std::string> lines = BuildStyleLines(working);
    const bool written = WriteStyleLines(path, lines, TStyleDestination::File, configFolder, reporter);
    // The stored copy follows the exported list even when the file could not be written.
    WriteStyleLines(path, lines, TStyleDestination::Registry, configFolder, reporter);
    return written;
}

bool FirstRecordReads(const std::vector<std::string>& t)
{
    if (t.size() < 20) return false;
    for (size_t i : {0, 3, 7})
        if (!IsInteger(t[i])) return false;
    for (size_t i : {4, 5, 6, 8, 9, 10})
        if (!IsNumber(t[i])) return false;
    return true;
}

bool ImportStyles(const std::string& path, const TPipeCatalogue& catalogue, const TCalcParameters& current,
                  const TStyleList& fallback, TStyleList& working, TReporter& reporter)
{
    std::vector<std::string> t;
    bool imported = false;
    // A style file of thousands of styles is well under a megabyte: the reader refuses
    // anything over 64 MiB, as it reads, before it fills the memory.
    if (ReadTokens(path, t, TTokenSource::File, reporter) && FirstRecordReads(t)) {
        TStyleList read;
        switch (ParseStyles(t, catalogue, current, read)) {
        case TParseOutcome::Complete:
            imported = true;
            break;
        case TParseOutcome::BadStyleNumber:
            reporter.Error(reporter.Text(513) + "\n" + reporter.Text(502));
            reporter.Error(reporter.Text(503));
            break;
        case TParseOutcome::Broken:
            reporter.Error(reporter.Text(503));
            break;
        }
        if (imported) working = std::move(read);
    }
    if (imported) return true;
    working = fallback;
    reporter.Error(Replaced(reporter.Text(362), "%s", path));
    return false;
}
