#pragma once

#include "data/RowSet.h"

#include <QString>

#include <functional>
#include <optional>

// The walk of the scrolling line through its texts, without a window or a
// timer.  Each tick shows the next text for its own duration (its `sure`).
// After the last text a cycle ends: the list is fetched again when
// YAZI_TEKRAR cycles have passed (at once when none was fetched yet or the
// last fetch failed), otherwise the walk starts again at the first text.  An
// empty list counts as a finished cycle at every tick.
class ScrollingText
{
public:
    // How long a text stays whose `sure` is 0, negative or unreadable, and
    // the longest any text stays.
    static constexpr int DefaultSeconds = 10;
    static constexpr int MaximumSeconds = 24 * 60 * 60;
    // The scroll delay of YAZIHIZI (milliseconds per pixel) when it is 0 or
    // negative, and its bounds.
    static constexpr int DefaultScrollDelayMs = 30;
    static constexpr int MinimumScrollDelayMs = 5;
    static constexpr int MaximumScrollDelayMs = 1000;

    struct Show
    {
        QString text;
        int durationMs = 0;
    };

    using Fetch = std::function<RowSet()>;

    // YAZI_TEKRAR: a fetch every that many cycles; 1 and less: every cycle.
    void setRepeat(int cycles);

    // One tick.  `fetch` runs when the list is due (it may throw; the list
    // then counts as not fetched and the error goes on to the caller).  The
    // text to show, or nothing for an empty list.
    std::optional<Show> tick(const Fetch &fetch);

    // The cycle counter (the timer's tag): 0 before the first fetch, 1 right
    // after a fetch, one more for every cycle since.
    int tag() const { return m_tag; }
    bool fetchedLast() const { return m_fetchedLast; }

    static int durationMs(const QVariant &sure);
    static int scrollDelayMs(int yaziHizi);

private:
    RowSet m_rows;
    bool m_open = false;
    int m_current = -1;
    int m_tag = 0;
    int m_repeat = 1;
    bool m_fetchedLast = false;
};
