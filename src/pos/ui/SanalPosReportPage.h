#pragma once

#include <QWidget>

#include <functional>

class DataGrid;
class Database;
class QDateEdit;
class QPushButton;

// "Sanal POS Raporu" of the salesman page: the card payments of the
// salesman's customers between "Başlangıç" (dtsPlsSanalPOSBas) and "Bitiş"
// (dtsPlsSanalPOSBit), both today at first, listed by "Getir"
// (btnPlsSanalPos) in grdPlsSanalPOSView with the sum of the amounts.
class SanalPosReportPage : public QWidget
{
    Q_OBJECT
public:
    static const QString Title;
    // Said to a user without a salesman code of his own.
    static const QString NoSalesmanText;

    struct Hooks
    {
        std::function<bool()> signedIn;
        // The user's CariPlasiyerKodu.
        std::function<QString()> salesmanCode;
        // MesajGoster when empty.
        std::function<void(const QString &text, int kind)> message;
    };

    SanalPosReportPage(Database &db, Hooks hooks, QWidget *parent = nullptr);

    // btnPlsSanalPosClick.
    void btnPlsSanalPosClick();

    DataGrid *grid() const { return m_grid; }
    QDateEdit *startDate() const { return m_start; }
    QDateEdit *endDate() const { return m_end; }
    QPushButton *fetchButton() const { return m_fetch; }

private:
    Database &m_db;
    Hooks m_hooks;
    QDateEdit *m_start;
    QDateEdit *m_end;
    QPushButton *m_fetch;
    DataGrid *m_grid;
};
