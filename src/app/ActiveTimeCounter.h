#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// The active-time counter: adds up the time during which it runs.  It starts
// when the program comes to the foreground and stops when it leaves it; the
// value keeps growing over several such periods.
class ActiveTimeCounter
{
public:
    // Milliseconds of a monotonic clock; the steady clock when none is given.
    using Clock = std::function<qint64()>;

    explicit ActiveTimeCounter(Clock clock = {});

    void start();
    void stop();
    bool isRunning() const { return m_running; }

    qint64 elapsedSeconds() const;
    // "hh:nn:ss"; the hours go on past 23.
    QString text() const;
    // Whole minutes: hours * 60 + minutes (the seconds are dropped).
    int activeMinutes() const;

    static QString format(qint64 seconds);

private:
    Clock m_clock;
    qint64 m_accumulatedMs = 0;
    qint64 m_startedAt = 0;
    bool m_running = false;
};
