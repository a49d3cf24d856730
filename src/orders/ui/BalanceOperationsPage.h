#pragma once

#include <QWidget>

#include <functional>

class Database;
class DataGrid;
class QPushButton;

// "Sipariş Bakiye İşlemleri": the open operations of the order balance log
// (ap_SiparisBakiyeIslemleri).  "İşlemleri Kapat" closes every listed
// operation at once; a double-click opens what the operation asks for
// ("IPTAL": closing the order balance, "SEVK": merging into a delivery) for
// the row's customer, through the hooks, and the list reloads after.
// "Excel'e Aktar" is the grid's own.
class BalanceOperationsPage : public QWidget
{
    Q_OBJECT

public:
    static const QString Name;  // "tabSiparisBakiyeIslemleri"
    static const QString Title; // "Sipariş Bakiye İşlemleri"
    static const QString CloseQuestion;
    static const QString ClosedMessage;

    struct Hooks
    {
        // Who closes the operations (the user's salesman code).
        std::function<QString()> closer;
        // Order closing and merging, with the log's operations of the customer.
        std::function<void(const QString &cariKod)> openOrderClosing;
        std::function<void(const QString &cariKod)> openMerging;
    };

    BalanceOperationsPage(Database &db, Hooks hooks, QWidget *parent = nullptr);

    // "Yenile".  Errors reach the application's error handling.
    void reload();
    // "İşlemleri Kapat": asks, closes every listed row, tells, reloads.
    void closeAll();
    // Double-click on a row.
    void openRow(int row);

    DataGrid *grid() const { return grdSiparisBakiyeIslem; }

private:
    Database &m_db;
    Hooks m_hooks;
    DataGrid *grdSiparisBakiyeIslem;
    QPushButton *btnYenile;
    QPushButton *btnKapat;
};
