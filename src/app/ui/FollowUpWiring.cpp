/*
 * Connects the follow-up list to the search page, the order or main-window pages, the salesman
 * tabs, the hourly timer and the check button. install registers the search grid's follow-up row
 * action and builds the list page with hooks for the current customer and for order entry. The
 * page goes either into orderTabs or onto the main window as a page of its own. The list page
 * refreshes only while it is visible and the user is signed in. checkArrivals stops the timer,
 * offers the customer's arrivals in a dialog and always restarts the timer.
 */
#include "app/ui/FollowUpWiring.h"

#include "app/MainTimers.h"
#include "app/ui/TfrmListeMain.h"
#include "common/AppState.h"
#include "data/DbError.h"
#include "orders/FollowUpList.h"
#include "orders/ui/FollowUpCheckPage.h"
#include "orders/ui/FollowUpPage.h"
#include "orders/ui/OrderFollowUpPage.h"
#include "orders/ui/TfrmTakipListesi.h"
#include "orders/ui/TfrmTakipListesiEkle.h"
#include "search/ui/SearchPage.h"
#include "session/TProgramUser.h"

#include <QAction>
#include <QTabWidget>
#include <QTimer>

FollowUpWiring::FollowUpWiring(TfrmListeMain &window, Database &db, TProgramUser &user, OrderEntry orderEntry)
    : QObject(&window)
    , m_window(window)
    , m_db(db)
    , m_user(user)
    , m_orderEntry(std::move(orderEntry))
{
}

FollowUpPage *FollowUpWiring::page() const
{
    return m_page;
}

FollowUpCheckPage *FollowUpWiring::checkPage() const
{
    return m_checkPage;
}

void FollowUpWiring::install(SearchPage *searchPage, QTabWidget *salesmanTabs, QTabWidget *orderTabs)
{
    if (m_page)
        return;
    m_searchPage = searchPage;
    if (m_searchPage) {
        m_searchPage->setRowAction(SearchPage::RowAction::FollowUp, [this](const RowSet &rows, int row) {
            // A row outside the grid is ignored, so a call with row -1 (no current row) adds
            // nothing.
            if (row < 0 || row >= rows.rowCount())
                return;
            addToList(rows.value(row, QStringLiteral("stok_kodu")).toString(),
                      rows.value(row, QStringLiteral("stok_adi")).toString());
        });
        // The supplier-list request goes to the search page's own slot, with the search page as
        // the connection's context.
        connect(m_searchPage, &SearchPage::supplierListRequested, m_searchPage, &SearchPage::showSupplierList);
    }

    FollowUpPage::Hooks hooks;
    hooks.customer = [this] { return m_user.CariKodu; };
    hooks.productChosen = [this](const QString &code) {
        // Without an order-entry function a chosen product does nothing.
        if (m_orderEntry)
            m_orderEntry(code, QStringLiteral("liste"));
    };
    m_page = new FollowUpPage(m_db, hooks);
    if (orderTabs) {
        // Among the order pages: read when its tab comes to the front, and
        // when the order page is shown with it in front.
        orderTabs->addTab(m_page, QStringLiteral("Takip Edilecek Stok Listesi"));
        // This fires on any tab change, but the page refreshes only when the list page is the
        // visible one afterwards.
        connect(orderTabs, &QTabWidget::currentChanged, this, [this] {
            if (listShowing() && appState().SignedIn)
                m_page->refresh();
        });
        connect(&m_window, &TfrmListeMain::pageShown, this, [this, orderTabs](const QString &name) {
            // Also refreshes when the order page is shown with the list tab already current, since
            // then no tab change happens.
            if (name == OrderFollowUpPage::Name && orderTabs->currentWidget() == m_page && appState().SignedIn)
                m_page->refresh();
        });
    } else {
        m_window.addPage(FollowUpPage::Name, m_page);
        connect(&m_window, &TfrmListeMain::pageShown, this, [this](const QString &name) {
            if (name == FollowUpPage::Name && appState().SignedIn)
                m_page->refresh();
        });
    }

    if (salesmanTabs) {
        // The check page gets the customer's salesman code, or no value when that code is empty.
        m_checkPage = new FollowUpCheckPage(m_db, [this]() -> std::optional<QString> {
            if (m_user.CariPlasiyerKodu.isEmpty())
                return std::nullopt;
            return m_user.CariPlasiyerKodu;
        });
        salesmanTabs->addTab(m_checkPage, FollowUpCheckPage::Title);
    }

    // Timer checks pass true so that a database error is dropped; the button passes false so that
    // the error propagates.
    connect(m_window.timers().tmrTakipListesi, &QTimer::timeout, this, [this] { checkArrivals(true); });
    if (QAction *check = m_window.toolAction(QStringLiteral("btnTakipDenetle")))
        connect(check, &QAction::triggered, this, [this] { checkArrivals(false); });
}

bool FollowUpWiring::listShowing() const
{
    return m_page && m_page->isVisible();
}

void FollowUpWiring::addToList(const QString &stokKodu, const QString &stokAdi)
{
    // Needs both a stock code and a current customer; otherwise no dialog opens.
    if (stokKodu.isEmpty() || m_user.CariKodu.isEmpty())
        return;
    TfrmTakipListesiEkle dialog(m_db, m_user.CariKodu, stokKodu, stokAdi, {}, &m_window);
    // Refreshes only after the dialog is accepted and only if the list is on screen.
    if (dialog.exec() == QDialog::Accepted && listShowing())
        m_page->refresh();
}

void FollowUpWiring::checkArrivals(bool fromTimer)
{
    // Before sign-in or without a customer, this returns before the timer is touched.
    if (!appState().SignedIn || m_user.CariKodu.isEmpty())
        return;
    QTimer *timer = m_window.timers().tmrTakipListesi;
    // Stopped so that no second check can start while the modal dialog below runs its event loop.
    timer->stop();
    // Started again whatever happens, so that one failed check does not end
    // the hourly checks of the session.
    struct Restart
    {
        QTimer *timer;
        // The destructor runs on every way out: the early returns, the rethrow and the normal end.
        ~Restart() { timer->start(); }
    } restart{timer};
    RowSet rows;
    try {
        rows = FollowUp::arrivals(m_db, m_user.CariKodu);
    } catch (const DbError &) {
        if (fromTimer)
            return;
        // From the button, the error goes on to the application's error handling, and the timer
        // still restarts.
        throw;
    }
    // Without arrivals no dialog is shown.
    if (rows.isEmpty())
        return;
    TfrmTakipListesi dialog(m_db, writer(), rows, {}, &m_window);
    dialog.exec();
    if (listShowing())
        m_page->refresh();
}

void FollowUpWiring::customerChanged()
{
    if (listShowing() && appState().SignedIn)
        m_page->refresh();
}

BasketLine FollowUpWiring::writer() const
{
    BasketLine w;
    w.cariKodu = m_user.CariKodu;
    w.plasiyermi = m_user.Plasiyermi;
    w.plasiyerKodu = m_user.PlasiyerKodu;
    w.terminalNo = m_user.TerninalNo;
    // When isSalesman() is true, kayitId is the salesman code; otherwise it is the customer code.
    // For example, customer C1 without salesman rights gets kayitId C1.
    w.kayitId = m_user.isSalesman() ? m_user.PlasiyerKodu : m_user.CariKodu;
    return w;
}
