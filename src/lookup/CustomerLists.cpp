#include "lookup/CustomerLists.h"

#include "data/Database.h"
#include "data/procedures/Sessions.h"
#include "lookup/RehberSearch.h"

namespace CustomerLists {

SqlStatement hizliCariStatement(Backend backend, const HizliCariQuery &query)
{
    SqlStatement out;
    // The overdue amount comes from the aging of the account movements, which
    // the store does not hold yet: 0 until then.
    out.sql = QStringLiteral("SELECT CARI_KOD, CARI_ISIM, KOSUL_KODU, BAKIYE, CAST(0 AS NUMERIC(18,4)) AS GECIKME "
                             "FROM VW_CARIBAKIYE WHERE 1=1");
    switch (query.mode) {
    case HizliCariMode::All:
        break;
    case HizliCariMode::Basket:
        out.sql += QStringLiteral(" AND CARI_KOD IN (SELECT CARI_KODU FROM TB_SEPET)");
        break;
    case HizliCariMode::Online:
        out.sql += QStringLiteral(" AND ") + Sessions::onlineCondition(backend, QStringLiteral("CARI_KOD"));
        out.params.insert(QStringLiteral("online_since"), Sessions::onlineSince());
        break;
    case HizliCariMode::Search:
        if (!query.searchText.isEmpty()) {
            out.sql += RehberSearch::foldedLikeCondition(QStringLiteral("CARI_KOD || CARI_ISIM"), QStringLiteral("ara"));
            out.params.insert(QStringLiteral("ara"), RehberSearch::containsPattern(query.searchText));
        }
        break;
    }
    out.sql += customerRestrictionCondition(query.restrictions, QStringLiteral("PLASIYER_KODU"),
                                            QStringLiteral("GRUBU"), out.params);
    out.sql += QStringLiteral(" ORDER BY CARI_KOD");
    return out;
}

RowSet hizliCari(Database &db, const HizliCariQuery &query)
{
    const SqlStatement s = hizliCariStatement(db.backend(), query);
    return db.query(s.sql, s.params);
}

bool ayniCariVar(Database &db, const QString &key)
{
    if (key.isEmpty())
        return false;
    const QVariant count = db.scalar(
        QStringLiteral("SELECT COUNT(*) FROM VW_CARI WHERE AYNICARI <> '' AND AYNICARI = :aynikod"),
        {{QStringLiteral("aynikod"), key}});
    return count.toLongLong() > 1;
}

} // namespace CustomerLists
