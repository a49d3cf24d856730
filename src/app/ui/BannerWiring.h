#pragma once

#include "messaging/BannerEntry.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>

class BannerArea;
class BannerStrip;
class Database;
class FooterPanel;
class QAction;
class QWidget;
class SearchPage;
class TfrmListeMain;

// Brings the advertising to the main window:
//  - the left and right banners (tmrBannerLeft, tmrBannerRight) in the strip
//    pnlBanner on top of the search page, with "Geri"/"İleri" for both;
//  - the footer pictures (tmrFooter) in pnlFooter below the work area, with
//    their own "Geri"/"İleri";
//  - a double-click on a picture: its search on the search page ("Bul") or
//    its address in the user's browser;
//  - F11 "Banner Ekranı" shows or hides the banner strip, actFooter ("Footer
//    Aç") the footer; both are also in the context menu of the two bands.
// The settings switch the bands and timers on (their visibility and the
// first tick come with the settings read); each area loads its pictures in
// a thread of its own with the connection settings of the application store.
class BannerWiring : public QObject
{
    Q_OBJECT
public:
    BannerWiring(TfrmListeMain &window, Database &db);
    ~BannerWiring() override;

    // The areas on their timers, the footer band and the actions; before the
    // start sequence.
    void install();
    // The banner strip on top of the search page, before the page joins the
    // window (so the settings read reach it).
    void attachSearchPage(SearchPage *page);

    // How addresses leave the program (QDesktopServices by default).
    void setUrlOpener(std::function<bool(const QUrl &)> opener);

    BannerArea *area(BannerPlace place) const;
    BannerStrip *strip() const;
    FooterPanel *footer() const;

    // A double-click on the picture of an area.
    void pictureDoubleClicked(BannerPlace place);
    // The banner buttons (both banners, once both are loaded) and the footer
    // buttons (once it is loaded).
    void bannersNext();
    void bannersPrior();
    // F11 and actFooter.
    void toggleBanners();
    void toggleFooter();

private:
    void showCurrent(BannerPlace place);
    void updateActions();
    void addContextMenu(QWidget *band);
    int reloadLimit(BannerPlace place) const;

    TfrmListeMain &m_window;
    Database &m_db;
    QPointer<BannerArea> m_left;
    QPointer<BannerArea> m_right;
    QPointer<BannerArea> m_footerArea;
    QPointer<BannerStrip> m_strip;
    QPointer<FooterPanel> m_footer;
    QPointer<SearchPage> m_searchPage;
    QAction *m_actBanner = nullptr;
    QAction *m_actFooter = nullptr;
    std::function<bool(const QUrl &)> m_openUrl;
};
