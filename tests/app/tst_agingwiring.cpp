/*
 * Drives the main window's salesman page as a salesman would. Window builds TfrmListeMain, sets up
 * a salesman user, installs AgingWiring over the store's database and sets the shared SignedIn
 * flag until it is destroyed. refreshRegionList triggers the "Plasiyer" action, shows the region
 * page and clicks its refresh button, then hands back the page's grid. One test compares the
 * sorted customer codes for each salesman code and restriction, and the other checks the aging
 * bucket captions, the S7 column and its footer.
 */
#include "../aging/AgingFixture.h"

#include "aging/ui/RegionAgingPage.h"
#include "app/ui/AgingWiring.h"
#include "app/ui/TfrmListeMain.h"
#include "common/AppState.h"
#include "common/ui/DataGrid.h"
#include "session/TProgramUser.h"

#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using namespace AgingFixture;

// The salesman page's region aging list in the main window: "Plasiyer" and
// "Yenile" as a salesman presses them, over the customers of AgingFixture.
class TestAgingWiring : public QObject
{
    Q_OBJECT

    struct Window
    {
        TfrmListeMain window;
        TProgramUser user;
        AgingWiring *wiring;

        explicit Window(Database &db)
        {
            window.FormCreate();
            // Type 1, "E" and code P07 make the user a salesman; the tests set CariPlasiyerKodu
            // and PlasiyerCariKisit only after construction, right before refreshRegionList.
            user.KullaniciTipi = 1;
            user.Plasiyermi = QStringLiteral("E");
            user.PlasiyerKodu = QStringLiteral("P07");
            window.addPage(QStringLiteral("tabArama"), new QWidget);
            wiring = new AgingWiring(window, db, user);
            wiring->install();
            window.resize(1200, 700);
            window.show();
            // Set last and cleared by the destructor, so the global flag does not leak into the
            // next data row.
            appState().SignedIn = true;
        }
        ~Window() { appState().SignedIn = false; }

        // "Plasiyer", then "Yenile" of "Bölge Yaşlandırma Listesi".
        DataGrid *refreshRegionList()
        {
            window.toolAction(QStringLiteral("btnPlasiyer"))->trigger();
            RegionAgingPage *page = wiring->regionPage();
            // The region page is made current before its refresh button is clicked.
            wiring->salesmanTabs()->setCurrentWidget(page);
            QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("btnYaslandirmaYenile")), Qt::LeftButton);
            return page->grid();
        }
    };

    static QStringList codes(const DataGrid *grid)
    {
        QStringList out;
        for (int r = 0; r < grid->rowSet().rowCount(); ++r)
            out << grid->rowSet().value(r, QStringLiteral("CARI_KOD")).toString();
        // Sorted so the comparison ignores the grid's row order.
        out.sort();
        return out;
    }

private slots:
    void regionListKeepsTheRestriction_data();
    void regionListKeepsTheRestriction();
    void oldDebtHasABucketOfItsOwn_data() { TestStore::addBackends(); }
    void oldDebtHasABucketOfItsOwn();
};

void TestAgingWiring::regionListKeepsTheRestriction_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("salesmanCode");
    QTest::addColumn<QString>("restriction");
    QTest::addColumn<QStringList>("customers");
    for (const char *b : {"sqlite", "postgres"}) {
        const QString backend = QString::fromLatin1(b);
        QTest::addRow("no code, group G3, %s", b) << backend << QString() << "GRUP=G3" << QStringList{C6};
        QTest::addRow("no code, P01 and group G2, %s", b)
            << backend << QString() << "PLASIYER=P01;GRUP=G2" << QStringList{C1, C2, C3, C4, C5};
        // With neither a code nor a restriction the user is treated as staff and sees
        // AllCustomers.
        QTest::addRow("no code, no restriction (staff), %s", b) << backend << QString() << QString() << AllCustomers;
        QTest::addRow("code P01, restricted to G1, %s", b) << backend << "P01" << "GRUP=G1" << QStringList{C1, C5};
        // A code with a group that holds none of P01's customers gives an empty list, not every
        // customer.
        QTest::addRow("code P01, restricted to G3, %s", b) << backend << "P01" << "GRUP=G3" << QStringList{};
    }
}

// A salesman without a salesman code sees the customers his restrictions
// admit, never every customer's debt.
void TestAgingWiring::regionListKeepsTheRestriction()
{
    DERNOVA_STORE(store);
    AgingFixture::fill(store.db());
    QFETCH(QString, salesmanCode);
    QFETCH(QString, restriction);
    QFETCH(QStringList, customers);
    Window w(store.db());
    w.user.CariPlasiyerKodu = salesmanCode;
    w.user.PlasiyerCariKisit = parseCustomerRestrictions(restriction);
    QCOMPARE(codes(w.refreshRegionList()), customers);
}

// Debt older than 360 days is not shown under "[91..360]": it has the column
// "[361..]", summed in the footer like the others.
void TestAgingWiring::oldDebtHasABucketOfItsOwn()
{
    DERNOVA_STORE(store);
    AgingFixture::fill(store.db());
    Window w(store.db());
    w.user.CariPlasiyerKodu = QStringLiteral("P02");
    DataGrid *grid = w.refreshRegionList();
    QCOMPARE(codes(grid), QStringList{C6});

    QStringList captions;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        captions << grid->model()->headerData(c, Qt::Horizontal).toString();
    // The first ten columns are skipped; the last seven are the day buckets, with "[361..]" at the
    // end.
    QCOMPARE(captions.mid(10), (QStringList{"[-60..0]", "[1..15]", "[16..30]", "[31..45]", "[46..90]", "[91..360]",
                                            "[361..]"}));
    // C6 owes 1300.00: 800.00 of a debit due on 01.01.2023 (past the
    // 720-day horizon) and 500.00 due on 10.06.2025.
    const RowSet &rows = grid->rowSet();
    const Money s6 = Money::orZero(rows.value(0, QStringLiteral("S6")));
    const Money s7 = Money::orZero(rows.value(0, QStringLiteral("S7")));
    // Depends on today's date: once the 500.00 debit is more than 360 days overdue, all 1300 falls
    // into S7, otherwise only 800.
    const Money older = QDate(2025, 6, 10).daysTo(QDate::currentDate()) > 360 ? *Money::parse(QStringLiteral("1300"))
                                                                              : *Money::parse(QStringLiteral("800"));
    QCOMPARE(s7, older);
    // S6 and S7 together hold either the whole debt or just the 800, when the 500 still sits in a
    // younger bucket.
    QVERIFY(s6 + s7 == *Money::parse(QStringLiteral("1300")) || s6 + s7 == *Money::parse(QStringLiteral("800")));
    // The footer of S7 shows the same sum with a dot for thousands and a comma for decimals.
    QCOMPARE(grid->footerText(QStringLiteral("grdYaslandirmaViewS7")),
             older == *Money::parse(QStringLiteral("1300")) ? QStringLiteral("1.300,00") : QStringLiteral("800,00"));
}

QTEST_MAIN(TestAgingWiring)
#include "tst_agingwiring.moc"
