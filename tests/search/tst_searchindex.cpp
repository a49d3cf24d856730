/*
 * Tests that the search index table TB_STOKARAMA follows the product master TBLSTSABIT, once per
 * backend that TestStore::addBackends supplies. Each test makes a fresh store, fills it with the
 * fixture catalogue, then calls SearchIndex::update or SearchIndex::rebuild and checks pending(),
 * the index row count and the stored key columns. Writes to TBLSTSABIT leave work that pending()
 * reports until an update applies it. The find helper shows that a search through
 * Procedures::ap_Liste applies that work before it matches. On SQLite the trigram table is checked
 * for agreement after the changes.
 */
#include "SearchFixture.h"

#include "lookup/TurkishFold.h"
#include "search/SearchIndex.h"
#include "search/SearchProcedures.h"

#include <QtTest>

using namespace SearchFixture;

namespace {

// Runs the list search with only METIN and CARIKOD set, the latter to the fixture customer, and
// returns the matched stock codes in result order, so a test sees what a user search returns.
QStringList find(Database &db, const QString &metin)
{
    SearchParameters p;
    p.METIN = metin;
    p.CARIKOD = Customer;
    return codes(Procedures::ap_Liste(db, p));
}

// The index holds one row per indexed product, so after fill() and an update this is 8.
int indexRows(Database &db)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_STOKARAMA")).toInt();
}

// SQLite's own check that the trigram table agrees with TB_STOKARAMA.
void checkTrigramTable(Database &db)
{
    // The command is SQLite full-text syntax, so it is sent on the SQLite backend only.
    if (db.backend() == Backend::Sqlite)
        db.exec(QStringLiteral("INSERT INTO TB_STOKARAMA_FTS (TB_STOKARAMA_FTS) VALUES ('integrity-check')"));
}

} // namespace

// Each test has a _data slot that adds the backends, so QtTest runs it once per backend with a
// store of that kind.
class TestSearchIndex : public QObject
{
    Q_OBJECT

private slots:
    // Installed once, before any test builds or searches the index.
    void initTestCase() { TurkishFold::install(); }

    void firstUpdateIndexesExistingProducts_data() { TestStore::addBackends(); }
    void firstUpdateIndexesExistingProducts();
    void writesToTheProductMasterReachTheIndex_data() { TestStore::addBackends(); }
    void writesToTheProductMasterReachTheIndex();
    void unrelatedChangesQueueNothing_data() { TestStore::addBackends(); }
    void unrelatedChangesQueueNothing();
    void rebuildGivesTheSameIndex_data() { TestStore::addBackends(); }
    void rebuildGivesTheSameIndex();
    void emptyingTheProductMaster_data() { TestStore::addBackends(); }
    void emptyingTheProductMaster();
};

void TestSearchIndex::firstUpdateIndexesExistingProducts()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db);
    // Filling TBLSTSABIT leaves work queued before any update has run.
    QVERIFY(SearchIndex::pending(db));
    const SearchIndex::Result result = SearchIndex::update(db);
    QVERIFY(result.rebuilt); // the migration asked for a rebuild
    // Eight is the number of products the fixture inserts; the row count below must match it.
    QCOMPARE(result.products, 8);
    QVERIFY(!SearchIndex::pending(db));
    QCOMPARE(indexRows(db), 8);
    // ANAHTAR joins the normalised pieces with '|'; the name piece comes first and the stock code
    // piece follows.
    QCOMPARE(db.scalar(QStringLiteral("SELECT ANAHTAR FROM TB_STOKARAMA WHERE STOK_KODU = 'X9'")).toString(),
             QStringLiteral("torpidokapagi|x9"));
    // URETICI_ANAHTAR holds the maker code normalised: lower case, with separators removed.
    QCOMPARE(db.scalar(QStringLiteral("SELECT URETICI_ANAHTAR FROM TB_STOKARAMA WHERE STOK_KODU = 'AB-100'")).toString(),
             QStringLiteral("xy200"));
    checkTrigramTable(db);
    // With the queue drained, a second update touches no products.
    QCOMPARE(SearchIndex::update(db).products, 0); // nothing left to do
}

void TestSearchIndex::writesToTheProductMasterReachTheIndex()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db);
    SearchIndex::update(db);

    // A plain insert after the index is built must queue work and not touch the index directly.
    db.exec(QStringLiteral("INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, URETICI_KODU) "
                           "VALUES ('NEW-1', 'YENİ DENEME ÜRÜNÜ', 'QQ 77')"));
    QVERIFY(SearchIndex::pending(db));
    // Turkish letters and spaces fold away, so 'deneme urunu' matches the stored name.
    QCOMPARE(find(db, QStringLiteral("deneme urunu")), QStringList{"NEW-1"}); // the search updates first
    QVERIFY(!SearchIndex::pending(db));
    // The maker code 'QQ 77' is indexed as well, so part of it finds the product.
    QCOMPARE(find(db, QStringLiteral("qq")), QStringList{"NEW-1"});

    // An update of the name and the maker code must replace the old keys, not add to them.
    db.exec(QStringLiteral("UPDATE TBLSTSABIT SET STOK_ADI = 'DEĞİŞMİŞ AD', URETICI_KODU = 'ZZ-1' WHERE STOK_KODU = 'NEW-1'"));
    QCOMPARE(find(db, QStringLiteral("deneme")), QStringList{});
    QCOMPARE(find(db, QStringLiteral("degismis")), QStringList{"NEW-1"});
    QCOMPARE(find(db, QStringLiteral("qq")), QStringList{});
    QCOMPARE(find(db, QStringLiteral("zz")), QStringList{"NEW-1"});

    // Renaming the stock code must move the index row, not leave a second one: the count stays at
    // 8 fixture rows plus this one.
    db.exec(QStringLiteral("UPDATE TBLSTSABIT SET STOK_KODU = 'NEW-2' WHERE STOK_KODU = 'NEW-1'"));
    // 'new1' is the normalised form of the old code 'NEW-1', which must no longer match.
    QCOMPARE(find(db, QStringLiteral("new1")), QStringList{});
    QCOMPARE(find(db, QStringLiteral("new2")), QStringList{"NEW-2"});
    QCOMPARE(indexRows(db), 9);

    // The delete drops the index row, so the count returns to the fixture's 8.
    db.exec(QStringLiteral("DELETE FROM TBLSTSABIT WHERE STOK_KODU = 'NEW-2'"));
    QCOMPARE(find(db, QStringLiteral("degismis")), QStringList{});
    QCOMPARE(indexRows(db), 8);
    checkTrigramTable(db);

    // Several writes in one transaction, one of them undone again.
    {
        // T-1 is inserted and deleted inside one transaction, so after the commit only T-2 is
        // indexed: 8 + 1 = 9 rows.
        Database::Transaction tx(db);
        db.exec(QStringLiteral("INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI) VALUES ('T-1', 'BİRİNCİ')"));
        db.exec(QStringLiteral("INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI) VALUES ('T-2', 'İKİNCİ')"));
        db.exec(QStringLiteral("DELETE FROM TBLSTSABIT WHERE STOK_KODU = 'T-1'"));
        tx.commit();
    }
    QCOMPARE(find(db, QStringLiteral("ikinci")), QStringList{"T-2"});
    QCOMPARE(find(db, QStringLiteral("birinci")), QStringList{});
    QCOMPARE(indexRows(db), 9);
    checkTrigramTable(db);
}

// Only changes to the columns the keys are built from queue work; other writes leave nothing
// pending.
void TestSearchIndex::unrelatedChangesQueueNothing()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db);
    SearchIndex::update(db);
    db.exec(QStringLiteral("UPDATE TBLSTSABIT SET LISTE_FIAT = 1 WHERE MARKA = 'DAYKO'"));
    // Assigning STOK_ADI its own value writes the row but changes nothing, and this must queue
    // nothing either.
    db.exec(QStringLiteral("UPDATE TBLSTSABIT SET STOK_ADI = STOK_ADI WHERE MARKA = 'DAYKO'"));
    QVERIFY(!SearchIndex::pending(db));
    // OEM_KODU feeds the keys, so this change queues work.
    db.exec(QStringLiteral("UPDATE TBLSTSABIT SET OEM_KODU = '55 66' WHERE STOK_KODU = 'KRT-1'"));
    QVERIFY(SearchIndex::pending(db));
    // '55 66' normalises to '5566', which the search then finds.
    QCOMPARE(find(db, QStringLiteral("5566")), QStringList{"KRT-1"});
}

void TestSearchIndex::rebuildGivesTheSameIndex()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db);
    SearchIndex::update(db);
    const QString keys = QStringLiteral("SELECT STOK_KODU, ANAHTAR, KOD_ANAHTAR, URETICI_ANAHTAR FROM TB_STOKARAMA "
                                        "ORDER BY STOK_KODU");
    // The key columns of all fixture products, ordered by code, taken before the rebuild.
    const RowSet before = db.query(keys);
    db.exec(QStringLiteral("INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI) VALUES ('R-1', 'SONRADAN')"));
    // The rebuild runs while the R-1 insert is still queued, so it covers the 8 fixture products
    // plus R-1.
    const SearchIndex::Result result = SearchIndex::rebuild(db);
    QVERIFY(result.rebuilt);
    QCOMPARE(result.products, 9);
    QVERIFY(!SearchIndex::pending(db)); // the queued insert is covered by the rebuild
    const RowSet after = db.query(keys);
    QCOMPARE(after.rowCount(), 9);
    // Counts the old rows that have an identical row after the rebuild. Stock codes are distinct,
    // so each old row can match at most once, and 8 matches means every old row came back
    // unchanged.
    int same = 0;
    for (int r = 0; r < before.rowCount(); ++r) {
        for (int a = 0; a < after.rowCount(); ++a) {
            if (after.row(a) == before.row(r))
                ++same;
        }
    }
    QCOMPARE(same, before.rowCount());
    checkTrigramTable(db);
    QCOMPARE(find(db, QStringLiteral("sonradan")), QStringList{"R-1"});
    // A full stock code finds the product itself.
    QCOMPARE(find(db, QStringLiteral("0986452041")), QStringList{"0986452041"});
    // The secondary indexes are back.
    const QString count = db.backend() == Backend::Sqlite
        ? QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND tbl_name = 'TB_STOKARAMA' "
                         "AND name LIKE 'ix!_%' ESCAPE '!'")
        : QStringLiteral("SELECT COUNT(*) FROM pg_indexes WHERE tablename = 'tb_stokarama' AND indexname LIKE 'ix!_%' ESCAPE '!'");
    // Counts the TB_STOKARAMA indexes whose names begin with 'ix_'. '!' escapes the underscore,
    // which LIKE would otherwise treat as a one-character wildcard. Postgres lists unquoted names
    // in lower case, hence 'tb_stokarama'. The expected counts are 2 on SQLite and 3 on Postgres.
    QCOMPARE(db.scalar(count).toInt(), db.backend() == Backend::Sqlite ? 2 : 3);
}

void TestSearchIndex::emptyingTheProductMaster()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db);
    SearchIndex::update(db);
    // Deleting every product queues a removal for each row, and the update empties the index.
    db.exec(QStringLiteral("DELETE FROM TBLSTSABIT"));
    QVERIFY(SearchIndex::pending(db));
    SearchIndex::update(db);
    QCOMPARE(indexRows(db), 0);
    checkTrigramTable(db);
    if (db.backend() == Backend::Postgres) {
        // TRUNCATE writes no rows; it asks for a rebuild instead.
        db.exec(QStringLiteral("INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI) VALUES ('P-1', 'BİR')"));
        SearchIndex::update(db);
        QCOMPARE(indexRows(db), 1);
        // Unlike the DELETE above, this leaves no per-row work, only the rebuild request.
        db.executeScript(QStringLiteral("TRUNCATE TABLE TBLSTSABIT"));
        QVERIFY(SearchIndex::pending(db));
        // The request shows as pending, and update answers it with a full rebuild rather than
        // row-by-row work.
        QVERIFY(SearchIndex::update(db).rebuilt);
        QCOMPARE(indexRows(db), 0);
    }
}

// No widgets are used, so a GUI-less main is enough.
QTEST_GUILESS_MAIN(TestSearchIndex)
#include "tst_searchindex.moc"
