#pragma once

#include "data/ConnectionSettings.h"
#include "data/RowSet.h"

#include <QElapsedTimer>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>

class QSqlQuery;

// One open connection to a store (SQLite file or PostgreSQL database).  Every
// statement runs with bound parameters: named (":name") through query()/exec(),
// positional ("?") through Statement.  Errors are thrown as DbError.
//
// A connection belongs to the thread that opened it.
class Database
{
public:
    Database();
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Opens the store.  With `mustExist` a missing SQLite file is an error rather
    // than a new empty store.  Throws DbError (kind Connection) on failure.
    void open(const ConnectionSettings &settings, bool mustExist = true);
    void close();
    // Closes and opens again with the same settings; false when that fails.
    bool reopen();
    bool isOpen() const;

    Backend backend() const { return m_settings.backend; }
    const ConnectionSettings &settings() const { return m_settings; }

    // Runs a statement and returns its rows (empty row set for statements
    // without a result).
    RowSet query(const QString &sql, const QVariantMap &params = {});
    // The same inside a read transaction of its own (one consistent view).
    RowSet readOnly(const QString &sql, const QVariantMap &params = {});
    // Runs a statement and hands its rows to `row` one at a time, the values
    // in select-list order, keeping none of them (for large results).  No
    // other statement may run on the connection from inside `row`.
    void forEachRow(const QString &sql, const QVariantMap &params, const std::function<void(const RowSet::Row &)> &row);
    // Runs a statement and returns the number of rows it changed.
    int exec(const QString &sql, const QVariantMap &params = {});
    // The first column of the first row, or a null value.
    QVariant scalar(const QString &sql, const QVariantMap &params = {});
    // Runs several statements separated by semicolons (migration scripts).
    void executeScript(const QString &script);

    // The id the last insert generated (SQLite rowid; on PostgreSQL use
    // INSERT ... RETURNING instead).
    QVariant lastInsertId() const { return m_lastInsertId; }

    // A statement prepared once and run many times with positional values.
    class Statement
    {
    public:
        Statement(Database &db, const QString &sql);
        ~Statement();
        Statement(const Statement &) = delete;
        Statement &operator=(const Statement &) = delete;
        int exec(const QVariantList &values);
        RowSet query(const QVariantList &values);
        // Runs with the values of the statement's named placeholders (":name")
        // and hands the rows to `row` one at a time, as Database::forEachRow.
        void forEachRow(const QVariantMap &values, const std::function<void(const RowSet::Row &)> &row);

    private:
        Database &m_db;
        QString m_sql;
        std::unique_ptr<QSqlQuery> m_query;
    };

    // Groups writes into one transaction: begins on construction (SQLite takes
    // the write lock at once), rolls back on destruction unless committed.
    // Nested guards become savepoints.
    class Transaction
    {
    public:
        // Read transactions do not take SQLite's write lock.
        enum Mode { ReadWrite, ReadOnly };
        explicit Transaction(Database &db, Mode mode = ReadWrite);
        ~Transaction();
        Transaction(const Transaction &) = delete;
        Transaction &operator=(const Transaction &) = delete;
        void commit();

    private:
        Database &m_db;
        int m_depth;
        bool m_done = false;
    };

    // Identifies the connection inside Qt SQL; internal to the data layer.
    QString connectionName() const { return m_name; }

private:
    friend class Statement;
    // Runs a statement without parameters or result (transaction control,
    // session settings, migration scripts).
    void run(const QString &sql);
    // The prepared statement for `sql`: the connection keeps the recent ones
    // and hands an idle one out again, so a statement run often is parsed and
    // planned once per connection (one round trip less on PostgreSQL, and the
    // server's DEALLOCATE saved too).
    QSqlQuery prepare(const QString &sql);
    void forgetPrepared();
    void execPrepared(QSqlQuery &q, const QString &sql);
    RowSet fetchAll(QSqlQuery &q);
    void fetchEach(QSqlQuery &q, const std::function<void(const RowSet::Row &)> &row);
    [[noreturn]] void raise(const QSqlQuery &q, const QString &sql) const;
    void applySessionSettings();
    void installStatementLimit();
    static int onSqliteProgress(void *database);

    QString m_name;
    ConnectionSettings m_settings;
    struct PreparedCache;
    std::unique_ptr<PreparedCache> m_prepared;
    int m_transactionDepth = 0;
    QVariant m_lastInsertId;
    // SQLite: when the running statement started, and its limit (0: none).
    QElapsedTimer m_statementClock;
    int m_statementLimitMs = 0;
};
