/*
 * Checks that ShutdownRoutine stops the MainTimers timers before its first step, runs the given
 * steps in list order, and does nothing on a second run() call. A second case shows that a routine
 * built without a step list skips the unset steps, runs the one filled in, and still stops the
 * timers.
 */
#include "app/MainTimers.h"
#include "app/ShutdownRoutine.h"

#include <QTest>
#include <QTimer>

class TestShutdownRoutine : public QObject
{
    Q_OBJECT

private slots:
    void stopsTimersThenRunsStepsInOrderOnce();
    void skipsMissingSteps();
};

void TestShutdownRoutine::stopsTimersThenRunsStepsInOrderOnce()
{
    MainTimers timers;
    for (QTimer *t : timers.all())
        t->start();

    QStringList steps;
    // Set inside the first step, so it records the timers' state when the steps begin rather than
    // after run() returns.
    bool timersStoppedFirst = false;
    ShutdownRoutine routine(timers, {
        [&] {
            timersStoppedFirst = !timers.tmrReklam->isActive() && !timers.TimerPos->isActive();
            steps << QStringLiteral("closeAppDatabase");
        },
        [&] { steps << QStringLiteral("freeSessionObjects"); },
        [&] { steps << QStringLiteral("storeSavedProperties"); },
        [&] { steps << QStringLiteral("freeSettings"); },
    });
    routine.run();

    QCOMPARE(steps, (QStringList{QStringLiteral("closeAppDatabase"), QStringLiteral("freeSessionObjects"),
                                 QStringLiteral("storeSavedProperties"), QStringLiteral("freeSettings")}));
    QVERIFY(timersStoppedFirst);
    for (const char *name : {"tmrTakipListesi", "tmrReklam", "tmrReklam2", "tmrSiparisOnay", "tmrYuruyenYazi",
                             "tmrBannerLeft", "tmrBannerRight", "tmrFooter", "TimerPos"})
        QVERIFY2(!timers.timer(QLatin1String(name))->isActive(), name);
    QVERIFY(routine.hasRun());

    // A repeat run() must not run the steps again, so the step count stays at four.
    routine.run();
    QCOMPARE(steps.size(), 4);
}

void TestShutdownRoutine::skipsMissingSteps()
{
    MainTimers timers;
    timers.tmrFooter->start();
    bool freed = false;
    // No step list is given here; only freeSettings is filled in through hooks(), so the other
    // steps must be skipped without failing.
    ShutdownRoutine routine(timers);
    routine.hooks().freeSettings = [&] { freed = true; };
    routine.run();
    QVERIFY(freed);
    QVERIFY(!timers.tmrFooter->isActive());
}

QTEST_GUILESS_MAIN(TestShutdownRoutine)
#include "tst_shutdown_routine.moc"
