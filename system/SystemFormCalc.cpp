// The system window's calculation: the grid's rows through the core, the results and marks
// back into the grid, the status line and the pressure profile.
#include "system/SystemForm.h"

#include "calc/NumberFormat.h"
#include "calc/Units.h"
#include "chart/PressureProfile.h"
#include "data/BatchSizing.h"
#include "data/SystemText.h"
#include "system/SectionTable.h"
#include "ui/Strings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr size_t kId = static_cast<size_t>(TSystemColumn::Section);
constexpr size_t kFrom = static_cast<size_t>(TSystemColumn::From);

// The line a message of the core names ("line 12: …" in any language): its first number.
int LineOf(const std::string& message)
{
    size_t i = message.find_first_of("0123456789");
    if (i == std::string::npos) return -1;
    int line = 0;
    for (; i < message.size() && message[i] >= '0' && message[i] <= '9' && line < 100'000'000; ++i)
        line = line * 10 + (message[i] - '0');
    return line;
}

// Depth of every row in the tree of ids, for the indentation: 0 for a section fed by the
// supply, and for one whose `from` names no row or runs in a loop.
std::vector<int> Depths(const TSectionRows& rows)
{
    const size_t n = rows.size();
    std::unordered_map<std::string_view, int> byId;
    byId.reserve(n);
    for (size_t r = 0; r < n; ++r)
        if (!(*rows[r]).fields[kId].empty()) byId.emplace((*rows[r]).fields[kId], static_cast<int>(r));
    std::vector<int> parent(n, -1);
    for (size_t r = 0; r < n; ++r) {
        const std::string& from = (*rows[r]).fields[kFrom];
        if (from.empty()) continue;
        const auto it = byId.find(from);
        if (it != byId.end() && it->second != static_cast<int>(r)) parent[r] = it->second;
    }
    std::vector<int> depth(n, -1);
    std::vector<size_t> chain;
    for (size_t r = 0; r < n; ++r) {
        if (depth[r] >= 0) continue;
        chain.clear();
        int at = static_cast<int>(r);
        // Walk up until a known depth, the supply, or a row met again (a loop).
        while (at >= 0 && depth[static_cast<size_t>(at)] == -1) {
            depth[static_cast<size_t>(at)] = -2;  // on the walk
            chain.push_back(static_cast<size_t>(at));
            at = parent[static_cast<size_t>(at)];
        }
        int d = at >= 0 && depth[static_cast<size_t>(at)] >= 0 ? depth[static_cast<size_t>(at)] + 1 : 0;
        if (at >= 0 && depth[static_cast<size_t>(at)] == -2) d = 0;  // a loop
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) depth[*it] = d++;
    }
    return depth;
}

// Whether `rows` name the same ids and feeders, row by row, as `before`.
bool SameTree(const TSectionRows& rows, const TSectionRows& before)
{
    if (rows.size() != before.size()) return false;
    for (size_t r = 0; r < rows.size(); ++r)
        if (rows[r] != before[r] &&
            (rows[r]->fields[kId] != before[r]->fields[kId] || rows[r]->fields[kFrom] != before[r]->fields[kFrom]))
            return false;
    return true;
}

// Makes `kept` hold the rows of `rows`, assigning only those that moved: a copy of a
// building's rows would count every row's references up and down again.
void KeepRows(TSectionRows& kept, const TSectionRows& rows)
{
    kept.resize(rows.size());
    for (size_t r = 0; r < rows.size(); ++r)
        if (kept[r] != rows[r]) kept[r] = rows[r];
}

// The language's texts by number, each converted once a calculation: thousands of rows may
// carry the same note.
class TCachedTexts : public TReporter {
public:
    void Error(const std::string&) override {}
    std::string Text(int number) const override
    {
        const auto [it, added] = m_texts.try_emplace(number);
        if (added) it->second = Str(number).toStdString();
        return it->second;
    }

private:
    mutable std::unordered_map<int, std::string> m_texts;
};

} // namespace

void TSystemForm::Note(const QString& text)
{
    m_note = text;
    m_noteIndex = m_undo->index();
    ScheduleRecalc();
}

// Edits that come faster than a frame (a paste, keys held down) share one calculation.
void TSystemForm::ScheduleRecalc()
{
    if (m_pending) return;
    m_pending = true;
    constexpr qint64 kFrameMs = 16;
    const qint64 since = m_sinceCalc.isValid() ? m_sinceCalc.elapsed() : kFrameMs;
    QTimer::singleShot(static_cast<int>(std::max<qint64>(0, kFrameMs - since)), this, [this] {
        if (m_pending) RecalculateNow();
    });
}

void TSystemForm::RecalculateNow()
{
    m_pending = false;
    m_sinceCalc.start();
    const TSectionRows& rows = m_table->Rows();
    const size_t n = rows.size();
    if (!SameTree(rows, m_depthRows)) m_depths = Depths(rows);
    KeepRows(m_depthRows, rows);
    std::vector<TSectionView> views(n);
    for (size_t r = 0; r < n; ++r) views[r].depth = m_depths[r];

    const TCachedTexts active;
    std::string settingsError;
    int badSetting = -1;
    m_settingsRead = SystemSettingsOf(m_shown.typed, m_state, m_settings, settingsError, badSetting, active);
    if (m_settingsRead) m_settingsRead = MethodSettingsOf(m_method, m_state, m_settings, settingsError, active);
    m_settings.ratios = m_ratios;
    m_settings.fixtures = m_fixtures;
    UpdateCellContext();
    SetHeadings();
    ShowModeColumns();
    // The placeholders show the defaults an empty field stands for, in the digits of every
    // other figure of a pressure (the grid's, the sheet's, the command line's).
    const QString valve = Q(FormatSignificant(DefaultRequiredPressure(m_state, true, m_settings.pressureUnit), 4, false, true));
    const QString tank = Q(FormatSignificant(DefaultRequiredPressure(m_state, false, m_settings.pressureUnit), 4, false, true));
    const QString unit0 = Q(PressureUnitLabel(DefaultPressureUnit(m_state))) + QStringLiteral(" *");
    if (MinValveEdit->placeholderText() != valve) MinValveEdit->setPlaceholderText(valve);
    if (MinTankEdit->placeholderText() != tank) MinTankEdit->setPlaceholderText(tank);
    ShowMethodDefaults();
    if (UnitBox->itemText(0) != unit0) {
        UnitBox->setItemText(0, unit0);
        UnitBox->setItemData(0, Str(1604), Qt::ToolTipRole);
        UnitBox->setToolTip(Str(1604));
    }

    QStringList status;
    if (m_changedOnDisk) status << QStringLiteral("! ") + Str(1304);
    if (!m_note.isEmpty() && m_undo->index() == m_noteIndex) status << m_note;
    m_result = TSystemResult{};
    if (!m_settingsRead) {
        m_sections.clear();
        m_calcRows.clear();
        status << Q(settingsError);
    } else {
        // Only the rows an edit replaced (or moved) are copied again, and read again by the
        // calculation; rows added or taken away at the end leave the others as they were.
        m_sections.resize(n);
        if (m_calcRows.size() > n) m_calcRows.resize(n);
        std::vector<char> unchanged(n, 0);
        for (size_t r = 0; r < n; ++r) {
            if (r < m_calcRows.size() && m_calcRows[r] && m_calcRows[r] == rows[r]) {
                unchanged[r] = 1;
                continue;
            }
            m_sections[r] = *rows[r];
            m_sections[r].line = r + 1;
        }
        KeepRows(m_calcRows, rows);
        // A cell being typed counts with what it shows; its row is copied afresh next time.
        if (m_typingAt.isValid() && TSectionTable::IsInputColumn(m_typingAt.column()) &&
            static_cast<size_t>(m_typingAt.row()) < n) {
            const size_t r = static_cast<size_t>(m_typingAt.row());
            CellOf(m_sections[r], m_typingAt.column()) = m_typing.toStdString();
            m_calcRows[r] = nullptr;
            unchanged[r] = 0;
        }
        const TSystemReuse reuse{m_rowMemory, unchanged};
        m_result = SizeSystem(m_sections, m_state, m_settings, active, &reuse);
    }
    const TSystemResult& res = m_result;
    const QString unit = Q(PressureUnitLabel(m_settings.pressureUnit));
    if (res.status == TSystemStatus::TreeError && m_settingsRead) {
        for (const std::string& e : res.treeErrors) {
            const int line = LineOf(e);
            if (line >= 1 && static_cast<size_t>(line) <= n) {
                TSectionView& v = views[static_cast<size_t>(line - 1)];
                v.treeFault = true;
                if (v.message.isEmpty()) v.message = Q(e);
            }
        }
    }
    // The status line names the first five sections below zero, and says whether there are more.
    constexpr qsizetype kNamed = 5;
    QStringList negative;
    bool moreNegative = false;
    for (size_t r = 0; r < res.sections.size() && r < n; ++r) {
        const TSystemSectionResult& s = res.sections[r];
        TSectionView& v = views[r];
        if (!s.error.empty()) {
            v.message = Q(s.error);
            v.badColumn = s.errorColumn;
            if (s.errorColumn < 0) v.treeFault = v.treeFault || res.status == TSystemStatus::TreeError;
        }
        v.onPath = s.onCriticalPath;
        v.critical = res.critical == static_cast<int>(r);
        v.negative = s.hasRequired && s.pressureKnown && s.margin < 0;
        if (v.negative && negative.size() < kNamed) negative << Q((*rows[r]).fields[kId]);
        else if (v.negative) moreNegative = true;
    }
    if (m_settingsRead) {
        if (const std::string faults = SystemFaultSummary(res, active); !faults.empty()) status << Q(faults);
    }
    if (res.status == TSystemStatus::NotSettled) status << Str(1114);
    if (!negative.isEmpty()) {
        QStringList shown = negative;
        if (moreNegative) shown << QStringLiteral("…");
        status << QStringLiteral("! ") + Q(AfterCaption(Str(1291).toStdString(), shown.join(ListSeparator()).toStdString()));
    }
    if (res.critical >= 0 && static_cast<size_t>(res.critical) < res.sections.size()) {
        const TSystemSectionResult& c = res.sections[static_cast<size_t>(res.critical)];
        status << QStringLiteral("★ ") + Q(AfterCaption(Str(1289).toStdString(), (*rows[static_cast<size_t>(res.critical)]).fields[kId])) +
                      ListSeparator() + Str(1290) + u' ' + Q(SystemRowTexts(c).margin).trimmed() + u' ' + unit;
    }
    MarkRows(views, status);
    m_table->SetViews(std::move(views), &m_result);
    Grid->viewport()->update();
    StatusText->setText(status.join(QStringLiteral("  —  ")));
    ShowProfile();
    ShowDiagram();
}

TPressureProfile TSystemForm::ProfileOf(const std::vector<size_t>& path) const
{
    const QString title = Str(1297) + QStringLiteral(" — ") +
                          (TitleEdit->text().isEmpty() ? Str(1252) : TitleEdit->text()) + QStringLiteral(" — ") +
                          Q(m_style.Name);
    if (!m_settingsRead) return BuildPressureProfile({}, {}, m_settings, m_state, {}, title);
    return BuildPressureProfile(m_sections, m_result, m_settings, m_state, path, title);
}

const TPressureProfile& TSystemForm::Profile() const { return m_profile->Profile(); }

// The critical path, or the path from the supply to the current row.
void TSystemForm::ShowProfile()
{
    std::vector<size_t> path = m_result.path;
    if (ProfileBox->currentIndex() == 1) {
        const QModelIndex at = Grid->currentIndex();
        path = at.isValid() ? PathTo(m_sections, static_cast<size_t>(at.row())) : std::vector<size_t>{};
    }
    // Most edits leave the path's pressures as they were: the chart is then left alone.
    TPressureProfile profile = ProfileOf(path);
    if (!(profile == m_profile->Profile())) m_profile->SetProfile(std::move(profile));
}
