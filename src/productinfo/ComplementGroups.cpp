/*
 * Reads complementary product groups: the groups a stock code belongs to, and the stock codes of
 * one group, each read in its own read-only transaction.
 */
#include "productinfo/ComplementGroups.h"

#include "data/Database.h"

namespace ComplementGroups {

RowSet groupsOf(Database &db, const QString &stokKodu)
{
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    RowSet rows = db.query(QStringLiteral("SELECT stok_kodu, tamamlayici_id, aciklama FROM vw_tamamlayici_grupstok "
                                          "WHERE stok_kodu = :stok_kodu ORDER BY aciklama, tamamlayici_id"),
                           {{QStringLiteral("stok_kodu"), stokKodu}});
    // Committed once the query has returned; the rows are handed on as they are.
    tx.commit();
    return rows;
}

QStringList products(Database &db, qint64 tamamlayiciId)
{
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    const RowSet rows = db.query(QStringLiteral("SELECT stok_kodu FROM tb_tamamlayici_urundetay "
                                                "WHERE tamamlayici_id = :id ORDER BY stok_kodu"),
                                 {{QStringLiteral("id"), tamamlayiciId}});
    tx.commit();
    QStringList codes;
    // Only the first selected column is read, turned into text.
    for (int r = 0; r < rows.rowCount(); ++r)
        codes << rows.value(r, 0).toString();
    return codes;
}

} // namespace ComplementGroups
