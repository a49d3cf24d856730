#pragma once

#include "data/Database.h"

#include <QStringList>
#include <QVariantList>
#include <memory>

// Inserts many rows into one table, many rows per prepared statement; only
// placeholders reach the SQL text, the table and column names are the caller's
// fixed identifiers (anything but a plain name is refused with a DbError).
// Runs inside the caller's transaction.
//
// SQLite: multi-row INSERT ... VALUES (?,?),(?,?),... statements.
// PostgreSQL: one array parameter per column, INSERT ... SELECT * FROM
// unnest(CAST(? AS type[]), ...).  The server then parses a few array values
// instead of thousands of separate parameters, which makes the load several
// times faster.
class BulkInserter
{
public:
    // `rowsPerStatement` is capped by the backend's limit on placeholders.
    BulkInserter(Database &db, const QString &table, const QStringList &columns, int rowsPerStatement);
    ~BulkInserter();
    BulkInserter(const BulkInserter &) = delete;
    BulkInserter &operator=(const BulkInserter &) = delete;

    // One row, one value per column in column order.
    void add(const QVariantList &row);
    // Writes the rows still buffered.
    void finish();
    qint64 rowCount() const { return m_rows; }

    // How many rows one statement may carry.
    static int rowsPerStatementFor(Backend backend, int columns, int wanted);
    // A PostgreSQL array value in its text form: {"a","b \"c\"",NULL}.
    static QString arrayLiteral(const QVariantList &values);

private:
    QString valuesSql(int rows) const;
    QString unnestSql() const;
    void flush();

    Database &m_db;
    QString m_table;
    QStringList m_columns;
    QStringList m_arrayTypes; // PostgreSQL: the array type of each column
    int m_rowsPerStatement;
    std::unique_ptr<Database::Statement> m_full;
    QList<QVariantList> m_pendingColumns; // PostgreSQL: the values per column
    QVariantList m_pending;               // SQLite: the values row after row
    int m_pendingRows = 0;
    qint64 m_rows = 0;
};
