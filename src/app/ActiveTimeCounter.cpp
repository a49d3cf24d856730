/*
 * Accumulates running time from an injectable millisecond clock. start stores the clock reading,
 * stop adds the span to the total, and elapsedSeconds also counts the open span while running. A
 * repeated start or stop is ignored.
 */
#include "app/ActiveTimeCounter.h"

#include <chrono>

ActiveTimeCounter::ActiveTimeCounter(Clock clock)
    : m_clock(std::move(clock))
{
    if (!m_clock) {
        m_clock = [] {
            using namespace std::chrono;
            return qint64(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
        };
    }
}

void ActiveTimeCounter::start()
{
    if (m_running)
        return;
    m_startedAt = m_clock();
    m_running = true;
}

void ActiveTimeCounter::stop()
{
    if (!m_running)
        return;
    m_accumulatedMs += m_clock() - m_startedAt;
    m_running = false;
}

qint64 ActiveTimeCounter::elapsedSeconds() const
{
    qint64 ms = m_accumulatedMs;
    if (m_running)
        ms += m_clock() - m_startedAt;
    // Truncates the milliseconds, so 1999 ms gives 1 s.
    return ms / 1000;
}

QString ActiveTimeCounter::text() const
{
    return format(elapsedSeconds());
}

int ActiveTimeCounter::activeMinutes() const
{
    const qint64 seconds = elapsedSeconds();
    // Example: 3725 s gives 1 × 60 + 2 = 62 minutes; the 5 seconds are dropped.
    return int((seconds / 3600) * 60 + (seconds / 60) % 60);
}

QString ActiveTimeCounter::format(qint64 seconds)
{
    if (seconds < 0)
        seconds = 0;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
