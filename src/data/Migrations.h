#pragma once

#include "data/Backend.h"

#include <QList>
#include <QString>

class Database;

// Applies the numbered schema scripts of db/ (compiled into the program) in
// order.  A script is "NNNN_name.sql" for both stores, or "NNNN_name.sqlite.sql"
// and "NNNN_name.pg.sql" for one of them (a common and a specific script of one
// number run in that order).  Each number runs in its own transaction and is
// recorded in schema_version; applied numbers are skipped.
class Migrations
{
public:
    struct Step
    {
        int version = 0;
        QString name;
        QStringList files; // resource paths, in the order they run
    };

    // The built-in scripts, for the given store kind.
    static QList<Step> builtIn(Backend backend);

    explicit Migrations(Database &db);
    // Uses the given scripts instead of the built-in ones (tests).
    Migrations(Database &db, QString folder);

    int currentVersion();
    int latestVersion() const;
    // Applies what is missing; returns the number of steps applied.  A failing
    // step is rolled back and rethrown (DbError); earlier steps stay.
    int apply(int upTo = -1);

private:
    void ensureVersionTable();

    Database &m_db;
    QList<Step> m_steps;
};
