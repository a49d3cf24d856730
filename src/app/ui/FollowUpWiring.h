#pragma once

#include "orders/BasketProcedures.h"

#include <QObject>
#include <QPointer>

#include <functional>

class Database;
class FollowUpCheckPage;
class FollowUpPage;
class QTabWidget;
class SearchPage;
class TfrmListeMain;
struct TProgramUser;

// Brings the follow-up list and the supplier picker to the main window: the
// search grid's "Takip Listesine Ekle", the hourly arrival check
// (tmrTakipListesi) and "Takip Listesi Denetle", the pages "Takip Edilecek
// Stok Listesi" (tab_stoktakibi) and "Takip Listesi Kontrol" (in the
// salesman area), and the "Tedarikçi" label of the search panel.
class FollowUpWiring : public QObject
{
    Q_OBJECT
public:
    // The order-line entry for a product, with its origin ("liste").
    using OrderEntry = std::function<void(const QString &stokKodu, const QString &origin)>;

    FollowUpWiring(TfrmListeMain &window, Database &db, TProgramUser &user, OrderEntry orderEntry);

    // `salesmanTabs` receives "Takip Listesi Kontrol"; without it the page
    // is left out.  The list page goes among the order pages `orderTabs`;
    // without them it is a page of the main window of its own.
    void install(SearchPage *searchPage, QTabWidget *salesmanTabs, QTabWidget *orderTabs = nullptr);

    // "Takip Listesine Ekle" for a row of a product grid.
    void addToList(const QString &stokKodu, const QString &stokAdi);
    // The arrival check: the timer stops, the arrived entries of the current
    // customer are offered, the timer starts again.  From the timer a
    // database error is ignored (the timer still starts again); from the
    // button it reaches the application's error handling.
    void checkArrivals(bool fromTimer);
    // The current customer changed: the list page follows when it is showing.
    void customerChanged();

    FollowUpPage *page() const;
    FollowUpCheckPage *checkPage() const;

    // Who writes the basket lines of the arrival window.
    BasketLine writer() const;

private:
    // The list page is on screen.
    bool listShowing() const;

    TfrmListeMain &m_window;
    Database &m_db;
    TProgramUser &m_user;
    OrderEntry m_orderEntry;
    QPointer<SearchPage> m_searchPage;
    QPointer<FollowUpPage> m_page;
    QPointer<FollowUpCheckPage> m_checkPage;
};
