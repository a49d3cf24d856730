#pragma once

#include "common/Money.h"

#include <QString>

class Database;

// The product-information object: one instance for the whole run, shared by
// the product grids and the order-line entry.  Callers set StokKodu and
// GonderimYeri, call an operation and read the fields; each field keeps its
// value until an operation sets it again.  No window: the message the basket
// check produces is handed back for the caller to show.
class TStokBilgi
{
public:
    // Set by the caller.
    QString StokKodu;
    QString GonderimYeri; // "liste" from a product grid, "sepet" from the basket

    // Filled by BilgiGetir.
    QString StokAdi;
    Money ListeFiat;
    Money NetFiat;
    Money KdvliNetFiyat;
    QString StokDurum;
    QString StokDurum1;
    QString StokDurum2;
    int FabrikaDurum = 0;
    int MinSiparis = 0;
    int Image = 0;
    int KoliAdedi = 0;
    QString Birim;
    int IskontoKisit = 0;
    QString Uyari;

    // Filled by SepetKotrol.
    bool Yeni = true;
    double SiparisMiktar = 0;
    double CepIsk = 0;
    qint64 KayitNumarasi = 0;
    QString SatirNot;
    Money OzelFiyat;

    // Reads the product's facts for the customer (ap_StokBilgiGetir).  When
    // the product is not found nothing changes and the answer is false.
    bool BilgiGetir(Database &db, const QString &cariKod);

    // Reads the customer's basket row of the product.  Without one: Yeni true,
    // the quantity, pocket discount and special price 0, the note empty
    // (KayitNumarasi keeps its value); the answer is empty.  With one: Yeni
    // false, the row's values copied; from a product grid ("liste") the answer
    // is the message to show ("Bu ürün ... eklenmiş değiştirmek üzeresiniz.."),
    // otherwise empty.
    QString SepetKotrol(Database &db, const QString &cariKod);

    // The quantity of the product on the given customer's open orders
    // (ap_BekleyenSiparisMiktar); above 0 means an earlier order is still open.
    Money SiparisKontrol(Database &db, const QString &sCariKod) const;
};
