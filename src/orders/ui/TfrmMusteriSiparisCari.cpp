/*
 * Lists every open order balance of one customer, filling the shared BalanceListDialog from
 * ap_MSiparisBak.
 */
#include "orders/ui/TfrmMusteriSiparisCari.h"

#include "orders/OrderFollowUp.h"

TfrmMusteriSiparisCari::TfrmMusteriSiparisCari(Database &db, const QString &cariKodu, QWidget *parent)
    : BalanceListDialog(QStringLiteral("TfrmMusteriSiparisCari"), QStringLiteral("Müşteri bazında sipariş bakiyeleri"),
                        QStringLiteral("grdMusteriSiparisCari"), parent)
{
    // The fixed, very wide range passed to ap_MSiparisBak takes the place of a date filter, so the
    // dialog offers none.
    fill({dateColumn("sthar_tarih", "Tarihi", 80), column("stok_kodu", "Stok Kodu", 110),
          column("stok_Adi", "Stok Adı", 260), quantityColumn("STHAR_GCMIK", "Sipariş Miktarı", 90),
          quantityColumn("TESLIMMIK", "Gönderilen Miktar", 100), quantityColumn("KALANMIK", "Kalan Miktar", 90)},
         Procedures::ap_MSiparisBak(db, cariKodu, QDate(1900, 1, 1), QDate(2050, 12, 31)));
}
