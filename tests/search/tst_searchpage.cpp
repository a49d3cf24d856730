#include "SearchFixture.h"

#include "common/ui/DataGrid.h"
#include "common/ui/GridModel.h"
#include "search/ui/SearchGrid.h"
#include "search/ui/SearchPage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The search page over the small catalogue: typing a code and pressing Enter
// fills the grid, whose status column shows the status icon.
class TestSearchPage : public QObject
{
    Q_OBJECT

    struct Page
    {
        TestStore store{QStringLiteral("sqlite")};
        QStringList messages;
        std::unique_ptr<SearchPage> page;

        Page()
        {
            SearchFixture::fill(store.db());
            SearchPage::Hooks h;
            h.user = [] {
                SearchUser u;
                u.cariKodu = SearchFixture::Customer;
                return u;
            };
            h.activeMinutes = [] { return 3; };
            h.message = [this](const QString &text, int) { messages << text; };
            page = std::make_unique<SearchPage>(store.db(), h);
            page->loadLists();
            page->show();
        }
    };

private slots:
    void enterSearchesAndShowsStatusIcon_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("hint");
        QTest::newRow("factory") << "oc1234" << "OC1234" << "3TOP" << "Fabrikada var.";
        QTest::newRow("available") << "0986452041" << "0986452041" << "1VAR" << "Stok Var";
        QTest::newRow("critical") << "KRT-1" << "KRT-1" << "2KRT" << "Stok Kritik Miktarda";
    }
    void enterSearchesAndShowsStatusIcon()
    {
        QFETCH(QString, typed);
        QFETCH(QString, code);
        QFETCH(QString, status);
        QFETCH(QString, hint);
        Page p;
        QCOMPARE(p.page->objectName(), QStringLiteral("tabArama"));
        auto *edit = p.page->findChild<QLineEdit *>(QStringLiteral("edtHizliArama"));
        QVERIFY(edit);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed.toUpper());
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(p.messages.isEmpty());
        auto *grid = p.page->findChild<DataGrid *>(QStringLiteral("grdAramaView"));
        QVERIFY(grid);
        QCOMPARE(grid->model()->rowCount(), 1);
        QCOMPARE(grid->rowSet().value(0, QStringLiteral("stok_kodu")).toString(), code);
        const QModelIndex cell = grid->model()->index(0, grid->columnIndex(QStringLiteral("grdAramaViewStokDurumu")));
        const QIcon icon = qvariant_cast<QIcon>(cell.data(Qt::DecorationRole));
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.cacheKey(), SearchGrid::stockStatusIcon(status).cacheKey());
        QCOMPARE(cell.data(Qt::ToolTipRole).toString(), hint);
        QVERIFY(p.page->findChild<QPushButton *>(QStringLiteral("btnBul"))->isEnabled());

        // Enter on the grid hands the product on.
        QSignalSpy chosen(p.page.get(), &SearchPage::productChosen);
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toString(), code);
    }

    void statusIconsAreDistinct()
    {
        QList<QImage> images;
        for (const char *code : {"1VAR", "2KRT", "3YOL", "3ARA", "3MAL", "3TOP", "4SU", "5YOK"}) {
            const QIcon icon = SearchGrid::stockStatusIcon(QLatin1String(code));
            QVERIFY(!icon.isNull());
            const QImage image = icon.pixmap(16, 16).toImage();
            QVERIFY2(!images.contains(image), code);
            images << image;
        }
        QVERIFY(SearchGrid::stockStatusIcon(QStringLiteral("XXXX")).isNull());
        QVERIFY(SearchGrid::markerIcon(QStringLiteral("3")).pixmap(16, 16).toImage()
                != SearchGrid::markerIcon(QStringLiteral("34")).pixmap(16, 16).toImage());
    }

    void columnSwitches_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("stokDurum");
        QTest::addColumn<QString>("shown"); // main, warehouse 2, warehouse 3 as 1/0
        QTest::newRow("on, one warehouse") << 1 << 1 << "100";
        QTest::newRow("on, two warehouses") << 1 << 2 << "110";
        QTest::newRow("on, three warehouses") << 1 << 3 << "111";
        QTest::newRow("2 hides like 0") << 2 << 3 << "000";
        QTest::newRow("0 hides") << 0 << 3 << "000";
    }
    void columnSwitches()
    {
        QFETCH(int, value);
        QFETCH(int, stokDurum);
        QFETCH(QString, shown);
        DataGrid grid;
        grid.setColumns(SearchGrid::columns({}));
        GridValues values;
        values.found = true;
        values.switches.insert(QStringLiteral("kl_stok_durumu"), value);
        values.switches.insert(QStringLiteral("kl_bakiye"), value);
        values.switches.insert(QStringLiteral("kl_liste_fiyati"), value);
        SearchGrid::applyGridValues(grid, values, stokDurum);
        for (const char *prefix : {"grdAramaViewStokDurumu", "grdAramaViewBakiye"}) {
            QString got;
            for (const char *suffix : {"", "1", "2"})
                got += grid.isColumnVisible(QLatin1String(prefix) + QLatin1String(suffix)) ? u'1' : u'0';
            QCOMPARE(got, shown);
            QVERIFY(!grid.isColumnVisible(QLatin1String(prefix) + QLatin1String("3")));
        }
        QCOMPARE(grid.isColumnVisible(QStringLiteral("grdAramaViewListeFiyati")), value == 1);
        QVERIFY(!grid.isColumnVisible(QStringLiteral("grdAramaViewstokkodu")));
    }

    void balanceColours_data()
    {
        QTest::addColumn<QString>("balance");
        QTest::addColumn<int>("tstokdurum");
        QTest::addColumn<bool>("main");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("foreground");
        QTest::newRow("stock") << "3.0000" << 0 << true << QColor(121, 255, 121) << QColor(Qt::black);
        QTest::newRow("factory, main") << "0.0000" << 1 << true << QColor(9, 154, 233) << QColor(Qt::black);
        QTest::newRow("factory, warehouse 2") << "0.0000" << 1 << false << QColor(255, 91, 91) << QColor(Qt::white);
        QTest::newRow("nothing") << "0.0000" << 0 << true << QColor(255, 91, 91) << QColor(Qt::white);
    }
    void balanceColours()
    {
        QFETCH(QString, balance);
        QFETCH(int, tstokdurum);
        QFETCH(bool, main);
        QFETCH(QColor, background);
        QFETCH(QColor, foreground);
        RowSet rows({QStringLiteral("stok_bakiye"), QStringLiteral("TSTOKDURUM")});
        rows.addRow({balance, tstokdurum});
        const CellStyle look = SearchGrid::balanceStyle(rows, 0, QStringLiteral("stok_bakiye"), main);
        QCOMPARE(look.background, background);
        QCOMPARE(look.foreground, foreground);
    }

    void stockStatusComboStartsWithBlankEntry()
    {
        Page p;
        auto *combo = p.page->findChild<QComboBox *>(QStringLiteral("cmbDurum"));
        QVERIFY(combo);
        QCOMPARE(combo->count(), 9);
        QCOMPARE(combo->itemData(0).toString(), QStringLiteral(" "));
        QCOMPARE(combo->itemText(8), QStringLiteral("Fabrikada var"));
        QCOMPARE(combo->currentIndex(), -1);
        QVERIFY(!p.page->hasCriteria());
        QVERIFY(p.page->findChild<QComboBox *>(QStringLiteral("cmbMarka"))->findText(QStringLiteral("BOSCHAN")) > 0);
    }

    void clearAndStepBack()
    {
        Page p;
        auto *edit = p.page->quickSearch();
        edit->setText(QStringLiteral("OC1234"));
        p.page->actBul();
        edit->setText(QStringLiteral("KRT-1"));
        p.page->actBul();
        p.page->actTemizle();
        QVERIFY(edit->text().isEmpty());
        QCOMPARE(p.page->grid()->model()->rowCount(), 0);
        QTest::mouseClick(p.page->findChild<QPushButton *>(QStringLiteral("btnOnceki")), Qt::LeftButton);
        QCOMPARE(edit->text(), QStringLiteral("KRT-1"));
        QCOMPARE(p.page->grid()->model()->rowCount(), 0); // the search is not run
        QTest::mouseClick(p.page->findChild<QPushButton *>(QStringLiteral("btnOnceki")), Qt::LeftButton);
        QCOMPARE(edit->text(), QStringLiteral("OC1234"));
    }
};

QTEST_MAIN(TestSearchPage)
#include "tst_searchpage.moc"
