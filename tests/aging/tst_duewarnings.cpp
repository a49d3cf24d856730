/*
 * Runs the due-warning and aging-print entry points once per store backend, with the message
 * dialog and the report preview replaced by lambdas that append to local lists, so each test
 * checks what would have been shown. Every data function repeats its rows under an "sqlite/" and a
 * "postgres/" prefix. AGING_SHARED_STORE gets the stores map m_stores and gives the test its db.
 * The tests then compare the recorded text and kind exactly, or read fields out of the Report that
 * AgingPrint::prepare builds for customer codes and Today from AgingFixture.
 */
#include "AgingFixture.h"

#include "aging/AgingPrint.h"
#include "aging/DueWarnings.h"

#include <QtTest>

using namespace AgingFixture;

// The overdue-debt and due-today warnings and the printed aging report, on
// both stores, with the message dialog and the preview replaced by recorders.
class TestDueWarnings : public QObject
{
    Q_OBJECT

    struct Shown
    {
        // The message exactly as passed to the callback, so spacing and number formatting are
        // checked too.
        QString text;
        // Left at -1 until a call fills it; the tests expect 1 for the warnings and 0 for the
        // no-debt note.
        int kind = -1;
    };

    // Kept across rows and test functions; cleanupTestCase empties it, so the stores go away once
    // the last test function has run rather than with the test object.
    std::map<QString, std::unique_ptr<TestStore>> m_stores;

    // Turns a decimal literal such as "299.99" into Money, keeping the data tables short.
    static Money m(const char *text) { return *Money::parse(QString::fromLatin1(text)); }
    // The lambda holds the list by reference, so the list must outlive every call; each test keeps
    // it on its own stack around the single call that uses it.
    static DueWarnings::Message recorder(QList<Shown> &shown)
    {
        return [&shown](const QString &text, int kind) { shown.append({text, kind}); };
    }
    // Returns the first field whose label matches exactly, padding spaces included; "<missing>"
    // keeps an absent field from passing as an expected empty value.
    static QString headerValue(const Report &r, const QString &label)
    {
        for (const ReportField &f : r.header)
            if (f.label == label)
                return f.value;
        return QStringLiteral("<missing>");
    }

private slots:
    void cleanupTestCase() { m_stores.clear(); }

    void vadeKontrol_data();
    void vadeKontrol();
    // The rows come from TestStore::addBackends alone, so this test fetches no columns of its own.
    void overdueCheckIgnoresTheSwitch_data() { TestStore::addBackends(); }
    void overdueCheckIgnoresTheSwitch();
    void cekSenetUyari_data();
    void cekSenetUyari();
    void noDebtNoReport_data();
    void noDebtNoReport();
    void conditionOnlyForSalesmen_data();
    void conditionOnlyForSalesmen();
    void reportLayout_data() { TestStore::addBackends(); }
    void reportLayout();
};

void TestDueWarnings::vadeKontrol_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("cari");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("days");
    QTest::addColumn<Money>("limit");
    QTest::addColumn<QString>("message");
    // The amount appears with a dot for thousands and a comma for decimals, then " TL Dir.", then
    // overdueText as set in vadeKontrol, whose leading space gives the single space before
    // "Lütfen".
    const QString c1 = QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız 300,00 TL Dir. Lütfen ödeyiniz.");
    const QString c6 = QStringLiteral("Vadesi Geçmiş Ödenmeyen Borç Tutarınız 1.300,00 TL Dir. Lütfen ödeyiniz.");
    for (const QString &b : {QStringLiteral("sqlite"), QStringLiteral("postgres")}) {
        const auto row = [&](const char *name, const QString &cari, bool on, int days, const char *limit,
                             const QString &message) {
            QTest::newRow(qPrintable(b + u'/' + QLatin1String(name))) << b << cari << on << days << m(limit) << message;
        };
        // C1 owes 300 overdue: a limit of 300 shows nothing and 299.99 shows the warning, so the
        // debt must be strictly above the limit.
        row("exactly the limit: nothing", C1, true, 0, "300", QString());
        row("above the limit", C1, true, 0, "299.99", c1);
        row("switched off", C1, false, 0, "0", QString());
        // With 30 days in the setting and a limit of 0, C1 gets no warning, so the setting decides
        // which debt counts as overdue.
        row("days from the setting", C1, true, 30, "0", QString());
        row("grouped thousands", C6, true, 0, "1000", c6);
        // A credit balance warns of nothing even at a limit of 0, and an empty customer code shows
        // nothing either.
        row("credit balance", C3, true, 0, "0", QString());
        row("no customer", QString(), true, 0, "0", QString());
    }
}

void TestDueWarnings::vadeKontrol()
{
    AGING_SHARED_STORE(m_stores, db);
    QFETCH(QString, cari);
    QFETCH(bool, on);
    QFETCH(int, days);
    QFETCH(Money, limit);
    QFETCH(QString, message);
    DueWarningSettings s;
    s.overdueOn = on;
    s.overdueDays = days;
    s.lowerLimit = limit;
    s.overdueText = QStringLiteral(" Lütfen ödeyiniz.");
    QList<Shown> shown;
    DueWarnings::VadeKontrol(db, cari, s, Today, recorder(shown));
    // An empty expected message means the callback must not run at all, not that it runs with
    // empty text.
    if (message.isEmpty()) {
        QVERIFY(shown.isEmpty());
        return;
    }
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).text, message);
    QCOMPARE(shown.at(0).kind, 1);
}

// The order placing asks the check itself: it answers whatever the switch.
void TestDueWarnings::overdueCheckIgnoresTheSwitch()
{
    AGING_SHARED_STORE(m_stores, db);
    DueWarningSettings s;
    s.lowerLimit = m("299.99");
    // overdueOn is left at its default here, yet the check still answers.
    const OverdueCheck above = DueWarnings::overdueCheck(db, C1, s, Today);
    QVERIFY(above.exceeds);
    QCOMPARE(above.amount, m("300"));
    s.lowerLimit = m("300");
    const OverdueCheck at = DueWarnings::overdueCheck(db, C1, s, Today);
    QVERIFY(!at.exceeds);
    // The amount is reported whether or not it exceeds the limit.
    QCOMPARE(at.amount, m("300"));
}

void TestDueWarnings::cekSenetUyari_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("cari");
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("message");
    // The double space and the trailing space are part of the text and are compared exactly.
    const QString note = QStringLiteral("Ödemesi gelen Müşteri Senedi Bulunmaktadır. Senet-Çek bilgilerinize  Finans – "
                                        "Beklemedeki evrak listesi bölümünden ulaşabilirsiniz ");
    for (const QString &b : {QStringLiteral("sqlite"), QStringLiteral("postgres")}) {
        // Two rows come back for C1 but only one message is shown.
        QTest::newRow(qPrintable(b + QStringLiteral("/several due today: the first one's type"))) << b << C1 << true << 2 << note;
        QTest::newRow(qPrintable(b + QStringLiteral("/switched off"))) << b << C1 << false << 0 << QString();
        QTest::newRow(qPrintable(b + QStringLiteral("/nothing due"))) << b << C2 << true << 0 << QString();
    }
}

void TestDueWarnings::cekSenetUyari()
{
    AGING_SHARED_STORE(m_stores, db);
    QFETCH(QString, cari);
    QFETCH(bool, on);
    QFETCH(int, rows);
    QFETCH(QString, message);
    DueWarningSettings s;
    s.dueTodayOn = on;
    QList<Shown> shown;
    // The row count is checked for every row: switched off returns no rows, not only no message.
    QCOMPARE(DueWarnings::CekSenetUyari(db, cari, s, Today, recorder(shown)).rowCount(), rows);
    if (message.isEmpty()) {
        QVERIFY(shown.isEmpty());
        return;
    }
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).text, message);
    QCOMPARE(shown.at(0).kind, 1);
}

void TestDueWarnings::noDebtNoReport_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("cari");
    QTest::addColumn<bool>("printed");
    for (const QString &b : {QStringLiteral("sqlite"), QStringLiteral("postgres")}) {
        QTest::newRow(qPrintable(b + QStringLiteral("/debt"))) << b << C1 << true;
        // No movements, a credit balance and a settled account all count as no debt.
        QTest::newRow(qPrintable(b + QStringLiteral("/no movements"))) << b << C2 << false;
        QTest::newRow(qPrintable(b + QStringLiteral("/credit balance"))) << b << C3 << false;
        QTest::newRow(qPrintable(b + QStringLiteral("/settled"))) << b << C4 << false;
    }
}

void TestDueWarnings::noDebtNoReport()
{
    AGING_SHARED_STORE(m_stores, db);
    QFETCH(QString, cari);
    QFETCH(bool, printed);
    QList<Shown> shown;
    QList<Report> previewed;
    // The empty braces pass default options; the second lambda records each report handed to the
    // preview.
    AgingPrint::YaslandirmaRaporu(db, cari, {}, Today, recorder(shown),
                                  [&previewed](const Report &r) { previewed.append(r); });
    // Either the report is previewed once with no message, or the note "no debt" is shown with
    // kind 0 and nothing is previewed.
    QCOMPARE(previewed.size(), printed ? 1 : 0);
    if (printed) {
        QVERIFY(shown.isEmpty());
        QCOMPARE(previewed.at(0).name, QStringLiteral("YaslandirmaReport"));
        return;
    }
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).text, QStringLiteral("Müşterinin borcu bulunmamaktadır."));
    QCOMPARE(shown.at(0).kind, 0);
}

void TestDueWarnings::conditionOnlyForSalesmen_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("salesman");
    QTest::addColumn<QString>("condition");
    for (const QString &b : {QStringLiteral("sqlite"), QStringLiteral("postgres")}) {
        QTest::newRow(qPrintable(b + QStringLiteral("/customer"))) << b << false << QString();
        QTest::newRow(qPrintable(b + QStringLiteral("/salesman"))) << b << true << QStringLiteral("K1");
    }
}

void TestDueWarnings::conditionOnlyForSalesmen()
{
    AGING_SHARED_STORE(m_stores, db);
    QFETCH(bool, salesman);
    QFETCH(QString, condition);
    // The options are the salesman flag followed by the firm title that reportLayout reads back as
    // firmaUnvan.
    const std::optional<Report> r = AgingPrint::prepare(db, C1, {salesman, QStringLiteral("DERNOVA A.Ş.")}, Today);
    QVERIFY(r);
    // A customer's report keeps the "Koşul :" field but leaves it empty, while a salesman's shows
    // K1.
    QCOMPARE(headerValue(*r, QStringLiteral("Koşul :")), condition);
}

void TestDueWarnings::reportLayout()
{
    AGING_SHARED_STORE(m_stores, db);
    const std::optional<Report> r = AgingPrint::prepare(db, C1, {false, QStringLiteral("DERNOVA A.Ş.")}, Today);
    QVERIFY(r);
    QCOMPARE(r->firmaUnvan, QStringLiteral("DERNOVA A.Ş."));
    QCOMPARE(headerValue(*r, QStringLiteral("Kod        :")), C1);
    QCOMPARE(headerValue(*r, QStringLiteral("Sayın     :")), QStringLiteral("ŞİŞLİ OTO"));
    QCOMPARE(headerValue(*r, QStringLiteral("Adres    :")), QStringLiteral("Halaskargazi Cd. 1"));
    // The district and city line sits in a header field with an empty label.
    QCOMPARE(headerValue(*r, QString()), QStringLiteral("ŞİŞLİ / İSTANBUL"));
    QCOMPARE(headerValue(*r, QStringLiteral("Tel  :")), QStringLiteral("0212 000 00 01"));
    QStringList heads;
    for (const ReportColumn &c : r->columns)
        heads << c.caption;
    QCOMPARE(heads, (QStringList{"Tarih", "Fiş No", "Açıklama", "Vade Tarihi", "Tutar", "Gün", "Tutar"}));
    QCOMPARE(r->rows.rowCount(), 3);
    QCOMPARE(r->totals.size(), 4);
    // underColumn indexes the captions above: 4 is the first "Tutar" and 5 is "Gün".
    QCOMPARE(r->totals.at(0).value, QStringLiteral("800,00"));      // the debt total under the amounts
    QCOMPARE(r->totals.at(0).underColumn, 4);
    QCOMPARE(r->totals.at(1).value, QStringLiteral("-4"));          // the delay under the days
    QCOMPARE(r->totals.at(1).underColumn, 5);
    QCOMPARE(r->totals.at(2).label, QStringLiteral("Toplam Gecikme Günü               :"));
    QCOMPARE(r->totals.at(2).value, QStringLiteral("-4"));
    QCOMPARE(r->totals.at(3).label, QStringLiteral("Kabul Edilebilir Ödeme Tarihi    :"));
    // The acceptable payment date is printed day, month and year with dots.
    QCOMPARE(r->totals.at(3).value, QStringLiteral("04.07.2025"));
}

// No QApplication with a GUI is needed, since the dialog and preview are recorders.
QTEST_GUILESS_MAIN(TestDueWarnings)
#include "tst_duewarnings.moc"
