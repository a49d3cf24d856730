#pragma once

#include "data/RowSet.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Database;

// One fiscal year of TB_STOKTABLO: SIRKET is the key the movement lists
// take, YIL the text shown.
struct FiscalYear
{
    QString sirket;
    QString yil;
    bool operator==(const FiscalYear &) const = default;
};

// The look-ups of the stock movement windows.  Each is one read transaction.
namespace StockMovements {

// The customer list of the customer-based movements: the codes of the
// customers of group `ayniCari` (VW_CARI.AYNICARI), in code order; only
// `ownCode` when the group is empty or has no customer.
QStringList customerCodes(Database &db, const QString &ayniCari, const QString &ownCode);

// The fiscal years, newest first.
QList<FiscalYear> fiscalYears(Database &db);

// TB_STOKSABIT.ONCEKI_KOD of the product, trimmed; empty when there is none.
QString previousCode(Database &db, const QString &stokKodu);

} // namespace StockMovements

// The movement lines of a product in one fiscal year, from TBLSTHAR, in date
// order (then in the order they were written).  The columns, the same for
// both procedures:
//   STHAR_TARIH, FISNO, STHAR_HTUR, STHAR_NF, KDVLI (net price with VAT, two
//   decimals), STHAR_DOVTIP, STHAR_DOVFIAT, SUBE_KODU, DEPO_KODU,
//   CLC_GIRIS_MIK, CLC_CIKIS_MIK (the quantity on the side of its direction,
//   0 on the other), tutar (gross price x quantity), iskonto_yapilmis_tutar
//   (net price x quantity), kdv_tutar (its VAT), each two decimals,
//   YBAKIYE (the running balance: what came in less what went out, starting
//   from the balance of the same lines before the year), BAKIYE (the line's
//   own in less out, whose sum is the year's change), ACIKLAMA (the name of
//   the line's customer or supplier, its code when it has no card),
//   STHAR_GCKOD ("G" in, "C" out), and for the detail window STHAR_BF,
//   STHAR_KDV, PLASIYER_KODU, STHAR_ACIKLAMA, IRSALIYE_NO, IRSALIYE_TARIH,
//   STHAR_SATISK1 (the first discount in percent; the ERP keeps it as
//   rate / 100000), STHAR_SATISK2, STRA_SATISK3 ... STRA_SATISK6,
//   STHAR_MALFISK, STHAR_ODEGUN, S_YEDEK2.
// Amounts and quantities are decimal text (Money::toVariant).
// `yil` is the SIRKET key of TB_STOKTABLO; an unknown key lists nothing.
// A salesman code lists the lines of that salesman and the lines without a
// salesman (purchases, stock documents); no code lists every line.
namespace Procedures {

// The product's lines with one customer (STHAR_ACIKLAMA).
RowSet ap_GetCariStokHareket(Database &db, const QString &stokKodu, const QString &cariKod, const QString &yil,
                             const std::optional<QString> &plasiyerKodu);

// All of the product's lines; `subeKodu` 0 is every branch, another value
// that branch only.
RowSet ap_GetStokHareket(Database &db, const QString &stokKodu, int subeKodu, const QString &yil,
                         const std::optional<QString> &plasiyerKodu);

} // namespace Procedures
