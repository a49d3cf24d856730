#pragma once

#include "orders/ui/BalanceListDialog.h"

class Database;

// "Müşteri bazında sipariş bakiyeleri": every open order balance of the
// current customer (ap_MSiparisBak from 1 January 1900 to 31 December 2050).
class TfrmMusteriSiparisCari : public BalanceListDialog
{
    Q_OBJECT
public:
    TfrmMusteriSiparisCari(Database &db, const QString &cariKodu, QWidget *parent = nullptr);
};
