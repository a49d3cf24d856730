#include "aging/DueDateCalculator.h"

#include <QtTest>

namespace {

QDate date(const QString &iso)
{
    return QDate::fromString(iso, Qt::ISODate);
}

Money amount(const QString &text)
{
    return Money::parse(text).value();
}

// "2023-01-31 1000" -> a line due that day with that amount.
void addLines(DueDateCalculator &calculator, const QStringList &lines)
{
    for (const QString &line : lines) {
        const QStringList parts = line.split(u' ');
        QVERIFY(calculator.add(date(parts.at(0)), amount(parts.at(1))));
    }
}

// Each line's results as "total days average-due-date".
QStringList results(const DueDateCalculator &calculator)
{
    QStringList lines;
    for (const DueDateLine &line : calculator.lines()) {
        lines << QStringLiteral("%1 %2 %3")
                     .arg(line.total.toString(), QString::number(line.averageDays), line.averageDue.toString(Qt::ISODate));
    }
    return lines;
}

QList<int> keys(const DueDateCalculator &calculator)
{
    QList<int> result;
    for (const DueDateLine &line : calculator.lines())
        result << line.key;
    return result;
}

} // namespace

class tst_DueDateCalculator : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void nothingBelowOne_data();
    void nothingBelowOne();
    void deletingReevaluatesTheRest();
    void rebasingReevaluatesAll();
    void clearingKeepsTheNumbering();
    void gridRows();
};

void tst_DueDateCalculator::lines_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QStringList>("lines");    // "due amount"
    QTest::addColumn<QStringList>("expected"); // "total days average-due" after each line
    QTest::addColumn<QString>("interestDays"); // S after the last line

    // 30 days, then (30 x 1000 + 60 x 3000) / 4000 = 52.5, to the even 52.
    QTest::newRow("two lines, a half to the even day")
        << "2023-01-01" << QStringList{"2023-01-31 1000", "2023-03-02 3000"}
        << QStringList{"1000.0000 30 2023-01-31", "4000.0000 52 2023-02-22"} << "210000.0000";
    QTest::newRow("a half up to the even day")
        << "2023-01-01" << QStringList{"2023-01-02 1000", "2023-01-03 1000"}
        << QStringList{"1000.0000 1 2023-01-02", "2000.0000 2 2023-01-03"} << "3000.0000";
    // (2 x 0.30 + 3 x 0.30) / 0.60 is 2.5 exactly; binary fractions miss it.
    QTest::newRow("kuruş, exact half")
        << "2023-01-01" << QStringList{"2023-01-03 0.30", "2023-01-04 0.30"}
        << QStringList{"0.3000 2 2023-01-03", "0.6000 2 2023-01-03"} << "1.5000";
    QTest::newRow("before the base date")
        << "2024-03-10" << QStringList{"2024-03-01 500", "2024-03-04 500"}
        << QStringList{"500.0000 -9 2024-03-01", "1000.0000 -8 2024-03-02"} << "-7500.0000";
    QTest::newRow("over a leap day")
        << "2024-02-01" << QStringList{"2024-03-01 100"} << QStringList{"100.0000 29 2024-03-01"} << "2900.0000";
}

// Each line gets the running total, the average days (rounded half to even)
// and the average due date.
void tst_DueDateCalculator::lines()
{
    QFETCH(QString, base);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    QFETCH(QString, interestDays);
    DueDateCalculator calculator;
    calculator.setBaseDate(date(base));
    addLines(calculator, lines);
    QCOMPARE(results(calculator), expected);
    QCOMPARE(calculator.interestDays().toString(), interestDays);
    QCOMPARE(calculator.total(), calculator.lines().constLast().total);
}

void tst_DueDateCalculator::nothingBelowOne_data()
{
    QTest::addColumn<QString>("amount");
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-250.50";
}

// An amount of 0 or less adds no line and uses no line number.
void tst_DueDateCalculator::nothingBelowOne()
{
    QFETCH(QString, amount);
    DueDateCalculator calculator;
    calculator.setBaseDate(date("2023-01-01"));
    QVERIFY(!calculator.add(date("2023-02-01"), ::amount(amount)));
    QVERIFY(calculator.lines().isEmpty());
    QCOMPARE(calculator.lineCounter(), 0);
    QCOMPARE(calculator.total(), Money());
}

// Deleting the first of three lines gives the other two their new running
// values; they keep their numbers.
void tst_DueDateCalculator::deletingReevaluatesTheRest()
{
    DueDateCalculator calculator;
    calculator.setBaseDate(date("2023-01-01"));
    addLines(calculator, {"2023-01-11 1000", "2023-01-21 1000", "2023-01-31 2000"});
    QCOMPARE(results(calculator), (QStringList{"1000.0000 10 2023-01-11", "2000.0000 15 2023-01-16",
                                               "4000.0000 22 2023-01-23"}));
    calculator.removeAt(0);
    QCOMPARE(results(calculator), (QStringList{"1000.0000 20 2023-01-21", "3000.0000 27 2023-01-28"}));
    QCOMPARE(keys(calculator), (QList<int>{2, 3}));
    QCOMPARE(calculator.interestDays().toString(), QStringLiteral("80000.0000"));
}

// A new base date counts every line's days from it.
void tst_DueDateCalculator::rebasingReevaluatesAll()
{
    DueDateCalculator calculator;
    calculator.setBaseDate(date("2023-01-01"));
    addLines(calculator, {"2023-01-31 1000", "2023-03-02 3000"});
    calculator.setBaseDate(date("2023-01-31"));
    calculator.reevaluate();
    // (0 x 1000 + 30 x 3000) / 4000 = 22.5, to the even 22.
    QCOMPARE(results(calculator), (QStringList{"1000.0000 0 2023-01-31", "4000.0000 22 2023-02-22"}));
    QCOMPARE(calculator.interestDays().toString(), QStringLiteral("90000.0000"));
}

// Clearing drops the lines and the sums; the numbering goes on.
void tst_DueDateCalculator::clearingKeepsTheNumbering()
{
    DueDateCalculator calculator;
    calculator.setBaseDate(date("2023-01-01"));
    addLines(calculator, {"2023-01-31 1000", "2023-03-02 3000"});
    calculator.clear();
    QVERIFY(calculator.lines().isEmpty());
    QCOMPARE(calculator.total(), Money());
    QCOMPARE(calculator.interestDays(), Money());
    addLines(calculator, {"2023-01-11 500"});
    QCOMPARE(keys(calculator), QList<int>{3});
    QCOMPARE(results(calculator), QStringList{"500.0000 10 2023-01-11"});
}

void tst_DueDateCalculator::gridRows()
{
    DueDateCalculator calculator;
    calculator.setBaseDate(date("2023-01-01"));
    addLines(calculator, {"2023-01-31 1000", "2023-03-02 3000"});
    const RowSet rows = calculator.rows();
    QCOMPARE(rows.columns(), (QStringList{"INC_KEYNO", "VD_VADE", "VD_TUTAR", "VD_TOPLAM", "VD_GUN", "VD_ORTVADE"}));
    QCOMPARE(rows.rowCount(), 2);
    QCOMPARE(rows.row(1),
             (RowSet::Row{2, date("2023-03-02"), QVariant::fromValue(amount("3000")), QVariant::fromValue(amount("4000")),
                          qint64(52), date("2023-02-22")}));
}

QTEST_MAIN(tst_DueDateCalculator)
#include "tst_duedatecalculator.moc"
