/*
 * Batches rows into multi-row INSERTs for one table. On SQLite, rows go into one flat list bound
 * to a statement with a placeholder group per row: the full-size statement is prepared once, and a
 * shorter tail gets its own. On PostgreSQL, values are kept per column and sent as one array per
 * column to an unnest INSERT typed from the store. add flushes full batches; finish writes the
 * remainder.
 */
#include "BulkInserter.h"

#include "data/DbError.h"
#include "data/RowSet.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

namespace {

// What the Qt drivers bind as NULL: no value, or a null string, byte array or date.
bool isNullValue(const QVariant &v)
{
    // In Qt 6, QVariant::isNull does not look inside a held null QString, QByteArray or date,
    // hence the type switch.
    if (v.isNull())
        return true;
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString().isNull();
    case QMetaType::QByteArray:
        return v.toByteArray().isNull();
    case QMetaType::QDate:
        return v.toDate().isNull();
    case QMetaType::QDateTime:
        return v.toDateTime().isNull();
    default:
        return false;
    }
}

// Table and column names go into the statement text, so they must be plain
// identifiers.
void requireIdentifier(const QString &name)
{
    // Names are spliced into the SQL unquoted; e.g. "t; DROP TABLE t", "id,txt" and "\"id\"" fail
    // the pattern.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plain.match(name).hasMatch())
        throw DbError(DbError::Kind::Statement, QStringLiteral("not a plain table or column name: ") + name);
}

} // namespace

BulkInserter::BulkInserter(Database &db, const QString &table, const QStringList &columns, int rowsPerStatement)
    : m_db(db)
    , m_table(table)
    , m_columns(columns)
    , m_rowsPerStatement(rowsPerStatementFor(db.backend(), int(columns.size()), rowsPerStatement))
{
    requireIdentifier(table);
    for (const QString &column : columns)
        requireIdentifier(column);
    if (db.backend() == Backend::Sqlite) {
        m_pending.reserve(qsizetype(m_rowsPerStatement) * columns.size());
        return;
    }
    // The column types come from the store, so the arrays match the table.
    static const QRegularExpression plainType(QStringLiteral("^[a-z][a-z0-9_]*$"));
    // Both sides are lowercased, so a column given as Amount matches amount; udt_name gives the
    // element type for the array cast.
    const RowSet types = db.query(QStringLiteral("SELECT lower(column_name), udt_name FROM information_schema.columns "
                                                 "WHERE table_schema = current_schema() AND table_name = lower(:t)"),
                                  {{QStringLiteral("t"), table}});
    for (const QString &column : columns) {
        QString type;
        for (int r = 0; r < types.rowCount(); ++r) {
            if (types.value(r, 0).toString() == column.toLower())
                type = types.value(r, 1).toString();
        }
        if (!plainType.match(type).hasMatch())
            throw DbError(DbError::Kind::Statement, QStringLiteral("%1 has no column %2").arg(table, column));
        m_arrayTypes << type;
    }
    m_pendingColumns.resize(columns.size());
    for (QVariantList &values : m_pendingColumns)
        values.reserve(m_rowsPerStatement);
}

BulkInserter::~BulkInserter() = default;

int BulkInserter::rowsPerStatementFor(Backend backend, int columns, int wanted)
{
    // E.g. SQLite with 4 columns keeps 500 (cap 8191), 5000 columns cut 10 to 6, and 0 becomes 1;
    // PostgreSQL binds one array per column, so only the minimum of 1 applies.
    if (backend == Backend::Postgres)
        return qMax(1, wanted);
    // SQLite 3.32 and later take 32766 placeholders per statement.
    return qMax(1, qMin(wanted, 32766 / qMax(1, columns)));
}

// E.g. O'Brien, a null value and back\slash become {"O'Brien",NULL,"back\\slash"}. Quoting keeps
// the text NULL, commas and braces literal. Backslashes are doubled before quotes are escaped, so
// the added backslashes are not doubled again.
QString BulkInserter::arrayLiteral(const QVariantList &values)
{
    QString out = QStringLiteral("{");
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            out += u',';
        const QVariant &v = values.at(i);
        if (isNullValue(v)) {
            out += QLatin1String("NULL");
            continue;
        }
        QString text = v.toString();
        text.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\""));
        out += u'"' + text + u'"';
    }
    out += u'}';
    return out;
}

// E.g. 2 columns and 3 rows give INSERT INTO t (id,txt) VALUES (?,?),(?,?),(?,?), matching the row
// order of the flat list.
QString BulkInserter::valuesSql(int rows) const
{
    QString one = QStringLiteral("(");
    for (qsizetype i = 0; i < m_columns.size(); ++i)
        one += i == 0 ? QStringLiteral("?") : QStringLiteral(",?");
    one += u')';
    QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(m_table, m_columns.join(u','));
    sql.reserve(sql.size() + rows * (one.size() + 1));
    for (int r = 0; r < rows; ++r) {
        if (r > 0)
            sql += u',';
        sql += one;
    }
    return sql;
}

QString BulkInserter::unnestSql() const
{
    // The text does not depend on the row count, so one prepared statement serves full batches and
    // the tail.
    QStringList arrays;
    for (const QString &type : m_arrayTypes)
        arrays << QStringLiteral("CAST(? AS %1[])").arg(type);
    return QStringLiteral("INSERT INTO %1 (%2) SELECT * FROM unnest(%3)").arg(m_table, m_columns.join(u','), arrays.join(u','));
}

void BulkInserter::add(const QVariantList &row)
{
    if (row.size() != m_columns.size())
        throw DbError(DbError::Kind::Statement,
                      QStringLiteral("%1: a row of %2 values for %3 columns").arg(m_table).arg(row.size()).arg(m_columns.size()));
    if (m_db.backend() == Backend::Sqlite) {
        m_pending.append(row);
    } else {
        for (qsizetype c = 0; c < row.size(); ++c)
            m_pendingColumns[c].append(row.at(c));
    }
    if (++m_pendingRows == m_rowsPerStatement)
        flush();
}

void BulkInserter::flush()
{
    // An empty batch writes nothing, so finish after an exact multiple, or a second finish, does
    // nothing.
    if (m_pendingRows == 0)
        return;
    if (m_db.backend() == Backend::Postgres) {
        QVariantList arrays;
        for (QVariantList &values : m_pendingColumns) {
            arrays << arrayLiteral(values);
            values.clear();
        }
        if (!m_full)
            m_full = std::make_unique<Database::Statement>(m_db, unnestSql());
        m_full->exec(arrays);
    } else if (m_pendingRows == m_rowsPerStatement) {
        if (!m_full)
            m_full = std::make_unique<Database::Statement>(m_db, valuesSql(m_rowsPerStatement));
        m_full->exec(m_pending);
        m_pending.clear();
    } else {
        // E.g. 12 rows at 5 per statement give two full executions and a 2-row tail prepared just
        // for it.
        Database::Statement tail(m_db, valuesSql(m_pendingRows));
        tail.exec(m_pending);
        m_pending.clear();
    }
    m_rows += m_pendingRows;
    m_pendingRows = 0;
}

void BulkInserter::finish()
{
    flush();
}
