/*
 * Tests the equivalent-product feature at three levels: the quantity rule
 * `EquivalentOrder::check`, the query `Procedures::ap_MuadilStok` checked against the general
 * search `ap_Liste`, and `EquivalentOrder::addToBasket` writing rows into TB_SEPET. Each
 * store-backed test runs once for each backend that `TestStore::addBackends` adds. Each of those
 * tests fills its store with `ProductInfoFixture` before it acts. `basketLine` reads a basket row
 * back column by column so the checks can compare what `addToBasket` wrote.
 */
#include "ProductInfoFixture.h"

#include "common/Money.h"
#include "productinfo/EquivalentOrder.h"
#include "productinfo/EquivalentStock.h"
#include "search/SearchProcedures.h"

#include <QtTest>

// The equivalents of a product and the basket button of their dialog.
class TestEquivalents : public QObject
{
    Q_OBJECT

    struct Line
    {
        Money miktar;
        Money cepIsk;
        QString spNot;
        Money ozelFiyat;
        QString plasiyermi;
        QString kayitId;
        // Number of TB_SEPET rows that matched the customer and product; a duplicated line would
        // show as 2, and when it is 0 every other field keeps its default.
        int rows = 0;
    };

    // Reads the basket line of one customer and one product. Only row 0 is decoded, so callers
    // check `rows` before trusting the other fields.
    static Line basketLine(Database &db, const QString &cari, const QString &stok)
    {
        const RowSet r = db.query(QStringLiteral("SELECT miktar, cep_isk, sp_not, OZELFIYAT, plasiyermi, kayit_id "
                                                 "FROM TB_SEPET WHERE cari_kodu = :c AND stok_kodu = :s"),
                                  {{QStringLiteral("c"), cari}, {QStringLiteral("s"), stok}});
        Line l;
        l.rows = r.rowCount();
        // With no match the defaults are returned: zero amounts and empty strings, not an error.
        if (r.isEmpty())
            return l;
        l.miktar = Money::fromVariant(r.value(0, 0)).value();
        l.cepIsk = Money::fromVariant(r.value(0, 1)).value();
        l.spNot = r.value(0, 2).toString();
        l.ozelFiyat = Money::fromVariant(r.value(0, 3)).value();
        l.plasiyermi = r.value(0, 4).toString();
        l.kayitId = r.value(0, 5).toString();
        return l;
    }

private slots:
    // Quantity and minimum mapped to a verdict. 12 of 6 leaves no remainder and is added. 8 of 6
    // leaves 2 and is refused. 3 is below the minimum of 6, yet it gets NotMultiple rather than a
    // verdict of its own. 0 is BelowOne whether or not a minimum is set. A minimum of 0 or a
    // negative one lets any positive quantity through.
    void multipleRule_data()
    {
        QTest::addColumn<qint64>("quantity");
        QTest::addColumn<qint64>("minimum");
        QTest::addColumn<int>("verdict");
        // Verdicts are kept as plain ints, so the fetched column and the cast result are compared
        // as ints.
        const int add = int(EquivalentOrder::Verdict::Add);
        const int notMultiple = int(EquivalentOrder::Verdict::NotMultiple);
        const int below = int(EquivalentOrder::Verdict::BelowOne);
        QTest::newRow("6 x 2") << qint64(12) << qint64(6) << add;
        QTest::newRow("8 of 6") << qint64(8) << qint64(6) << notMultiple;
        QTest::newRow("0 of 6") << qint64(0) << qint64(6) << below;
        QTest::newRow("below the minimum") << qint64(3) << qint64(6) << notMultiple;
        QTest::newRow("minimum itself") << qint64(6) << qint64(6) << add;
        QTest::newRow("no minimum") << qint64(7) << qint64(0) << add;
        QTest::newRow("no minimum, 0") << qint64(0) << qint64(0) << below;
        QTest::newRow("negative minimum") << qint64(5) << qint64(-2) << add;
    }
    void multipleRule()
    {
        QFETCH(qint64, quantity);
        QFETCH(qint64, minimum);
        QFETCH(int, verdict);
        QCOMPARE(int(EquivalentOrder::check(quantity, minimum)), verdict);
    }

    // One data row per backend, so the test runs on each of them.
    void groupIsPricedAsTheSearch_data() { TestStore::addBackends(); }
    void groupIsPricedAsTheSearch()
    {
        DERNOVA_STORE(store);
        ProductInfoFixture::fill(store.db());
        // Group key "7" for the fixture customer; the expected columns and codes below come from
        // the fixture.
        const RowSet rows = Procedures::ap_MuadilStok(store.db(), SearchFixture::Customer, QStringLiteral("7"), false);
        // Names, case and order of the columns are all part of the check.
        QCOMPARE(rows.columns(),
                 QStringList({"IMG", "STOK_KODU", "STOK_ADI", "MARKA", "URETICI_KODU", "br1_payda", "br2_payda",
                              "STOKICON", "STOK_DURUM", "STOK_DURUM1", "STOK_DURUM2", "STOK_BAKIYE", "STOK_BAKIYE1",
                              "STOK_BAKIYE2", "NETMALIYET", "KDVNETMALIYET"}));
        QStringList codes;
        for (int r = 0; r < rows.rowCount(); ++r)
            codes << rows.value(r, QStringLiteral("STOK_KODU")).toString();
        QCOMPARE(codes, QStringList({"0986452041", "AB'12", "OC1234"}));

        // The same prices, states and markers as the search rows.
        SearchParameters p;
        p.CARIKOD = SearchFixture::Customer;
        p.MUADIL = QStringLiteral("7");
        const RowSet search = Procedures::ap_Liste(store.db(), p);
        QCOMPARE(search.rowCount(), rows.rowCount());
        // Pairs of a column of the equivalents result and the matching search column; some names
        // differ only in case. The values are compared as strings, so they must also be formatted
        // the same way.
        const std::pair<const char *, const char *> same[] = {
            {"NETMALIYET", "netmaliyet"},   {"KDVNETMALIYET", "KDVNETMALIYET"}, {"STOK_DURUM", "stok_durum"},
            {"STOK_DURUM1", "stok_durum1"}, {"STOK_BAKIYE", "stok_bakiye"},     {"STOKICON", "STOKICON"},
            {"br1_payda", "br1_payda"},
        };
        for (int r = 0; r < rows.rowCount(); ++r) {
            // The search row is found by code, so the two results may list products in different
            // orders. A code missing from the search fails here.
            const int s = SearchFixture::rowOf(search, codes.at(r));
            QVERIFY(s >= 0);
            for (const auto &[mine, theirs] : same)
                QCOMPARE(rows.value(r, QLatin1String(mine)).toString(), search.value(s, QLatin1String(theirs)).toString());
        }
        // Row 0 is 0986452041, as the code order checked above shows; the fixture gives it a
        // balance of 50 and the state "1VAR".
        const int brake = 0;
        QCOMPARE(rows.value(brake, QStringLiteral("STOK_DURUM")).toString(), QStringLiteral("1VAR"));
        QCOMPARE(Money::fromVariant(rows.value(brake, QStringLiteral("STOK_BAKIYE"))).value(), Money::fromInteger(50));
    }

    void keyWithoutGroupFindsNothing_data()
    {
        TestStore::addBackends();
    }
    void keyWithoutGroupFindsNothing()
    {
        DERNOVA_STORE(store);
        ProductInfoFixture::fill(store.db());
        // An empty key, zero, a negative number, a non-numeric key and a number with no group must
        // each return no rows rather than the whole catalogue.
        for (const char *key : {"", "0", "-7", "x", "99"})
            QCOMPARE(Procedures::ap_MuadilStok(store.db(), SearchFixture::Customer, QLatin1String(key), true).rowCount(), 0);
    }

    // A new line starts without pocket discount, note or special price; a
    // line already there gets the new quantity and keeps the three.
    void basketLine_data()
    {
        TestStore::addBackends();
    }
    void basketLine()
    {
        DERNOVA_STORE(store);
        Database &db = store.db();
        ProductInfoFixture::fill(db);

        // A writer without the salesman flag: the line gets plasiyermi "H" and its kayit_id is the
        // customer code.
        const BasketWriter customer{SearchFixture::Customer, false, QString(), 3};
        EquivalentOrder::addToBasket(db, customer, QStringLiteral("AB'12"), 12);
        Line l = basketLine(db, SearchFixture::Customer, QStringLiteral("AB'12"));
        QCOMPARE(l.rows, 1);
        QCOMPARE(l.miktar, Money::fromInteger(12));
        QVERIFY(l.cepIsk.isZero());
        QVERIFY(l.spNot.isEmpty());
        QVERIFY(l.ozelFiyat.isZero());
        QCOMPARE(l.plasiyermi, QStringLiteral("H"));
        QCOMPARE(l.kayitId, SearchFixture::Customer);

        // The fixture's line: 3 pieces, pocket 2.5 %, "acil", special price 900.
        const BasketWriter salesman{SearchFixture::Customer, true, QStringLiteral("P07"), 5};
        // The quantity 24 replaces the fixture's 3 instead of being added to it (3 + 24 would give
        // 27). The salesman flag and the code "P07" go into plasiyermi "E" and kayit_id.
        EquivalentOrder::addToBasket(db, salesman, QStringLiteral("0986452041"), 24);
        l = basketLine(db, SearchFixture::Customer, QStringLiteral("0986452041"));
        QCOMPARE(l.rows, 1);
        QCOMPARE(l.miktar, Money::fromInteger(24));
        QCOMPARE(l.cepIsk, Money::parse(u"2.5").value());
        QCOMPARE(l.spNot, QStringLiteral("acil"));
        QCOMPARE(l.ozelFiyat, Money::fromInteger(900));
        QCOMPARE(l.plasiyermi, QStringLiteral("E"));
        QCOMPARE(l.kayitId, QStringLiteral("P07"));
        // Another customer's line of the product is left alone.
        QCOMPARE(basketLine(db, SearchFixture::OtherCustomer, QStringLiteral("0986452041")).miktar,
                 Money::parse(u"2.5").value());
    }
};

// Runs without a widget application, since only the rule, the queries and the database are
// exercised.
QTEST_GUILESS_MAIN(TestEquivalents)
#include "tst_equivalents.moc"
