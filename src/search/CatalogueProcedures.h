#pragma once

#include "data/RowSet.h"

#include <QString>

class Database;

// The catalogue list and the OEM numbers of a product.  Each runs in one read
// transaction with bound parameters only.
namespace Procedures {

// The catalogues to show: katalogisim (the name in the list) and
// katalogadres (the web address it opens), by their order number, then by
// name.  Catalogues switched off (AKTIF = 0) are left out.
RowSet ap_KatalogListesi(Database &db);

// The OEM numbers of a product: BILGI, the maker followed by the number
// ("FORD 1 234 567"; the number alone when the maker is not known), in the
// order they were recorded.  The code may come as the store holds it or with
// its Turkish letters in the ERP's form (TurkceKarakterCevir): the store
// keeps Turkish letters as they are, so both forms find the product.
RowSet ap_GetStokOEM(Database &db, const QString &stokKodu);

} // namespace Procedures
