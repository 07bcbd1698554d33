#pragma once
#include <QString>
#include <QStringList>

// Earlier entries of one input field, newest first, at most kLimit of them.
class TEntryHistory {
public:
    static constexpr int kLimit = 10;

    // The oldest entry goes first when the history is full, even if nothing is added
    // afterwards; the text then becomes the newest entry unless it already is.
    void Record(const QString& text);

    int Count() const { return static_cast<int>(m_entries.size()); }
    const QString& At(int position) const { return m_entries.at(position); }
    const QStringList& Entries() const { return m_entries; }
    void Clear() { m_entries.clear(); }

private:
    QStringList m_entries;
};

// Browsing keys: the new position after Page Up, Page Down, Up or Down, or -1 for a key
// that does not browse. Positions count from 0 = newest.
enum class TBrowseKey { Oldest, Newest, Older, Newer };
int BrowsePosition(int position, int count, TBrowseKey key);

// A wheel step: newer wraps from the newest to the oldest and older from the oldest to
// the newest. A position left beyond a shorter history is brought back inside it.
int WheelPosition(int position, int count, bool newer);
