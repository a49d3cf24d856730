#pragma once

#include "orders/OrderFollowUp.h"

#include <QWidget>

#include <functional>

class DataGrid;
class Database;
class QAction;

// One of the order tab's lists of the current customer's order requests:
// "Onaylanmamış Siparişler" (ONAY "H") or "Onaylanmış Siparişler" ("E"),
// the orders with their lines ("Stok Bilgileri") under the focused order.
// The pop-up "Sipariş içeriğini sepete ekle" copies the focused order into
// the basket.
class OrderRequestsTab : public QWidget
{
    Q_OBJECT
public:
    struct Hooks
    {
        // The current customer and the writer of basket rows.
        std::function<OrderCopyCaller()> caller;
        std::function<bool(const QString &text)> question;        // SoruSor when not set
        std::function<void(const QString &text, int kind)> message; // MesajGoster when not set
        // After lines went into the basket.
        std::function<void()> basketChanged;
    };

    // `approved` chooses the list ("E") and its extra columns.
    OrderRequestsTab(Database &db, bool approved, Hooks hooks, QWidget *parent = nullptr);

    // ap_Siparis, and ap_SiparisDetay when there are orders.
    void refresh();
    // Empties both grids (no customer, signed out).
    void clear();
    // "Sipariş içeriğini sepete ekle" for the focused order.
    void copyToBasket();

    DataGrid *orders() const { return m_orders; }
    DataGrid *lines() const { return m_lines; }
    QAction *copyAction() const { return m_copy; }
    QString onay() const;

private:
    bool ask(const QString &text) const;
    void tell(const QString &text, int kind) const;

    Database &m_db;
    bool m_approved;
    Hooks m_hooks;
    DataGrid *m_orders;
    DataGrid *m_lines;
    QAction *m_copy;
};
