/*
 * Picks and opens the store the ERP component writes to. isSeparate decides from the settings
 * whether a second connection is needed. separateSettings builds that connection from the
 * settings, filling gaps from the application's connection. open returns dbSirket, or a dbNetsis
 * that stays open between calls.
 */
#include "netsis/NetsisStore.h"

#include "config/ServerSettings.h"
#include "data/DbError.h"
#include "data/TDataListeModul.h"
#include "netsis/NetsisError.h"

#include <QFileInfo>

bool NetsisStore::isSeparate(const ServerSettings &settings, const ConnectionSettings &application)
{
    const QString database = settings.AktarimSirketi.trimmed();
    if (database.isEmpty())
        return false;
    // For SQLite the resolved file paths are compared, so a relative and an absolute path to the
    // same file count as one store.
    if (application.backend == Backend::Sqlite)
        return QFileInfo(database).absoluteFilePath() != QFileInfo(application.database).absoluteFilePath();
    // User and password play no part here; only database, host and port tell the stores apart.
    const ConnectionSettings other = separateSettings(settings, application);
    return other.database != application.database || other.host != application.host || other.port != application.port;
}

ConnectionSettings NetsisStore::separateSettings(const ServerSettings &settings, const ConnectionSettings &application)
{
    ConnectionSettings s;
    s.backend = application.backend;
    s.database = settings.AktarimSirketi.trimmed();
    QString host = settings.vtHostName.trimmed();
    s.port = application.port;
    // "srv,1433" gives host "srv" and port 1433. "srv,x" keeps the application's port but still
    // drops ",x" from the host.
    const qsizetype comma = host.indexOf(QLatin1Char(','));
    if (comma >= 0) {
        bool ok = false;
        const int port = host.mid(comma + 1).trimmed().toInt(&ok);
        if (ok)
            s.port = port;
        host = host.left(comma).trimmed();
    }
    s.host = host.isEmpty() ? application.host : host;
    s.userName = settings.vtUserName.isEmpty() ? application.userName : settings.vtUserName;
    // With no user in the settings, both the user and the password come from the application, even
    // when the settings hold a password.
    s.password = settings.vtUserName.isEmpty() ? application.password : settings.vtPassword;
    s.applicationName = QStringLiteral("B2B");
    s.connectTimeoutSeconds = 5;
    s.commandTimeoutMs = 5000;
    return s;
}

Database &NetsisStore::open(TDataListeModul &data, const ServerSettings &settings)
{
    if (!isSeparate(settings, data.dbSirket.settings()))
        return data.dbSirket;
    const ConnectionSettings wanted = separateSettings(settings, data.dbSirket.settings());
    const ConnectionSettings &current = data.dbNetsis.settings();
    // Unlike isSeparate, a changed user or password also forces a reopen here.
    if (data.dbNetsis.isOpen()
        && (current.database != wanted.database || current.host != wanted.host || current.port != wanted.port
            || current.userName != wanted.userName || current.password != wanted.password))
        data.dbNetsis.close();
    if (!data.dbNetsis.isOpen()) {
        try {
            data.dbNetsis.open(wanted);
        } catch (const DbError &e) {
            throw NetsisError(ConnectFailed + QLatin1Char('\n') + e.message());
        }
    }
    return data.dbNetsis;
}
