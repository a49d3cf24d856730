/*
 * Checks that a search result of 700 products, larger than the controller's first part, is the
 * same whether it is read whole or part by part through a RowFeed, on each backend. fill adds the
 * products on top of the small catalogue, and group09 gives the parameters that select only them.
 * The procedure test compares the parts with the whole, cell by cell. The controller test checks
 * what is shown and what is logged. The two grid tests give a DataGrid the first part and the open
 * feed, then check that its footer, export, load events and sort reach every row.
 */
#include "SearchFixture.h"

#include "common/Money.h"
#include "common/ui/DataGrid.h"
#include "data/Database.h"
#include "lookup/TurkishFold.h"
#include "search/SearchProcedures.h"
#include "search/ui/SearchController.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

#include <map>

// A result larger than its first part: the search reads the codes at once and
// the priced rows part by part; the grid shows the first part, grows to the
// whole, and its sort, footer and export see every row.  On both stores.
class TestLargeResult : public QObject
{
    Q_OBJECT

    // Products of main group 09 beside the small catalogue; their list prices
    // are exact to four decimals and differ from row to row.
    static constexpr int Many = 700;

    // Builds "T", then (i*389 mod 700) as four zero-padded digits, a dash and i mod 3. For
    // example, i = 1 gives T0389-1 and i = 2 gives T0078-2. 389 shares no factor with 700, so for
    // i in 0..699 the first part never repeats and every code is distinct.
    static QString code(int i)
    {
        // Inserted in another order than the codes sort.
        return QStringLiteral("T%1-%2").arg((i * 389) % Many, 4, 10, QLatin1Char('0')).arg(i % 3);
    }
    // The raw amount is i*7919 mod 10000000 plus 1, so it is never zero. For i below 700 the
    // product stays under 10000000 (699*7919 = 5535381), so the raw values rise with i and all
    // differ.
    static Money listPrice(int i) { return Money::fromRaw(qint64(i) * 7919 % 10000000 + 1); }

    // Runs the catalogue fixture first, then writes every group-09 row in one transaction. Even i
    // also get a TB_STOKSABIT row, with KAMPANYA 2 when i is a multiple of 7. Values of i not
    // divisible by 3 get a depot-1 balance of i mod 11. So 350 and 466 of the 700 products have
    // these extra rows.
    static void fill(Database &db)
    {
        SearchFixture::fill(db);
        Database::Transaction tx(db);
        db.exec(QStringLiteral("INSERT INTO TBLSTGRUP (GRUP_KODU, ACIKLAMA) VALUES ('09', 'TOPLU')"));
        Database::Statement product(db, QStringLiteral("INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, MARKA, GRUP_KODU, "
                                                       "LISTE_FIAT, KRITIK_MIKTAR) VALUES (?, ?, ?, '09', ?, ?)"));
        Database::Statement own(db, QStringLiteral("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, KAMPANYA, RENK1) "
                                                   "VALUES (?, ?, ?, ?)"));
        Database::Statement depot(db, QStringLiteral("INSERT INTO TBLSTOKDEPO (STOK_KODU, DEPO_KODU, BAKIYE) VALUES (?, 1, ?)"));
        static const char *const brands[] = {"BOSCHAN", "MAHLEX", "FEBIR", "DAYKO"};
        for (int i = 0; i < Many; ++i) {
            const QString name = QStringLiteral("TOPLU PARÇA %1").arg(i);
            product.exec({code(i), name, QString::fromLatin1(brands[i % 4]), listPrice(i).toString(), i % 5});
            if (i % 2 == 0)
                own.exec({code(i), name, i % 7 == 0 ? 2 : 0, i % 4});
            if (i % 3 != 0)
                depot.exec({code(i), i % 11});
        }
        tx.commit();
    }

    // Selects the fixture customer and the main-group pattern 09%, the same shape the controller
    // builds from a main-group value.
    static SearchParameters group09()
    {
        SearchParameters p;
        p.CARIKOD = SearchFixture::Customer;
        p.ANAGRUP = QStringLiteral("09%");
        return p;
    }

    std::map<QString, std::unique_ptr<TestStore>> m_stores;

private slots:
    void initTestCase() { TurkishFold::install(); }

    void partsMakeTheWholeResult_data() { TestStore::addBackends(); }
    void partsMakeTheWholeResult();
    void controllerShowsTheFirstPart_data() { TestStore::addBackends(); }
    void controllerShowsTheFirstPart();
    void gridGrowsAndSeesEveryRow_data();
    void gridGrowsAndSeesEveryRow();
    void gridSortsEveryRow_data();
    void gridSortsEveryRow();
};

void TestLargeResult::partsMakeTheWholeResult()
{
    DERNOVA_SHARED_STORE(m_stores, db, fill);
    const RowSet whole = Procedures::ap_Liste(db, group09());
    QCOMPARE(whole.rowCount(), Many);

    std::unique_ptr<RowFeed> feed = Procedures::ap_ListeFeed(db, group09(), false);
    // The count is known before any row is read.
    QCOMPARE(feed->remaining(), Many);
    // The first read takes exactly FirstRows, the number the controller shows at once. Later reads
    // take RowFeed::PartRows until atEnd, so the last part may be shorter.
    RowSet parts = feed->next(SearchController::FirstRows);
    QCOMPARE(parts.rowCount(), SearchController::FirstRows);
    QCOMPARE(feed->remaining(), Many - SearchController::FirstRows);
    while (!feed->atEnd())
        parts.append(feed->next(RowFeed::PartRows));
    // A read past the end gives an empty set rather than repeating rows.
    QCOMPARE(feed->next(10).rowCount(), 0);

    // Cell by cell the same values of the same types, in stock-code order.
    QCOMPARE(parts.columns(), whole.columns());
    QCOMPARE(parts.rowCount(), Many);
    const int kod = whole.columnIndex(QStringLiteral("stok_kodu"));
    for (int r = 0; r < Many; ++r) {
        // Strictly rising codes prove the whole result is in code order with no duplicate,
        // although fill inserted the rows in another order.
        if (r > 0)
            QVERIFY(whole.value(r - 1, kod).toString() < whole.value(r, kod).toString());
        for (int c = 0; c < whole.columnCount(); ++c) {
            const QVariant a = parts.value(r, c);
            const QVariant b = whole.value(r, c);
            // The type is compared as well as the value, so a cell that comes back as another type
            // fails even where the values alone would compare equal.
            if (a.metaType() != b.metaType() || a != b)
                QFAIL(qPrintable(QStringLiteral("row %1 column %2: %3 / %4").arg(r).arg(whole.columns().at(c),
                                                                                       a.toString(), b.toString())));
        }
    }
    // Amounts stay exact four-decimal text.
    const int liste = whole.columnIndex(QStringLiteral("LISTE_FIAT"));
    Money sum;
    for (int r = 0; r < Many; ++r) {
        // Every LISTE_FIAT cell must be text. Summing through Money and matching the sum of
        // listPrice proves no digit was lost.
        QCOMPARE(whole.value(r, liste).typeId(), QMetaType::QString);
        sum += *Money::fromVariant(whole.value(r, liste));
    }
    Money expected;
    for (int i = 0; i < Many; ++i)
        expected += listPrice(i);
    QCOMPARE(sum, expected);
}

// The controller reads the same feed but returns only FirstRows rows, with the open feed in rest.
// Its total and the logged SONUC count all 700 rows.
void TestLargeResult::controllerShowsTheFirstPart()
{
    DERNOVA_SHARED_STORE(m_stores, db, fill);
    SearchController::Hooks hooks;
    hooks.user = [] {
        SearchUser user;
        user.cariKodu = SearchFixture::Customer;
        return user;
    };
    SearchController controller(db, hooks);
    SearchCriteria c;
    c.anaValue = QStringLiteral("09");
    c.anaText = QStringLiteral("TOPLU");
    // Counted before the search, so the check allows for rows already in TB_ARAMA.
    const int logged = db.query(QStringLiteral("SELECT COUNT(*) FROM TB_ARAMA")).value(0, 0).toInt();
    SearchController::Result result = controller.search(c);
    QCOMPARE(result.outcome, SearchController::Outcome::Searched);
    QCOMPARE(result.total, Many);
    QCOMPARE(result.rows.rowCount(), SearchController::FirstRows);
    QVERIFY(result.rest);
    QCOMPARE(result.rest->remaining(), Many - SearchController::FirstRows);
    // The log counts every row, not the first part.
    const RowSet log = db.query(QStringLiteral("SELECT SONUC FROM TB_ARAMA ORDER BY ARAMA_ID DESC LIMIT 1"));
    QCOMPARE(db.query(QStringLiteral("SELECT COUNT(*) FROM TB_ARAMA")).value(0, 0).toInt(), logged + 1);
    QCOMPARE(log.value(0, 0).toInt(), Many);

    // A small result comes whole.
    c = SearchCriteria();
    c.hizliArama = QStringLiteral("FREN");
    // A one-row result fits in the first part, so no feed is left in rest.
    result = controller.search(c);
    QCOMPARE(result.total, 1);
    QCOMPARE(result.rows.rowCount(), 1);
    QVERIFY(!result.rest);
}

// Three requests for each of two backends, six rows in all.
void TestLargeResult::gridGrowsAndSeesEveryRow_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("ask"); // what is asked of the grid while it loads
    for (const char *backend : {"sqlite", "postgres"}) {
        for (const char *ask : {"footer", "export", "events"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(backend), QLatin1String(ask))))
                << QString::fromLatin1(backend) << QString::fromLatin1(ask);
    }
}

// The grid starts from the first part and the feed and must read the rest by itself. footer and
// export are asked while the grid is still loading, yet must cover every row. events lets the
// event loop finish the load and watches rowsInserted.
void TestLargeResult::gridGrowsAndSeesEveryRow()
{
    DERNOVA_SHARED_STORE(m_stores, db, fill);
    QFETCH(QString, ask);
    DataGrid grid;
    // The liste cells show two decimals, but the footer uses four, so its sum is compared as an
    // exact Money. The say footer counts stok_adi cells.
    grid.setColumns({{.name = QStringLiteral("kod"), .field = QStringLiteral("stok_kodu")},
                     {.name = QStringLiteral("liste"), .field = QStringLiteral("LISTE_FIAT"), .format = QStringLiteral(",0.00;-,0.00"),
                      .footer = GridColumn::FooterKind::Sum, .footerFormat = QStringLiteral(",0.0000;-,0.0000")},
                     {.name = QStringLiteral("say"), .field = QStringLiteral("stok_adi"),
                      .footer = GridColumn::FooterKind::Count}});
    std::unique_ptr<RowFeed> feed = Procedures::ap_ListeFeed(db, group09(), false);
    RowSet first = feed->next(SearchController::FirstRows);
    grid.setRows(first, std::move(feed));
    // The first part is shown before the rest is read.
    QCOMPARE(grid.model()->rowCount(), SearchController::FirstRows);
    QVERIFY(grid.isLoading());

    Money expected;
    for (int i = 0; i < Many; ++i)
        expected += listPrice(i);
    if (ask == QLatin1String("footer")) {
        QCOMPARE(grid.footerValue(QStringLiteral("liste")), std::optional<Money>(expected));
        QCOMPARE(grid.footerValue(QStringLiteral("say")), std::optional<Money>(Money::fromInteger(Many)));
    } else if (ask == QLatin1String("export")) {
        const GridExportData data = grid.exportData();
        QCOMPARE(data.rows.rowCount(), Many);
        Money sum;
        for (int r = 0; r < Many; ++r)
            sum += *Money::fromVariant(data.rows.value(r, QStringLiteral("LISTE_FIAT")));
        QCOMPARE(sum, expected);
    } else {
        QSignalSpy grown(grid.model(), &QAbstractItemModel::rowsInserted);
        // Processes events for up to 20 seconds until the grid finishes on its own.
        QTRY_VERIFY_WITH_TIMEOUT(!grid.isLoading(), 20000);
        QVERIFY(grown.count() >= 1);
        QCOMPARE(grid.footerValue(QStringLiteral("liste")), std::optional<Money>(expected));
    }
    // Whatever was asked, loading is over here and the model holds every row.
    QVERIFY(!grid.isLoading());
    QCOMPARE(grid.model()->rowCount(), Many);
    // The last row matches the last row of the whole result, so the parts were appended in code
    // order.
    QCOMPARE(grid.rowSet().value(Many - 1, QStringLiteral("stok_kodu")),
             Procedures::ap_Liste(db, group09()).value(Many - 1, QStringLiteral("stok_kodu")));
}

// Four fields for each of two backends, eight rows in all. number is false only for stok_adi,
// which is compared as text.
void TestLargeResult::gridSortsEveryRow_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("number");
    for (const char *backend : {"sqlite", "postgres"}) {
        for (const char *field : {"stok_adi", "LISTE_FIAT", "br1_payda", "stok_bakiye"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(backend), QLatin1String(field))))
                << QString::fromLatin1(backend) << QString::fromLatin1(field) << (qstrcmp(field, "stok_adi") != 0);
        }
    }
}

// Sorting while the feed is still open must first load every row. It must then order all 700 rows
// descending by the key column and keep the current row on its product.
void TestLargeResult::gridSortsEveryRow()
{
    DERNOVA_SHARED_STORE(m_stores, db, fill);
    QFETCH(QString, field);
    QFETCH(bool, number);
    DataGrid grid;
    grid.setSortable(true);
    grid.setColumns({{.name = QStringLiteral("kod"), .field = QStringLiteral("stok_kodu")},
                     {.name = QStringLiteral("key"), .field = field}});
    std::unique_ptr<RowFeed> feed = Procedures::ap_ListeFeed(db, group09(), false);
    RowSet first = feed->next(SearchController::FirstRows);
    grid.setRows(first, std::move(feed));
    // Row 3 lies in the first part, and its code is kept so the row can be found after the sort
    // moves it.
    grid.setCurrentRow(3);
    const QString current = grid.rowSet().value(3, QStringLiteral("stok_kodu")).toString();
    // A click on the caption, twice: descending over every row, loaded first.
    grid.resize(600, 400);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    const QHeaderView *header = grid.horizontalHeader();
    // A point 10 px inside the key column's caption, halfway down the header.
    const QPoint caption(header->sectionViewportPosition(1) + 10, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, caption);
    // Whether one click sorts ascending or descending is up to the grid, so a second click follows
    // only when the first click did not give descending order.
    if (header->sortIndicatorOrder() != Qt::DescendingOrder)
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, caption);
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    QVERIFY(!grid.isLoading());
    QCOMPARE(grid.model()->rowCount(), Many);
    const RowSet &rows = grid.rowSet();
    const int key = rows.columnIndex(field);
    for (int r = 1; r < rows.rowCount(); ++r) {
        const QVariant a = rows.value(r - 1, key);
        const QVariant b = rows.value(r, key);
        // Numeric keys are compared through Money::orZero. Names are compared by QString's own
        // code-unit order.
        if (number)
            QVERIFY(Money::orZero(a) >= Money::orZero(b));
        else
            QVERIFY(a.toString() >= b.toString());
    }
    // The current row stays on its product.
    QCOMPARE(grid.rowSet().value(grid.currentRow(), QStringLiteral("stok_kodu")).toString(), current);
}

QTEST_MAIN(TestLargeResult)
#include "tst_largeresult.moc"
