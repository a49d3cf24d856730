/*
 * Reads and edits complement groups: the groups in TB_TAMAMLAYICI_URUN and their member stock
 * codes in tb_tamamlayici_urundetay. Each function runs in its own Database::Transaction,
 * read-only for the queries. Writers call commit() only on their success path, so a return before
 * it leaves the transaction uncommitted. A stock code must exist in tb_stoksabit before saveLine
 * stores it.
 */
#include "search/ComplementGroups.h"

#include "data/Database.h"

namespace ComplementGroups {

namespace {

// Wraps a single query in a read-only transaction and commits it before returning the rows.
RowSet read(Database &db, const QString &sql, const QVariantMap &params = {})
{
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    RowSet rows = db.query(sql, params);
    tx.commit();
    return rows;
}

} // namespace

RowSet groups(Database &db)
{
    return read(db, QStringLiteral("SELECT TAMAMLAYICI_ID, ACIKLAMA FROM TB_TAMAMLAYICI_URUN "
                                   "ORDER BY ACIKLAMA, TAMAMLAYICI_ID"));
}

// The LEFT JOIN keeps member codes that have no TB_STOKSABIT row; their stok_adi is an empty
// string.
RowSet lines(Database &db, qint64 groupId)
{
    return read(db,
                QStringLiteral("SELECT d.tamamlayici_id, d.stok_kodu, COALESCE(o.STOK_ADI, '') AS stok_adi "
                               "FROM tb_tamamlayici_urundetay d LEFT JOIN TB_STOKSABIT o ON o.STOK_KODU = d.stok_kodu "
                               "WHERE d.tamamlayici_id = :tamamlayici_id ORDER BY d.stok_kodu"),
                {{QStringLiteral("tamamlayici_id"), groupId}});
}

// The name is trimmed, and a blank name returns nullopt without touching the database. An id of 0
// inserts and returns the new id from RETURNING; any other id updates that group and returns the
// same id.
std::optional<qint64> saveGroup(Database &db, qint64 id, const QString &name)
{
    const QString text = name.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    Database::Transaction tx(db);
    if (id == 0) {
        id = db.scalar(QStringLiteral("INSERT INTO TB_TAMAMLAYICI_URUN (ACIKLAMA) VALUES (:a) RETURNING TAMAMLAYICI_ID"),
                       {{QStringLiteral("a"), text}})
                 .toLongLong();
    } else {
        db.exec(QStringLiteral("UPDATE TB_TAMAMLAYICI_URUN SET ACIKLAMA = :a WHERE TAMAMLAYICI_ID = :id"),
                {{QStringLiteral("a"), text}, {QStringLiteral("id"), id}});
    }
    tx.commit();
    return id;
}

// The member lines are deleted before the group itself, and both deletes are committed together.
void removeGroup(Database &db, qint64 id)
{
    Database::Transaction tx(db);
    const QVariantMap key{{QStringLiteral("id"), id}};
    db.exec(QStringLiteral("DELETE FROM tb_tamamlayici_urundetay WHERE tamamlayici_id = :id"), key);
    db.exec(QStringLiteral("DELETE FROM TB_TAMAMLAYICI_URUN WHERE TAMAMLAYICI_ID = :id"), key);
    tx.commit();
}

// Checks run in order: NoGroup, NoCode, UnknownCode, then an unchanged code, then Duplicate. An
// empty previous inserts a new line; otherwise the line holding previous is renamed. For example,
// group 7 with previous "A" and code "B" updates the row (7, "A") to "B".
LineResult saveLine(Database &db, qint64 groupId, const QString &previous, const QString &code)
{
    if (groupId == 0)
        return LineResult::NoGroup;
    const QString c = code.trimmed();
    if (c.isEmpty())
        return LineResult::NoCode;
    Database::Transaction tx(db);
    if (db.query(QStringLiteral("SELECT stok_kodu FROM tb_stoksabit WHERE stok_kodu = :stok_kodu"),
                 {{QStringLiteral("stok_kodu"), c}})
            .isEmpty())
        return LineResult::UnknownCode;
    // The trimmed code equals the stored one, so nothing is written. This also keeps a re-saved
    // line from being reported as a duplicate of itself.
    if (c == previous) {
        tx.commit();
        return LineResult::Saved;
    }
    const QVariantMap key{{QStringLiteral("id"), groupId}, {QStringLiteral("kod"), c}};
    // Another line of the same group already holds the code, and the return leaves the transaction
    // uncommitted.
    if (!db.query(QStringLiteral("SELECT stok_kodu FROM tb_tamamlayici_urundetay "
                                 "WHERE tamamlayici_id = :id AND stok_kodu = :kod"),
                  key)
             .isEmpty())
        return LineResult::Duplicate;
    if (previous.isEmpty()) {
        db.exec(QStringLiteral("INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (:id, :kod)"), key);
    } else {
        db.exec(QStringLiteral("UPDATE tb_tamamlayici_urundetay SET stok_kodu = :kod "
                               "WHERE tamamlayici_id = :id AND stok_kodu = :eski"),
                {{QStringLiteral("id"), groupId}, {QStringLiteral("kod"), c}, {QStringLiteral("eski"), previous}});
    }
    tx.commit();
    return LineResult::Saved;
}

// A code not in the group matches no row and deletes nothing.
void removeLine(Database &db, qint64 groupId, const QString &code)
{
    Database::Transaction tx(db);
    db.exec(QStringLiteral("DELETE FROM tb_tamamlayici_urundetay WHERE tamamlayici_id = :id AND stok_kodu = :kod"),
            {{QStringLiteral("id"), groupId}, {QStringLiteral("kod"), code}});
    tx.commit();
}

// Lists the groups that hold the given stock code, read from vw_tamamlayici_grupstok and sorted by
// description.
RowSet groupsOf(Database &db, const QString &stokKodu)
{
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    RowSet rows = db.query(QStringLiteral("SELECT stok_kodu, tamamlayici_id, aciklama FROM vw_tamamlayici_grupstok "
                                          "WHERE stok_kodu = :stok_kodu ORDER BY aciklama, tamamlayici_id"),
                           {{QStringLiteral("stok_kodu"), stokKodu}});
    tx.commit();
    return rows;
}

// Returns only the member codes of the group, sorted; an unknown group id gives an empty list.
QStringList products(Database &db, qint64 tamamlayiciId)
{
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    const RowSet rows = db.query(QStringLiteral("SELECT stok_kodu FROM tb_tamamlayici_urundetay "
                                                "WHERE tamamlayici_id = :id ORDER BY stok_kodu"),
                                 {{QStringLiteral("id"), tamamlayiciId}});
    tx.commit();
    QStringList codes;
    for (int r = 0; r < rows.rowCount(); ++r)
        codes << rows.value(r, 0).toString();
    return codes;
}

} // namespace ComplementGroups
