#include "app/EntryHistory.h"

#include <algorithm>

void TEntryHistory::Record(const QString& text)
{
    if (m_entries.size() >= kLimit) m_entries.removeLast();
    if (m_entries.isEmpty())
        m_entries.append(text);
    else if (m_entries.first() != text)
        m_entries.prepend(text);
}

int BrowsePosition(int position, int count, TBrowseKey key)
{
    switch (key) {
    case TBrowseKey::Oldest: return count - 1;
    case TBrowseKey::Newest: return 0;
    case TBrowseKey::Older: return std::min(position + 1, count - 1);
    case TBrowseKey::Newer: return std::max(position - 1, 0);
    }
    return position;
}

int WheelPosition(int position, int count, bool newer)
{
    // The position is shared by two histories, so it may point past this one's end.
    position = std::clamp(position, 0, count - 1);
    if (newer) return position == 0 ? count - 1 : position - 1;
    return position >= count - 1 ? 0 : position + 1;
}
