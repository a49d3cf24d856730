/*
 * Runs the lookups the order desk needs, each one read-only query with its values bound as
 * parameters. A lookup that can miss returns an empty optional when the query yields no row, and
 * otherwise reads only the first row. branches instead collects every distinct code in query order
 * and falls back to branch 0 when there is none.
 */
#include "orders/OrderDeskLookups.h"

#include "common/TextConvert.h"
#include "data/Database.h"

namespace OrderDeskLookups {

std::optional<QString> orderCustomer(Database &db, const QString &fisNo)
{
    // The number is trimmed before binding, and only a TBLSIPAMAS row with FTIRSIP '6' matches, so
    // another document with the same number gives no customer.
    const RowSet rows = db.readOnly(QStringLiteral("SELECT CARI_KODU FROM TBLSIPAMAS WHERE FATIRS_NO = :no AND FTIRSIP = '6'"),
                                    {{QStringLiteral("no"), fisNo.trimmed()}});
    if (rows.isEmpty())
        return std::nullopt;
    return rows.value(0, 0).toString();
}

std::optional<Customer> customer(Database &db, const QString &cariKod)
{
    // ISKOSUL is worked out in SQL so that a null and an empty condition code both give 0 and any
    // other code gives 1, which is read back as the bool.
    const RowSet rows = db.readOnly(QStringLiteral("SELECT CARI_KOD, PLASIYER_KODU, "
                                                   "CASE WHEN COALESCE(KOSUL_KODU, '') = '' THEN 0 ELSE 1 END AS ISKOSUL "
                                                   "FROM TB_CARISABIT WHERE CARI_KOD = :cari"),
                                    {{QStringLiteral("cari"), cariKod.trimmed()}});
    if (rows.isEmpty())
        return std::nullopt;
    return Customer{rows.value(0, 0).toString(), rows.value(0, 1).toString(), rows.value(0, 2).toInt() != 0};
}

std::optional<QString> brand(Database &db, const QString &typed)
{
    // The typed text is trimmed and upper-cased with turkishUpper before comparing; blank input
    // returns empty without touching the store.
    const QString wanted = turkishUpper(typed.trimmed());
    if (wanted.isEmpty())
        return std::nullopt;
    const RowSet rows = db.readOnly(QStringLiteral("SELECT MARKA FROM VW_MARKA WHERE MARKA = :marka"),
                                    {{QStringLiteral("marka"), wanted}});
    if (rows.isEmpty())
        return std::nullopt;
    return rows.value(0, 0).toString();
}

QList<int> branches(Database &db, bool manyBranches)
{
    const RowSet rows = db.readOnly(manyBranches
                                        ? QStringLiteral("SELECT SUBE_KODU FROM TB_SUBELER GROUP BY SUBE_KODU ORDER BY SUBE_KODU")
                                        : QStringLiteral("SELECT SUBE_KODU FROM TB_AYARLAR ORDER BY SUBE_KODU"));
    QList<int> out;
    // Codes are de-duplicated while the query's ascending order is kept; the settings query is not
    // grouped, so repeated rows there collapse here.
    for (int r = 0; r < rows.rowCount(); ++r)
        if (!out.contains(rows.value(r, 0).toInt()))
            out << rows.value(r, 0).toInt();
    // An empty result becomes the single branch 0, so a caller always has one branch to offer.
    if (out.isEmpty())
        out << 0;
    return out;
}

std::optional<std::array<QString, 14>> orderExtras(Database &erp, const QString &fatirsNo, const QString &cariKodu)
{
    const RowSet rows = erp.readOnly(QStringLiteral("SELECT ACIK1, ACIK2, ACIK3, ACIK4, ACIK5, ACIK6, ACIK7, ACIK8, ACIK9, "
                                                    "ACIK10, ACIK11, ACIK12, ACIK13, ACIK14 FROM TBLFATUEK "
                                                    "WHERE FATIRSNO = :no AND CKOD = :cari AND FKOD = '6'"),
                                     {{QStringLiteral("no"), fatirsNo}, {QStringLiteral("cari"), cariKodu}});
    if (rows.isEmpty())
        return std::nullopt;
    std::array<QString, 14> texts;
    // Columns 0 to 13 of the first row fill the array in order, so ACIK1 lands at index 0 and
    // ACIK14 at 13.
    for (int i = 0; i < 14; ++i)
        texts.at(std::size_t(i)) = rows.value(0, i).toString();
    return texts;
}

} // namespace OrderDeskLookups
