/*
 * Tests GridValues, each user's display switches and price settings. read takes the salesman's row
 * by the user code when the salesman flag is set, and otherwise takes the customer's row by the
 * customer code. write stores changed values back to that same row, leaving the supplier switch
 * alone. Switch values 0 and 2 hide a column and 1 shows it, while a missing row or a NULL switch
 * reads as 0. Each test function takes a fresh store and fills the same three rows.
 */
#include "TestStore.h"

#include "data/Migrations.h"
#include "search/GridValues.h"

#include <QtTest>

#include <stdexcept>

namespace {

void fill(Database &db)
{
    // Creates the schema; columns not named in the inserts below take their defaults.
    Migrations(db).apply();
    // A customer who hides the picture (0), locks the brand hidden (2), shows
    // the stock code (1) and has an empty discounted-price switch; the
    // salesman hides the name and shows everything else.
    db.exec(QStringLiteral("INSERT INTO TB_CARISABIT (cari_kod, cari_isim, kl_baslik, kl_carpan, kl_iskcarpan, kl_resim, "
                           "kl_marka, kl_isk_fiat) VALUES ('120.01.001', 'ŞİŞLİ OTO', 'SATIŞ', 1.35, 0.9, 0, 2, NULL)"));
    // The doubled quote is the SQL literal form of the code O'NEIL.
    db.exec(QStringLiteral("INSERT INTO TB_CARISABIT (cari_kod, cari_isim, kl_stok_kodu) VALUES ('O''NEIL', 'QUOTED', 0)"));
    db.exec(QStringLiteral("INSERT INTO tb_plasiyer (plasiyer_giris_kodu, kl_baslik, kl_carpan, kl_stok_adi) "
                           "VALUES ('P01', 'FİYAT', 1.3, 0)"));
}

} // namespace

class TestGridValues : public QObject
{
    Q_OBJECT

private slots:
    void switchesOfTheUser_data();
    void switchesOfTheUser();
    void customerRow_data() { TestStore::addBackends(); }
    void customerRow();
    void noRowHidesEverything_data() { TestStore::addBackends(); }
    void noRowHidesEverything();
    void writeKeepsTheRowOfTheUser_data() { TestStore::addBackends(); }
    void writeKeepsTheRowOfTheUser();
};

// The settings dialog's save: written to the user's own row, the supplier
// switch untouched, nothing written without a row or with a bad value.
void TestGridValues::writeKeepsTheRowOfTheUser()
{
    DERNOVA_STORE(store);
    fill(store.db());
    // Set to 2 before the write, so the test can see that the write leaves this switch alone.
    store.db().exec(QStringLiteral("UPDATE tb_plasiyer SET kl_TedarikciDurum = 2"));
    // Read from the salesman's row, then changed and written back to it.
    GridValues values = GridValues::read(store.db(), true, QStringLiteral("120.01.001"), QStringLiteral("P01"));
    // The doubled quotes are part of the text and must come back exactly as written.
    values.kl_baslik = QStringLiteral("NET ''FİYAT''");
    values.kl_carpan = *Money::parse(u"1.25");
    values.switches.insert(QStringLiteral("kl_bakiye"), 0);
    values.switches.insert(QStringLiteral("kl_net_maliyet"), 2);
    values.switches.insert(QStringLiteral("kl_TedarikciDurum"), 1);
    // 1 is the number of rows written.
    QCOMPARE(GridValues::write(store.db(), true, QStringLiteral("120.01.001"), QStringLiteral("P01"), values), 1);

    const GridValues salesman = GridValues::read(store.db(), true, QString(), QStringLiteral("P01"));
    QCOMPARE(salesman.kl_baslik, QStringLiteral("NET ''FİYAT''"));
    QCOMPARE(salesman.kl_carpan, *Money::parse(u"1.25"));
    // Written values come back from the salesman's row, while kl_stok_adi keeps its 0 from the
    // fixture.
    QCOMPARE(salesman.value(QStringLiteral("kl_bakiye")), 0);
    QCOMPARE(salesman.value(QStringLiteral("kl_net_maliyet")), 2);
    QCOMPARE(salesman.value(QStringLiteral("kl_stok_adi")), 0);
    // Still 2, although 1 was written.
    QCOMPARE(salesman.value(QStringLiteral("kl_TedarikciDurum")), 2);
    // The customer being served keeps his own switches.
    const GridValues customer = GridValues::read(store.db(), false, QStringLiteral("120.01.001"), QString());
    // The customer row still reads 1 for kl_bakiye, so the write touched only the salesman row.
    QCOMPARE(customer.value(QStringLiteral("kl_bakiye")), 1);
    QCOMPARE(customer.kl_baslik, QStringLiteral("SATIŞ"));

    // There is no customer 120.99.999, so nothing is written and 0 comes back.
    QCOMPARE(GridValues::write(store.db(), false, QStringLiteral("120.99.999"), QString(), values), 0);
    GridValues bad = values;
    // A switch value of 3 is refused with std::invalid_argument.
    bad.switches.insert(QStringLiteral("kl_resim"), 3);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             GridValues::write(store.db(), true, QString(), QStringLiteral("P01"), bad));
    bad = values;
    // A kl_carpan of 100000 is refused the same way.
    bad.kl_carpan = *Money::parse(u"100000");
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             GridValues::write(store.db(), true, QString(), QStringLiteral("P01"), bad));
    // kl_resim is still 1, so the refused writes changed nothing.
    QCOMPARE(GridValues::read(store.db(), true, QString(), QStringLiteral("P01")).value(QStringLiteral("kl_resim")), 1);
}

void TestGridValues::switchesOfTheUser_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("salesman");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("shows");

    // One case per row, each run on both backends.
    struct Case { const char *row; bool salesman; const char *customer; const char *user; const char *name; int value; bool shows; };
    const Case cases[] = {
        {"customer: 0 hides", false, "120.01.001", "120.01.001", "kl_resim", 0, false},
        {"customer: 2 hides", false, "120.01.001", "120.01.001", "kl_marka", 2, false},
        {"customer: 1 shows", false, "120.01.001", "120.01.001", "kl_stok_kodu", 1, true},
        {"customer: empty reads 0", false, "120.01.001", "120.01.001", "kl_isk_fiat", 0, false},
        {"customer: name of the statement", false, "120.01.001", "120.01.001", "KL_KOLIADEDI", 1, true},
        {"customer: other spelling", false, "120.01.001", "120.01.001", "kl_KOLIADEDI", 1, true},
        {"customer code with a quote", false, "O'NEIL", "O'NEIL", "kl_stok_kodu", 0, false},
        {"salesman: his own row", true, "120.01.001", "P01", "kl_stok_adi", 0, false},
        {"salesman: not the customer's row", true, "120.01.001", "P01", "kl_resim", 1, true},
        {"salesman by his code, not the customer's", true, "P01", "120.01.001", "kl_resim", 0, false},
    };
    for (const Case &c : cases) {
        for (const char *backend : {"sqlite", "postgres"}) {
            QTest::addRow("%s, %s", c.row, backend)
                << QString::fromLatin1(backend) << c.salesman << QString::fromUtf8(c.customer) << QString::fromUtf8(c.user)
                << QString::fromLatin1(c.name) << c.value << c.shows;
        }
    }
}

void TestGridValues::switchesOfTheUser()
{
    DERNOVA_STORE(store);
    fill(store.db());
    QFETCH(bool, salesman);
    QFETCH(QString, customer);
    QFETCH(QString, user);
    QFETCH(QString, name);
    const GridValues values = GetGridValues(store.db(), salesman, customer, user);
    QTEST(values.value(name), "value");
    QTEST(values.shows(name), "shows");
}

void TestGridValues::customerRow()
{
    DERNOVA_STORE(store);
    fill(store.db());
    const GridValues customer = GridValues::read(store.db(), false, QStringLiteral("120.01.001"), QString());
    QVERIFY(customer.found);
    QCOMPARE(customer.kl_baslik, QStringLiteral("SATIŞ"));
    QCOMPARE(customer.kl_carpan, *Money::parse(u"1.35"));
    QCOMPARE(customer.kl_iskcarpan, *Money::parse(u"0.9"));
    // Every one of the 32 switch names has an entry for the customer row.
    QCOMPARE(customer.switches.size(), 32);
    QCOMPARE(GridValues::switchNames().size(), 32);
    // With the salesman flag, the title and multiplier come from P01's row, not the customer's.
    const GridValues salesman = GridValues::read(store.db(), true, QStringLiteral("120.01.001"), QStringLiteral("P01"));
    QCOMPARE(salesman.kl_baslik, QStringLiteral("FİYAT"));
    QCOMPARE(salesman.kl_carpan, *Money::parse(u"1.3"));
}

void TestGridValues::noRowHidesEverything()
{
    DERNOVA_STORE(store);
    fill(store.db());
    const GridValues none = GridValues::read(store.db(), false, QStringLiteral("120.99.999"), QString());
    // No such customer, so found is false.
    QVERIFY(!none.found);
    for (const QString &name : GridValues::switchNames()) {
        // With no row, every switch reads 0 and hides.
        QCOMPARE(none.value(name), 0);
        QVERIFY(!none.shows(name));
    }
    // A user code written as an SQL condition matches no salesman row.
    const GridValues injected = GridValues::read(store.db(), true, QString(), QStringLiteral("' OR '1'='1"));
    QVERIFY(!injected.found);
}

QTEST_GUILESS_MAIN(TestGridValues)
#include "tst_gridvalues.moc"
