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
    // The windows of order locks and balance maintenance that the order
    // tab and the search grid open.
    enum class BalanceWindow {
        Operations,       // "Sipariş İşlemleri" of the order balances
        StockBalances,    // "Stok Bazında Sipariş Bakiyelerini Göster" (the product)
        CustomerBalances, // "Cari Bazında Sipariş Bakiyelerini Göster"
    };
    using BalanceWindowHandler = std::function<void(BalanceWindow window, const QString &stokKodu)>;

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

    // Where the balance windows go.  Until a handler is set the entries that
    // open them stay hidden.
    void setBalanceWindowHandler(BalanceWindowHandler handler);
    // The handlers that shown entries need and that are not set:
    // "balanceWindows".
    Q_INVOKABLE QStringList unsetHooks() const;
    void openBalanceWindow(BalanceWindow window, const QString &stokKodu = {});

    OrderFollowUpPage *page() const;
    SalesmanOrderBalancesPage *salesmanBalances() const;
    SalesmanDeliveryNotesPage *salesmanDeliveryNotes() const;

private:
    QList<QObject *> balanceWindowEntries() const;
    void showBalanceWindowEntries();

    TfrmListeMain &m_window;
    Database &m_db;
    TProgramUser &m_user;
    Hooks m_hooks;
    BalanceWindowHandler m_balanceWindows;
    QPointer<OrderFollowUpPage> m_page;
    QPointer<SearchPage> m_searchPage;
    QPointer<SalesmanOrderBalancesPage> m_salesmanBalances;
    QPointer<SalesmanDeliveryNotesPage> m_salesmanNotes;
};
