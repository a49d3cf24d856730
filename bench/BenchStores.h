/*
 * Collects the stores a benchmark runs on, creates any that are missing with the admin tool, and
 * opens one Database for each. The constructor adds six options to the caller's parser, so it must
 * be built before the parser's process() runs. open() reads those options after processing.
 * stores() then hands out the opened stores: SQLite first, then PostgreSQL. Each Store owns its
 * Database through a unique_ptr, so the Database keeps its address while the vector grows. The
 * default PostgreSQL database name and the product count for new stores come from the calling
 * program.
 */
#pragma once

// The stores a benchmark runs on, from its command line: --sqlite PATH and/or
// --pg-port PORT (with --pg-host, --pg-user, --pg-database; the password from
// DERNOVA_PG_PASSWORD).  A store that is not there yet is made with
// "dernova-admin create --demo --products N"; an existing one is reused.

#include "data/Database.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>

#include <memory>
#include <vector>

#include "BenchTools.h"

namespace BenchTools {

class BenchStores
{
public:
    // One opened store: the label printed before its figures and the Database it owns.
    struct Store
    {
        QString label;
        std::unique_ptr<Database> db;
    };

    // pgDatabase and products become the defaults of --pg-database and --products, so each
    // benchmark program gets its own database name and size of new store. The option objects are
    // kept as members because open() looks the values up through them.
    BenchStores(QCommandLineParser &parser, const QString &pgDatabase, const QString &products)
        : m_parser(parser)
        , m_sqlite(QStringLiteral("sqlite"), QStringLiteral("SQLite store (made when missing)."), QStringLiteral("path"))
        , m_pgPort(QStringLiteral("pg-port"), QStringLiteral("PostgreSQL port (no PostgreSQL run without it)."),
                   QStringLiteral("port"))
        , m_pgHost(QStringLiteral("pg-host"), QStringLiteral("PostgreSQL host."), QStringLiteral("host"),
                   QStringLiteral("127.0.0.1"))
        , m_pgUser(QStringLiteral("pg-user"), QStringLiteral("PostgreSQL user."), QStringLiteral("user"),
                   QStringLiteral("dernova"))
        , m_pgDatabase(QStringLiteral("pg-database"), QStringLiteral("PostgreSQL database (made when missing)."),
                       QStringLiteral("name"), pgDatabase)
        , m_products(QStringLiteral("products"), QStringLiteral("Products of a new store."), QStringLiteral("n"), products)
    {
        parser.addOptions({m_sqlite, m_pgPort, m_pgHost, m_pgUser, m_pgDatabase, m_products});
    }

    // Opens every store asked for, making the missing ones; false (with a
    // line on the output) when a store could not be made.  DbError when one
    // cannot be opened.
    bool open()
    {
        // Read once, because both creation commands pass the same product count.
        const QString products = m_parser.value(m_products);
        if (m_parser.isSet(m_sqlite)) {
            const QString path = m_parser.value(m_sqlite);
            // Any existing file at the path is reused as it is; only a missing path leads to
            // creation. A failed admin run returns before any store is opened.
            if (!QFileInfo::exists(path)
                && !runAdmin({QStringLiteral("create"), QStringLiteral("--sqlite"), path, QStringLiteral("--demo"),
                              QStringLiteral("--products"), products})) {
                out() << "sqlite: dernova-admin failed" << Qt::endl;
                return false;
            }
            ConnectionSettings s;
            s.backend = Backend::Sqlite;
            s.database = path;
            s.commandTimeoutMs = 600000;
            add(QStringLiteral("SQLite ") + path, s);
        }
        if (m_parser.isSet(m_pgPort)) {
            ConnectionSettings s;
            s.backend = Backend::Postgres;
            s.host = m_parser.value(m_pgHost);
            s.port = m_parser.value(m_pgPort).toInt();
            s.userName = m_parser.value(m_pgUser);
            s.password = qEnvironmentVariable("DERNOVA_PG_PASSWORD");
            // The existence check runs against the server's "postgres" database, because the
            // target database may not exist yet; s.database is switched to the target only after
            // creation.
            s.database = QStringLiteral("postgres");
            s.commandTimeoutMs = 0;
            const QString name = m_parser.value(m_pgDatabase);
            bool exists = false;
            {
                Database server;
                server.open(s);
                // The name is bound as a parameter; an empty result means no database of that
                // name.
                exists = !server.query(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = :n"),
                                       {{QStringLiteral("n"), name}})
                              .isEmpty();
            }
            // The same host, port, user and database name are passed to the admin tool, so the
            // store it creates is the one opened below.
            if (!exists
                && !runAdmin({QStringLiteral("create"), QStringLiteral("--pg-host"), s.host, QStringLiteral("--pg-port"),
                              QString::number(s.port), QStringLiteral("--pg-user"), s.userName,
                              QStringLiteral("--pg-database"), name, QStringLiteral("--demo"), QStringLiteral("--products"),
                              products})) {
                out() << "postgres: dernova-admin failed" << Qt::endl;
                return false;
            }
            s.database = name;
            add(QStringLiteral("PostgreSQL ") + name, s);
            // The store just added is last in the vector. Its label gets the server's two
            // settings, e.g. " (fsync/synchronous_commit on/on)", so the printed timings show the
            // durability they were taken with.
            Database &db = *m_stores.back().db;
            m_stores.back().label += QStringLiteral(" (fsync/synchronous_commit ")
                + db.scalar(QStringLiteral("SELECT current_setting('fsync') || '/' || current_setting('synchronous_commit')"))
                      .toString()
                + u')';
        }
        return true;
    }

    // Empty until open() has run, and also when neither --sqlite nor --pg-port was given.
    std::vector<Store> &stores() { return m_stores; }

private:
    // If open() throws, push_back is never reached, so m_stores holds only stores whose open()
    // returned.
    void add(const QString &label, const ConnectionSettings &settings)
    {
        auto db = std::make_unique<Database>();
        db->open(settings);
        m_stores.push_back({label, std::move(db)});
    }

    // The caller's parser, which must outlive this object.
    QCommandLineParser &m_parser;
    QCommandLineOption m_sqlite, m_pgPort, m_pgHost, m_pgUser, m_pgDatabase, m_products;
    std::vector<Store> m_stores;
};

} // namespace BenchTools
