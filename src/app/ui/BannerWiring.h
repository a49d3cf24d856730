#pragma once

#include "messaging/BannerEntry.h"
#include "messaging/ScrollingText.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <optional>

class BannerArea;
class BannerStrip;
class Database;
class FooterPanel;
class MarqueeStatus;
class QAction;
class QWidget;
class SearchPage;
class TfrmListeMain;
struct TProgramUser;

// Brings the advertising to the main window:
//  - the left and right banners (tmrBannerLeft, tmrBannerRight) in the strip
//    pnlBanner on top of the search page, with "Geri"/"İleri" for both;
//  - the footer pictures (tmrFooter) in pnlFooter below the work area, with
//    their own "Geri"/"İleri";
//  - the scrolling line ledHaber (tmrYuruyenYazi) below the banner strip;
//  - a double-click on a picture: its search on the search page ("Bul") or
//    its address in the user's browser;
//  - F11 "Banner Ekranı" shows or hides the banner strip, actFooter ("Footer
//    Aç") the footer; both are also in the context menu of the three bands.
// The settings switch the bands and timers on (their visibility and the
// first tick come with the settings read); each area loads its pictures in
// a thread of its own with the connection settings of the application store.
class BannerWiring : public QObject
{
    Q_OBJECT
public:
    BannerWiring(TfrmListeMain &window, Database &db, TProgramUser &user);
    ~BannerWiring() override;

    // The areas on their timers, the footer band and the actions; before the
    // start sequence.
    void install();
    // The banner strip and the scrolling line on top of the search page,
    // before the page joins the window (so the settings read reach them).
    void attachSearchPage(SearchPage *page);

    // How addresses leave the program (QDesktopServices by default).
    void setUrlOpener(std::function<bool(const QUrl &)> opener);

    BannerArea *area(BannerPlace place) const;
    BannerStrip *strip() const;
    FooterPanel *footer() const;
    MarqueeStatus *marquee() const;
    QWidget *scrollingLine() const;

    // A double-click on the picture of an area.
    void pictureDoubleClicked(BannerPlace place);
    // The banner buttons (both banners, once both are loaded) and the footer
    // buttons (once it is loaded).
    void bannersNext();
    void bannersPrior();
    // F11 and actFooter.
    void toggleBanners();
    void toggleFooter();
    // A tick of tmrYuruyenYazi.
    void scrollingTick();

private:
    void showCurrent(BannerPlace place);
    void updateActions();
    void addContextMenu(QWidget *band);
    void showText(const ScrollingText::Show &show);
    int reloadLimit(BannerPlace place) const;

    TfrmListeMain &m_window;
    Database &m_db;
    TProgramUser &m_user;
    QPointer<BannerArea> m_left;
    QPointer<BannerArea> m_right;
    QPointer<BannerArea> m_footerArea;
    QPointer<BannerStrip> m_strip;
    QPointer<FooterPanel> m_footer;
    QPointer<QWidget> m_ledHaber;
    QPointer<MarqueeStatus> m_marquee;
    QPointer<SearchPage> m_searchPage;
    QAction *m_actBanner = nullptr;
    QAction *m_actFooter = nullptr;
    ScrollingText m_scrolling;
    std::optional<ScrollingText::Show> m_shown;
    std::function<bool(const QUrl &)> m_openUrl;
};
