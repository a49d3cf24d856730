/*
 * Builds the aging page, the region-aging page and the salesman page around them, and routes their
 * data calls to the stored procedures with today's date and the signed-in user's codes. The hooks
 * it hands the pages read m_user, m_db and m_hooks when called, not when installed, so a later
 * sign-in or setShowStatement takes effect. It also opens those pages from the toolbar, walks the
 * parents to show the aging page, and runs the due-date warnings with the server's settings.
 */
#include "app/ui/AgingWiring.h"

#include "aging/AgingPrint.h"
#include "aging/AgingProcedures.h"
#include "aging/ui/AgingPage.h"
#include "aging/ui/AgingReportPreview.h"
#include "aging/ui/RegionAgingPage.h"
#include "app/ui/TfrmListeMain.h"
#include "common/AppState.h"
#include "common/ui/TfrmUyari.h"
#include "config/TProperties.h"
#include "session/TProgramUser.h"

#include <QAction>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
const QString SalesmanPageName = QStringLiteral("tabPlasiyer");
}

// Parented to the window, so it is destroyed with it.
AgingWiring::AgingWiring(TfrmListeMain &window, Database &db, TProgramUser &user, Hooks hooks)
    : QObject(&window)
    , m_window(window)
    , m_db(db)
    , m_user(user)
    , m_hooks(std::move(hooks))
{
}

AgingWiring::~AgingWiring()
{
    // Until a page takes it in, the aging page is ours.
    if (m_agingPage && !m_agingPage->parent())
        delete m_agingPage;
}

void AgingWiring::install()
{
    // A second install() does nothing.
    if (m_agingPage)
        return;
    m_agingPage = new AgingPage([this](const QString &code) {
        return Procedures::ap_GetYaslandirmaRNK(m_db, code, QDate::currentDate());
    });
    // Reads CariKodu at each call, so the page follows the current customer.
    m_agingPage->setCurrentCustomer([this] { return m_user.CariKodu; });

    RegionAgingPage::Hooks region;
    region.signedIn = [] { return appState().SignedIn; };
    // The salesman's own customers, never more than his restrictions admit;
    // without a salesman code every customer they admit.
    region.load = [this] {
        return Procedures::ap_BolgeYaslandirmaListesi(m_db, m_user.CariPlasiyerKodu, m_user.PlasiyerCariKisit,
                                                      QDate::currentDate());
    };
    region.showStatement = [this](const QString &code) {
        if (m_hooks.showStatement)
            m_hooks.showStatement(code);
    };
    region.showAging = [this](const QString &code) { printAging(code); };
    m_regionPage = new RegionAgingPage(region);

    m_salesmanPage = new QWidget;
    m_salesmanPage->setWindowTitle(QStringLiteral("Plasiyer"));
    m_salesmanTabs = new QTabWidget(m_salesmanPage);
    m_salesmanTabs->setObjectName(QStringLiteral("pgcPlasiyer"));
    // addTab puts the region page under the tab widget, and the tab widget lives inside
    // m_salesmanPage.
    m_salesmanTabs->addTab(m_regionPage, RegionAgingPage::Title);
    auto *layout = new QVBoxLayout(m_salesmanPage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_salesmanTabs);
    // The same name is the key showSalesmanPage passes to showPage.
    m_window.addPage(SalesmanPageName, m_salesmanPage);

    // btnPlasiyer shows for salesmen only (the settings effects decide).
    if (QAction *plasiyer = m_window.toolAction(QStringLiteral("btnPlasiyer")))
        connect(plasiyer, &QAction::triggered, this, &AgingWiring::showSalesmanPage);
}

AgingPage *AgingWiring::agingPage() const
{
    return m_agingPage;
}

RegionAgingPage *AgingWiring::regionPage() const
{
    return m_regionPage;
}

QTabWidget *AgingWiring::salesmanTabs() const
{
    return m_salesmanTabs;
}

void AgingWiring::setShowStatement(std::function<void(const QString &)> showStatement)
{
    m_hooks.showStatement = std::move(showStatement);
}

void AgingWiring::setDueTodayDocuments(std::function<void(const RowSet &)> documents)
{
    m_hooks.dueTodayDocuments = std::move(documents);
}

void AgingWiring::showSalesmanPage()
{
    // Both checks are made at click time; for a non-salesman or a signed-out user nothing happens.
    if (appState().SignedIn && m_user.isSalesman())
        m_window.showPage(SalesmanPageName);
}

// The page sits in a tab of a page of the main window (the finance page);
// each tab widget on the way is turned to it, then the main window's page.
void AgingWiring::showAgingPage()
{
    if (!m_agingPage)
        return;
    // Becoming visible fills the page by itself (tabYaslandirmaShow).
    const bool shown = m_agingPage->isVisible();
    QWidget *child = m_agingPage;
    // Climbs from the page through its ancestors; each QStackedWidget met is turned to the branch
    // holding the page.
    for (QWidget *p = child->parentWidget(); p; child = p, p = p->parentWidget()) {
        if (auto *stack = qobject_cast<QStackedWidget *>(p))
            stack->setCurrentWidget(child);
        // The walk stops at the first widget registered as a main-window page, which is then
        // shown.
        if (m_window.page(child->objectName()) == child) {
            m_window.showPage(child->objectName());
            break;
        }
    }
    // An already visible page gets no show event, so it is refilled here explicitly.
    if (shown)
        m_agingPage->YaslandirmaRaporu2(m_user.CariKodu);
}

void AgingWiring::printAging(const QString &cariKod)
{
    AgingPrint::Context context;
    context.salesman = m_user.isSalesman();
    // Without properties the company title stays at its default.
    if (const TProperties *p = m_window.properties())
        context.firmaUnvan = p->FirmaUnvan();
    AgingPrint::YaslandirmaRaporu(
        m_db, cariKod, context, QDate::currentDate(), [](const QString &text, int kind) { MesajGoster(text, kind); },
        [this](const Report &report) { previewAgingReport(report, &m_window); });
}

DueWarningSettings AgingWiring::settings() const
{
    const TProperties *p = m_window.properties();
    // Default warning settings while the window has no properties.
    return p ? DueWarningSettings::from(p->server()) : DueWarningSettings();
}

OverdueCheck AgingWiring::overdueCheck()
{
    return DueWarnings::overdueCheck(m_db, m_user.CariKodu, settings(), QDate::currentDate());
}

void AgingWiring::VadeKontrol()
{
    DueWarnings::VadeKontrol(m_db, m_user.CariKodu, settings(), QDate::currentDate(),
                             [](const QString &text, int kind) { MesajGoster(text, kind); });
}

void AgingWiring::CekSenetUyari()
{
    const RowSet rows = DueWarnings::CekSenetUyari(m_db, m_user.CariKodu, settings(), QDate::currentDate(),
                                                   [](const QString &text, int kind) { MesajGoster(text, kind); });
    // The hook only gets a non-empty result, and only when it is set.
    if (!rows.isEmpty() && m_hooks.dueTodayDocuments)
        m_hooks.dueTodayDocuments(rows);
}
