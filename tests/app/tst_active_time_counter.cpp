/*
 * Tests ActiveTimeCounter with an injected clock: the lambda returns a local millisecond count
 * that the test moves by hand, so the elapsed time is exact. It checks the hh:mm:ss text, which
 * does not wrap at 24 hours, that only periods between start and stop are summed, and that whole
 * minutes drop leftover seconds.
 */
#include "app/ActiveTimeCounter.h"

#include <QTest>

class TestActiveTimeCounter : public QObject
{
    Q_OBJECT

private slots:
    void format_data();
    void format();
    void addsUpRunningPeriodsOnly();
    void minutes_data();
    void minutes();
};

void TestActiveTimeCounter::format_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << QStringLiteral("00:00:00");
    QTest::newRow("seconds") << qint64(59) << QStringLiteral("00:00:59");
    QTest::newRow("minute") << qint64(60) << QStringLiteral("00:01:00");
    QTest::newRow("hours") << qint64(3 * 3600 + 25 * 60 + 7) << QStringLiteral("03:25:07");
    QTest::newRow("past a day") << qint64(25 * 3600) << QStringLiteral("25:00:00");
}

void TestActiveTimeCounter::format()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(ActiveTimeCounter::format(seconds), text);
}

void TestActiveTimeCounter::addsUpRunningPeriodsOnly()
{
    qint64 now = 1000000;
    ActiveTimeCounter counter([&] { return now; });
    QCOMPARE(counter.text(), QStringLiteral("00:00:00"));

    now += 5000; // not running: does not count
    counter.start();
    QVERIFY(counter.isRunning());
    // 61,500 ms counts as 61 seconds; the half second is dropped.
    now += 61500;
    QCOMPARE(counter.elapsedSeconds(), qint64(61));
    counter.stop();
    now += 3600000; // in the background
    QCOMPARE(counter.elapsedSeconds(), qint64(61));
    counter.start();
    counter.start(); // a second start changes nothing
    now += 3600000;
    // 61 s plus 3600 s is 3661 s, shown as 01:01:01 and 61 whole minutes.
    QCOMPARE(counter.text(), QStringLiteral("01:01:01"));
    QCOMPARE(counter.activeMinutes(), 61);
}

void TestActiveTimeCounter::minutes_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<int>("minutes");
    QTest::newRow("under a minute") << qint64(59) << 0;
    QTest::newRow("seconds dropped") << qint64(2 * 60 + 59) << 2;
    QTest::newRow("hours and minutes") << qint64(2 * 3600 + 5 * 60 + 30) << 125;
}

void TestActiveTimeCounter::minutes()
{
    QFETCH(qint64, seconds);
    QFETCH(int, minutes);
    qint64 now = 0;
    ActiveTimeCounter counter([&] { return now; });
    counter.start();
    // The clock value is in milliseconds, so seconds are scaled by 1000.
    now = seconds * 1000;
    QCOMPARE(counter.activeMinutes(), minutes);
}

QTEST_GUILESS_MAIN(TestActiveTimeCounter)
#include "tst_active_time_counter.moc"
