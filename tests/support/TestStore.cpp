/*
 * Builds a throwaway store for one test case: an SQLite file in a QTemporaryDir, or a new
 * PostgreSQL database with a random hex name that the destructor drops. The constructor catches
 * DbError and records it in m_error instead of throwing, so callers check available(). Environment
 * variables name the server and decide whether a missing server fails or skips.
 */
#include "TestStore.h"

#include "data/DbError.h"

#include <QRandomGenerator>

bool TestStore::postgresRequired()
{
    // Any nonzero integer counts as required; an unset or non-numeric value reads as 0.
    return qEnvironmentVariableIntValue("DERNOVA_REQUIRE_PG") != 0;
}

bool TestStore::postgresConfigured()
{
    // Only the port decides whether a server is configured; the host and user have defaults.
    return !qEnvironmentVariable("DERNOVA_PG_PORT").isEmpty();
}

ConnectionSettings TestStore::serverSettings(const QString &database)
{
    ConnectionSettings s;
    s.backend = Backend::Postgres;
    s.host = qEnvironmentVariable("DERNOVA_PG_HOST", QStringLiteral("127.0.0.1"));
    s.port = qEnvironmentVariableIntValue("DERNOVA_PG_PORT");
    s.userName = qEnvironmentVariable("DERNOVA_PG_USER", QStringLiteral("dernova"));
    s.password = qEnvironmentVariable("DERNOVA_PG_PASSWORD");
    s.database = database;
    s.applicationName = QStringLiteral("dernova-tests");
    return s;
}

void TestStore::addBackends()
{
    QTest::addColumn<QString>("backend");
    QTest::newRow("sqlite") << QStringLiteral("sqlite");
    QTest::newRow("postgres") << QStringLiteral("postgres");
}

// Any backend name other than "sqlite" is treated as PostgreSQL.
TestStore::TestStore(const QString &backend)
    : m_db(std::make_unique<Database>())
{
    try {
        if (backend == QLatin1String("sqlite")) {
            m_dir = std::make_unique<QTemporaryDir>();
            m_settings.backend = Backend::Sqlite;
            m_settings.database = m_dir->filePath(QStringLiteral("store.db"));
            m_db->open(m_settings, false);
            return;
        }
        if (!postgresConfigured()) {
            m_error = QStringLiteral("PostgreSQL is not configured (DERNOVA_PG_PORT is not set)");
            return;
        }
        // The 64-bit random number is written in lowercase hex after "t_", so the name is a valid
        // unquoted identifier.
        m_pgDatabase = QStringLiteral("t_%1").arg(QRandomGenerator::global()->generate64(), 0, 16);
        {
            // The admin connection lives in this scope, so it closes before the store connects to
            // the new database.
            Database admin;
            admin.open(serverSettings());
            // The name is made of our own hex digits; identifiers cannot be bound.
            admin.executeScript(QStringLiteral("CREATE DATABASE ") + m_pgDatabase);
        }
        m_settings = serverSettings(m_pgDatabase);
        m_db->open(m_settings);
    } catch (const DbError &e) {
        m_error = e.message();
    }
}

TestStore::~TestStore()
{
    // The store's own connection is closed first so it does not hold the database being dropped; a
    // failure only warns, because a destructor must not throw.
    m_db.reset();
    if (m_pgDatabase.isEmpty())
        return;
    try {
        Database admin;
        admin.open(serverSettings());
        admin.executeScript(QStringLiteral("DROP DATABASE IF EXISTS ") + m_pgDatabase + QStringLiteral(" WITH (FORCE)"));
    } catch (const DbError &e) {
        qWarning("could not drop test database %s: %s", qPrintable(m_pgDatabase), qPrintable(e.message()));
    }
}

// Opens another connection with the same settings; for SQLite this means the same file. Errors
// from open are not caught here.
std::unique_ptr<Database> TestStore::connect() const
{
    auto db = std::make_unique<Database>();
    db->open(m_settings);
    return db;
}
