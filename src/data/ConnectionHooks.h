#pragma once

#include <functional>

class Database;

// Work that every new connection needs before it is used (for example scalar
// functions registered with SQLite).  Database::open runs the hooks, in the
// order they were added, on the thread that opens the connection, once the
// connection's own settings are applied.  A hook that throws makes the open
// fail: the connection is closed again and the error reaches the opener.
//
// Hooks are usually added once at program start, before the first connection
// opens; connections that are open already do not see a hook added later.
namespace ConnectionHooks {

using Hook = std::function<void(Database &)>;

// Adds a hook; returns an id for remove().
int add(Hook hook);
void remove(int id);

// Runs every hook on the connection (Database::open calls it).
void runAll(Database &db);

} // namespace ConnectionHooks
