#include "data/SystemCalculation.h"

#include "calc/FixtureUnits.h"
#include "calc/NumberFormat.h"
#include "calc/Units.h"
#include "data/SystemText.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace system_calc {

TSystemResult TCalculation::Run()
{
    m_result.sections.resize(m_n);
    m_lengthFactor = m_state.sizeUnit == 1 ? kMetresPerFoot : 1;
    m_headToPressure = kKPaPerMAq / PressureUnitKPa(m_settings.pressureUnit);
    m_calc = m_state.calc;
    // Any other method gives a loss of −1, which must never pass for a figure.
    m_methodOk = ParseInteger(m_state.methodText, m_calc.method) && m_calc.method >= 0 && m_calc.method <= 2;

    ParseRows();
    if (!BuildTree()) return std::move(m_result);
    SumDemand();
    if (!CheckDemandReachesEverySection()) return std::move(m_result);
    DesignFlows();
    if (m_settings.mode == TSystemMode::Budget) SizeByBudget();
    else SizeByLimits();
    Pressures();
    CriticalPathAndStatus();
    return std::move(m_result);
}

void TCalculation::RowError(size_t i, const std::string& text, int column)
{
    TSystemSectionResult& r = m_result.sections[i];
    if (!r.error.empty()) return;  // the first fault of a row is the one it shows
    r.error = LineText(m_texts, m_sections[i].line, text);
    r.errorColumn = column;
    ++m_result.errorCount;
}

// Reads one numeric cell: empty is 0; otherwise a finite number ≥ `low` (whole when asked).
bool TCalculation::ReadCell(size_t i, TSystemColumn column, double& value, bool& bad, double low, bool whole)
{
    const std::string& text = m_sections[i].Field(column);
    value = 0;
    if (IsBlank(text)) return true;
    int problem = 0;
    if (!ParseNumber(text, value) || !std::isfinite(value)) problem = kTextNotNumber;
    else if (value < low) problem = low == 0 ? (whole ? kTextNotCount : kTextNegative) : kTextNotNumber;
    else if (whole && value != std::floor(value)) problem = kTextNotCount;
    if (!problem) return true;
    value = 0;
    bad = true;
    RowError(i, ColumnCaption(m_texts, column) + m_texts.Text(kTextColon) + m_texts.Text(problem) + " \"" +
                    Shortened(TrimBlanks(text)) + "\"",
             static_cast<int>(column));
    return false;
}

TCalculation::~TCalculation()
{
    if (m_reuse) m_reuse->memory.Data().rows.swap(m_rows);
}

void TCalculation::ParseRows()
{
    if (!m_reuse) {
        m_rows.resize(m_n);
        for (size_t i = 0; i < m_n; ++i) ParseRow(i);
        return;
    }
    // A kept row read without a fault: what it read depends on its cells and the memory's key.
    TSystemRowMemory::TData& memory = m_reuse->memory.Data();
    const TDemandSettings& demand = m_settings.demand;
    TSystemRowMemory::TData::TKey key{m_state.sizeUnit,       m_state.flowUnit,   demand.method,
                                      m_settings.fixtures.get(), demand.publicOccupancy, demand.inchStyle,
                                      m_settings.minValve,      m_settings.minTank, m_settings.pressureUnit,
                                      m_state.materialCode,     m_state.sizeNotation, m_state.sizes.size()};
    if (!(memory.key == key)) {
        memory.kept.clear();
        memory.key = std::move(key);
    }
    // The kept rows are read where they lie (the destructor hands them back); a row read
    // afresh starts from nothing, and is kept when it read without a fault.
    m_rows.swap(memory.rows);
    m_rows.resize(m_n);
    memory.kept.resize(m_n, 0);
    const std::vector<char>& unchanged = m_reuse->unchanged;
    for (size_t i = 0; i < m_n; ++i) {
        if (memory.kept[i] && i < unchanged.size() && unchanged[i]) {
            if (m_rows[i].blank) m_result.sections[i].blank = true;
            continue;
        }
        memory.kept[i] = 0;
        m_rows[i] = TParsed{};
        ParseRow(i);
        memory.kept[i] = m_result.sections[i].error.empty();
    }
}

void TCalculation::ParseRow(size_t i)
{
    const TSystemSection& s = m_sections[i];
    TParsed& p = m_rows[i];
    if (std::all_of(s.fields.begin(), s.fields.end(), IsBlank) && std::all_of(s.optional.begin(), s.optional.end(), IsBlank)) {
        p.blank = true;
        m_result.sections[i].blank = true;
        return;
    }

    // Demand cells, in column order.
    double units = 0;
    ReadCell(i, TSystemColumn::FixtureUnits, units, p.demandBad, 0);
    const std::string& curveText = s.Field(TSystemColumn::Curve);
    const std::string curve = LowerTrimmed(curveText);
    const bool valves = curve == "valve" || curve == "valves";
    if (!curve.empty() && !valves && curve != "tank" && curve != "tanks") {
        p.demandBad = true;
        RowError(i, m_texts.Text(kTextBadCurve) + " \"" + Shortened(TrimBlanks(curveText)) + "\"",
                 static_cast<int>(TSystemColumn::Curve));
    } else if (curve.empty() && units > 0 && MethodHasCurves()) {
        p.demandBad = true;
        RowError(i, m_texts.Text(kTextNoCurve), static_cast<int>(TSystemColumn::Curve));
    }
    p.ownValves = valves;
    (valves ? p.valveUnits : p.tankUnits) = units;
    ReadCell(i, TSystemColumn::Flow, p.flow, p.demandBad, 0);
    ParseOptionalCells(i);
    ParseFixedCells(i);

    // Pipe and fitting cells; lengths go to metres.
    ReadCell(i, TSystemColumn::Length, p.length, p.pressureBad, 0);
    ReadCell(i, TSystemColumn::Rise, p.rise, p.pressureBad, -kInf);
    for (size_t k = 0; k < kFittingKindCount; ++k)
        ReadCell(i, static_cast<TSystemColumn>(static_cast<size_t>(TSystemColumn::Elbow90) + k), p.counts[k],
                 p.pressureBad, 0, true);
    ReadCell(i, TSystemColumn::ExtraLength, p.extra, p.pressureBad, 0);
    p.length *= m_lengthFactor;
    p.rise *= m_lengthFactor;
    p.extra *= m_lengthFactor;
    ReadCell(i, TSystemColumn::DeviceLoss, p.device, p.pressureBad, 0);
    if (!IsBlank(s.Field(TSystemColumn::MinPressure))) {
        double value = 0;
        if (ReadCell(i, TSystemColumn::MinPressure, value, p.requiredBad, 0)) p.minPressure = value;
    }
}

void TCalculation::DesignFlows()
{
    const double flowFactor = UnitFactor(TQuantity::Flow, m_state.flowUnit);
    m_q.assign(m_n, 0);
    // Children first, so that fixture units past the curves are reported where the sum first
    // passes them, not again at every section above.
    std::vector<char> tooLargeBelow(m_n, 0);
    // The flow of a load on a curve, L/min, and as the sizing page shows it: the same for every
    // section with the same units on the same curve.
    std::unordered_map<std::pair<double, bool>, std::pair<double, double>, TFlowHash> curveFlows;
    for (size_t k = m_order.size(); k-- > 0;) {
        const size_t i = m_order[k];
        TSystemSectionResult& r = m_result.sections[i];
        const int up = m_rows[i].parent;
        if (tooLargeBelow[i]) {
            r.demandKnown = false;
            if (up >= 0) tooLargeBelow[static_cast<size_t>(up)] = 1;
            continue;
        }
        if (!r.demandKnown) continue;
        r.valveCurve = ValveCurve(r);
        r.twoCurves = MethodHasCurves();
        double flow = r.continuousFlow;
        const double units = r.valveUnits + r.tankUnits;
        if (units > 0) {
            const bool curves = m_settings.demand.method == TDemandMethod::Curves;
            const auto known = curves ? curveFlows.find({units, r.valveCurve}) : curveFlows.end();
            double litres = 0, shown = 0;
            if (known != curveFlows.end()) {
                std::tie(litres, shown) = known->second;
            } else {
                if (curves) litres = FixtureUnitsToFlow(units, r.valveCurve);
                else if (!MethodLitresPerMinute(i, litres)) litres = -1;
                // The flow of the load as the sizing page shows a load curve's (three significant
                // digits), under every method, so that this figure and `size --fixture-units` or
                // `size --fixtures` agree.
                shown = litres / kLitresPerMinute * flowFactor;
                if (litres >= 0) ParseNumber(FormatSignificant(litres / kLitresPerMinute * flowFactor, 3), shown);
                if (curves) curveFlows.emplace(std::pair{units, r.valveCurve}, std::pair{litres, shown});
            }
            if (litres < 0) {
                r.demandKnown = false;
                if (up >= 0) tooLargeBelow[static_cast<size_t>(up)] = 1;
                RowError(i, m_texts.Text(kTextTooLarge), static_cast<int>(TSystemColumn::FixtureUnits));
                continue;
            }
            flow += shown;
        }
        // A fixed design flow replaces this section's demand; the sums above it stand.
        if (!std::isnan(m_rows[i].designFlow)) flow = m_rows[i].designFlow;
        r.designFlow = flow;
        const double Q = flowFactor > 0 ? flow / flowFactor : 0;
        if (!std::isfinite(Q) || !(Q > 0)) {
            r.demandKnown = false;
            RowError(i, m_texts.Text(kTextOutOfRange));
            continue;
        }
        m_q[i] = Q;
    }
}

void TCalculation::SizeByLimits()
{
    for (size_t i = 0; i < m_n; ++i) {
        TSystemSectionResult& r = m_result.sections[i];
        if (r.blank || !r.demandKnown) continue;
        r.allowableRate = kNaN;
        if (m_rows[i].fixedSize >= 0 && m_methodOk) {
            r.sizeIndex = m_rows[i].fixedSize;
            CheckFixedSize(i);
            continue;
        }
        const TSizeResult size = m_methodOk ? Chosen(m_q[i]) : TSizeResult{};
        if (size.outcome != TSizeOutcome::Chosen) {
            RowError(i, m_texts.Text(kTextNoSizeFits));
            continue;
        }
        // A roughness the formula cannot take gives NaN: no size is chosen from it.
        const double rate = Rate(size.chosen, m_q[i]);
        if (rate >= 0 && std::isfinite(rate)) r.sizeIndex = size.chosen;
        else RowError(i, m_texts.Text(kTextOutOfRange));
    }
}

double TCalculation::Rate(int size, double q)
{
    const auto [it, added] = m_rates.try_emplace({size, q});
    if (added) it->second = FrictionLoss(m_state.sizes[static_cast<size_t>(size)].innerMetres, q, m_calc);
    return it->second;
}

const TSizeResult& TCalculation::Chosen(double q)
{
    const auto [it, added] = m_chosen.try_emplace(q);
    if (added) it->second = ChooseSize(m_state, q);
    return it->second;
}

const std::string& TCalculation::SizeLabel(int size)
{
    const auto [it, added] = m_labels.try_emplace(size);
    if (added)
        it->second = SizeDisplayLabel(m_state.sizes[static_cast<size_t>(size)].label, m_state.materialCode,
                                      m_state.sizeUnit, m_state.sizeNotation);
    return it->second;
}

double TCalculation::EquivalentMetres(size_t i, int size) const
{
    if (size < 0) return 0;
    const double D = m_state.sizes[static_cast<size_t>(size)].innerMetres;
    double ld = 0;
    for (size_t k = 0; k < kFittingKindCount; ++k) ld += m_rows[i].counts[k] * m_settings.ratios[k];
    return ld * D;
}

void TCalculation::Pressures()
{
    const double velocityFactor = UnitFactor(TQuantity::Velocity, m_state.velocityUnit);
    const double lossFactor = UnitFactor(TQuantity::Loss, m_state.lossUnit);
    const double staticLimit = StaticLimit();
    for (size_t i : m_order) {
        const TParsed& p = m_rows[i];
        TSystemSectionResult& r = m_result.sections[i];
        if (r.sizeIndex >= 0) {
            const double D = m_state.sizes[static_cast<size_t>(r.sizeIndex)].innerMetres;
            const double rate = Rate(r.sizeIndex, m_q[i]);  // mmAq/m
            const double equivalent = EquivalentMetres(i, r.sizeIndex);
            r.sizeLabel = SizeLabel(r.sizeIndex);
            r.velocity = FlowVelocity(D, m_q[i]) * velocityFactor;
            r.lossRate = rate * lossFactor;
            r.equivalentLength = (equivalent + p.extra) / m_lengthFactor;
            r.sectionLoss = rate * FrictionMetres(i, r.sizeIndex) / 1000 * m_headToPressure + p.device;
        }
        // Lengths and counts near the end of the number range overflow: such a row shows
        // no figure rather than an infinite one.
        const bool finite = std::isfinite(r.velocity) && std::isfinite(r.lossRate) && std::isfinite(r.equivalentLength) &&
                            std::isfinite(r.sectionLoss) && r.lossRate >= 0;
        if (r.sizeIndex >= 0 && !finite && !p.pressureBad) RowError(i, m_texts.Text(kTextOutOfRange));
        const int up = p.parent;
        const TSystemSectionResult* feeder = up >= 0 ? &m_result.sections[static_cast<size_t>(up)] : nullptr;
        const bool startKnown = up == kRoot || (feeder && feeder->pressureKnown);
        const double start = StartPressure(i, feeder ? feeder->endPressure : m_settings.supply);
        if (startKnown && r.sizeIndex >= 0 && finite && !p.pressureBad) {
            r.endPressure = start - r.sectionLoss - p.rise * m_headToPressure;
            r.pressureKnown = std::isfinite(r.endPressure);
            if (!r.pressureKnown) RowError(i, m_texts.Text(kTextOutOfRange));
        }
        if (r.hasRequired && r.pressureKnown && !p.requiredBad) r.margin = r.endPressure - r.required;
        StaticPressure(i, staticLimit);
    }
}

// The section with the least margin (the first of the table among equals), the path to it,
// and the status of the whole, in one pass over the rows.
void TCalculation::CriticalPathAndStatus()
{
    bool notSized = false, negative = false, flagged = false;
    for (size_t i = 0; i < m_n; ++i) {
        const TSystemSectionResult& r = m_result.sections[i];
        if (r.blank) continue;
        const bool requiredBad = m_rows[i].requiredBad;
        if (r.hasRequired && r.pressureKnown && !requiredBad &&
            (m_result.critical < 0 || r.margin < m_result.sections[static_cast<size_t>(m_result.critical)].margin))
            m_result.critical = static_cast<int>(i);
        // A path the supply cannot serve still has its sizes and a (negative) margin.
        const bool figuresWhole = r.error.empty() || (i < m_cannotServe.size() && m_cannotServe[i]);
        notSized = notSized || !figuresWhole || r.sizeIndex < 0 || !r.pressureKnown || (r.hasRequired && requiredBad);
        flagged = flagged || !r.flag.empty();
        negative = negative || (r.hasRequired && r.margin < 0);
    }
    for (int i = m_result.critical; i >= 0; i = m_rows[static_cast<size_t>(i)].parent) {
        m_result.path.push_back(static_cast<size_t>(i));
        m_result.sections[static_cast<size_t>(i)].onCriticalPath = true;
    }
    std::reverse(m_result.path.begin(), m_result.path.end());
    m_result.status = !m_settled ? TSystemStatus::NotSettled
                      : notSized ? TSystemStatus::NotSized
                      : negative ? TSystemStatus::NegativeMargin
                      : flagged  ? TSystemStatus::Flagged
                                 : TSystemStatus::Ok;
}

} // namespace system_calc

using system_calc::TCalculation;


TSystemRowMemory::TSystemRowMemory() : m_data(std::make_unique<TData>()) {}

TSystemRowMemory::~TSystemRowMemory() = default;

TSystemResult SizeSystem(const std::vector<TSystemSection>& sections, const TSizingState& state,
                         const TSystemSettings& settings, const TReporter& texts, const TSystemReuse* reuse)
{
    return TCalculation(sections, state, settings, texts, reuse).Run();
}

TSystemRowTexts SystemRowTexts(const TSystemSectionResult& r)
{
    TSystemRowTexts t;
    if (r.blank) return t;
    auto number = [](double value) { return std::isfinite(value) ? FormatSignificant(value, 4, false, true) : ""; };
    if (r.demandKnown) {
        t.valveUnits = GeneralNumberText(r.valveUnits);
        t.tankUnits = GeneralNumberText(r.tankUnits);
        // A method without curves (GB, DIN) leaves the column empty.
        if (r.twoCurves && (r.valveUnits > 0 || r.tankUnits > 0)) t.curve = r.valveCurve ? "valve" : "tank";
        t.designFlow = number(r.designFlow);
    }
    if (r.sizeIndex >= 0) {
        t.size = r.sizeLabel;
        t.velocity = number(r.velocity);
        t.lossRate = number(r.lossRate);
        t.equivalentLength = number(r.equivalentLength);
        t.sectionLoss = number(r.sectionLoss);
    }
    if (r.pressureKnown) t.endPressure = number(r.endPressure);
    if (r.staticKnown) t.staticPressure = number(r.staticPressure);
    if (r.hasRequired && std::isfinite(r.required)) t.required = number(r.required);
    if (r.hasRequired && r.pressureKnown && std::isfinite(r.margin)) t.margin = number(r.margin);
    if (std::isfinite(r.allowableRate)) t.allowableRate = number(r.allowableRate);
    return t;
}
