#include "StoreCreator.h"
#include "AdminError.h"
#include "StoreOptions.h"

#include "data/Database.h"
#include "data/DbError.h"
#include "data/Migrations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The side files SQLite may leave next to a database file.
const char *const kSideFiles[] = {"-wal", "-shm", "-journal"};

void removeSideFiles(const QString &path)
{
    for (const char *suffix : kSideFiles)
        QFile::remove(path + QLatin1String(suffix));
}

} // namespace

StoreCreator::StoreCreator(const ConnectionSettings &target, bool replace)
    : m_target(target)
    , m_replace(replace)
{
}

void StoreCreator::create(const Fill &fill)
{
    if (m_target.backend == Backend::Sqlite)
        createSqlite(fill);
    else
        createPostgres(fill);
}

void StoreCreator::build(Database &db, const Fill &fill)
{
    // One transaction: the new store gets the whole schema and its data, or
    // nothing at all (the steps and the data load become savepoints in it).
    Database::Transaction tx(db);
    Migrations(db).apply();
    if (fill)
        fill(db);
    tx.commit();
}

void StoreCreator::createSqlite(const Fill &fill)
{
    const QFileInfo target(m_target.database);
    const QString path = target.absoluteFilePath();
    if (target.exists() && target.isDir())
        throw AdminError(QStringLiteral("%1 is a folder").arg(QDir::toNativeSeparators(path)));
    if (target.exists() && !m_replace)
        throw AdminError(QStringLiteral("%1 already exists; use --force to replace it").arg(QDir::toNativeSeparators(path)));
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists())
        throw AdminError(QStringLiteral("the folder %1 does not exist").arg(QDir::toNativeSeparators(folder.filePath())));
    if (!folder.isDir())
        throw AdminError(QStringLiteral("%1 is not a folder").arg(QDir::toNativeSeparators(folder.filePath())));

    QTemporaryFile temp(QDir(folder.filePath()).filePath(QStringLiteral(".%1.XXXXXX.tmp").arg(target.fileName())));
    if (!temp.open())
        throw AdminError(QStringLiteral("cannot write in the folder %1: %2")
                             .arg(QDir::toNativeSeparators(folder.filePath()), temp.errorString()));
    temp.close();
    const QString tempPath = temp.fileName();
    // Readable by the other users of the machine, like any file the user makes.
    QFile::setPermissions(tempPath, target.exists() ? QFile::permissions(path)
                                                    : QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                          | QFile::ReadOther);
    try {
        {
            ConnectionSettings settings = m_target;
            settings.database = tempPath;
            Database db;
            db.open(settings, true);
            // Nobody else sees this file before it is complete, and a failure
            // throws it away: no journal and no waiting for the disk.
            db.executeScript(QStringLiteral("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; "
                                            "PRAGMA cache_size=-262144; PRAGMA temp_store=MEMORY"));
            build(db, fill);
            db.executeScript(QStringLiteral("PRAGMA journal_mode=DELETE"));
            db.close();
        }
        removeSideFiles(tempPath);
        if (m_replace)
            removeSideFiles(path); // an old journal must not meet the new file
        if (std::rename(QFile::encodeName(tempPath).constData(), QFile::encodeName(path).constData()) != 0)
            throw AdminError(QStringLiteral("cannot rename %1 to %2: %3")
                                 .arg(QDir::toNativeSeparators(tempPath), QDir::toNativeSeparators(path),
                                      QString::fromLocal8Bit(std::strerror(errno))));
        temp.setAutoRemove(false);
    } catch (...) {
        removeSideFiles(tempPath);
        throw; // `temp` removes the half-made file
    }
}

void StoreCreator::createPostgres(const Fill &fill)
{
    const QString name = m_target.database;
    if (!StoreOptions::isCreatableDatabaseName(name))
        throw AdminError(QStringLiteral("\"%1\" cannot be created: use letters, digits and '_' (at most 63, not starting "
                                        "with a digit), and not a database of the server itself")
                             .arg(name));

    ConnectionSettings serverSettings = m_target;
    serverSettings.database = QStringLiteral("postgres");
    Database server;
    server.open(serverSettings);
    const bool exists = !server.query(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = :name"),
                                      {{QStringLiteral("name"), name}})
                             .isEmpty();
    // The name passed the check above, so quoting it is safe; identifiers
    // cannot be bound.
    const QString quoted = u'"' + name + u'"';
    if (!exists)
        server.executeScript(QStringLiteral("CREATE DATABASE ") + quoted);

    try {
        Database db;
        db.open(m_target);
        const QString encoding = db.scalar(QStringLiteral("SELECT current_setting('server_encoding')")).toString();
        if (encoding.compare(QLatin1String("UTF8"), Qt::CaseInsensitive) != 0)
            throw AdminError(QStringLiteral("the database %1 has the encoding %2; a store needs UTF8").arg(name, encoding));
        if (exists) {
            const bool hasStore = db.scalar(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables "
                                                           "WHERE table_schema = current_schema() AND table_name = :t"),
                                            {{QStringLiteral("t"), QStringLiteral("schema_version")}})
                                      .toInt()
                > 0;
            if (hasStore)
                throw AdminError(QStringLiteral("the database %1 already holds a store; use migrate to upgrade it").arg(name));
        }
        try {
            // Trigram search indexes need it; a user without the right gets a
            // store without them.
            db.executeScript(QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_trgm"));
        } catch (const DbError &) {
        }
        build(db, fill);
    } catch (...) {
        if (!exists) {
            try {
                server.executeScript(QStringLiteral("DROP DATABASE IF EXISTS ") + quoted + QStringLiteral(" WITH (FORCE)"));
            } catch (const DbError &) {
                // Reported by the caller's error; nothing more to do here.
            }
        }
        throw;
    }
}
