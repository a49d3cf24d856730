#pragma once

#include "common/Money.h"
#include "data/RowSet.h"
#include "search/CustomerPricing.h"

#include <QString>
#include <QVariantMap>

class Database;

// Who looks at the basket and which of its rows: the customer's whole basket
// ("Tüm Sepet", tumu true) or only the rows this user wrote ("Kullanıcı
// Sepeti": the same plasiyermi, plasiyer_kodu and terminal_no).
struct BasketView
{
    QString cariKodu;      // the current customer
    QString plasiyermi = QStringLiteral("H");
    QString plasiyerKodu;  // empty for a customer
    int terminalNo = 1;
    bool tumu = true;
};

// The four amounts ap_Sepet hands back, over the ticked rows of the view.
struct BasketTotals
{
    Money brutTutar; // @BRUTTUTAR: list price x quantity
    Money satirIsk;  // @SATIRISK: what the discount rates and campaigns take off
    Money toplamIsk; // @TOPLAMISK: every discount, pocket discounts and special prices included
    Money kdv;       // @KDV

    Money araToplam() const { return brutTutar - toplamIsk; }
    Money genelToplam() const { return brutTutar - toplamIsk + kdv; }

    // Counts one ticked line in: the one way the basket and the orders made
    // from it add up their lines.
    void add(const CustomerPricing::Line &line)
    {
        brutTutar += line.gross;
        satirIsk += line.rateDiscount;
        toplamIsk += line.discount();
        kdv += line.vat();
    }
};

struct BasketResult
{
    RowSet rows;
    BasketTotals totals;
};

// One line the order-line entry, the equivalents and follow-up windows or an
// order balance put into a customer's basket.
struct BasketLine
{
    QString cariKodu;
    QString stokKodu;
    Money miktar;
    QString plasiyermi = QStringLiteral("H");
    QString plasiyerKodu;
    int terminalNo = 1;
    Money cepIsk;    // percent
    QString kayitId; // the customer code for a customer, else the salesman code
    QString spNot;
    Money ozelFiyat;
};

namespace Procedures {

// The rows of the view in the order they were put in, priced for the
// customer by the search's pricing (CustomerPricing), with the columns
// sp_onay, stok_kodu, STOK_ADI, IMG, sp_not, sepet_kayit, uretici_kodu,
// kayit_zamani, marka, muadil (number of other products in the equivalence
// group), muadil_kod, miktar, stok_durum, stok_durum1 ... stok_durum3,
// TSTOKDURUM, STOK_BAKIYE, STOK_BAKIYE1 ... STOK_BAKIYE3, olcu_br1,
// Liste_fiat, ORAN1 ... ORAN7, cep_isk, OZELFIYAT, NETMALIYET, KDVNETMALIYET,
// NETTOPLAM, KDVLINETTOPLAM, raf_kodu, KAMPANYA, RENK1, INCKEYNO, KDV_ORANI,
// br1_payda, br2_payda, plasiyermi, plasiyer_kodu, terminal_no.  Amounts are
// decimal text (Money::toVariant).  A row whose product has left the catalogue
// keeps its quantity and costs 0.  The totals cover the ticked rows (sp_onay 1).
// One read transaction.
BasketResult ap_Sepet(Database &db, const BasketView &view);

// Deletes the rows of the view; the number of rows deleted.
int ap_SepetDelete(Database &db, const BasketView &view);

// Deletes one row of the customer's basket by its key; 0 when the customer
// has no such row.
int ap_SepetDeleteID(Database &db, qint64 key, const QString &cariKodu);

} // namespace Procedures

namespace Basket {

// Whether a basket row can become an order line: its product is in the
// catalogue with a list price above 0.  A row that cannot stays in the basket
// and counts in none of its totals, special price or not.
inline bool orderable(bool productKnown, Money listPrice)
{
    return productKnown && listPrice > Money();
}

// The rows of the view in TB_SEPET as an SQL condition over the columns with
// the given prefix ("" or "b."); the values go into `params` (names v_...).
QString viewCondition(const BasketView &view, const QString &prefix, QVariantMap &params);

// Ticks (1) or unticks (0) every row of the view; the number of rows changed.
int setTicks(Database &db, const BasketView &view, bool onay);
// Ticks or unticks one row of the customer's basket.
int setRowTick(Database &db, qint64 key, const QString &cariKodu, bool onay);

// Writes the customer's row of the product in one statement: a new row, or
// the existing one with every value of the line (quantity, pocket discount,
// writer, note, special price), so that two terminals writing the same
// product at the same moment leave one row with the last line written.
// Throws std::invalid_argument for a line no window would let through (see
// checkLine).
void saveLine(Database &db, const BasketLine &line);

// An order balance back into the basket: the operation log row (IPTAL, "A",
// "Sepete eklendi.") and the basket row (note "Sipariş Bakiyeden", no pocket
// discount or special price, whatever the line says), in one transaction.  False, with nothing written, when the product is already in
// the customer's basket, whoever put it there.
bool addOrderBalance(Database &db, const BasketLine &line, const QString &siparisNo);

// Empty when the line may be written, else why not: no customer or product,
// a quantity of 0 or less or above 1,000,000, a pocket discount outside
// 0-100, a negative special price, a note over 35 characters.
QString checkLine(const BasketLine &line);

inline constexpr int MaxNote = 35;
inline constexpr qint64 MaxQuantity = 1000000;

// The end of an INSERT INTO TB_SEPET that adds the quantity to the row the
// customer's basket already has for the product, capped at MaxQuantity, in
// the same statement (so a row another terminal writes meanwhile is added
// to, never doubled).  The statement binds :most1 and :most2 to
// addedQuantityCap().
inline const QString AddToExistingRow = QStringLiteral(
    " ON CONFLICT (cari_kodu, stok_kodu) DO UPDATE SET miktar = CASE WHEN TB_SEPET.miktar + "
    "excluded.miktar > :most1 THEN :most2 ELSE TB_SEPET.miktar + excluded.miktar END");
QVariantMap addedQuantityCap();

} // namespace Basket
