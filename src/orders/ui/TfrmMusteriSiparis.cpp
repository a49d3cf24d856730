/*
 * Lists one product's open customer orders, filled from ap_StokMusteriSiparis for branch 0 and the
 * given reader.
 */
#include "orders/ui/TfrmMusteriSiparis.h"

TfrmMusteriSiparis::TfrmMusteriSiparis(Database &db, const QString &stokKodu, const BalanceReader &reader,
                                       QWidget *parent)
    : BalanceListDialog(QStringLiteral("TfrmMusteriSiparis"), QStringLiteral("Müşteri Sipariş Bakiyeleri"),
                        QStringLiteral("grdMusteriSiparis"), parent)
{
    // Each column pairs a field of the procedure's rows with a caption and a width; dateColumn and
    // quantityColumn mark the date and quantity fields.
    fill({dateColumn("STHAR_TARIH", "Tarih", 80), column("FISNO", "Fiş No", 130), column("STOK_KODU", "Stok Kodu", 110),
          column("CARI_ISIM", "Cari İsim", 260), quantityColumn("STHAR_GCMIK", "Sipariş Miktarı", 90),
          quantityColumn("TESLIMMIK", "Teslim Miktarı", 90), quantityColumn("KALANMIK", "Kalan Miktar", 90)},
         Procedures::ap_StokMusteriSiparis(db, stokKodu, 0, reader));
}
