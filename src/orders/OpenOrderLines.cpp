/*
 * Lists a branch's open ERP order lines for the back-office windows, each with the quantity it can
 * deliver now. Every listing is one fixed select over the order lines, their order head, the
 * product card and the warehouse balance, and each variant appends its own condition and ordering.
 * The log listing also reads the application store's balance log. It repeats each line once per
 * open log operation of its product and order, with INC_KEY_NO filled in.
 */
#include "orders/OpenOrderLines.h"

#include "data/Database.h"

#include <QHash>

#include <algorithm>

namespace {

// The select list and joins of every listing, then its open-line
// conditions; a variant adds its one condition and the order.
const char *const Select =
    "SELECT CASE WHEN t.STHAR_HTUR = 'K' THEN 'Kapalı' WHEN t.STHAR_HTUR = 'H' THEN 'Açık' END AS SIPDURUM, "
    "t.INCKEYNO AS INCKEYNO, t.STOK_KODU AS STOK_KODU, t.FISNO AS FISNO, t.STRA_SIPKONT AS STRA_SIPKONT, "
    "t.STHAR_ACIKLAMA AS STHAR_ACIKLAMA, t.STHAR_CARIKOD AS STHAR_CARIKOD, t.STHAR_TARIH AS STHAR_TARIH, "
    "t.STHAR_TESTAR AS STHAR_TESTAR, t.STHAR_GCMIK AS STHAR_GCMIK, t.STHAR_BF AS STHAR_BF, t.STHAR_NF AS STHAR_NF, "
    "t.STHAR_SATISK * 100000 AS STHAR_SATISK1, t.STHAR_SATISK2 AS STHAR_SATISK2, t.STRA_SATISK3 AS STRA_SATISK3, "
    "t.STRA_SATISK4 AS STRA_SATISK4, t.STRA_SATISK5 AS STRA_SATISK5, t.STRA_SATISK6 AS STRA_SATISK6, "
    "t.DEPO_KODU AS DEPO_KODU, t.KOSULKODU AS KOSULKODU, t.EKALAN1 AS EKALAN1, t.VADE_TARIHI AS VADE_TARIHI, "
    "t.STHAR_ODEGUN AS STHAR_ODEGUN, t.SUBE_KODU AS SUBE_KODU, m.TIPI AS TIPI, m.KOD2 AS KOD2, "
    "m.ACIKLAMA AS ACIKLAMA, m.FATIRS_NO AS FATIRS_NO, m.CARI_KODU AS CARI_KODU, s.STOK_ADI AS STOK_ADI, "
    "s.MARKA AS MARKA, t.FIRMA_DOVTUT AS TESLIMMIK, t.STHAR_GCMIK - t.FIRMA_DOVTUT AS KALANMIK, "
    "COALESCE(d.BAKIYE, 0) AS BAKIYE, "
    "CASE WHEN COALESCE(d.BAKIYE, 0) <= 0 OR t.STHAR_GCMIK <= t.FIRMA_DOVTUT THEN 0 "
    "WHEN t.STHAR_GCMIK - t.FIRMA_DOVTUT > d.BAKIYE THEN d.BAKIYE "
    "ELSE t.STHAR_GCMIK - t.FIRMA_DOVTUT END AS KESILECEKMIK, "
    "ROUND((t.STHAR_GCMIK - t.FIRMA_DOVTUT) * t.STHAR_NF, 2) AS NETTUTAR, "
    "CAST(NULL AS INTEGER) AS INC_KEY_NO "
    "FROM TBLSIPATRA t "
    "JOIN TBLSIPAMAS m ON m.FATIRS_NO = t.FISNO AND m.FTIRSIP = t.STHAR_FTIRSIP AND m.CARI_KODU = t.STHAR_ACIKLAMA "
    "JOIN TBLSTSABIT s ON s.STOK_KODU = t.STOK_KODU "
    "LEFT JOIN TBLSTOKDEPO d ON d.STOK_KODU = t.STOK_KODU AND d.DEPO_KODU = t.DEPO_KODU "
    "WHERE t.SUBE_KODU = :sube AND t.STHAR_HTUR = 'H' AND COALESCE(m.UPDATE_KODU, '') <> 'Y' "
    "AND m.TIPI <> 1 AND m.TIPI <> 3 AND t.STHAR_GCKOD = 'C' AND t.STHAR_FTIRSIP = '6' "
    "AND (((t.STHAR_GCMIK > t.FIRMA_DOVTUT OR t.STHAR_MALFISK <> t.FIRMA_DOVMAL) AND t.L_YEDEK9 <> -1) "
    "OR ((t.STHAR_GCMIK2 <> t.FIRMA_DOVTUT OR t.KKMALF <> t.FIRMA_DOVMAL) AND t.L_YEDEK9 = -1)) "
    "AND COALESCE(t.C_YEDEK6, '') <> 'P' AND ";

QString orderBy(OpenOrderLines::Order order)
{
    // ByDocument follows each order's line sequence. Otherwise the newest line date comes first,
    // and on ties the larger key.
    return order == OpenOrderLines::Order::ByDocument ? QStringLiteral(" ORDER BY t.FISNO, t.STRA_SIPKONT")
                                                      : QStringLiteral(" ORDER BY t.STHAR_TARIH DESC, t.INCKEYNO DESC");
}

RowSet list(Database &erp, const QString &condition, QVariantMap params, int branch, OpenOrderLines::Order order)
{
    // params is taken by value, so adding the branch leaves the caller's map unchanged.
    params.insert(QStringLiteral("sube"), branch);
    // The condition lands right after the select's trailing "AND ", so it must be a complete
    // condition. KESILECEKMIK there is the open remainder (ordered minus delivered) capped at the
    // warehouse balance, and it is 0 when either is used up. For example, ordered 10 and delivered
    // 4 with balance 3 gives 3, and with balance 8 gives 6.
    return erp.readOnly(QString::fromUtf8(Select) + condition + orderBy(order), params);
}

} // namespace

namespace OpenOrderLines {

RowSet byNumber(Database &erp, int branch, const QString &fisNo, Order order)
{
    return list(erp, QStringLiteral("t.FISNO = :fisno"), {{QStringLiteral("fisno"), fisNo}}, branch, order);
}

RowSet byCustomer(Database &erp, int branch, const QString &cariKod, Order order)
{
    // The line's account names the customer as the order's does; said of
    // both so that either index serves.
    return list(erp, QStringLiteral("t.STHAR_ACIKLAMA = :cari AND m.CARI_KODU = :cari AND t.STHAR_CARIKOD = :cari"),
                {{QStringLiteral("cari"), cariKod}}, branch, order);
}

RowSet byCustomerInLog(Database &erp, Database &app, int branch, const QString &cariKod, const QString &islem,
                       Order order)
{
    // The log lives in the application store, the lines in the company
    // store (which may be another database): they meet here.
    const RowSet log = app.readOnly(QStringLiteral("SELECT inc_key_no, stok_kodu, siparis_no FROM TB_SIPARISBAKIYEISLEM "
                                                   "WHERE cari_kod = :cari AND islem = :islem AND durum = 'A' "
                                                   "ORDER BY inc_key_no"),
                                    {{QStringLiteral("cari"), cariKod}, {QStringLiteral("islem"), islem}});
    const RowSet lines = byCustomer(erp, branch, cariKod, order);
    RowSet out(lines.columns());
    // With no open log operation the result is an empty listing that still has the usual columns.
    if (log.isEmpty())
        return out;
    // Log keys are grouped by stock code and order number, joined with QChar(0) so that different
    // pairs cannot run together.
    QMultiHash<QString, qint64> keys;
    for (int r = 0; r < log.rowCount(); ++r)
        keys.insert(log.value(r, 1).toString() + QChar(0) + log.value(r, 2).toString(), log.value(r, 0).toLongLong());
    const int stok = lines.columnIndex(QStringLiteral("STOK_KODU"));
    const int fis = lines.columnIndex(QStringLiteral("FISNO"));
    const int key = lines.columnIndex(QStringLiteral("INC_KEY_NO"));
    for (int r = 0; r < lines.rowCount(); ++r) {
        // Each line appears once per matching log operation, in ascending key order, with
        // INC_KEY_NO set. For example, log keys 12 and 8 for one line give two rows, 8 first and
        // then 12. Lines with no matching operation are left out.
        QList<qint64> found = keys.values(lines.value(r, stok).toString() + QChar(0) + lines.value(r, fis).toString());
        std::sort(found.begin(), found.end());
        for (qint64 k : found) {
            RowSet::Row row = lines.row(r);
            row[key] = k;
            out.addRow(std::move(row));
        }
    }
    return out;
}

RowSet byBrand(Database &erp, int branch, const QString &marka, Order order)
{
    // The brand's products first: the plan then starts from the few lines
    // of those products instead of every open line.
    return list(erp,
                QStringLiteral("t.STOK_KODU IN (SELECT STOK_KODU FROM TBLSTSABIT WHERE MARKA = :marka) "
                               "AND s.MARKA = :marka"),
                {{QStringLiteral("marka"), marka}}, branch, order);
}

} // namespace OpenOrderLines
