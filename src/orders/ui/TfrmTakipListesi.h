#pragma once

#include "data/RowSet.h"
#include "orders/BasketProcedures.h"

#include <QDialog>

#include <functional>

class DataGrid;
class Database;
class QPushButton;

// "Takip Listesi Gelenler": the followed products of the current customer
// that have come into stock.  A click on "Onay" ticks or unticks the row and
// saves the tick at once; "Sepete Ekle" moves the ticked rows into the basket
// (FollowUp::moveToBasket) and closes; "Vazgeç" closes.
class TfrmTakipListesi : public QDialog
{
    Q_OBJECT
public:
    // kind 0: positive, 1: attention; MesajGoster when not set.
    using Message = std::function<void(const QString &text, int kind)>;

    // `writer` carries the customer and who writes the basket lines.
    TfrmTakipListesi(Database &db, const BasketLine &writer, RowSet arrivals, Message message = {},
                     QWidget *parent = nullptr);

    DataGrid *grid() const { return grdTakip; }
    // Ticks or unticks a row as a click on its "Onay" cell does.
    void toggleRow(int row);
    // "Sepete Ekle".
    void addToBasket();

private:
    void message(const QString &text, int kind);

    Database &m_db;
    BasketLine m_writer;
    RowSet m_rows;
    Message m_message;
    DataGrid *grdTakip;
    QPushButton *btnSepeteEkle;
    QPushButton *btnVazgec;
};
