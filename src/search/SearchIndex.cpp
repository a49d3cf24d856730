/*
 * Keeps the key table TB_STOKARAMA in step with the product master TBLSTSABIT, driven by the
 * change queue TB_STOKARAMA_KUYRUK. update() takes the table lock and counts the queue. It then
 * either rebuilds the whole table, or drains the queue and rewrites only the queued codes through
 * Incremental. rebuild() always rebuilds. Both work in one write transaction and take the lock
 * first, so two updates never interleave. On SQLite the full-text table TB_STOKARAMA_FTS is
 * maintained alongside the rows: emptied and rebuilt wholesale in a rebuild, and fed per row with
 * delete and insert commands in incremental work.
 */
#include "search/SearchIndex.h"

#include "data/Database.h"
#include "data/DbError.h"
#include "search/SearchKey.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <memory>

namespace SearchIndex {

namespace {

// Products read per statement while rebuilding, and codes per look-up while
// working the queue off.
constexpr int RebuildPage = 20000;
// Bounds one IN list to 500 placeholders, :k0 to :k499.
constexpr int LookupChunk = 500;

bool isSqlite(const Database &db)
{
    return db.backend() == Backend::Sqlite;
}

// Keeps a second update out until this one commits; searches go on reading.
void lockForUpdate(Database &db)
{
    if (isSqlite(db))
        return; // BEGIN IMMEDIATE has taken the write lock already
    // SHARE ROW EXCLUSIVE conflicts with itself and with row writes, so a second updater waits.
    // Plain reads are not blocked.
    db.executeScript(QStringLiteral("LOCK TABLE TB_STOKARAMA IN SHARE ROW EXCLUSIVE MODE"));
}

// "{"a","b \"c\""}": a PostgreSQL text array written as one value.
QString textArray(const QStringList &values)
{
    QString out;
    out.reserve(values.size() * 24);
    out += u'{';
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i)
            out += u',';
        out += u'"';
        // Every element is quoted, and a double quote or backslash inside it gets a backslash
        // before it: a"b is written as "a\"b".
        for (const QChar c : values.at(i)) {
            if (c == u'"' || c == u'\\')
                out += u'\\';
            out += c;
        }
        out += u'"';
    }
    out += u'}';
    return out;
}

// ":k0, :k1, ..." and their values, for an IN list of codes.
QString inList(const QStringList &codes, QVariantMap &params)
{
    QStringList names;
    names.reserve(codes.size());
    for (qsizetype i = 0; i < codes.size(); ++i) {
        // The names run k0 to k(n-1). chunk() uses the same list text and params for both of its
        // queries.
        const QString name = QStringLiteral("k%1").arg(i);
        names << u':' + name;
        params.insert(name, codes.at(i));
    }
    return names.join(QStringLiteral(", "));
}

struct IndexDefinition
{
    QString name;
    QString definition;
};

// The secondary indexes of TB_STOKARAMA as the store holds them, so that the
// migration stays the one place where they are written down.
QList<IndexDefinition> secondaryIndexes(Database &db)
{
    // The SQLite filter sql IS NOT NULL leaves out automatic indexes. The PostgreSQL filter leaves
    // out indexes that back primary-key or unique constraints, which DROP INDEX cannot remove.
    const QString sql = isSqlite(db)
        ? QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
                         "AND tbl_name = 'TB_STOKARAMA' ORDER BY name")
        : QStringLiteral("SELECT indexname, indexdef FROM pg_indexes WHERE schemaname = current_schema() "
                         "AND tablename = 'tb_stokarama' AND indexname NOT IN "
                         "(SELECT conname FROM pg_constraint WHERE contype IN ('p', 'u')) ORDER BY indexname");
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    const RowSet rows = db.query(sql);
    QList<IndexDefinition> out;
    for (int r = 0; r < rows.rowCount(); ++r) {
        const QString name = rows.value(r, 0).toString();
        // The name is pasted into "DROP INDEX ", so only a plain identifier is accepted. Anything
        // else throws DbError before any index is dropped.
        if (!plainName.match(name).hasMatch())
            throw DbError(DbError::Kind::Statement, QStringLiteral("unexpected index name %1").arg(name));
        out.append({name, rows.value(r, 1).toString()});
    }
    return out;
}

// SQLite merges the trigram index far faster with a large page cache.  A
// connection on SQLite's default cache gets 256 MB for the rebuild and the
// default back afterwards; one set otherwise is left as it is.
class LargeCache
{
public:
    explicit LargeCache(Database &db)
        : m_db(db)
    {
        // A negative cache_size is in KiB: -2000 is SQLite's default, and -262144 KiB is 256 MiB.
        if (!isSqlite(db) || db.scalar(QStringLiteral("PRAGMA cache_size")).toLongLong() != -2000)
            return;
        db.executeScript(QStringLiteral("PRAGMA cache_size = -262144"));
        m_raised = true;
    }
    ~LargeCache()
    {
        if (!m_raised)
            return;
        // Only DbError is caught, so a failure here while a failed rebuild unwinds does not escape
        // the destructor.
        try {
            m_db.executeScript(QStringLiteral("PRAGMA cache_size = -2000"));
        } catch (const DbError &) {
            // The connection is gone; its cache went with it.
        }
    }
    LargeCache(const LargeCache &) = delete;
    LargeCache &operator=(const LargeCache &) = delete;

private:
    Database &m_db;
    bool m_raised = false;
};

Result rebuildLocked(Database &db)
{
    // Lives until the function returns, so the larger cache covers the load, the index builds and
    // the full-text rebuild.
    const LargeCache cache(db);
    Result result;
    result.rebuilt = true;
    // The queue is emptied before the products are read: a product written
    // after this point is queued anew and waits for the next update; one
    // written before is read below.  On PostgreSQL TRUNCATE leaves no dead
    // rows behind (a million after a demo load) and makes writers that queue
    // meanwhile wait for this transaction.
    if (isSqlite(db))
        db.exec(QStringLiteral("DELETE FROM TB_STOKARAMA_KUYRUK"));
    else
        db.executeScript(QStringLiteral("TRUNCATE TABLE TB_STOKARAMA_KUYRUK"));

    // Read before the drops below, since the definitions are replayed verbatim once the rows are
    // loaded.
    const QList<IndexDefinition> indexes = secondaryIndexes(db);
    if (isSqlite(db)) {
        // The full-text table's 'delete-all' command empties its index ahead of the content rows.
        db.exec(QStringLiteral("INSERT INTO TB_STOKARAMA_FTS (TB_STOKARAMA_FTS) VALUES ('delete-all')"));
        db.exec(QStringLiteral("DELETE FROM TB_STOKARAMA"));
    } else {
        // SET LOCAL lasts until this transaction ends; the larger maintenance_work_mem is there
        // for the CREATE INDEX statements replayed later.
        db.executeScript(QStringLiteral("TRUNCATE TABLE TB_STOKARAMA; SET LOCAL maintenance_work_mem = '256MB'"));
    }
    // With the secondary indexes gone, the bulk load does not update them row by row; they are
    // created once the load is done.
    for (const IndexDefinition &index : indexes)
        db.executeScript(QStringLiteral("DROP INDEX ") + index.name);

    // SQLite inserts row by row through one prepared statement. PostgreSQL inserts each page in a
    // single statement with four arrays, and the pointer stays null there.
    std::unique_ptr<Database::Statement> insert;
    if (isSqlite(db)) {
        insert = std::make_unique<Database::Statement>(
            db, QStringLiteral("INSERT INTO TB_STOKARAMA (STOK_KODU, ANAHTAR, KOD_ANAHTAR, URETICI_ANAHTAR) "
                               "VALUES (?, ?, ?, ?)"));
    }
    const QString firstPage = QStringLiteral("SELECT STOK_KODU, STOK_ADI, URETICI_KODU, OEM_KODU FROM TBLSTSABIT "
                                             "ORDER BY STOK_KODU LIMIT :n");
    const QString nextPage = QStringLiteral("SELECT STOK_KODU, STOK_ADI, URETICI_KODU, OEM_KODU FROM TBLSTSABIT "
                                            "WHERE STOK_KODU > :last ORDER BY STOK_KODU LIMIT :n");
    QString last;
    bool first = true;
    // Keyset paging: each page starts after the last code of the one before. The cost does not
    // grow with the position, and the pages never overlap.
    for (;;) {
        QVariantMap params{{QStringLiteral("n"), RebuildPage}};
        if (!first)
            params.insert(QStringLiteral("last"), last);
        const RowSet page = db.query(first ? firstPage : nextPage, params);
        first = false;
        if (page.isEmpty())
            break;
        QStringList codes, texts, codeKeys, makerKeys;
        for (int r = 0; r < page.rowCount(); ++r) {
            const QString code = page.value(r, 0).toString();
            const SearchKey::ProductKeys keys = SearchKey::forProduct(code, page.value(r, 1).toString(),
                                                                      page.value(r, 2).toString(),
                                                                      page.value(r, 3).toString());
            if (insert) {
                insert->exec({code, keys.text, keys.code, keys.maker});
            } else {
                codes << code;
                texts << keys.text;
                codeKeys << keys.code;
                makerKeys << keys.maker;
            }
        }
        if (!insert) {
            // unnest over four arrays pairs their elements row by row. The arrays are always the
            // same length, since all four grow together for each product.
            db.exec(QStringLiteral("INSERT INTO TB_STOKARAMA (STOK_KODU, ANAHTAR, KOD_ANAHTAR, URETICI_ANAHTAR) "
                                   "SELECT * FROM unnest(CAST(:c AS text[]), CAST(:a AS text[]), "
                                   "CAST(:k AS text[]), CAST(:u AS text[]))"),
                    {{QStringLiteral("c"), textArray(codes)},
                     {QStringLiteral("a"), textArray(texts)},
                     {QStringLiteral("k"), textArray(codeKeys)},
                     {QStringLiteral("u"), textArray(makerKeys)}});
        }
        result.products += page.rowCount();
        last = page.value(page.rowCount() - 1, 0).toString();
        // A short page is the last one. A page of exactly RebuildPage rows costs one more query,
        // which comes back empty: 40000 products read as 20000, 20000 and then none.
        if (page.rowCount() < RebuildPage)
            break;
    }
    insert.reset();

    for (const IndexDefinition &index : indexes)
        db.executeScript(index.definition);
    // The full-text index is rebuilt from the loaded content rows in a single pass.
    if (isSqlite(db))
        db.exec(QStringLiteral("INSERT INTO TB_STOKARAMA_FTS (TB_STOKARAMA_FTS) VALUES ('rebuild')"));
    // Statistics of the new rows for the planners.
    db.executeScript(QStringLiteral("ANALYZE TB_STOKARAMA"));

    return result;
}

// Writes the keys of the given products (queued codes) one by one.
class Incremental
{
public:
    // The statements are prepared once and reused for every code of every chunk. The full-text
    // statements exist only on SQLite; elsewhere the pointers stay null and those steps are
    // skipped.
    explicit Incremental(Database &db)
        : m_db(db)
        , m_insert(db, QStringLiteral("INSERT INTO TB_STOKARAMA (STOK_KODU, ANAHTAR, KOD_ANAHTAR, URETICI_ANAHTAR) "
                                      "VALUES (?, ?, ?, ?)"))
        , m_update(db, QStringLiteral("UPDATE TB_STOKARAMA SET ANAHTAR = ?, KOD_ANAHTAR = ?, URETICI_ANAHTAR = ? "
                                      "WHERE ARAMA_ID = ?"))
        , m_delete(db, QStringLiteral("DELETE FROM TB_STOKARAMA WHERE ARAMA_ID = ?"))
    {
        if (isSqlite(db)) {
            m_ftsInsert = std::make_unique<Database::Statement>(
                db, QStringLiteral("INSERT INTO TB_STOKARAMA_FTS (rowid, ANAHTAR) VALUES (?, ?)"));
            // The 'delete' command must be given the old ANAHTAR so that it can remove that text's
            // terms under the rowid.
            m_ftsDelete = std::make_unique<Database::Statement>(
                db, QStringLiteral("INSERT INTO TB_STOKARAMA_FTS (TB_STOKARAMA_FTS, rowid, ANAHTAR) "
                                   "VALUES ('delete', ?, ?)"));
        }
    }

    // 1200 codes are processed as chunks of 500, 500 and 200, and their counts are added.
    int run(const QStringList &codes)
    {
        int changed = 0;
        for (qsizetype from = 0; from < codes.size(); from += LookupChunk)
            changed += chunk(codes.mid(from, LookupChunk));
        return changed;
    }

private:
    struct Existing
    {
        // Kept as a QVariant and bound back unchanged as the ARAMA_ID of the update, the delete
        // and the full-text rowid.
        QVariant id;
        QString text, code, maker;
    };

    // Reads the products and their existing key rows for the same codes. It inserts keys that are
    // missing, rewrites keys that changed and deletes keys whose product is gone. It returns the
    // number of key rows written.
    int chunk(const QStringList &codes)
    {
        QVariantMap params;
        const QString list = inList(codes, params);
        const RowSet products = m_db.query(QStringLiteral("SELECT STOK_KODU, STOK_ADI, URETICI_KODU, OEM_KODU "
                                                          "FROM TBLSTSABIT WHERE STOK_KODU IN (")
                                               + list + u')',
                                           params);
        const RowSet rows = m_db.query(QStringLiteral("SELECT ARAMA_ID, STOK_KODU, ANAHTAR, KOD_ANAHTAR, URETICI_ANAHTAR "
                                                      "FROM TB_STOKARAMA WHERE STOK_KODU IN (")
                                           + list + u')',
                                       params);
        QHash<QString, Existing> existing;
        for (int r = 0; r < rows.rowCount(); ++r) {
            existing.insert(rows.value(r, 1).toString(),
                            {rows.value(r, 0), rows.value(r, 2).toString(), rows.value(r, 3).toString(),
                             rows.value(r, 4).toString()});
        }
        int changed = 0;
        QSet<QString> present;
        for (int r = 0; r < products.rowCount(); ++r) {
            const QString code = products.value(r, 0).toString();
            present.insert(code);
            const SearchKey::ProductKeys keys = SearchKey::forProduct(code, products.value(r, 1).toString(),
                                                                      products.value(r, 2).toString(),
                                                                      products.value(r, 3).toString());
            const auto it = existing.constFind(code);
            if (it == existing.cend()) {
                m_insert.exec({code, keys.text, keys.code, keys.maker});
                // lastInsertId() is read straight after m_insert, so it is the new row's ARAMA_ID
                // and becomes the full-text rowid.
                if (m_ftsInsert)
                    m_ftsInsert->exec({m_db.lastInsertId(), keys.text});
                ++changed;
            } else if (it->text != keys.text || it->code != keys.code || it->maker != keys.maker) {
                // The old terms leave the full-text index before the row changes; the new text
                // then goes in under the same rowid.
                if (m_ftsDelete)
                    m_ftsDelete->exec({it->id, it->text});
                m_update.exec({keys.text, keys.code, keys.maker, it->id});
                if (m_ftsInsert)
                    m_ftsInsert->exec({it->id, keys.text});
                ++changed;
            }
        }
        // Any code that no longer has a product row loses its key row here, and its full-text
        // entry first.
        for (auto it = existing.cbegin(); it != existing.cend(); ++it) {
            if (present.contains(it.key()))
                continue;
            if (m_ftsDelete)
                m_ftsDelete->exec({it->id, it->text});
            m_delete.exec({it->id});
            ++changed;
        }
        // Counts key rows inserted, updated or deleted; products whose keys were unchanged are not
        // included.
        return changed;
    }

    Database &m_db;
    Database::Statement m_insert;
    Database::Statement m_update;
    Database::Statement m_delete;
    std::unique_ptr<Database::Statement> m_ftsInsert;
    std::unique_ptr<Database::Statement> m_ftsDelete;
};

} // namespace

bool pending(Database &db)
{
    // Reads at most one queue row, since only whether one exists matters.
    return !db.query(QStringLiteral("SELECT KUYRUK_ID FROM TB_STOKARAMA_KUYRUK ORDER BY KUYRUK_ID LIMIT 1")).isEmpty();
}

Result update(Database &db)
{
    // Cheap check outside any transaction; the queue is counted again under the lock below.
    if (!pending(db))
        return {};
    Database::Transaction tx(db);
    lockForUpdate(db);
    // Counted up to one past the limit: more than that, or a rebuild request
    // among them, and the whole index is made anew.
    const RowSet counts = db.query(QStringLiteral("SELECT COUNT(*), COUNT(STOK_KODU) FROM "
                                                  "(SELECT STOK_KODU FROM TB_STOKARAMA_KUYRUK LIMIT :n) q"),
                                   {{QStringLiteral("n"), IncrementalLimit + 1}});
    // COUNT(*) counts queue rows, and COUNT(STOK_KODU) counts only those with a code. So 3 rows
    // with 2 codes means a row without a code, the rebuild request. The subquery stops at
    // IncrementalLimit + 1, so any longer queue reads as more than the limit.
    const qint64 queued = counts.value(0, 0).toLongLong();
    const qint64 codes = counts.value(0, 1).toLongLong();
    Result result;
    if (queued == 0) {
        // Another update has done the work meanwhile.
    } else if (queued > IncrementalLimit || codes < queued) {
        result = rebuildLocked(db);
    } else {
        // Taken off the queue before the products are read, for the same
        // reason as in a rebuild.
        const RowSet taken = db.query(QStringLiteral("DELETE FROM TB_STOKARAMA_KUYRUK RETURNING STOK_KODU"));
        // Drops repeated codes and keeps the order of first appearance, so each product is
        // processed once.
        QStringList distinct;
        QSet<QString> seen;
        for (int r = 0; r < taken.rowCount(); ++r) {
            const QString code = taken.value(r, 0).toString();
            if (!seen.contains(code)) {
                seen.insert(code);
                distinct << code;
            }
        }
        Incremental work(db);
        // Here products holds the key rows changed, whereas a rebuild reports the number of
        // products read.
        result.products = work.run(distinct);
    }
    tx.commit();
    return result;
}

Result rebuild(Database &db)
{
    Database::Transaction tx(db);
    lockForUpdate(db);
    const Result result = rebuildLocked(db);
    tx.commit();
    return result;
}

} // namespace SearchIndex
