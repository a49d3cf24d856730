/*
 * Builds a tab widget with two web pages, announcements and campaigns, and passes "shown" notices
 * on to the tab in front. A call to pageShown and a switch of tab both go through tabShown.
 * tabShown does nothing while the page is hidden, so a tab switched while hidden loads only at the
 * next pageShown.
 */
#include "messaging/ui/CampaignPage.h"

#include "messaging/ui/WebTabPage.h"

#include <QTabWidget>
#include <QVBoxLayout>

CampaignPage::CampaignPage(std::function<QString()> announcements, std::function<QString()> campaigns,
                           QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Kampanya ve Duyurular"));
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("pgcKampanya"));
    m_announcements = new WebTabPage(QStringLiteral("WebDuyurular"), WebTabPage::Loading::EveryShowing,
                                     std::move(announcements));
    m_announcements->setObjectName(QStringLiteral("tabDuyurular"));
    m_campaigns = new WebTabPage(QStringLiteral("WebKampanyalar"), WebTabPage::Loading::EveryShowing,
                                 std::move(campaigns));
    m_campaigns->setObjectName(QStringLiteral("tabKampanyalar"));
    m_tabs->addTab(m_announcements, QStringLiteral("   Duyurular   "));
    m_tabs->addTab(m_campaigns, QStringLiteral("   Kampanyalar  "));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);
    // Switching tabs loads the newly current tab, but only while the page is visible (see
    // tabShown).
    connect(m_tabs, &QTabWidget::currentChanged, this, &CampaignPage::tabShown);
}

void CampaignPage::pageShown()
{
    tabShown(m_tabs->currentIndex());
}

void CampaignPage::tabShown(int index)
{
    if (!isVisible())
        return;
    // widget() gives null for index -1 (no tabs), and the cast gives null for a widget that is not
    // a WebTabPage; in both cases nothing loads.
    if (auto *page = qobject_cast<WebTabPage *>(m_tabs->widget(index)))
        page->pageShown();
}
