/*
 * Drives the product-info windows offscreen over a sqlite store filled by `ProductInfoFixture`:
 * the equivalents order dialog, the complementary group list, the two stock movement windows, and
 * the line detail they open. The dialogs take Hooks lambdas for messages, basket writers, searches
 * and the opening of other windows. The tests record these calls and check them next to the rows
 * written to the database. The movement windows also report their queries through the `queried`
 * signal, which QSignalSpy counts. `session` builds the MovementSession those windows take, and
 * `whenDetail` reaches into a modal detail opened during a click.
 */
#include "ProductInfoFixture.h"

#include "common/ui/DataGrid.h"
#include "productinfo/ui/TFrmStokHareketDetay.h"
#include "productinfo/ui/TfrmMuadilSiparis.h"
#include "productinfo/ui/TfrmStokHareket.h"
#include "productinfo/ui/TfrmTamamlayiciUrun.h"
#include "productinfo/ui/TfrmTumStokHareket.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

namespace {

// Runs `act` on the detail window once it is the modal one; gives up after
// `turns` turns of the event loop.
void whenDetail(std::function<void(TFrmStokHareketDetay *)> act, int turns = 1000)
{
    // A modal dialog blocks the test inside its own event loop, so the action is queued as a
    // zero-delay timer that runs inside that loop. If the active modal widget is not yet the
    // detail, the timer queues itself again with one turn fewer. When one turn is left and still
    // nothing is found, it stops without acting, so the test fails on its checks instead of
    // hanging.
    QTimer::singleShot(0, qApp, [act = std::move(act), turns]() mutable {
        if (auto *detail = qobject_cast<TFrmStokHareketDetay *>(QApplication::activeModalWidget())) {
            act(detail);
            return;
        }
        if (turns > 1)
            whenDetail(std::move(act), turns - 1);
    });
}

} // namespace

// The windows driven offscreen over the small catalogue.
class TestProductWindows : public QObject
{
    Q_OBJECT

    static MovementSession session(bool salesman, const QString &group = QStringLiteral("ŞİŞLİ"))
    {
        // Fixed customer and name. The group defaults to "ŞİŞLİ", and the background colour is
        // checked later to reach the windows.
        MovementSession s;
        s.cariKodu = SearchFixture::Customer;
        s.cariIsim = QStringLiteral("ŞİŞLİ OTO");
        s.ayniCari = group;
        s.plasiyer = salesman;
        s.background = QColor(10, 20, 30);
        return s;
    }

private slots:
    // "Sepete Ekle" on AB'12 (minimum 6).
    void equivalentsButton_data()
    {
        // Cases for AB'12 with a minimum of 6. 12 is a multiple and is written. 8 is refused with
        // the message. 0 is refused without any message.
        QTest::addColumn<int>("quantity");
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("message");
        QTest::newRow("12") << 12 << true << QString();
        QTest::newRow("8") << 8 << false << "Sipariş miktarı minimum adedin katları olmak zorunda";
        QTest::newRow("0") << 0 << false << QString();
    }
    void equivalentsButton()
    {
        QFETCH(int, quantity);
        QFETCH(bool, written);
        QFETCH(QString, message);
        TestStore store(QStringLiteral("sqlite"));
        QVERIFY2(store.available(), qPrintable(store.error()));
        ProductInfoFixture::fill(store.db());
        QStringList messages;
        TfrmMuadilSiparis::Hooks h;
        // Every add is written as the fixture customer without the salesman flag.
        h.writer = [] { return BasketWriter{SearchFixture::Customer, false, QString(), 1}; };
        h.message = [&](const QString &text, int kind) {
            // Every message must be of kind 1.
            QCOMPARE(kind, 1);
            messages << text;
        };
        TfrmMuadilSiparis::Setup setup;
        setup.fMuadilID = QStringLiteral("7");
        setup.fStokBakiyeCaption = QStringLiteral("MERKEZ");
        setup.fStokDurum1Visible = true;
        TfrmMuadilSiparis dialog(store.db(), setup, h);
        dialog.show();
        DataGrid *grid = dialog.grid();
        QCOMPARE(grid->objectName(), QStringLiteral("grdMuadilView"));
        QCOMPARE(grid->model()->rowCount(), 3);
        // The balance column takes its caption from the Setup, and only the `Durum` columns
        // enabled in the Setup are shown.
        QCOMPARE(grid->columns().at(grid->columnIndex(QStringLiteral("grdMuadilViewBakiye"))).caption,
                 QStringLiteral("MERKEZ"));
        QVERIFY(grid->isColumnVisible(QStringLiteral("grdMuadilViewDurum1")));
        QVERIFY(!grid->isColumnVisible(QStringLiteral("grdMuadilViewDurum2")));
        // The balance colours: 50 in stock green, nothing red with white text.
        const QModelIndex inStock = grid->model()->index(0, grid->columnIndex(QStringLiteral("grdMuadilViewBakiye")));
        // Row 0 (balance 50) has a green background, and row 2 (no stock) has white text.
        QCOMPARE(inStock.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(121, 255, 121));
        const QModelIndex none = grid->model()->index(2, grid->columnIndex(QStringLiteral("grdMuadilViewBakiye")));
        QCOMPARE(none.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::white));

        const int row = 1;
        QCOMPARE(grid->rowSet().value(row, QStringLiteral("STOK_KODU")).toString(), QStringLiteral("AB'12"));
        // Each row's quantity editor starts at 0.
        QCOMPARE(dialog.quantityEditor(row)->value(), 0);
        dialog.quantityEditor(row)->setValue(quantity);
        QTest::mouseClick(dialog.addButton(row), Qt::LeftButton);

        QCOMPARE(messages, message.isEmpty() ? QStringList() : QStringList{message});
        const RowSet line = store.db().query(QStringLiteral("SELECT miktar FROM TB_SEPET WHERE cari_kodu = :c AND "
                                                            "stok_kodu = 'AB''12'"),
                                             {{QStringLiteral("c"), SearchFixture::Customer}});
        // The line exists only when written. On success the dialog is accepted and hidden;
        // otherwise it stays open and rejected so the user can correct the quantity.
        QCOMPARE(line.rowCount(), written ? 1 : 0);
        QCOMPARE(dialog.result(), written ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(dialog.isVisible(), !written);
        if (written)
            QCOMPARE(Money::fromVariant(line.value(0, 0)).value(), Money::fromInteger(quantity));
    }

    // The movement entries of the dialog open the movement windows for the
    // focused row; "Stok Hareket" follows the main window's entry.
    void equivalentsMovementEntries()
    {
        TestStore store(QStringLiteral("sqlite"));
        QVERIFY2(store.available(), qPrintable(store.error()));
        ProductInfoFixture::fill(store.db());
        QStringList opened;
        TfrmMuadilSiparis::Hooks h;
        h.stockMovements = [&](const QString &code, const QString &) { opened << QStringLiteral("all ") + code; };
        h.customerMovements = [&](const QString &code, const QString &) { opened << QStringLiteral("cari ") + code; };
        TfrmMuadilSiparis::Setup setup;
        setup.fMuadilID = QStringLiteral("7");
        TfrmMuadilSiparis dialog(store.db(), setup, h);
        // `load` fills the grid without showing the dialog, which is enough for the menu actions.
        dialog.load();
        auto *all = dialog.findChild<QAction *>(QStringLiteral("mnStokHareket"));
        auto *cari = dialog.findChild<QAction *>(QStringLiteral("mnCariStokHareket"));
        QVERIFY(all && cari);
        // With the default Setup the "mnStokHareket" entry is hidden, but triggering it still
        // reaches its hook.
        QVERIFY(!all->isVisible());
        QVERIFY(cari->isVisible());
        dialog.grid()->setCurrentRow(2);
        cari->trigger();
        all->trigger();
        // Both hooks get the focused row's code, OC1234 on row 2, in the order the actions were
        // triggered.
        QCOMPARE(opened, QStringList({"cari OC1234", "all OC1234"}));
    }

    // A double-click on a group searches its products, quote doubled, and
    // closes the list; an empty list stays open.
    void complementGroups()
    {
        TestStore store(QStringLiteral("sqlite"));
        QVERIFY2(store.available(), qPrintable(store.error()));
        ProductInfoFixture::fill(store.db());
        QStringList searched;
        TfrmTamamlayiciUrun::Hooks h;
        h.search = [&](const QString &text) { searched << text; };
        TfrmTamamlayiciUrun dialog(store.db(), QStringLiteral("AB'12"), h);
        dialog.show();
        // AB'12 belongs to two groups; row 1 is "SENSÖR SETİ".
        QCOMPARE(dialog.grid()->model()->rowCount(), 2);
        QCOMPARE(dialog.grid()->model()->index(1, 0).data().toString(), QStringLiteral("SENSÖR SETİ"));
        QVERIFY(dialog.searchGroup(1));
        // The search text lists the group's codes with the quote in AB'12 doubled. A successful
        // search hides the list.
        QCOMPARE(searched, QStringList{QStringLiteral(" ('AB''12','AB-100')")});
        QVERIFY(!dialog.isVisible());

        TfrmTamamlayiciUrun empty(store.db(), QStringLiteral("OC1234"), h);
        // OC1234 has no groups, so `searchGroup` returns false and the search hook is not called.
        QVERIFY(!empty.searchGroup(0));
        QCOMPARE(searched.size(), 1);
    }

    // "Önceki kodu ile sorgula" twice: the previous code, then the current one
    // again, each time a new query; the box in use carries the shadow.
    void previousCodeToggle()
    {
        TestStore store(QStringLiteral("sqlite"));
        QVERIFY2(store.available(), qPrintable(store.error()));
        ProductInfoFixture::fill(store.db());
        // Opened for a salesman. The first load shows year 2025, the previous code 0986-OLD and
        // two rows.
        TfrmTumStokHareket window(store.db(), session(true), QStringLiteral("0986452041"), QStringLiteral("FREN"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Stok Hareket"));
        QCOMPARE(window.palette().color(QPalette::Window), QColor(10, 20, 30));
        QCOMPARE(window.years()->currentText(), QStringLiteral("2025"));
        QCOMPARE(window.previousCodeEdit()->text(), QStringLiteral("0986-OLD"));
        QCOMPARE(window.grid()->rowSet().rowCount(), 2);
        QSignalSpy queried(&window, &StockMovementWindow::queried);
        auto *button = window.findChild<QPushButton *>(QStringLiteral("btnOncekiKod"));
        QCOMPARE(button->text(), QStringLiteral("Önceki kodu ile sorgula"));
        // Changing the year runs exactly one new query.
        window.years()->setCurrentIndex(1);
        QCOMPARE(queried.count(), 1);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(queried.count(), 2);
        // The first argument of `queried` is the code used. Clicking the button switches to the
        // previous code, and the shadow moves to that box.
        QCOMPARE(queried.last().at(0).toString(), QStringLiteral("0986-OLD"));
        QCOMPARE(window.grid()->rowSet().rowCount(), 2);
        QVERIFY(window.previousCodeEdit()->graphicsEffect());
        QVERIFY(!window.stockCodeEdit()->graphicsEffect());
        // A second click goes back to the current code, runs a third query and moves the shadow
        // back.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(queried.count(), 3);
        QCOMPARE(queried.last().at(0).toString(), QStringLiteral("0986452041"));
        QVERIFY(window.stockCodeEdit()->graphicsEffect());
        QVERIFY(!window.previousCodeEdit()->graphicsEffect());
        // Incoming lines and the others in their colours; the footer sums.
        const QModelIndex first = window.grid()->model()->index(0, 0);
        // Row 0 is an incoming line and row 1 is another kind, each shown in its class colour.
        QCOMPARE(first.data(Qt::BackgroundRole).value<QBrush>().color(), TfrmTumStokHareket::incomingColour());
        const QModelIndex second = window.grid()->model()->index(1, 0);
        QCOMPARE(second.data(Qt::BackgroundRole).value<QBrush>().color(), TfrmTumStokHareket::otherColour());
        // The footer adds up the balance column to 7.
        QCOMPARE(window.grid()->footerValue(QStringLiteral("grdTumStokHareketBakiye")), Money::fromInteger(7));

        // Without a previous code the button does nothing.
        TfrmTumStokHareket plain(store.db(), session(true), QStringLiteral("OC1234"), QStringLiteral("FİLTRE"));
        QSignalSpy none(&plain, &StockMovementWindow::queried);
        // OC1234 has no previous code, so toggling runs no query and adds no shadow.
        plain.togglePreviousCode();
        QCOMPARE(none.count(), 0);
        QVERIFY(!plain.stockCodeEdit()->graphicsEffect());
    }

    void customerList_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("codes");
        // With no group only the session customer is listed. With "ŞİŞLİ" the fixture's two
        // customers of that group are listed.
        QTest::newRow("no group") << QString() << QStringList{SearchFixture::Customer};
        QTest::newRow("group") << "ŞİŞLİ" << QStringList{"120.01.001", "120.01.003"};
    }
    void customerList()
    {
        QFETCH(QString, group);
        QFETCH(QStringList, codes);
        TestStore store(QStringLiteral("sqlite"));
        QVERIFY2(store.available(), qPrintable(store.error()));
        ProductInfoFixture::fill(store.db());
        TfrmStokHareket window(store.db(), session(false, group), QStringLiteral("0986452041"), QStringLiteral("FREN"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Cari Bazda Stok Hareket"));
        QStringList shown;
        for (int i = 0; i < window.customers()->count(); ++i)
            shown << window.customers()->itemText(i);
        QCOMPARE(shown, codes);
        // The session customer stays selected and its name fills the name box. Its newest line
        // comes first, which is A0003.
        QCOMPARE(window.customers()->currentText(), SearchFixture::Customer);
        QCOMPARE(window.findChild<QLineEdit *>(QStringLiteral("edtCariAdi"))->text(), QStringLiteral("ŞİŞLİ OTO"));
        QCOMPARE(window.grid()->rowSet().value(0, QStringLiteral("FISNO")).toString(), QStringLiteral("A0003"));
        if (codes.size() > 1) {
            QSignalSpy queried(&window, &StockMovementWindow::queried);
            // Picking the second customer runs one query, and its first line is A0002.
            window.customers()->setCurrentIndex(1);
            QCOMPARE(queried.count(), 1);
            QCOMPARE(window.grid()->rowSet().value(0, QStringLiteral("FISNO")).toString(), QStringLiteral("A0002"));
        }
    }

    // Only a salesman gets the detail of a line.
    void detailForSalesmenOnly_data()
    {
        // Only the salesman case may open the detail.
        QTest::addColumn<bool>("salesman");
        QTest::newRow("customer") << false;
        QTest::newRow("salesman") << true;
    }
    void detailForSalesmenOnly()
    {
        QFETCH(bool, salesman);
        TestStore store(QStringLiteral("sqlite"));
        QVERIFY2(store.available(), qPrintable(store.error()));
        ProductInfoFixture::fill(store.db());
        TfrmStokHareket window(store.db(), session(salesman), QStringLiteral("0986452041"), QStringLiteral("FREN"));
        // Year index 1 is selected; the double-click below needs a line on row 0.
        window.years()->setCurrentIndex(1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy opening(&window, &StockMovementWindow::detailOpening);
        QString netPrice;
        QColor background;
        if (salesman) {
            // Runs while the modal detail is open: it reads the net price and the background, then
            // closes the detail so the double-click returns.
            whenDetail([&](TFrmStokHareketDetay *detail) {
                netPrice = detail->fieldText(QStringLiteral("STHAR_NF"));
                background = detail->palette().color(QPalette::Window);
                detail->close();
            });
        }
        DataGrid *grid = window.grid();
        grid->setCurrentRow(0);
        const QRect cell = grid->visualRect(grid->model()->index(0, 1));
        QSignalSpy clicks(grid, &DataGrid::rowDoubleClicked);
        // The single click focuses the cell first. The spy then proves the double-click is seen
        // once.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(opening.count(), salesman ? 1 : 0);
        // The detail shows "800,00" with a decimal comma, and it takes the session's background
        // colour.
        QCOMPARE(netPrice, salesman ? QStringLiteral("800,00") : QString());
        if (salesman)
            QCOMPARE(background, QColor(10, 20, 30));
        // Nothing is left open over the window.
        QCOMPARE(QApplication::activeModalWidget(), &window);
        // After closing, the window is again the active modal one and no detail is left among its
        // children.
        QVERIFY(window.findChildren<TFrmStokHareketDetay *>().isEmpty());
    }
};

// A full application object is needed for the shown windows and the modal detail.
QTEST_MAIN(TestProductWindows)
#include "tst_productwindows.moc"
