#include "system/SectionTable.h"

#include "calc/NumberFormat.h"
#include "ui/Strings.h"
#include "ui/ThemeFile.h"

#include <QBrush>
#include <QFont>
#include <QPalette>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>
#include <map>
#include <set>

namespace {

// One step of the undo stack: the table before and after. Rows are shared, so both tables
// together cost a pointer a row.
class TRowsCommand : public QUndoCommand {
public:
    TRowsCommand(TSectionTable& table, TSectionRows before, TSectionRows after, const QString& text, int focus)
        : QUndoCommand(text), m_table(table), m_before(std::move(before)), m_after(std::move(after)), m_focus(focus)
    {
    }
    void undo() override { Restore(m_before); }
    void redo() override { Restore(m_after); }

private:
    void Restore(const TSectionRows& rows)
    {
        m_table.SetRows(rows);
        if (m_focus >= 0) emit m_table.FocusRow(std::min(m_focus, static_cast<int>(rows.size()) - 1));
    }
    TSectionTable& m_table;
    TSectionRows m_before, m_after;
    int m_focus;
};

// One step of the undo stack that replaced rows in place (an edit of cells): only those
// rows, before and after, so that a step of a building's table costs what it changed.
class TReplaceCommand : public QUndoCommand {
public:
    using TRowsAt = std::vector<std::pair<size_t, TSectionRowPtr>>;
    TReplaceCommand(TSectionTable& table, TRowsAt after, const QString& text, int focus)
        : QUndoCommand(text), m_table(table), m_after(std::move(after)), m_focus(focus)
    {
        for (const auto& [r, row] : m_after) m_before.emplace_back(r, table.Rows()[r]);
    }
    void undo() override { Restore(m_before); }
    void redo() override { Restore(m_after); }

private:
    void Restore(const TRowsAt& rows)
    {
        m_table.SetRowsAt(rows);
        if (m_focus >= 0) emit m_table.FocusRow(std::min(m_focus, m_table.rowCount() - 1));
    }
    TSectionTable& m_table;
    TRowsAt m_before, m_after;
    int m_focus;
};

const TSectionRowPtr& EmptyRow()
{
    static const TSectionRowPtr row = std::make_shared<const TSystemSection>();
    return row;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr int kId = static_cast<int>(TSystemColumn::Section);
constexpr int kFrom = static_cast<int>(TSystemColumn::From);

// A paste larger than this is refused whole: no spreadsheet block of a building comes near.
constexpr qsizetype kMaxPasteChars = 16 << 20;
constexpr size_t kMaxPasteRows = 200'000;

bool IsFault(const TSectionView& view, int column)
{
    return view.badColumn == column || (view.treeFault && (column == kId || column == kFrom)) ||
           (view.negative && column == ResultColumn(TResultColumn::Margin)) ||
           (view.staticHigh && column == ResultColumn(TResultColumn::StaticPressure)) ||
           (view.sizeFlagged && column == ResultColumn(TResultColumn::Size));
}

} // namespace

const std::string& CellOf(const TSystemSection& section, int column)
{
    const auto c = static_cast<size_t>(column);
    return c < kSystemColumnCount ? section.fields[c] : section.optional[c - kSystemColumnCount];
}

std::string& CellOf(TSystemSection& section, int column)
{
    const auto c = static_cast<size_t>(column);
    return c < kSystemColumnCount ? section.fields[c] : section.optional[c - kSystemColumnCount];
}

int InputCaption(int column)
{
    // The fixed columns' captions run from 1200; the optional ones' from 1651.
    return column < static_cast<int>(kSystemColumnCount) ? 1200 + column : 1651 + column - static_cast<int>(kSystemColumnCount);
}

TSectionTable::TSectionTable(QUndoStack& undo, const TThemeColours& colours, QObject* parent)
    : QAbstractTableModel(parent), m_undo(undo), m_colours(colours)
{
    m_bold.setBold(true);
}

bool TSectionTable::IsFittingColumn(int column)
{
    return column >= static_cast<int>(TSystemColumn::Elbow90) && column <= static_cast<int>(TSystemColumn::CheckValve);
}

int TSectionTable::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int TSectionTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kInputColumnCount + kResultColumnCount;
}

QString TSectionTable::Text(int row, int column) const
{
    if (row < 0 || row >= rowCount() || !IsInputColumn(column)) return {};
    return Q(CellOf(*m_rows[static_cast<size_t>(row)], column));
}

const TSectionView& TSectionTable::View(int row) const
{
    static const TSectionView none;
    return row >= 0 && static_cast<size_t>(row) < m_views.size() ? m_views[static_cast<size_t>(row)] : none;
}

QVariant TSectionTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const int row = index.row(), column = index.column();
    const TSectionView& view = View(row);
    const bool input = IsInputColumn(column);
    switch (role) {
    case Qt::DisplayRole:
        if (!input) {
            const QString& text = ResultTexts(row)[static_cast<size_t>(column - kInputColumnCount)];
            // A figure given by hand says so beside it.
            if (view.fixedSize && column == ResultColumn(TResultColumn::Size) && !text.isEmpty())
                return text + u' ' + Str(1658);
            if (view.givenFlow && column == ResultColumn(TResultColumn::DesignFlow) && !text.isEmpty())
                return text + u' ' + Str(1659);
            return text;
        }
        // The tree shows as the id's indentation.
        if (column == kId) return QString(view.depth * 2, u' ') + Text(row, column);
        if (column == static_cast<int>(TSystemColumn::Curve)) return CurveWord(Text(row, column));
        if (column == kFixturesColumn) return FixturesText(Text(row, column));
        if (column == kFixedSizeColumn) return SizeText(Text(row, column));
        return Text(row, column);
    case Qt::EditRole:
        return input ? Text(row, column) : ResultTexts(row)[static_cast<size_t>(column - kInputColumnCount)];
    case Qt::ToolTipRole: {
        QStringList tips;
        if (!view.message.isEmpty()) tips << view.message;
        if (!view.flag.isEmpty()) tips << view.flag;
        if (column == kFixturesColumn && view.message.isEmpty()) tips << FixturesTip(row);
        tips.removeAll(QString());
        return tips.isEmpty() ? QVariant() : QVariant(tips.join(u'\n'));
    }
    case Qt::TextAlignmentRole:
        if (column == kId || column == kFrom || column == static_cast<int>(TSystemColumn::Curve) ||
            column == kFixturesColumn || column == kFixedSizeColumn || column == ResultColumn(TResultColumn::Size))
            return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::FontRole:
        return view.onPath ? QVariant(m_bold) : QVariant();
    case kFaultRole:
        return IsFault(view, column);
    case Qt::BackgroundRole:
        // The cell at fault, and the margin below zero, in the colour of the sizes to avoid;
        // the critical path in the colour of the chosen size. A mark beside the row number says
        // the same for those who do not tell the colours apart.
        if (IsFault(view, column)) return QBrush(m_colours.sizeMark);
        if (view.onPath) return QBrush(m_colours.sizeFit);
        return {};
    case Qt::ForegroundRole:
        if (view.onPath && m_colours.sizeFitText.isValid()) return QBrush(m_colours.sizeFitText);
        return {};
    default:
        return {};
    }
}

QVariant TSectionTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole && section >= 0 && section < m_headings.size()) return m_headings.at(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    // Marks that do not depend on colour: ★ the critical section, ▸ the critical path,
    // ! a fault or a margin below zero.
    const TSectionView& view = View(section);
    QString mark;
    if (view.critical) mark += u'★';
    else if (view.onPath) mark += u'▸';
    if (view.negative || view.badColumn >= 0 || view.treeFault || !view.flag.isEmpty()) mark += u'!';
    return mark.isEmpty() ? QString::number(section + 1) : QString::number(section + 1) + u' ' + mark;
}

Qt::ItemFlags TSectionTable::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (IsInputColumn(index.column())) f |= Qt::ItemIsEditable;
    return f;
}

bool TSectionTable::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !IsInputColumn(index.column())) return false;
    SetCell(index.row(), index.column(), value.toString());
    return true;
}

void TSectionTable::SetHeadings(QStringList headings)
{
    if (headings == m_headings) return;  // the header is laid out again at every change
    m_headings = std::move(headings);
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

std::vector<TSystemSection> TSectionTable::RowValues() const
{
    std::vector<TSystemSection> values;
    values.reserve(m_rows.size());
    for (const TSectionRowPtr& row : m_rows) {
        values.push_back(*row);
        values.back().line = values.size();
    }
    return values;
}

QStringList TSectionTable::IdsAbove(int row) const
{
    QStringList ids;
    for (int r = 0; r < std::min(row, rowCount()); ++r) {
        const QString id = Text(r, kId).trimmed();
        if (!id.isEmpty()) ids.append(id);
    }
    return ids;
}

void TSectionTable::Push(TSectionRows after, const QString& text, int focus)
{
    m_undo.push(new TRowsCommand(*this, m_rows, std::move(after), text, focus));
}

void TSectionTable::SetCell(int row, int column, const QString& value)
{
    if (row < 0 || row >= rowCount() || !IsInputColumn(column)) return;
    if (Text(row, column) == value) return;
    SetBlock(row, column, {QStringList{value}});
}

bool TSectionTable::SetBlock(int row, int column, const std::vector<QStringList>& block)
{
    if (row < 0 || column < 0 || !IsInputColumn(column) || block.empty() || row > rowCount()) return false;
    // The rows the block changes, as (row, new row); rows past the end are added.
    const size_t end = static_cast<size_t>(row) + block.size();
    TReplaceCommand::TRowsAt changed;
    for (size_t i = 0; i < block.size(); ++i) {
        const size_t r = static_cast<size_t>(row) + i;
        const TSystemSection& before = r < m_rows.size() ? *m_rows[r] : *EmptyRow();
        TSystemSection values = before;
        for (int j = 0; j < block[i].size() && IsInputColumn(column + j); ++j)
            CellOf(values, column + j) = block[i].at(j).toStdString();
        if (values.fields != before.fields || values.optional != before.optional)
            changed.emplace_back(r, std::make_shared<const TSystemSection>(std::move(values)));
    }
    const QString text = block.size() == 1 && block[0].size() == 1 ? Str(1230) : Str(1231);
    if (end > m_rows.size()) {
        TSectionRows after = m_rows;
        after.resize(end, EmptyRow());
        for (auto& [r, values] : changed) after[r] = std::move(values);
        Push(std::move(after), text, row);
        return true;
    }
    if (changed.empty()) return false;
    m_undo.push(new TReplaceCommand(*this, std::move(changed), text, row));
    return true;
}

void TSectionTable::InsertRows(int row, int count)
{
    row = std::clamp(row, 0, rowCount());
    if (count <= 0) return;
    TSectionRows after = m_rows;
    after.insert(after.begin() + row, static_cast<size_t>(count), EmptyRow());
    Push(std::move(after), Str(1232), row);
}

void TSectionTable::DeleteRows(const std::vector<int>& rows)
{
    const std::set<int> gone(rows.begin(), rows.end());
    TSectionRows after;
    after.reserve(m_rows.size());
    for (size_t r = 0; r < m_rows.size(); ++r)
        if (!gone.count(static_cast<int>(r))) after.push_back(m_rows[r]);
    if (after.size() == m_rows.size()) return;
    Push(std::move(after), Str(1233), gone.empty() ? -1 : std::max(0, *gone.begin()));
}

bool TSectionTable::MoveRows(int first, int last, int delta)
{
    if (first < 0 || last < first || last >= rowCount() || delta == 0) return false;
    if (first + delta < 0 || last + delta >= rowCount()) return false;
    TSectionRows after = m_rows;
    auto b = after.begin();
    if (delta < 0) std::rotate(b + first + delta, b + first, b + last + 1);
    else std::rotate(b + first, b + last + 1, b + last + 1 + delta);
    Push(std::move(after), Str(1234), first + delta);
    return true;
}

int TSectionTable::DuplicateSubtree(int row)
{
    if (row < 0 || row >= rowCount()) return -1;
    const std::string root = (*m_rows[static_cast<size_t>(row)]).fields[kId];
    // The subtree: rows fed, directly or not, by the root, found by following `from`
    // downwards; a loop cannot make this run on, since every id is taken once.
    std::vector<size_t> members{static_cast<size_t>(row)};
    std::set<std::string> ids{root}, taken;
    for (const TSectionRowPtr& r : m_rows) taken.insert(r->fields[kId]);
    if (!root.empty()) {
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t r = 0; r < m_rows.size(); ++r) {
                const auto& v = m_rows[r]->fields;
                if (!v[kId].empty() && !ids.count(v[kId]) && ids.count(v[kFrom])) {
                    ids.insert(v[kId]);
                    members.push_back(r);
                    grew = true;
                }
            }
        }
    }
    std::sort(members.begin(), members.end());
    std::map<std::string, std::string> renamed;
    for (size_t r : members) {
        const std::string& id = (*m_rows[r]).fields[kId];
        if (id.empty()) continue;
        std::string copy;
        for (int n = 2;; ++n) {
            copy = id + "-" + std::to_string(n);
            if (!taken.count(copy)) break;
        }
        taken.insert(copy);
        renamed[id] = copy;
    }
    std::vector<TSectionRowPtr> copies;
    for (size_t r : members) {
        TSystemSection copy = *m_rows[r];
        auto& v = copy.fields;
        if (const auto it = renamed.find(v[kId]); it != renamed.end()) v[kId] = it->second;
        if (r != static_cast<size_t>(row))
            if (const auto it = renamed.find(v[kFrom]); it != renamed.end()) v[kFrom] = it->second;
        copies.push_back(std::make_shared<const TSystemSection>(std::move(copy)));
    }
    const int at = static_cast<int>(members.back()) + 1;
    TSectionRows after = m_rows;
    after.insert(after.begin() + at, copies.begin(), copies.end());
    Push(std::move(after), Str(1235), at);
    return at;
}

void TSectionTable::ReplaceRows(const std::vector<TSystemSection>& rows, const QString& text)
{
    TSectionRows after;
    after.reserve(rows.size());
    for (const TSystemSection& r : rows) after.push_back(std::make_shared<const TSystemSection>(r));
    Push(std::move(after), text, 0);
}

void TSectionTable::ReplaceRows(TSectionRows rows, const QString& text)
{
    Push(std::move(rows), text, -1);
}

void TSectionTable::SetRowsAt(const std::vector<std::pair<size_t, TSectionRowPtr>>& rows)
{
    size_t first = m_rows.size(), last = 0;
    for (const auto& [r, row] : rows) {
        if (r >= m_rows.size() || m_rows[r] == row) continue;
        m_rows[r] = row;
        first = std::min(first, r);
        last = std::max(last, r);
    }
    if (first < m_rows.size()) emit dataChanged(index(static_cast<int>(first), 0), index(static_cast<int>(last), kInputColumnCount - 1));
    emit RowsEdited();
}

void TSectionTable::SetRows(TSectionRows rows)
{
    if (rows.size() == m_rows.size()) {
        // Same length: only the rows that are not the same object changed.
        int first = -1, last = -1;
        for (size_t r = 0; r < rows.size(); ++r)
            if (rows[r] != m_rows[r]) {
                if (first < 0) first = static_cast<int>(r);
                last = static_cast<int>(r);
            }
        m_rows = std::move(rows);
        if (first >= 0) emit dataChanged(index(first, 0), index(last, kInputColumnCount - 1));
    } else {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    emit RowsEdited();
}

const std::array<QString, kResultColumnCount>& TSectionTable::ResultTexts(int row) const
{
    static const std::array<QString, kResultColumnCount> none;
    if (!m_result || row < 0 || static_cast<size_t>(row) >= m_result->sections.size()) return none;
    const size_t r = static_cast<size_t>(row);
    if (m_texts.size() != m_result->sections.size()) m_texts.resize(m_result->sections.size());
    if (!m_texts[r]) {
        const TSystemSectionResult& s = m_result->sections[r];
        const TSystemRowTexts t = SystemRowTexts(s);
        auto Q = [](const std::string& text) { return QString::fromStdString(text); };
        QString units;
        if (s.demandKnown && s.valveUnits + s.tankUnits > 0) {
            units = Q(GeneralNumberText(s.valveUnits + s.tankUnits));
            if (!t.curve.empty()) units += u' ' + CurveWord(Q(t.curve), true);
        }
        m_texts[r] = std::make_unique<std::array<QString, kResultColumnCount>>(std::array<QString, kResultColumnCount>{
            units, Q(t.designFlow), Q(t.size), Q(t.velocity), Q(t.lossRate), Q(t.allowableRate), Q(t.equivalentLength), Q(t.sectionLoss),
            Q(t.endPressure), s.hasRequired ? Q(t.required) : QString(), Q(t.margin), Q(t.staticPressure)});
    }
    return *m_texts[r];
}

void TSectionTable::SetViews(std::vector<TSectionView> views, const TSystemResult* result)
{
    m_result = result;
    m_texts.clear();
    // Only the results and the indentation of ids change: a change signalled over the inputs
    // would put the model's text back into an editor the user is typing in. The marks on the
    // input cells are repainted by the view.
    const size_t n = m_rows.size();
    std::vector<TSectionView> old = std::move(m_views);
    m_views = std::move(views);
    if (n == 0) return;
    for (size_t r = 0; r < n; ++r) {
        const int depth = r < old.size() ? old[r].depth : 0;
        if (View(static_cast<int>(r)).depth != depth) {
            const QModelIndex id = index(static_cast<int>(r), kId);
            emit dataChanged(id, id, {Qt::DisplayRole});
        }
    }
    emit dataChanged(index(0, kInputColumnCount), index(rowCount() - 1, columnCount() - 1));
    emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

void TSectionTable::SetCellContext(TSectionCellContext context)
{
    if (context == m_context) return;
    m_context = std::move(context);
    if (rowCount() == 0) return;
    for (const int column : {kFixturesColumn, kFixedSizeColumn})
        emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::DisplayRole, Qt::ToolTipRole});
}

QString TSectionTable::FixtureName(const TFixtureType& fixture) const { return ::FixtureName(fixture, m_context.language); }

QString TSectionTable::FixturesText(const QString& cell) const
{
    return FixtureListText(cell, m_context.fixtures.get(), m_context.language);
}

// What a row's own fixtures add under the method, and the pressure the row needs.
QString TSectionTable::FixturesTip(int row) const
{
    const QString cell = Text(row, kFixturesColumn);
    if (cell.trimmed().isEmpty() || !m_context.fixtures) return {};
    std::vector<TFixtureCount> items;
    std::string error;
    if (!ParseFixtureList(cell.toStdString(), *m_context.fixtures, kFixtureLibraryFile, TReporter::Default(), items, error))
        return {};
    double requiredKPa = 0;
    const TSectionLoad load = FixtureLoad(items, *m_context.fixtures, m_context.demand, requiredKPa);
    QString tip = FixturesText(cell) + u'\n' + MethodUnitsCaption(m_context.demand.method) + CaptionColon() +
                  Q(GeneralNumberText(load.TotalUnits()));
    const QString& required = ResultTexts(row)[static_cast<size_t>(TResultColumn::Required)];
    if (!required.isEmpty()) tip += u'\n' + OneLine(Str(1656)) + CaptionColon() + required.trimmed() + u' ' + m_context.pressureUnit;
    return tip;
}

QString TSectionTable::SizeText(const QString& cell) const
{
    const QString wanted = cell.trimmed();
    for (const auto& [label, shown] : m_context.sizes)
        if (label.compare(wanted, Qt::CaseInsensitive) == 0) return shown;
    return cell;
}

QString MethodUnitsCaption(TDemandMethod method)
{
    switch (method) {
    case TDemandMethod::GbPublic:
    case TDemandMethod::GbResidential: return Str(1671);
    case TDemandMethod::Din: return Str(1672);
    default: return Str(1670);
    }
}

bool SplitTabText(const QString& text, std::vector<QStringList>& rows)
{
    rows.clear();
    if (text.size() > kMaxPasteChars) return false;
    QStringList row;
    QString cell;
    bool quoted = false, cellStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
            continue;
        }
        if (c == u'"' && cellStart) {
            quoted = true;
            cellStart = false;
        } else if (c == u'\t') {
            row.append(cell);
            cell.clear();
            cellStart = true;
        } else if (c == u'\n' || c == u'\r') {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') ++i;
            row.append(cell);
            rows.push_back(row);
            if (rows.size() > kMaxPasteRows) {
                rows.clear();
                return false;
            }
            row.clear();
            cell.clear();
            cellStart = true;
        } else {
            cell += c;
            cellStart = false;
        }
    }
    // A last line without its line end still counts; the line end of the last line adds none.
    if (!cell.isEmpty() || !row.isEmpty()) {
        row.append(cell);
        rows.push_back(row);
    }
    return true;
}

QString JoinTabText(const std::vector<QStringList>& rows)
{
    QString out;
    for (const QStringList& row : rows) {
        for (qsizetype j = 0; j < row.size(); ++j) {
            if (j) out += u'\t';
            const QString& cell = row.at(j);
            if (cell.contains(u'\t') || cell.contains(u'\n') || cell.contains(u'\r') || cell.contains(u'"'))
                out += u'"' + QString(cell).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
            else
                out += cell;
        }
        out += u'\n';
    }
    return out;
}
