#pragma once

#include "orders/OrderFollowUp.h"
#include "orders/ui/BalanceListDialog.h"

class Database;

// "Müşteri Sipariş Bakiyeleri": the open customer orders of one product
// (ap_StokMusteriSiparis, branch 0) that the reader may see.
class TfrmMusteriSiparis : public BalanceListDialog
{
    Q_OBJECT
public:
    TfrmMusteriSiparis(Database &db, const QString &stokKodu, const BalanceReader &reader, QWidget *parent = nullptr);
};
