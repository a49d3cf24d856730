/*
 * Tests SearchLog: the summary text built from a set of search criteria, the choice of user id,
 * and insert, which writes one TB_ARAMA row per call on each backend. summary and userId are pure
 * and are checked from data tables. The insert test applies the migrations first so the log table
 * exists.
 */
#include "TestStore.h"

#include "data/Migrations.h"
#include "search/SearchLog.h"

#include <QtTest>

// Registering Criteria as a metatype lets it be a QTest data column.
Q_DECLARE_METATYPE(SearchLog::Criteria)

class TestSearchLog : public QObject
{
    Q_OBJECT

private slots:
    void summary_data();
    void summary();
    void userId();
    void insertWritesOneRow_data() { TestStore::addBackends(); }
    void insertWritesOneRow();
};

// Each set criterion prints as "[caption]->{value} " with a trailing space, and set flags print as
// 'x'. A default Criteria gives an empty string.
void TestSearchLog::summary_data()
{
    QTest::addColumn<SearchLog::Criteria>("criteria");
    QTest::addColumn<QString>("text");

    SearchLog::Criteria c;
    QTest::newRow("nothing") << c << QString();

    c.hizliArama = QStringLiteral("FILTRE");
    c.kampanya = true;
    QTest::newRow("quick search and campaign") << c << QStringLiteral("[Hızlı Arama]->{FILTRE} [Kampanya]->{x} ");

    c = {};
    c.aracMarka = QStringLiteral(" "); // the blank entry counts
    QTest::newRow("blank vehicle brand") << c << QStringLiteral("[Araç Marka]->{ } ");

    c = {};
    // The flag is set before the other piece here, and the row checks where each lands in the
    // text.
    c.yeni = true;
    c.muadil = QStringLiteral("7");
    QTest::newRow("new before the equivalence key") << c << QStringLiteral("[Yeni]->{x} [Muadil]->{7} ");

    c = {};
    c.hizliArama = QStringLiteral("0986");
    c.aracMarka = QStringLiteral("FORD");
    c.aracModel = QStringLiteral("FOCUS II");
    c.stokDurumu = QStringLiteral("Var");
    c.tedarikci = QStringLiteral("BOSCHAN");
    c.anaGrup = QStringLiteral("FREN SİSTEMİ");
    c.altGrup1 = QStringLiteral("BALATALAR");
    c.altGrup2 = QStringLiteral("ÖN");
    c.kampanya = true;
    c.yeni = true;
    c.muadil = QStringLiteral("7");
    c.orjinalKodu = QStringLiteral("OE-1");
    c.grupKodu = QStringLiteral("G1");
    // All thirteen pieces set at once fix the print order, which is the same whatever order they
    // are set in.
    QTest::newRow("every piece, in order")
        << c
        << QStringLiteral("[Hızlı Arama]->{0986} [Araç Marka]->{FORD} [Araç Model]->{FOCUS II} [Stok Durumu]->{Var} "
                          "[Tedarikçi]->{BOSCHAN} [Ana Ürün Grubu]->{FREN SİSTEMİ} [Alt Ürün Grubu 1]->{BALATALAR} "
                          "[Alt Ürün Grubu 2]->{ÖN} [Kampanya]->{x} [Yeni]->{x} [Muadil]->{7} [Orjinal Kodu]->{OE-1} "
                          "[Grup Kodu]->{G1} ");
}

void TestSearchLog::summary()
{
    QFETCH(SearchLog::Criteria, criteria);
    QTEST(SearchLog::summary(criteria), "text");
}

// With false the second argument is returned; with true, the third.
void TestSearchLog::userId()
{
    QCOMPARE(SearchLog::userId(false, QStringLiteral("120.01.001"), QString()), QStringLiteral("120.01.001"));
    QCOMPARE(SearchLog::userId(true, QStringLiteral("120.01.001"), QStringLiteral("P01")), QStringLiteral("P01"));
}

void TestSearchLog::insertWritesOneRow()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    // The migrations create TB_ARAMA before anything is logged.
    Migrations(db).apply();
    SearchLog::Entry e;
    // A value with an apostrophe must come back exactly as written.
    e.kullId = QStringLiteral("O'NEIL");
    e.terminalNo = 3;
    e.kisit1 = QStringLiteral("[Hızlı Arama]->{FILTRE} [Kampanya]->{x} ");
    e.sonuc = 0;
    e.aktifSure = 75;
    // The same Entry is inserted twice with only kullId and sonuc changed, giving two rows.
    SearchLog::insert(db, e);
    e.kullId = QStringLiteral("P01");
    e.sonuc = 12;
    SearchLog::insert(db, e);

    // ARAMA_ID is relied on to order the rows as they were inserted.
    const RowSet rows = db.query(QStringLiteral("SELECT KULLID, TERMINALNO, KISIT1, SONUC, AKTIFSURE, ZAMANI FROM TB_ARAMA "
                                                "ORDER BY ARAMA_ID"));
    QCOMPARE(rows.rowCount(), 2);
    QCOMPARE(rows.value(0, 0).toString(), QStringLiteral("O'NEIL"));
    QCOMPARE(rows.value(0, 1).toInt(), 3);
    QCOMPARE(rows.value(0, 2).toString(), e.kisit1);
    QCOMPARE(rows.value(0, 3).toInt(), 0);
    // AKTIFSURE reads back as a number, 75.
    QCOMPARE(rows.value(0, 4).toDouble(), 75.0);
    // ZAMANI is not set in the Entry yet comes back filled, so the insert path supplies it.
    QVERIFY(!rows.value(0, 5).isNull());
    QCOMPARE(rows.value(1, 0).toString(), QStringLiteral("P01"));
    QCOMPARE(rows.value(1, 3).toInt(), 12);
}

// No widgets are used, so a GUI-less main is enough.
QTEST_GUILESS_MAIN(TestSearchLog)
#include "tst_searchlog.moc"
