#pragma once

#include "data/Backend.h"
#include "data/CustomerRestriction.h"
#include "data/RowSet.h"
#include "lookup/SqlStatement.h"

#include <QString>

class Database;

// The list of the quick customer panel: which customers it shows.
enum class HizliCariMode {
    All,    // "Tümü"
    Basket, // "Sepet": customers with a basket line
    Online, // "Online": customers with a program running now
    Search, // "Ara": code followed by name contains the search text
};

struct HizliCariQuery
{
    HizliCariMode mode = HizliCariMode::All;
    // Search mode only; an empty text adds no condition.
    QString searchText;
    // The salesman's customers (PLASIYER_KODU / GRUBU).
    CustomerRestrictions restrictions;
};

namespace CustomerLists {

// CARI_KOD, CARI_ISIM, KOSUL_KODU, BAKIYE and GECIKME from VW_CARIBAKIYE with
// the mode's condition and the restrictions, ORDER BY CARI_KOD.  GECIKME (the
// overdue amount) is 0 until the aging of the account movements exists.
SqlStatement hizliCariStatement(Backend backend, const HizliCariQuery &query);
RowSet hizliCari(Database &db, const HizliCariQuery &query);

// Whether the firm of the group key has more than one account in VW_CARI.  An
// empty key never counts (no statement runs).
bool ayniCariVar(Database &db, const QString &key);

} // namespace CustomerLists
