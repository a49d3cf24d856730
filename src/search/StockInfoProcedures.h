#pragma once

#include "common/Money.h"
#include "data/RowSet.h"

#include <QString>

class Database;

// The look-ups about one product that the order-line entry, the grid hints and
// the product-information panel make.  Each runs in one read transaction with
// bound parameters only.
namespace Procedures {

// One product's facts for a customer, priced and with stock states exactly as
// ap_Liste shows them: LISTE_FIAT, NETMALIYET, KDVNETMALIYET (decimal text),
// STOK_DURUM, STOK_DURUM1, STOK_DURUM2 (status codes), TSTOKDURUM, STOK_ADI,
// BR1_PAYDA, KISIT (highest pocket discount, percent; 0 none), OLCU_BR1,
// BR2_PAYDA, IMG, UYARI (warning text, empty when none).  No row for an
// unknown code.
RowSet ap_StokBilgiGetir(Database &db, const QString &stokKodu, const QString &cariKod);

// The quantity of the product still to be delivered on the customer's open
// orders in the ERP (open customer-order lines, TBLSIPATRA): one row, one
// column, 0 when there is none.
RowSet ap_BekleyenSiparisMiktar(Database &db, const QString &stokKodu, const QString &cariKodu);

// The product's information text (BILGI); no row when it has none.
RowSet ap_GetStokBilgi(Database &db, const QString &stokKodu);

// What the supplier has of the product: one row with the explanation when
// the supplier reports stock (FABRIKA_STOK), no row otherwise.  A customer
// reads "Tedarikçi stoğunda mevcut."; a salesman also the supplier brand and
// what is still to come from open supplier orders.
RowSet ap_TedarikciStokAciklama(Database &db, const QString &stokKodu, bool plasiyermi);

// The quantity of the product in the baskets of all other customers: one row,
// the sum as text ("0" when none).
RowSet ap_StokDigerSepetMiktar(Database &db, const QString &stokKodu, const QString &cariKodu);

} // namespace Procedures

// The remaining look-ups, as plain values.
namespace StockInfo {

// The customer's basket row of the product: inckeyno, miktar, cep_isk,
// kayit_id, sp_not, OZELFIYAT; no row when it is not in the basket.
RowSet basketRow(Database &db, const QString &stokKodu, const QString &cariKodu);

// The information text of the product-information panel (TBLSTOKBIL.BILGI);
// empty when there is none.  The code is used as the store holds it: the
// store keeps Turkish letters as they are, so no code-page conversion is
// needed.
QString productNote(Database &db, const QString &stokKodu);

// First column of ap_GetStokBilgi as text ("" without a row).
QString informationText(Database &db, const QString &stokKodu);
// First column of ap_TedarikciStokAciklama as text ("" without a row).
QString supplierStockText(Database &db, const QString &stokKodu, bool plasiyermi);
// First column of ap_StokDigerSepetMiktar ("0" without a row).
QString otherBasketsQuantity(Database &db, const QString &stokKodu, const QString &cariKodu);

// The open supplier orders of the product (branch 0): "Siparis Tarihi:" +
// the latest order date + " " + the quantity still to come + " Adet"; empty
// when nothing is open.
QString supplierOrderText(Database &db, const QString &stokKodu);
// The open customer orders of the product (branch 0): "Müşteri Siparişi :" +
// the quantity + " Adet"; empty for a customer and when nothing is open.
QString customerOrderText(Database &db, const QString &stokKodu, bool customer);

// The latest exchange rate of a currency (TB_DOVIZ, lira per unit; the
// settings EuroID and DolarID name the currencies); 0 when there is none.
Money exchangeRate(Database &db, int dovizId);

} // namespace StockInfo
