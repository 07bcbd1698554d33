// The system window's grid commands: copy and paste, the row commands and Delete, the
// fixture picker, the column groups, and the marks of what a row fixes by hand.
#include "system/SystemForm.h"

#include "calc/Units.h"
#include "data/StyleStore.h"
#include "data/SystemText.h"
#include "data/TableText.h"
#include "platform/Registry.h"
#include "system/FixturePicker.h"
#include "system/SectionTable.h"
#include "ui/Strings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTableView>

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

namespace {

// A row command leaves the keyboard in the grid, wherever it was started from.
struct TKeepGridFocus {
    QTableView& grid;
    ~TKeepGridFocus() { grid.setFocus(); }
};

} // namespace

std::vector<int> TSystemForm::SelectedRows() const
{
    std::set<int> rows;
    for (const QModelIndex& i : Grid->selectionModel()->selectedIndexes()) rows.insert(i.row());
    if (rows.empty() && Grid->currentIndex().isValid()) rows.insert(Grid->currentIndex().row());
    return {rows.begin(), rows.end()};
}

// The row an edit or its undo leaves current, its cell alone selected: a selection the
// edit made or undid would otherwise stay for Delete to clear.
void TSystemForm::Focus(int row)
{
    if (row < 0 || row >= m_table->rowCount()) return;
    const QModelIndex at = m_table->index(row, std::max(0, Grid->currentIndex().column()));
    Grid->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
    Grid->scrollTo(at);
}

void TSystemForm::CommitEdit()
{
    // The grid sets no widgets of its own into cells: one there is the open editor.
    QWidget* editor = Grid->indexWidget(Grid->currentIndex());
    if (!editor) return;
    QAbstractItemDelegate* delegate = Grid->itemDelegate();
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TSystemForm::MoveCurrent(int rows)
{
    const QModelIndex at = Grid->currentIndex();
    if (!at.isValid()) return;
    const int row = std::clamp(at.row() + rows, 0, m_table->rowCount() - 1);
    const QModelIndex to = m_table->index(row, at.column());
    Grid->selectionModel()->setCurrentIndex(to, QItemSelectionModel::ClearAndSelect);
    Grid->scrollTo(to);
    Grid->setFocus();
}

void TSystemForm::CopyClick()
{
    const QModelIndexList cells = Grid->selectionModel()->selectedIndexes();
    if (cells.isEmpty()) return;
    int top = INT_MAX, left = INT_MAX, bottom = -1, right = -1;
    for (const QModelIndex& i : cells) {
        top = std::min(top, i.row());
        bottom = std::max(bottom, i.row());
        left = std::min(left, i.column());
        right = std::max(right, i.column());
    }
    // The block that holds the selection; cells within it that are not selected stay empty.
    std::vector<QStringList> block(static_cast<size_t>(bottom - top + 1), QStringList());
    for (QStringList& row : block)
        for (int c = left; c <= right; ++c) row.append(QString());
    for (const QModelIndex& i : cells)
        block[static_cast<size_t>(i.row() - top)][i.column() - left] = i.data(Qt::EditRole).toString();
    QGuiApplication::clipboard()->setText(JoinTabText(block));
}

void TSystemForm::PasteClick()
{
    std::vector<QStringList> block;
    if (!SplitTabText(QGuiApplication::clipboard()->text(), block)) {
        StatusText->setText(Str(1293));
        return;
    }
    if (block.empty()) return;
    if (PasteByHeader(block)) return;
    QModelIndex at = Grid->currentIndex();
    int row = at.isValid() ? at.row() : m_table->rowCount();
    int column = at.isValid() ? at.column() : 0;
    // A whole row selected: the block starts at its first column.
    if (Grid->selectionModel()->isRowSelected(row, QModelIndex())) column = 0;
    if (!TSectionTable::IsInputColumn(column)) return;
    // One value over a larger selection fills every selected input cell.
    const QModelIndexList cells = Grid->selectionModel()->selectedIndexes();
    if (block.size() == 1 && block[0].size() == 1 && cells.size() > 1) {
        std::vector<QStringList> fill;
        int top = INT_MAX, bottom = -1, left = INT_MAX, right = -1;
        for (const QModelIndex& i : cells) {
            top = std::min(top, i.row()), bottom = std::max(bottom, i.row());
            left = std::min(left, i.column()), right = std::max(right, i.column());
        }
        right = std::min(right, kInputColumnCount - 1);
        if (left > right) return;
        for (int r = top; r <= bottom; ++r) {
            QStringList line;
            for (int c = left; c <= right; ++c) {
                const bool selected = Grid->selectionModel()->isSelected(m_table->index(r, c));
                line.append(selected ? block[0][0] : m_table->Text(r, c));
            }
            fill.push_back(line);
        }
        m_table->SetBlock(top, left, fill);
        return;
    }
    m_table->SetBlock(row, column, block);
}

namespace {

// A header cell or a caption as compared: no unit in brackets, no blanks or line breaks, no
// letter case ("Fixture\nunits [L/min]" and "fixture units" alike).
QString HeaderKey(QString text)
{
    static const QRegularExpression unit(QStringLiteral("[\\[［][^\\]］]*[\\]］]"));
    text.remove(unit);
    text.remove(u'_');
    QString key;
    for (const QChar c : text)
        if (!c.isSpace()) key += c;
    return key.toCaseFolded();
}

} // namespace

// The input column a header cell names: its name in a CSV table, or its caption in the grid
// in any of the three languages; -1 for none.
int TSystemForm::ColumnNamed(const QString& text) const
{
    const QString key = HeaderKey(text);
    if (key.isEmpty()) return -1;
    const auto& names = SystemColumnNames();
    const auto& optional = OptionalColumnNames();
    constexpr int kFixed = static_cast<int>(kSystemColumnCount);
    for (int c = 0; c < kInputColumnCount; ++c) {
        const char* name = c < kFixed ? names[static_cast<size_t>(c)] : optional[static_cast<size_t>(c - kFixed)];
        if (key == HeaderKey(QString::fromLatin1(name)) || key == HeaderKey(Str(InputCaption(c)))) return c;
        for (int language : {kLocaleEnglish, kLocaleJapanese, kLocaleChinese})
            if (key == HeaderKey(StrIn(language, InputCaption(c), m_host.programFolder))) return c;
    }
    return -1;
}

// A block whose first line names columns (a section table from a spreadsheet, or a copy with
// the grid's headings) goes in by those names from the current row on, every other column
// as it was; names that match no column are said in the status line. False when the first
// line names no column.
bool TSystemForm::PasteByHeader(const std::vector<QStringList>& block)
{
    // A header names each column at most once or twice; a line far longer is data.
    if (block.size() < 2 || block[0].size() > 4 * kInputColumnCount) return false;
    std::vector<int> column;
    QStringList unknown;
    for (const QString& name : block[0]) {
        column.push_back(ColumnNamed(name));
        // Said, not echoed: a cell may be as long as a paste.
        constexpr qsizetype kShown = 40;
        if (column.back() < 0 && !name.trimmed().isEmpty())
            unknown << (name.size() > kShown ? name.left(kShown).simplified() + u'…' : name.simplified());
    }
    const auto named = static_cast<qsizetype>(std::count_if(column.begin(), column.end(), [](int c) { return c >= 0; }));
    // A line of data is not taken for a header because one of its cells reads as a name.
    if (named == 0 || named < unknown.size()) return false;
    const QModelIndex current = Grid->currentIndex();
    const int top = current.isValid() ? current.row() : m_table->rowCount();
    std::vector<QStringList> rows;
    for (size_t i = 1; i < block.size(); ++i) {
        QStringList row;
        for (int c = 0; c < kInputColumnCount; ++c) row.append(m_table->Text(top + static_cast<int>(i) - 1, c));
        for (size_t j = 0; j < column.size() && j < static_cast<size_t>(block[i].size()); ++j)
            if (column[j] >= 0) row[column[j]] = block[i].at(static_cast<qsizetype>(j));
        rows.push_back(row);
    }
    m_table->SetBlock(top, 0, rows);
    if (!unknown.isEmpty()) Note(Str(1301) + u' ' + unknown.join(QStringLiteral(", ")));
    return true;
}

void TSystemForm::AddRowClick()
{
    CommitEdit();
    const TKeepGridFocus keep(*Grid);
    m_table->InsertRows(m_table->rowCount(), 1);
}

void TSystemForm::InsertRowClick()
{
    CommitEdit();
    const TKeepGridFocus keep(*Grid);
    const QModelIndex at = Grid->currentIndex();
    m_table->InsertRows(at.isValid() ? at.row() + 1 : m_table->rowCount(), 1);
}

void TSystemForm::DeleteRowsClick()
{
    CommitEdit();
    const TKeepGridFocus keep(*Grid);
    m_table->DeleteRows(SelectedRows());
}

void TSystemForm::MoveUpClick()
{
    CommitEdit();
    const TKeepGridFocus keep(*Grid);
    const std::vector<int> rows = SelectedRows();
    if (rows.empty() || rows.back() - rows.front() + 1 != static_cast<int>(rows.size())) return;
    if (m_table->MoveRows(rows.front(), rows.back(), -1))
        Grid->selectionModel()->select(QItemSelection(m_table->index(rows.front() - 1, 0),
                                                      m_table->index(rows.back() - 1, m_table->columnCount() - 1)),
                                       QItemSelectionModel::ClearAndSelect);
}

void TSystemForm::MoveDownClick()
{
    CommitEdit();
    const TKeepGridFocus keep(*Grid);
    const std::vector<int> rows = SelectedRows();
    if (rows.empty() || rows.back() - rows.front() + 1 != static_cast<int>(rows.size())) return;
    if (m_table->MoveRows(rows.front(), rows.back(), 1))
        Grid->selectionModel()->select(QItemSelection(m_table->index(rows.front() + 1, 0),
                                                      m_table->index(rows.back() + 1, m_table->columnCount() - 1)),
                                       QItemSelectionModel::ClearAndSelect);
}

void TSystemForm::DuplicateClick()
{
    CommitEdit();
    const TKeepGridFocus keep(*Grid);
    const QModelIndex at = Grid->currentIndex();
    if (at.isValid()) m_table->DuplicateSubtree(at.row());
}

// Delete clears the selected input cells (one undo step) while no cell is being edited;
// Enter moves down a row.
bool TSystemForm::eventFilter(QObject* watched, QEvent* event)
{
    // While a cell is edited its editor has the keys, so they never come here.
    if (watched == Grid && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            MoveCurrent(1);
            return true;
        }
        if ((key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) && key->modifiers() == Qt::NoModifier) {
            const QModelIndexList cells = Grid->selectionModel()->selectedIndexes();
            if (cells.isEmpty()) return true;
            int top = INT_MAX, bottom = -1, left = INT_MAX, right = -1;
            for (const QModelIndex& i : cells) {
                top = std::min(top, i.row()), bottom = std::max(bottom, i.row());
                left = std::min(left, i.column()), right = std::max(right, i.column());
            }
            right = std::min(right, kInputColumnCount - 1);
            if (left > right) return true;
            std::vector<QStringList> block;
            for (int r = top; r <= bottom; ++r) {
                QStringList line;
                for (int c = left; c <= right; ++c)
                    line.append(Grid->selectionModel()->isSelected(m_table->index(r, c)) ? QString() : m_table->Text(r, c));
                block.push_back(line);
            }
            m_table->SetBlock(top, left, block);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

namespace {

// The column groups of the View menu, each kept in the settings store under its name.
struct TColumnGroup {
    QAction* TSystemForm::*item;
    const char* objectName;
    const char* storeName;
    bool (*holds)(int column);
};

bool IsFittingGroupColumn(int column)
{
    return TSectionTable::IsFittingColumn(column) || column == static_cast<int>(TSystemColumn::ExtraLength);
}

constexpr TColumnGroup kColumnGroups[] = {
    {&TSystemForm::FittingsItem, "FittingsItem", "SystemShowFittings", &IsFittingGroupColumn},
    {&TSystemForm::OverridesItem, "OverridesItem", "SystemShowOverrides", &TSectionTable::IsOverrideColumn},
    {&TSystemForm::DevicesItem, "DevicesItem", "SystemShowDevices", &TSectionTable::IsDeviceColumn},
};

} // namespace

void TSystemForm::BuildColumnGroups(QMenu* view)
{
    TRegistry registry;
    const TReporter::Default texts;
    const bool stored = registry.OpenKey(SettingsKey(texts), false);
    for (const TColumnGroup& group : kColumnGroups) {
        QAction* item = view->addAction(QString());
        item->setObjectName(QString::fromLatin1(group.objectName));
        item->setCheckable(true);
        bool shown = true;
        if (stored && !registry.ReadBool(group.storeName, shown)) shown = true;
        item->setChecked(shown);
        this->*group.item = item;
        connect(item, &QAction::toggled, this, [this, name = group.storeName](bool on) {
            ShowColumnGroups();
            TRegistry store;
            const TReporter::Default defaults;
            if (store.OpenKey(SettingsKey(defaults), true)) store.WriteBool(name, on);
        });
    }
}

void TSystemForm::ShowColumnGroups()
{
    for (int c = 0; c < kInputColumnCount; ++c)
        for (const TColumnGroup& group : kColumnGroups)
            if (group.holds(c)) {
                const bool hidden = !(this->*group.item)->isChecked();
                if (Grid->isColumnHidden(c) != hidden) Grid->setColumnHidden(c, hidden);
            }
}

void TSystemForm::UpdateCellContext()
{
    TSectionCellContext context;
    context.fixtures = m_fixtures;
    context.demand = m_settings.demand;
    context.language = FixtureNameLanguage();
    for (const TSizeRow& size : m_state.sizes)
        context.sizes.emplace_back(QString::fromStdString(size.label),
                                   QString::fromStdString(SizeDisplayLabel(size.label, m_state.materialCode, m_state.sizeUnit,
                                                                           m_state.sizeNotation)));
    context.pressureUnit = QString::fromStdString(PressureUnitLabel(m_settings.pressureUnit));
    m_table->SetCellContext(std::move(context));
}

void TSystemForm::MarkRows(std::vector<TSectionView>& views, QStringList& status) const
{
    const auto& rows = m_table->Rows();
    const double limit = std::isnan(m_settings.maxStatic)
                             ? DefaultMaxStaticKPa(m_state) / PressureUnitKPa(m_settings.pressureUnit)
                             : m_settings.maxStatic;
    const QString sizeOutside = Str(kTextSizeOutsideLimits);
    QStringList fixed, high;
    for (size_t r = 0; r < views.size() && r < m_result.sections.size() && r < rows.size(); ++r) {
        const TSystemSectionResult& s = m_result.sections[r];
        TSectionView& v = views[r];
        const TSystemSection& row = *rows[r];
        v.fixedSize = !IsBlank(row.Field(TOptionalColumn::Size)) && s.sizeIndex >= 0;
        v.givenFlow = !IsBlank(row.Field(TOptionalColumn::DesignFlow)) && s.demandKnown;
        v.staticHigh = s.staticKnown && s.staticPressure > limit;
        if (!s.flag.empty()) v.flag = QString::fromStdString(s.flag);
        v.sizeFlagged = v.fixedSize && v.flag.contains(sizeOutside);
        // Five of each are named, and a sixth tells there are more: the rest are not converted.
        auto name = [&row](QStringList& ids) {
            if (ids.size() < 6) ids << QString::fromStdString(row.Field(TSystemColumn::Section)).trimmed();
        };
        if (v.fixedSize) name(fixed);
        if (v.staticHigh) name(high);
    }
    auto named = [](const QStringList& ids) {
        QStringList shown = ids.mid(0, 5);
        if (ids.size() > 5) shown << QStringLiteral("…");
        return shown.join(ListSeparator()).toStdString();
    };
    if (!high.isEmpty()) status << QStringLiteral("! ") + QString::fromStdString(AfterCaption(Str(1666).toStdString(), named(high)));
    if (!fixed.isEmpty()) status << QString::fromStdString(AfterCaption(Str(1665).toStdString(), named(fixed)));
}

void TSystemForm::PickFixturesClick()
{
    CommitEdit();
    const QModelIndex at = Grid->currentIndex();
    PickFixtures(m_table->index(at.isValid() ? at.row() : 0, kFixturesColumn));
}

void TSystemForm::PickFixtures(const QModelIndex& at)
{
    if (!at.isValid() || at.row() >= m_table->rowCount()) return;
    const TKeepGridFocus keep(*Grid);
    Grid->setCurrentIndex(at);
    if (!m_fixtures) {
        // Without the library a picker has nothing to offer; the cell is typed.
        StatusText->setText(QStringLiteral("! ") + Str(1677) + u' ' + QString::fromLatin1(kFixtureLibraryFile));
        return;
    }
    const int row = at.row();
    TFixturePicker picker(*m_fixtures, m_settings.demand, m_settings.pressureUnit,
                          [this](const TFixtureType& f) { return m_table->FixtureName(f); },
                          m_table->Text(row, kFixturesColumn), this);
    if (picker.exec() != QDialog::Accepted) return;
    m_table->SetCell(row, kFixturesColumn, picker.CellText());
}
