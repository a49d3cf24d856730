/*
 * Walks one order through the approval queue twice, first to give it the accounting approval and
 * then to transfer it. Each time the queue opens the order, the openOrder hook builds a real
 * detail dialog and runs the next queued button action on it. The dialog's transfer hook runs
 * OrderTransfer over a context bound to the same database, and its print hook records the customer
 * and the number. Afterwards the test checks the accounting flag, the ERP row's FATIRS_NO, the
 * printout and the approved-orders tab. It runs once for each backend that TestStore::addBackends
 * adds.
 */
#include "ModalAnswerer.h"
#include "TestStore.h"
#include "TransferFixture.h"

#include "common/ui/DataGrid.h"
#include "orders/OrderTransfer.h"
#include "orders/ui/ApprovalQueuePage.h"
#include "orders/ui/OrderRequestsTab.h"
#include "orders/ui/TFrmSiparisDetay.h"

#include <QPushButton>
#include <QtTest>

using namespace TransferFixture;

// The office's way with one order request through the real windows: the
// approval queue, the detail dialog, the accounting approval, the transfer
// into the ERP, and the order among the customer's approved ones with its
// ERP number.
class TestTransferFlow : public QObject
{
    Q_OBJECT

private slots:
    void queueApproveTransfer_data() { TestStore::addBackends(); }
    void queueApproveTransfer();
};

void TestTransferFlow::queueApproveTransfer()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fillErp(db);
    fillApp(db, true);
    const qint64 no = addOrder(db);

    OrderTransfer::Context context;
    context.app = &db;
    // companyStore hands back the same database, so the transfer writes TBLSIPAMAS into the store
    // that the test reads afterwards.
    context.companyStore = [&db]() -> Database & { return db; };
    context.login = login();
    context.userCode = QStringLiteral("D01");

    TFrmSiparisDetay::Options options;
    options.muhasebeOnay = true;
    options.seriOtomatik = true;
    options.printCheck = true;
    // The checked ERP number begins with this series prefix.
    options.seriNo = QStringLiteral("M");
    QStringList printed;
    QList<bool> opened; // whether each dialog stayed open after its action
    // Each opening of the order runs one of these on the open dialog.
    QList<std::function<void(TFrmSiparisDetay &)>> actions{
        [](TFrmSiparisDetay &d) { d.findChild<QPushButton *>(QStringLiteral("btnMuhasebeOnay"))->click(); },
        [](TFrmSiparisDetay &d) { d.findChild<QPushButton *>(QStringLiteral("btnNetsiseAktar"))->click(); }};

    ApprovalQueuePage::Hooks queueHooks;
    queueHooks.openOrder = [&](qint64 siparisNo) {
        TFrmSiparisDetay::Hooks hooks;
        // Each transfer builds a fresh OrderTransfer from the shared context, which the dialog's
        // lambdas capture by reference.
        hooks.transfer = [&](const TransferRequest &r) { return OrderTransfer(context).transfer(r); };
        hooks.print = [&](const QString &cari, const QString &number) { printed << cari + QLatin1Char('|') + number; };
        hooks.openAging = [](const QString &) {};
        hooks.openMerging = [](const QString &) {};
        TFrmSiparisDetay dialog(db, options, QStringLiteral("D01"), hooks);
        dialog.setSiparisNo(siparisNo);
        QVERIFY(dialog.load());
        dialog.show();
        // takeFirst removes the action it runs, so the first opening approves and the second
        // transfers.
        actions.takeFirst()(dialog);
        // Recorded after the action runs; the later comparison with {false, false} means each
        // button closed its own dialog.
        opened << dialog.isVisible();
    };
    ApprovalQueuePage queue(db, queueHooks);
    queue.show();
    QVERIFY(queue.reload());
    QCOMPARE(queue.rows().rowCount(), 1);

    // The answerer is kept alive across both openings, and its seen list is checked for the
    // success message after the transfer.
    Answerer answers;
    queue.grid()->setCurrentRow(0);
    queue.openCurrent(); // approval
    QCOMPARE(db.scalar(QStringLiteral("SELECT muhasebe_onay FROM TB_SIPARIS WHERE siparis_no = :n"),
                       {{QStringLiteral("n"), no}})
                 .toString(),
             QStringLiteral("E"));
    // After the approval the order is still in the queue as one row; it leaves the queue only
    // after the transfer, when the count drops to 0.
    QVERIFY(queue.reload());
    QCOMPARE(queue.rows().rowCount(), 1);
    queue.grid()->setCurrentRow(0);
    queue.openCurrent(); // transfer
    QVERIFY(answers.seen.contains(QStringLiteral("Sipariş hatasız bir şekilde Netsis'e aktarıldı...")));
    QCOMPARE(opened, (QList<bool>{false, false}));
    QVERIFY(queue.reload());
    QCOMPARE(queue.rows().rowCount(), 0);

    const QString number = db.scalar(QStringLiteral("SELECT FATIRS_NO FROM TBLSIPAMAS WHERE SIPARIS_REF = :r"),
                                     {{QStringLiteral("r"), QString::number(no)}})
                               .toString();
    // This is the first number of series M: the prefix followed by 1, zero-padded to 15
    // characters.
    QCOMPARE(number, QStringLiteral("M00000000000001"));
    QCOMPARE(printed, QStringList{Customer + QLatin1Char('|') + number});

    OrderRequestsTab::Hooks tabHooks;
    tabHooks.caller = [] {
        OrderCopyCaller c;
        c.cariKodu = Customer;
        c.kayitId = Customer;
        return c;
    };
    OrderRequestsTab approved(db, true, tabHooks);
    approved.show();
    approved.refresh();
    const RowSet &orders = approved.orders()->rowSet();
    QCOMPARE(orders.rowCount(), 1);
    QCOMPARE(orders.value(0, QStringLiteral("siparis_no")).toLongLong(), no);
    // The approved tab shows the ERP number as entegre_no, the same value the print hook received.
    QCOMPARE(orders.value(0, QStringLiteral("entegre_no")).toString(), number);
}

QTEST_MAIN(TestTransferFlow)
#include "tst_transferflow.moc"
