#pragma once

#include <QString>

enum class Backend { Sqlite, Postgres };

// "sqlite"/"postgres" (also the Qt driver names QSQLITE/QPSQL); false when unknown.
bool backendFromName(const QString &name, Backend *backend);
QString backendName(Backend backend);
QString qtDriverName(Backend backend);
