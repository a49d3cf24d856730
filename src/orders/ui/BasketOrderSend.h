#pragma once

#include "orders/OrderSend.h"

#include <QObject>
#include <QPointer>

#include <functional>

class BasketPage;
class Database;
class QWidget;

// "Sipariş Gönder" of the basket page: OrderSend over the page's totals,
// ticks, view, notes and shipping location, with the shipping dialog
// TfrmSiparisBilgi.  A second press while one runs is ignored.
class BasketOrderSend : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        std::function<OrderUser()> user;
        std::function<OrderSendSettings()> settings;
        // MusteriYukle for the current customer and terminal.
        std::function<void()> reloadCustomer;
        // VadeKontrol.
        std::function<void()> overdueWarning;
        // The payment page in front, marked, "Sanal Pos" pressed.
        std::function<void()> showPaymentPage;
        // Opens the payment address.
        std::function<void(const QUrl &address, bool external)> openPayment;
        // SiparisBilgiAl; the dialog TfrmSiparisBilgi when not set.
        std::function<ShippingChoice(const ShippingDialogInput &)> siparisBilgiAl;
        std::function<void(const QString &text, int kind)> message; // MesajGoster when not set
        std::function<bool(const QString &text)> question;        // SoruSor when not set
    };

    BasketOrderSend(Database &db, BasketPage &page, Hooks hooks, QWidget *dialogParent = nullptr);

    // actHemenSiparis.
    OrderSend::Outcome run();
    bool running() const { return m_running; }
    const OrderSend &orderSend() const { return m_send; }

private:
    OrderSend::Hooks sendHooks();

    Database &m_db;
    QPointer<BasketPage> m_page;
    Hooks m_hooks;
    QPointer<QWidget> m_dialogParent;
    OrderSend m_send;
    bool m_running = false;
};
