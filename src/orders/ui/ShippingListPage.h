#pragma once

#include <QWidget>

#include <functional>

class Database;
class DataGrid;
class QPushButton;

// The open customer order lines of the ERP, in two pages of the same form:
// "Sevke Hazır" (ap_SevkeHazirStok: in stock, with its state and stock) and
// "Sevk Edilemeyen" (ap_SevkEdilemeyenStok: no stock, with the quantity
// ordered from suppliers), each with "Yenile" and the sums of the quantities
// and the open amount.  A double-click on a row calls the row hook with the
// row's customer (merging, on "Sevke Hazır"); the list reloads after it.
class ShippingListPage : public QWidget
{
    Q_OBJECT

public:
    enum class Kind { Ready, NotShippable };

    ShippingListPage(Database &db, Kind kind, QWidget *parent = nullptr);

    static QString title(Kind kind);
    static QString name(Kind kind); // tabSevkeHazir, tabSevkEdilemeyen

    void setRowHook(std::function<void(const QString &cariKod)> hook);

    // "Yenile".  Errors reach the application's error handling.
    void reload();
    void openRow(int row);

    DataGrid *grid() const { return m_grid; }

private:
    Database &m_db;
    Kind m_kind;
    DataGrid *m_grid;
    QPushButton *btnYenile;
    std::function<void(const QString &)> m_rowHook;
};
