#pragma once

#include "data/RowSet.h"

#include <QWidget>

#include <functional>

class DataGrid;
class Database;
class QAction;

// "Takip Edilecek Stok Listesi" (tab_stoktakibi): the current customer's
// follow-up list.  A double-click hands the row's product to the order-line
// entry; "Satır Sil" asks and deletes the focused row.
class FollowUpPage : public QWidget
{
    Q_OBJECT
public:
    struct Hooks
    {
        // The current customer.
        std::function<QString()> customer;
        // A double-click on a row: the product for the order-line entry.
        std::function<void(const QString &stokKodu)> productChosen;
        // The question dialog (SoruSor when not set).
        std::function<bool(const QString &text)> question;
    };

    FollowUpPage(Database &db, Hooks hooks, QWidget *parent = nullptr);

    static const QString Name; // tab_stoktakibi

    // ap_TakipListesi for the current customer.
    void refresh();
    // "Satır Sil".
    void deleteRow();

    DataGrid *grid() const { return grdStokTakip; }
    QAction *deleteAction() const { return mnSatirSil; }

private:
    Database &m_db;
    Hooks m_hooks;
    DataGrid *grdStokTakip;
    QAction *mnSatirSil;
};
