#pragma once

#include <QWidget>

#include <functional>

class QTabWidget;
class WebTabPage;

// The campaign page tabKampanya: the tabs "   Duyurular   " (announcements,
// WebDuyurular) and "   Kampanyalar  " (campaigns, WebKampanyalar), each
// loading its address from the settings every time it is shown.
class CampaignPage : public QWidget
{
    Q_OBJECT
public:
    CampaignPage(std::function<QString()> announcements, std::function<QString()> campaigns,
                 QWidget *parent = nullptr);

    // The page has come to the front: the tab in front loads.
    void pageShown();

    QTabWidget *tabs() const { return m_tabs; }
    WebTabPage *announcements() const { return m_announcements; }
    WebTabPage *campaigns() const { return m_campaigns; }

private:
    void tabShown(int index);

    QTabWidget *m_tabs;
    WebTabPage *m_announcements;
    WebTabPage *m_campaigns;
};
