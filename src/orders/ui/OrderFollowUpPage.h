#pragma once

#include "orders/ui/OrderBalancesTab.h"
#include "orders/ui/OrderRequestsTab.h"

#include <QWidget>

#include <functional>

class Database;
class QTabWidget;

// The order tab (tabSiparis) of the main window: "Onaylanmamış Siparişler",
// "Onaylanmış Siparişler" and "Sipariş Bakiyeleri" of the current customer.
// An inner tab reads its list when it comes to the front and when the page
// is shown, and only while `signedIn` says so.
class OrderFollowUpPage : public QWidget
{
    Q_OBJECT
public:
    struct Hooks
    {
        std::function<bool()> signedIn;
        OrderRequestsTab::Hooks requests;
        OrderBalancesTab::Hooks balances;
    };

    OrderFollowUpPage(Database &db, Hooks hooks, QWidget *parent = nullptr);

    static const QString Name; // tabSiparis

    // Reads the list of the inner tab in front (nothing when signed out).
    void refresh();
    // Brings an inner tab to the front, which reads its list.
    void showUnapproved();
    void showApproved();
    void showBalances();

    QTabWidget *tabs() const { return pgcSiparis; }
    OrderRequestsTab *unapproved() const { return m_unapproved; }
    OrderRequestsTab *approved() const { return m_approved; }
    OrderBalancesTab *balances() const { return m_balances; }

private:
    void showTab(QWidget *tab);

    Hooks m_hooks;
    QTabWidget *pgcSiparis;
    OrderRequestsTab *m_unapproved;
    OrderRequestsTab *m_approved;
    OrderBalancesTab *m_balances;
};
