#include "data/Database.h"
#include "data/ConnectionHooks.h"
#include "data/DbError.h"
#include "data/Dialect.h"
#include "data/PostgresRows.h"
#include "data/RecentTexts.h"
#include "data/SqlScript.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#include <sqlite3.h>

#include <vector>

namespace {

QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("dernova-%1").arg(counter.fetchAndAddRelaxed(1));
}

QSqlDatabase handle(const QString &name)
{
    return QSqlDatabase::database(name, false);
}

// Statements that change the schema: a prepared statement planned before
// may no longer fit (on PostgreSQL a "SELECT *" fails once its columns
// changed), so they empty the cache and are not kept themselves.
bool changesSchema(const QString &sql)
{
    const QStringView s = QStringView(sql).trimmed();
    for (const char *word : {"CREATE", "ALTER", "DROP", "TRUNCATE"}) {
        if (s.startsWith(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Ends a query's run on leaving the scope, so that its prepared statement is
// idle again (the cache hands out only idle statements).
class Finisher
{
public:
    explicit Finisher(QSqlQuery &q)
        : m_query(q)
    {
    }
    ~Finisher() { m_query.finish(); }
    Finisher(const Finisher &) = delete;
    Finisher &operator=(const Finisher &) = delete;

private:
    QSqlQuery &m_query;
};

} // namespace

struct Database::PreparedCache
{
    static constexpr int Size = 64;
    struct Entry
    {
        QSqlQuery query;
        quint64 used = 0;
    };
    QHash<QString, Entry> entries;
    quint64 clock = 0;

    void keep(const QString &sql, const QSqlQuery &query)
    {
        if (entries.size() >= Size) {
            auto oldest = entries.begin();
            for (auto it = entries.begin(); it != entries.end(); ++it) {
                if (it->used < oldest->used)
                    oldest = it;
            }
            entries.erase(oldest);
        }
        entries.insert(sql, Entry{query, ++clock});
    }
};

Database::Database()
    : m_name(nextConnectionName())
    , m_prepared(std::make_unique<PreparedCache>())
{
}

Database::~Database()
{
    close();
    if (QSqlDatabase::contains(m_name))
        QSqlDatabase::removeDatabase(m_name);
}

void Database::open(const ConnectionSettings &settings, bool mustExist)
{
    close();
    m_settings = settings;
    if (settings.backend == Backend::Sqlite) {
        if (settings.database.isEmpty())
            throw DbError(DbError::Kind::Connection, QStringLiteral("No database file is set."));
        if (mustExist && !QFileInfo::exists(settings.database))
            throw DbError(DbError::Kind::Connection,
                          QStringLiteral("The database file %1 does not exist.").arg(settings.database));
    }
    if (!QSqlDatabase::isDriverAvailable(qtDriverName(settings.backend)))
        throw DbError(DbError::Kind::Connection,
                      QStringLiteral("The Qt SQL driver %1 is not installed.").arg(qtDriverName(settings.backend)));

    QSqlDatabase db = QSqlDatabase::contains(m_name) ? handle(m_name)
                                                     : QSqlDatabase::addDatabase(qtDriverName(settings.backend), m_name);
    db.setDatabaseName(settings.database);
    if (settings.backend == Backend::Postgres) {
        db.setHostName(settings.host);
        db.setPort(settings.port);
        db.setUserName(settings.userName);
        db.setPassword(settings.password);
    }
    db.setConnectOptions(Dialect::connectOptions(settings));
    if (!db.open()) {
        const QSqlError err = db.lastError();
        throw DbError(DbError::Kind::Connection,
                      QStringLiteral("Cannot open %1: %2").arg(settings.describe(), err.text().trimmed()),
                      err.nativeErrorCode());
    }
    if (settings.backend == Backend::Sqlite)
        installStatementLimit();
    try {
        applySessionSettings();
        ConnectionHooks::runAll(*this);
    } catch (const DbError &e) {
        close();
        // A store that cannot be opened is one the sign-in cannot reach,
        // whatever happened to its file; the message says what.
        if (e.kind() == DbError::Kind::StoreFile)
            throw DbError(DbError::Kind::Connection, e.message(), e.nativeCode());
        throw;
    } catch (...) {
        close();
        throw;
    }
}

int Database::onSqliteProgress(void *database)
{
    // Non-zero interrupts the running statement (SQLITE_INTERRUPT).
    const auto *self = static_cast<const Database *>(database);
    return self->m_statementLimitMs > 0 && self->m_statementClock.hasExpired(self->m_statementLimitMs) ? 1 : 0;
}

void Database::installStatementLimit()
{
    m_statementLimitMs = m_settings.sqliteStatementLimitMs >= 0 ? m_settings.sqliteStatementLimitMs
                                                                 : m_settings.commandTimeoutMs;
    m_statementClock.start();
    const QVariant native = handle(m_name).driver()->handle();
    if (!native.isValid() || qstrcmp(native.typeName(), "sqlite3*") != 0)
        return;
    sqlite3 *connection = *static_cast<sqlite3 *const *>(native.constData());
    if (!connection)
        return;
    // Errors carry SQLite's extended result codes (what happened to the file).
    sqlite3_extended_result_codes(connection, 1);
    // Asked every thousand virtual-machine steps: a runaway statement stops
    // at the limit instead of freezing the window.
    sqlite3_progress_handler(connection, 1000, &Database::onSqliteProgress, this);
}

void Database::run(const QString &sql)
{
    if (!isOpen())
        throw DbError(DbError::Kind::Connection, QStringLiteral("The database connection is closed."));
    if (changesSchema(sql))
        forgetPrepared();
    QSqlQuery q(handle(m_name));
    m_statementClock.start();
    if (!q.exec(sql))
        raise(q, sql);
}

void Database::applySessionSettings()
{
    for (const QString &sql : Dialect::sessionStatements(m_settings.backend))
        run(sql);
    if (m_settings.backend == Backend::Sqlite) {
        // Opening a file that is not a database succeeds; the first read fails.
        query(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    }
}

void Database::forgetPrepared()
{
    m_prepared->entries.clear();
}

void Database::close()
{
    forgetPrepared();
    if (!QSqlDatabase::contains(m_name))
        return;
    QSqlDatabase db = handle(m_name);
    if (db.isOpen())
        db.close();
    m_transactionDepth = 0;
}

bool Database::reopen()
{
    try {
        open(m_settings, true);
        return true;
    } catch (const DbError &) {
        return false;
    }
}

bool Database::isOpen() const
{
    return QSqlDatabase::contains(m_name) && handle(m_name).isOpen();
}

QSqlQuery Database::prepare(const QString &sql)
{
    if (!isOpen())
        throw DbError(DbError::Kind::Connection, QStringLiteral("The database connection is closed."));
    if (changesSchema(sql)) {
        forgetPrepared();
    } else {
        const auto found = m_prepared->entries.find(sql);
        // One in use (being read, or held by a caller that is still reading
        // it) is not shared: a fresh one serves meanwhile.
        if (found != m_prepared->entries.end() && !found->query.isActive()) {
            found->used = ++m_prepared->clock;
            return found->query;
        }
    }
    QSqlQuery q(handle(m_name));
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        raise(q, sql);
    if (!changesSchema(sql) && !m_prepared->entries.contains(sql))
        m_prepared->keep(sql, q);
    return q;
}

void Database::raise(const QSqlQuery &q, const QString &sql) const
{
    const QSqlError err = q.lastError();
    const DbError::Kind kind = Dialect::classify(err, m_settings.backend, isOpen());
    QString text = err.databaseText().trimmed();
    if (text.isEmpty())
        text = err.text().trimmed();
    if (kind == DbError::Kind::StoreFile)
        text = Dialect::storeFileMessage(err, m_settings.database);
    Q_UNUSED(sql);
    throw DbError(kind, text, err.nativeErrorCode());
}

void Database::execPrepared(QSqlQuery &q, const QString &sql)
{
    // The time limit counts from here through the fetch of the rows.
    m_statementClock.start();
    if (!q.exec())
        raise(q, sql);
    // On PostgreSQL the driver would ask for lastval(), which fails inside a
    // transaction when no sequence was used and aborts it; use RETURNING there.
    if (m_settings.backend == Backend::Sqlite)
        m_lastInsertId = q.lastInsertId();
}

namespace {

// The statement behind a query of the SQLite driver, or null.
sqlite3_stmt *sqliteStatement(const QSqlQuery &q)
{
    const QVariant native = q.result() ? q.result()->handle() : QVariant();
    if (!native.isValid() || qstrcmp(native.typeName(), "sqlite3_stmt*") != 0)
        return nullptr;
    return *static_cast<sqlite3_stmt *const *>(native.constData());
}

// One value of the current row, typed as the driver types it (a NULL is a
// null text, as the driver gives it).
QVariant sqliteValue(sqlite3_stmt *statement, int column, RecentTexts &recent)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, column)),
                          sqlite3_column_bytes(statement, column));
    default: {
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
        return recent.take(text, sqlite3_column_bytes(statement, column));
    }
    }
}

} // namespace

RowSet Database::fetchAll(QSqlQuery &q)
{
    if (!q.isSelect())
        return {};
    const QSqlRecord rec = q.record();
    QStringList columns;
    columns.reserve(rec.count());
    for (int i = 0; i < rec.count(); ++i)
        columns << rec.fieldName(i);
    RowSet rows(columns);
    fetchEach(q, [&rows](const RowSet::Row &values) { rows.addRow(values); });
    return rows;
}

void Database::fetchEach(QSqlQuery &q, const std::function<void(const RowSet::Row &)> &row)
{
    if (!q.isSelect())
        return;
    const int n = q.record().count();
    RowSet::Row values(n);
    if (sqlite3_stmt *statement = sqliteStatement(q)) {
        // Long results are read straight from the statement: the driver's row
        // cache would copy every value twice and turn every text into UTF-16
        // inside SQLite first.  The driver has already stepped onto the first
        // row (or found none and reset the statement, leaving no data).
        if (sqlite3_data_count(statement) == 0)
            return;
        std::vector<RecentTexts> recent(size_t(qMax(n, 0)));
        int step = SQLITE_ROW;
        while (step == SQLITE_ROW) {
            for (int i = 0; i < n; ++i)
                values[i] = sqliteValue(statement, i, recent[size_t(i)]);
            row(values);
            step = sqlite3_step(statement);
        }
        if (step != SQLITE_DONE) {
            sqlite3 *connection = sqlite3_db_handle(statement);
            const int code = sqlite3_extended_errcode(connection);
            const QString text = QString::fromUtf8(sqlite3_errmsg(connection));
            sqlite3_reset(statement);
            const QSqlError err(QStringLiteral("Unable to fetch row"), text, QSqlError::ConnectionError,
                                QString::number(code));
            throw DbError(Dialect::classify(err, m_settings.backend, isOpen()), text, err.nativeErrorCode());
        }
        sqlite3_reset(statement);
        return;
    }
    if (PostgresRows::applies(q)) {
        PostgresRows rows(q, n);
        while (q.next()) {
            rows.read(values);
            row(values);
        }
    } else {
        while (q.next()) {
            for (int i = 0; i < n; ++i)
                values[i] = q.value(i);
            row(values);
        }
    }
    if (q.lastError().isValid())
        raise(q, q.lastQuery());
}

void Database::forEachRow(const QString &sql, const QVariantMap &params,
                          const std::function<void(const RowSet::Row &)> &row)
{
    QSqlQuery q = prepare(sql);
    const Finisher done(q);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.bindValue(u':' + it.key(), it.value());
    execPrepared(q, sql);
    fetchEach(q, row);
}

RowSet Database::query(const QString &sql, const QVariantMap &params)
{
    QSqlQuery q = prepare(sql);
    const Finisher done(q);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.bindValue(u':' + it.key(), it.value());
    execPrepared(q, sql);
    return fetchAll(q);
}

RowSet Database::readOnly(const QString &sql, const QVariantMap &params)
{
    Transaction tx(*this, Transaction::ReadOnly);
    RowSet rows = query(sql, params);
    tx.commit();
    return rows;
}

int Database::exec(const QString &sql, const QVariantMap &params)
{
    QSqlQuery q = prepare(sql);
    const Finisher done(q);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        q.bindValue(u':' + it.key(), it.value());
    execPrepared(q, sql);
    return q.numRowsAffected();
}

QVariant Database::scalar(const QString &sql, const QVariantMap &params)
{
    const RowSet rows = query(sql, params);
    return rows.isEmpty() ? QVariant() : rows.value(0, 0);
}

void Database::executeScript(const QString &script)
{
    for (const QString &statement : SqlScript::split(script))
        run(statement);
}

// --- Statement -------------------------------------------------------------

Database::Statement::Statement(Database &db, const QString &sql)
    : m_db(db)
    , m_sql(sql)
    , m_query(std::make_unique<QSqlQuery>(db.prepare(sql)))
{
}

Database::Statement::~Statement() = default;

// The statement's query may be the connection's kept one, which others of
// the same text use between its runs: every run binds all its values and
// ends idle.
int Database::Statement::exec(const QVariantList &values)
{
    const Finisher done(*m_query);
    for (int i = 0; i < values.size(); ++i)
        m_query->bindValue(i, values.at(i));
    m_db.execPrepared(*m_query, m_sql);
    return m_query->numRowsAffected();
}

RowSet Database::Statement::query(const QVariantList &values)
{
    const Finisher done(*m_query);
    for (int i = 0; i < values.size(); ++i)
        m_query->bindValue(i, values.at(i));
    m_db.execPrepared(*m_query, m_sql);
    return m_db.fetchAll(*m_query);
}

void Database::Statement::forEachRow(const QVariantMap &values, const std::function<void(const RowSet::Row &)> &row)
{
    const Finisher done(*m_query);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        m_query->bindValue(u':' + it.key(), it.value());
    m_db.execPrepared(*m_query, m_sql);
    m_db.fetchEach(*m_query, row);
}

// --- Transaction -----------------------------------------------------------

Database::Transaction::Transaction(Database &db, Mode mode)
    : m_db(db)
    , m_depth(db.m_transactionDepth)
{
    if (m_depth == 0)
        m_db.run(mode == ReadOnly ? QStringLiteral("BEGIN") : Dialect::beginStatement(db.backend()));
    else
        m_db.run(QStringLiteral("SAVEPOINT sp%1").arg(m_depth));
    ++m_db.m_transactionDepth;
}

Database::Transaction::~Transaction()
{
    if (m_done)
        return;
    m_db.m_transactionDepth = m_depth;
    if (!m_db.isOpen())
        return;
    try {
        if (m_depth == 0)
            m_db.run(QStringLiteral("ROLLBACK"));
        else
            m_db.run(QStringLiteral("ROLLBACK TO SAVEPOINT sp%1").arg(m_depth));
    } catch (const DbError &) {
        // The connection is gone; the server has dropped the transaction.
    }
}

void Database::Transaction::commit()
{
    if (m_done)
        return;
    if (m_depth == 0)
        m_db.run(QStringLiteral("COMMIT"));
    else
        m_db.run(QStringLiteral("RELEASE SAVEPOINT sp%1").arg(m_depth));
    m_done = true;
    m_db.m_transactionDepth = m_depth;
}
