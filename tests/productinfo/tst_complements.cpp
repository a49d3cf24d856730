/*
 * Checks that the complement-group helpers and the list search agree on ProductInfoFixture's data.
 * complementText turns a code list into a parenthesised, quoted list, and complementCodes reads
 * that list back. searchGroup passes one group's products through that text into
 * Procedures::ap_Liste for SearchFixture::Customer and returns the codes found.
 */
#include "ProductInfoFixture.h"

#include "search/ComplementGroups.h"
#include "search/SearchProcedures.h"

#include <QtTest>

// The complementary groups of a product and the search over one group.
class TestComplements : public QObject
{
    Q_OBJECT

    static QStringList searchGroup(Database &db, qint64 group)
    {
        SearchParameters p;
        p.CARIKOD = SearchFixture::Customer;
        // The group's codes travel as TAMAMLAYICI text in the form listText checks, so a quote
        // inside a code must survive the round trip.
        p.TAMAMLAYICI = SearchProceduresDetail::complementText(ComplementGroups::products(db, group));
        return SearchFixture::codes(Procedures::ap_Liste(db, p));
    }

private slots:
    void listText_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("text");
        QTest::newRow("two") << QStringList{"A1", "B2"} << " ('A1','B2')";
        // A quote is doubled inside the list: AB'12 becomes 'AB''12'.
        QTest::newRow("quote") << QStringList{"AB'12"} << " ('AB''12')";
        QTest::newRow("turkish letters kept") << QStringList{"ŞK-777", "X9"} << " ('ŞK-777','X9')";
        // No codes give an empty string rather than an empty pair of brackets.
        QTest::newRow("none") << QStringList{} << "";
    }
    void listText()
    {
        QFETCH(QStringList, codes);
        QFETCH(QString, text);
        QCOMPARE(SearchProceduresDetail::complementText(codes), text);
        // The search reads back exactly the codes.
        QCOMPARE(SearchProceduresDetail::complementCodes(text), codes);
    }

    // A product in two groups lists both; each group searches only its own
    // products, the quoted code among them.
    void productInTwoGroups_data() { TestStore::addBackends(); }
    void productInTwoGroups()
    {
        DERNOVA_STORE(store);
        Database &db = store.db();
        ProductInfoFixture::fill(db);
        const RowSet groups = ComplementGroups::groupsOf(db, QStringLiteral("AB'12"));
        QCOMPARE(groups.rowCount(), 2);
        QCOMPARE(groups.value(0, QStringLiteral("aciklama")).toString(), QStringLiteral("FREN SETİ"));
        QCOMPARE(groups.value(1, QStringLiteral("aciklama")).toString(), QStringLiteral("SENSÖR SETİ"));
        QCOMPARE(groups.value(0, QStringLiteral("stok_kodu")).toString(), QStringLiteral("AB'12"));

        // The first group also returns AB-100 and X9, which ProductInfoFixture::fill does not add
        // to it itself.
        QCOMPARE(searchGroup(db, groups.value(0, QStringLiteral("tamamlayici_id")).toLongLong()),
                 QStringList({"AB'12", "AB-100", "X9"}));
        QCOMPARE(searchGroup(db, groups.value(1, QStringLiteral("tamamlayici_id")).toLongLong()),
                 QStringList({"AB'12", "AB-100"}));
        // Group 3 exists but has no members, so its product list is empty; an unknown product
        // belongs to no group.
        QVERIFY(ComplementGroups::products(db, 3).isEmpty());
        QCOMPARE(ComplementGroups::groupsOf(db, QStringLiteral("OC1234")).rowCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestComplements)
#include "tst_complements.moc"
