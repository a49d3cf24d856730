/*
 * Widget tests of SearchPage and its SearchGrid helpers over the fixture catalogue on SQLite. The
 * Page helper builds a store, fills it, wires the page's hooks to lambdas that read Page fields at
 * call time, loads the lists and shows the window, so a test can change a field after
 * construction. Tests drive the page through keys, clicks, direct slot calls and emitted grid
 * signals. They read back the grid, the panels, the TB_ARAMA log and the productChosen signal.
 * Several tests call the static SearchGrid helpers on a bare DataGrid or a hand-built RowSet
 * without any page.
 */
#include "SearchFixture.h"

#include "common/ui/DataGrid.h"
#include "common/ui/GridModel.h"
#include "search/ui/SearchGrid.h"
#include "search/ui/SearchLegend.h"
#include "search/ui/SearchPage.h"
#include "search/ui/StockInfoPanel.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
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
        // Only the SQLite backend is used for these widget tests.
        TestStore store{QStringLiteral("sqlite")};
        // Every text the page reports through the message hook, in order.
        QStringList messages;
        std::unique_ptr<SearchPage> page;

        // Read by the muadilUygulama hook each time the page asks, so a test can change it after
        // construction.
        bool muadilUygulama = false;
        // Read into the user each time the page asks, so a test can withdraw the search right
        // later.
        bool aramaYapsin = true;

        // salesman fills plasiyer in the user the page sees.
        explicit Page(bool salesman = false)
        {
            SearchFixture::fill(store.db());
            SearchPage::Hooks h;
            // The hooks capture this, so a Page must stay where it was built.
            h.user = [this, salesman] {
                SearchUser u;
                u.plasiyer = salesman;
                u.aramaYapsin = aramaYapsin;
                u.cariKodu = SearchFixture::Customer;
                return u;
            };
            // A fixed active time, so logged rows do not depend on the clock.
            h.activeMinutes = [] { return 3; };
            // The second argument is ignored; only the text is kept.
            h.message = [this](const QString &text, int) { messages << text; };
            h.muadilUygulama = [this] { return muadilUygulama; };
            page = std::make_unique<SearchPage>(store.db(), h);
            // The combo lists are loaded before the page is shown, as the list tests expect.
            page->loadLists();
            page->show();
            // Shortcuts (F12, Ctrl+C) work in the active window only.
            page->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(page.get()));
        }
    };

    // Sets the text and calls actBul directly, without key events.
    static void search(Page &p, const QString &text)
    {
        p.page->quickSearch()->setText(text);
        p.page->actBul();
    }

    // Looks up a cell by column name, so tests do not depend on column order.
    static QModelIndex cell(DataGrid *grid, int row, const char *column)
    {
        return grid->model()->index(row, grid->columnIndex(QLatin1String(column)));
    }

private slots:
    void enterSearchesAndShowsStatusIcon_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("hint");
        // Each row types a lower-case code and names the status code and tooltip the one result
        // must show.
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
        // The box raises what is typed to capitals.
        QCOMPARE(edit->text(), typed.toUpper());
        QTest::keyClick(edit, Qt::Key_Return);
        // No message means the search passed its checks.
        QVERIFY(p.messages.isEmpty());
        auto *grid = p.page->findChild<DataGrid *>(QStringLiteral("grdAramaView"));
        QVERIFY(grid);
        QCOMPARE(grid->model()->rowCount(), 1);
        QCOMPARE(grid->rowSet().value(0, QStringLiteral("stok_kodu")).toString(), code);
        // The status column shows an icon, not text.
        const QModelIndex cell = grid->model()->index(0, grid->columnIndex(QStringLiteral("grdAramaViewStokDurumu")));
        const QIcon icon = qvariant_cast<QIcon>(cell.data(Qt::DecorationRole));
        QVERIFY(!icon.isNull());
        // Equal cache keys mean the grid shows the very icon stockStatusIcon returns for that
        // code.
        QCOMPARE(icon.cacheKey(), SearchGrid::stockStatusIcon(status).cacheKey());
        QCOMPARE(cell.data(Qt::ToolTipRole).toString(), hint);
        QVERIFY(p.page->findChild<QPushButton *>(QStringLiteral("btnBul"))->isEnabled());

        // Enter on the grid hands the product on.
        QSignalSpy chosen(p.page.get(), &SearchPage::productChosen);
        // Enter on the result grid emits productChosen once, with the row's stock code.
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toString(), code);
    }

    void statusIconsAreDistinct()
    {
        QList<QImage> images;
        // Each status code must give a 16×16 image that no earlier code gave.
        for (const char *code : {"1VAR", "2KRT", "3YOL", "3ARA", "3MAL", "3TOP", "4SU", "5YOK"}) {
            const QIcon icon = SearchGrid::stockStatusIcon(QLatin1String(code));
            QVERIFY(!icon.isNull());
            const QImage image = icon.pixmap(16, 16).toImage();
            // The message names the code whose image repeats.
            QVERIFY2(!images.contains(image), code);
            images << image;
        }
        // An unknown code gives no icon at all.
        QVERIFY(SearchGrid::stockStatusIcon(QStringLiteral("XXXX")).isNull());
        // Different marker texts must draw differently.
        QVERIFY(SearchGrid::markerIcon(QStringLiteral("3")).pixmap(16, 16).toImage()
                != SearchGrid::markerIcon(QStringLiteral("34")).pixmap(16, 16).toImage());
    }

    void columnSwitches_data()
    {
        // value is given to all three switches, and stokDurum is how many warehouse columns may
        // show.
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("stokDurum");
        QTest::addColumn<QString>("shown"); // main, warehouse 2, warehouse 3 as 1/0
        QTest::newRow("on, one warehouse") << 1 << 1 << "100";
        QTest::newRow("on, two warehouses") << 1 << 2 << "110";
        QTest::newRow("on, three warehouses") << 1 << 3 << "111";
        // Only 1 shows a column; 2 hides like 0.
        QTest::newRow("2 hides like 0") << 2 << 3 << "000";
        QTest::newRow("0 hides") << 0 << 3 << "000";
    }
    void columnSwitches()
    {
        QFETCH(int, value);
        QFETCH(int, stokDurum);
        QFETCH(QString, shown);
        DataGrid grid;
        // The default column set from SearchGrid::columns, without a page.
        grid.setColumns(SearchGrid::columns({}));
        GridValues values;
        values.found = true;
        values.switches.insert(QStringLiteral("kl_stok_durumu"), value);
        values.switches.insert(QStringLiteral("kl_bakiye"), value);
        values.switches.insert(QStringLiteral("kl_liste_fiyati"), value);
        SearchGrid::applyGridValues(grid, values, stokDurum);
        for (const char *prefix : {"grdAramaViewStokDurumu", "grdAramaViewBakiye"}) {
            QString got;
            // For each of the suffixes "", "1", "2" the string gets '1' if the column is visible,
            // so "110" means main and warehouse 2 are shown.
            for (const char *suffix : {"", "1", "2"})
                got += grid.isColumnVisible(QLatin1String(prefix) + QLatin1String(suffix)) ? u'1' : u'0';
            QCOMPARE(got, shown);
            // The suffix "3" column stays hidden whatever the switches say.
            QVERIFY(!grid.isColumnVisible(QLatin1String(prefix) + QLatin1String("3")));
        }
        QCOMPARE(grid.isColumnVisible(QStringLiteral("grdAramaViewListeFiyati")), value == 1);
        // This column stays hidden after the switches are applied.
        QVERIFY(!grid.isColumnVisible(QStringLiteral("grdAramaViewstokkodu")));
    }

    void balanceColours_data()
    {
        QTest::addColumn<QString>("balance");
        QTest::addColumn<int>("tstokdurum");
        QTest::addColumn<bool>("main");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("foreground");
        // A balance above zero gives green with black text. At zero, TSTOKDURUM 1 gives blue only
        // for the main column, and every other case gives red with white text.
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
        // The balance is given as text, as it comes from the query, and balanceStyle reads it from
        // the named column.
        RowSet rows({QStringLiteral("stok_bakiye"), QStringLiteral("TSTOKDURUM")});
        rows.addRow({balance, tstokdurum});
        const CellStyle look = SearchGrid::balanceStyle(rows, 0, QStringLiteral("stok_bakiye"), main);
        QCOMPARE(look.background, background);
        QCOMPARE(look.foreground, foreground);
    }

    void supplyDetailHint_data()
    {
        QTest::addColumn<bool>("salesman");
        QTest::addColumn<bool>("orders");
        QTest::addColumn<QString>("hint");
        // A customer gets fixed text whether or not orders exist. A salesman gets one line per
        // order kind, joined by '\r', and with no orders just the separator.
        QTest::newRow("customer") << false << true << "Stok Tedarik Sürecinde";
        QTest::newRow("salesman, nothing open") << true << false << "\r";
        QTest::newRow("salesman, open orders") << true << true
                                               << "Siparis Tarihi:03.06.2025 12 Adet\rMüşteri Siparişi :2 Adet";
    }
    void supplyDetailHint()
    {
        QFETCH(bool, salesman);
        QFETCH(bool, orders);
        QFETCH(QString, hint);
        Page p(salesman);
        if (orders) {
            // Two order lines for YOL-1: the 'G' line gives the first part of the hint, with its
            // date and 12 pieces, and the 'C' line gives the second, with 2 pieces.
            Database::Statement line(p.store.db(), QStringLiteral(
                "INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_TARIH, STHAR_GCMIK, STHAR_GCKOD) "
                "VALUES ('YOL-1', ?, '6', ?, ?, ?)"));
            line.exec({QStringLiteral("T1"), QDate(2025, 6, 3), 12, QStringLiteral("G")});
            line.exec({QStringLiteral("S1"), QDate(2025, 6, 4), 2, QStringLiteral("C")});
        }
        search(p, QStringLiteral("YOL-1"));
        QCOMPARE(p.page->grid()->rowSet().rowCount(), 1);
        QCOMPARE(cell(p.page->grid(), 0, "grdAramaViewStokDurumu").data(Qt::ToolTipRole).toString(), hint);
    }

    // A search that stops at its checks leaves the previous result and the
    // product-information panel as they were.
    void failedChecksKeepTheResult_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("Enter in an empty box") << true << QString() << QStringLiteral("En az bir kriter seçmelisiniz...");
        QTest::newRow("no search right") << false << QStringLiteral("OC1234")
                                         << QStringLiteral("Arama yapma yetkiniz bulunmamaktadır");
    }
    void failedChecksKeepTheResult()
    {
        QFETCH(bool, right);
        QFETCH(QString, text);
        QFETCH(QString, message);
        Page p;
        // F12 shows the stock info panel first, so its fields fill on the search below.
        QTest::keyClick(p.page->grid(), Qt::Key_F12);
        search(p, QStringLiteral("0986452041"));
        QCOMPARE(p.page->grid()->model()->rowCount(), 1);
        const QString listPrice = p.page->stockInfo()->fieldText(QStringLiteral("edtListeFiat"));
        QVERIFY(!listPrice.isEmpty());
        p.messages.clear();

        // The page reads the right through the user hook when it checks, so this takes effect at
        // once.
        p.aramaYapsin = right;
        p.page->quickSearch()->setText(text);
        // Enter in the box takes the checked path, which reports through the message hook.
        QTest::keyClick(p.page->quickSearch(), Qt::Key_Return);
        QCOMPARE(p.messages, QStringList{message});
        // The grid still shows the earlier result: the failed check cleared nothing.
        QCOMPARE(p.page->grid()->model()->rowCount(), 1);
        QCOMPARE(p.page->grid()->rowSet().value(0, QStringLiteral("stok_kodu")).toString(), QStringLiteral("0986452041"));
        QCOMPARE(p.page->stockInfo()->fieldText(QStringLiteral("edtListeFiat")), listPrice);
    }

    // The list-price hint writes its numbers as every other text of the
    // program: Turkish separators.
    void listPriceHint_data()
    {
        // Seven discount rates, then net cost and net cost with VAT added as the last two columns.
        QTest::addColumn<QVariantList>("rates");
        QTest::addColumn<QString>("discounts");
        QTest::newRow("whole rates") << QVariantList{10, 5, 0, 3, 0, 0, 0} << QStringLiteral("İskonto : %10+5+3");
        QTest::newRow("fractions") << QVariantList{12.5, 0, 0, 0, 2.25, 0, 0}
                                   << QStringLiteral("İskonto : %12,5++2,25");
        QTest::newRow("no discount") << QVariantList{0, 0, 0, 0, 0, 0, 0} << QStringLiteral("İskonto : %");
    }
    void listPriceHint()
    {
        QFETCH(QVariantList, rates);
        QFETCH(QString, discounts);
        RowSet rows({"oran1", "oran2", "oran3", "oran4", "ORAN5", "ORAN6", "ORAN7", "netmaliyet", "KDVNETMALIYET"});
        // 1234.5 and 1481.4 must print with a dot for thousands, a comma for decimals and two
        // places.
        rows.addRow(rates + QVariantList{1234.5, 1481.4});
        QCOMPARE(SearchGrid::listPriceHint(rows, 0),
                 discounts + QStringLiteral("\r\rNet Fiyat : 1.234,50 TL\rKDV'li Net Fiyat : 1.481,40 TL"));
    }

    void stockInfoPanelReadsNoteOnlyWhenShown()
    {
        Page p;
        StockInfoPanel *panel = p.page->stockInfo();
        // The panel starts hidden.
        QVERIFY(!panel->isVisible());
        search(p, QStringLiteral("0986452041"));
        QVERIFY(panel->memo()->toPlainText().isEmpty()); // hidden: nothing read

        QTest::keyClick(p.page->grid(), Qt::Key_F12);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->fieldText(QStringLiteral("edtListeFiat")), QStringLiteral("1.000,00"));
        QVERIFY(panel->memo()->toPlainText().isEmpty()); // shown, but the row did not change

        // The same search again, now with the panel shown, loads the row's note.
        search(p, QStringLiteral("0986452041"));
        QCOMPARE(panel->memo()->toPlainText(), QStringLiteral("Ön balata, takım."));
        // OC1234 has no note, so the memo is emptied.
        search(p, QStringLiteral("OC1234"));
        QVERIFY(panel->memo()->toPlainText().isEmpty());

        // The note cannot be copied out.
        QApplication::clipboard()->setText(QStringLiteral("önceki"));
        panel->memo()->selectAll();
        QTest::keyClick(panel->memo(), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QApplication::clipboard()->text().isEmpty());

        // F12 toggles the panel back off.
        QTest::keyClick(p.page->grid(), Qt::Key_F12);
        QVERIFY(!panel->isVisible());
    }

    void discountFieldsAndPointsFollowTheSettings()
    {
        Page p;
        GridValues values;
        values.found = true;
        values.switches.insert(QStringLiteral("kl_isk2"), 1);
        values.switches.insert(QStringLiteral("kl_isk7"), 1);
        // Only kl_isk2 and kl_isk7 are set to 1, so only those two discount fields should show.
        p.page->applyGridValues(values, 1);
        // The panel is made visible, since isVisible on its fields needs a visible parent.
        p.page->toggleStockInfo();
        // Points shown, point value hidden.
        p.page->setPointColumns(true, false);
        QVERIFY(p.page->grid()->isColumnVisible(QStringLiteral("grdAramaViewPuan")));
        QVERIFY(!p.page->grid()->isColumnVisible(QStringLiteral("grdAramaViewPuanDeger")));
        QString shown;
        for (int i = 1; i <= 7; ++i)
            shown += p.page->stockInfo()->findChild<QLineEdit *>(QStringLiteral("edtIsk%1").arg(i))->isVisible() ? u'1' : u'0';
        // A '1' per visible field edtIsk1..edtIsk7: fields 2 and 7.
        QCOMPARE(shown, QStringLiteral("0100001"));
    }

    void catalogueToggle()
    {
        Page p;
        auto *toggle = p.page->findChild<QPushButton *>(QStringLiteral("btnGorunum"));
        // The button starts hidden, yet click() still triggers it.
        QVERIFY(toggle && toggle->isHidden());
        QCOMPARE(toggle->text(), QStringLiteral("Katalog Görünüm"));
        toggle->click();
        // Without criteria the click only reports and stays in the list view.
        QCOMPARE(p.messages, QStringList{QStringLiteral("En az bir kriter seçmelisiniz...")});
        QVERIFY(!p.page->catalogueView());

        // A picture of X9, shown as itself in the catalogue view.
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        // A real JPEG encoded in memory and stored as X9's document in TBLEVRAK.
        QVERIFY(image.save(&buffer, "JPG"));
        Database::Statement(p.store.db(), QStringLiteral("INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI) VALUES (?, ?, ?)"))
            .exec({QStringLiteral("X9"), QStringLiteral("X9.JPG"), jpeg});

        p.page->quickSearch()->setText(QStringLiteral("X9"));
        // With criteria the click switches to the catalogue view and runs the search.
        toggle->click();
        QVERIFY(p.page->catalogueView());
        QCOMPARE(toggle->text(), QStringLiteral("Liste Görünüm"));
        // The button's tag property is 1 in the catalogue view.
        QCOMPARE(toggle->property("tag").toInt(), 1);
        QCOMPARE(p.page->controller().history().back().hizliArama, QStringLiteral("X9")); // it searched
        DataGrid *grid = p.page->grid();
        const int picture = grid->columnIndex(QStringLiteral("grdAramaViewResim"));
        // In the catalogue view the picture column reads STOK_IMG through the picture editor, and
        // the row holds the stored bytes unchanged.
        QCOMPARE(grid->columns().at(picture).field, QStringLiteral("STOK_IMG"));
        QCOMPARE(grid->columns().at(picture).editor, GridColumn::Editor::Picture);
        QCOMPARE(grid->rowSet().value(0, QStringLiteral("STOK_IMG")).toByteArray(), jpeg);

        toggle->click();
        QVERIFY(!p.page->catalogueView());
        // Back in the list view the column reads IMG and the cell shows the camera icon.
        QCOMPARE(grid->columns().at(picture).field, QStringLiteral("IMG"));
        QCOMPARE(qvariant_cast<QIcon>(cell(grid, 0, "grdAramaViewResim").data(Qt::DecorationRole)).cacheKey(),
                 SearchGrid::cameraIcon().cacheKey());
    }

    void doubleClickRouting_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("muadilUygulama");
        QTest::addColumn<QString>("expected"); // the handler called, or "search" / "order"
        // An empty expectation means no handler runs and nothing is chosen.
        QTest::newRow("picture") << "X9" << "grdAramaViewResim" << false << "picture";
        QTest::newRow("picture, none") << "AB-100" << "grdAramaViewResim" << false << "";
        QTest::newRow("equivalents searched") << "0986452041" << "grdAramaViewmuadil" << false << "search";
        QTest::newRow("equivalents dialog") << "0986452041" << "grdAramaViewmuadil" << true << "equivalents";
        QTest::newRow("no equivalents") << "AB-100" << "grdAramaViewmuadil" << false << "order";
        QTest::newRow("complement") << "X9" << "grdAramaViewtamamlayici" << false << "complement";
        QTest::newRow("other column") << "X9" << "grdAramaViewStokAdi" << false << "order";
    }
    void doubleClickRouting()
    {
        QFETCH(QString, code);
        QFETCH(QString, column);
        QFETCH(bool, muadilUygulama);
        QFETCH(QString, expected);
        Page p;
        p.muadilUygulama = muadilUygulama;
        // Only X9 gets a picture record, so AB-100 has none.
        Database::Statement(p.store.db(), QStringLiteral("INSERT INTO TBLEVRAK (KOD, DOSYAADI, BILGI) VALUES ('X9', 'X9.JPG', ?)"))
            .exec({QByteArray("x")});
        QStringList called;
        // Builds a handler that records "what:code" for the row it is given.
        const auto record = [&called](const char *what) {
            return [&called, what](const RowSet &rows, int row) {
                called << QLatin1String(what) + u':' + rows.value(row, QStringLiteral("stok_kodu")).toString();
            };
        };
        p.page->setRowAction(SearchPage::RowAction::Picture, record("picture"));
        p.page->setRowAction(SearchPage::RowAction::EquivalentsOrder, record("equivalents"));
        p.page->setRowAction(SearchPage::RowAction::Complements, record("complement"));
        QSignalSpy chosen(p.page.get(), &SearchPage::productChosen);
        search(p, code);
        // The last history slot before the double click, to show the equivalence search does not
        // push a new one.
        const SearchHistorySlot before = p.page->controller().history().back();
        // The signal is emitted directly with the column's index, without mouse events.
        emit p.page->grid()->rowDoubleClicked(0, p.page->grid()->columnIndex(column));

        if (expected == QLatin1String("search")) {
            // The group is searched, logged but not pushed, and the key emptied again.
            QCOMPARE(SearchFixture::codes(p.page->grid()->rowSet()), (QStringList{"0986452041", "OC1234"}));
            QVERIFY(p.page->equivalenceKey()->text().isEmpty());
            QVERIFY(p.page->quickSearch()->text().isEmpty());
            // Two log rows: the first search and the equivalence search.
            QCOMPARE(p.store.db().scalar(QStringLiteral("SELECT COUNT(*) FROM TB_ARAMA")).toInt(), 2);
            QCOMPARE(before.hizliArama, code);
            // The history's last slot is still the one from the first search.
            QCOMPARE(p.page->controller().history().back(), before);
        } else if (expected == QLatin1String("order")) {
            QCOMPARE(chosen.count(), 1);
            QCOMPARE(chosen.at(0).at(0).toString(), code);
        } else if (expected.isEmpty()) {
            QVERIFY(called.isEmpty());
            QCOMPARE(chosen.count(), 0);
        } else {
            QCOMPARE(called, QStringList{expected + u':' + code});
            QCOMPARE(chosen.count(), 0);
        }
    }

    void menuEntries()
    {
        Page p;
        QMenu *menu = p.page->grid()->contextMenu();
        QCOMPARE(menu->objectName(), QStringLiteral("pmArama"));
        QStringList captions;
        for (QAction *a : menu->actions())
            captions << a->text();
        // Eleven entries, in this order.
        QCOMPARE(captions, (QStringList{"Takip Listesine Ekle", "Alan Ayarları", "Resim Göster", "Muadillerini Göster",
                                        "Tamamlayıcı Ürünleri Göster", "Excel'e Aktar", "Cari Bazda Stok Hareket",
                                        "Stok Hareket", "Stok Kodu Kopyala", "Stok Bazında Sipariş Bakiyelerini Göster",
                                        "Cari Bazında Sipariş Bakiyelerini Göster"}));
        // The entries the rights and the client customisation name.
        QCOMPARE(p.page->menuAction(SearchPage::RowAction::Equivalents)->objectName(),
                 QStringLiteral("mmMuadilleriniGoster"));
        QCOMPARE(p.page->menuAction(SearchPage::RowAction::StockMovements)->objectName(), QStringLiteral("mmStokHareket"));
        // Without their windows the entries wait, disabled; a handler enables one.
        QAction *picture = p.page->menuAction(SearchPage::RowAction::Picture);
        // Picture has no handler yet, so its entry is disabled.
        QVERIFY(!picture->isEnabled());
        p.page->setRowAction(SearchPage::RowAction::Picture, [](const RowSet &, int) {});
        QVERIFY(picture->isEnabled());
        // Equivalents is enabled, while Complements is hidden.
        QVERIFY(p.page->menuAction(SearchPage::RowAction::Equivalents)->isEnabled());
        QVERIFY(!p.page->menuAction(SearchPage::RowAction::Complements)->isVisible());

        search(p, QStringLiteral("0986452041"));
        // With the stock code cell current, Ctrl+C on the grid copies that code.
        p.page->grid()->setCurrentIndex(cell(p.page->grid(), 0, "grdAramaViewstokkodu"));
        QTest::keyClick(p.page->grid(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0986452041"));
    }

    void legend_data()
    {
        QTest::addColumn<bool>("two");
        QTest::newRow("in stock / not in stock") << true;
        QTest::newRow("one entry") << false;
    }
    void legend()
    {
        QFETCH(bool, two);
        Page p;
        p.page->setTwoEquivalentEntries(two);
        SearchLegend *legend = p.page->legend();
        // two shows pnlMuadilK and pnlMuadilY and hides pnlMuadilT; false does the reverse.
        QCOMPARE(!legend->findChild<QWidget *>(QStringLiteral("pnlMuadilT"))->isHidden(), !two);
        QCOMPARE(!legend->findChild<QWidget *>(QStringLiteral("pnlMuadilK"))->isHidden(), two);
        QCOMPARE(!legend->findChild<QWidget *>(QStringLiteral("pnlMuadilY"))->isHidden(), two);
        QCOMPARE(legend->findChild<QLabel *>(QStringLiteral("lblStokDurumInfoArayiniz"))->text(), QStringLiteral("Arayınız.."));
        // The rate panel is hidden in this setup.
        QVERIFY(legend->findChild<QWidget *>(QStringLiteral("pnlDoviz"))->isHidden());
        p.page->setRates(*Money::parse(u"45.1234"), *Money::parse(u"39.5"));
        QCOMPARE(legend->euroLabel()->text(), QStringLiteral("45,1234"));
        // Rates print with four decimals and a decimal comma: 39.5 as "39,5000".
        QCOMPARE(legend->dollarLabel()->text(), QStringLiteral("39,5000"));
    }

    void enterInAListSearches()
    {
        Page p;
        auto *groups = p.page->findChild<QComboBox *>(QStringLiteral("cmbAna"));
        groups->setCurrentIndex(groups->findText(QStringLiteral("FREN SİSTEMİ")));
        groups->setFocus();
        // Enter in a list runs the search as Enter in the box does.
        QTest::keyClick(groups, Qt::Key_Return);
        QCOMPARE(SearchFixture::codes(p.page->grid()->rowSet()), (QStringList{"0986452041", "AB-100"}));
        // The search is logged once.
        QCOMPARE(p.store.db().scalar(QStringLiteral("SELECT COUNT(*) FROM TB_ARAMA")).toInt(), 1);
    }

    void stockStatusComboStartsWithBlankEntry()
    {
        Page p;
        auto *combo = p.page->findChild<QComboBox *>(QStringLiteral("cmbDurum"));
        QVERIFY(combo);
        // Nine items, the first a blank entry whose data is a single space.
        QCOMPARE(combo->count(), 9);
        QCOMPARE(combo->itemData(0).toString(), QStringLiteral(" "));
        QCOMPARE(combo->itemText(8), QStringLiteral("Fabrikada var"));
        // Nothing is selected at the start, so the page has no criteria.
        QCOMPARE(combo->currentIndex(), -1);
        QVERIFY(!p.page->hasCriteria());
        QVERIFY(p.page->findChild<QComboBox *>(QStringLiteral("cmbMarka"))->findText(QStringLiteral("BOSCHAN")) > 0);

        QSignalSpy suppliers(p.page.get(), &SearchPage::supplierListRequested);
        // Clicking the label asks for the supplier list through the signal.
        QTest::mouseClick(p.page->findChild<QLabel *>(QStringLiteral("lblTedarikci")), Qt::LeftButton);
        QCOMPARE(suppliers.count(), 1);
    }

    void supplierBrandTypedInAnyCase_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("brand");
        QTest::newRow("lower case") << QStringLiteral("boschan") << QStringLiteral("BOSCHAN");
        // Typed text is matched to the list entry whatever its case or surrounding blanks.
        QTest::newRow("mixed case, blanks") << QStringLiteral(" BoschAn ") << QStringLiteral("BOSCHAN");
        // Text not in the list is kept as typed, and the search then does not find AB-100.
        QTest::newRow("not in the list") << QStringLiteral("yok") << QStringLiteral("yok");
    }
    void supplierBrandTypedInAnyCase()
    {
        QFETCH(QString, typed);
        QFETCH(QString, brand);
        Page p;
        auto *combo = p.page->findChild<QComboBox *>(QStringLiteral("cmbMarka"));
        combo->setEditText(typed);
        QCOMPARE(p.page->criteria().tedarikci, brand);
        p.page->actBul();
        const bool known = brand == QLatin1String("BOSCHAN");
        QCOMPARE(SearchFixture::codes(p.page->grid()->rowSet()).contains(QStringLiteral("AB-100")), known);
    }

    // Every caption fits its column, also one the settings give later.
    void captionsFitTheirColumns()
    {
        Page p;
        DataGrid *grid = p.page->grid();
        // A longer caption set after construction must widen its column as well.
        grid->setColumnCaption(QStringLiteral("grdAramaViewStokDurumu"), QStringLiteral("MERKEZ DEPO"));
        const QFontMetrics metrics(grid->horizontalHeader()->font());
        for (const GridColumn &c : grid->columns()) {
            if (c.caption.isEmpty())
                continue;
            // Shown the column takes its width; the caption and a margin fit.
            grid->setColumnVisible(c.name, true);
            // The column is made visible first, so the width read is the one it takes when shown.
            const int width = grid->columnWidth(grid->columnIndex(c.name));
            QVERIFY2(width > metrics.horizontalAdvance(c.caption), qPrintable(c.caption));
        }
    }

    void quickSearchTypesTurkishCapitals()
    {
        Page p;
        // Typed one key at a time, Turkish letters included.
        for (const QChar c : QStringLiteral("yağ filtresi ılık"))
            QTest::sendKeyEvent(QTest::Click, p.page->quickSearch(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        // Turkish rules apply: 'i' becomes 'İ' and 'ı' becomes 'I'.
        QCOMPARE(p.page->quickSearch()->text(), QStringLiteral("YAĞ FİLTRESİ ILIK"));
    }

    void clearAndStepBack()
    {
        Page p;
        auto *edit = p.page->quickSearch();
        edit->setText(QStringLiteral("FREN BALATA ÖN"));
        // A double click selects the whole text, not one word.
        QTest::mouseDClick(edit, Qt::LeftButton, {}, QPoint(5, edit->height() / 2));
        QCOMPARE(edit->selectedText(), edit->text()); // the whole text, not a word

        edit->setText(QStringLiteral("OC1234"));
        p.page->actBul();
        edit->setText(QStringLiteral("KRT-1"));
        p.page->actBul();
        // actTemizle empties the box and the grid.
        p.page->actTemizle();
        QVERIFY(edit->text().isEmpty());
        QCOMPARE(p.page->grid()->model()->rowCount(), 0);
        // btnOnceki restores the last search's text without running it; each press steps one
        // search further back.
        QTest::mouseClick(p.page->findChild<QPushButton *>(QStringLiteral("btnOnceki")), Qt::LeftButton);
        QCOMPARE(edit->text(), QStringLiteral("KRT-1"));
        QCOMPARE(p.page->grid()->model()->rowCount(), 0); // the search is not run
        QTest::mouseClick(p.page->findChild<QPushButton *>(QStringLiteral("btnOnceki")), Qt::LeftButton);
        QCOMPARE(edit->text(), QStringLiteral("OC1234"));
    }

    // The inner page "OEM Numaraları" reads the numbers of the current search
    // row each time it is shown; Enter in its grid hands the search row's
    // product on, as Enter in the result grid does, numbers or not.
    void oemPage()
    {
        Page p;
        // Two OEM rows for ŞK-777, one per maker.
        Database::Statement st(p.store.db(), QStringLiteral(
            "INSERT INTO TBLSTOKOEM (STOK_KODU, URETICI, OEM_NO) VALUES (?, ?, ?)"));
        st.exec({QStringLiteral("ŞK-777"), QStringLiteral("TOFAŞ"), QStringLiteral("7 700 100")});
        st.exec({QStringLiteral("ŞK-777"), QStringLiteral("FIAT"), QStringLiteral("46 400 200")});
        auto *tabs = p.page->findChild<QTabWidget *>(QStringLiteral("pgcAna"));
        auto *oem = p.page->findChild<QWidget *>(QStringLiteral("tabOemNumaralari"));
        QVERIFY(tabs && oem);
        QCOMPARE(tabs->tabText(tabs->indexOf(oem)), QStringLiteral("OEM Numaraları"));
        auto *oemGrid = oem->findChild<DataGrid *>(QStringLiteral("grdOem"));
        auto *memo = oem->findChild<QPlainTextEdit *>(QStringLiteral("memOem"));
        auto *code = oem->findChild<QLineEdit *>(QStringLiteral("edtOemStokKodu"));
        auto *name = oem->findChild<QLineEdit *>(QStringLiteral("edtOemStokAdi"));
        QCOMPARE(oemGrid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Oem Numaraları"));

        search(p, QStringLiteral("ŞK-777"));
        QCOMPARE(p.page->grid()->model()->rowCount(), 1);
        // Switching to the tab loads the current search row's numbers.
        tabs->setCurrentWidget(oem);
        QCOMPARE(code->text(), QStringLiteral("ŞK-777"));
        QCOMPARE(name->text(), QStringLiteral("ŞANZIMAN KULAĞI"));
        QCOMPARE(oemGrid->model()->rowCount(), 2);
        // Each grid row shows the maker and number joined by a space.
        QCOMPARE(oemGrid->model()->index(1, 0).data().toString(), QStringLiteral("FIAT 46 400 200"));
        // The memo follows the current grid row, which starts at the first.
        QCOMPARE(memo->toPlainText(), QStringLiteral("TOFAŞ 7 700 100"));
        oemGrid->setCurrentRow(1);
        QCOMPARE(memo->toPlainText(), QStringLiteral("FIAT 46 400 200"));
        QSignalSpy chosen(p.page.get(), &SearchPage::productChosen);
        QTest::keyClick(oemGrid, Qt::Key_Return);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toString(), QStringLiteral("ŞK-777"));

        // A product without numbers: an empty list, Enter still hands it on.
        search(p, QStringLiteral("X9"));
        // A new search puts the tab widget back on its first page.
        QCOMPARE(tabs->currentIndex(), 0);
        tabs->setCurrentWidget(oem);
        QCOMPARE(code->text(), QStringLiteral("X9"));
        QCOMPARE(oemGrid->model()->rowCount(), 0);
        QVERIFY(memo->toPlainText().isEmpty());
        QTest::keyClick(oemGrid, Qt::Key_Return);
        QCOMPARE(chosen.count(), 2);
        QCOMPARE(chosen.at(1).at(0).toString(), QStringLiteral("X9"));

        // No result: an empty header and nothing handed on.
        p.page->actTemizle();
        tabs->setCurrentWidget(oem);
        QVERIFY(code->text().isEmpty());
        QVERIFY(name->text().isEmpty());
        QCOMPARE(oemGrid->model()->rowCount(), 0);
        QTest::keyClick(oemGrid, Qt::Key_Return);
        // With no row, Enter in the OEM grid emits nothing, so the count stays at 2.
        QCOMPARE(chosen.count(), 2);
    }
};

// Widgets need a QApplication, so the GUI main is used here.
QTEST_MAIN(TestSearchPage)
#include "tst_searchpage.moc"
