#include "chart/PressureProfile.h"

#include "calc/NumberFormat.h"
#include "data/BatchSizing.h"

#include <unordered_map>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

TPressureProfile BuildPressureProfile(const std::vector<TSystemSection>& sections, const TSystemResult& result,
                                      const TSystemSettings& settings, const TSizingState& state,
                                      const std::vector<size_t>& path, const QString& title)
{
    TPressureProfile p;
    p.title = title;
    p.pressureUnit = Q(PressureUnitLabel(settings.pressureUnit));
    p.lengthUnit = Q(LengthUnitLabel(state.sizeUnit));
    // A rise in the length unit as pressure: metres (feet when the sizes are inches) of water.
    const double perLength = (state.sizeUnit == 1 ? 0.3048 : 1.0) * 9.80665 / PressureUnitKPa(settings.pressureUnit);
    double distance = 0, pressure = settings.supply, still = settings.supply;
    for (size_t i : path) {
        if (i >= sections.size() || i >= result.sections.size()) break;
        const TSystemSectionResult& s = result.sections[i];
        if (!s.pressureKnown) break;
        double length = 0, rise = 0;
        if (!ParseNumber(sections[i].Field(TSystemColumn::Length), length) || !(length >= 0)) length = 0;
        if (!ParseNumber(sections[i].Field(TSystemColumn::Rise), rise)) rise = 0;
        TProfileStep step;
        step.section = Q(sections[i].Field(TSystemColumn::Section));
        step.start = distance;
        step.end = distance + length;
        step.pressureStart = pressure;
        step.pressureEnd = s.endPressure;
        step.staticStart = still;
        step.staticEnd = still - rise * perLength;
        const TSystemRowTexts t = SystemRowTexts(s);
        step.pressureText = Q(t.endPressure).trimmed();
        step.marginText = s.hasRequired ? Q(t.margin).trimmed() : QString();
        p.steps.push_back(step);
        distance = step.end;
        pressure = step.pressureEnd;
        still = step.staticEnd;
        p.hasRequired = s.hasRequired;
        p.required = s.required;
    }
    return p;
}

std::vector<size_t> PathTo(const std::vector<TSystemSection>& sections, size_t last)
{
    std::unordered_map<std::string, size_t> byId;
    for (size_t i = 0; i < sections.size(); ++i) byId.emplace(sections[i].Field(TSystemColumn::Section), i);
    std::vector<size_t> path;
    for (size_t at = last; at < sections.size() && path.size() <= sections.size();) {
        path.insert(path.begin(), at);
        const std::string& from = sections[at].Field(TSystemColumn::From);
        if (from.empty()) return path;
        const auto it = byId.find(from);
        if (it == byId.end()) break;
        at = it->second;
    }
    return {};  // an unknown feeder or a loop
}
