/*
 * Creates the virtual POS page, the salesman's POS report tab and the payment alert, connecting
 * each to the main window through hook lambdas that read the user and the window's properties when
 * called. The m_bringing flag separates a page the user shows from one brought forward by
 * showReceipts or showPaymentPage. While the flag is set, the pageShown handler skips the page's
 * own pageShown, and those methods choose the sub-page themselves afterwards. The second payment
 * system is read at most once per instance.
 */
#include "app/ui/PosWiring.h"

#include "app/MainTimers.h"
#include "app/ui/TfrmListeMain.h"
#include "common/AppState.h"
#include "common/ui/WebBrowserOpen.h"
#include "config/TProperties.h"
#include "config/ui/ApplySettingsEffects.h"
#include "messaging/ui/PopupMessage.h"
#include "pos/PaymentAlert.h"
#include "pos/PosProcedures.h"
#include "pos/ui/SanalPosPage.h"
#include "pos/ui/SanalPosReportPage.h"
#include "reports/ui/ReportPreview.h"
#include "session/TProgramUser.h"

#include <QAction>
#include <QTabWidget>
#include <QUrl>

#include <exception>

namespace {
const QString PosPageName = QStringLiteral("tabSanalPOS");
}

PosWiring::PosWiring(TfrmListeMain &window, Database &db, TProgramUser &user, std::function<bool()> takeOrderMark)
    : QObject(&window)
    , m_window(window)
    , m_db(db)
    , m_user(user)
    , m_takeOrderMark(std::move(takeOrderMark))
{
}

PosWiring::~PosWiring() = default;

SanalPosPage *PosWiring::page() const
{
    return m_page;
}

SanalPosReportPage *PosWiring::reportPage() const
{
    return m_reportPage;
}

PaymentAlert *PosWiring::alert() const
{
    return m_alert;
}

void PosWiring::install(QTabWidget *salesmanTabs)
{
    // A repeated install returns here, so the page, the report tab and the alert are created once.
    if (m_page)
        return;
    SanalPosPage::Hooks h;
    h.user = [this] {
        Pos::PosUser u;
        u.cariKodu = m_user.CariKodu;
        u.plasiyermi = m_user.Plasiyermi;
        u.plasiyerKodu = m_user.PlasiyerKodu;
        u.terminalNo = m_user.TerninalNo;
        return u;
    };
    h.sanalPosUrl = [this] { return m_window.properties() ? m_window.properties()->server().SanalPosUrl : QString(); };
    h.external = [this] { return m_window.properties() && m_window.properties()->server().PosExternal; };
    // Without a supplier function the order mark is reported as not taken (false).
    h.takeOrderMark = [this] { return m_takeOrderMark && m_takeOrderMark(); };
    h.printReport = [this](const Report &report) {
        // An injected print function, when set, replaces the print preview.
        if (m_print)
            m_print(report);
        else
            ReportPreview::preview(report, &m_window);
    };
    h.firmaUnvan = [this] { return m_window.properties() ? m_window.properties()->FirmaUnvan() : QString(); };
    h.openExternal = [this](const QUrl &url) -> bool {
        if (m_openUrl)
            return m_openUrl(url);
        // By default the address is fully encoded and passed to WebBrowserOpen.
        return WebBrowserOpen(url.toString(QUrl::FullyEncoded));
    };
    m_page = new SanalPosPage(m_db, h);
    m_window.addPage(PosPageName, m_page);
    honourSettingsEffects(m_page);
    connect(&m_window, &TfrmListeMain::pageShown, this, &PosWiring::pageShown);
    if (QAction *button = m_window.toolAction(QStringLiteral("btnSanalPos")))
        connect(button, &QAction::triggered, this, &PosWiring::showReceipts);

    if (salesmanTabs) {
        SanalPosReportPage::Hooks r;
        r.signedIn = [] { return appState().SignedIn; };
        r.salesmanCode = [this] { return m_user.CariPlasiyerKodu; };
        m_reportPage = new SanalPosReportPage(m_db, r);
        salesmanTabs->addTab(m_reportPage, SanalPosReportPage::Title);
        honourSettingsEffects(m_reportPage);
    }

    PaymentAlert::Hooks a;
    // The condition is evaluated through the hook, not copied at install: alerts are wanted only
    // for user type 2 with PosMessage on.
    a.wanted = [this] { return m_user.KullaniciTipi == 2 && m_user.PosMessage; };
    a.user = [this] { return m_user.KullaniciKodu; };
    a.show = [](const QString &text, const QString &title) { PopupMessage::alert(text, title); };
    m_alert = new PaymentAlert(m_db, a, this);
    // The alert is driven by the main window's TimerPos.
    m_alert->attach(m_window.timers().TimerPos);
}

void PosWiring::setPlaySound(std::function<void()> playSound)
{
    // Before install there is no alert and the sound function is dropped, so this needs to run
    // after install.
    if (m_alert)
        m_alert->hooks().playSound = std::move(playSound);
}

void PosWiring::pageShown(const QString &name)
{
    if (name == PosPageName && m_page && !m_bringing)
        m_page->pageShown();
}

void PosWiring::showReceipts()
{
    if (!m_page)
        return;
    // While the flag is set, pageShown skips the page's default handling, so the receipt page
    // chosen next is not preceded by it.
    m_bringing = true;
    m_window.showPage(PosPageName);
    m_bringing = false;
    m_page->showReceiptPage();
}

void PosWiring::showPaymentPage()
{
    if (!m_page)
        return;
    // The payment sub-page is brought forward before the page is shown, and tabPosShow then runs
    // in place of pageShown.
    m_page->bringPaymentPage();
    m_bringing = true;
    m_window.showPage(PosPageName);
    m_bringing = false;
    m_page->tabPosShow();
}

void PosWiring::openPayment(const QUrl &address, bool external)
{
    if (m_page)
        m_page->openPayment(address, external);
}

void PosWiring::DigerSanalPos()
{
    if (m_secondSystemRead || !m_page)
        return;
    // Marked before the read, so a failed read is not tried again.
    m_secondSystemRead = true;
    try {
        m_page->setSecondSystem(Pos::DigerSanalPos(m_db));
    } catch (const std::exception &e) {
        // Without the second system its tab stays hidden.
        qWarning("second payment system: %s", e.what());
    }
}
