/*
 * Declares the store options on a QCommandLineParser and turns the parsed values into
 * ConnectionSettings. The four option name constants are shared by addTo, names, given and read,
 * so addTo must run on the parser before parsing for the others to find the options. read accepts
 * either an SQLite file or the PostgreSQL options, checks each value and throws AdminError on the
 * first bad one. isCreatableDatabaseName checks a name before it is quoted into SQL.
 */
#include "StoreOptions.h"
#include "AdminError.h"

#include "config/SettingsKeys.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

namespace StoreOptions {

namespace {

const QString kSqlite = QStringLiteral("sqlite");
const QString kHost = QStringLiteral("pg-host");
const QString kPort = QStringLiteral("pg-port");
const QString kUser = QStringLiteral("pg-user");
const QString kDatabase = QStringLiteral("pg-database");

} // namespace

void addTo(QCommandLineParser &parser)
{
    parser.addOption({kSqlite, QStringLiteral("SQLite store file."), QStringLiteral("path")});
    parser.addOption({kHost, QStringLiteral("PostgreSQL server (default 127.0.0.1)."), QStringLiteral("host")});
    parser.addOption({kPort, QStringLiteral("PostgreSQL port (default 5432)."), QStringLiteral("port")});
    parser.addOption({kUser, QStringLiteral("PostgreSQL user; the password is read from DERNOVA_PG_PASSWORD."),
                      QStringLiteral("user")});
    parser.addOption({kDatabase, QStringLiteral("PostgreSQL database."), QStringLiteral("name")});
}

QStringList names()
{
    return {kSqlite, kHost, kPort, kUser, kDatabase};
}

bool given(const QCommandLineParser &parser)
{
    for (const QString &name : names())
        if (parser.isSet(name))
            return true;
    return false;
}

ConnectionSettings read(const QCommandLineParser &parser)
{
    // Any single --pg-* option selects PostgreSQL, so --pg-port alone passes here and fails later
    // on the missing user.
    const bool postgres = parser.isSet(kHost) || parser.isSet(kPort) || parser.isSet(kUser) || parser.isSet(kDatabase);
    if (parser.isSet(kSqlite) && postgres)
        throw AdminError(QStringLiteral("give either --sqlite or the --pg-* options, not both"));
    if (!parser.isSet(kSqlite) && !postgres)
        throw AdminError(QStringLiteral("no store given: use --sqlite PATH or --pg-database NAME --pg-user USER"));

    ConnectionSettings s;
    s.applicationName = QStringLiteral("dernova-admin");
    s.connectTimeoutSeconds = 5;
    if (parser.isSet(kSqlite)) {
        const QString path = parser.value(kSqlite).trimmed();
        if (path.isEmpty())
            throw AdminError(QStringLiteral("--sqlite needs a file path"));
        s.backend = Backend::Sqlite;
        s.database = QFileInfo(path).absoluteFilePath();
        // Wait this long for another program's write lock; bulk loads and
        // index builds may run longer than that.
        s.commandTimeoutMs = 60000;
        s.sqliteStatementLimitMs = 0;
        return s;
    }
    s.backend = Backend::Postgres;
    // The default applies only when the option is absent; --pg-host given with a blank value is an
    // error.
    s.host = parser.isSet(kHost) ? parser.value(kHost).trimmed() : QStringLiteral("127.0.0.1");
    if (s.host.isEmpty())
        throw AdminError(QStringLiteral("--pg-host is empty"));
    s.port = SettingsKeys::DefaultPort;
    if (parser.isSet(kPort)) {
        bool ok = false;
        const QString text = parser.value(kPort).trimmed();
        // Example: " 5433 " is trimmed and gives 5433; "0", "65536" and "54x" are all refused.
        const int port = text.toInt(&ok, 10);
        if (!ok || port < 1 || port > 65535)
            throw AdminError(QStringLiteral("--pg-port must be a number from 1 to 65535, not \"%1\"").arg(text));
        s.port = port;
    }
    s.userName = parser.value(kUser).trimmed();
    if (s.userName.isEmpty())
        throw AdminError(QStringLiteral("--pg-user is required for a PostgreSQL store"));
    s.database = parser.value(kDatabase).trimmed();
    if (s.database.isEmpty())
        throw AdminError(QStringLiteral("--pg-database is required for a PostgreSQL store"));
    // An unset variable gives an empty password; the password is not taken from the command line.
    s.password = qEnvironmentVariable(PasswordVariable);
    // Bulk loads and index builds may run long; the admin tool sets no limit.
    s.commandTimeoutMs = 0;
    return s;
}

bool isCreatableDatabaseName(const QString &name)
{
    // Anchored pattern: one leading letter or '_' plus up to 62 more, so 1 to 63 characters;
    // '_shop1' passes, while '1shop' and names with '-' fail.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    // Lowered so the server's own database names are refused in any letter case, e.g. 'Postgres'
    // or 'TEMPLATE1'.
    const QString lower = name.toLower();
    return re.match(name).hasMatch() && lower != QLatin1String("postgres") && lower != QLatin1String("template0")
        && lower != QLatin1String("template1");
}

} // namespace StoreOptions
