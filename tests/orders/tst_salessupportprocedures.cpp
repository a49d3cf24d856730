/*
 * Tests the sales-support lists, the closing of the order balance log and the approval-poll rule,
 * each fetched cases run on both stores. The list cases fill the store through
 * SalesSupportFixture::fill, call one procedure and compare its RowSet column by column in row
 * order, so the fixture's rows decide every expected value. The closing case reads the log, adds a
 * row after reading it, and checks that only the keys read are closed. The poll case needs no
 * store: it builds a queue in memory and checks the flags ApprovalAlert::decide returns.
 */
#include "SalesSupportFixture.h"

#include "orders/ApprovalAlert.h"
#include "orders/SalesSupportProcedures.h"

#include <QtTest>

using namespace SalesSupportFixture;

// The lists of the sales-support page and the closing of the order balance
// log, on both stores; the rule of the approval poll.
class TestSalesSupportProcedures : public QObject
{
    Q_OBJECT

private slots:
    void queueSelection_data();
    void queueSelection();
    void queueColumns_data() { TestStore::addBackends(); }
    void queueColumns();
    void operationLogListsOpenOperations_data() { TestStore::addBackends(); }
    void operationLogListsOpenOperations();
    void closingClosesEveryListedOperation_data() { TestStore::addBackends(); }
    void closingClosesEveryListedOperation();
    void readyToShip_data() { TestStore::addBackends(); }
    void readyToShip();
    void notShippable_data() { TestStore::addBackends(); }
    void notShippable();
    void pollAlert_data();
    void pollAlert();
};

// Declares the backend column itself instead of using TestStore::addBackends, because each backend
// needs its own rows with the lock filter and the order names it should return.
void TestSalesSupportProcedures::queueSelection_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QVariant>("kilit");
    QTest::addColumn<QStringList>("expected"); // names of the fixture's orders
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QString::fromLatin1(backend);
        // A null variant and an empty string both mean no filter, so all three orders come back;
        // "H" keeps the unlocked ones and "E" only the locked one.
        QTest::addRow("%s-null-all", backend) << b << QVariant() << QStringList{"free", "locked", "failed"};
        QTest::addRow("%s-null-text-all", backend) << b << QVariant(QString()) << QStringList{"free", "locked", "failed"};
        QTest::addRow("%s-H-unlocked", backend) << b << QVariant(QStringLiteral("H")) << QStringList{"free", "failed"};
        QTest::addRow("%s-E-locked", backend) << b << QVariant(QStringLiteral("E")) << QStringList{"locked"};
    }
}

void TestSalesSupportProcedures::queueSelection()
{
    QFETCH(QVariant, kilit);
    QFETCH(QStringList, expected);
    DERNOVA_STORE(store);
    const OrderNumbers n = SalesSupportFixture::fill(store.db());
    // Maps the names used in the data rows to the numbers this fill produced, so the expected
    // lists don't depend on the numbers a store gives out.
    const QHash<QString, qint64> byName = {{"free", n.free}, {"locked", n.locked}, {"failed", n.failed}};
    QList<qint64> want;
    for (const QString &name : expected)
        want << byName.value(name);
    // QCOMPARE on lists is order-sensitive, so the procedure must return the orders in the same
    // order as the expected names, e.g. free before failed for "H".
    QCOMPARE(numbers(Procedures::ap_BekleyenSiparis(store.db(), kilit)), want);
}

void TestSalesSupportProcedures::queueColumns()
{
    DERNOVA_STORE(store);
    const OrderNumbers n = SalesSupportFixture::fill(store.db());
    const RowSet rows = Procedures::ap_BekleyenSiparis(store.db(), QVariant());
    // The lock reason must be the first column, compared in upper case so either store's
    // column-name case passes.
    QCOMPARE(rows.columns().first().toUpper(), QStringLiteral("KILIT_SEBEP"));
    for (const char *c : {"siparis_no", "SUBEADI", "tarih", "SEVKTIPI", "SEVKFIRMA", "kilitli", "cari_kodu",
                          "KOSUL_KODU", "KALEMADEDI", "PLASIYER_KODU", "muhasebe_onay", "cari_isim", "ILCE", "IL",
                          "genel_toplam", "siparis_not", "IS_NOT", "ONAYLANMIS", "YETKILI", "HATAACK", "KILIT_ACIKLAMA"})
        QVERIFY2(rows.hasColumn(QLatin1String(c)), c);
    // Row order is free, locked, failed; the per-column lists below rely on it.
    QCOMPARE(numbers(rows), (QList<qint64>{n.free, n.locked, n.failed}));
    // Only the locked order carries a lock reason; the others give a null text.
    QCOMPARE(texts(rows, "KILIT_SEBEP"), (QStringList{QString(), "Ödeme bekleniyor", QString()}));
    QCOMPARE(texts(rows, "kilitli"), (QStringList{"H", "E", "H"}));
    // ONAYLANMIS is "X" for the failed order, and only that order has an error text in HATAACK.
    QCOMPARE(texts(rows, "ONAYLANMIS"), (QStringList{"H", "H", "X"}));
    QCOMPARE(texts(rows, "HATAACK"), (QStringList{QString(), QString(), "Cari kart Netsis'te yok"}));
    QCOMPARE(texts(rows, "IS_NOT"), (QStringList{"H", "E", "H"}));
    QCOMPARE(texts(rows, "KALEMADEDI"), (QStringList{"2", "0", "0"}));
    QCOMPARE(texts(rows, "SUBEADI"), (QStringList{"MERKEZ DEPO", "MERKEZ DEPO", "MERKEZ DEPO"}));
    QCOMPARE(rows.value(0, QStringLiteral("cari_isim")).toString(), QStringLiteral("ŞİŞLİ OTO"));
    QCOMPARE(rows.value(0, QStringLiteral("YETKILI")).toString(), QStringLiteral("AHMET YILMAZ"));
    QCOMPARE(rows.value(0, QStringLiteral("IL")).toString(), QStringLiteral("İSTANBUL"));
    QCOMPARE(Money::orZero(rows.value(1, QStringLiteral("genel_toplam"))), m("200.25"));
}

void TestSalesSupportProcedures::operationLogListsOpenOperations()
{
    DERNOVA_STORE(store);
    SalesSupportFixture::fill(store.db());
    const RowSet rows = Procedures::ap_SiparisBakiyeIslemleri(store.db());
    QCOMPARE(texts(rows, "islem"), (QStringList{"IPTAL", "SEVK", "IPTAL"}));
    QCOMPARE(texts(rows, "cari_kod"), (QStringList{Customer, OtherCustomer, Customer}));
    QCOMPARE(texts(rows, "cari_isim"), (QStringList{"ŞİŞLİ OTO", "KADIKÖY OTO", "ŞİŞLİ OTO"}));
    // Only the third row's stock name is checked; it holds Turkish letters, which both stores must
    // return intact.
    QCOMPARE(texts(rows, "stok_adi").at(2), QStringLiteral("ŞANZIMAN KULAĞI"));
    QCOMPARE(texts(rows, "siparis_no"), (QStringList{"S1", "S2", "S1"}));
    for (const char *c : {"islem_tarih", "stok_kodu", "kalan_miktar", "ACIKLAMA", "inc_key_no"})
        QVERIFY2(rows.hasColumn(QLatin1String(c)), c);
}

// The keys come from the list as read, not from a fresh query, so the close only touches what the
// user saw.
void TestSalesSupportProcedures::closingClosesEveryListedOperation()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    SalesSupportFixture::fill(db);
    const RowSet listed = Procedures::ap_SiparisBakiyeIslemleri(db);
    QList<qint64> keys;
    for (int r = 0; r < listed.rowCount(); ++r)
        keys << listed.value(r, QStringLiteral("inc_key_no")).toLongLong();
    // An operation written after the list was read stays open.
    db.exec(QStringLiteral("INSERT INTO TB_SIPARISBAKIYEISLEM (cari_kod, islem_tarih, stok_kodu, siparis_no, islem) "
                           "VALUES ('120.01.001', '2025-06-04', 'X9', 'S3', 'SEVK')"));

    // Three rows were listed, so three are closed; the row inserted after the list isn't among the
    // keys and stays open.
    QCOMPARE(Orders::closeBalanceOperations(db, keys, QStringLiteral("P07")), 3);
    const RowSet after = db.query(QStringLiteral("SELECT inc_key_no, durum, kapatan_kullanici, kapatma_tarihi "
                                                 "FROM TB_SIPARISBAKIYEISLEM ORDER BY inc_key_no"));
    int closedNow = 0;
    for (int r = 0; r < after.rowCount(); ++r) {
        // Rows not in the key list, like the pre-closed S0 row and the new S3 row, are left
        // unchecked here; they are checked below.
        const bool wasListed = keys.contains(after.value(r, 0).toLongLong());
        if (wasListed) {
            QCOMPARE(after.value(r, 1).toString(), QStringLiteral("K"));
            QCOMPARE(after.value(r, 2).toString(), QStringLiteral("P07"));
            QVERIFY(!after.isNull(r, 3));
            ++closedNow;
        }
    }
    QCOMPARE(closedNow, 3);
    // After closing, the open list holds only the late S3 row.
    QCOMPARE(texts(Procedures::ap_SiparisBakiyeIslemleri(db), "siparis_no"), QStringList{"S3"});
    // The one closed before keeps who closed it (nobody here).
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARISBAKIYEISLEM WHERE siparis_no = 'S0' "
                                      "AND durum = 'K' AND kapatan_kullanici IS NULL"))
                 .toInt(),
             1);
    // Closing them again changes nothing.
    QCOMPARE(Orders::closeBalanceOperations(db, keys, QStringLiteral("P08")), 0);
}

// Only stock with a ready quantity is listed, with TAMAM for a full match and KISMİ for a partial
// one.
void TestSalesSupportProcedures::readyToShip()
{
    DERNOVA_STORE(store);
    SalesSupportFixture::fill(store.db());
    const RowSet rows = Procedures::ap_SevkeHazirStok(store.db());
    QCOMPARE(texts(rows, "stok_kodu"), (QStringList{"0986452041", "OC1234"}));
    QCOMPARE(texts(rows, "durumu"), (QStringList{"TAMAM", "KISMİ"}));
    QCOMPARE(texts(rows, "kod1"), (QStringList{"MARMARA", "MARMARA"}));
    QCOMPARE(texts(rows, "CARI_KOD"), (QStringList{Customer, Customer}));
    QCOMPARE(texts(rows, "cari_isim").at(0), QStringLiteral("ŞİŞLİ OTO"));
    QCOMPARE(texts(rows, "PLASIYER_KODU").at(0), QStringLiteral("P01"));
    QCOMPARE(Money::orZero(rows.value(0, QStringLiteral("BAKIYE"))), m("10"));
    QCOMPARE(Money::orZero(rows.value(0, QStringLiteral("miktar"))), m("5"));
    QCOMPARE(Money::orZero(rows.value(0, QStringLiteral("TESLIMMIK"))), m("1"));
    // KALANMIK 4 is miktar 5 minus TESLIMMIK 1 for the first row.
    QCOMPARE(Money::orZero(rows.value(0, QStringLiteral("KALANMIK"))), m("4"));
    QCOMPARE(Money::orZero(rows.value(0, QStringLiteral("kalantutar"))), m("40"));
    QCOMPARE(Money::orZero(rows.value(1, QStringLiteral("kalantutar"))), m("60"));
    for (const char *c : {"fisno", "tarih", "stok_adi", "URETICI_KODU", "MARKA", "GRUP_KODU", "KOD_1", "KOD_2", "KOD_3"})
        QVERIFY2(rows.hasColumn(QLatin1String(c)), c);
}

// The not-shippable list has neither durumu nor BAKIYE, so the ready-to-ship columns must not leak
// into it.
void TestSalesSupportProcedures::notShippable()
{
    DERNOVA_STORE(store);
    SalesSupportFixture::fill(store.db());
    const RowSet rows = Procedures::ap_SevkEdilemeyenStok(store.db());
    QCOMPARE(texts(rows, "stok_kodu"), QStringList{"ŞK-777"});
    QVERIFY(!rows.hasColumn(QStringLiteral("durumu")));
    QVERIFY(!rows.hasColumn(QStringLiteral("BAKIYE")));
    QCOMPARE(Money::orZero(rows.value(0, QStringLiteral("stok_satsipmik"))), m("5"));
    QCOMPARE(Money::orZero(rows.value(0, QStringLiteral("KALANMIK"))), m("2"));
    QCOMPARE(Money::orZero(rows.value(0, QStringLiteral("kalantutar"))), m("10"));
}

void TestSalesSupportProcedures::pollAlert_data()
{
    QTest::addColumn<int>("orders");
    QTest::addColumn<bool>("inFront");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("message");
    QTest::addColumn<bool>("goToLast");
    QTest::addColumn<bool>("played");
    QTest::addColumn<bool>("alerted");
    // In front, nothing happens even with both options on and two orders waiting.
    QTest::newRow("in front: nothing") << 2 << true << true << true << false << false << false;
    QTest::newRow("behind: both") << 2 << false << true << true << true << true << true;
    QTest::newRow("behind: sound only") << 2 << false << true << false << true << true << false;
    QTest::newRow("behind: message only") << 2 << false << false << true << true << false << true;
    QTest::newRow("behind: neither") << 2 << false << false << false << true << false << false;
    // Behind but with an empty queue: no jump, no sound, no message, whatever the options say.
    QTest::newRow("behind, empty queue") << 0 << false << true << true << false << false << false;
}

// Builds a queue of the given size: order i+1 with code 120.01.00i+1 and name OTO i+1, so two
// orders give 120.01.001 and 120.01.002.
void TestSalesSupportProcedures::pollAlert()
{
    QFETCH(int, orders);
    QFETCH(bool, inFront);
    QFETCH(bool, sound);
    QFETCH(bool, message);
    RowSet queue({QStringLiteral("siparis_no"), QStringLiteral("cari_kodu"), QStringLiteral("cari_isim")});
    for (int i = 0; i < orders; ++i)
        queue.addRow({i + 1, QStringLiteral("120.01.00%1").arg(i + 1), QStringLiteral("OTO %1").arg(i + 1)});
    const ApprovalAlert alert = ApprovalAlert::decide(queue, inFront, sound, message);
    QTEST(alert.goToLast, "goToLast");
    QTEST(alert.sound, "played");
    QTEST(alert.message, "alerted");
    // The message names the last queued order, code then name ("120.01.002 OTO 2"), and the count
    // is the queue size as text.
    if (alert.message) {
        QCOMPARE(alert.text, QStringLiteral("120.01.002 OTO 2"));
        QCOMPARE(alert.count, QStringLiteral("2"));
    }
}

QTEST_GUILESS_MAIN(TestSalesSupportProcedures)
#include "tst_salessupportprocedures.moc"
