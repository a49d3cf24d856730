#pragma once

#include "common/Money.h"
#include "orders/OrderProcedures.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class Database;
struct ServerSettings;

// The server settings "Sipariş Gönder" reads.
struct OrderSendSettings
{
    bool siparisLimitAktif = false; // IS_SIPARISLIMIT
    Money siparisLimitTutar;        // SIPARIS_LIMITTUTAR
    QString siparisLimitMesaj;      // SIPARIS_LIMITMESAJ
    Money kargoLimitTutar;          // KARGO_LIMITTUTAR
    QString kargoLimitMesaj;        // KARGO_LIMITMESAJ
    bool cokluSube = false;         // IS_COKLUSUBE
    bool faturaKilit = false;       // FATURA_KILIT
    QString faturaMesaj;            // FATURA_MESAJ
    bool tumKilit = false;          // TUM_KILIT
    QString tumMesaj;               // TUM_MESAJ
    bool bakiyeTakibi = false;      // ISBAKIYETAKIBI
    QString sanalPosUrl;            // SANALPOS_WEB_ADRESYENI
    bool sanalPosExternal = false;  // SANALPOS_EXTERNAL

    static OrderSendSettings from(const ServerSettings &server);
};

// The signed-in user and the current customer as the order needs them.
struct OrderUser
{
    QString cariKodu;
    QString plasiyermi = QStringLiteral("H");
    QString plasiyerKodu;
    int terminalNo = 1;
    bool siparisGecebilme = true; // SiparisGecebilme
    bool kargoLimitAktif = false; // the customer's IS_KARGOLIMIT
    QString durumu;               // "B" locked for invoices, "C" for everything

    bool salesman() const { return plasiyermi == QLatin1String("E"); }
    // @GONDERENID: the customer code for a customer, else the salesman code.
    QString gonderenId() const { return salesman() ? plasiyerKodu : cariKodu; }
};

// What the shipping dialog TfrmSiparisBilgi was given and returned.
struct ShippingDialogInput
{
    QString cariKodu;
    bool tip = false;          // salesman or staff: their shipping types too
    bool bakiyeTakibi = false; // ISBAKIYETAKIBI: the "Bakiye Takibi" group shows
};

struct ShippingChoice
{
    QString sevkFirma; // the shipping type text
    QString sevkTipi;  // "BVAR", "BYOK", or "" with ISBAKIYETAKIBI off
    bool ok = false;
};

// The payment page's address: the base address, "Home/IndexNewLite" and the
// query SiparisOnNo=<number>.  A base without a trailing slash gets one, so
// the path is never glued to the last segment.  Only an http(s) base address
// counts (webBaseAddress): invalid for any other and for an empty one.
QUrl paymentAddress(const QString &base, qint64 odemeNo);

// "Sipariş Gönder" (actHemenSiparis): the checks in their order, the payment
// branch and the order itself.  Windows and the rest of the program come in
// as hooks, so that it runs without a screen.
class OrderSend
{
public:
    enum class Outcome {
        NoRight,         // order right off
        BelowOrderLimit, // a customer's order under SIPARIS_LIMITTUTAR
        CargoRefused,    // "no" to the cargo question
        BranchRefused,   // "no" to the branch question
        Locked,          // FATURA_KILIT / TUM_KILIT
        NothingTicked,   // "Genel Toplam" 0, or no ticked row left when writing
        PaymentRequested,
        NoBasket,        // basket not open or empty
        DialogCancelled,
        TotalChanged,    // the basket's prices moved since it was shown
        Ordered,
        Failed,          // "Sipariş Kaydedilemedi " shown
    };

    struct Hooks
    {
        std::function<OrderUser()> user;
        std::function<OrderSendSettings()> settings;
        // Posts a pending tick of the basket grid.
        std::function<void()> postTick;
        // MusteriYukle(customer, terminal): reloads the customer (lock state,
        // cargo flag) and refreshes the basket and its totals.
        std::function<void()> reloadCustomer;
        // "Genel Toplam" of the basket as shown, and whether it is open with rows.
        std::function<Money()> genelToplam;
        std::function<bool()> basketHasRows;
        std::function<bool()> tumu; // the view flag
        // The chosen shipping location; empty when there is none.
        std::function<std::optional<ShippingLocation>()> location;
        std::function<QString()> notes;
        std::function<void()> clearNotes;
        std::function<void()> refreshBasket;
        // VadeKontrol: may show a message, never stops the order.
        std::function<void()> overdueWarning;
        // SiparisBilgiAl.
        std::function<ShippingChoice(const ShippingDialogInput &)> siparisBilgiAl;
        // Marks the payment page (no direct-payment request of its own), shows
        // it with "Sanal Pos" pressed.
        std::function<void()> showPaymentPage;
        // Opens the payment address: the system browser when `external`,
        // otherwise the payment page's own browser.
        std::function<void(const QUrl &address, bool external)> openPayment;
        std::function<void(const QString &text, int kind)> message;
        std::function<bool(const QString &text)> question;
    };

    OrderSend(Database &db, Hooks hooks);

    // Runs the action once.  Errors of the shipping dialog and of the payment
    // branch propagate to the caller (the program's error handling); errors
    // while writing the order are shown as "Sipariş Kaydedilemedi " + text.
    Outcome actHemenSiparis();

    // The last order written (0 when none).
    qint64 lastOrder() const { return m_lastOrder; }
    // The last payment request (0 when none).
    qint64 lastPayment() const { return m_lastPayment; }

private:
    Outcome payFirst(const OrderUser &user, const OrderSendSettings &settings, Money total, bool nakliye,
                     const std::optional<ShippingLocation> &location, Money amount);
    Outcome writeOrder(const OrderUser &user, const OrderSendSettings &settings, Money total, bool nakliye,
                       const std::optional<ShippingLocation> &location);
    void message(const QString &text, int kind);
    bool question(const QString &text);
    void call(const std::function<void()> &hook);

    Database &m_db;
    Hooks m_hooks;
    qint64 m_lastOrder = 0;
    qint64 m_lastPayment = 0;
};
