#pragma once

#include "orders/OrderFollowUp.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <optional>

class DataGrid;
class Database;
class QPushButton;

// The salesman's customer order balances (tabPlsSiparisBakiye): the open
// customer-order lines of his customers, read again by "Yenile".
class SalesmanOrderBalancesPage : public QWidget
{
    Q_OBJECT
public:
    // The session's CariPlasiyerKodu (nothing when it is empty) and the
    // customers its restrictions admit.
    using Salesman = std::function<SalesmanScope()>;

    SalesmanOrderBalancesPage(Database &db, Salesman salesman, QWidget *parent = nullptr);

    static const QString Title; // "Müşteri Sipariş Bakiyeleri"

    // "Yenile": ap_PlsSiparisBakiye for every branch.
    void refresh();

    DataGrid *grid() const { return grdPlsSiparisBakiye; }

private:
    Database &m_db;
    Salesman m_salesman;
    QPushButton *btnYenile;
    DataGrid *grdPlsSiparisBakiye;
};
