/*
 * Tests the sales-support pages against the fixture orders on each backend. For the approval queue
 * it checks the lock filter, the footer sums, the lock tooltips, polling in front of and behind
 * the window, notification-driven reloads, retrying a failed transfer and the hooks for opening,
 * locking and transferring orders. It also covers closing the order balance log and the two
 * shipping lists. Hooks record their calls in a Calls record, and whenModal answers each modal
 * dialog before the click that opens it returns. placeOrder writes a fresh order through the same
 * procedure that the basket uses, so a queue can be shown to pick it up.
 */
#include "../common/ModalDriver.h"
#include "SalesSupportFixture.h"

#include "common/ui/DataGrid.h"
#include "common/ui/TfrmSorgu.h"
#include "common/ui/TfrmUyari.h"
#include "common/ui/GridModel.h"
#include "orders/OrderProcedures.h"
#include "orders/ui/ApprovalQueuePage.h"
#include "orders/ui/BalanceOperationsPage.h"
#include "orders/ui/ShippingListPage.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

using namespace SalesSupportFixture;

// The sales-support pages on both stores: the approval queue (selection,
// locks, polls, notifications, failed transfers), the order balance log and
// the shipping lists.
class TestSalesSupportPages : public QObject
{
    Q_OBJECT

private slots:
    void lockedBoxSelects_data();
    void lockedBoxSelects();
    void queueShowsCountAndTotal_data() { TestStore::addBackends(); }
    void queueShowsCountAndTotal();
    void lockedOrderCannotBeOpened_data() { TestStore::addBackends(); }
    void lockedOrderCannotBeOpened();
    void freeOrderOpensAndQueueReloads_data() { TestStore::addBackends(); }
    void freeOrderOpensAndQueueReloads();
    void pollFollowsForeground_data();
    void pollFollowsForeground();
    void failedPollKeepsTheList_data() { TestStore::addBackends(); }
    void failedPollKeepsTheList();
    void placedOrderAppears_data() { TestStore::addBackends(); }
    void placedOrderAppears();
    void savedOrderArrivesByNotification();
    void failedTransferCanBeRetried_data() { TestStore::addBackends(); }
    void failedTransferCanBeRetried();
    void selectedOrdersGoToTheHooks_data() { TestStore::addBackends(); }
    void selectedOrdersGoToTheHooks();
    void closingTheLogClosesEveryRow_data();
    void closingTheLogClosesEveryRow();
    void logDoubleClickFollowsTheOperation_data() { TestStore::addBackends(); }
    void logDoubleClickFollowsTheOperation();
    void shippingListsAndSums_data() { TestStore::addBackends(); }
    void shippingListsAndSums();
};

namespace {

// What the queue's hooks saw.
struct Calls
{
    // Order numbers passed to openOrder, in call order.
    QList<qint64> opened;
    QStringList locked; // "number/locked/reason"
    // One entry per transfer call; an empty list is kept as its own entry.
    QList<QList<qint64>> transferred;
    int sounds = 0;
    QStringList alerts;
    // inFront and polling are inputs: the hooks return them, and tests flip them to steer the
    // page.
    bool inFront = false;
    bool polling = true;
};

ApprovalQueuePage::Hooks hooksFor(Calls &calls)
{
    ApprovalQueuePage::Hooks h;
    h.openOrder = [&calls](qint64 no) { calls.opened << no; };
    h.lock = [&calls](qint64 no, bool locked, const QString &reason) {
        // The lock flag is written as E for locked and H for free, so an entry reads like
        // "5/E/reason".
        calls.locked << QStringLiteral("%1/%2/%3").arg(no).arg(locked ? 'E' : 'H').arg(reason);
    };
    h.transfer = [&calls](const QList<qint64> &nos) { calls.transferred << nos; };
    h.inFront = [&calls] { return calls.inFront; };
    h.pollingOn = [&calls] { return calls.polling; };
    h.playSound = [&calls] { ++calls.sounds; };
    h.alert = [&calls](const QString &text, const QString &count) { calls.alerts << text + QLatin1Char('|') + count; };
    return h;
}

// Searches linearly by siparis_no and returns -1 when the order is not listed; tests use -1 to
// prove absence.
int rowOfOrder(const RowSet &rows, qint64 no)
{
    for (int r = 0; r < rows.rowCount(); ++r) {
        if (rows.value(r, QStringLiteral("siparis_no")).toLongLong() == no)
            return r;
    }
    return -1;
}

// The message of the modal message dialog, which it then closes.
QString takeMessage(QWidget *modal)
{
    // A modal that is not a TfrmUyari yields empty text, but it is closed all the same so the
    // event loop can go on.
    QString text;
    if (auto *box = qobject_cast<TfrmUyari *>(modal))
        text = box->message();
    modal->close();
    return text;
}

// Places BasketFixture's basket as an order on `db`.
qint64 placeOrder(Database &db)
{
    // The customer's basket is cleared and refilled with lines A and C in one committed
    // transaction before the procedure runs, so the order has exactly two lines (KALEMADEDI 2
    // below).
    Database::Transaction tx(db);
    db.exec(QStringLiteral("DELETE FROM TB_SEPET WHERE cari_kodu = :c"), {{QStringLiteral("c"), Customer}});
    Basket::saveLine(db, lineA());
    Basket::saveLine(db, lineC());
    tx.commit();
    OrderRequest r;
    r.view = wholeBasket();
    r.gonderenId = Customer;
    const OrderResult result = Procedures::ap_SiparisKaydetDepo(db, r);
    // Returns 0 unless the order was written; callers check for a number above zero.
    return result.status == OrderResult::Written ? result.siparisNo : 0;
}

} // namespace

void TestSalesSupportPages::lockedBoxSelects_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<int>("rows");
    // Each backend gets two rows: unticked shows all 3 queue orders, ticked hides the locked one,
    // leaving 2.
    for (const char *backend : {"sqlite", "postgres"}) {
        QTest::addRow("%s-unticked-all", backend) << QString::fromLatin1(backend) << false << 3;
        QTest::addRow("%s-ticked-unlocked", backend) << QString::fromLatin1(backend) << true << 2;
    }
}

void TestSalesSupportPages::lockedBoxSelects()
{
    QFETCH(bool, ticked);
    QFETCH(int, rows);
    DERNOVA_STORE(store);
    const OrderNumbers n = SalesSupportFixture::fill(store.db());
    Calls calls;
    ApprovalQueuePage page(store.db(), hooksFor(calls));
    QCOMPARE(page.objectName(), QStringLiteral("tabSiparisOnay"));
    page.findChild<QCheckBox *>(QStringLiteral("chkKilitliler"))->setChecked(ticked);
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("btnYenile")), Qt::LeftButton);
    QCOMPARE(page.rows().rowCount(), rows);
    QCOMPARE(rowOfOrder(page.rows(), n.locked) >= 0, !ticked);
    QVERIFY(rowOfOrder(page.rows(), n.free) >= 0);
    // The completed order is never in the queue, whether or not the box is ticked.
    QVERIFY(rowOfOrder(page.rows(), n.done) < 0);
}

void TestSalesSupportPages::queueShowsCountAndTotal()
{
    DERNOVA_STORE(store);
    SalesSupportFixture::fill(store.db());
    Calls calls;
    ApprovalQueuePage page(store.db(), hooksFor(calls));
    QVERIFY(page.reload());
    DataGrid *grid = page.grid();
    QCOMPARE(grid->selectionMode(), QAbstractItemView::ExtendedSelection);
    // The lock reason is there, first and hidden.
    QCOMPARE(grid->columns().first().field, QStringLiteral("KILIT_SEBEP"));
    QVERIFY(!grid->isColumnVisible(grid->columns().first().name));
    // The footers hold the count of the three queued orders and the sum of their totals, with a
    // comma as decimal separator.
    QCOMPARE(grid->footerText(QStringLiteral("grdSiparisOnaysiparis_no")), QStringLiteral("3"));
    QCOMPARE(grid->footerText(QStringLiteral("grdSiparisOnaygenel_toplam")), QStringLiteral("600,75"));
    QCOMPARE(grid->columns().at(grid->columnIndex(QStringLiteral("grdSiparisOnayONAYLANMIS"))).caption,
             QStringLiteral("İşlem Durumu"));
    QCOMPARE(grid->columns().at(grid->columnIndex(QStringLiteral("grdSiparisOnaygenel_toplam"))).caption,
             QStringLiteral("Tutar"));
}

void TestSalesSupportPages::lockedOrderCannotBeOpened()
{
    DERNOVA_STORE(store);
    const OrderNumbers n = SalesSupportFixture::fill(store.db());
    Calls calls;
    ApprovalQueuePage page(store.db(), hooksFor(calls));
    QVERIFY(page.reload());
    const int locked = rowOfOrder(page.rows(), n.locked);
    const int free = rowOfOrder(page.rows(), n.free);
    // The "Kilit" cell tells why; a free order has no hint.
    const int lockColumn = page.grid()->columnIndex(QStringLiteral("grdSiparisOnaykilitli"));
    QAbstractItemModel *model = page.grid()->model();
    QCOMPARE(model->data(model->index(locked, lockColumn), Qt::ToolTipRole).toString(),
             QStringLiteral("Ödeme bekleniyor"));
    QVERIFY(model->data(model->index(free, lockColumn), Qt::ToolTipRole).toString().isEmpty());

    page.grid()->setCurrentRow(locked);
    QString shown;
    // The handler is registered before the click, because the warning runs its own event loop and
    // the click does not return until it closes.
    whenModal([&](QWidget *modal) { shown = takeMessage(modal); });
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("btnSiparisAc")), Qt::LeftButton);
    QCOMPARE(shown, QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız..."));
    // A locked order never reaches the openOrder hook.
    QVERIFY(calls.opened.isEmpty());
}

void TestSalesSupportPages::freeOrderOpensAndQueueReloads()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    const OrderNumbers n = SalesSupportFixture::fill(db);
    Calls calls;
    ApprovalQueuePage::Hooks hooks = hooksFor(calls);
    // The dialog transfers the order: it leaves the queue.
    hooks.openOrder = [&](qint64 no) {
        calls.opened << no;
        db.exec(QStringLiteral("UPDATE TB_SIPARIS SET onaylanmis = 'E', entegre = 'E' WHERE siparis_no = :n"),
                {{QStringLiteral("n"), no}});
    };
    ApprovalQueuePage page(db, hooks);
    QVERIFY(page.reload());
    page.grid()->setCurrentRow(rowOfOrder(page.rows(), n.free));
    // The signal is emitted directly instead of simulating a mouse double-click.
    emit page.grid()->rowDoubleClicked(page.grid()->currentRow(), 1);
    QCOMPARE(calls.opened, QList<qint64>{n.free});
    QCOMPARE(rowOfOrder(page.rows(), n.free), -1);
    QCOMPARE(page.rows().rowCount(), 2);
}

void TestSalesSupportPages::pollFollowsForeground_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("inFront");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("message");
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QString::fromLatin1(backend);
        // Sound and alert only happen when the window is behind and their box is ticked; in front,
        // neither happens even with both boxes ticked.
        QTest::addRow("%s-in-front", backend) << b << true << true << true;
        QTest::addRow("%s-behind-both", backend) << b << false << true << true;
        QTest::addRow("%s-behind-sound", backend) << b << false << true << false;
        QTest::addRow("%s-behind-message", backend) << b << false << false << true;
    }
}

void TestSalesSupportPages::pollFollowsForeground()
{
    QFETCH(bool, inFront);
    QFETCH(bool, sound);
    QFETCH(bool, message);
    DERNOVA_STORE(store);
    const OrderNumbers n = SalesSupportFixture::fill(store.db());
    Calls calls;
    calls.inFront = inFront;
    ApprovalQueuePage page(store.db(), hooksFor(calls));
    page.findChild<QCheckBox *>(QStringLiteral("chkSes"))->setChecked(sound);
    page.findChild<QCheckBox *>(QStringLiteral("chkMesaj"))->setChecked(message);
    QVERIFY(page.reload());
    page.grid()->setCurrentRow(0);
    // Polling with no new orders rereads the same 3 rows.
    page.poll();
    QCOMPARE(page.rows().rowCount(), 3);
    QCOMPARE(calls.sounds, !inFront && sound ? 1 : 0);
    // The alert carries the customer text and the row count 3, joined by the hook's separator.
    QCOMPARE(calls.alerts, !inFront && message ? QStringList{Customer + " ŞİŞLİ OTO|3"} : QStringList());
    // Behind, the newest order becomes current.
    QCOMPARE(page.grid()->currentRow(), inFront ? 0 : 2);
    QCOMPARE(page.rows().value(2, QStringLiteral("siparis_no")).toLongLong(), n.failed);
}

void TestSalesSupportPages::failedPollKeepsTheList()
{
    DERNOVA_STORE(store);
    SalesSupportFixture::fill(store.db());
    Calls calls;
    ApprovalQueuePage page(store.db(), hooksFor(calls));
    QVERIFY(page.reload());
    const QList<qint64> before = numbers(page.rows());
    // Closing the connection makes the poll fail. The expected warning is logged, the old rows
    // stay, and no sound, alert or modal dialog follows.
    store.db().close();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("approval queue could not be read")));
    page.poll();
    QCOMPARE(numbers(page.rows()), before);
    QCOMPARE(calls.sounds, 0);
    QVERIFY(calls.alerts.isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
}

void TestSalesSupportPages::placedOrderAppears()
{
    DERNOVA_STORE(store);
    SalesSupportFixture::fill(store.db());
    Calls calls;
    ApprovalQueuePage page(store.db(), hooksFor(calls));
    page.show();
    QVERIFY(page.reload());
    const qint64 placed = placeOrder(store.db());
    QVERIFY(placed > 0);
    // An order placed after the reload is not shown until Yenile is clicked; it then comes fourth,
    // after the three fixture orders, with two lines and not locked.
    QCOMPARE(rowOfOrder(page.rows(), placed), -1);
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("btnYenile")), Qt::LeftButton);
    const int row = rowOfOrder(page.rows(), placed);
    QCOMPARE(row, 3);
    QCOMPARE(page.rows().value(row, QStringLiteral("KALEMADEDI")).toInt(), 2);
    QCOMPARE(page.rows().value(row, QStringLiteral("kilitli")).toString(), QStringLiteral("H"));
}

void TestSalesSupportPages::savedOrderArrivesByNotification()
{
    // Notifications are tested only on PostgreSQL. When it is not configured and not required the
    // test is skipped; otherwise a store that is unavailable fails it.
    TestStore store(QStringLiteral("postgres"));
    if (!store.available()) {
        if (!TestStore::postgresRequired() && !TestStore::postgresConfigured())
            QSKIP("PostgreSQL is not configured (DERNOVA_PG_PORT)");
        QFAIL(qPrintable(store.error()));
    }
    SalesSupportFixture::fill(store.db());
    Calls calls;
    ApprovalQueuePage page(store.db(), hooksFor(calls));
    QVERIFY(page.listensForOrders());
    QVERIFY(page.reload());
    // A second connection places the orders, so they come from another session.
    auto terminal = store.connect();

    // Polling on: the order shows up without the timer, with its alert.
    const qint64 first = placeOrder(*terminal);
    QVERIFY(first > 0);
    // QTRY keeps processing events until the notification has reloaded the queue, for up to two
    // seconds, without waiting for the poll timer.
    QTRY_VERIFY_WITH_TIMEOUT(rowOfOrder(page.rows(), first) >= 0, 2000);
    QTRY_COMPARE_WITH_TIMEOUT(calls.alerts.size(), 1, 1000);
    QCOMPARE(calls.sounds, 1);

    // Polling off (a transfer runs): the order waits until polling is back.
    calls.polling = false;
    const qint64 second = placeOrder(*terminal);
    QTest::qWait(500);
    QCOMPARE(rowOfOrder(page.rows(), second), -1);
    QVERIFY(page.isPollDue());
    calls.polling = true;
    page.pollIfDue();
    QVERIFY(rowOfOrder(page.rows(), second) >= 0);
    QVERIFY(!page.isPollDue());
}

void TestSalesSupportPages::failedTransferCanBeRetried()
{
    DERNOVA_STORE(store);
    const OrderNumbers n = SalesSupportFixture::fill(store.db());
    Calls calls;
    ApprovalQueuePage page(store.db(), hooksFor(calls));
    QVERIFY(page.reload());
    page.grid()->setCurrentRow(rowOfOrder(page.rows(), n.failed));
    QString explanation;
    // The error dialog shows the stored transfer error, and pressing retry leaves the order
    // unapproved in the queue.
    whenModal([&](QWidget *modal) {
        explanation = modal->findChild<QPlainTextEdit *>(QStringLiteral("explanation"))->toPlainText();
        QTest::mouseClick(modal->findChild<QPushButton *>(QStringLiteral("retryButton")), Qt::LeftButton);
    });
    page.findChild<QAction *>(QStringLiteral("mnHataGoster"))->trigger();
    QCOMPARE(explanation, QStringLiteral("Cari kart Netsis'te yok"));
    const int row = rowOfOrder(page.rows(), n.failed);
    QCOMPARE(page.rows().value(row, QStringLiteral("ONAYLANMIS")).toString(), QStringLiteral("H"));
    // The menu text is compared exactly as the page sets it.
    QCOMPARE(page.findChild<QAction *>(QStringLiteral("mnHataGoster"))->text(), QStringLiteral("Hata  Göster"));
}

void TestSalesSupportPages::selectedOrdersGoToTheHooks()
{
    DERNOVA_STORE(store);
    const OrderNumbers n = SalesSupportFixture::fill(store.db());
    Calls calls;
    ApprovalQueuePage page(store.db(), hooksFor(calls));
    QVERIFY(page.reload());
    // The lock works on the focused request, with what the queue shows of it.
    page.grid()->setCurrentRow(rowOfOrder(page.rows(), n.locked));
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("btnKilit")), Qt::LeftButton);
    page.grid()->setCurrentRow(rowOfOrder(page.rows(), n.free));
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("btnKilit")), Qt::LeftButton);
    // The lock hook gets the focused order with its current lock state and reason as shown: E with
    // the reason for the locked order, H with an empty reason for the free one.
    QCOMPARE(calls.locked, (QStringList{QStringLiteral("%1/E/Ödeme bekleniyor").arg(n.locked),
                                        QStringLiteral("%1/H/").arg(n.free)}));
    // selectRow selects the free order and the model selection adds the failed one as a whole row.
    // Both reach the transfer hook in one call, free first.
    page.grid()->selectRow(rowOfOrder(page.rows(), n.free));
    page.grid()->selectionModel()->select(page.grid()->model()->index(rowOfOrder(page.rows(), n.failed), 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    page.findChild<QAction *>(QStringLiteral("mnNetsisAktar"))->trigger();
    QCOMPARE(calls.transferred.value(0), (QList<qint64>{n.free, n.failed}));
    calls.transferred.clear();
    // selectRow replaces the earlier selection, so only the locked order is sent.
    page.grid()->selectRow(rowOfOrder(page.rows(), n.locked));
    page.findChild<QAction *>(QStringLiteral("mnNetsisAktar"))->trigger();
    QCOMPARE(calls.transferred, (QList<QList<qint64>>{{n.locked}}));
    // With the queue empty the transfer still hears of it, to ask for a selection.
    store.db().exec(QStringLiteral("UPDATE TB_SIPARIS SET onaylanmis = 'E'"));
    QVERIFY(page.reload());
    QVERIFY(page.rows().isEmpty());
    page.findChild<QAction *>(QStringLiteral("mnNetsisAktar"))->trigger();
    // With nothing listed the hook is still called, with an empty list.
    QCOMPARE(calls.transferred, (QList<QList<qint64>>{{n.locked}, {}}));
}

void TestSalesSupportPages::closingTheLogClosesEveryRow_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("answer");
    for (const char *backend : {"sqlite", "postgres"}) {
        // Each backend is run once answering yes and once answering no.
        QTest::addRow("%s-yes", backend) << QString::fromLatin1(backend) << true;
        QTest::addRow("%s-no", backend) << QString::fromLatin1(backend) << false;
    }
}

void TestSalesSupportPages::closingTheLogClosesEveryRow()
{
    QFETCH(bool, answer);
    DERNOVA_STORE(store);
    Database &db = store.db();
    SalesSupportFixture::fill(db);
    BalanceOperationsPage::Hooks hooks;
    // The closer's code is what is stored in kapatan_kullanici.
    hooks.closer = [] { return QStringLiteral("P07"); };
    BalanceOperationsPage page(db, hooks);
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("btnYenile")), Qt::LeftButton);
    QCOMPARE(page.grid()->rowSet().rowCount(), 3);
    // Only the second row is focused.
    page.grid()->setCurrentRow(1);
    QString question;
    QString message;
    whenModal([&](QWidget *modal) {
        question = modal->findChild<QLabel *>(QStringLiteral("lblMessage"))->text();
        QTest::mouseClick(modal->findChild<QPushButton *>(answer ? QStringLiteral("btnYes") : QStringLiteral("btnNo")),
                          Qt::LeftButton);
        if (answer)
            whenModal([&](QWidget *next) { message = takeMessage(next); });
    });
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("btnIslemleriKapat")), Qt::LeftButton);
    QCOMPARE(question, QStringLiteral("Sipariş Bakiye İşlemleri Kapatılacak Eminmisiniz.."));
    const int open = db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARISBAKIYEISLEM WHERE durum = 'A'")).toInt();
    const int byUser =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARISBAKIYEISLEM WHERE kapatan_kullanici = 'P07'")).toInt();
    if (answer) {
        QCOMPARE(message, QStringLiteral("İşlemler tamamlandı.."));
        QCOMPARE(open, 0);
        QCOMPARE(byUser, 3);
        QCOMPARE(page.grid()->rowSet().rowCount(), 0);
    } else {
        QCOMPARE(open, 3);
        QCOMPARE(byUser, 0);
        QCOMPARE(page.grid()->rowSet().rowCount(), 3);
    }
}

void TestSalesSupportPages::logDoubleClickFollowsTheOperation()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    SalesSupportFixture::fill(db);
    QStringList calls;
    BalanceOperationsPage::Hooks hooks;
    hooks.openOrderClosing = [&](const QString &cari) { calls << "kapama " + cari; };
    hooks.openMerging = [&](const QString &cari) {
        calls << "birlestirme " + cari;
        // What the merging did shows after it.
        db.exec(QStringLiteral("UPDATE TB_SIPARISBAKIYEISLEM SET durum = 'K' WHERE islem = 'SEVK'"));
    };
    BalanceOperationsPage page(db, hooks);
    page.reload();
    // Row 0 opens order closing for Customer and row 1 opens merging for OtherCustomer. The
    // merging hook moves the SEVK rows to K, and after it the page shows 2 rows, so it reloads
    // after the hook returns.
    emit page.grid()->rowDoubleClicked(0, 0);
    emit page.grid()->rowDoubleClicked(1, 0);
    QCOMPARE(calls, (QStringList{"kapama " + Customer, "birlestirme " + OtherCustomer}));
    QCOMPARE(page.grid()->rowSet().rowCount(), 2);
    QVERIFY(page.grid()->exportAction()->text().contains(QStringLiteral("Excel")));
}

void TestSalesSupportPages::shippingListsAndSums()
{
    DERNOVA_STORE(store);
    SalesSupportFixture::fill(store.db());
    // Both kinds read the same fixture data: Ready lists 2 rows and NotShippable 1, each with its
    // own footer sums and columns.
    ShippingListPage ready(store.db(), ShippingListPage::Kind::Ready);
    ShippingListPage notShippable(store.db(), ShippingListPage::Kind::NotShippable);
    QStringList merged;
    ready.setRowHook([&](const QString &cari) { merged << cari; });
    QTest::mouseClick(ready.findChild<QPushButton *>(QStringLiteral("btnYenile")), Qt::LeftButton);
    QTest::mouseClick(notShippable.findChild<QPushButton *>(QStringLiteral("btnYenile")), Qt::LeftButton);
    QCOMPARE(ready.grid()->rowSet().rowCount(), 2);
    QCOMPARE(notShippable.grid()->rowSet().rowCount(), 1);
    QCOMPARE(ready.grid()->footerText(QStringLiteral("grdSevkeHazirKALANMIK")), QStringLiteral("7"));
    QCOMPARE(ready.grid()->footerText(QStringLiteral("grdSevkeHazirkalantutar")), QStringLiteral("100,00"));
    QCOMPARE(ready.grid()->footerText(QStringLiteral("grdSevkeHazirmiktar")), QStringLiteral("8"));
    QCOMPARE(notShippable.grid()->footerText(QStringLiteral("grdSevkEdilemeyenkalantutar")), QStringLiteral("10,00"));
    QVERIFY(notShippable.grid()->columnIndex(QStringLiteral("grdSevkEdilemeyenstok_satsipmik")) >= 0);
    // Only NotShippable has the stok_satsipmik column, and it has no durumu column.
    QVERIFY(notShippable.grid()->columnIndex(QStringLiteral("grdSevkEdilemeyendurumu")) < 0);
    // Double-clicking row 1 of the ready list passes that row's customer to the row hook.
    emit ready.grid()->rowDoubleClicked(1, 0);
    QCOMPARE(merged, QStringList{Customer});
}

QTEST_MAIN(TestSalesSupportPages)
#include "tst_salessupportpages.moc"
