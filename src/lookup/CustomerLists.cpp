/*
 * Builds the quick customer panel's list in two steps. First, one condition fragment for the mode
 * plus the salesman restrictions is appended to the VW_CARIBAKIYE select. The same fragment is
 * then reused inside a TB_CARISABIT subquery for the aging, so the overdue amounts cover the same
 * customers. The listed rows are finally widened with a GECIKME column. ayniCariVar separately
 * counts the accounts that share a group key.
 */
#include "lookup/CustomerLists.h"

#include "aging/AgingStore.h"
#include "data/Database.h"
#include "data/procedures/Sessions.h"
#include "lookup/RehberSearch.h"

namespace CustomerLists {

namespace {

// The conditions of the mode and the restrictions (" AND ..."), over columns
// VW_CARIBAKIYE and TB_CARISABIT share.
SqlStatement hizliCariCondition(Backend backend, const HizliCariQuery &query)
{
    // Every text appended here is written to follow a "WHERE 1=1". Its parameters (online_since,
    // ara and those of the restrictions) travel in the same statement.
    SqlStatement out;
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
        // In Search mode an empty text adds nothing, so the list matches All apart from the
        // restrictions.
        if (!query.searchText.isEmpty()) {
            out.sql += RehberSearch::foldedLikeCondition(QStringLiteral("CARI_KOD || CARI_ISIM"), QStringLiteral("ara"));
            out.params.insert(QStringLiteral("ara"), RehberSearch::containsPattern(query.searchText));
        }
        break;
    }
    out.sql += customerRestrictionCondition(query.restrictions, QStringLiteral("PLASIYER_KODU"),
                                            QStringLiteral("GRUBU"), out.params);
    return out;
}

} // namespace

SqlStatement hizliCariStatement(Backend backend, const HizliCariQuery &query)
{
    SqlStatement out = hizliCariCondition(backend, query);
    out.sql = QStringLiteral("SELECT CARI_KOD, CARI_ISIM, KOSUL_KODU, BAKIYE FROM VW_CARIBAKIYE WHERE 1=1") + out.sql
              + QStringLiteral(" ORDER BY CARI_KOD");
    return out;
}

RowSet hizliCari(Database &db, const HizliCariQuery &query)
{
    const SqlStatement s = hizliCariStatement(db.backend(), query);
    // The list and the aging statement both run inside this one read-only transaction.
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    const RowSet listed = db.query(s.sql, s.params);
    // The overdue amounts of the same customers, aged in one statement.
    QHash<QString, Money> overdue;
    // When no customer is listed, the aging statement is skipped entirely.
    if (!listed.isEmpty()) {
        // The condition is built a second time because s.sql already holds the whole select. Only
        // the fragment goes into the subquery, and its params are bound again.
        const SqlStatement c = hizliCariCondition(db.backend(), query);
        overdue = AgingStore::overdueAmounts(
            db, QStringLiteral("CARI_KOD IN (SELECT cari_kod FROM TB_CARISABIT WHERE 1=1%1)").arg(c.sql), c.params,
            query.vadeGun, query.today.isValid() ? query.today : QDate::currentDate());
    }
    tx.commit();

    QStringList columns = listed.columns();
    columns << QStringLiteral("GECIKME");
    RowSet out(columns);
    out.reserve(listed.rowCount());
    // The column is looked up once. Each row gets its GECIKME from the hash by CARI_KOD; a
    // customer the aging did not return gets a default-constructed Money. With the four listed
    // columns, GECIKME lands at index 4.
    const int code = listed.columnIndex(QStringLiteral("CARI_KOD"));
    for (int i = 0; i < listed.rowCount(); ++i) {
        RowSet::Row row = listed.row(i);
        row.append(overdue.value(row.at(code).toString()).toVariant());
        out.addRow(std::move(row));
    }
    return out;
}

bool ayniCariVar(Database &db, const QString &key)
{
    if (key.isEmpty())
        return false;
    const QVariant count = db.scalar(
        QStringLiteral("SELECT COUNT(*) FROM VW_CARI WHERE AYNICARI <> '' AND AYNICARI = :aynikod"),
        {{QStringLiteral("aynikod"), key}});
    // Counts only rows whose AYNICARI is non-empty and equal to the key. One matching account
    // gives 1 and false; two give 2 and true.
    return count.toLongLong() > 1;
}

} // namespace CustomerLists
