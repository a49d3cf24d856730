/*
 * Tests the aging procedures on both SQLite and PostgreSQL against the hand-worked customers of
 * AgingFixture, with every data row naming its backend. AGING_SHARED_STORE picks the store of that
 * backend, kept in m_stores as one filled store per backend for the whole program, and
 * cleanupTestCase releases them. The column helper turns values into text so that dates and
 * amounts from either backend compare the same way. The checks cover the report and page rows,
 * delays, overdue amounts, the region list, the quick customer list's GECIKME and the cheques and
 * notes due today.
 */
#include "AgingFixture.h"

#include "aging/AgingProcedures.h"
#include "aging/AgingStore.h"
#include "lookup/CustomerLists.h"

#include <QtTest>

using namespace AgingFixture;

// The aging procedures on both stores against the hand-worked customers of
// AgingFixture, and the quick customer list's overdue amount.
class TestAgingProcedures : public QObject
{
    Q_OBJECT

    std::map<QString, std::unique_ptr<TestStore>> m_stores;

    static Money m(const char *text) { return *Money::parse(QString::fromLatin1(text)); }
    // An unreadable amount becomes Money::fromRaw(-1), which matches none of the expected amounts.
    static Money money(const QVariant &v) { return Money::fromVariant(v).value_or(Money::fromRaw(-1)); }
    // Dates as ISO text, amounts as Money text, everything else as it is.
    static QStringList column(const RowSet &rows, const QString &name)
    {
        QStringList out;
        for (int i = 0; i < rows.rowCount(); ++i) {
            const QVariant v = rows.value(i, name);
            // Only string values are tried as Money, so a numeric text such as "1250.5" comes back
            // in Money form, while ints and bools keep their plain text.
            if (v.typeId() == QMetaType::QDate)
                out << v.toDate().toString(Qt::ISODate);
            else if (const auto amount = v.typeId() == QMetaType::QString ? Money::parse(v.toString()) : std::nullopt)
                out << amount->toString();
            else
                out << v.toString();
        }
        return out;
    }

private slots:
    void cleanupTestCase() { m_stores.clear(); }

    void reportRows_data() { TestStore::addBackends(); }
    void reportRows();
    void pageRows_data() { TestStore::addBackends(); }
    void pageRows();
    void totals_data();
    void totals();
    void overdue_data();
    void overdue();
    void regionList_data();
    void regionList();
    void quickListOverdue_data();
    void quickListOverdue();
    void dueToday_data() { TestStore::addBackends(); }
    void dueToday();
};

void TestAgingProcedures::reportRows()
{
    // Declares db as the shared store of the current row's backend, created and filled on first
    // use.
    AGING_SHARED_STORE(m_stores, db);
    const YaslandirmaResult r = Procedures::ap_GetYaslandirma(db, C1, Today);
    QCOMPARE(r.rows.columns(), (QStringList{"FISNO", "ACIKLAMA", "VADE", "TUTAR", "ADAT", "GUN", "TOPLAM", "TARIH"}));
    QCOMPARE(column(r.rows, "FISNO"), (QStringList{"F2", "F3", "F4"}));
    // F3 has no due date in the fixture and appears due on its document date, 30 June.
    QCOMPARE(column(r.rows, "VADE"), (QStringList{"2025-05-31", "2025-06-30", "2025-08-29"}));
    QCOMPARE(column(r.rows, "TUTAR"), (QStringList{"300.0000", "300.0000", "200.0000"}));
    QCOMPARE(column(r.rows, "GUN"), (QStringList{"30", "0", "-60"}));
    // ADAT is amount times days: 300 x 30 = 9000, 300 x 0 = 0, 200 x -60 = -12000.
    QCOMPARE(column(r.rows, "ADAT"), (QStringList{"9000.0000", "0.0000", "-12000.0000"}));
    QCOMPARE(column(r.rows, "TOPLAM"), (QStringList{"300.0000", "600.0000", "800.0000"}));
    // Rows follow the due date, not the document date: F4 of 20 June comes after F3 of 30 June.
    QCOMPARE(column(r.rows, "TARIH"), (QStringList{"2025-04-15", "2025-06-30", "2025-06-20"}));
    QCOMPARE(r.rows.value(0, "ACIKLAMA").toString(), QStringLiteral("Satış faturası F2"));
    // -3000 / 800 = -3.75 -> -4, so the acceptable payment date is 4 July.
    QCOMPARE(r.gecikmeGun, -4);
    QCOMPARE(r.odemeVade, QDate(2025, 7, 4));
    QCOMPARE(r.cari.isim, QStringLiteral("ŞİŞLİ OTO"));
    QCOMPARE(r.cari.adres, QStringLiteral("Halaskargazi Cd. 1"));
    QCOMPARE(r.cari.il, QStringLiteral("İSTANBUL"));
    QCOMPARE(r.cari.ilce, QStringLiteral("ŞİŞLİ"));
    QCOMPARE(r.cari.tel, QStringLiteral("0212 000 00 01"));
    QCOMPARE(r.cari.kosulKod, QStringLiteral("K1"));
}

void TestAgingProcedures::pageRows()
{
    AGING_SHARED_STORE(m_stores, db);
    // The page variant of the same aging, with lower-case column names plus ORTALAMA and
    // KirmiziMi.
    const YaslandirmaResult r = Procedures::ap_GetYaslandirmaRNK(db, C1, Today);
    QCOMPARE(r.rows.columns(),
             (QStringList{"tarih", "fisno", "aciklama", "vade", "tutar", "gun", "TOPLAM", "ORTALAMA", "KirmiziMi"}));
    // Running average of adat over the running total: 9000 / 300 = 30, 9000 / 600 = 15, -3000 /
    // 800 -> -4.
    QCOMPARE(column(r.rows, "ORTALAMA"), (QStringList{"30", "15", "-4"}));
    QCOMPARE(column(r.rows, "KirmiziMi"), (QStringList{"true", "true", "false"}));
    QCOMPARE(r.cari.kull2s, QStringLiteral("OPS-1"));
    // KULL8N is stored as the text "1250.5000" and comes back as Money.
    QCOMPARE(r.cari.kull8n, m("1250.50"));
    QCOMPARE(r.buckets, (Aging::Buckets{m("500"), Money(), m("300"), Money(), Money(), Money(), Money()}));
}

void TestAgingProcedures::totals_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("cari");
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<QStringList>("days");
    QTest::addColumn<int>("delay");
    // Every case runs once per backend, with the backend name prefixing the row name.
    for (const QString &b : {QStringLiteral("sqlite"), QStringLiteral("postgres")}) {
        const auto row = [&](const char *name, const QString &cari, const QStringList &amounts, const QStringList &days,
                             int delay) {
            QTest::newRow(qPrintable(b + u'/' + QLatin1String(name))) << b << cari << amounts << days << delay;
        };
        row("fifo with partial payment", C1, {"300.0000", "300.0000", "200.0000"}, {"30", "0", "-60"}, -4);
        row("no movements", C2, {}, {}, 0);
        // C3 stands at -150 and C4 at zero, so neither has open documents or a delay.
        row("credit balance", C3, {}, {}, 0);
        row("debit equals credit", C4, {}, {}, 0);
        row("average 2.5 to even", C5, {"100.0000", "100.0000"}, {"3", "2"}, 2);
        // F11's 500 is open in full at 20 days; the rest of the 1300 balance, 800, is placed at
        // the horizon, so the delay is (800 x 720 + 500 x 20) / 1300 = 450.77 -> 451.
        row("720 horizon", C6, {"800.0000", "500.0000"}, {"720", "20"}, 451);
    }
}

void TestAgingProcedures::totals()
{
    AGING_SHARED_STORE(m_stores, db);
    QFETCH(QString, cari);
    QFETCH(QStringList, amounts);
    QFETCH(QStringList, days);
    QFETCH(int, delay);
    const YaslandirmaResult r = Procedures::ap_GetYaslandirma(db, cari, Today);
    QCOMPARE(column(r.rows, "TUTAR"), amounts);
    QCOMPARE(column(r.rows, "GUN"), days);
    QCOMPARE(r.gecikmeGun, delay);
    // The acceptable date is always Today minus the delay, even for a delay of 0.
    QCOMPARE(r.odemeVade, Today.addDays(-delay));
}

void TestAgingProcedures::overdue_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("cari");
    QTest::addColumn<int>("vadeGun");
    QTest::addColumn<Money>("expected");
    for (const QString &b : {QStringLiteral("sqlite"), QStringLiteral("postgres")}) {
        const auto row = [&](const char *name, const QString &cari, int days, const char *amount) {
            QTest::newRow(qPrintable(b + u'/' + QLatin1String(name))) << b << cari << days << m(amount);
        };
        // Only documents with more days than vadeGun count: at 0 only F2 (30 days) does.
        row("C1 past due", C1, 0, "300");
        // At -1 the document due today (0 days) also counts, giving 600; at -60 F4's -60 days is
        // still not more than -60.
        row("C1 due today counts from -1", C1, -1, "600");
        row("C1 all but 60 days ahead", C1, -60, "600");
        row("C1 everything", C1, -61, "800");
        row("C1 over 30 days: none", C1, 30, "0");
        row("C2 nothing", C2, 0, "0");
        row("C3 credit balance", C3, -1000, "0");
        row("C4 settled", C4, 0, "0");
        // The 800 placed at 720 days is more than 700, so it counts.
        row("C6 beyond the horizon counts", C6, 700, "800");
        row("C6 all", C6, 0, "1300");
    }
}

// ap_VadeKontrolSistemi and af_YaslandirmaToplami with the customer's own
// balance agree with the aging.
void TestAgingProcedures::overdue()
{
    AGING_SHARED_STORE(m_stores, db);
    QFETCH(QString, cari);
    QFETCH(int, vadeGun);
    QFETCH(Money, expected);
    QCOMPARE(Procedures::ap_VadeKontrolSistemi(db, cari, vadeGun, Today), expected);
    const Money balance = money(db.scalar(QStringLiteral("SELECT BAKIYE FROM VW_CARIBAKIYE WHERE cari_kod = :c"),
                                          {{QStringLiteral("c"), cari}}));
    // The same amount must come from the customer's balance in VW_CARIBAKIYE walked with the
    // standard horizon.
    QCOMPARE(Procedures::af_YaslandirmaToplami(db, cari, balance, vadeGun, Aging::HorizonDays, Today), expected);
}

void TestAgingProcedures::regionList_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("salesman");
    QTest::addColumn<QStringList>("codes");
    for (const QString &b : {QStringLiteral("sqlite"), QStringLiteral("postgres")}) {
        // A null salesman lists every customer.
        QTest::newRow(qPrintable(b + QStringLiteral("/null salesman: all customers"))) << b << QString() << AllCustomers;
        QTest::newRow(qPrintable(b + QStringLiteral("/P01"))) << b << QStringLiteral("P01") << QStringList{C1, C5};
        QTest::newRow(qPrintable(b + QStringLiteral("/unknown"))) << b << QStringLiteral("P99") << QStringList{};
    }
}

void TestAgingProcedures::regionList()
{
    AGING_SHARED_STORE(m_stores, db);
    QFETCH(QString, salesman);
    QFETCH(QStringList, codes);
    const RowSet rows = Procedures::ap_BolgeYaslandirmaListesi(db, salesman, {}, Today);
    QCOMPARE(rows.columns(), (QStringList{"KOD_ACIKLAMA", "PLASIYER_KODU", "IL", "ILCE", "CARI_KOD", "CARI_ISIM",
                                          "KOSUL_KODU", "VADE", "BAKIYE", "KILIT", "S1", "S2", "S3", "S4", "S5", "S6",
                                          "S7"}));
    QStringList got = column(rows, "CARI_KOD");
    // Sorting makes the comparison independent of the row order.
    got.sort();
    QCOMPARE(got, codes);
    // Each row against the hand-worked values; buckets never exceed the balance.
    struct Expected
    {
        const char *group, *balance, *lock;
        int delay;
        QStringList buckets;
    };
    const QString z = QStringLiteral("0.0000");
    // Group and lock are the fixture's GRUBU and cari_durumu; C3's -150 is 100 debit minus 250
    // credit.
    const std::map<QString, Expected> expected = {
        {C1, {"G1", "800.0000", "A", -4, {"500.0000", z, "300.0000", z, z, z, z}}},
        {C2, {"G2", "0.0000", "A", 0, {z, z, z, z, z, z, z}}},
        {C3, {"G2", "-150.0000", "B", 0, {z, z, z, z, z, z, z}}},
        {C4, {"G2", "0.0000", "A", 0, {z, z, z, z, z, z, z}}},
        {C5, {"G1", "200.0000", "C", 2, {z, "200.0000", z, z, z, z, z}}},
        // The 800.00 beyond the horizon is older than 360 days: S7, not S6.
        {C6, {"G3", "1300.0000", "A", 451, {z, z, "500.0000", z, z, z, "800.0000"}}},
    };
    for (int i = 0; i < rows.rowCount(); ++i) {
        const QString code = rows.value(i, "CARI_KOD").toString();
        const Expected &e = expected.at(code);
        QCOMPARE(rows.value(i, "KOD_ACIKLAMA").toString(), QLatin1String(e.group));
        QCOMPARE(money(rows.value(i, "BAKIYE")).toString(), QLatin1String(e.balance));
        QCOMPARE(rows.value(i, "KILIT").toString(), QLatin1String(e.lock));
        // VADE holds the delay in days.
        QCOMPARE(rows.value(i, "VADE").toInt(), e.delay);
        QStringList buckets;
        for (const char *s : {"S1", "S2", "S3", "S4", "S5", "S6", "S7"})
            buckets << money(rows.value(i, QLatin1String(s))).toString();
        QCOMPARE(buckets, e.buckets);
    }
    // Only the first row's salesman code is checked.
    if (!salesman.isEmpty() && !rows.isEmpty())
        QCOMPARE(rows.value(0, "PLASIYER_KODU").toString(), salesman);
}

void TestAgingProcedures::quickListOverdue_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("vadeGun");
    QTest::addColumn<QStringList>("expected"); // GECIKME of C1 ... C6
    for (const QString &b : {QStringLiteral("sqlite"), QStringLiteral("postgres")}) {
        // At 0 days: C1 300 (F2 at 30 days), C5 200 (3 and 2 days) and C6 all 1300 (720 and 20
        // days).
        QTest::newRow(qPrintable(b + QStringLiteral("/0 days"))) << b << 0
            << QStringList{"300.0000", "0.0000", "0.0000", "0.0000", "200.0000", "1300.0000"};
        // At 15 days C5's 3 and 2 days no longer count; C6's 720 and 20 still do.
        QTest::newRow(qPrintable(b + QStringLiteral("/15 days"))) << b << 15
            << QStringList{"300.0000", "0.0000", "0.0000", "0.0000", "0.0000", "1300.0000"};
        // At -61 every open document of C1 counts, down to F4 at -60 days.
        QTest::newRow(qPrintable(b + QStringLiteral("/-61 days"))) << b << -61
            << QStringList{"800.0000", "0.0000", "0.0000", "0.0000", "200.0000", "1300.0000"};
    }
}

// GECIKME of the quick list is the aging's overdue amount of each customer,
// as ap_VadeKontrolSistemi gives it.
void TestAgingProcedures::quickListOverdue()
{
    AGING_SHARED_STORE(m_stores, db);
    QFETCH(int, vadeGun);
    QFETCH(QStringList, expected);
    HizliCariQuery q;
    q.vadeGun = vadeGun;
    q.today = Today;
    const RowSet rows = CustomerLists::hizliCari(db, q);
    // All six customers are listed in code order, including those with nothing overdue.
    QCOMPARE(column(rows, "CARI_KOD"), AllCustomers);
    QCOMPARE(column(rows, "GECIKME"), expected);
    // Each GECIKME must also equal ap_VadeKontrolSistemi for that customer.
    for (int i = 0; i < rows.rowCount(); ++i)
        QCOMPARE(money(rows.value(i, "GECIKME")),
                 Procedures::ap_VadeKontrolSistemi(db, rows.value(i, "CARI_KOD").toString(), vadeGun, Today));
    // A salesman's restriction lists and ages only his customers.
    q.restrictions = {{QStringLiteral("PLASIYER"), QStringLiteral("P01")}};
    // With the P01 restriction only C1 and C5 remain, with the same overdue amounts as in the full
    // list.
    const RowSet own = CustomerLists::hizliCari(db, q);
    QCOMPARE(column(own, "CARI_KOD"), (QStringList{C1, C5}));
    QCOMPARE(column(own, "GECIKME"), (QStringList{expected.at(0), expected.at(4)}));
}

void TestAgingProcedures::dueToday()
{
    AGING_SHARED_STORE(m_stores, db);
    const RowSet rows = Procedures::ap_CekSenet_BuGun(db, C1, Today);
    QCOMPARE(rows.columns(), (QStringList{"EVRAK_TIPI", "EVRAKNO", "VADETARIH", "ASIL_BORCLU", "TUTAR", "EVRAK_BILGI",
                                          "CIRO_TARIH", "CIRO_ISIM", "SERINO"}));
    // Of C1's four documents only the note and the cheque due today with DURUM B are listed, in
    // entry order: CK-2 has DURUM T and CK-3 falls due tomorrow.
    QCOMPARE(column(rows, "EVRAKNO"), (QStringList{"SN-1", "CK-1"}));
    // TUR S is shown as a customer note and TUR C as a customer cheque.
    QCOMPARE(column(rows, "EVRAK_TIPI"), (QStringList{"Müşteri Senedi", "Müşteri Çeki"}));
    QCOMPARE(column(rows, "SERINO"), (QStringList{"A1", "B1"}));
    // Nothing falls due the day before, and C2 has no cheques or notes at all.
    QVERIFY(Procedures::ap_CekSenet_BuGun(db, C1, Today.addDays(-1)).isEmpty());
    QVERIFY(Procedures::ap_CekSenet_BuGun(db, C2, Today).isEmpty());
}

QTEST_GUILESS_MAIN(TestAgingProcedures)
#include "tst_agingprocedures.moc"
