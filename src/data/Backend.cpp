/*
 * Maps between Backend values, the names used in settings and Qt's SQL driver names, and describes
 * connection settings without the password.
 */
#include "data/Backend.h"
#include "data/ConnectionSettings.h"

bool backendFromName(const QString &name, Backend *backend)
{
    // The name is trimmed and lower-cased, so " QPSQL " gives Postgres; on false *backend is left
    // untouched.
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("sqlite") || n == QLatin1String("qsqlite")) {
        *backend = Backend::Sqlite;
        return true;
    }
    if (n == QLatin1String("postgres") || n == QLatin1String("postgresql") || n == QLatin1String("qpsql")) {
        *backend = Backend::Postgres;
        return true;
    }
    return false;
}

QString backendName(Backend backend)
{
    return backend == Backend::Sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres");
}

QString qtDriverName(Backend backend)
{
    return backend == Backend::Sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL");
}

QString ConnectionSettings::describe() const
{
    if (backend == Backend::Sqlite)
        return QStringLiteral("SQLite %1").arg(database);
    // Example: userName "u", host "h", port 5432, database "db" gives "PostgreSQL u@h:5432/db".
    return QStringLiteral("PostgreSQL %1@%2:%3/%4").arg(userName, host).arg(port).arg(database);
}
