#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class BasketOrderSend;
class BasketPage;
class QUrl;
class CustomerQuickPanel;
class Database;
class OrderEntry;
class SearchPage;
class TStokBilgi;
class TfrmListeMain;
class TProperties;
struct TProgramUser;
struct OrderLineSetup;

// Brings the basket to the main window: the page tabSepet with the quick
// customer panel, the order-line entry SiparisEkle behind the search grid's
// Enter and double-click, the actions actSepet (Ctrl+S), ackSepetSecim
// (Ctrl+M), ackTumSepetSecim (Ctrl+N) and ackMusteriSepetSecim (Ctrl+B), the
// move of ticked rows to another customer, and the product-information object
// the entry shares.
class BasketWiring : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        // Makes a code the current customer and refreshes what depends on it.
        std::function<void(const QString &code)> loadCustomer;
        // A card of the quick panel was double-clicked.
        std::function<void(const QString &code)> cardChosen;
        // The program-passive check; false ends the program.
        std::function<bool()> programActive;
        // VadeKontrol for the current customer ("Sipariş Gönder" runs it).
        std::function<void()> overdueWarning;
        // The virtual POS: its payment page in front (after the mark is
        // set), and the payment address loaded inside it or in the user's
        // browser when `external`.
        std::function<void()> showPaymentPage;
        std::function<void(const QUrl &address, bool external)> openPayment;
        // The double-click on "M": the equivalents window of a group, with
        // the basket grid's stock columns.
        std::function<void(const QString &muadilKod)> showEquivalents;
    };

    BasketWiring(TfrmListeMain &window, Database &db, TProgramUser &user, Hooks hooks);
    ~BasketWiring() override;

    // Creates the page and the actions and connects the search page.
    void install(SearchPage *searchPage);

    BasketPage *page() const;

    // SiparisEkle of the main window.
    bool SiparisEkle(const QString &stokKodu, const QString &origin);
    // The basket page is shown: passive check, refresh, quick list.
    void showBasket();
    // The current customer changed: the basket follows when it is showing.
    void customerChanged();
    // Lines of the current customer's whole basket (the close question).
    int wholeBasketLines();

    // The order-line dialog's setup from the search grid, the settings and
    // the session.
    OrderLineSetup orderLineSetup() const;

    // "Sipariş Gönder" (actHemenSiparis) of the basket page.
    BasketOrderSend *orderSend() const;

    // The payment page's show handler asks this before it makes a
    // direct-payment request of its own: true (once) when "Sipariş Gönder"
    // has just made the payment request and brought the page up.
    bool takeOrderPaymentMark();

private:
    void installActions();
    void installOrderSend();
    // Brings the payment page up for an order that is paid first.
    void showPaymentPage();
    // The one place the payment site is opened.
    void openPayment(const QUrl &address, bool external);
    void chooseOpenBasket(int kind);
    void showPictures(const QString &stokKodu, const QString &stokAdi);
    void moveToCustomer(const QList<qint64> &keys);

    TfrmListeMain &m_window;
    Database &m_db;
    TProgramUser &m_user;
    Hooks m_hooks;
    QPointer<SearchPage> m_searchPage;
    QPointer<BasketPage> m_page;
    QPointer<CustomerQuickPanel> m_quickPanel;
    std::unique_ptr<TStokBilgi> m_info;
    std::unique_ptr<OrderEntry> m_entry;
    QPointer<BasketOrderSend> m_orderSend;
    bool m_orderPaymentMark = false;
};
