#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class ApprovalQueuePage;
class BalanceOperationsPage;
class Database;
class OperationsPanel;
class ShippingListPage;
class QTabWidget;
class QWidget;
class TfrmListeMain;

// Brings the sales-support page tabSatisDestek to the main window: the tool
// button btnSatisDestek ("Satış Destek", shown to staff by the settings of
// the sign-in) selects it; it holds the tab widget pgcSatisDestek whose first
// tab "İşlemler" is an OperationsPanel with the staff maintenance windows:
// "Muadil Ürün Tanımlama" (TfrmStokMuadil), "Tamamlayıcı Ürün Tanımlama"
// (TfrmTamamlayici) and "Robot Kelime Kayıtları" (btnRobot, TfrmRobot).
// Other work adds its tabs to tabs() and its buttons to operations().  The
// order-approval tab "Sipariş Onay" takes the object name tabSiparisOnay: a
// click on a desktop alert brings it to the front (MessagingWiring).
//
// The order tabs: "Sipariş Onay" (ApprovalQueuePage, polled by the main
// window's tmrSiparisOnay, which the sign-in switches on for staff with the
// order messages right, and at once on PostgreSQL when an order is saved),
// "Sipariş Bakiye İşlemleri", "Sevke Hazır" and "Sevk Edilemeyen", and the
// button "Sipariş İrsaliyeleştirme".  The order dialog, the locks, the
// transfer, the order closing and the merging are windows of their own: the
// page calls the hooks below, which show a notice until those windows are
// set.  The order dialog and the merging show without the dimmed screen.
class SalesSupportWiring : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        // The order detail and approval dialog for one order request.
        std::function<void(qint64 siparisNo)> openOrder;
        // Locking or unlocking the focused order request.
        std::function<void(qint64 siparisNo, bool locked, const QString &reason)> lockOrder;
        // "Netsis'e Aktar ve Yazdır" of the selected order requests.
        std::function<void(const QList<qint64> &siparisNos)> transferOrders;
        // Order closing for a customer, with the log's operations ticked.
        std::function<void(const QString &cariKod)> openOrderClosing;
        // Merging into a delivery note: a customer (empty: none yet) and
        // whether the log's operations are ticked.
        std::function<void(const QString &cariKod, bool fromLog)> openMerging;
    };


    // `salesmanCode` gives the signed-in user's salesman code (who closes
    // the order balance operations).
    SalesSupportWiring(TfrmListeMain &window, Database &db, std::function<QString()> salesmanCode = {});
    ~SalesSupportWiring() override;

    // Replaces the hooks that are set in `hooks`; the others stay.
    void setHooks(const Hooks &hooks);

    // Creates the page, its first tab and buttons, and connects the tool
    // button.  Once; later calls do nothing.
    void install();

    QWidget *page() const;
    QTabWidget *tabs() const;
    OperationsPanel *operations() const;

    // The handlers of the three buttons: each window modally, freed after.
    void openEquivalents();
    void openComplements();
    void openWordList();

    ApprovalQueuePage *approvalQueue() const;
    BalanceOperationsPage *balanceOperations() const;
    ShippingListPage *readyToShip() const;
    ShippingListPage *notShippable() const;

    // The approval poll stops while the transfer into the ERP runs and goes
    // on after it (with a poll at once when orders came in meanwhile).
    // Pauses nest.
    void pausePoll();
    void resumePoll();
    bool isPollPaused() const { return m_pauses > 0; }
    // Whether the user looks at the order approvals in the foreground program.
    bool approvalsInFront() const;

private:
    // Runs a window that must not dim the screen behind it.
    void withoutDimming(const std::function<void()> &run);
    // Shows the entries whose hook is set and hides the others.
    void showHookedEntries();
    // The merging window for the customer (empty: any), when there is one.
    void merge(const QString &cariKod, bool fromLog);
    void installOrderTabs();

    TfrmListeMain &m_window;
    Database &m_db;
    std::function<QString()> m_salesmanCode;
    Hooks m_hooks;
    int m_pauses = 0;
    bool m_resumeTimer = false;
    QPointer<ApprovalQueuePage> m_approvals;
    QPointer<BalanceOperationsPage> m_balanceOperations;
    QPointer<ShippingListPage> m_ready;
    QPointer<ShippingListPage> m_notShippable;
    QPointer<QWidget> m_page;
    QPointer<QTabWidget> m_tabs;
    QPointer<OperationsPanel> m_operations;
};
