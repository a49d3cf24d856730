#pragma once

#include "data/ConnectionSettings.h"

class QCommandLineParser;

// The command-line options that name a store: "--sqlite PATH", or the
// PostgreSQL server and database ("--pg-host", "--pg-port", "--pg-user",
// "--pg-database"; the password comes from DERNOVA_PG_PASSWORD only).
namespace StoreOptions {

inline constexpr char PasswordVariable[] = "DERNOVA_PG_PASSWORD";

void addTo(QCommandLineParser &parser);
// The option names, for the per-command checks.
QStringList names();
// Whether any store option is on the command line.
bool given(const QCommandLineParser &parser);
// The store named on the command line; AdminError when none, both kinds, or a
// bad value (a port that is not a number in 1..65535, an empty path).
ConnectionSettings read(const QCommandLineParser &parser);
// A database name safe to create: a letter or '_' and then letters, digits or
// '_', at most 63 characters; not one of the server's own databases.
bool isCreatableDatabaseName(const QString &name);

} // namespace StoreOptions
