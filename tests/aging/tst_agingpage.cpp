/*
 * Drives the aging page and the region aging list as real widgets over the AgingFixture data on an
 * SQLite store, and renders the printed aging report to a PDF. initTestCase creates and fills the
 * store once and cleanupTestCase releases it; each test builds its own page. The aging page is
 * given a loader that calls ap_GetYaslandirmaRNK with the fixture's Today, and the region list
 * receives hooks for sign-in, loading and navigation, so the test decides who is signed in and
 * records which customer codes the page asks to show.
 */
#include "AgingFixture.h"

#include "aging/AgingPrint.h"
#include "aging/AgingProcedures.h"
#include "aging/ui/AgingPage.h"
#include "aging/ui/RegionAgingPage.h"
#include "common/ui/DataGrid.h"
#include "reports/ReportRenderer.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace AgingFixture;

// The aging page and the region aging list offscreen, over the fixture on
// the embedded store.
class TestAgingPage : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestStore> m_store;

    Database &db() { return m_store->db(); }
    // Returns the text of the named line edit, or "<missing>" so that an absent widget fails the
    // comparison with a readable value instead of a null dereference.
    static QString box(const QWidget &page, const char *name)
    {
        const auto *edit = page.findChild<QLineEdit *>(QLatin1String(name));
        return edit ? edit->text() : QStringLiteral("<missing>");
    }

private slots:
    void initTestCase();
    void cleanupTestCase() { m_store.reset(); }

    void rowsRedWhereDue();
    void noRowsKeepsTheHeader();
    void regionList();
    void reportRenders();
};

void TestAgingPage::initTestCase()
{
    m_store = std::make_unique<TestStore>(QStringLiteral("sqlite"));
    // Without the backend the test stops here with the store's own error message.
    QVERIFY2(m_store->available(), qPrintable(m_store->error()));
    AgingFixture::fill(db());
}

void TestAgingPage::rowsRedWhereDue()
{
    AgingPage page([this](const QString &code) { return Procedures::ap_GetYaslandirmaRNK(db(), code, Today); });
    page.resize(1200, 600);
    page.show();
    // The page is inspected only once its window has actually been exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    // Loads C1, which has three open documents: F2, F3 and F4.
    QVERIFY(page.YaslandirmaRaporu2(C1));
    DataGrid *grid = page.grid();
    QCOMPARE(grid->objectName(), QStringLiteral("grdYaslandirmaHesapView"));
    QCOMPARE(grid->model()->rowCount(), 3);
    const QColor red(255, 119, 119);
    const bool expected[] = {true, true, false}; // 30 days overdue, due today, due in 60 days
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            // Every cell of a row must carry the same background, so the colour applies to whole
            // rows.
            const QColor shown = grid->model()->index(row, column).data(Qt::BackgroundRole).value<QBrush>().color();
            QCOMPARE(shown == red, expected[row]);
        }
    }
    // KirmiziMi decides the colour but is not shown as a column.
    QVERIFY(!grid->isColumnVisible(QStringLiteral("grdYaslandirmaHesapViewKirmiziMi")));
    // The footer sums the open amounts, 300 + 300 + 200 = 800, which is C1's balance.
    QCOMPARE(grid->footerText(QStringLiteral("grdYaslandirmaHesapViewtutar")), QStringLiteral("800"));
    QCOMPARE(box(page, "edtYCariKod"), C1);
    QCOMPARE(box(page, "edtYCariisim"), QStringLiteral("ŞİŞLİ OTO"));
    QCOMPARE(box(page, "edtYGun"), QStringLiteral("-4"));
    // The delay of -4 days puts the acceptable payment date 4 days after 30 June.
    QCOMPARE(box(page, "edtYOdemeGun"), QStringLiteral("04.07.2025"));
    QCOMPARE(box(page, "edtYKull2S"), QStringLiteral("OPS-1"));
    // The stored 1250.5000 is shown with two decimals, a thousands dot and a decimal comma.
    QCOMPARE(box(page, "edtYKull8N"), QStringLiteral("1.250,50"));
    // Seven chart values, one per bucket: F3 and F4 (0 and -60 days) give 500 in the first, F2 (30
    // days) gives 300 in the third.
    QCOMPARE(page.chartValues(), (QList<double>{500, 0, 300, 0, 0, 0, 0}));
    // A customer whose first document is not yet due is not red.
    QVERIFY(!AgingPage::rowStyle(grid->rowSet(), 2).background.isValid());
}

void TestAgingPage::noRowsKeepsTheHeader()
{
    AgingPage page([this](const QString &code) { return Procedures::ap_GetYaslandirmaRNK(db(), code, Today); });
    QVERIFY(page.YaslandirmaRaporu2(C1));
    // C3 has a credit balance and nothing open, so the call returns false and the grid is emptied.
    QVERIFY(!page.YaslandirmaRaporu2(C3));
    QCOMPARE(page.grid()->model()->rowCount(), 0);
    // The header boxes keep the previously loaded customer.
    QCOMPARE(box(page, "edtYCariKod"), C1);
    QCOMPARE(box(page, "edtYCariisim"), QStringLiteral("ŞİŞLİ OTO"));
    // The chart is reset to zeros along with the grid.
    QCOMPARE(page.chartValues(), (QList<double>{0, 0, 0, 0, 0, 0, 0}));
}

void TestAgingPage::regionList()
{
    QStringList statements, agings;
    bool signedIn = false;
    RegionAgingPage::Hooks h;
    h.signedIn = [&signedIn] { return signedIn; };
    // Loads salesman P01's customers, C1 and C5, with no restrictions.
    h.load = [this] { return Procedures::ap_BolgeYaslandirmaListesi(db(), QStringLiteral("P01"), {}, Today); };
    h.showStatement = [&statements](const QString &code) { statements << code; };
    h.showAging = [&agings](const QString &code) { agings << code; };
    RegionAgingPage page(h);
    page.show();
    auto *refresh = page.findChild<QPushButton *>(QStringLiteral("btnYaslandirmaYenile"));
    QVERIFY(refresh);
    QCOMPARE(refresh->text(), QStringLiteral("Yenile"));

    refresh->click();
    QCOMPARE(page.grid()->model()->rowCount(), 0); // nobody signed in
    signedIn = true;
    refresh->click();
    // Once signed in, refresh loads both of P01's customers.
    QCOMPARE(page.grid()->model()->rowCount(), 2);
    // Footers add up over the rows: balances 800 + 200 = 1000, S1 500 from C1 and S2 200 from C5.
    QCOMPARE(page.grid()->footerText(QStringLiteral("grdYaslandirmaViewBAKIYE")), QStringLiteral("1.000,00"));
    QCOMPARE(page.grid()->footerText(QStringLiteral("grdYaslandirmaViewS1")), QStringLiteral("500,00"));
    QCOMPARE(page.grid()->footerText(QStringLiteral("grdYaslandirmaViewS2")), QStringLiteral("200,00"));

    QStringList entries;
    for (QAction *a : page.grid()->contextMenu()->actions())
        entries << a->text();
    // Only the first three context menu entries are checked.
    QCOMPARE(entries.mid(0, 3), (QStringList{"Cari Hareket Göster", "Yaşlandırma Göster", "Excel'e Aktar"}));

    // The actions act on the current row, here C5, and pass its code to the hooks.
    page.grid()->setCurrentRow(1);
    page.statementAction()->trigger();
    page.agingAction()->trigger();
    QCOMPARE(statements, QStringList{C5});
    QCOMPARE(agings, QStringList{C5});
}

// The printed report lays out with the program's renderer.
void TestAgingPage::reportRenders()
{
    // An empty optional means the report could not be prepared, which fails the test.
    const std::optional<Report> report = AgingPrint::prepare(db(), C1, {true, QStringLiteral("DERNOVA A.Ş.")}, Today);
    QVERIFY(report);
    QTemporaryDir dir;
    QString error;
    // The PDF goes into a temporary directory, which is removed when the test ends.
    QVERIFY2(ReportRenderer::toPdf(*report, dir.filePath(QStringLiteral("aging.pdf")), &error), qPrintable(error));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("aging.pdf"))).size() > 0);
}

QTEST_MAIN(TestAgingPage)
#include "tst_agingpage.moc"
