#pragma once

#include "data/RowFeed.h"
#include "data/RowSet.h"

#include <QString>

#include <memory>

class Database;

// The fourteen parameters of ap_Liste and ap_ListeNew, in call order.  The
// caller fills them from the criteria panel and the session; nothing is read
// from a global.
struct SearchParameters
{
    QString METIN;        // quick-search text
    QString MARKA;        // supplier brand
    QString CARIKOD;      // the current customer (prices, basket marker)
    QString ANAGRUP;      // main-group value followed by "%", or empty
    QString ALTGRUP1;     // sub-group value, or empty
    QString ALTGRUP2;     // third-level group value, or empty
    QString ARACMARKA;    // vehicle brand (a single blank: none)
    QString ARACMODEL;    // vehicle model
    QString MUADIL;       // equivalence group key
    QString TAMAMLAYICI;  // stock codes as " ('A1','B2')", quotes doubled inside
    QString STOKDURUM;    // "S1" ... "S8"; a single blank or empty: any
    bool KMP = false;     // campaign products only
    bool YENI = false;    // new products only
    bool ISPLASIYER = false; // a salesman or staff user searches
};

// The product search and its list loaders.  Each runs in one read transaction
// with bound parameters only; identifiers come from fixed texts.
//
// How the criteria match:
//  - METIN: the normalised text (SearchKey) is looked for anywhere in the
//    normalised stock code, name, manufacturer code and OEM codes, through the
//    text index; a text of one or two characters is a prefix of the stock code
//    or of the manufacturer code instead.  A text that keeps no letter or
//    digit (blanks, quotes, %, _, backslashes, emoji) finds nothing, and so
//    does one longer than any indexed text.  An empty text is no criterion.
//  - MARKA, ARACMARKA, ARACMODEL, ALTGRUP1, ALTGRUP2: equal to the value
//    (surrounding blanks ignored; blank: no criterion).  A model without a
//    brand matches that model name of any brand.
//  - ANAGRUP: the value before the final "%" is a prefix of the main group
//    code (any other "%" or "_" counts as itself).
//  - MUADIL: the products of that equivalence group (a key that is not a
//    positive number finds nothing).
//  - TAMAMLAYICI: the products listed (a text with no code in it finds nothing).
//  - STOKDURUM: the main-warehouse status of StockStatus ("S1" 1VAR, "S2"
//    2KRT, "S3" 3YOL, "S4" 4SU, "S5" 5YOK, "S6" 3ARA, "S7" 3MAL, "S8" 3TOP);
//    an unknown value finds nothing.
//  - KMP, YENI: campaign (KAMPANYA <> 0, but not a net-price campaign without
//    a price) or new (YENI_URUN <> 0) products.
//  - ISPLASIYER: changes nothing in the rows; the prices are always those of
//    CARIKOD.
// Criteria combine with AND.  Without any criterion the search finds nothing
// (the caller's minimum-criteria rule stops such a search before; this keeps
// a stray call from reading the whole catalogue).
//
// The rows come in stock-code order with the columns of ProductRows::columns:
// IMG, stok_kodu, stok_adi, STOKNOT, uretici_kodu, Marka, ACIKLAMA, ACIKLAMA1,
// ACIKLAMA2, STOKICON ("3" in this customer's basket, "4" in other baskets,
// "34" both), arac_marka, muadil (0 none, 1 an equivalent has stock, 2 none
// has), muadil_kod, tamamlayici, KMP_ACIKLAMA, olcu_br1, br1_payda, br2_payda,
// stok_durum, stok_durum1, stok_durum2, stok_durum3 (warehouses 1 to 4),
// TSTOKDURUM, GIRISMIK, CIKISMIK, stok_bakiye ... stok_bakiye3, KAMPANYA,
// KAMPANYA_FIAT, DOV_FIAT, DOVIZ_ACIKLAMA, LISTE_FIAT, STOKPUAN, STOKPUANDEGER,
// oran1 ... oran4, ORAN5 ... ORAN7, netmaliyet, KDVNETMALIYET, sizin_fiat,
// ISKFIAT, raf_kodu, RENK1, KDV_ORANI, KISIT, UYARI; ap_ListeNew adds STOK_IMG
// after IMG.  Amounts, rates and quantities are decimal text with four places
// ("1234.5000", Money::toVariant); prices follow CustomerPricing, the status
// codes StockStatus.
//
// Before it searches, the procedure brings the text index up to date
// (SearchIndex::update: nothing to do unless the product master changed).
namespace Procedures {

RowSet ap_Liste(Database &db, const SearchParameters &p);
RowSet ap_ListeNew(Database &db, const SearchParameters &p);
// The same search (ap_ListeNew with `catalogue`) with its rows in parts: the
// matching products are found now, so remaining() is the row count at once;
// each part is read and priced when asked for (ProductRows::open).  A large
// result shows its first part long before the whole is read.
std::unique_ptr<RowFeed> ap_ListeFeed(Database &db, const SearchParameters &p, bool catalogue);
// The rows of a search result's first part: more than a screen holds, few
// enough to read at once.
inline constexpr int ListeFirstRows = 250;

// The main product groups: GRUP_KODU (value), ACIKLAMA (description), by code.
RowSet ap_AnaKategori(Database &db);
// The sub-groups whose main group starts with `kod` before its final "%":
// KOD_1 (value), ACIKLAMA (description), by code.
RowSet ap_AltKategori(Database &db, const QString &kod);
// The vehicle brands: ARAC_MARKA, by name.
RowSet ap_AracMarka(Database &db);
// The models of one vehicle brand: ARAC_MODEL, by name.
RowSet ap_AracModel(Database &db, const QString &marka);
// The supplier brands: MARKA, by name.
RowSet ap_Marka(Database &db);

// The product search of the equivalence-group maintenance: METIN as in
// ap_Liste (the word list included), MARKA the supplier brand (empty: any),
// MUADILID the group key as text (empty: any; not a positive number: none).
// Without any criterion it finds nothing.  At most HizliStokLimit rows, in
// stock-code order, with IMG (1 when the product has a picture), STOK_KODU,
// STOK_ADI, URETICI_KODU, STOK_BAKIYE (main warehouse), SATIS1 (list price),
// MUADIL_KOD (the group key, 0 none), MARKA, GRUP_KODU, KOD_1 ... KOD_5,
// KULL1S ... KULL8S.
inline constexpr int HizliStokLimit = 1000;
RowSet ap_HizliStok(Database &db, const QString &metin, const QString &marka, const QString &muadilId);

} // namespace Procedures

namespace SearchProceduresDetail {

// The stock codes of a TAMAMLAYICI text: every quoted code of " ('A1','B2')"
// (doubled quotes inside stand for one), or, when it holds no quote, the text
// itself without surrounding parentheses.  Codes are trimmed; empty ones are
// left out.
QStringList complementCodes(const QString &text);

// The TAMAMLAYICI text of some stock codes, the reverse of complementCodes:
// " ('A1','B2')", each code in single quotes with a quote inside doubled.
// Codes keep their letters as the store holds them.  Empty for no codes.
QString complementText(const QStringList &codes);

} // namespace SearchProceduresDetail
