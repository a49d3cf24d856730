#pragma once

#include "data/RowSet.h"

#include <QString>

class Database;

namespace Procedures {

// The products of one equivalence group (TB_STOKSABIT.MUADILID) priced for a
// customer: IMG, STOK_KODU, STOK_ADI, MARKA, URETICI_KODU, br1_payda,
// br2_payda, STOKICON, STOK_DURUM, STOK_DURUM1, STOK_DURUM2, STOK_BAKIYE,
// STOK_BAKIYE1, STOK_BAKIYE2, NETMALIYET, KDVNETMALIYET, in stock-code order.
// The rows come from the search's own product rows (ProductRows), so prices,
// stock states and markers are those the search grid shows.  A key that is
// not a positive number finds nothing.  `isPlasiyer` changes nothing in the
// rows (the prices are always the customer's).  One read transaction.
RowSet ap_MuadilStok(Database &db, const QString &cariKod, const QString &muadilId, bool isPlasiyer);

} // namespace Procedures
