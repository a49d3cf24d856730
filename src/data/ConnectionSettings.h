#pragma once

#include "data/Backend.h"

#include <QString>

// Everything needed to open one store.  For SQLite `database` is the file path and
// the network fields are unused.
struct ConnectionSettings
{
    Backend backend = Backend::Sqlite;
    QString host;
    int port = 5432;
    QString database;
    QString userName;
    QString password;
    // What the server shows as the connection's program name (PostgreSQL
    // application_name); the session tag of a signed-in user.
    QString applicationName;
    int connectTimeoutSeconds = 5;
    // The longest a statement may run (PostgreSQL statement_timeout, SQLite
    // through its progress handler) and, on SQLite, the longest wait for
    // another program's write lock; 0: no limit.
    int commandTimeoutMs = 5000;
    // SQLite: a statement time limit other than commandTimeoutMs (-1: the
    // same; 0: none), for bulk loads that wait for the lock but may run long.
    int sqliteStatementLimitMs = -1;

    // A description without the password, for messages and logs.
    QString describe() const;
};
