#pragma once
#include "calc/Sizing.h"
#include "data/Reporter.h"
#include "data/SectionDemand.h"

#include <array>
#include <cstddef>
#include <iosfwd>
#include <limits>
#include <memory>
#include <string>
#include <vector>

// Sizing a whole water-supply system: a tree of pipe sections from the supply to every
// fixture, one section a row. Fixture units are summed downstream and only then turned into
// a flow (the load curves are not linear, so flows are never added), every section is sized,
// and the pressure left at the far end of every section is checked against what its fixtures
// need. The section with the least margin is the critical one.
//
// The calculation works on a list of sections held in memory as typed, so a window can
// recompute it on every keystroke without reading a file again; a bad cell makes its own row
// (and the figures that depend on it) fail, never the rest of a sound tree.

// Columns of a section table, in the order a new table is written.
enum class TSystemColumn {
    Section,      // the section's id, unique
    From,         // id of the feeding section; empty: fed by the supply
    FixtureUnits, // fixture units at the far end
    Curve,        // "valve" or "tank": the load curve of those fixture units
    Flow,         // continuous demand at the far end, style's flow unit
    Length,       // pipe length, m (ft when the style's sizes are inches)
    Rise,         // height gained from start to end, length unit; negative: a drop
    Elbow90,      // the eight fitting counts, in TFittingKind order
    Elbow45,
    TeeRun,
    TeeBranch,
    GateValve,
    BallValve,
    GlobeValve,
    CheckValve,
    ExtraLength,  // further equivalent length, length unit
    DeviceLoss,   // meter, backflow preventer, filter: system pressure unit
    MinPressure,  // flowing pressure the far end needs, system pressure unit; empty: the default
};
inline constexpr size_t kSystemColumnCount = 18;

// Column names as a header spells them, in TSystemColumn order: "section", "from",
// "fixture_units", "curve", "flow", "length", "rise", "elbow90", "elbow45", "tee_run",
// "tee_branch", "gate_valve", "ball_valve", "globe_valve", "check_valve", "extra_length",
// "device_loss", "min_pressure".
const std::array<const char*, kSystemColumnCount>& SystemColumnNames();

// Columns a table may add; a table written without them stays as it was.
enum class TOptionalColumn {
    Fixtures,    // the fixtures at the far end: "key*count; key*count", keys of the fixture library
    DesignFlow,  // a fixed design flow for this section alone, style's flow unit
    Size,        // a fixed nominal size, as the catalogue (or the size column) names it
    Prv,         // a pressure-reducing valve at the section's start: its outlet set pressure, pressure unit
    Boost,       // a booster pump at the section's start: the pressure it adds, pressure unit
};
inline constexpr size_t kOptionalColumnCount = 5;

// "fixtures", "design_flow", "size", "prv", "boost".
const std::array<const char*, kOptionalColumnCount>& OptionalColumnNames();

// The number a message gives an optional cell at fault: after the fixed columns, in order.
constexpr int OptionalCellColumn(TOptionalColumn column)
{
    return static_cast<int>(kSystemColumnCount) + static_cast<int>(column);
}

// One section as typed: every field exactly as read or entered, parsed where it is used.
struct TSystemSection {
    size_t line = 0;  // line of the file (or row number of a window) that messages name
    std::array<std::string, kSystemColumnCount> fields;
    std::array<std::string, kOptionalColumnCount> optional;

    const std::string& Field(TOptionalColumn column) const { return optional[static_cast<size_t>(column)]; }
    std::string& Field(TOptionalColumn column) { return optional[static_cast<size_t>(column)]; }

    const std::string& Field(TSystemColumn column) const { return fields[static_cast<size_t>(column)]; }
    std::string& Field(TSystemColumn column) { return fields[static_cast<size_t>(column)]; }
};

// A system holds at most this many sections; a file with more fails to read.
inline constexpr size_t kMaxSystemSections = 200000;

struct TSectionTableRead {
    bool ok = false;
    std::string error;               // "line N: …" when the file cannot be used
    std::vector<std::string> notes;  // "line N: …" for unknown columns; they are ignored
};

// Reads a section table (CSV through the program's CSV reader): the first record names the
// columns (letter case and surrounding blanks ignored, any order); blank rows are skipped.
// Fails without a "section" column, with a column named twice, a record that breaks the
// quoting rules, a record with more fields than the header, or more than kMaxSystemSections
// sections. `sections` receives the rows in file order (it is emptied on failure).
TSectionTableRead ReadSectionTable(std::istream& in, const TReporter& texts, std::vector<TSystemSection>& sections);

// Writes a header of every column (the optional ones only where a section fills one) and one
// record per section: UTF-8 with a byte-order mark, CR LF line ends, fields quoted where they
// need it.
void WriteSectionTable(std::ostream& out, const std::vector<TSystemSection>& sections);

// Fittings whose equivalent length is a multiple of the pipe's inside diameter.
enum class TFittingKind { Elbow90, Elbow45, TeeRun, TeeBranch, GateValve, BallValve, GlobeValve, CheckValve };
inline constexpr size_t kFittingKindCount = 8;

// L/D of each fitting kind, in TFittingKind order.
using TFittingRatios = std::array<double, kFittingKindCount>;

// The published ratios: 30, 16, 20, 60, 8, 3, 340, 100.
TFittingRatios DefaultFittingRatios();

// The data file beside the program that holds the ratios the user may edit.
inline constexpr const char* kFittingRatiosFile = "Quillaby_fittings.dat";

// Reads "name, L/D" lines (";" comment lines, names as the count columns spell them) over
// `ratios`; kinds the file does not name keep their value. False with "line N: …" in `error`
// for an unknown name or a ratio that is not a number ≥ 0; `ratios` is then unchanged.
// Messages in the active language with `texts`, the program's English without.
bool ReadFittingRatios(std::istream& in, TFittingRatios& ratios, std::string& error);
bool ReadFittingRatios(std::istream& in, const TReporter& texts, TFittingRatios& ratios, std::string& error);

enum class TPressureUnit { KPa, Psi, MAq, MPa, Bar };
enum class TSystemMode { Limits, Budget };

// "kPa", "psi", "mAq", "MPa", "bar".
std::string PressureUnitLabel(TPressureUnit unit);
// Reads a label (letter case ignored), and "mH2O" as mAq; false when it names none of them.
bool ParsePressureUnit(const std::string& text, TPressureUnit& unit);
// kPa per unit: 1, 6.894757…, 9.80665 (1 mAq = 9.80665 kPa), 1000, 100.
double PressureUnitKPa(TPressureUnit unit);
// kPa for metric styles, psi when the style's sizes are inches.
TPressureUnit DefaultPressureUnit(const TSizingState& state);
// The required pressure of a fixture without its own, in `unit`: inch styles 103 kPa for
// flushometer valves and 55 kPa for tanks; metric styles 70 kPa and 30 kPa.
double DefaultRequiredPressure(const TSizingState& state, bool valves, TPressureUnit unit);

struct TSystemSettings {
    double supply = 0;  // pressure at the supply, pressure unit
    TPressureUnit pressureUnit = TPressureUnit::KPa;
    TSystemMode mode = TSystemMode::Limits;
    double minValve = 70, minTank = 30;  // default required pressures, pressure unit
    TFittingRatios ratios = DefaultFittingRatios();
    // The design-flow method and the fixture library that `fixtures` cells name (none: such
    // a cell is an error on its row). `fixturesName` names the library in messages.
    TDemandSettings demand;
    std::shared_ptr<const TFixtureLibrary> fixtures;
    std::string fixturesName = kFixtureLibraryFile;
    // The highest static pressure a section's end may see, pressure unit; NaN: the style's
    // default (80 psi for inch styles, 450 kPa for metric ones).
    double maxStatic = std::numeric_limits<double>::quiet_NaN();
    double localLoss = 0;   // local losses, % of each section's straight-pipe friction loss
    double lossFactor = 1;  // multiplies every section's friction loss
};

// The default highest static pressure of a style, kPa: 80 psi for inch styles, 450 kPa for
// metric ones.
double DefaultMaxStaticKPa(const TSizingState& state);

// Settings with the style's default pressure unit and default required pressures.
TSystemSettings DefaultSystemSettings(const TSizingState& state, double supply);

struct TSystemSectionResult {
    bool blank = false;  // every field blank: skipped, no figures
    // Demand: own plus everything downstream. Known once the tree is sound and no bad
    // fixture-unit, curve or flow cell lies at or below the section.
    bool demandKnown = false;
    double valveUnits = 0, tankUnits = 0;  // summed fixture units (the method's units: tankUnits
                                           // holds all of them where the method has no curves)
    double largestFlow = 0, sumFlow = 0;   // summed as the method's bounds need them, L/s
    double continuousFlow = 0;             // summed, flow unit
    bool valveCurve = false;               // any valve fixture units downstream
    bool twoCurves = true;                 // the method has a valve and a tank curve (curves, ipc)
    double designFlow = 0;                 // flow unit
    // Size: -1 when none was chosen (see `error`).
    int sizeIndex = -1;
    std::string sizeLabel;  // display label of the chosen size
    double velocity = 0;    // style's velocity unit
    double lossRate = 0;    // friction loss per length, style's loss unit
    double equivalentLength = 0;  // length unit
    double sectionLoss = 0;       // friction over length + equivalent length, + device loss; pressure unit
    // Pressure at the far end: known when this section and every one above it are sized and
    // their cells read.
    bool pressureKnown = false;
    double endPressure = 0;  // pressure unit
    bool hasRequired = false;  // own fixture units or flow: the far end needs a pressure
    double required = 0;       // pressure unit; NaN when its min_pressure cell does not read
    double margin = 0;         // endPressure − required; NaN unless both are known
    // Static pressure at the far end (no flow): known when the rises of the path read.
    bool staticKnown = false;
    double staticPressure = 0;  // pressure unit
    // Warnings that leave the figures standing ("line N: …", several joined by "; "): a
    // static pressure above the limit, a fixed size outside the style's limits, a
    // pressure-reducing valve set above its inlet.
    std::string flag;
    // Budget mode: the smallest allowable loss rate of the paths through this section
    // (style's loss unit); NaN in limits mode or when no path through it has one.
    double allowableRate = std::numeric_limits<double>::quiet_NaN();
    bool onCriticalPath = false;
    // Why the row has no figure or fails: "line N: …"; empty when it is sound. A row that is
    // only short of figures because of a fault above or below it carries no text.
    std::string error;
    // TSystemColumn of the offending cell (OptionalCellColumn for an optional one), -1 when
    // not one cell.
    int errorColumn = -1;
};

enum class TSystemStatus {
    Ok,              // every section sized, every margin ≥ 0
    NegativeMargin,  // sized everywhere, some margin below 0
    Flagged,         // sized everywhere, every margin ≥ 0, some row flagged
    NotSized,        // some row has an error or no size (no figures for it)
    NotSettled,      // budget mode: sizes still changed after 20 rounds
    TreeError,       // ids or links unsound: no figures at all
};

struct TSystemResult {
    TSystemStatus status = TSystemStatus::TreeError;
    std::vector<std::string> treeErrors;        // "line N: …", in file order of the lines
    std::vector<TSystemSectionResult> sections;  // one per input section, same order
    int critical = -1;                          // index of the section with the least margin
    std::vector<size_t> path;                   // supply → critical section, indices
    int rounds = 0;                             // budget mode: rounds run
    size_t errorCount = 0;                      // rows with an error text
};

// What a calculation read from the rows, kept for the next calculation of the same table:
// a window that recalculates at every edit then reads again only the rows the edit changed.
// Only rows that read without a fault are kept, and all of them are forgotten when anything
// else their reading depends on changes: the units, the demand method, the fixture library,
// the occupancy, the default pressures or the material's sizes.
class TSystemRowMemory {
public:
    TSystemRowMemory();
    ~TSystemRowMemory();
    TSystemRowMemory(const TSystemRowMemory&) = delete;
    TSystemRowMemory& operator=(const TSystemRowMemory&) = delete;
    struct TData;
    TData& Data() { return *m_data; }

private:
    std::unique_ptr<TData> m_data;
};

// A memory to use, and which rows hold the same cells (at the same index) as at the last
// calculation that used it: unchanged[i] for row i; rows past its end count as changed.
struct TSystemReuse {
    TSystemRowMemory& memory;
    const std::vector<char>& unchanged;
};

// Sizes the system with the style applied in `state` (its size table, ranges, method and
// units; `state` is only read). Texts of messages come from `texts` in the active language.
// With `reuse`, unchanged rows are taken as read before; the result is the same.
TSystemResult SizeSystem(const std::vector<TSystemSection>& sections, const TSizingState& state,
                         const TSystemSettings& settings, const TReporter& texts, const TSystemReuse* reuse = nullptr);

// What a row of results shows, each number by FormatSignificant (4 digits, padded);
// empty where the figure is not known.
struct TSystemRowTexts {
    std::string valveUnits, tankUnits, curve, designFlow, size, velocity, lossRate, equivalentLength,
        sectionLoss, endPressure, required, margin, allowableRate, staticPressure;
};
TSystemRowTexts SystemRowTexts(const TSystemSectionResult& result);
