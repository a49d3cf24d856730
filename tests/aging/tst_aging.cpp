/*
 * Tests the aging rules with no database: half-to-even rounding of the average day, the bucket
 * each day count falls into, the walk that spreads a balance over the debits, the horizon, and the
 * delay and acceptable payment date derived from them. The debit helper builds debits whose
 * document date and due date are the same day, and every test lists them newest first. Each
 * data-driven check pairs a _data slot that fills a table with a slot that fetches one row and
 * compares Aging's answer with the hand-worked value.
 */
#include "aging/Aging.h"

#include <QtTest>

// The aging rules without a store: rounding of the average day, buckets, the
// walk of the balance over the debits and the horizon.
class TestAging : public QObject
{
    Q_OBJECT

    static Money m(const char *text) { return *Money::parse(QString::fromLatin1(text)); }
    // Builds a debit named F<key> for the given amount, dated and due on the same day.
    static Aging::Debit debit(qint64 key, QDate vade, const char *amount)
    {
        Aging::Debit d;
        d.key = key;
        d.belgeNo = QStringLiteral("F%1").arg(key);
        d.tarih = vade;
        d.vade = vade;
        d.borc = m(amount);
        return d;
    }

private slots:
    void divideHalfEven_data();
    void divideHalfEven();
    void bucketOf_data();
    void bucketOf();
    void walk_data();
    void walk();
    void averageAndDates();
};

void TestAging::divideHalfEven_data()
{
    QTest::addColumn<qint64>("num");
    QTest::addColumn<qint64>("den");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("exact") << qint64(300) << qint64(100) << qint64(3);
    QTest::newRow("2.5 to even 2") << qint64(5) << qint64(2) << qint64(2);
    QTest::newRow("3.5 to even 4") << qint64(7) << qint64(2) << qint64(4);
    QTest::newRow("-2.5 to even -2") << qint64(-5) << qint64(2) << qint64(-2);
    QTest::newRow("-3.5 to even -4") << qint64(-7) << qint64(2) << qint64(-4);
    // The delay of C1 in the fixture: adat -3000 over a balance of 800 is -3.75, which is not a
    // tie, so it rounds to the nearer -4.
    QTest::newRow("-3.75 to -4") << qint64(-3000) << qint64(800) << qint64(-4);
    QTest::newRow("2.4999 down") << qint64(24999) << qint64(10000) << qint64(2);
    QTest::newRow("2.5001 up") << qint64(25001) << qint64(10000) << qint64(3);
    QTest::newRow("-0.4 to 0") << qint64(-4) << qint64(10) << qint64(0);
    // A tie goes to the even neighbour, so -0.5 gives 0, while -0.6 is past the tie and gives -1.
    QTest::newRow("-0.5 to 0") << qint64(-5) << qint64(10) << qint64(0);
    QTest::newRow("-0.6 to -1") << qint64(-6) << qint64(10) << qint64(-1);
}

void TestAging::divideHalfEven()
{
    QFETCH(qint64, num);
    QFETCH(qint64, den);
    QFETCH(qint64, expected);
    QCOMPARE(Aging::divideHalfEven(num, den), expected);
}

void TestAging::bucketOf_data()
{
    QTest::addColumn<int>("gun");
    QTest::addColumn<int>("bucket");
    // Each pair is a day count on a bucket boundary with the expected bucket: -60 to 0 is bucket
    // 0, then 1-15, 16-30, 31-45, 46-90, 91-360 and 361-720 are buckets 1 to 6, and -61 is outside
    // them all, giving -1.
    const std::pair<int, int> edges[] = {{-61, -1}, {-60, 0}, {0, 0},  {1, 1},   {15, 1},  {16, 2},  {30, 2},
                                         {31, 3},   {45, 3},  {46, 4}, {90, 4},  {91, 5},  {360, 5}, {361, 6},
                                         {720, 6}};
    // The day count itself names the row.
    for (const auto &[gun, bucket] : edges)
        QTest::newRow(qPrintable(QString::number(gun))) << gun << bucket;
}

void TestAging::bucketOf()
{
    QFETCH(int, gun);
    QFETCH(int, bucket);
    QCOMPARE(Aging::bucketOf(gun), bucket);
}

// Open amounts oldest first for a balance over the debits F1 (due 90 days
// ago, 1000), F2 (30 days ago, 500), F3 (today, 300), F4 (in 60 days, 200).
void TestAging::walk_data()
{
    QTest::addColumn<Money>("balance");
    QTest::addColumn<int>("horizon");
    QTest::addColumn<QList<int>>("days");
    QTest::addColumn<QStringList>("amounts");
    // 800 is walked from the newest debit: F4 takes 200, F3 300, and the remaining 300 is what is
    // left of F2; F1 is fully paid and drops out.
    QTest::newRow("partly paid F2") << m("800") << 720 << QList<int>{30, 0, -60}
                                    << QStringList{"300.0000", "300.0000", "200.0000"};
    QTest::newRow("nothing paid") << m("2000") << 720 << QList<int>{90, 30, 0, -60}
                                  << QStringList{"1000.0000", "500.0000", "300.0000", "200.0000"};
    QTest::newRow("only the newest, partly") << m("150.25") << 720 << QList<int>{-60} << QStringList{"150.2500"};
    // A zero or credit balance leaves nothing open, so no documents are listed.
    QTest::newRow("zero") << m("0") << 720 << QList<int>{} << QStringList{};
    QTest::newRow("credit balance") << m("-50") << 720 << QList<int>{} << QStringList{};
    // 2100 exceeds the 2000 of debits by 100, which is listed first as one document at the horizon
    // of 720 days.
    QTest::newRow("more than the debits: the rest at the horizon")
        << m("2100") << 720 << QList<int>{720, 90, 30, 0, -60}
        << QStringList{"100.0000", "1000.0000", "500.0000", "300.0000", "200.0000"};
    // F1 is 90 days old, beyond a 60-day horizon, so after F2-F4 take 1000, the remaining 900 is
    // listed at 60 days in its place.
    QTest::newRow("horizon 60: F1 is not walked") << m("1900") << 60 << QList<int>{60, 30, 0, -60}
                                                  << QStringList{"900.0000", "500.0000", "300.0000", "200.0000"};
}

void TestAging::walk()
{
    QFETCH(Money, balance);
    QFETCH(int, horizon);
    QFETCH(QList<int>, days);
    QFETCH(QStringList, amounts);
    const QDate today(2025, 6, 30);
    // The debits go to age newest first, while the result lists open documents oldest first.
    const QList<Aging::Debit> newestFirst = {debit(4, today.addDays(60), "200"), debit(3, today, "300"),
                                             debit(2, today.addDays(-30), "500"), debit(1, today.addDays(-90), "1000")};
    const Aging::Result r = Aging::age(balance, newestFirst, today, horizon);
    QList<int> gotDays;
    QStringList gotAmounts;
    Money sum;
    for (const Aging::OpenDocument &d : r.documents) {
        gotDays << d.gun;
        gotAmounts << d.tutar.toString();
        sum += d.tutar;
        // toplam is the running total in the listed order.
        QCOMPARE(d.toplam, sum);
        // A document is red when it is due today or overdue, that is gun >= 0.
        QCOMPARE(d.kirmizi, d.gun >= 0);
        // The due date of each open document lies gun days before today, including the one placed
        // at the horizon.
        QCOMPARE(d.vade, today.addDays(-d.gun));
    }
    QCOMPARE(gotDays, days);
    QCOMPARE(gotAmounts, amounts);
    // No amount is lost: a positive balance is fully explained.
    QCOMPARE(r.total, balance > Money() ? balance : Money());
}

void TestAging::averageAndDates()
{
    const QDate today(2025, 6, 30);
    // 100 three days overdue and 100 two days: 2.5 days -> 2.
    const Aging::Result r = Aging::age(m("200"), {debit(2, today.addDays(-2), "100"), debit(1, today.addDays(-3), "100")},
                                       today);
    // Each adat is amount times days, 300 and 200, so the delay is 500 / 200 = 2.5, which rounds
    // to even 2 and puts the payment date at 28 June.
    QCOMPARE(r.gecikmeGun, 2);
    QCOMPARE(r.odemeVade, QDate(2025, 6, 28));
    // ortalama is the running average: 300 / 100 = 3 on the first row, then (300 + 200) / 200 =
    // 2.5 -> 2.
    QCOMPARE(r.documents.at(0).ortalama, 3);
    QCOMPARE(r.documents.at(1).ortalama, 2);
    QCOMPARE(r.documents.at(0).adat, m("300"));
    // overdue(n) sums the documents with more than n days: at 2 only the 3-day debit counts, at 1
    // both do.
    QCOMPARE(r.overdue(2), m("100"));
    QCOMPARE(r.overdue(1), m("200"));
    // Both 2 and 3 days fall into bucket 1, days 1 to 15.
    QCOMPARE(r.buckets()[1], m("200"));

    // Nothing open: no delay, payment acceptable today.
    const Aging::Result none = Aging::age(Money(), {}, today);
    // With nothing open the delay is 0, so the acceptable date is today itself.
    QCOMPARE(none.gecikmeGun, 0);
    QCOMPARE(none.odemeVade, today);
    QVERIFY(none.documents.isEmpty());
}

QTEST_GUILESS_MAIN(TestAging)
#include "tst_aging.moc"
