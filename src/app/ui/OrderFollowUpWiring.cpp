/*
 * Builds the order follow-up page and the salesman's balance and delivery-note tabs, and connects
 * them to the main window. The page and tabs get hook lambdas that read the shared TProgramUser
 * when they are called, not when install runs, so a later sign-in or customer change is seen. The
 * page is refreshed when the main window reports it shown, or directly when it is already in
 * front. showOrders, customerChanged, showBalancesWhenAny and the operations window do nothing
 * until install has created the page. Balance windows are stack dialogs run with exec.
 */
#include "app/ui/OrderFollowUpWiring.h"

#include "app/ui/TfrmListeMain.h"
#include "common/AppState.h"
#include "common/ui/DataGrid.h"
#include "orders/OrderFollowUp.h"
#include "orders/ui/OrderBalancesTab.h"
#include "orders/ui/OrderFollowUpPage.h"
#include "orders/ui/SalesmanDeliveryNotesPage.h"
#include "orders/ui/SalesmanOrderBalancesPage.h"
#include "orders/ui/TfrmMusteriSiparis.h"
#include "orders/ui/TfrmMusteriSiparisCari.h"
#include "orders/ui/TfrmSiparisBakiyeIslem.h"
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
    // A second install returns here, so the page, its connections and the salesman tabs are
    // created once.
    if (m_page)
        return;
    OrderFollowUpPage::Hooks h;
    h.signedIn = [] { return appState().SignedIn; };
    // Built again for each request, so the codes come from the user at the moment of the copy.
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
        // Without a basket hook the line is reported as not added (false).
        return m_hooks.addBalanceToBasket && m_hooks.addBalanceToBasket(stokKodu, fisNo, kalan);
    };
    h.balances.addToFollowUp = [this](const QString &stokKodu, const QString &stokAdi) {
        if (m_hooks.addToFollowUp)
            m_hooks.addToFollowUp(stokKodu, stokAdi);
    };
    h.balances.orderOperations = [this] { openBalanceWindow(BalanceWindow::Operations); };
    m_page = new OrderFollowUpPage(m_db, h);
    m_window.addPage(OrderFollowUpPage::Name, m_page);
    // Refreshing on pageShown means the tool button and any other route that shows the page both
    // reload it.
    connect(&m_window, &TfrmListeMain::pageShown, this, [this](const QString &name) {
        if (name == OrderFollowUpPage::Name)
            m_page->refresh();
    });
    if (QAction *siparis = m_window.toolAction(QStringLiteral("btnSiparis")))
        connect(siparis, &QAction::triggered, this, &OrderFollowUpWiring::showOrders);

    if (searchPage) {
        searchPage->setRowAction(SearchPage::RowAction::StockOrderBalances, [this](const RowSet &rows, int row) {
            // A row index outside the row set, such as -1, opens nothing.
            if (row >= 0 && row < rows.rowCount())
                openBalanceWindow(BalanceWindow::StockBalances, rows.value(row, QStringLiteral("stok_kodu")).toString());
        });
        searchPage->setRowAction(SearchPage::RowAction::CustomerOrderBalances,
                                 [this](const RowSet &, int) { openBalanceWindow(BalanceWindow::CustomerBalances); });
    }

    m_searchPage = searchPage;

    if (salesmanTabs) {
        // One scope function is shared by both salesman tabs. An empty CariPlasiyerKodu leaves
        // scope.code at its default, while the customer restriction is always copied as it is.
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
    // A page that is not in front is not read now; it is read when it is shown, through pageShown.
    if (m_page && m_window.currentPageName() == OrderFollowUpPage::Name)
        m_page->refresh();
}

bool OrderFollowUpWiring::showBalancesWhenAny()
{
    // Without a page, a sign-in or a current customer, nothing is queried and false is returned.
    if (!m_page || !appState().SignedIn || m_user.CariKodu.isEmpty())
        return false;
    OrderBalancesTab *balances = m_page->balances();
    // The query uses the date range currently set on the balances tab, so balances outside that
    // range count as none.
    if (Procedures::ap_MSiparisBak(m_db, m_user.CariKodu, balances->fromDate()->date(), balances->toDate()->date())
            .isEmpty())
        return false;
    // The inner tab is switched first so that the refresh in showOrders reads the balances tab.
    m_page->tabs()->setCurrentWidget(balances);
    showOrders();
    return true;
}

void OrderFollowUpWiring::openBalanceWindow(BalanceWindow window, const QString &stokKodu)
{
    // Checked before the switch, so no balance window opens while nobody is signed in, the
    // operations window included.
    if (!appState().SignedIn)
        return;
    switch (window) {
    case BalanceWindow::Operations:
        openOperations();
        return;
    case BalanceWindow::StockBalances: {
        if (stokKodu.isEmpty())
            return;
        // A customer sees his own orders only; a salesman those of the
        // customers he may serve; staff every customer's.
        BalanceReader reader;
        if (!m_user.isSalesman())
            reader.ownCustomer = m_user.CariKodu;
        reader.customers = m_user.PlasiyerCariKisit;
        // A stack dialog run with exec blocks until it is closed and is destroyed when the case
        // returns.
        TfrmMusteriSiparis dialog(m_db, stokKodu, reader, &m_window);
        dialog.exec();
        return;
    }
    case BalanceWindow::CustomerBalances: {
        if (m_user.CariKodu.isEmpty())
            return;
        TfrmMusteriSiparisCari dialog(m_db, m_user.CariKodu, &m_window);
        dialog.exec();
        return;
    }
    }
}

// "Sipariş İşlemleri": the balances loaded on the order tab; the tab reads
// them again afterwards (a cancelled balance leaves the list).
void OrderFollowUpWiring::openOperations()
{
    // Operations need a current customer and at least one loaded balance row; an empty grid opens
    // nothing.
    if (!m_page || m_user.CariKodu.isEmpty())
        return;
    OrderBalancesTab *balances = m_page->balances();
    // The dialog gets the rows already shown in the grid, not the result of a new query.
    const RowSet rows = balances->grid()->rowSet();
    if (rows.isEmpty())
        return;
    BalanceOperations::Recorder recorder;
    recorder.cariKodu = m_user.CariKodu;
    recorder.kayitId = m_user.isSalesman() ? m_user.PlasiyerKodu : m_user.CariKodu;
    recorder.terminalNo = m_user.TerninalNo;
    TfrmSiparisBakiyeIslem dialog(m_db, rows, balances->grid()->isColumnVisible(QStringLiteral("grdSiparisBakiyeSTOK_BAKIYE")),
                                  recorder, {}, &m_window);
    // Only an accepted dialog reloads the balances; a rejected one leaves the grid as it was.
    if (dialog.exec() == QDialog::Accepted)
        balances->refresh();
}
