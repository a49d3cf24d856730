/*
 * Implements the scrolling-line walk. tick steps through the fetched rows, counts finished cycles
 * in m_tag, and calls fetch once m_tag reaches the repeat count. The static helpers turn sure and
 * YAZIHIZI into milliseconds.
 */
#include "messaging/ScrollingText.h"

#include <algorithm>

void ScrollingText::setRepeat(int cycles)
{
    m_repeat = std::max(cycles, 1);
}

std::optional<ScrollingText::Show> ScrollingText::tick(const Fetch &fetch)
{
    m_fetchedLast = false;
    if (m_open && m_current + 1 < m_rows.rowCount()) {
        ++m_current;
    } else {
        // The end of a cycle (or no list yet).
        if (m_open && m_tag != 0 && m_tag < m_repeat) {
            ++m_tag;
        } else {
            // m_open is cleared before fetch and set only after it returns. If fetch throws, the
            // next tick fetches again. With repeat 3, a fetch happens after three full cycles (tag
            // 1, 2, 3).
            m_open = false;
            m_rows = fetch ? fetch() : RowSet();
            m_open = true;
            m_tag = 1;
            m_fetchedLast = true;
        }
        m_current = 0;
    }
    if (m_current >= m_rows.rowCount())
        return std::nullopt;
    return Show{m_rows.value(m_current, 0).toString(), durationMs(m_rows.value(m_current, 1))};
}

int ScrollingText::durationMs(const QVariant &sure)
{
    bool ok = false;
    const qlonglong seconds = sure.toLongLong(&ok);
    if (!ok || seconds <= 0)
        return DefaultSeconds * 1000;
    return int(std::min<qlonglong>(seconds, MaximumSeconds) * 1000);
}

int ScrollingText::scrollDelayMs(int yaziHizi)
{
    // Only the low 16 bits count, so 70000 becomes 4464 and is then clamped to 1000. A result of 0
    // gives the 30 ms default.
    const int delay = yaziHizi & 0xFFFF;
    if (delay <= 0)
        return DefaultScrollDelayMs;
    return std::clamp(delay, MinimumScrollDelayMs, MaximumScrollDelayMs);
}
