/*
 * Tests RehberSearch in four ways: the fixed table of lookup kinds from rehberKinds, LIKE
 * escaping, the SQL statement it builds, and searches run on both backends through the run helper.
 * Data functions add one row per backend and case. The search slots share a filled store per
 * backend via LOOKUP_SHARED_STORE and compare the kind's returnField column. Statement-only cases
 * need no store: they check that values travel as bound parameters and that mismatched
 * restrictions throw std::invalid_argument. The last case checks CustomerLists::ayniCariVar on the
 * same stores.
 */
#include "LookupFixture.h"
#include "TestStore.h"

#include "lookup/CustomerLists.h"
#include "lookup/RehberSearch.h"
#include "lookup/TurkishFold.h"

#include <QtTest>

#include <stdexcept>

using LookupFixture::column;

Q_DECLARE_METATYPE(TRehberListType)
Q_DECLARE_METATYPE(QList<RehberFilter>)
Q_DECLARE_METATYPE(RehberKisit)

class TestRehberSearch : public QObject
{
    Q_OBJECT

    // One row per store kind and case.
    template<typename Fill>
    static void perBackend(Fill fill)
    {
        QTest::addColumn<QString>("backend");
        for (const QString &backend : {QStringLiteral("sqlite"), QStringLiteral("postgres")})
            fill(backend);
    }

    // Zero-pads the number to three digits, so 4 gives 120.01.004.
    static QStringList codes(std::initializer_list<int> numbers)
    {
        QStringList out;
        for (int n : numbers)
            out << QStringLiteral("120.01.%1").arg(n, 3, 10, QLatin1Char('0'));
        return out;
    }

    // Builds a RehberQuery from a kind, its filters and its restrictions (empty by default) and
    // runs it on db. The by-value arguments are moved into the query.
    static RowSet run(Database &db, TRehberListType type, QList<RehberFilter> filters, RehberKisit kisit = {})
    {
        RehberQuery q;
        q.type = type;
        q.filters = std::move(filters);
        q.kisit = std::move(kisit);
        return RehberSearch::search(db, q);
    }

    std::map<QString, std::unique_ptr<TestStore>> m_stores;

private slots:
    void initTestCase() { TurkishFold::install(); }
    void cleanupTestCase() { m_stores.clear(); }

    void kindsAreFixed();
    void escapeLike_data();
    void escapeLike();
    void valuesAreBoundNotWritten();

    void emptyFiltersListWholeSourceInOrder_data();
    void emptyFiltersListWholeSourceInOrder();
    void filters_data();
    void filters();
    void restrictions_data();
    void restrictions();
    void basketAmounts_data() { TestStore::addBackends(); }
    void basketAmounts();
    void misuseIsRefused();
    void sameGroupTest_data() { TestStore::addBackends(); }
    void sameGroupTest();
};

void TestRehberSearch::kindsAreFixed()
{
    const QList<RehberKind> &kinds = rehberKinds();
    // The list holds nine kinds, each at the index equal to its TRehberListType value.
    QCOMPARE(kinds.size(), 9);
    for (int i = 0; i < kinds.size(); ++i)
        QCOMPARE(int(kinds.at(i).type), i);

    // Pins rbCari's source view, return, sort and focus fields, and dialog width. Column 5 is
    // BAKIYE_R, captioned Bakiye and 100 wide.
    const RehberKind &cari = rehberKind(TRehberListType::rbCari);
    QCOMPARE(cari.caption, QStringLiteral("Cari Rehber"));
    QCOMPARE(cari.source, QStringLiteral("VW_CARIBAKIYE"));
    QCOMPARE(cari.returnField, QStringLiteral("cari_kod"));
    QCOMPARE(cari.sort, QStringLiteral("cari_kod"));
    QCOMPARE(cari.focusField, QStringLiteral("cari_isim"));
    QCOMPARE(cari.dialogWidth, 1080);
    QCOMPARE(cari.columns.size(), 9);
    QCOMPARE(cari.columns.at(5).field, QStringLiteral("BAKIYE_R"));
    QCOMPARE(cari.columns.at(5).caption, QStringLiteral("Bakiye"));
    QCOMPARE(cari.columns.at(5).width, 100);
    QCOMPARE(cari.columns.at(7).caption, QStringLiteral("Koşul Kodu"));

    const RehberKind &tum = rehberKind(TRehberListType::rbTumAcikSepet);
    QCOMPARE(tum.caption, QStringLiteral("Tüm Plasiyer Açık Sepet Rehberi"));
    QList<int> widths;
    for (const RehberColumn &c : tum.columns)
        widths << c.width;
    // Seven column widths for rbTumAcikSepet, in display order.
    QCOMPARE(widths, (QList<int>{80, 300, 100, 100, 40, 40, 60}));
    QCOMPARE(tum.dialogWidth, 950);
    QCOMPARE(tum.columns.at(2).caption, QStringLiteral("ilçe"));

    const RehberKind &siparis = rehberKind(TRehberListType::rbMusteriSiparis);
    // rbMusteriSiparis sorts by TARIH descending. That is why the empty-filter rows expect S0002,
    // S0001, S0003, an order that is not by number.
    QCOMPARE(siparis.sort, QStringLiteral("TARIH DESC"));
    QCOMPARE(siparis.focusField, QStringLiteral("TARIH"));
    QCOMPARE(siparis.returnField, QStringLiteral("FATIRS_NO"));

    const RehberKind &marka = rehberKind(TRehberListType::rbMarka);
    // rbMarka has no sort, so its empty-filter row sorts the codes locally before comparing.
    QVERIFY(marka.sort.isEmpty());
    QCOMPARE(marka.columns.at(0).caption, QStringLiteral("MARKA"));
    QCOMPARE(marka.dialogWidth, 700);

    QCOMPARE(rehberKind(TRehberListType::rbMusteri).dialogWidth, 580);
    QCOMPARE(rehberKind(TRehberListType::rbTamamlayici).caption, QStringLiteral("Tamamlayıcı Rehberi"));
    QCOMPARE(rehberKind(TRehberListType::rbMusteriAcikSepet).dialogWidth, 1120);
    QCOMPARE(rehberKind(TRehberListType::rbPlsAcikSepet).dialogWidth, 1100);
    QCOMPARE(rehberKind(TRehberListType::rbStok).columns.at(1).caption, QStringLiteral("Stok Adı"));
}

void TestRehberSearch::escapeLike_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    // "!" is the escape character: % becomes !%, _ becomes !_, and ! doubles. Quotes, brackets and
    // backslash pass unchanged. containsPattern wraps the escaped text in %, so 100% gives
    // %100!%%.
    QTest::newRow("plain") << QStringLiteral("abc") << QStringLiteral("abc");
    QTest::newRow("percent") << QStringLiteral("100%") << QStringLiteral("100!%");
    QTest::newRow("underscore") << QStringLiteral("a_b") << QStringLiteral("a!_b");
    QTest::newRow("escape char") << QStringLiteral("a!b") << QStringLiteral("a!!b");
    QTest::newRow("others") << QStringLiteral("'[a-z]\\") << QStringLiteral("'[a-z]\\");
}

void TestRehberSearch::escapeLike()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(RehberSearch::escapeLike(text), escaped);
    QCOMPARE(RehberSearch::containsPattern(text), u'%' + escaped + u'%');
}

void TestRehberSearch::valuesAreBoundNotWritten()
{
    RehberQuery q;
    q.type = TRehberListType::rbCari;
    // The hostile text and the quoted restriction value must not appear in the SQL text. The
    // filter is bound as f0: the raw text between % signs, unchanged because it holds no !, % or
    // _.
    const QString hostile = QStringLiteral("x' OR '1'='1");
    q.filters = {{QStringLiteral("cari_isim"), hostile}, {QStringLiteral("il"), QString()}};
    q.kisit.customers = {{QStringLiteral("PLASIYER"), QStringLiteral("P'01")}};
    const SqlStatement s = RehberSearch::statement(q);
    QVERIFY(!s.sql.contains(QStringLiteral("OR '1'")));
    QVERIFY(!s.sql.contains(QStringLiteral("P'01")));
    QCOMPARE(s.params.value(QStringLiteral("f0")).toString(), u'%' + hostile + u'%');
    // The select list is rbCari's nine columns in table order, read from VW_CARIBAKIYE, and the
    // statement ends with the kind's sort.
    QVERIFY(s.sql.startsWith(QStringLiteral("SELECT cari_kod, cari_isim, tel1, il, ilce, BAKIYE_R, PLASIYER_KODU, "
                                            "Kosul_Kodu, GRUBU FROM VW_CARIBAKIYE WHERE 1=1")));
    QVERIFY(s.sql.endsWith(QStringLiteral(" ORDER BY cari_kod")));
    // The empty box adds nothing.
    QCOMPARE(s.sql.count(QStringLiteral("LIKE")), 1);
}

void TestRehberSearch::emptyFiltersListWholeSourceInOrder_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<TRehberListType>("type");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("ordered");
    for (const QString &b : {QStringLiteral("sqlite"), QStringLiteral("postgres")}) {
        // Returns the address of the new row, so values can be streamed into it through *row(...).
        auto row = [&](const char *name) { return &QTest::newRow(qPrintable(b + u'/' + QLatin1String(name))); };
        *row("rbCari") << b << TRehberListType::rbCari << LookupFixture::AllCustomers << true;
        *row("rbMusteri") << b << TRehberListType::rbMusteri << LookupFixture::AllCustomers << true;
        *row("rbStok") << b << TRehberListType::rbStok
                       << QStringList{QStringLiteral("A100"), QStringLiteral("B200"), QStringLiteral("C300")} << true;
        *row("rbPlsAcikSepet") << b << TRehberListType::rbPlsAcikSepet << codes({1, 3}) << true;
        *row("rbTumAcikSepet") << b << TRehberListType::rbTumAcikSepet << codes({1, 3}) << true;
        *row("rbMusteriAcikSepet") << b << TRehberListType::rbMusteriAcikSepet << codes({1, 3, 4}) << true;
        *row("rbMusteriSiparis") << b << TRehberListType::rbMusteriSiparis
                                 << QStringList{QStringLiteral("S0002"), QStringLiteral("S0001"),
                                                QStringLiteral("S0003")}
                                 << true;
        *row("rbTamamlayici") << b << TRehberListType::rbTamamlayici
                              << QStringList{QStringLiteral("1"), QStringLiteral("2")} << true;
        *row("rbMarka") << b << TRehberListType::rbMarka
                        << QStringList{QStringLiteral("BOSCH"), QStringLiteral("SACHS"), QStringLiteral("VALEO")}
                        << false;
    }
}

void TestRehberSearch::emptyFiltersListWholeSourceInOrder()
{
    LOOKUP_SHARED_STORE(m_stores, db);
    QFETCH(TRehberListType, type);
    QFETCH(QStringList, expected);
    QFETCH(bool, ordered);
    const RehberKind &kind = rehberKind(type);

    // One empty filter per column of the kind. Since empty boxes add no condition, the whole
    // source must come back.
    QList<RehberFilter> empty;
    for (const RehberColumn &c : kind.columns)
        empty.append({c.field, QString()});
    const RowSet rows = run(db, type, empty);

    // The result must have the kind's columns in the same order, compared lower-cased.
    QCOMPARE(rows.columnCount(), kind.columns.size());
    for (int i = 0; i < kind.columns.size(); ++i)
        QCOMPARE(rows.columns().at(i).toLower(), kind.columns.at(i).field.toLower());
    QStringList got = column(rows, kind.returnField);
    if (!ordered)
        got.sort();
    QCOMPARE(got, expected);
}

void TestRehberSearch::filters_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<TRehberListType>("type");
    QTest::addColumn<QList<RehberFilter>>("filters");
    QTest::addColumn<QStringList>("expected");

    const QString isim = QStringLiteral("cari_isim");
    for (const QString &b : {QStringLiteral("sqlite"), QStringLiteral("postgres")}) {
        auto row = [&](const char *name, QList<RehberFilter> f, QStringList expected,
                       TRehberListType type = TRehberListType::rbCari) {
            QTest::newRow(qPrintable(b + u'/' + QString::fromUtf8(name))) << b << type << f << expected;
        };
        // Anywhere in the value.
        row("anywhere", {{isim, QStringLiteral("oto")}}, codes({1, 2, 4, 5, 7, 8}));
        // "01.00" sits in the middle of every code, so every customer matches.
        row("middle of code", {{QStringLiteral("cari_kod"), QStringLiteral("01.00")}}, LookupFixture::AllCustomers);
        // Several boxes must all match.
        row("two boxes", {{isim, QStringLiteral("oto")}, {QStringLiteral("il"), QStringLiteral("ankara")}},
            codes({4, 7}));
        row("three boxes",
            {{isim, QStringLiteral("oto")}, {QStringLiteral("il"), QStringLiteral("ankara")},
             {QStringLiteral("ilce"), QStringLiteral("keçiören")}},
            codes({7}));
        // Turkish letters fold on both sides.
        row("ŞİŞLİ", {{isim, QStringLiteral("ŞİŞLİ")}}, codes({1, 2}));
        // Upper case, lower case and plain ASCII spellings such as sisli and IGDIR match values
        // written with Turkish letters.
        row("şişli", {{isim, QStringLiteral("şişli")}}, codes({1, 2}));
        row("sisli", {{isim, QStringLiteral("sisli")}}, codes({1, 2}));
        row("ığdır", {{isim, QStringLiteral("ığdır")}}, codes({3}));
        row("igdir", {{QStringLiteral("il"), QStringLiteral("IGDIR")}}, codes({3}));
        row("district Şişli", {{QStringLiteral("ilce"), QStringLiteral("sisli")}}, codes({1, 2}));
        // Hostile texts find what they literally hold and nothing else.
        row("quote", {{isim, QStringLiteral("'")}}, codes({5}));
        row("percent", {{isim, QStringLiteral("%")}}, codes({4}));
        row("100%", {{isim, QStringLiteral("100%")}}, codes({4}));
        row("underscore", {{isim, QStringLiteral("oto_")}}, codes({4}));
        row("brackets", {{isim, QStringLiteral("[a-z]")}}, codes({5}));
        // "[o]" finds nothing: brackets form no character class and only the literal text "[o]"
        // would match.
        row("bracket class", {{isim, QStringLiteral("[o]")}}, {});
        // Backslash matches literally, alone or inside a word, finding account 6.
        row("backslash", {{isim, QStringLiteral("\\")}}, codes({6}));
        row("backslash word", {{isim, QStringLiteral("k\\s")}}, codes({6}));
        row("escape char", {{isim, QStringLiteral("!")}}, codes({8}));
        // "!%" finds nothing although account 8 holds "!". Escaped as "!!!%", it asks for "!"
        // followed by a literal "%".
        row("escape and percent", {{isim, QStringLiteral("!%")}}, {});
        row("emoji", {{isim, QStringLiteral("😀")}}, codes({6}));
        row("injection", {{isim, QStringLiteral("x' OR '1'='1")}}, {});
        // 1000 letters or 1000 percent signs match nothing; the percent signs stay literal and are
        // never wildcards.
        row("1000 chars", {{isim, QString(1000, u'o')}}, {});
        row("1000 percent", {{isim, QString(1000, u'%')}}, {});
        // Number and date columns filter as text.
        row("date", {{QStringLiteral("TARIH"), QStringLiteral("2024-03")}}, {QStringLiteral("S0001")},
            TRehberListType::rbMusteriSiparis);
        row("name of an order", {{QStringLiteral("CARI_ISIM"), QStringLiteral("IĞDIR")}}, {QStringLiteral("S0002")},
            TRehberListType::rbMusteriSiparis);
        row("product name", {{QStringLiteral("stok_adi"), QStringLiteral("SANZIMAN")}}, {QStringLiteral("B200")},
            TRehberListType::rbStok);
        row("brand", {{QStringLiteral("MARKA"), QStringLiteral("ac")}}, {QStringLiteral("SACHS")},
            TRehberListType::rbMarka);
        row("group name", {{QStringLiteral("ACIKLAMA"), QStringLiteral("DEBRİYAJ")}}, {QStringLiteral("2")},
            TRehberListType::rbTamamlayici);
        // TAMAMLAYICI_ID 1 matched as text finds only group 1.
        row("group id", {{QStringLiteral("TAMAMLAYICI_ID"), QStringLiteral("1")}}, {QStringLiteral("1")},
            TRehberListType::rbTamamlayici);
        // TUTAR "400" matches P01's basket, whose total is 400 in basketAmounts below.
        row("basket amount", {{QStringLiteral("TUTAR"), QStringLiteral("400")}}, codes({1}),
            TRehberListType::rbPlsAcikSepet);
    }
}

void TestRehberSearch::filters()
{
    LOOKUP_SHARED_STORE(m_stores, db);
    QFETCH(TRehberListType, type);
    QFETCH(QList<RehberFilter>, filters);
    QFETCH(QStringList, expected);
    const RowSet rows = run(db, type, filters);
    QCOMPARE(column(rows, rehberKind(type).returnField), expected);
}

void TestRehberSearch::restrictions_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<TRehberListType>("type");
    QTest::addColumn<QList<RehberFilter>>("filters");
    QTest::addColumn<RehberKisit>("kisit");
    QTest::addColumn<QStringList>("expected");
    for (const QString &b : {QStringLiteral("sqlite"), QStringLiteral("postgres")}) {
        auto row = [&](const char *name, TRehberListType type, RehberKisit kisit, QStringList expected,
                       QList<RehberFilter> filters = {}) {
            QTest::newRow(qPrintable(b + u'/' + QLatin1String(name))) << b << type << filters << kisit << expected;
        };
        RehberKisit p01;
        p01.customers = {{QStringLiteral("PLASIYER"), QStringLiteral("P01")}};
        // PLASIYER P01 leaves 1, 2 and 7. Adding the parça name filter leaves 1 and 7, so
        // restrictions and filters combine.
        row("salesman", TRehberListType::rbCari, p01, codes({1, 2, 7}));
        row("salesman and filter", TRehberListType::rbCari, p01, codes({1, 7}),
            {{QStringLiteral("cari_isim"), QStringLiteral("parça")}});
        RehberKisit g3;
        g3.customers = {{QStringLiteral("GRUP"), QStringLiteral("G3")}};
        row("group", TRehberListType::rbCari, g3, codes({4, 5}));
        RehberKisit mixed;
        mixed.customers = {{QStringLiteral("PLASIYER"), QStringLiteral("P02")}, {QStringLiteral("GRUP"), QStringLiteral("G2")}};
        // Two restrictions widen the list: accounts of P02 or of G2 give 2, 3, 4 and 6.
        row("salesman or group", TRehberListType::rbCari, mixed, codes({2, 3, 4, 6}));
        // The P01 restriction on customer baskets leaves only account 1's basket, out of 1, 3 and
        // 4.
        row("open baskets of customers", TRehberListType::rbMusteriAcikSepet, p01, codes({1}));
        RehberKisit firma1;
        firma1.sameGroupKey = QStringLiteral("FIRMA1");
        // sameGroupKey applies to rbMusteri. FIRMA1 gives accounts 1 and 2, and FIRMA2 only
        // account 4.
        row("same group", TRehberListType::rbMusteri, firma1, codes({1, 2}));
        RehberKisit firma2;
        firma2.sameGroupKey = QStringLiteral("FIRMA2");
        row("group of one", TRehberListType::rbMusteri, firma2, codes({4}));
        RehberKisit noKey;
        // A key set to an empty string lists nothing; it does not match the accounts that have no
        // key.
        noKey.sameGroupKey = QString(QStringLiteral(""));
        row("empty group key", TRehberListType::rbMusteri, noKey, {});
        RehberKisit writer;
        // basketSalesman narrows rbPlsAcikSepet to the basket with P02 as its writer, account 3.
        writer.basketSalesman = QStringLiteral("P02");
        row("basket writer", TRehberListType::rbPlsAcikSepet, writer, codes({3}));
        RehberKisit quote;
        quote.customers = {{QStringLiteral("PLASIYER"), QStringLiteral("P01' OR '1'='1")}};
        // A quote inside a restriction value is bound as data, so it matches no PLASIYER and
        // returns nothing.
        row("hostile restriction", TRehberListType::rbCari, quote, {});
    }
}

void TestRehberSearch::restrictions()
{
    LOOKUP_SHARED_STORE(m_stores, db);
    QFETCH(TRehberListType, type);
    QFETCH(QList<RehberFilter>, filters);
    QFETCH(RehberKisit, kisit);
    QFETCH(QStringList, expected);
    const RowSet rows = run(db, type, filters, kisit);
    QCOMPARE(column(rows, rehberKind(type).returnField), expected);
}

void TestRehberSearch::basketAmounts()
{
    LOOKUP_SHARED_STORE(m_stores, db);
    const RowSet pls = run(db, TRehberListType::rbPlsAcikSepet, {});
    // rbPlsAcikSepet has two open baskets. The first belongs to P01 and account 1's name.
    QCOMPARE(pls.rowCount(), 2);
    // Two lines: 2 x list price 100 and 1 x the own price OZELFIYAT 200.
    QCOMPARE(pls.value(0, QStringLiteral("KALEMADET")).toInt(), 2);
    QCOMPARE(pls.value(0, QStringLiteral("TUTAR")).toDouble(), 400.0);
    QCOMPARE(pls.value(0, QStringLiteral("PLASIYER_KODU")).toString(), QStringLiteral("P01"));
    QCOMPARE(pls.value(0, QStringLiteral("cari_isim")).toString(), QStringLiteral("ŞİŞLİ OTO YEDEK PARÇA"));
    const RowSet all = run(db, TRehberListType::rbMusteriAcikSepet, {});
    QCOMPARE(all.rowCount(), 3);
    // rbMusteriAcikSepet lists three baskets. The third totals 500, is in group G3, and has a
    // non-null KAYITTARIH.
    QCOMPARE(all.value(2, QStringLiteral("TUTAR")).toDouble(), 500.0);
    QCOMPARE(all.value(2, QStringLiteral("GRUBU")).toString(), QStringLiteral("G3"));
    QVERIFY(!all.value(2, QStringLiteral("KAYITTARIH")).isNull());
}

void TestRehberSearch::misuseIsRefused()
{
    // Each misuse must throw from statement alone, without any store: an unknown filter field,
    // customer restrictions on rbStok, a same-group key on rbCari, and a basket writer on
    // rbMusteriAcikSepet.
    RehberQuery unknownField;
    unknownField.type = TRehberListType::rbStok;
    unknownField.filters = {{QStringLiteral("stok_kodu; DROP TABLE TB_SEPET"), QStringLiteral("x")}};
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, RehberSearch::statement(unknownField));

    RehberQuery customersOnProducts;
    customersOnProducts.type = TRehberListType::rbStok;
    customersOnProducts.kisit.customers = {{QStringLiteral("PLASIYER"), QStringLiteral("P01")}};
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, RehberSearch::statement(customersOnProducts));

    RehberQuery groupOnBalances;
    groupOnBalances.type = TRehberListType::rbCari;
    groupOnBalances.kisit.sameGroupKey = QStringLiteral("FIRMA1");
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, RehberSearch::statement(groupOnBalances));

    RehberQuery writerOnCustomers;
    writerOnCustomers.type = TRehberListType::rbMusteriAcikSepet;
    writerOnCustomers.kisit.basketSalesman = QStringLiteral("P01");
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, RehberSearch::statement(writerOnCustomers));
}

void TestRehberSearch::sameGroupTest()
{
    LOOKUP_SHARED_STORE(m_stores, db);
    // Only FIRMA1 is shared by more than one account. FIRMA2 has a single account and YOK has
    // none.
    QVERIFY(CustomerLists::ayniCariVar(db, QStringLiteral("FIRMA1")));
    QVERIFY(!CustomerLists::ayniCariVar(db, QStringLiteral("FIRMA2")));
    QVERIFY(!CustomerLists::ayniCariVar(db, QStringLiteral("YOK")));
    // Five accounts have no key; an empty key still never counts.
    QVERIFY(!CustomerLists::ayniCariVar(db, QString()));
    // An empty but non-null key is refused the same way as a null one.
    QVERIFY(!CustomerLists::ayniCariVar(db, QStringLiteral("")));
}

QTEST_GUILESS_MAIN(TestRehberSearch)
#include "tst_rehbersearch.moc"
