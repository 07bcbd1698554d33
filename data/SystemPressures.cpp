// What sets the pressures of a system beyond its pipes: a fixed size, pressure-reducing
// valves and booster pumps, the static pressure at no flow and its limit, and the allowances
// for local losses.
#include "calc/NumberFormat.h"
#include "calc/Units.h"
#include "data/SystemCalculation.h"
#include "data/SystemText.h"

#include <algorithm>
#include <cmath>

namespace system_calc {

namespace {

constexpr double kInchMaxStaticPsi = 80;    // the plumbing code's highest static pressure
constexpr double kMetricMaxStaticKPa = 450; // GB 50015's zone limit at the lowest fixture (0.45 MPa)

} // namespace

void TCalculation::RowFlag(size_t i, int text)
{
    std::string& flag = m_result.sections[i].flag;
    if (flag.empty()) flag = LineText(m_texts, m_sections[i].line, m_texts.Text(text));
    else flag += "; " + m_texts.Text(text);
}

void TCalculation::ParseFixedCells(size_t i)
{
    const TSystemSection& s = m_sections[i];
    TParsed& p = m_rows[i];
    auto fail = [&](TOptionalColumn column, int text, const std::string& cell) {
        RowError(i, std::string(OptionalColumnNames()[static_cast<size_t>(column)]) + m_texts.Text(kTextColon) +
                        m_texts.Text(text) + " \"" + Shortened(TrimBlanks(cell)) + "\"",
                 OptionalCellColumn(column));
    };
    const std::string& sizeText = s.Field(TOptionalColumn::Size);
    if (!IsBlank(sizeText)) {
        // The catalogue's label or the label the size column shows ("25A", "1-1/4").
        const std::string wanted = LowerTrimmed(sizeText);
        for (size_t k = 0; k < m_state.sizes.size() && p.fixedSize < 0; ++k) {
            const std::string& label = m_state.sizes[k].label;
            if (LowerTrimmed(label) == wanted ||
                LowerTrimmed(SizeDisplayLabel(label, m_state.materialCode, m_state.sizeUnit, m_state.sizeNotation)) == wanted)
                p.fixedSize = static_cast<int>(k);
        }
        if (p.fixedSize < 0) {
            p.pressureBad = true;
            fail(TOptionalColumn::Size, kTextUnknownSize, sizeText);
        }
    }
    for (const auto& [column, value] : {std::pair{TOptionalColumn::Prv, &p.prv}, std::pair{TOptionalColumn::Boost, &p.boost}}) {
        const std::string& text = s.Field(column);
        if (IsBlank(text)) continue;
        double read = 0;
        if (ParseNumber(text, read) && std::isfinite(read) && read >= 0) {
            *value = read;
        } else {
            p.pressureBad = true;
            fail(column, kTextNotNumber, text);
        }
    }
}

double TCalculation::StartPressure(size_t i, double upstream) const
{
    // The pump lifts what reaches it; a valve after it holds the outlet at its set pressure.
    const TParsed& p = m_rows[i];
    const double lifted = upstream + p.boost;
    return std::isnan(p.prv) ? lifted : std::min(lifted, p.prv);
}

double TCalculation::FrictionMetres(size_t i, int size) const
{
    const TParsed& p = m_rows[i];
    return (p.length * (1 + m_settings.localLoss / 100) + p.extra + EquivalentMetres(i, size)) * m_settings.lossFactor;
}

void TCalculation::CheckFixedSize(size_t i)
{
    const size_t k = static_cast<size_t>(m_rows[i].fixedSize);
    const bool inRange = k < m_state.rangeHigh.size() && m_state.rangeLow[k] <= m_q[i] && m_q[i] <= m_state.rangeHigh[k];
    if (!inRange) RowFlag(i, kTextSizeOutsideLimits);
}

double TCalculation::StaticLimit() const
{
    return std::isnan(m_settings.maxStatic) ? DefaultMaxStaticKPa(m_state) / PressureUnitKPa(m_settings.pressureUnit)
                                            : m_settings.maxStatic;
}

void TCalculation::StaticPressure(size_t i, double limit)
{
    const TParsed& p = m_rows[i];
    TSystemSectionResult& r = m_result.sections[i];
    const int up = p.parent;
    const TSystemSectionResult* feeder = up >= 0 ? &m_result.sections[static_cast<size_t>(up)] : nullptr;
    if (p.pressureBad || (feeder && !feeder->staticKnown)) return;
    const double upstream = feeder ? feeder->staticPressure : m_settings.supply;
    // A valve that can never close down: kept as typed, so the pressure passes it.
    if (!std::isnan(p.prv) && p.prv > upstream + p.boost) RowFlag(i, kTextPrvAboveInlet);
    r.staticPressure = StartPressure(i, upstream) - p.rise * m_headToPressure;
    r.staticKnown = std::isfinite(r.staticPressure);
    if (r.staticKnown && r.staticPressure > limit) RowFlag(i, kTextNeedsZone);
}

} // namespace system_calc

double DefaultMaxStaticKPa(const TSizingState& state)
{
    return state.sizeUnit == 1 ? system_calc::kInchMaxStaticPsi * PressureUnitKPa(TPressureUnit::Psi) : system_calc::kMetricMaxStaticKPa;
}
