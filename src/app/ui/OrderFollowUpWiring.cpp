#include "app/ui/OrderFollowUpWiring.h"

#include "app/ui/TfrmListeMain.h"
#include "common/AppState.h"
#include "config/ui/ApplySettingsEffects.h"
#include "orders/OrderFollowUp.h"
#include "orders/ui/OrderBalancesTab.h"
#include "orders/ui/OrderFollowUpPage.h"
#include "orders/ui/SalesmanDeliveryNotesPage.h"
#include "orders/ui/SalesmanOrderBalancesPage.h"
#include "search/ui/SearchPage.h"
#include "session/TProgramUser.h"

#include <QAction>
#include <QDateEdit>
#include <QPushButton>
#include <QTabWidget>

OrderFollowUpWiring::OrderFollowUpWiring(TfrmListeMain &window, Database &db, TProgramUser &user, Hooks hooks)
    : QObject(&window)
    , m_window(window)
    , m_db(db)
    , m_user(user)
    , m_hooks(std::move(hooks))
{
}

OrderFollowUpPage *OrderFollowUpWiring::page() const
{
    return m_page;
}

SalesmanOrderBalancesPage *OrderFollowUpWiring::salesmanBalances() const
{
    return m_salesmanBalances;
}

SalesmanDeliveryNotesPage *OrderFollowUpWiring::salesmanDeliveryNotes() const
{
    return m_salesmanNotes;
}

void OrderFollowUpWiring::install(SearchPage *searchPage, QTabWidget *salesmanTabs)
{
    if (m_page)
        return;
    OrderFollowUpPage::Hooks h;
    h.signedIn = [] { return appState().SignedIn; };
    h.requests.caller = [this] {
        OrderCopyCaller c;
        c.cariKodu = m_user.CariKodu;
        c.plasiyermi = m_user.Plasiyermi;
        c.plasiyerKodu = m_user.PlasiyerKodu;
        c.terminalNo = m_user.TerninalNo;
        // A signed-in customer writes under his own code, anyone else under
        // the salesman code.
        c.kayitId = m_user.isSalesman() ? m_user.PlasiyerKodu : m_user.CariKodu;
        return c;
    };
    h.requests.basketChanged = [this] {
        if (m_hooks.basketChanged)
            m_hooks.basketChanged();
    };
    h.balances.customer = [this] { return m_user.CariKodu; };
    h.balances.addToBasket = [this](const QString &stokKodu, const QString &fisNo, Money kalan) {
        return m_hooks.addBalanceToBasket && m_hooks.addBalanceToBasket(stokKodu, fisNo, kalan);
    };
    h.balances.addToFollowUp = [this](const QString &stokKodu, const QString &stokAdi) {
        if (m_hooks.addToFollowUp)
            m_hooks.addToFollowUp(stokKodu, stokAdi);
    };
    h.balances.orderOperations = [this] { openBalanceWindow(BalanceWindow::Operations); };
    m_page = new OrderFollowUpPage(m_db, h);
    m_window.addPage(OrderFollowUpPage::Name, m_page);
    connect(&m_window, &TfrmListeMain::pageShown, this, [this](const QString &name) {
        if (name == OrderFollowUpPage::Name)
            m_page->refresh();
    });
    if (QAction *siparis = m_window.toolAction(QStringLiteral("btnSiparis")))
        connect(siparis, &QAction::triggered, this, &OrderFollowUpWiring::showOrders);

    if (searchPage) {
        searchPage->setRowAction(SearchPage::RowAction::StockOrderBalances, [this](const RowSet &rows, int row) {
            if (row >= 0 && row < rows.rowCount())
                openBalanceWindow(BalanceWindow::StockBalances, rows.value(row, QStringLiteral("stok_kodu")).toString());
        });
        searchPage->setRowAction(SearchPage::RowAction::CustomerOrderBalances,
                                 [this](const RowSet &, int) { openBalanceWindow(BalanceWindow::CustomerBalances); });
    }

    m_searchPage = searchPage;
    showBalanceWindowEntries();

    if (salesmanTabs) {
        const auto salesman = [this] {
            SalesmanScope scope;
            if (!m_user.CariPlasiyerKodu.isEmpty())
                scope.code = m_user.CariPlasiyerKodu;
            scope.customers = m_user.PlasiyerCariKisit;
            return scope;
        };
        m_salesmanBalances = new SalesmanOrderBalancesPage(m_db, salesman);
        salesmanTabs->addTab(m_salesmanBalances, SalesmanOrderBalancesPage::Title);
        m_salesmanNotes = new SalesmanDeliveryNotesPage(
            m_db, salesman,
            [this](const QString &fatirsNo, const QString &cariKodu, const QDate &tarih, const QString &cariIsim) {
                if (m_hooks.openInvoice)
                    m_hooks.openInvoice(fatirsNo, cariKodu, tarih, cariIsim);
            });
        salesmanTabs->addTab(m_salesmanNotes, SalesmanDeliveryNotesPage::Title);
    }
}

void OrderFollowUpWiring::showOrders()
{
    if (!m_page)
        return;
    // Showing the page reads the inner tab in front (pageShown); a page
    // already in front is read again.
    if (m_window.currentPageName() == OrderFollowUpPage::Name)
        m_page->refresh();
    else
        m_window.showPage(OrderFollowUpPage::Name);
}

void OrderFollowUpWiring::customerChanged()
{
    if (m_page && m_window.currentPageName() == OrderFollowUpPage::Name)
        m_page->refresh();
}

bool OrderFollowUpWiring::showBalancesWhenAny()
{
    if (!m_page || !appState().SignedIn || m_user.CariKodu.isEmpty())
        return false;
    OrderBalancesTab *balances = m_page->balances();
    if (Procedures::ap_MSiparisBak(m_db, m_user.CariKodu, balances->fromDate()->date(), balances->toDate()->date())
            .isEmpty())
        return false;
    m_page->tabs()->setCurrentWidget(balances);
    showOrders();
    return true;
}

void OrderFollowUpWiring::setBalanceWindowHandler(BalanceWindowHandler handler)
{
    m_balanceWindows = std::move(handler);
    showBalanceWindowEntries();
}

// "Sipariş İşlemleri" and the search grid's two balance entries open the
// balance windows: without them the entries stay hidden, whatever the
// settings say.
QList<QObject *> OrderFollowUpWiring::balanceWindowEntries() const
{
    QList<QObject *> entries;
    if (m_page)
        entries << m_page->balances()->operationsButton();
    if (m_searchPage) {
        entries << m_searchPage->menuAction(SearchPage::RowAction::StockOrderBalances)
                << m_searchPage->menuAction(SearchPage::RowAction::CustomerOrderBalances);
    }
    entries.removeAll(nullptr);
    return entries;
}

void OrderFollowUpWiring::showBalanceWindowEntries()
{
    for (QObject *entry : balanceWindowEntries())
        setFeatureMissing(entry, !m_balanceWindows);
}

QStringList OrderFollowUpWiring::unsetHooks() const
{
    if (m_balanceWindows)
        return {};
    for (QObject *entry : balanceWindowEntries()) {
        const auto *action = qobject_cast<QAction *>(entry);
        const auto *widget = qobject_cast<QWidget *>(entry);
        if ((action && action->isVisible()) || (widget && !widget->isHidden()))
            return {QStringLiteral("balanceWindows")};
    }
    return {};
}

void OrderFollowUpWiring::openBalanceWindow(BalanceWindow window, const QString &stokKodu)
{
    if (!appState().SignedIn)
        return;
    if (m_balanceWindows)
        m_balanceWindows(window, stokKodu);
}
