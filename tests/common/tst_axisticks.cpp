/*
 * Checks AxisTicks::round, which picks a round top at or above the largest value and evenly spaced
 * ticks from 0 up to it. The labels use dot thousands separators and a decimal comma.
 */
#include "common/AxisTicks.h"

#include <QtTest>

// Round steps of a chart's value axis, labelled in the program's number
// format.
class TestAxisTicks : public QObject
{
    Q_OBJECT

private slots:
    void roundSteps_data();
    void roundSteps();
};

void TestAxisTicks::roundSteps_data()
{
    QTest::addColumn<double>("largest");
    QTest::addColumn<double>("top");
    QTest::addColumn<QStringList>("labels");
    QTest::newRow("monthly debt 71485") << 71485.0 << 80000.0
                                        << QStringList{"0", "20.000", "40.000", "60.000", "80.000"};
    QTest::newRow("monthly debt 53614") << 53614.0 << 60000.0
                                        << QStringList{"0", "20.000", "40.000", "60.000"};
    QTest::newRow("a round largest value is the top") << 80000.0 << 80000.0
                                                      << QStringList{"0", "20.000", "40.000", "60.000", "80.000"};
    // 1234567.89 is split into steps of 250000 (2.5 × 10^5), five steps up to 1250000.
    QTest::newRow("steps of 2,5 x") << 1234567.89 << 1250000.0
                                    << QStringList{"0", "250.000", "500.000", "750.000", "1.000.000", "1.250.000"};
    // 999 rounds up to 1000 in steps of 200.
    QTest::newRow("hundreds") << 999.0 << 1000.0 << QStringList{"0", "200", "400", "600", "800", "1.000"};
    QTest::newRow("below one") << 2.5 << 2.5 << QStringList{"0", "0,5", "1", "1,5", "2", "2,5"};
    QTest::newRow("cents") << 0.07 << 0.08 << QStringList{"0", "0,02", "0,04", "0,06", "0,08"};
    // A zero or negative largest value falls back to one step from 0 to 1.
    QTest::newRow("nothing") << 0.0 << 1.0 << QStringList{"0", "1"};
    QTest::newRow("negative") << -5.0 << 1.0 << QStringList{"0", "1"};
}

void TestAxisTicks::roundSteps()
{
    QFETCH(double, largest);
    QFETCH(double, top);
    QFETCH(QStringList, labels);
    const AxisTicks t = AxisTicks::round(largest);
    QCOMPARE(t.labels, labels);
    QCOMPARE(t.values.size(), labels.size());
    QCOMPARE(t.values.first(), 0.0);
    // Compared with a tolerance because steps such as 0.02 are not exact in binary.
    QVERIFY(qAbs(t.top - top) < 1e-9);
    QVERIFY(t.top >= largest);
}

QTEST_APPLESS_MAIN(TestAxisTicks)
#include "tst_axisticks.moc"
