#pragma once
// The calculation behind SizeSystem, shared by the files that hold its steps (the section
// loop, the tree and its demand, budget mode). Not part of the data library's interface.
#include "data/SystemSizing.h"
#include "data/TableText.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <map>
#include <unordered_map>
#include <string_view>
#include <utility>

namespace system_calc {

constexpr double kMetresPerFoot = 0.3048;
constexpr double kLitresPerMinute = 60000;  // L/min per m³/s
constexpr double kKPaPerMAq = 9.80665;
constexpr int kMaxRounds = 20;
constexpr size_t kMaxTreeErrors = 100;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

constexpr int kRoot = -1;     // fed by the supply
constexpr int kNoParent = -2; // its id or its from is unsound: not part of the tree

// What the calculation reads from one section, in the units it computes with.
struct TParsed {
    bool blank = false;
    double valveUnits = 0, tankUnits = 0;  // own fixture units, on the row's curve
    double flow = 0;                       // own continuous flow, flow unit
    double length = 0, rise = 0, extra = 0;  // m
    std::array<double, kFittingKindCount> counts{};
    double device = 0;           // pressure unit
    double minPressure = kNaN;   // pressure unit; NaN: the default
    bool ownValves = false;      // the row's own fixture units are on the valve curve
    bool demandBad = false;      // a fixture-unit, curve or flow cell did not read
    bool pressureBad = false;    // a length, rise, fitting, device or extra cell did not read
    bool requiredBad = false;    // min_pressure did not read
    double largestFlow = 0, sumFlow = 0;  // own fixtures' flows as the method's bounds need them, L/s
    double designFlow = kNaN;             // design_flow, flow unit; NaN: the computed demand
    int fixedSize = -1;                   // index of the size cell's size; -1: chosen
    double prv = kNaN;                    // set pressure of a valve at the start, pressure unit; NaN: none
    double boost = 0;                     // pressure a pump at the start adds, pressure unit
    int parent = kNoParent;
};

} // namespace system_calc

// The rows a calculation read, by index, and what they were read with.
struct TSystemRowMemory::TData {
    // What a row's reading depends on beyond its own cells: the units, the demand method, and
    // for the optional cells the fixture library, the occupancy, the default pressures and the
    // material's sizes. Rows are kept only while all of it stays the same.
    struct TKey {
        int sizeUnit = -1, flowUnit = -1;
        TDemandMethod method = TDemandMethod::Curves;
        const TFixtureLibrary* library = nullptr;
        bool publicOccupancy = true, inchStyle = false;
        double minValve = 0, minTank = 0;
        TPressureUnit pressureUnit = TPressureUnit::KPa;
        std::string materialCode;
        TSizeNotation notation = TSizeNotation::Jis;
        size_t sizes = 0;
        bool operator==(const TKey&) const = default;
    };
    TKey key;
    std::vector<system_calc::TParsed> rows;
    std::vector<char> kept;  // rows[i] holds what row i read
    // rows[i] is read in place by the next calculation, which hands the vector back when it
    // ends. The last tree built without a fault: every row's id, feeder and blankness, its
    // feeder's row and the order from the supply down.
    bool treeKept = false;
    std::vector<std::string> ids, froms;
    std::vector<char> blanks;
    std::vector<int> parents;
    std::vector<size_t> order;
};

namespace system_calc {

// A cheap hash of a flow or a load (and of a size or a curve with it), for the figures a
// calculation finds once for all the sections that share them. 0 and −0 hash alike.
struct TFlowHash {
    size_t operator()(double value) const
    {
        const uint64_t bits = value == 0 ? 0 : std::bit_cast<uint64_t>(value);
        return static_cast<size_t>((bits ^ (bits >> 31)) * 0xbf58476d1ce4e5b9u);
    }
    template <typename T>
    size_t operator()(const std::pair<T, double>& key) const { return operator()(key.second) ^ static_cast<size_t>(key.first); }
    template <typename T>
    size_t operator()(const std::pair<double, T>& key) const { return operator()(key.first) ^ static_cast<size_t>(key.second); }
};

class TCalculation {
public:
    TCalculation(const std::vector<TSystemSection>& sections, const TSizingState& state, const TSystemSettings& settings,
                 const TReporter& texts, const TSystemReuse* reuse = nullptr)
        : m_sections(sections), m_state(state), m_settings(settings), m_texts(texts), m_n(sections.size()),
          m_reuse(reuse)
    {
    }

    ~TCalculation();
    TCalculation(const TCalculation&) = delete;
    TCalculation& operator=(const TCalculation&) = delete;

    TSystemResult Run();

private:
    // A row's id and feeder as the tree reads them, trimmed.
    std::string_view Id(size_t i) const { return TrimmedView(m_sections[i].Field(TSystemColumn::Section)); }
    std::string_view From(size_t i) const { return TrimmedView(m_sections[i].Field(TSystemColumn::From)); }
    void ParseRows();
    void ParseRow(size_t i);
    bool ReadCell(size_t i, TSystemColumn column, double& value, bool& bad, double low, bool whole = false);
    // The fixtures and design_flow cells, and whether a typed fixture_units cell needs a curve
    // under the method (SystemFixtures.cpp).
    void ParseOptionalCells(size_t i);
    bool MethodHasCurves() const;
    bool ValveCurve(const TSystemSectionResult& r) const;
    // The method's flow of a section's summed units, L/min; false (with the row's message)
    // where the method gives none.
    bool MethodLitresPerMinute(size_t i, double& litres);
    // The size, prv and boost cells (SystemPressures.cpp).
    void ParseFixedCells(size_t i);
    // The pressure at a section's start from the pressure upstream of its pump and valve.
    double StartPressure(size_t i, double upstream) const;
    // Metres of pipe whose friction the section's loss counts: the straight pipe with its local
    // losses, the fittings and the extra length, times the loss factor.
    double FrictionMetres(size_t i, int size) const;
    // Flags a fixed size outside the style's limits (limits mode: the size's flow range).
    void CheckFixedSize(size_t i);
    // The highest static pressure a section's end may see, pressure unit.
    double StaticLimit() const;
    // The pressure at a section's end at no flow, with its flags; its feeder's is known.
    void StaticPressure(size_t i, double limit);
    void RowFlag(size_t i, int text);
    bool BuildTree();
    bool SameTreeAsKept();
    void KeepTree();
    void TreeError(size_t i, const std::string& text, int column);
    void SumDemand();
    bool CheckDemandReachesEverySection();
    void DesignFlows();
    void SizeByLimits();
    void SizeByBudget();
    double EquivalentMetres(size_t i, int size) const;
    // Figures that many sections share, each found once a calculation: the loss rate of a
    // flow in a size (mmAq/m), the size a flow takes, a size's label.
    double Rate(int size, double q);
    const TSizeResult& Chosen(double q);
    const std::string& SizeLabel(int size);
    // The pressures of every section down the tree, the static one too.
    void Pressures();
    void CriticalPathAndStatus();
    void RowError(size_t i, const std::string& text, int column = -1);

    const std::vector<TSystemSection>& m_sections;
    const TSizingState& m_state;
    const TSystemSettings& m_settings;
    const TReporter& m_texts;
    const size_t m_n;
    const TSystemReuse* m_reuse;
    std::vector<TParsed> m_rows;
    std::vector<size_t> m_order;  // parents before children
    std::vector<double> m_q;      // design flow, m³/s; 0 where unknown
    TCalcParameters m_calc;
    bool m_methodOk = false;
    bool m_settled = true;
    std::vector<char> m_cannotServe;  // budget mode: the row's only fault is a path the supply cannot serve
    double m_lengthFactor = 1;  // metres per length unit
    double m_headToPressure = 1; // pressure units per mAq
    TSystemResult m_result;
    // Hashed: a lookup for every section of a building must not walk a tree.
    std::unordered_map<std::pair<int, double>, double, TFlowHash> m_rates;
    std::unordered_map<double, TSizeResult, TFlowHash> m_chosen;
    std::map<int, std::string> m_labels;
};

} // namespace system_calc
