#pragma once

#include <QString>

class Database;

// The search log: one TB_ARAMA row per executed search, with the summary of
// its criteria.
namespace SearchLog {

// The criteria as the panel shows them: texts as typed, descriptions of the
// chosen list entries.
struct Criteria
{
    QString hizliArama;   // quick-search text
    QString aracMarka;    // vehicle brand (the blank entry is a single space)
    QString aracModel;
    QString stokDurumu;   // description of the chosen status entry; empty for the blank one
    QString tedarikci;    // supplier brand
    QString anaGrup;      // description of the main group
    QString altGrup1;     // description of the sub-group
    QString altGrup2;     // description of the third-level group
    bool kampanya = false;
    bool yeni = false;
    QString muadil;       // equivalence key
    QString orjinalKodu;  // manufacturer code
    QString grupKodu;     // group code
};

// KISIT1: "[Label]->{text} " for every text that is not empty, in the order
// quick search, vehicle brand, model, stock status, supplier, main group,
// sub-group 1, sub-group 2, then "[Kampanya]->{x} " and "[Yeni]->{x} " for the
// ticked boxes, then equivalence key, manufacturer code, group code.
QString summary(const Criteria &criteria);

// KULLID: the customer code for a customer, the salesman code for a salesman.
QString userId(bool plasiyermi, const QString &cariKodu, const QString &plasiyerKodu);

struct Entry
{
    QString kullId;
    int terminalNo = 0;
    QString kisit1;
    int sonuc = 0;        // rows the search returned
    int aktifSure = 0;    // the active-time counter in whole minutes
};

// Writes the row (its time is the store's).
void insert(Database &db, const Entry &entry);

} // namespace SearchLog
