/*
 * Wires messaging into the main window: a MessageDisplay driven by two timers, the campaign and
 * catalogue web pages with their tool actions, the notification tab in the salesman area, the
 * representative panel and chat, and popup clicks that lead to order approvals. install must run
 * for the display and popups; installPages adds the pages. Each guards against a second call.
 * Server addresses are read through the window's properties whenever a page asks, and URLs open
 * through a replaceable opener.
 */
#include "app/ui/MessagingWiring.h"

#include "app/MainTimers.h"
#include "app/ui/SalesSupportWiring.h"
#include "app/ui/TfrmListeMain.h"
#include "common/AppState.h"
#include "common/IniFile.h"
#include "common/ui/TfrmUyari.h"
#include "config/SettingsKeys.h"
#include "config/TProperties.h"
#include "messaging/RepresentativeCard.h"
#include "messaging/ui/CampaignPage.h"
#include "messaging/ui/MessageDisplay.h"
#include "messaging/ui/NotificationPage.h"
#include "messaging/ui/PopupMessage.h"
#include "messaging/ui/WebTabPage.h"
#include "session/TProgramUser.h"

#include <QAction>
#include <QDesktopServices>
#include <QTabWidget>

#include <exception>

namespace {
// Page names passed to addPage and showPage, and compared in pageShown.
const QString CampaignPageName = QStringLiteral("tabKampanya");
const QString CataloguePageName = QStringLiteral("tabTeccat");
const QString SalesSupportPageName = QStringLiteral("tabSatisDestek");
// The inner page of the sales-support page that lists the orders waiting for
// approval; its owner names it so.
const QString OrderApprovalPageName = QStringLiteral("tabSiparisOnay");
} // namespace

MessagingWiring::MessagingWiring(TfrmListeMain &window, Database &db, TProgramUser &user)
    : QObject(&window)
    , m_window(window)
    , m_db(db)
    , m_user(user)
    , m_openUrl([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
}

MessagingWiring::~MessagingWiring()
{
    // Clears the global popup click handler so that it no longer calls this object once it is
    // destroyed.
    PopupMessage::setClickHandler({});
}

MessageDisplay *MessagingWiring::display() const
{
    return m_display;
}

CampaignPage *MessagingWiring::campaignPage() const
{
    return m_campaigns;
}

WebTabPage *MessagingWiring::cataloguePage() const
{
    return m_catalogue;
}

NotificationPage *MessagingWiring::notificationPage() const
{
    return m_notifications;
}

void MessagingWiring::setUrlOpener(std::function<bool(const QUrl &)> opener)
{
    m_openUrl = std::move(opener);
}

void MessagingWiring::install()
{
    if (m_display)
        return;
    MessageDisplay::Hooks hooks;
    // Salesmen and staff ask with their sign-in code, customers with their
    // customer code.
    hooks.user = [this] {
        Messages::User u;
        u.terminalNo = m_user.TerninalNo;
        if (m_user.isSalesman())
            u.plaKodu = m_user.PlasiyerKodu;
        else
            u.cariKod = m_user.CariKodu;
        return u;
    };
    // Without properties, the company and title are empty strings.
    hooks.company = [this] { return m_window.properties() ? m_window.properties()->server().Company : QString(); };
    hooks.title = [this] { return m_window.properties() ? m_window.properties()->MesajBaslik() : QString(); };
    hooks.message = [](const QString &text, int kind) { MesajGoster(text, kind); };
    hooks.running = [] { return appState().SignedIn; };
    // The display is parented to this object and also given the window.
    m_display = new MessageDisplay(m_db, hooks, &m_window, this);
    m_display->attachTimers(m_window.timers().tmrReklam, m_window.timers().tmrReklam2);

    // A click on a popup message opens the order approvals.
    PopupMessage::setClickHandler([this] { showOrderApprovals(); });
    connect(&m_window, &TfrmListeMain::representativeChatClicked, this, &MessagingWiring::openChat);
}

void MessagingWiring::installPages(QTabWidget *salesmanTabs, SalesSupportWiring *salesSupport)
{
    if (m_campaigns)
        return;
    m_salesSupport = salesSupport;
    // The settings are looked up each time a page asks, not once here, so later properties are
    // seen.
    const auto settings = [this]() -> const ServerSettings * {
        return m_window.properties() ? &m_window.properties()->server() : nullptr;
    };
    m_campaigns = new CampaignPage([settings] { return settings() ? settings()->DuyuruWebAdres : QString(); },
                                   [settings] { return settings() ? settings()->KampanyaWeAdres : QString(); });
    m_window.addPage(CampaignPageName, m_campaigns);
    // The catalogue address is first loaded when the page is first shown.
    m_catalogue = new WebTabPage(QStringLiteral("WebBrowserTeccat"), WebTabPage::Loading::FirstShowing,
                                 [settings] { return settings() ? settings()->katalogAdresi : QString(); });
    m_catalogue->setWindowTitle(QStringLiteral("Katalog"));
    m_window.addPage(CataloguePageName, m_catalogue);
    if (QAction *button = m_window.toolAction(QStringLiteral("btnKampanya")))
        connect(button, &QAction::triggered, this, &MessagingWiring::showCampaigns);
    if (QAction *button = m_window.toolAction(QStringLiteral("btnTaccat")))
        connect(button, &QAction::triggered, this, &MessagingWiring::showCatalogue);
    connect(&m_window, &TfrmListeMain::pageShown, this, &MessagingWiring::pageShown);

    m_salesmanTabs = salesmanTabs;
    if (salesmanTabs) {
        m_notifications = new NotificationPage(m_db);
        salesmanTabs->addTab(m_notifications, NotificationPage::Title);
        // Loads the notifications each time their tab becomes current.
        connect(salesmanTabs, &QTabWidget::currentChanged, this, [this](int) {
            if (m_notifications && m_salesmanTabs->currentWidget() == m_notifications)
                m_notifications->load();
        });
    }
}

void MessagingWiring::pageShown(const QString &name)
{
    // The campaign and catalogue pages are told directly. Notifications load when the shown page
    // contains the salesman tabs with the notification tab current.
    if (name == CampaignPageName && m_campaigns)
        m_campaigns->pageShown();
    else if (name == CataloguePageName && m_catalogue)
        m_catalogue->pageShown();
    else if (m_notifications && m_salesmanTabs && m_salesmanTabs->currentWidget() == m_notifications
             && m_window.page(name) && m_window.page(name)->isAncestorOf(m_notifications))
        m_notifications->load();
}

void MessagingWiring::showCampaigns()
{
    // When the campaign page is already current, it is told it is shown, so a repeated click still
    // reaches it.
    if (m_window.currentPageName() == CampaignPageName && m_campaigns)
        m_campaigns->pageShown();
    else
        m_window.showPage(CampaignPageName);
}

void MessagingWiring::showCatalogue()
{
    m_window.showPage(CataloguePageName);
}

void MessagingWiring::showStartMessage()
{
    if (m_display)
        m_display->showStartMessage();
}

void MessagingWiring::loadRepresentative()
{
    std::optional<RepresentativeCard> card;
    try {
        // Any std::exception while reading the card leaves the card empty, and the panel is
        // hidden.
        card = RepresentativeCard::read(m_db, m_user.CariPlasiyerKodu);
    } catch (const std::exception &) {
        // Without its card the panel stays hidden.
    }
    if (card)
        m_window.showRepresentative(card->name, card->mobile, card->email);
    else
        m_window.hideRepresentative();
}

void MessagingWiring::openChat()
{
    // The chat address comes from the INI file's Web section, with the default address used when
    // the key is missing.
    const QString send = IniOku(SettingsKeys::IniFileName, SettingsKeys::Web, SettingsKeys::ChatAddress,
                                QString(SettingsKeys::DefaultChatAddress));
    // A value that is blank after trimming also falls back to the default address.
    const QUrl url = chatAddress(send.trimmed().isEmpty() ? QString(SettingsKeys::DefaultChatAddress) : send,
                                 m_window.representativeMobile());
    // One message covers all three failures: an invalid URL, no opener, or an opener that returns
    // false.
    if (!url.isValid() || !m_openUrl || !m_openUrl(url))
        MesajGoster(QStringLiteral("Temsilcinizin cep telefonu numarası ile sohbet açılamadı."), 1);
}

void MessagingWiring::showOrderApprovals()
{
    // If the sales-support page cannot be shown, nothing else happens.
    if (!m_window.showPage(SalesSupportPageName))
        return;
    // Without the sales-support wiring, or without its tabs, the page is shown on its current tab.
    if (QTabWidget *tabs = m_salesSupport ? m_salesSupport->tabs() : nullptr) {
        // The order-approval page, once it is there.
        if (QWidget *approvals = tabs->findChild<QWidget *>(OrderApprovalPageName))
            tabs->setCurrentWidget(approvals);
    }
    // The main window is brought forward even when the approvals tab is not found.
    m_window.comeForward();
}
