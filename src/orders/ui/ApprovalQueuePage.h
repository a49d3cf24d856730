#pragma once

#include "data/RowSet.h"

#include <QList>
#include <QWidget>

#include <functional>

class Database;
class DataGrid;
class QAction;
class QCheckBox;
class QPushButton;
class StoreNotifications;

// "Sipariş Onay": the order requests waiting for the office
// (ap_BekleyenSiparis), several of which can be selected, with the count of
// orders and their total under the grid.  "Kilitliler Gelmesin" leaves the
// locked ones out; "Ses" and "Mesaj" choose what a poll does when orders
// wait and the user is not looking at the queue (see ApprovalAlert).
//
// The order dialog, the locks and the transfer belong to other windows: the
// page calls their hooks (openOrder, lock, transfer).  "Hata  Göster" opens
// the explanation of a failed transfer with "Tekrar Dene".
//
// On PostgreSQL the page also listens for the notification every saved order
// sends (channel dernova_siparis) and polls within a moment of it while
// polling is on (Hooks::pollingOn): orders show up without waiting for the
// timer.  Notifications that come while it is off wait for pollIfDue().
class ApprovalQueuePage : public QWidget
{
    Q_OBJECT

public:
    static const QString Name;         // "tabSiparisOnay"
    static const QString Title;        // "Sipariş Onay"
    static const QString LockedMessage;
    static const QString NotifyChannel; // "dernova_siparis"
    // Notifications closer together than this make one poll.
    static constexpr int NotifyDelayMs = 100;

    struct Hooks
    {
        // The order dialog for one order request; the queue reloads after it.
        std::function<void(qint64 siparisNo)> openOrder;
        // "Kilitle / Aç" for the focused order request, locked or not, with
        // its lock reason; reload after.
        std::function<void(qint64 siparisNo, bool locked, const QString &reason)> lock;
        // "Netsis'e Aktar ve Yazdır" for the selected order requests (none
        // when the queue is empty); reload after.
        std::function<void(const QList<qint64> &siparisNos)> transfer;
        // Whether polling is on now (the poll timer runs).
        std::function<bool()> pollingOn;
        // Whether the user looks at this page in the foreground program.
        std::function<bool()> inFront;
        // The sound and the desktop alert of a poll.
        std::function<void()> playSound;
        std::function<void(const QString &text, const QString &count)> alert;
    };

    ApprovalQueuePage(Database &db, Hooks hooks, QWidget *parent = nullptr);
    ~ApprovalQueuePage() override;

    // "Yenile": reads the queue again.  False when reading failed: the list
    // stays as it was (the failure is logged, nobody is disturbed).
    bool reload();
    // A poll (timer or notification): reload, then the alert's rule.
    void poll();
    // Polls when an order was saved while polling was off.
    void pollIfDue();
    bool isPollDue() const { return m_pollDue; }
    // True on PostgreSQL once the page listens for new orders.
    bool listensForOrders() const;

    // "Sipariş Aç" / double-click: the current order request, unless locked.
    void openCurrent();
    // "Hata  Göster": the explanation of the current order's failed transfer.
    void showError();
    void lockSelected();
    void transferSelected();

    // The order numbers of the selected rows, in row order; the current row
    // when none is selected.
    QList<qint64> selectedOrders() const;
    DataGrid *grid() const { return grdSiparisOnay; }
    const RowSet &rows() const;

    // The lock reason shown as the hint of the "Kilit" cell.
    static QString lockHint(const RowSet &rows, int row);
    static bool isLocked(const RowSet &rows, int row);

private:
    void notified();

    Database &m_db;
    Hooks m_hooks;
    DataGrid *grdSiparisOnay;
    QCheckBox *chkKilitliler;
    QCheckBox *chkSes;
    QCheckBox *chkMesaj;
    QPushButton *btnYenile;
    QPushButton *btnSiparisAc;
    QPushButton *btnKilit;
    QAction *mnNetsisAktar;
    QAction *mnHataGoster;
    StoreNotifications *m_notifications;
    bool m_pollDue = false;
    bool m_pollScheduled = false;
};
