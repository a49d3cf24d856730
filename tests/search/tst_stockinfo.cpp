/*
 * Checks the stock-information procedures and the TStokBilgi record against a filled test store,
 * on every backend that TestStore::addBackends lists. Each test opens a store with DERNOVA_STORE
 * and seeds it with fill. Tests that need order figures also add ERP order lines through
 * addOrderLines. TStokBilgi is driven by setting StokKodu, and GonderimYeri for the basket check,
 * then calling BilgiGetir, SepetKotrol or SiparisKontrol, whose results land in its fields. The
 * StockInfo helpers instead return ready hint texts, sums or rates read straight from the
 * database.
 */
#include "SearchFixture.h"

#include "search/StockInfoProcedures.h"
#include "search/TStokBilgi.h"

#include <QtTest>

using namespace SearchFixture;

namespace {

// Parses a decimal literal into Money for expected values; the text must parse, since the optional
// is dereferenced without a check.
Money m(const char *text)
{
    return *Money::parse(QString::fromLatin1(text));
}

// ERP order lines of 0986452041: open and closed, customer and supplier.
void addOrderLines(Database &db)
{
    // One prepared statement serves every row. STHAR_FTIRSIP is fixed to '6' in the SQL, so each
    // row binds the eleven remaining placeholders in the order listed, with the account code going
    // into STHAR_ACIKLAMA.
    Database::Statement line(db, QStringLiteral(
        "INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_ACIKLAMA, STHAR_TARIH, STHAR_GCMIK, STHAR_GCMIK2, "
        "FIRMA_DOVTUT, L_YEDEK9, C_YEDEK6, STHAR_HTUR, STHAR_GCKOD) VALUES (?, ?, '6', ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // A null QVariant binds SQL NULL for C_YEDEK6 on rows that are not marked 'P'.
    const QVariant none;
    // Per row: stock code, document number, account, date, ordered quantity, second quantity,
    // delivered quantity, L_YEDEK9 (-1 makes the second quantity count), C_YEDEK6, STHAR_HTUR ('H'
    // open, 'K' closed) and STHAR_GCKOD ('C' customer, 'G' supplier).
    const QList<QVariantList> rows = {
        // open, 10 ordered, 4 delivered: 6 to come
        {"0986452041", "S1", Customer, QDate(2025, 5, 1), 10, 0, 4, 0, none, "H", "C"},
        // second quantity counts: 5 - 2 = 3 to come
        {"0986452041", "S2", Customer, QDate(2025, 5, 2), 99, 5, 2, -1, none, "H", "C"},
        // closed, 'P', fully delivered, another customer, another product
        {"0986452041", "S3", Customer, QDate(2025, 5, 3), 7, 0, 0, 0, none, "K", "C"},
        {"0986452041", "S4", Customer, QDate(2025, 5, 4), 7, 0, 0, 0, "P", "H", "C"},
        {"0986452041", "S5", Customer, QDate(2025, 5, 5), 7, 0, 7, 0, none, "H", "C"},
        {"0986452041", "S6", OtherCustomer, QDate(2025, 5, 6), 7, 0, 0, 0, none, "H", "C"},
        {"OC1234", "S7", Customer, QDate(2025, 5, 7), 7, 0, 0, 0, none, "H", "C"},
        // supplier orders of OC1234: 20 - 5 and 8 to come, the latest on 12.06.2025
        {"OC1234", "T1", "320.01.001", QDate(2025, 6, 10), 20, 0, 5, 0, none, "H", "G"},
        {"OC1234", "T2", "320.01.001", QDate(2025, 6, 12), 8, 0, 0, 0, none, "H", "G"},
        {"OC1234", "T3", "320.01.001", QDate(2025, 6, 20), 8, 0, 0, 0, none, "K", "G"},
    };
    for (const QVariantList &r : rows)
        line.exec(r);
}

} // namespace

// Data functions that only call TestStore::addBackends run each test once per backend;
// sepetKotrol_data builds its rows by hand because it also needs an origin and an expected
// message.
class TestStockInfo : public QObject
{
    Q_OBJECT

private slots:
    void productFacts_data() { TestStore::addBackends(); }
    void productFacts();
    void bilgiGetirKeepsFieldsOfAnUnknownProduct_data() { TestStore::addBackends(); }
    void bilgiGetirKeepsFieldsOfAnUnknownProduct();
    void sepetKotrol_data();
    void sepetKotrol();
    void openOrders_data() { TestStore::addBackends(); }
    void openOrders();
    void hintTexts_data() { TestStore::addBackends(); }
    void hintTexts();
    void exchangeRates_data() { TestStore::addBackends(); }
    void exchangeRates();
};

void TestStockInfo::productFacts()
{
    DERNOVA_STORE(store);
    fill(store.db());
    // The procedure's row set is pinned column by column, both names and order, and a known
    // product gives exactly one row.
    const RowSet rows = Procedures::ap_StokBilgiGetir(store.db(), QStringLiteral("0986452041"), Customer);
    QCOMPARE(rows.columns(), (QStringList{"LISTE_FIAT", "NETMALIYET", "KDVNETMALIYET", "STOK_DURUM", "STOK_DURUM1",
                                          "STOK_DURUM2", "TSTOKDURUM", "STOK_ADI", "BR1_PAYDA", "KISIT", "OLCU_BR1",
                                          "BR2_PAYDA", "IMG", "UYARI"}));
    QCOMPARE(rows.rowCount(), 1);

    TStokBilgi info;
    info.StokKodu = QStringLiteral("0986452041");
    // BilgiGetir fills the record for StokKodu and the given account and returns true when the
    // product is found.
    QVERIFY(info.BilgiGetir(store.db(), Customer));
    QCOMPARE(info.ListeFiat, m("1000"));
    QCOMPARE(info.NetFiat, m("522.5"));
    // The VAT-included net here is 1.2 times the net: 522.5 × 1.2 = 627.
    QCOMPARE(info.KdvliNetFiyat, m("627"));
    QCOMPARE(info.StokDurum, QStringLiteral("1VAR"));
    QCOMPARE(info.StokDurum1, QStringLiteral("2KRT"));
    QCOMPARE(info.StokDurum2, QStringLiteral("3MAL"));
    QCOMPARE(info.FabrikaDurum, 0);
    QCOMPARE(info.StokAdi, QStringLiteral("FREN BALATASI ÖN FORD FOCUS"));
    QCOMPARE(info.MinSiparis, 1);
    QCOMPARE(info.KoliAdedi, 10);
    QCOMPARE(info.IskontoKisit, 5);
    QCOMPARE(info.Birim, QStringLiteral("ADET"));
    QCOMPARE(info.Image, 0);
    QCOMPARE(info.Uyari, QStringLiteral("Takım halinde satılır."));

    // Another customer gets his own prices; the factory flag of another product.
    info.StokKodu = QStringLiteral("OC1234");
    // The same record is reused, and every field checked below is overwritten. Uyari comes back
    // empty rather than keeping the first product's warning.
    QVERIFY(info.BilgiGetir(store.db(), OtherCustomer));
    QCOMPARE(info.ListeFiat, m("250.5"));
    // 250.5 less 10 percent: 250.5 − 25.05 = 225.45.
    QCOMPARE(info.NetFiat, m("225.45")); // only the campaign's 10
    QCOMPARE(info.FabrikaDurum, 1);
    QCOMPARE(info.StokDurum, QStringLiteral("3TOP"));
    QCOMPARE(info.Uyari, QString());
}

void TestStockInfo::bilgiGetirKeepsFieldsOfAnUnknownProduct()
{
    DERNOVA_STORE(store);
    fill(store.db());
    TStokBilgi info;
    info.StokKodu = QStringLiteral("X9");
    // X9 is loaded first so the fields hold known values. The failed lookup of NO-SUCH must return
    // false and leave StokAdi and ListeFiat as X9 set them.
    QVERIFY(info.BilgiGetir(store.db(), Customer));
    info.StokKodu = QStringLiteral("NO-SUCH");
    QVERIFY(!info.BilgiGetir(store.db(), Customer));
    QCOMPARE(info.StokAdi, QStringLiteral("TORPİDO KAPAĞI"));
    QCOMPARE(info.ListeFiat, m("15"));
    // At procedure level an unknown code is an empty row set, not an error.
    QCOMPARE(Procedures::ap_StokBilgiGetir(store.db(), QStringLiteral("NO-SUCH"), Customer).rowCount(), 0);
}

void TestStockInfo::sepetKotrol_data()
{
    // The backend column is filled per row with 'sqlite' or 'postgres', so both origins run on
    // both backends. The message column is the text SepetKotrol must return.
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("message");
    const QString text = QStringLiteral("Bu ürün 120.01.001 kullanıcı tarafından 3 adet eklenmiş değiştirmek üzeresiniz..");
    for (const char *backend : {"sqlite", "postgres"}) {
        // Opened from the grid ('liste') while the product is already in the basket, the result
        // warns with account 120.01.001 and quantity 3. From the basket itself ('sepet') there is
        // no warning.
        QTest::addRow("from the grid, %s", backend) << QString::fromLatin1(backend) << "liste" << text;
        QTest::addRow("from the basket, %s", backend) << QString::fromLatin1(backend) << "sepet" << QString();
    }
}

void TestStockInfo::sepetKotrol()
{
    DERNOVA_STORE(store);
    fill(store.db());
    QFETCH(QString, origin);
    TStokBilgi info;
    info.StokKodu = QStringLiteral("0986452041");
    info.GonderimYeri = origin;
    // QTEST compares the returned text with the row's message column. The basket fields must be
    // filled whatever the origin.
    QTEST(info.SepetKotrol(store.db(), Customer), "message");
    QVERIFY(!info.Yeni);
    QCOMPARE(info.SiparisMiktar, 3.0);
    QCOMPARE(info.CepIsk, 2.5);
    QCOMPARE(info.SatirNot, QStringLiteral("acil"));
    QCOMPARE(info.OzelFiyat, m("900"));
    // The key is kept so the next call can be shown to leave it unchanged.
    const qint64 key = info.KayitNumarasi;
    QVERIFY(key > 0);

    // Not in this customer's basket: the basket values are reset, the key stays.
    info.StokKodu = QStringLiteral("OC1234");
    QCOMPARE(info.SepetKotrol(store.db(), Customer), QString());
    QVERIFY(info.Yeni);
    QCOMPARE(info.SiparisMiktar, 0.0);
    QCOMPARE(info.CepIsk, 0.0);
    QCOMPARE(info.SatirNot, QString());
    QCOMPARE(info.OzelFiyat, Money());
    QCOMPARE(info.KayitNumarasi, key);
}

void TestStockInfo::openOrders()
{
    DERNOVA_STORE(store);
    fill(store.db());
    addOrderLines(store.db());
    TStokBilgi info;
    info.StokKodu = QStringLiteral("0986452041");
    // 9 = S1's 6 plus S2's 3. S3 (closed 'K'), S4 ('P'), S5 (fully delivered) and S6 (another
    // account) add nothing.
    QCOMPARE(info.SiparisKontrol(store.db(), Customer), m("9"));
    // Only S6 counts: 7 ordered, none delivered.
    QCOMPARE(info.SiparisKontrol(store.db(), OtherCustomer), m("7"));
    // An account with no lines, and below a product with none, compares equal to a default Money.
    QCOMPARE(info.SiparisKontrol(store.db(), UnknownCustomer), Money());
    info.StokKodu = QStringLiteral("AB-100");
    QCOMPARE(info.SiparisKontrol(store.db(), Customer), Money());
}

void TestStockInfo::hintTexts()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db);
    addOrderLines(db);
    // informationText and productNote give the same text for this product; X9 and OC1234 get none.
    QCOMPARE(StockInfo::informationText(db, QStringLiteral("0986452041")), QStringLiteral("Ön balata, takım."));
    QCOMPARE(StockInfo::informationText(db, QStringLiteral("X9")), QString());
    QCOMPARE(StockInfo::productNote(db, QStringLiteral("0986452041")), QStringLiteral("Ön balata, takım."));
    QCOMPARE(StockInfo::productNote(db, QStringLiteral("OC1234")), QString());

    // With false only the stock sentence comes back; with true the supplier name and the open
    // supplier orders are appended. A product without supplier stock gets no text at all.
    QCOMPARE(StockInfo::supplierStockText(db, QStringLiteral("OC1234"), false), QStringLiteral("Tedarikçi stoğunda mevcut."));
    QCOMPARE(StockInfo::supplierStockText(db, QStringLiteral("OC1234"), true),
             QStringLiteral("Tedarikçi stoğunda mevcut. Tedarikçi: MAHLEX. Açık tedarikçi siparişi: 23 adet, "
                            "son sipariş 12.06.2025."));
    QCOMPARE(StockInfo::supplierStockText(db, QStringLiteral("0986452041"), true), QString());
    // ap_TedarikciStokAciklama likewise returns no rows for 0986452041.
    QCOMPARE(Procedures::ap_TedarikciStokAciklama(db, QStringLiteral("0986452041"), false).rowCount(), 0);

    // The supply detail of the "3YOL" hint: open supplier and customer orders.
    QCOMPARE(StockInfo::supplierOrderText(db, QStringLiteral("OC1234")), QStringLiteral("Siparis Tarihi:12.06.2025 23 Adet"));
    QCOMPARE(StockInfo::supplierOrderText(db, QStringLiteral("0986452041")), QString());
    // 16 = 6 (S1) + 3 (S2) + 7 (S6): open customer lines of every account are summed, not only one
    // account's.
    QCOMPARE(StockInfo::customerOrderText(db, QStringLiteral("0986452041"), false),
             QStringLiteral("Müşteri Siparişi :16 Adet"));
    QCOMPARE(StockInfo::customerOrderText(db, QStringLiteral("0986452041"), true), QString());
    QCOMPARE(StockInfo::customerOrderText(db, QStringLiteral("X9"), false), QString());

    // 120.01.001 looks at 0986452041: 2.5 and 4 in the other baskets.
    QCOMPARE(StockInfo::otherBasketsQuantity(db, QStringLiteral("0986452041"), Customer), QStringLiteral("6,5"));
    QCOMPARE(StockInfo::otherBasketsQuantity(db, QStringLiteral("OC1234"), QStringLiteral("120.01.002")), QStringLiteral("0"));
    QCOMPARE(StockInfo::otherBasketsQuantity(db, QStringLiteral("X9"), Customer), QStringLiteral("0"));
}

void TestStockInfo::exchangeRates()
{
    DERNOVA_STORE(store);
    fill(store.db());
    QCOMPARE(StockInfo::exchangeRate(store.db(), 2), m("45.1234")); // the latest day
    QCOMPARE(StockInfo::exchangeRate(store.db(), 1), m("39.5"));
    // An argument with no stored rate, 7 here, yields a default Money.
    QCOMPARE(StockInfo::exchangeRate(store.db(), 7), Money());
}

// QTEST_GUILESS_MAIN runs the slots without widgets; the moc include is needed because the QObject
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestStockInfo)
#include "tst_stockinfo.moc"
