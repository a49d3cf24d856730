#pragma once

#include "data/Backend.h"

#include <QString>
#include <QStringList>

class Database;

// The record of running programs behind the "online customers" list.  On
// PostgreSQL the server's own connection list answers (the session tag is the
// connection's application_name); on SQLite, which has no server, the
// programs keep rows in TB_OTURUM and refresh them.
namespace Sessions {

// A row counts as alive when it was refreshed within this many seconds.
inline constexpr int AliveSeconds = 180;

// The session tag: user code, ".t", terminal number, ".v", program version.
QString sessionTag(const QString &userCode, int terminalNo, const QString &version);

// Records this program's session; returns its id.
qint64 open(Database &db, const QString &userCode, int terminalNo, const QString &tag);
// Refreshes the session's time; false when the row is gone (it is recreated
// by calling open again).
bool touch(Database &db, qint64 id);
void close(Database &db, qint64 id);

// Customer codes with at least one live session, each once, sorted.
QStringList onlineCustomers(Database &db);

// A condition "<column> IN (...)" admitting the customers online now; it uses
// the bound parameter :online_since (bind onlineSince()).
QString onlineCondition(Backend backend, const QString &column);
qint64 onlineSince();

} // namespace Sessions
