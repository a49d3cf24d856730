#pragma once

#include "data/Backend.h"
#include "data/CustomerRestriction.h"
#include "data/RowSet.h"
#include "lookup/SqlStatement.h"

#include <QDate>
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
    // GECIKME counts the open amounts more than this many days past due
    // (the server setting Vade_GecmisGun), aged on `today` (invalid: the
    // current date).
    int vadeGun = 0;
    QDate today;
};

namespace CustomerLists {

// CARI_KOD, CARI_ISIM, KOSUL_KODU and BAKIYE from VW_CARIBAKIYE with the
// mode's condition and the restrictions, ORDER BY CARI_KOD.
SqlStatement hizliCariStatement(Backend backend, const HizliCariQuery &query);
// The statement's rows with GECIKME, the overdue amount of the aging
// (AgingStore::overdueAmounts over the horizon Aging::HorizonDays), computed
// for all listed customers at once.
RowSet hizliCari(Database &db, const HizliCariQuery &query);

// Whether the firm of the group key has more than one account in VW_CARI.  An
// empty key never counts (no statement runs).
bool ayniCariVar(Database &db, const QString &key);

} // namespace CustomerLists
