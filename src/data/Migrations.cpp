/*
 * Turns a folder of numbered SQL scripts into ordered steps for one store kind and applies the
 * ones not yet recorded. scan groups files by their four-digit number and drops scripts meant for
 * the other store. apply walks the steps in ascending order. Each step runs in its own
 * Database::Transaction: it checks schema_version, runs the step's scripts with their macros
 * expanded for the backend, and records the step before committing. currentVersion and apply
 * create the version table first, so both work on a store that has never been migrated.
 */
#include "data/Migrations.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/Dialect.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>

namespace {

QList<Migrations::Step> scan(const QString &folder, Backend backend)
{
    // Four digits, then a lazy name so that a ".sqlite" or ".pg" suffix is not swallowed into it,
    // then the optional suffix. For example, "0003_orders.pg.sql" gives version 3, name "orders"
    // and kind "pg", while "0003_orders.sql" gives an empty kind.
    static const QRegularExpression re(QStringLiteral("^(\\d{4})_([A-Za-z0-9_]+?)(?:\\.(sqlite|pg))?\\.sql$"));
    const QString mine = backend == Backend::Sqlite ? QStringLiteral("sqlite") : QStringLiteral("pg");
    // Keyed by number, so values() returns the steps in ascending version order whatever order the
    // files are listed in.
    QMap<int, Migrations::Step> steps;
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    for (const QString &file : names) {
        const auto m = re.match(file);
        if (!m.hasMatch())
            continue;
        const QString kind = m.captured(3);
        if (!kind.isEmpty() && kind != mine)
            continue;
        // Files of one number share a step: "0003_orders.sql" and "0003_orders.sqlite.sql" both
        // land in step 3.
        Migrations::Step &s = steps[m.captured(1).toInt()];
        s.version = m.captured(1).toInt();
        // A common script's name replaces a store-specific one; a specific name is used only while
        // the step has no name yet.
        if (s.name.isEmpty() || kind.isEmpty())
            s.name = m.captured(2);
        const QString path = folder + u'/' + file;
        // The common script goes to the front, so it runs before the store-specific one whichever
        // file is listed first.
        if (kind.isEmpty())
            s.files.prepend(path);
        else
            s.files.append(path);
    }
    return steps.values();
}

QString readScript(const QString &path)
{
    QFile f(path);
    // When this is thrown from apply, it leaves that step's transaction uncommitted, so the step
    // rolls back.
    if (!f.open(QIODevice::ReadOnly))
        throw DbError(DbError::Kind::Statement, QStringLiteral("Cannot read migration %1").arg(path));
    return QString::fromUtf8(f.readAll());
}

} // namespace

QList<Migrations::Step> Migrations::builtIn(Backend backend)
{
    // ":/db" is a Qt resource path, so the scripts are the ones compiled into the program.
    return scan(QStringLiteral(":/db"), backend);
}

Migrations::Migrations(Database &db)
    : m_db(db)
    , m_steps(builtIn(db.backend()))
{
}

Migrations::Migrations(Database &db, QString folder)
    : m_db(db)
    , m_steps(scan(folder, db.backend()))
{
}

void Migrations::ensureVersionTable()
{
    m_db.executeScript(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version ("
                                      "version INTEGER PRIMARY KEY, name VARCHAR(200) NOT NULL, "
                                      "applied_at VARCHAR(32) NOT NULL)"));
}

int Migrations::currentVersion()
{
    ensureVersionTable();
    const QVariant v = m_db.scalar(QStringLiteral("SELECT MAX(version) FROM schema_version"));
    // MAX over an empty table yields NULL, which reads as version 0.
    return v.isNull() ? 0 : v.toInt();
}

int Migrations::latestVersion() const
{
    // The steps come out of scan in ascending order, so the last one has the highest number.
    return m_steps.isEmpty() ? 0 : m_steps.last().version;
}

int Migrations::apply(int upTo)
{
    ensureVersionTable();
    int applied = 0;
    // A negative upTo applies every step. Because the steps are ascending, the first step above
    // upTo ends the loop.
    for (const Step &step : std::as_const(m_steps)) {
        if (upTo >= 0 && step.version > upTo)
            break;
        // Leaving this scope without commit(), through the continue below or an exception, rolls
        // the step back. When the step is skipped, nothing has been written yet.
        Database::Transaction tx(m_db);
        // Checked inside the transaction, so two runners never apply a step twice.
        if (m_db.backend() == Backend::Postgres)
            m_db.query(QStringLiteral("SELECT pg_advisory_xact_lock(4242)"));
        const bool done = !m_db.query(QStringLiteral("SELECT version FROM schema_version WHERE version = :v"),
                                      {{QStringLiteral("v"), step.version}})
                               .isEmpty();
        if (done)
            continue;
        // The files run in step order, common script before the specific one, in the same
        // transaction as the version row.
        for (const QString &file : step.files)
            m_db.executeScript(Dialect::expandMacros(readScript(file), m_db.backend()));
        // applied_at is stored as ISO text of local time, which matches the VARCHAR column created
        // above.
        m_db.exec(QStringLiteral("INSERT INTO schema_version (version, name, applied_at) VALUES (:v, :n, :t)"),
                  {{QStringLiteral("v"), step.version},
                   {QStringLiteral("n"), step.name},
                   {QStringLiteral("t"), QDateTime::currentDateTime().toString(Qt::ISODate)}});
        // Steps committed earlier stay applied even if a later step throws. In that case the count
        // is not returned.
        tx.commit();
        ++applied;
    }
    return applied;
}
