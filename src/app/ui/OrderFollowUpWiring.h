#pragma once

#include "common/Money.h"

#include <QDate>
#include <QObject>
#include <QPointer>

#include <functional>

class Database;
class OrderFollowUpPage;
class QTabWidget;
class SalesmanDeliveryNotesPage;
class SalesmanOrderBalancesPage;
class SearchPage;
class TfrmListeMain;
struct TProgramUser;

// Brings the order follow-up of the customer side to the main window: the
// order tab tabSiparis behind the tool button btnSiparis ("Sipariş"), with
// the current customer's unapproved and approved order requests and his
// order balances; the salesman page's "Müşteri Sipariş Bakiyeleri" and
// "İrsaliyeler"; and the search grid's entries "Stok Bazında Sipariş
// Bakiyelerini Göster" and "Cari Bazında Sipariş Bakiyelerini Göster".
class OrderFollowUpWiring : public QObject
{
    Q_OBJECT
public:
    // The balance windows that the order tab and the search grid open.
    enum class BalanceWindow {
        Operations,       // "Sipariş İşlemleri" of the order balances: TfrmSiparisBakiyeIslem
        StockBalances,    // "Stok Bazında Sipariş Bakiyelerini Göster" (the product): TfrmMusteriSiparis
        CustomerBalances, // "Cari Bazında Sipariş Bakiyelerini Göster": TfrmMusteriSiparisCari
    };

    struct Hooks
    {
        // "Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)": the basket's own
        // operation; true when the line went in.
        std::function<bool(const QString &stokKodu, const QString &fisNo, Money kalanMiktar)> addBalanceToBasket;
        // "Takip Listesine Ekle" of the follow-up list.
        std::function<void(const QString &stokKodu, const QString &stokAdi)> addToFollowUp;
        // Order lines went into the basket.
        std::function<void()> basketChanged;
        // The invoice detail of a delivery note.
        std::function<void(const QString &fatirsNo, const QString &cariKodu, const QDate &tarih,
                           const QString &cariIsim)>
            openInvoice;
    };

    OrderFollowUpWiring(TfrmListeMain &window, Database &db, TProgramUser &user, Hooks hooks);

    // Creates the pages and connects the tool button and the search grid.
    // `salesmanTabs` receives the salesman's lists; without it they are left
    // out.  Once; later calls do nothing.
    void install(SearchPage *searchPage, QTabWidget *salesmanTabs);

    // "Sipariş": the order tab, its inner tab in front read again.
    void showOrders();
    // The current customer changed: the order tab follows when it is showing.
    void customerChanged();
    // At the start of a run, when the settings ask for it: a customer with
    // open order balances is shown them on the order tab.  True when shown.
    bool showBalancesWhenAny();

    // Opens a balance window over the main window, for the current
    // customer (StockBalances: for the product `stokKodu`).  Nothing happens
    // while nobody is signed in.
    void openBalanceWindow(BalanceWindow window, const QString &stokKodu = {});

    OrderFollowUpPage *page() const;
    SalesmanOrderBalancesPage *salesmanBalances() const;
    SalesmanDeliveryNotesPage *salesmanDeliveryNotes() const;

private:
    void openOperations();

    TfrmListeMain &m_window;
    Database &m_db;
    TProgramUser &m_user;
    Hooks m_hooks;
    QPointer<OrderFollowUpPage> m_page;
    QPointer<SearchPage> m_searchPage;
    QPointer<SalesmanOrderBalancesPage> m_salesmanBalances;
    QPointer<SalesmanDeliveryNotesPage> m_salesmanNotes;
};
