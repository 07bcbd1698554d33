#pragma once
#include "data/FixtureLibrary.h"
#include "data/SectionDemand.h"
#include "data/SystemSizing.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QUndoStack;
struct TThemeColours;

// The rows of a section table. Rows are shared and never changed in place: an edit makes a
// new row, so an undo step keeps the table of its moment for the cost of one pointer a row.
using TSectionRowPtr = std::shared_ptr<const TSystemSection>;
using TSectionRows = std::vector<TSectionRowPtr>;

// The results the grid shows beside the inputs, in their order.
// The allowable loss rate is budget mode's own: the window hides it in limits mode.
enum class TResultColumn {
    FixtureUnits, DesignFlow, Size, Velocity, LossRate, AllowableRate, EquivalentLength, SectionLoss, EndPressure,
    Required, Margin, StaticPressure
};
inline constexpr int kResultColumnCount = 12;
// The input columns: the fixed ones in TSystemColumn order, then the optional ones in
// TOptionalColumn order (OptionalCellColumn), as a section table's file lists them.
inline constexpr int kInputColumnCount = static_cast<int>(kSystemColumnCount + kOptionalColumnCount);
inline constexpr int kFixturesColumn = OptionalCellColumn(TOptionalColumn::Fixtures);
inline constexpr int kGivenFlowColumn = OptionalCellColumn(TOptionalColumn::DesignFlow);
inline constexpr int kFixedSizeColumn = OptionalCellColumn(TOptionalColumn::Size);
inline constexpr int kPrvColumn = OptionalCellColumn(TOptionalColumn::Prv);
inline constexpr int kBoostColumn = OptionalCellColumn(TOptionalColumn::Boost);
inline constexpr int ResultColumn(TResultColumn column) { return kInputColumnCount + static_cast<int>(column); }

// The text of input column `column` of a section (the fixed fields, then the optional ones).
const std::string& CellOf(const TSystemSection& section, int column);
std::string& CellOf(TSystemSection& section, int column);
// The string number of an input column's caption.
int InputCaption(int column);
// True for a cell at fault (its background is the mark; the delegate hatches it besides).
inline constexpr int kFaultRole = Qt::UserRole + 1;

// What the calculation says about one row (its figures are in the result beside it).
struct TSectionView {
    int depth = 0;              // 0 for a section fed by the supply
    bool onPath = false;        // on the critical path
    bool critical = false;      // the critical section itself
    bool negative = false;      // its margin is below zero
    int badColumn = -1;         // an input column that does not read
    bool treeFault = false;     // a loop, an unknown or duplicate id: nothing is computed
    QString message;            // why the row is marked
    bool fixedSize = false;     // its size is given, not chosen
    bool givenFlow = false;     // its design flow is given, not computed
    bool staticHigh = false;    // its static pressure is above the limit
    bool sizeFlagged = false;   // its given size breaks the style's limits
    QString flag;               // warnings that leave its figures standing
};

// What the fixture and size cells are shown with: the library and the method whose units a
// fixture counts, the language of the fixtures' names, and the sizes of the style.
struct TSectionCellContext {
    std::shared_ptr<const TFixtureLibrary> fixtures;
    TDemandSettings demand;
    int language = 0;  // 0 English, 1 Japanese, 2 Chinese: which name of a fixture shows
    // The catalogue's label of every size and the label the style shows it by.
    std::vector<std::pair<QString, QString>> sizes;
    QString pressureUnit;  // the system's, as its captions name it
    bool operator==(const TSectionCellContext& other) const
    {
        return fixtures == other.fixtures && demand.method == other.demand.method &&
               demand.publicOccupancy == other.demand.publicOccupancy && demand.inchStyle == other.demand.inchStyle &&
               language == other.language && sizes == other.sizes &&
               pressureUnit == other.pressureUnit;
    }
};

// The section grid's model: one row a section, the input columns first, then the results.
// Every change of the inputs goes through the undo stack as one step.
class TSectionTable : public QAbstractTableModel {
    Q_OBJECT
public:
    TSectionTable(QUndoStack& undo, const TThemeColours& colours, QObject* parent = nullptr);

    static bool IsInputColumn(int column) { return column >= 0 && column < kInputColumnCount; }
    static bool IsFittingColumn(int column);
    // The columns the View menu shows and hides together.
    static bool IsOverrideColumn(int column) { return column == kGivenFlowColumn || column == kFixedSizeColumn; }
    static bool IsDeviceColumn(int column) { return column == kPrvColumn || column == kBoostColumn; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Column headings, inputs then results (units included).
    void SetHeadings(QStringList headings);

    const TSectionRows& Rows() const { return m_rows; }
    std::vector<TSystemSection> RowValues() const;
    QString Text(int row, int column) const;
    const TSectionView& View(int row) const;
    // Ids of the rows above `row` that have one: what its `from` may name.
    QStringList IdsAbove(int row) const;

    // Edits, each one undo step. `text` names the step in the Edit menu.
    void SetCell(int row, int column, const QString& value);
    // Writes a block of texts from (row, column) on: rows past the end are added, columns past
    // the inputs are dropped. False (nothing changes) when the block writes nothing.
    bool SetBlock(int row, int column, const std::vector<QStringList>& block);
    void InsertRows(int row, int count);
    void DeleteRows(const std::vector<int>& rows);
    // Moves the rows first..last by `delta` places; false when that leaves the table.
    bool MoveRows(int first, int last, int delta);
    // Copies the row and every row it feeds, directly or not, under new ids, below its
    // subtree. Returns the row of the copy, or −1.
    int DuplicateSubtree(int row);
    void ReplaceRows(const std::vector<TSystemSection>& rows, const QString& text);
    // The same rows with some replaced; the current row stays.
    void ReplaceRows(TSectionRows rows, const QString& text);

    // Without an undo step: the table of a project opened, or of an undo step.
    void SetRows(TSectionRows rows);
    // Without an undo step: some rows replaced in place (row, new row), as an undo step of an
    // edit of cells sets them.
    void SetRowsAt(const std::vector<std::pair<size_t, TSectionRowPtr>>& rows);

    // The calculation's outcome for every row (as many as rows; fewer clears the rest), and
    // its figures: `result` lives until the next call (null: none).
    void SetViews(std::vector<TSectionView> views, const TSystemResult* result);
    // The texts of the result columns of a row, in TResultColumn order.
    const std::array<QString, kResultColumnCount>& ResultTexts(int row) const;

    // The library, method, language and sizes the fixture and size cells are shown with.
    void SetCellContext(TSectionCellContext context);
    const TSectionCellContext& CellContext() const { return m_context; }
    // A fixtures cell as the grid shows it: "WC (tank) ×4, lavatory ×4" in the language of the
    // context; the text as typed when it does not read.
    QString FixturesText(const QString& cell) const;
    // The name of a fixture in the context's language.
    QString FixtureName(const TFixtureType& fixture) const;
    // The label a size cell is shown by (the catalogue's label or the text as typed).
    QString SizeText(const QString& cell) const;

signals:
    // The inputs changed (an edit, an undo, a project opened).
    void RowsEdited();
    // An edit wants row `row` shown and current.
    void FocusRow(int row);

private:
    QString FixturesTip(int row) const;
    void Push(TSectionRows after, const QString& text, int focus);
    QString TreeId(int row) const;

    QUndoStack& m_undo;
    const TThemeColours& m_colours;
    TSectionRows m_rows;
    std::vector<TSectionView> m_views;
    const TSystemResult* m_result = nullptr;
    // Figures are formatted when a row is shown, not for every row at every calculation.
    mutable std::vector<std::unique_ptr<std::array<QString, kResultColumnCount>>> m_texts;
    QFont m_bold;
    QStringList m_headings;
    TSectionCellContext m_context;
};

// What the method's summed units are called: fixture units, 给水当量 or design flows.
QString MethodUnitsCaption(TDemandMethod method);

// Splits tab-separated text (from a spreadsheet) into rows of cells. A cell in double
// quotes may hold tabs and line breaks, as spreadsheets write them. False when the text is
// larger than a paste may be.
bool SplitTabText(const QString& text, std::vector<QStringList>& rows);
// The cells as tab-separated text, quoting cells that hold a tab, a line break or a quote.
QString JoinTabText(const std::vector<QStringList>& rows);
