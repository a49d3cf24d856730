#pragma once

#include "data/ConnectionSettings.h"
#include "data/Database.h"

#include <QString>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// A fresh, empty store for one test case, on SQLite (a temporary file) or on
// PostgreSQL (a new database on the server named by DERNOVA_PG_HOST,
// DERNOVA_PG_PORT and DERNOVA_PG_USER, dropped afterwards).
class TestStore
{
public:
    explicit TestStore(const QString &backend);
    ~TestStore();

    bool available() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    Database &db() { return *m_db; }
    const ConnectionSettings &settings() const { return m_settings; }
    // A second connection to the same store.
    std::unique_ptr<Database> connect() const;

    // Adds the "backend" column and one row per store kind to a _data function.
    static void addBackends();
    // Whether a missing PostgreSQL server fails the test (CI) or skips it.
    static bool postgresRequired();
    static bool postgresConfigured();
    // Settings of the maintenance database of the test server.
    static ConnectionSettings serverSettings(const QString &database = QStringLiteral("postgres"));

private:
    QString m_error;
    ConnectionSettings m_settings;
    std::unique_ptr<Database> m_db;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_pgDatabase;
};

// Opens a TestStore for the row's backend, or skips/fails the row when the
// PostgreSQL server is not there.
#define DERNOVA_STORE(var)                                                                  \
    QFETCH(QString, backend);                                                              \
    TestStore var(backend);                                                                \
    if (!var.available()) {                                                                \
        if (backend == QLatin1String("postgres") && !TestStore::postgresRequired()         \
            && !TestStore::postgresConfigured())                                           \
            QSKIP("PostgreSQL is not configured (DERNOVA_PG_PORT)");                       \
        QFAIL(qPrintable(var.error()));                                                    \
    }

// One store per store kind, filled once by `fill` (a function taking the
// Database) and shared by the read-only cases of a test program: the cases
// need not build the schema again for each row.
#define DERNOVA_SHARED_STORE(stores, dbvar, fill)                                           \
    QFETCH(QString, backend);                                                              \
    std::unique_ptr<TestStore> &slot_##dbvar = (stores)[backend];                           \
    if (!slot_##dbvar) {                                                                   \
        slot_##dbvar = std::make_unique<TestStore>(backend);                               \
        if (slot_##dbvar->available())                                                     \
            fill(slot_##dbvar->db());                                                      \
    }                                                                                      \
    if (!slot_##dbvar->available()) {                                                      \
        if (backend == QLatin1String("postgres") && !TestStore::postgresRequired()         \
            && !TestStore::postgresConfigured())                                           \
            QSKIP("PostgreSQL is not configured (DERNOVA_PG_PORT)");                       \
        QFAIL(qPrintable(slot_##dbvar->error()));                                          \
    }                                                                                      \
    Database &dbvar = slot_##dbvar->db();
