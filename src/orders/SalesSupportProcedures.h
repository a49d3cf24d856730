#pragma once

#include "data/RowSet.h"

#include <QList>
#include <QString>
#include <QVariant>

class Database;

// The lists of the sales-support page.  Each reads in one read transaction;
// store errors throw DbError.
namespace Procedures {

// ap_BekleyenSiparis: the order requests waiting for the office, oldest
// first: those not yet transferred (ONAYLANMIS "H") and those whose transfer
// failed ("X", with the reason in HATAACK).  `kilit` null lists every one of
// them; a value lists only those whose kilitli is that value ("H": the
// unlocked ones).  Columns: KILIT_SEBEP (the lock reason), siparis_no,
// SUBEADI, tarih, SEVKTIPI, SEVKFIRMA, kilitli, cari_kodu, KOSUL_KODU,
// KALEMADEDI, PLASIYER_KODU, muhasebe_onay, cari_isim, ILCE, IL,
// genel_toplam, siparis_not, IS_NOT ("E" with a note), ONAYLANMIS, YETKILI
// (the customer's contact person), HATAACK, KILIT_ACIKLAMA.
RowSet ap_BekleyenSiparis(Database &db, const QVariant &kilit);

// ap_SiparisBakiyeIslemleri: the open operations of the order balance log
// (durum "A"), oldest first: cari_kod, cari_isim, islem_tarih, stok_kodu,
// stok_adi, siparis_no, kalan_miktar, islem, ACIKLAMA, inc_key_no.
RowSet ap_SiparisBakiyeIslemleri(Database &db);

// ap_SevkeHazirStok: open customer order lines of the ERP whose product is in
// stock in the line's warehouse (durumu "TAMAM" when the stock covers the
// rest, else "KISMİ"), by region, customer and order: kod1, PLASIYER_KODU,
// CARI_KOD, cari_isim, fisno, tarih, stok_kodu, stok_adi, URETICI_KODU,
// MARKA, GRUP_KODU, KOD_1, KOD_2, KOD_3, durumu, BAKIYE, miktar, TESLIMMIK,
// KALANMIK, kalantutar.
RowSet ap_SevkeHazirStok(Database &db);

// ap_SevkEdilemeyenStok: the open customer order lines whose product has no
// stock in the line's warehouse, with the quantity still open in orders to
// suppliers (stok_satsipmik): the columns of ap_SevkeHazirStok without
// durumu and BAKIYE, plus stok_satsipmik.
RowSet ap_SevkEdilemeyenStok(Database &db);

} // namespace Procedures

namespace Orders {

// "İşlemleri Kapat": closes the listed operations of the order balance log
// (durum "K", who and when), all in one transaction; an operation closed
// meanwhile stays as it was.  Returns how many were closed.
int closeBalanceOperations(Database &db, const QList<qint64> &incKeyNos, const QString &kapatanKullanici);

} // namespace Orders
