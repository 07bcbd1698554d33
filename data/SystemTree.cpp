#include "data/SystemCalculation.h"

#include "calc/Units.h"
#include "data/SystemText.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace system_calc {

// A tree fault outranks a cell fault of the same row: the row shows the tree's.
void TCalculation::TreeError(size_t i, const std::string& text, int column)
{
    if (m_result.treeErrors.size() < kMaxTreeErrors) m_result.treeErrors.push_back(LineText(m_texts, m_sections[i].line, text));
    TSystemSectionResult& r = m_result.sections[i];
    if (r.error.empty()) ++m_result.errorCount;
    r.error = LineText(m_texts, m_sections[i].line, text);
    r.errorColumn = column;
}

// Whether every row names the same id and feeder as when the kept tree was built: rows the
// caller says are unchanged do, the others are compared.
bool TCalculation::SameTreeAsKept()
{
    if (!m_reuse || !m_reuse->memory.Data().treeKept) return false;
    const TSystemRowMemory::TData& memory = m_reuse->memory.Data();
    if (memory.parents.size() != m_n) return false;
    const std::vector<char>& unchanged = m_reuse->unchanged;
    for (size_t i = 0; i < m_n; ++i) {
        if (i < unchanged.size() && unchanged[i]) continue;
        const TParsed& p = m_rows[i];
        if (static_cast<bool>(memory.blanks[i]) != p.blank) return false;
        if (!p.blank && (memory.ids[i] != Id(i) || memory.froms[i] != From(i))) return false;
    }
    return true;
}

void TCalculation::KeepTree()
{
    if (!m_reuse) return;
    TSystemRowMemory::TData& memory = m_reuse->memory.Data();
    memory.ids.assign(m_n, std::string());
    memory.froms.assign(m_n, std::string());
    memory.blanks.assign(m_n, 0);
    memory.parents.assign(m_n, kNoParent);
    for (size_t i = 0; i < m_n; ++i) {
        const TParsed& p = m_rows[i];
        memory.blanks[i] = p.blank;
        if (!p.blank) {
            memory.ids[i] = Id(i);
            memory.froms[i] = From(i);
        }
        memory.parents[i] = p.parent;
    }
    memory.order = m_order;
    memory.treeKept = true;
}

bool TCalculation::BuildTree()
{
    // A tree that read without a fault the last time, whose ids and feeders no edit changed.
    if (SameTreeAsKept()) {
        const TSystemRowMemory::TData& memory = m_reuse->memory.Data();
        for (size_t i = 0; i < m_n; ++i) m_rows[i].parent = memory.parents[i];
        m_order = memory.order;
        return true;
    }
    if (m_reuse) m_reuse->memory.Data().treeKept = false;
    size_t errors = 0;
    auto fail = [&](size_t i, const std::string& text, TSystemColumn column) {
        ++errors;
        TreeError(i, text, static_cast<int>(column));
    };
    std::unordered_map<std::string_view, size_t> index;
    index.reserve(m_n);
    std::vector<char> owner(m_n, 0);  // the section that holds its id first
    for (size_t i = 0; i < m_n; ++i) {
        TParsed& p = m_rows[i];
        p.parent = kNoParent;  // a row kept from the last calculation holds the last tree's
        if (p.blank) continue;
        const std::string_view id = Id(i);
        if (id.empty()) {
            fail(i, m_texts.Text(kTextNoId), TSystemColumn::Section);
            continue;
        }
        const auto [it, added] = index.emplace(id, i);
        owner[i] = added;
        if (!added)
            fail(i, m_texts.Text(kTextDuplicateId) + " " + std::to_string(m_sections[it->second].line) + m_texts.Text(kTextColon) + "\"" +
                        Shortened(id) + "\"",
                 TSystemColumn::Section);
    }
    // Tables list a feeder a row or two before what it feeds, and a run of branches names the
    // same feeder: look there before the table of every id.
    std::string_view lastFrom;
    int lastParent = kNoParent;
    for (size_t i = 0; i < m_n; ++i) {
        TParsed& p = m_rows[i];
        if (!owner[i]) continue;
        const std::string_view from = From(i);
        if (from.empty()) {
            p.parent = kRoot;
            continue;
        }
        if (lastParent == kNoParent || from != lastFrom) {
            lastParent = kNoParent;
            for (size_t j = i; j-- > 0 && j + 4 > i;)
                if (owner[j] && Id(j) == from) {
                    lastParent = static_cast<int>(j);
                    lastFrom = from;
                    break;
                }
        }
        if (lastParent == kNoParent || from != lastFrom) {
            const auto it = index.find(from);
            lastFrom = from;
            lastParent = it == index.end() ? kNoParent : static_cast<int>(it->second);
        }
        if (lastParent == kNoParent)
            fail(i, m_texts.Text(kTextUnknownFrom) + " \"" + Shortened(from) + "\"", TSystemColumn::From);
        else
            p.parent = lastParent;
    }

    // Children lists, then the order from the supply down: whatever it does not reach hangs
    // below a loop or below a section that is not part of the tree. The order is depth first,
    // siblings in the table's order: a table lists a feeder before what it feeds, so the order
    // mostly runs down the table, and every pass over it reads the rows as they lie in memory.
    // (Each section still adds its children's sums in the same order: the last child first.)
    std::vector<int> firstChild(m_n, -1), nextSibling(m_n, -1);  // children from the last
    for (size_t i = 0; i < m_n; ++i) {
        const int parent = m_rows[i].parent;
        if (parent < 0) continue;
        int& first = firstChild[static_cast<size_t>(parent)];
        nextSibling[i] = first;
        first = static_cast<int>(i);
    }
    m_order.reserve(m_n);
    std::vector<size_t> stack;  // the first to come on top
    for (size_t i = m_n; i-- > 0;)
        if (m_rows[i].parent == kRoot) stack.push_back(i);
    while (!stack.empty()) {
        const size_t i = stack.back();
        stack.pop_back();
        m_order.push_back(i);
        for (int c = firstChild[i]; c >= 0; c = nextSibling[static_cast<size_t>(c)]) stack.push_back(static_cast<size_t>(c));
    }

    std::vector<char> reached(m_n, 0);
    for (size_t i : m_order) reached[i] = 1;
    std::vector<size_t> walk(m_n, 0);  // 1 + the walk that first met a section
    for (size_t start = 0; start < m_n; ++start) {
        if (reached[start] || m_rows[start].parent < 0 || walk[start]) continue;
        size_t i = start;
        while (!walk[i] && m_rows[i].parent >= 0) walk[i] = start + 1, i = static_cast<size_t>(m_rows[i].parent);
        if (walk[i] != start + 1 || m_rows[i].parent < 0) continue;  // no new loop on this walk
        // i lies on a loop: report it once, at its first line, naming its sections.
        size_t first = i;
        for (size_t j = static_cast<size_t>(m_rows[i].parent); j != i; j = static_cast<size_t>(m_rows[j].parent))
            first = std::min(first, j);
        // "A" → "B" → "A": each section followed by the one it is fed from.
        std::string names = "\"" + Shortened(Id(first)) + "\"";
        size_t shown = 1;
        for (size_t j = static_cast<size_t>(m_rows[first].parent);; j = static_cast<size_t>(m_rows[j].parent), ++shown) {
            if (shown == 6 && j != first) {
                names += " → …";
                break;
            }
            names += " → \"" + Shortened(Id(j)) + "\"";
            if (j == first) break;
        }
        fail(first, m_texts.Text(kTextLoop) + " " + names, TSystemColumn::From);
    }
    if (errors > kMaxTreeErrors)
        m_result.treeErrors.push_back(m_texts.Text(kTextMoreTreeErrors) + " " + std::to_string(errors - kMaxTreeErrors));
    if (errors) m_result.status = TSystemStatus::TreeError;
    else KeepTree();
    return errors == 0;
}

void TCalculation::SumDemand()
{
    for (size_t i = 0; i < m_n; ++i) {
        const TParsed& p = m_rows[i];
        TSystemSectionResult& r = m_result.sections[i];
        r.valveUnits = p.valveUnits;
        r.tankUnits = p.tankUnits;
        r.continuousFlow = p.flow;
        r.largestFlow = p.largestFlow;
        r.sumFlow = p.sumFlow;
        r.demandKnown = !p.demandBad;
        // The far end needs a pressure where fixtures or a continuous flow are drawn; a flow
        // alone counts as a tank fixture.
        r.hasRequired = p.valveUnits > 0 || p.tankUnits > 0 || p.flow > 0;
        if (r.hasRequired)
            r.required = p.requiredBad                          ? kNaN
                         : !std::isnan(p.minPressure)           ? p.minPressure
                         : p.ownValves && p.valveUnits > 0      ? m_settings.minValve
                                                                : m_settings.minTank;
        r.margin = kNaN;
    }
    for (size_t k = m_order.size(); k-- > 0;) {
        const size_t i = m_order[k];
        const int parent = m_rows[i].parent;
        if (parent < 0) continue;
        const TSystemSectionResult& r = m_result.sections[i];
        TSystemSectionResult& up = m_result.sections[static_cast<size_t>(parent)];
        up.valveUnits += r.valveUnits;
        up.tankUnits += r.tankUnits;
        up.continuousFlow += r.continuousFlow;
        up.largestFlow = std::max(up.largestFlow, r.largestFlow);
        up.sumFlow += r.sumFlow;
        up.demandKnown = up.demandKnown && r.demandKnown;
    }
}

bool TCalculation::CheckDemandReachesEverySection()
{
    size_t errors = 0;
    for (size_t i = 0; i < m_n; ++i) {
        const TSystemSectionResult& r = m_result.sections[i];
        if (r.blank || !r.demandKnown || r.valveUnits > 0 || r.tankUnits > 0 || r.continuousFlow > 0 ||
            !std::isnan(m_rows[i].designFlow))
            continue;
        ++errors;
        TreeError(i, m_texts.Text(kTextNoDemand) + " \"" + Shortened(Id(i)) + "\"", -1);
    }
    if (errors > kMaxTreeErrors)
        m_result.treeErrors.push_back(m_texts.Text(kTextMoreTreeErrors) + " " + std::to_string(errors - kMaxTreeErrors));
    if (errors) m_result.status = TSystemStatus::TreeError;
    return errors == 0;
}

} // namespace system_calc
