#pragma once

#include "data/Backend.h"
#include "data/DbError.h"

#include <QString>

class QSqlError;
struct ConnectionSettings;

// What differs between SQLite and PostgreSQL, in one place.
namespace Dialect {

// Connection options handed to the Qt driver (time-outs, program name).
QString connectOptions(const ConnectionSettings &settings);

// Statements run right after a connection opens (SQLite pragmas).
QStringList sessionStatements(Backend backend);

// Statement that opens a read-modify-write transaction.
QString beginStatement(Backend backend);

// Expands the type and function macros of migration scripts:
//   {{ID}}        auto-numbered primary key column type
//   {{BLOB}}      binary column type
//   {{DATETIME}}  date-time column type
//   {{NOW}}       the current local date and time
//   {{MONEY}}     NUMERIC(18,4)
QString expandMacros(const QString &script, Backend backend);

// The current local date and time as an SQL expression.
QString now(Backend backend);

// Appended to a select that reads rows it is about to change: PostgreSQL
// locks them until the transaction ends (a writer that got there first is
// waited for and its rows read again); SQLite's write lock, taken when the
// transaction began, covers them already.
QString lockRowsClause(Backend backend);

// Classifies a driver error: lost connection, time-out, constraint, a failed
// store file (SQLite) or other.  SQLite errors are told by their (extended)
// result code, or by their message when the driver gives no code.
DbError::Kind classify(const QSqlError &error, Backend backend, bool connectionOpen);

// What happened to an SQLite store's file, for a StoreFile error: a sentence
// naming the file and what to do, followed by SQLite's own text.
QString storeFileMessage(const QSqlError &error, const QString &path);

// A program name the server accepts: letters, digits, '.', '-' and '_' only,
// at most 63 characters.
QString safeApplicationName(const QString &name);

} // namespace Dialect
