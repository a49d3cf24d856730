#pragma once

#include "data/RowSet.h"

#include <QString>

class Database;

// The open customer order lines of the ERP that can still be closed or
// delivered: open (STHAR_HTUR 'H'), of an order that is neither updated away
// (UPDATE_KODU 'Y') nor of type 1 or 3, with something left to deliver, not
// marked 'P' (C_YEDEK6), of the branch.  Read on the company store, where the
// ERP keeps them.
//
// Every listing has the same columns: the order line's own (INCKEYNO,
// STOK_KODU, FISNO, STRA_SIPKONT, STHAR_ACIKLAMA, STHAR_CARIKOD, STHAR_TARIH,
// STHAR_TESTAR, STHAR_GCMIK, STHAR_BF, STHAR_NF, STHAR_SATISK2,
// STRA_SATISK3 to STRA_SATISK6, DEPO_KODU, KOSULKODU, EKALAN1, VADE_TARIHI,
// STHAR_ODEGUN, SUBE_KODU), SIPDURUM ("Açık"), STHAR_SATISK1 (the first
// discount rate), the order's TIPI, KOD2, ACIKLAMA (the order request it
// came from), FATIRS_NO and CARI_KODU, the product's STOK_ADI and MARKA,
// TESLIMMIK (delivered), KALANMIK (still open), BAKIYE (the stock of the
// line's warehouse), KESILECEKMIK (what a delivery note can deliver now: the
// smaller of KALANMIK and the stock, never below 0), NETTUTAR (KALANMIK x
// net price, two decimals) and INC_KEY_NO (the order balance log's
// operation, null unless the listing is restricted to the log).
namespace OpenOrderLines {

// The order closing lists by order and line number; the merging lists the
// newest first.
enum class Order { ByDocument, NewestFirst };

// The lines of one ERP order.
RowSet byNumber(Database &erp, int branch, const QString &fisNo, Order order);
// The lines of every open order of one customer.
RowSet byCustomer(Database &erp, int branch, const QString &cariKod, Order order);
// The lines of a customer whose remaining quantity has an open operation
// `islem` ("IPTAL" or "SEVK") in the order balance log of the application
// store: one row per line and operation, with INC_KEY_NO.
RowSet byCustomerInLog(Database &erp, Database &app, int branch, const QString &cariKod, const QString &islem,
                       Order order);
// The lines of one supplier brand.
RowSet byBrand(Database &erp, int branch, const QString &marka, Order order);

} // namespace OpenOrderLines
