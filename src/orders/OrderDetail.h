#pragma once

#include "common/Money.h"
#include "data/RowSet.h"

#include <QString>

#include <array>
#include <stdexcept>

class Database;

// What the office does to one waiting order request before it goes to the
// ERP: the customer's balance and the order's grade, line changes and
// deletions with the header totals worked out again, header edits, the
// accounting approval and the rejection.  Every write is one transaction
// (a savepoint inside the caller's) that first holds the request through
// OrderState::holdForChange: a request that is transferred, rejected,
// missing or locked throws Refused with the reason and nothing is written.
// Store errors throw DbError.
namespace OrderDetail {

// The customer's debit and credit in the ERP's movements (TBLCAHAR) and the
// balance without its sign: |debit - credit|.  All 0 without movements.
struct Balance
{
    Money borc;
    Money alacak;
    Money bakiye;
};

// The header totals after a line changed.  A line's price is its unit price
// netfiyat (what the customer confirmed; its rates only describe how the
// gross price came down to it), and the line comes to what the basket and the
// order writer make of it (CustomerPricing::line): gross = brutfiyat x miktar,
// total = netfiyat x miktar and its VAT, each rounded to the kurus.  With G
// the product of (1 - general rate / 100) over the three general rates, and
// the sums over the lines of the order and its customer:
//   brutToplam  = sum gross
//   iskonto     = brutToplam - G x sum total
//   kdv         = G x sum VAT
//   genelToplam = G x (sum total + sum VAT)
// and with X = sum total, the line discounts taken off:
//   genelIsk1t = rate1 / 100 x X
//   genelIsk2t = rate2 / 100 x (X - genelIsk1t)
//   genelIsk3t = rate3 / 100 x (X - genelIsk1t - genelIsk2t)
// each rounded once to four decimals (half away from zero).  Without general
// rates the header is exactly the sum of the lines, as the order wrote it.
struct Totals
{
    Money brutToplam;
    Money iskonto;
    Money kdv;
    Money genelToplam;
    Money genelIsk1t;
    Money genelIsk2t;
    Money genelIsk3t;
};

// A changed line: its key, the quantity and the six discount rates.
struct LineChange
{
    qint64 inckeyno = 0;
    Money miktar;
    std::array<Money, 6> isk{};
};

// The header fields the dialog lets the office edit.
struct HeaderEdits
{
    QString siparisNot;
    QString sevkTipi;
    QString sevkFirma;
    int subeKodu = 0;
    int depoKodu = 0;
};

// A change refused before anything was written; what() and message() say
// why, in words for the user.
class Refused : public std::invalid_argument
{
public:
    explicit Refused(const QString &message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

inline const QString QuantityRefused = QStringLiteral("Miktar sıfırdan büyük olmalıdır.");
inline const QString DiscountRefused = QStringLiteral("İskonto oranları 0 ile 100 arasında olmalıdır.");

Balance balance(Database &db, const QString &cariKod);

// The order's profitability grade "A" (best) to "H" from the margin
// m = (net - purchase) x 100 / net, where net is the sum of netfiyat x miktar
// and purchase the sum of TB_STOKSABIT.alis_fiat1 x miktar over the lines
// whose product is in TB_STOKSABIT: m <= 0 "H", up to 5 "G", up to 10 "F",
// up to 15 "E", up to 20 "D", up to 25 "C", up to 30 "B", above 30 "A".  The
// margin is compared exactly, so 5 is "G" and 5.01 "F".  An order whose net
// total is 0 (no lines, or only free ones) has no margin: its grade is empty.
QString grade(Database &db, qint64 siparisNo);

// Works out the header totals from the lines of the order and its customer
// (see Totals) and writes them into the header.
Totals recalculate(Database &db, qint64 siparisNo);

// Deletes the line of the order and writes the totals again, in one
// transaction.  False when the order has no such line (nothing written).
bool deleteLine(Database &db, qint64 siparisNo, qint64 inckeyno);

// Writes the quantity and the rates of the line, its totals and the header
// totals, in one transaction.  The unit price stays as it is unless a rate
// changed; then it is brutfiyat less each rate in turn (four decimals).  A
// quantity of 0 or less throws Refused(QuantityRefused), a changed rate below
// 0 or above 100 Refused(DiscountRefused); nothing is written then.  A rate
// left as it was stands whatever it is (the last rate of a line priced at a
// special price may be a markup below 0).  False when the order has no such
// line.
bool changeLine(Database &db, qint64 siparisNo, const LineChange &change);

// Writes the edited header fields.  A note longer than 280 characters is cut
// to its first 280 (as the order was written from the basket), the shipping
// type to 10 and the shipping text to 100; quotes and every other character
// are stored as they are.
void saveHeader(Database &db, qint64 siparisNo, const HeaderEdits &edits);

// Gives the accounting approval (muhasebe_onay 'E', onaylayan) to an order
// not yet approved; false, with nothing written, when it was approved
// already.
bool approve(Database &db, qint64 siparisNo, const QString &onaylayan);

// Rejects the order request (onaylanmis 'S', ONAYLAYAN, ONAY_TARIH now) while
// it still waits ('H' or a failed transfer 'X').
bool reject(Database &db, qint64 siparisNo, const QString &onaylayan);

} // namespace OrderDetail

namespace Procedures {

// ap_GetPlasiyer: the salesmen a transferred order may be booked to, as
// PLASIYER_KODU (their ERP salesman code) and PLASIYER_ACIKLAMA (the name),
// ordered by code: active salesmen of tb_plasiyer with an ERP code.
RowSet ap_GetPlasiyer(Database &db);

} // namespace Procedures
