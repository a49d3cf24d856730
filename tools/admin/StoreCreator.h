#pragma once

#include "data/ConnectionSettings.h"

#include <functional>

class Database;

// Creates a new store and brings it to the current schema, never leaving a
// half-made one behind:
//  - SQLite: the store is built in a temporary file beside the target and
//    renamed onto it at the very end.  An existing target is refused unless
//    `replace` is set.
//  - PostgreSQL: the database is created when it does not exist (through the
//    server's "postgres" database) and dropped again when a later step fails.
//    An existing database that already holds a store is refused.
// `fill` runs on the new store after the schema (the demo data), in the same
// transaction; its failure undoes the creation like any other.
class StoreCreator
{
public:
    using Fill = std::function<void(Database &)>;

    StoreCreator(const ConnectionSettings &target, bool replace);

    void create(const Fill &fill);

private:
    void createSqlite(const Fill &fill);
    void createPostgres(const Fill &fill);
    static void build(Database &db, const Fill &fill);

    ConnectionSettings m_target;
    bool m_replace;
};
