// Load benchmark of the demo data:
//   bench_demo_load [--products N] [--backend sqlite|postgres|both] [--folder DIR]
// runs "dernova-admin create ... --demo --products N" (default one million) and
// prints the wall-clock seconds and the size of the new store.  PostgreSQL uses
// the server named by DERNOVA_PG_HOST, DERNOVA_PG_PORT and DERNOVA_PG_USER and
// drops its database afterwards.

#include "data/Database.h"
#include "data/DbError.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// Runs dernova-admin; the seconds it took, or a negative value on failure.
double timeAdmin(const QStringList &args)
{
    QProcess p;
    // With forwarded channels the admin tool writes straight to this process's stdout and stderr,
    // so its progress shows while it runs and nothing piles up in a buffer here.
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer timer;
    timer.start();
    // The timer starts before the process does, so the figure includes the tool's start-up;
    // waitForFinished(-1) has no time limit, and a start failure or crash also makes the function
    // return -1.
    p.start(QStringLiteral(DERNOVA_ADMIN_PATH), args);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1;
    return double(timer.nsecsElapsed()) / 1e9;
}

QString megabytes(qint64 bytes)
{
    // Bytes over 1024², one decimal; for example 5242880 bytes gives "5.0 MB".
    return QStringLiteral("%1 MB").arg(double(bytes) / (1024.0 * 1024.0), 0, 'f', 1);
}

int benchSqlite(qint64 products, const QString &folder)
{
    // QTemporaryDir fills in the XXXXXX and deletes the folder with the store when temp goes out
    // of scope at return, so the size has to be read before that.
    QTemporaryDir temp(QDir(folder).filePath(QStringLiteral("bench-demo-XXXXXX")));
    if (!temp.isValid()) {
        out() << "sqlite: cannot make a folder in " << folder << Qt::endl;
        return 1;
    }
    const QString path = temp.filePath(QStringLiteral("bench.db"));
    const double seconds = timeAdmin({QStringLiteral("create"), QStringLiteral("--sqlite"), path, QStringLiteral("--demo"),
                                      QStringLiteral("--products"), QString::number(products)});
    if (seconds < 0) {
        out() << "sqlite: dernova-admin failed" << Qt::endl;
        return 1;
    }
    // The size is that of the file at path alone.
    out() << QStringLiteral("sqlite: %1 products in %2 s, store %3").arg(products).arg(seconds, 0, 'f', 1).arg(megabytes(QFileInfo(path).size()))
          << Qt::endl;
    return 0;
}

int benchPostgres(qint64 products)
{
    if (qEnvironmentVariable("DERNOVA_PG_PORT").isEmpty()) {
        out() << "postgres: DERNOVA_PG_PORT is not set" << Qt::endl;
        return 1;
    }
    ConnectionSettings server;
    server.backend = Backend::Postgres;
    server.host = qEnvironmentVariable("DERNOVA_PG_HOST", QStringLiteral("127.0.0.1"));
    server.port = qEnvironmentVariableIntValue("DERNOVA_PG_PORT");
    server.userName = qEnvironmentVariable("DERNOVA_PG_USER", QStringLiteral("dernova"));
    server.password = qEnvironmentVariable("DERNOVA_PG_PASSWORD");
    server.database = QStringLiteral("postgres");
    server.commandTimeoutMs = 0;
    // A fresh name per run: "bench_demo_" plus a random 32-bit value in lower-case hex, for
    // example "bench_demo_1a2b3c4d", so it can stand unquoted in the DROP below.
    const QString name = QStringLiteral("bench_demo_%1").arg(QRandomGenerator::global()->generate(), 0, 16);

    const double seconds = timeAdmin({QStringLiteral("create"), QStringLiteral("--pg-host"), server.host,
                                      QStringLiteral("--pg-port"), QString::number(server.port), QStringLiteral("--pg-user"),
                                      server.userName, QStringLiteral("--pg-database"), name, QStringLiteral("--demo"),
                                      QStringLiteral("--products"), QString::number(products)});
    int rc = 0;
    try {
        Database db;
        // The size is read only after a successful create, but the drop further down runs either
        // way, since a failed create may have left a database behind.
        if (seconds >= 0) {
            ConnectionSettings store = server;
            store.database = name;
            db.open(store);
            // pg_database_size returns bytes; the connection to the new database is closed before
            // db is opened again on the server's own database.
            const qint64 size = db.scalar(QStringLiteral("SELECT pg_database_size(current_database())")).toLongLong();
            db.close();
            out() << QStringLiteral("postgres: %1 products in %2 s, database %3").arg(products).arg(seconds, 0, 'f', 1).arg(megabytes(size))
                  << Qt::endl;
        } else {
            out() << "postgres: dernova-admin failed" << Qt::endl;
            rc = 1;
        }
        // The drop is sent from the "postgres" database because a session cannot drop the database
        // it is connected to; FORCE ends any other sessions still on it.
        db.open(server);
        // Our own name of hex digits; identifiers cannot be bound.
        db.executeScript(QStringLiteral("DROP DATABASE IF EXISTS ") + name + QStringLiteral(" WITH (FORCE)"));
    } catch (const DbError &e) {
        // Only DbError is caught here, and a failed drop also turns rc to 1.
        out() << "postgres: " << e.message() << Qt::endl;
        rc = 1;
    }
    return rc;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Times the demo data load of dernova-admin."));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("products"), QStringLiteral("Products to load (default 1000000)."), QStringLiteral("n"),
                      QStringLiteral("1000000")});
    parser.addOption({QStringLiteral("backend"), QStringLiteral("sqlite, postgres or both (default sqlite)."),
                      QStringLiteral("name"), QStringLiteral("sqlite")});
    parser.addOption({QStringLiteral("folder"), QStringLiteral("Where the SQLite store is made (default: the temporary folder)."),
                      QStringLiteral("dir"), QDir::tempPath()});
    parser.process(app);

    bool ok = false;
    const qint64 products = parser.value(QStringLiteral("products")).toLongLong(&ok);
    // Zero products is accepted; exit code 2 marks a bad argument, apart from the 1 of a failed
    // run.
    if (!ok || products < 0) {
        out() << "--products must be a whole number" << Qt::endl;
        return 2;
    }
    const QString backend = parser.value(QStringLiteral("backend"));
    int rc = 0;
    // rc collects both runs with |=, so it is 1 if either backend failed; an unknown backend name
    // runs nothing and returns 0.
    if (backend == QLatin1String("sqlite") || backend == QLatin1String("both"))
        rc |= benchSqlite(products, parser.value(QStringLiteral("folder")));
    if (backend == QLatin1String("postgres") || backend == QLatin1String("both"))
        rc |= benchPostgres(products);
    return rc;
}
