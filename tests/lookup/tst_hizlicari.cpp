/*
 * Runs CustomerLists::hizliCari against a filled store on each backend. It checks the CARI_KOD
 * codes returned for each HizliCariMode, with and without restrictions, and the column layout of
 * the rows. It also checks Online mode with live sessions. The modes and columns cases share a
 * store per backend held in m_stores through LOOKUP_SHARED_STORE, and those stores are dropped in
 * cleanupTestCase. TurkishFold::install runs once before any case.
 */
#include "LookupFixture.h"
#include "TestStore.h"

#include "data/procedures/Sessions.h"
#include "lookup/CustomerLists.h"
#include "lookup/TurkishFold.h"

#include <QtTest>

using LookupFixture::column;

Q_DECLARE_METATYPE(HizliCariMode)
Q_DECLARE_METATYPE(CustomerRestrictions)

class TestHizliCari : public QObject
{
    Q_OBJECT

    static QStringList codes(std::initializer_list<int> numbers)
    {
        // Zero-pads the number to three digits, so 7 gives 120.01.007.
        QStringList out;
        for (int n : numbers)
            out << QStringLiteral("120.01.%1").arg(n, 3, 10, QLatin1Char('0'));
        return out;
    }

    // Stores keyed by backend name, shared by the rows of the modes and columns cases. Clearing
    // the map in cleanupTestCase releases them after the last case.
    std::map<QString, std::unique_ptr<TestStore>> m_stores;

private slots:
    void initTestCase() { TurkishFold::install(); }
    void cleanupTestCase() { m_stores.clear(); }

    void modes_data();
    void modes();
    void columns_data() { TestStore::addBackends(); }
    void columns();
    void onlineListsACustomerOnce_data() { TestStore::addBackends(); }
    void onlineListsACustomerOnce();
};

void TestHizliCari::modes_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<HizliCariMode>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<CustomerRestrictions>("restrictions");
    QTest::addColumn<QStringList>("expected");
    const CustomerRestrictions none;
    const CustomerRestrictions p01 = {{QStringLiteral("PLASIYER"), QStringLiteral("P01")}};
    const CustomerRestrictions g1 = {{QStringLiteral("GRUP"), QStringLiteral("G1")}};
    // Each case is added once per backend, and the backend name prefixes the row name so failures
    // on sqlite and postgres can be told apart.
    for (const QString &b : {QStringLiteral("sqlite"), QStringLiteral("postgres")}) {
        auto row = [&](const char *name, HizliCariMode mode, const QString &text, const CustomerRestrictions &r,
                       const QStringList &expected) {
            QTest::newRow(qPrintable(b + u'/' + QString::fromUtf8(name))) << b << mode << text << r << expected;
        };
        row("all", HizliCariMode::All, QString(), none, LookupFixture::AllCustomers);
        // The P01 restriction leaves accounts 1, 2 and 7. The same set comes back in the code
        // search and the onlineListsACustomerOnce check below.
        row("all restricted", HizliCariMode::All, QString(), p01, codes({1, 2, 7}));
        // All mode ignores the search text: "zzz" still lists every customer.
        row("all ignores the box", HizliCariMode::All, QStringLiteral("zzz"), none, LookupFixture::AllCustomers);
        // Basket mode lists 1, 3 and 4. The G1 restriction narrows that to 1 and 3.
        row("basket", HizliCariMode::Basket, QString(), none, codes({1, 3, 4}));
        row("basket restricted", HizliCariMode::Basket, QString(), g1, codes({1, 3}));
        row("search name", HizliCariMode::Search, QStringLiteral("ŞİŞLİ"), none, codes({1, 2}));
        // One search text can span the end of the code and the start of the name: "01.003ığdır"
        // finds account 3.
        row("search across code and name", HizliCariMode::Search, QStringLiteral("01.003ığdır"), none, codes({3}));
        row("search code", HizliCariMode::Search, QStringLiteral("120.01.00"), p01, codes({1, 2, 7}));
        // A quote, a percent sign and an underscore are matched literally, each finding only the
        // account whose name holds that character.
        row("search quote", HizliCariMode::Search, QStringLiteral("'"), none, codes({5}));
        row("search percent", HizliCariMode::Search, QStringLiteral("%"), none, codes({4}));
        row("search underscore", HizliCariMode::Search, QStringLiteral("_"), none, codes({4}));
        // Injection text and 1000 letters match nothing.
        row("search injection", HizliCariMode::Search, QStringLiteral("x' OR '1'='1"), none, {});
        row("search 1000 chars", HizliCariMode::Search, QString(1000, u'ş'), none, {});
        // An empty search lists everyone, the same as All.
        row("search empty", HizliCariMode::Search, QString(), none, LookupFixture::AllCustomers);
        row("search restricted", HizliCariMode::Search, QStringLiteral("oto"), g1, codes({1, 7}));
        // With no sessions open on the shared store, Online lists nobody.
        row("online, nobody", HizliCariMode::Online, QString(), none, {});
    }
}

void TestHizliCari::modes()
{
    LOOKUP_SHARED_STORE(m_stores, db);
    QFETCH(HizliCariMode, mode);
    QFETCH(QString, text);
    QFETCH(CustomerRestrictions, restrictions);
    QFETCH(QStringList, expected);
    HizliCariQuery q;
    q.mode = mode;
    q.searchText = text;
    q.restrictions = restrictions;
    QCOMPARE(column(CustomerLists::hizliCari(db, q), QStringLiteral("CARI_KOD")), expected);
}

void TestHizliCari::columns()
{
    LOOKUP_SHARED_STORE(m_stores, db);
    // The default query must give these five columns in this order. Names are compared
    // upper-cased, so the case a backend reports does not matter.
    const RowSet rows = CustomerLists::hizliCari(db, {});
    QStringList names;
    for (const QString &c : rows.columns())
        names << c.toUpper();
    QCOMPARE(names, (QStringList{QStringLiteral("CARI_KOD"), QStringLiteral("CARI_ISIM"), QStringLiteral("KOSUL_KODU"),
                                 QStringLiteral("BAKIYE"), QStringLiteral("GECIKME")}));
    QCOMPARE(rows.value(0, QStringLiteral("CARI_ISIM")).toString(), QStringLiteral("ŞİŞLİ OTO YEDEK PARÇA"));
    QCOMPARE(rows.value(0, QStringLiteral("KOSUL_KODU")).toString(), QStringLiteral("K1"));
    QCOMPARE(rows.value(0, QStringLiteral("GECIKME")).toDouble(), 0.0);
}

void TestHizliCari::onlineListsACustomerOnce()
{
    // Uses a store of its own, filled here, so the sessions opened below do not reach the shared
    // stores used by the other cases.
    DERNOVA_STORE(store);
    LookupFixture::fill(store.db());
    // Two terminals of one customer and a salesman, each a program of its own.
    struct Program
    {
        std::unique_ptr<Database> db;
        qint64 id = 0;
    };
    auto start = [&store](const QString &code, int terminal) {
        ConnectionSettings s = store.settings();
        // Each program opens its own connection with an application name built from code, terminal
        // and version, then registers a session with that name.
        s.applicationName = Sessions::sessionTag(code, terminal, QStringLiteral("2.4.0.17"));
        Program p{std::make_unique<Database>(), 0};
        p.db->open(s);
        p.id = Sessions::open(*p.db, code, terminal, s.applicationName);
        return p;
    };
    Program first = start(QStringLiteral("120.01.006"), 1);
    Program second = start(QStringLiteral("120.01.006"), 2);
    Program salesman = start(QStringLiteral("P01"), 1);

    HizliCariQuery q;
    q.mode = HizliCariMode::Online;
    // Two terminals of 120.01.006 plus the P01 program still list that customer exactly once. The
    // P01 session adds no customer code.
    QCOMPARE(column(CustomerLists::hizliCari(store.db(), q), QStringLiteral("CARI_KOD")), codes({6}));
    // The salesman's restriction still applies.
    q.restrictions = {{QStringLiteral("PLASIYER"), QStringLiteral("P01")}};
    // Account 6 is not among the P01 accounts (1, 2 and 7), so the restricted Online list is
    // empty.
    QCOMPARE(column(CustomerLists::hizliCari(store.db(), q), QStringLiteral("CARI_KOD")), QStringList());
}

QTEST_GUILESS_MAIN(TestHizliCari)
#include "tst_hizlicari.moc"
