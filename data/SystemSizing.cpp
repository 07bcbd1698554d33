#include "data/SystemSizing.h"

#include <istream>
#include <ostream>

const std::array<const char*, kSystemColumnCount>& SystemColumnNames()
{
    static const std::array<const char*, kSystemColumnCount> names{
        "section", "from",       "fixture_units", "curve",     "flow",        "length",
        "rise",    "elbow90",    "elbow45",       "tee_run",   "tee_branch",  "gate_valve",
        "ball_valve", "globe_valve", "check_valve", "extra_length", "device_loss", "min_pressure"};
    return names;
}

TSectionTableRead ReadSectionTable(std::istream&, const TReporter&, std::vector<TSystemSection>& sections)
{
    sections.clear();
    return {};
}

void WriteSectionTable(std::ostream&, const std::vector<TSystemSection>&) {}

TFittingRatios DefaultFittingRatios() { return {30, 16, 20, 60, 8, 3, 340, 100}; }

bool ReadFittingRatios(std::istream&, TFittingRatios&, std::string&) { return false; }

std::string PressureUnitLabel(TPressureUnit unit)
{
    switch (unit) {
    case TPressureUnit::Psi: return "psi";
    case TPressureUnit::MAq: return "mAq";
    case TPressureUnit::KPa: break;
    }
    return "kPa";
}

bool ParsePressureUnit(const std::string&, TPressureUnit&) { return false; }
double PressureUnitKPa(TPressureUnit) { return 1; }
TPressureUnit DefaultPressureUnit(const TSizingState&) { return TPressureUnit::KPa; }
double DefaultRequiredPressure(const TSizingState&, bool, TPressureUnit) { return 0; }
TSystemSettings DefaultSystemSettings(const TSizingState&, double supply)
{
    TSystemSettings settings;
    settings.supply = supply;
    return settings;
}

TSystemResult SizeSystem(const std::vector<TSystemSection>& sections, const TSizingState&, const TSystemSettings&,
                         const TReporter&)
{
    TSystemResult result;
    result.sections.resize(sections.size());
    return result;
}

TSystemRowTexts SystemRowTexts(const TSystemSectionResult&) { return {}; }
