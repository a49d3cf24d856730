#pragma once

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

class CampaignPage;
class Database;
class MessageDisplay;
class NotificationPage;
class QTabWidget;
class SalesSupportWiring;
class TfrmListeMain;
class WebTabPage;
struct TProgramUser;

// Brings messages and notifications to the main window:
//  - the start message (start sequence) and the two message timers
//    tmrReklam and tmrReklam2, each showing its own message window;
//  - the campaign page tabKampanya (btnKampanya) with the announcement and
//    campaign web pages, loaded every time they are shown, and the online
//    catalogue page tabTeccat (btnTaccat), loaded the first time;
//  - the salesman notification page on the salesman page;
//  - the representative panel and its chat link;
//  - what a click on a desktop alert (PopupMessage) does: the sales-support
//    page with its order approvals in front.
class MessagingWiring : public QObject
{
    Q_OBJECT
public:
    MessagingWiring(TfrmListeMain &window, Database &db, TProgramUser &user);
    ~MessagingWiring() override;

    // The message display and the timers; before the start sequence.
    void install();
    // The pages; once the salesman page and the sales-support page exist.
    void installPages(QTabWidget *salesmanTabs, SalesSupportWiring *salesSupport);

    // Start sequence, step 4: the message due at the start of the run.
    void showStartMessage();
    // End of the settings read: the representative panel of the account.
    void loadRepresentative();
    // The chat icon: the representative's number in the chat address,
    // opened by the system.
    void openChat();
    // btnKampanya and btnTaccat.
    void showCampaigns();
    void showCatalogue();
    // A click on a desktop alert.
    void showOrderApprovals();

    // How addresses leave the program (QDesktopServices by default).
    void setUrlOpener(std::function<bool(const QUrl &)> opener);

    MessageDisplay *display() const;
    CampaignPage *campaignPage() const;
    WebTabPage *cataloguePage() const;
    NotificationPage *notificationPage() const;

private:
    void pageShown(const QString &name);

    TfrmListeMain &m_window;
    Database &m_db;
    TProgramUser &m_user;
    QPointer<MessageDisplay> m_display;
    QPointer<CampaignPage> m_campaigns;
    QPointer<WebTabPage> m_catalogue;
    QPointer<NotificationPage> m_notifications;
    QPointer<QTabWidget> m_salesmanTabs;
    QPointer<SalesSupportWiring> m_salesSupport;
    std::function<bool(const QUrl &)> m_openUrl;
};
