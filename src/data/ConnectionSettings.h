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
    int commandTimeoutMs = 5000;

    // A description without the password, for messages and logs.
    QString describe() const;
};
