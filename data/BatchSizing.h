#pragma once
#include "calc/Sizing.h"
#include "data/Reporter.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// Sizing a table of pipe sections, one row at a time, with one style applied once
// beforehand. Each row holds a flow (the style's flow unit) or a fixture-unit count with
// its load curve, and optionally the section's length (m, or ft when the style shows sizes
// in inches). Rows are sized as they come and nothing is kept of them, so a table of any
// length takes the memory of one row; only the total of the losses over the lengths
// carries from row to row.

enum class TBatchColumn { Section, Flow, FixtureUnits, Curve, Length };
inline constexpr size_t kBatchColumnCount = 5;

// The column names a table may use, in TBatchColumn order: "section", "flow",
// "fixture_units", "curve", "length".
const std::array<const char*, kBatchColumnCount>& BatchColumnNames();

enum class TBatchStatus { Sized, NotFound, Error };

struct TBatchRow {
    size_t line = 0;
    // The input as read.
    std::string section, flow, fixtureUnits, curve, length;
    TBatchStatus status = TBatchStatus::Error;
    std::string message;     // why the row was not sized, in the active language
    std::string designFlow;  // flow unit
    std::string size;        // display label of the chosen size; the not-found text when none fits
    int sizeIndex = -1;
    std::string velocity, loss;  // the chosen size's, in the style's units
    std::string lengthLoss;      // loss over the length, head unit, plain digits; empty without a length
    double lengthLossValue = 0;  // the same as a number (head unit)
};

// The unit of a loss over a length, by the style's loss unit: Pa, mmAq, mAq, ftAq, ftAq,
// psi, kPa; and its factor per mmAq.
std::string HeadUnitLabel(int lossUnit);
double HeadUnitFactor(int lossUnit);
// "m" or "ft" by the style's size unit.
std::string LengthUnitLabel(int sizeUnit);

class TBatchSizer {
public:
    // `state` has the style applied; it is used as the sizing page uses it, one row at a time.
    TBatchSizer(TSizingState& state, const TReporter& texts) : m_state(state), m_texts(texts) {}

    // The first record names the columns (letter case and surrounding blanks ignored).
    // False with `error` when it names neither a flow nor a fixture-unit column, or names a
    // column twice; unknown names are collected in `unknown` and their fields ignored.
    bool SetHeader(const std::vector<std::string>& fields, std::string& error, std::vector<std::string>& unknown);

    // Sizes one record. Rows whose fields are all blank are skipped (false).
    bool SizeRow(size_t line, const std::vector<std::string>& fields, TBatchRow& row);

    // A record the CSV reader could not take apart counts as a row that was not sized.
    void Unreadable(size_t line, const std::string& message, TBatchRow& row);

    size_t RowCount() const { return m_rows; }
    size_t SizedCount() const { return m_sized; }
    size_t NotFoundCount() const { return m_notFound; }
    size_t ErrorCount() const { return m_errors; }
    bool AllSized() const { return m_sized == m_rows; }
    // Sum of the losses over the lengths of the sized rows, head unit.
    double TotalLengthLoss() const { return m_total; }
    std::string TotalLengthLossText() const;

private:
    void Fail(TBatchRow& row, int textNumber, const std::string& detail = "");
    std::string Quoted(const std::string& field) const;
    std::string Field(const std::vector<std::string>& fields, TBatchColumn column) const;

    TSizingState& m_state;
    const TReporter& m_texts;
    std::array<int, kBatchColumnCount> m_column{-1, -1, -1, -1, -1};
    size_t m_headerFields = 0;
    size_t m_rows = 0, m_sized = 0, m_notFound = 0, m_errors = 0;
    double m_total = 0;
};
