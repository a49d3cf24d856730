/*
 * Fills the shared TStokBilgi fields from the stock-info look-ups. BilgiGetir reads from
 * ap_StokBilgiGetir and SepetKotrol from the customer's basket row, while SiparisKontrol only
 * returns the open customer-order quantity and changes no field. Callers set StokKodu first, and
 * GonderimYeri as well before SepetKotrol.
 */
#include "search/TStokBilgi.h"

#include "common/Format.h"
#include "data/RowSet.h"
#include "search/StockInfoProcedures.h"

namespace {

} // namespace

bool TStokBilgi::BilgiGetir(Database &db, const QString &cariKod)
{
    const RowSet rows = Procedures::ap_StokBilgiGetir(db, StokKodu, cariKod);
    // Returns before any assignment, so a missing product leaves every field as an earlier call
    // set it.
    if (rows.isEmpty())
        return false;
    // Reads columns by name from the first row only, which relies on the fixed result names that
    // ap_StokBilgiGetir builds.
    auto v = [&rows](const char *column) { return rows.value(0, QLatin1String(column)); };
    ListeFiat = Money::orZero(v("LISTE_FIAT"));
    NetFiat = Money::orZero(v("NETMALIYET"));
    KdvliNetFiyat = Money::orZero(v("KDVNETMALIYET"));
    StokDurum = v("STOK_DURUM").toString();
    StokDurum1 = v("STOK_DURUM1").toString();
    StokDurum2 = v("STOK_DURUM2").toString();
    FabrikaDurum = v("TSTOKDURUM").toInt();
    StokAdi = v("STOK_ADI").toString();
    MinSiparis = v("BR1_PAYDA").toInt();
    IskontoKisit = v("KISIT").toInt();
    Birim = v("OLCU_BR1").toString();
    KoliAdedi = v("BR2_PAYDA").toInt();
    Image = v("IMG").toInt();
    Uyari = v("UYARI").toString();
    return true;
}

QString TStokBilgi::SepetKotrol(Database &db, const QString &cariKod)
{
    const RowSet rows = StockInfo::basketRow(db, StokKodu, cariKod);
    // A missing row resets the basket fields except KayitNumarasi, so earlier quantities,
    // discounts, prices and notes are not carried over.
    if (rows.isEmpty()) {
        Yeni = true;
        SiparisMiktar = 0;
        CepIsk = 0;
        OzelFiyat = Money();
        SatirNot.clear();
        return {};
    }
    Yeni = false;
    auto v = [&rows](const char *column) { return rows.value(0, QLatin1String(column)); };
    // The quantity is kept as Money for the message text, while SiparisMiktar holds it as a
    // double.
    const Money quantity = Money::orZero(v("miktar"));
    SiparisMiktar = quantity.toDouble();
    CepIsk = Money::orZero(v("cep_isk")).toDouble();
    KayitNumarasi = v("inckeyno").toLongLong();
    SatirNot = v("sp_not").toString();
    OzelFiyat = Money::orZero(v("OZELFIYAT"));
    // Only a product-grid caller gets a message. Any other GonderimYeri, including an empty one,
    // gets empty text after the fields are filled.
    if (GonderimYeri != QLatin1String("liste"))
        return {};
    // kayit_id goes into the message as text, followed by the quantity as Format::number renders
    // it.
    return QStringLiteral("Bu ürün ") + v("kayit_id").toString() + QStringLiteral(" kullanıcı tarafından ")
        + Format::number(quantity, QString()) + QStringLiteral(" adet eklenmiş değiştirmek üzeresiniz..");
}

Money TStokBilgi::SiparisKontrol(Database &db, const QString &sCariKod) const
{
    const RowSet rows = Procedures::ap_BekleyenSiparisMiktar(db, StokKodu, sCariKod);
    // ap_BekleyenSiparisMiktar always adds one row, so the isEmpty branch only guards with a zero
    // Money.
    return rows.isEmpty() ? Money() : Money::orZero(rows.value(0, 0));
}
