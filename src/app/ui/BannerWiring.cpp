/*
 * Drives three rotating picture areas (left, right and footer), each a BannerArea on its own
 * main-window timer, and the widgets that show them. install() builds the areas, the footer band
 * and two hidden actions; attachSearchPage() later adds the strip for the two side banners. Each
 * area's currentChanged signal reaches showCurrent, which puts the current entry's picture into
 * the matching widget. Whether an area runs, its reload limit and which actions are visible are
 * read from the window's TProperties at the time they are needed. A double-click holds the area,
 * acts on the current entry's BannerClick, then releases it.
 */
#include "app/ui/BannerWiring.h"

#include "app/MainTimers.h"
#include "app/ui/TfrmListeMain.h"
#include "common/ui/TfrmUyari.h"
#include "config/TProperties.h"
#include "data/Database.h"
#include "messaging/BannerArea.h"
#include "messaging/BannerClick.h"
#include "messaging/ui/BannerPicture.h"
#include "messaging/ui/BannerStrip.h"
#include "messaging/ui/FooterPanel.h"
#include "search/ui/SearchPage.h"

#include <QAction>
#include <QDesktopServices>
#include <QScopeGuard>
#include <QTimer>
#include <QToolButton>

namespace {
// Page name handed to showPage when a search banner is double-clicked.
const QString SearchPageName = QStringLiteral("tabArama");
} // namespace

BannerWiring::BannerWiring(TfrmListeMain &window, Database &db)
    : QObject(&window)
    , m_window(window)
    , m_db(db)
    , m_openUrl([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
}

BannerWiring::~BannerWiring() = default;

void BannerWiring::setUrlOpener(std::function<bool(const QUrl &)> opener)
{
    m_openUrl = std::move(opener);
}

BannerArea *BannerWiring::area(BannerPlace place) const
{
    // Footer, and any value not listed, falls through to the footer area.
    switch (place) {
    case BannerPlace::Left:
        return m_left;
    case BannerPlace::Right:
        return m_right;
    case BannerPlace::Footer:
        break;
    }
    return m_footerArea;
}

BannerStrip *BannerWiring::strip() const
{
    return m_strip;
}

FooterPanel *BannerWiring::footer() const
{
    return m_footer;
}

int BannerWiring::reloadLimit(BannerPlace place) const
{
    const TProperties *p = m_window.properties();
    // Before the properties exist every place gets a reload limit of zero.
    if (!p)
        return 0;
    switch (place) {
    case BannerPlace::Left:
        return p->server().BannerLeftTekrar;
    case BannerPlace::Right:
        return p->server().BannerRightTekrar;
    case BannerPlace::Footer:
        break;
    }
    return p->server().FootherTekrar;
}

void BannerWiring::install()
{
    // Once the left area exists a second call returns here.
    if (m_left)
        return;
    MainTimers &timers = m_window.timers();
    // The areas get this lambda rather than a copy of the settings, so each call reads m_db's
    // settings of that moment.
    const auto settings = [this] { return m_db.settings(); };
    // Shared set-up for the three areas: errors go to the message box, and both the reload limit
    // and the run condition are asked of the properties on each use.
    const auto make = [&](BannerPlace place, QTimer *timer) {
        auto *a = new BannerArea(place, timer, settings, this);
        a->setErrorHandler([](const QString &text) { MesajGoster(text, 1); });
        a->setReloadLimitSource([this, place] { return reloadLimit(place); });
        // A zero BANNER_SURE shows the first entry once and rotates no further.
        a->setRunCondition([this, place] {
            const TProperties *p = m_window.properties();
            if (!p || p->server().BannerSure <= 0)
                return false;
            // The footer follows FooterIsActive; both side areas follow sideBannersActive.
            return place == BannerPlace::Footer ? p->server().FooterIsActive : p->server().sideBannersActive;
        });
        connect(a, &BannerArea::currentChanged, this, [this, place] { showCurrent(place); });
        return a;
    };
    m_left = make(BannerPlace::Left, timers.tmrBannerLeft);
    m_right = make(BannerPlace::Right, timers.tmrBannerRight);
    m_footerArea = make(BannerPlace::Footer, timers.tmrFooter);

    // The footer band starts hidden; toggleFooter shows it.
    m_footer = new FooterPanel;
    m_footer->hide();
    connect(m_footer->picture(), &BannerPicture::doubleClicked, this,
            [this] { pictureDoubleClicked(BannerPlace::Footer); });
    // The footer buttons step the footer area alone, with no loaded check here.
    connect(m_footer->nextButton(), &QToolButton::clicked, this, [this] { m_footerArea->next(); });
    connect(m_footer->priorButton(), &QToolButton::clicked, this, [this] { m_footerArea->prior(); });
    m_window.addBottomBand(m_footer);

    m_actBanner = new QAction(QStringLiteral("Banner Ekranı"), &m_window);
    m_actBanner->setObjectName(QStringLiteral("actBannerEkrani"));
    m_actBanner->setShortcut(QKeySequence(Qt::Key_F11));
    m_actBanner->setShortcutContext(Qt::WindowShortcut);
    m_actBanner->setVisible(false);
    m_window.addAction(m_actBanner);
    connect(m_actBanner, &QAction::triggered, this, &BannerWiring::toggleBanners);

    m_actFooter = new QAction(QStringLiteral("Footer Aç"), &m_window);
    m_actFooter->setObjectName(QStringLiteral("actFooter"));
    m_actFooter->setVisible(false);
    m_window.addAction(m_actFooter);
    connect(m_actFooter, &QAction::triggered, this, &BannerWiring::toggleFooter);
    // Only the footer gets the menu now; the strip gets it in attachSearchPage.
    addContextMenu(m_footer);
}

void BannerWiring::attachSearchPage(SearchPage *page)
{
    // A null page or a second page is ignored.
    if (!page || m_searchPage)
        return;
    m_searchPage = page;

    m_strip = new BannerStrip;
    m_strip->hide();
    connect(m_strip->left(), &BannerPicture::doubleClicked, this, [this] { pictureDoubleClicked(BannerPlace::Left); });
    connect(m_strip->right(), &BannerPicture::doubleClicked, this,
            [this] { pictureDoubleClicked(BannerPlace::Right); });
    connect(m_strip->nextButton(), &QToolButton::clicked, this, &BannerWiring::bannersNext);
    connect(m_strip->priorButton(), &QToolButton::clicked, this, &BannerWiring::bannersPrior);
    addContextMenu(m_strip);
    page->addBand(m_strip);

    // The areas may already hold entries from before the strip existed, so their pictures are
    // drawn now instead of at the next change; updateActions also runs only from here.
    showCurrent(BannerPlace::Left);
    showCurrent(BannerPlace::Right);
    updateActions();
}

void BannerWiring::addContextMenu(QWidget *band)
{
    // With ActionsContextMenu the right-click menu lists the actions added to the band.
    band->setContextMenuPolicy(Qt::ActionsContextMenu);
    band->addAction(m_actBanner);
    band->addAction(m_actFooter);
}

void BannerWiring::updateActions()
{
    const TProperties *p = m_window.properties();
    m_actBanner->setVisible(p && p->server().sideBannersActive);
    m_actFooter->setVisible(p && p->server().FooterIsActive);
}

void BannerWiring::showCurrent(BannerPlace place)
{
    BannerArea *a = area(place);
    // The footer picture, or nothing until the strip exists, otherwise the strip's left or right
    // picture.
    BannerPicture *picture = place == BannerPlace::Footer ? (m_footer ? m_footer->picture() : nullptr)
                             : !m_strip                   ? nullptr
                             : place == BannerPlace::Left ? m_strip->left()
                                                          : m_strip->right();
    if (!a || !picture)
        return;
    const BannerEntry *entry = a->current();
    // With no current entry an empty byte array is passed.
    picture->setPicture(entry ? entry->picture : QByteArray());
}

void BannerWiring::pictureDoubleClicked(BannerPlace place)
{
    BannerArea *a = area(place);
    if (!a)
        return;
    // The scope guard releases the area and clears the search page's text and brand on every exit,
    // the early return for a missing entry included.
    a->hold();
    const auto done = qScopeGuard([this, a] {
        a->release();
        if (m_searchPage)
            m_searchPage->clearTextAndBrand();
    });
    const BannerEntry *entry = a->current();
    if (!entry)
        return;
    const BannerClick click = BannerClick::of(*entry);
    switch (click.kind) {
    case BannerClick::Kind::Search:
        if (m_searchPage) {
            m_window.showPage(SearchPageName);
            m_searchPage->searchTextAndBrand(click.searchText, click.brand);
        }
        break;
    case BannerClick::Kind::OpenAddress:
        if (m_openUrl)
            m_openUrl(click.address);
        break;
    case BannerClick::Kind::None:
        break;
    }
}

void BannerWiring::bannersNext()
{
    // Both side areas step together, and only after both have loaded.
    if (!m_left->isLoaded() || !m_right->isLoaded())
        return;
    m_left->next();
    m_right->next();
}

void BannerWiring::bannersPrior()
{
    if (!m_left->isLoaded() || !m_right->isLoaded())
        return;
    m_left->prior();
    m_right->prior();
}

void BannerWiring::toggleBanners()
{
    const TProperties *p = m_window.properties();
    // setVisible(isHidden()) flips the strip; nothing happens without the strip or while side
    // banners are off.
    if (m_strip && p && p->server().sideBannersActive)
        m_strip->setVisible(m_strip->isHidden());
}

void BannerWiring::toggleFooter()
{
    const TProperties *p = m_window.properties();
    if (m_footer && p && p->server().FooterIsActive)
        m_footer->setVisible(m_footer->isHidden());
}
