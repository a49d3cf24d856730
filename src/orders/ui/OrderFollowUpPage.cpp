/*
 * Holds the three inner order tabs of the current customer over one database. Switching tabs fires
 * currentChanged, which calls refresh. refresh reads only the tab in front, and only while the
 * signedIn hook exists and returns true. The show methods bring a tab forward, or reread it when
 * it is already in front.
 */
#include "orders/ui/OrderFollowUpPage.h"

#include <QTabWidget>
#include <QVBoxLayout>

const QString OrderFollowUpPage::Name = QStringLiteral("tabSiparis");

OrderFollowUpPage::OrderFollowUpPage(Database &db, Hooks hooks, QWidget *parent)
    : QWidget(parent)
    , m_hooks(std::move(hooks))
{
    setObjectName(Name);
    pgcSiparis = new QTabWidget(this);
    pgcSiparis->setObjectName(QStringLiteral("pgcSiparis"));
    // Both request tabs share the same hooks and differ only in the approved flag.
    m_unapproved = new OrderRequestsTab(db, false, m_hooks.requests, pgcSiparis);
    m_approved = new OrderRequestsTab(db, true, m_hooks.requests, pgcSiparis);
    m_balances = new OrderBalancesTab(db, m_hooks.balances, QDate::currentDate(), pgcSiparis);
    pgcSiparis->addTab(m_unapproved, QStringLiteral("Onaylanmamış Siparişler"));
    pgcSiparis->addTab(m_approved, QStringLiteral("Onaylanmış Siparişler"));
    pgcSiparis->addTab(m_balances, QStringLiteral("Sipariş Bakiyeleri"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pgcSiparis);
    connect(pgcSiparis, &QTabWidget::currentChanged, this, [this] { refresh(); });
}

void OrderFollowUpPage::refresh()
{
    // An unset signedIn hook counts as signed out, so nothing is read.
    if (!m_hooks.signedIn || !m_hooks.signedIn())
        return;
    QWidget *tab = pgcSiparis->currentWidget();
    if (tab == m_unapproved)
        m_unapproved->refresh();
    else if (tab == m_approved)
        m_approved->refresh();
    else if (tab == m_balances)
        m_balances->refresh();
}

void OrderFollowUpPage::showTab(QWidget *tab)
{
    // Selecting the tab that is already current emits no currentChanged, so in that case the list
    // is read directly.
    if (pgcSiparis->currentWidget() == tab)
        refresh();
    else
        pgcSiparis->setCurrentWidget(tab); // currentChanged reads the list
}

void OrderFollowUpPage::showUnapproved()
{
    showTab(m_unapproved);
}

void OrderFollowUpPage::showApproved()
{
    showTab(m_approved);
}

void OrderFollowUpPage::showBalances()
{
    showTab(m_balances);
}
