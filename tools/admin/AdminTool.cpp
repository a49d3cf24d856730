/*
 * Implements the admin command line on one QCommandLineParser, whose options the constructor
 * declares. run parses, answers help and version, and dispatches the single positional command
 * after allowOnly rejects options that belong to other commands. Handlers read connection settings
 * through StoreOptions, check their own options, open the Database or hand it to StoreCreator, do
 * the work and print one summary line to stdout. Failures travel as exceptions back to run, which
 * prints one flattened line on stderr and exits with 2 for a UsageError or 1 for anything else.
 */
#include "AdminTool.h"
#include "AdminError.h"
#include "IniWriter.h"
#include "StoreCreator.h"
#include "StoreOptions.h"
#include "UserPasswords.h"
#include "netsis/Netsis.h"
#include "orders/OrderLock.h"

#include "data/Database.h"
#include "data/DbError.h"
#include "data/Migrations.h"
#include "search/SearchIndex.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTextStream>

#include <exception>
#include <limits>

namespace {

// A wrong command line: exit code 2.
class UsageError : public AdminError
{
public:
    using AdminError::AdminError;
};

// Option names shared by defineOptions, the allowOnly lists in run and the handlers' lookups, so
// each name is spelled in one place.
const QString kForce = QStringLiteral("force");
const QString kDemo = QStringLiteral("demo");
const QString kProducts = QStringLiteral("products");
const QString kSeed = QStringLiteral("seed");
const QString kRowsPerStatement = QStringLiteral("rows-per-statement");
const QString kIni = QStringLiteral("ini");
const QString kHostLocal = QStringLiteral("pg-host-local");
const QString kLoginKind = QStringLiteral("login-kind");
const QString kTerminal = QStringLiteral("terminal");
const QString kEBelgePortal = QStringLiteral("ebelge-portal");
const QString kCustomer = QStringLiteral("customer");
const QString kSalesman = QStringLiteral("salesman");
const QString kErpUser = QStringLiteral("erp-user");
const QString kPasswordEnv = QStringLiteral("password-env");
const QString kOrder = QStringLiteral("order");
const QString kBy = QStringLiteral("by");

// One function-local stream on stdout, created on first use; every write ends with Qt::endl or
// Qt::flush because QTextStream buffers.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// One line, whatever the driver's message looked like.
QString oneLine(const QString &text)
{
    QString s = text;
    s.replace(u'\n', u' ').replace(u'\r', u' ').replace(u'\t', u' ');
    return s.simplified();
}

// Writes to stderr with the tool's prefix and hands the code back, so run can return the call's
// result directly.
int fail(const QString &message, int code)
{
    QTextStream err(stderr);
    err << "dernova-admin: " << oneLine(message) << Qt::endl;
    return code;
}

QString describe(const ConnectionSettings &s)
{
    // For PostgreSQL the first arg fills %1 and %2 and the second fills %3, e.g. database shop on
    // host db, port 5432 gives "PostgreSQL store shop on db:5432".
    return s.backend == Backend::Sqlite ? QStringLiteral("SQLite store %1").arg(QDir::toNativeSeparators(s.database))
                                        : QStringLiteral("PostgreSQL store %1 on %2:%3").arg(s.database, s.host).arg(s.port);
}

// Help text shown above the option list; it is decoded as UTF-8 in defineOptions.
const char kDescription[] =
    "Creates and maintains Dernova stores.\n"
    "\n"
    "Commands:\n"
    "  create     Create a store with the current schema (--demo also loads the demo data).\n"
    "             SQLite: --sqlite PATH [--force]; PostgreSQL: --pg-host --pg-port --pg-user --pg-database\n"
    "             (the database is created when missing; password from DERNOVA_PG_PASSWORD).\n"
    "  migrate    Apply the missing schema steps to an existing store.\n"
    "  demo       Replace the demo data of a store (--products N, --seed S).\n"
    "  write-ini  Write Ayarlar.ini (--ini PATH) for a store: connection (PostgreSQL also\n"
    "             --pg-host-local, the address of the \"Local\" sign-in), program key (from\n"
    "             DERNOVA_PROGRAM_KEY, else the file's, else a new one), mail password (from\n"
    "             DERNOVA_EMAIL_PASS), --login-kind 0|1, --terminal N, --ebelge-portal URL\n"
    "             (the e-document portal's http(s) address; an empty one removes it).\n"
    "  users      Set a password read from an environment variable:\n"
    "             --customer CODE --terminal N --password-env VAR, --salesman CODE --password-env VAR,\n"
    "             or --erp-user NAME --password-env VAR (the ERP user the transfer of orders signs in as).";

} // namespace

AdminTool::AdminTool()
{
    // Options must be declared before run calls parse, since the parser rejects any option it does
    // not know.
    defineOptions();
}

void AdminTool::defineOptions()
{
    m_parser.setApplicationDescription(QString::fromUtf8(kDescription));
    m_parser.addHelpOption();
    m_parser.addVersionOption();
    m_parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("create, migrate, demo, write-ini, users or unlock-order."));
    // The connection options; their names, as StoreOptions::names returns them, are allowed for
    // every command.
    StoreOptions::addTo(m_parser);
    m_parser.addOption({kForce, QStringLiteral("create: replace an existing SQLite file.")});
    m_parser.addOption({kDemo, QStringLiteral("create: load the demo data too.")});
    m_parser.addOption({kProducts, QStringLiteral("Demo products (default %1).").arg(DemoData::DefaultProducts),
                        QStringLiteral("count")});
    m_parser.addOption({kSeed, QStringLiteral("Demo data seed (default %1).").arg(DemoData::DefaultSeed),
                        QStringLiteral("seed")});
    // Hidden from --help but still accepted by create and demo; demoOptions limits it to 1 to
    // 10000.
    QCommandLineOption rows(kRowsPerStatement, QStringLiteral("Rows per INSERT statement of the demo load."),
                            QStringLiteral("rows"));
    rows.setFlags(QCommandLineOption::HiddenFromHelp);
    m_parser.addOption(rows);
    m_parser.addOption({kIni, QStringLiteral("write-ini: the Ayarlar.ini to write."), QStringLiteral("path")});
    m_parser.addOption({kHostLocal, QStringLiteral("write-ini: the PostgreSQL server's address on the local network "
                                                   "(Host_Local, used when \"Local\" is ticked at sign-in)."),
                        QStringLiteral("host")});
    m_parser.addOption({kLoginKind, QStringLiteral("write-ini: sign-in kind, 0 salesman or staff, 1 customer (default 1)."),
                        QStringLiteral("kind")});
    m_parser.addOption({kTerminal, QStringLiteral("write-ini: this workstation's terminal number (default 1); "
                                                  "users: the customer's terminal (1-12)."),
                        QStringLiteral("number")});
    m_parser.addOption({kEBelgePortal, QStringLiteral("write-ini: base address of the e-document portal, "
                                                      "http:// or https:// ([EBelge] PortalAdres); empty removes it."),
                        QStringLiteral("url")});
    m_parser.addOption({kCustomer, QStringLiteral("users: customer code."), QStringLiteral("code")});
    m_parser.addOption({kSalesman, QStringLiteral("users: salesman sign-in code."), QStringLiteral("code")});
    m_parser.addOption({kErpUser, QStringLiteral("users: ERP user name (added when new)."), QStringLiteral("name")});
    m_parser.addOption({kPasswordEnv, QStringLiteral("users: environment variable holding the new password."),
                        QStringLiteral("variable")});
    m_parser.addOption({kOrder, QStringLiteral("unlock-order: the order request whose lock password is lost."),
                        QStringLiteral("number")});
    m_parser.addOption({kBy, QStringLiteral("unlock-order: who clears the lock (kept in the order lock log)."),
                        QStringLiteral("name")});
}

// Returns the exit code: 0 after help, version or a completed command, 2 for a UsageError, 1 for
// any other caught failure.
int AdminTool::run(const QStringList &arguments)
{
    try {
        // parse, unlike process, never exits the program itself, so a bad command line ends as a
        // UsageError with exit code 2.
        if (!m_parser.parse(arguments))
            throw UsageError(m_parser.errorText());
        // help-all is the variant addHelpOption adds that also lists Qt's own options; both only
        // print helpText, which returns the text without exiting.
        if (m_parser.isSet(QStringLiteral("help")) || m_parser.isSet(QStringLiteral("help-all"))) {
            out() << m_parser.helpText() << Qt::flush;
            return 0;
        }
        if (m_parser.isSet(QStringLiteral("version"))) {
            out() << "dernova-admin " << DERNOVA_VERSION << Qt::endl;
            return 0;
        }
        const QStringList positional = m_parser.positionalArguments();
        // Exactly one positional argument, the command, is accepted; a second one is named in the
        // message.
        if (positional.isEmpty())
            throw UsageError(QStringLiteral("no command given; see dernova-admin --help"));
        if (positional.size() > 1)
            throw UsageError(QStringLiteral("unexpected argument \"%1\"").arg(positional.at(1)));
        const QString command = positional.first();
        const QStringList store = StoreOptions::names();
        // Each branch checks the given options against that command's list first, so an option
        // meant for another command fails with exit code 2 instead of being ignored.
        if (command == QLatin1String("create")) {
            allowOnly(command, store + QStringList{kForce, kDemo, kProducts, kSeed, kRowsPerStatement});
            create();
        } else if (command == QLatin1String("migrate")) {
            allowOnly(command, store);
            migrate();
        } else if (command == QLatin1String("demo")) {
            allowOnly(command, store + QStringList{kProducts, kSeed, kRowsPerStatement});
            demo();
        } else if (command == QLatin1String("write-ini")) {
            allowOnly(command, store + QStringList{kIni, kHostLocal, kLoginKind, kTerminal, kEBelgePortal});
            writeIni();
        } else if (command == QLatin1String("users")) {
            allowOnly(command, store + QStringList{kCustomer, kSalesman, kErpUser, kTerminal, kPasswordEnv});
            users();
        } else if (command == QLatin1String("unlock-order")) {
            allowOnly(command, store + QStringList{kOrder, kBy});
            unlockOrder();
        } else {
            throw UsageError(QStringLiteral("unknown command \"%1\"; see dernova-admin --help").arg(command));
        }
        return 0;
    } catch (const UsageError &e) {
        // Caught ahead of AdminError, its base class; in the opposite order a wrong command line
        // would also exit with 1.
        return fail(e.message(), 2);
    } catch (const AdminError &e) {
        return fail(e.message(), 1);
    } catch (const DbError &e) {
        // Database failures get the same one-line report and exit code 1 as the tool's own errors.
        return fail(e.message(), 1);
    } catch (const std::exception &e) {
        // Any other standard exception; what() is read as local 8-bit text.
        return fail(QString::fromLocal8Bit(e.what()), 1);
    }
}

void AdminTool::allowOnly(const QString &command, const QStringList &allowed) const
{
    // optionNames lists the options found on the command line, one entry per occurrence, so every
    // given option is checked.
    for (const QString &name : m_parser.optionNames()) {
        if (!allowed.contains(name))
            throw UsageError(QStringLiteral("the option --%1 does not apply to %2").arg(name, command));
    }
}

// Trims the text and parses it in base 10, e.g. " 12 " gives 12. Text that does not parse,
// overflows qint64 or lies outside min..max is a UsageError. An absent option returns fallback
// unchecked, so a fallback outside the range can mean "not given".
qint64 AdminTool::number(const QString &option, qint64 min, qint64 max, qint64 fallback) const
{
    if (!m_parser.isSet(option))
        return fallback;
    bool ok = false;
    const QString text = m_parser.value(option).trimmed();
    const qint64 value = text.toLongLong(&ok, 10);
    if (!ok || value < min || value > max)
        throw UsageError(QStringLiteral("--%1 must be a whole number from %2 to %3, not \"%4\"").arg(option).arg(min).arg(max).arg(text));
    return value;
}

DemoData::Options AdminTool::demoOptions() const
{
    DemoData::Options o;
    // From 0 to 50000000 products.
    o.products = number(kProducts, 0, 50000000, DemoData::DefaultProducts);
    if (m_parser.isSet(kSeed)) {
        bool ok = false;
        const QString text = m_parser.value(kSeed).trimmed();
        // Any unsigned 64-bit base-10 value is accepted with no further range; text that does not
        // parse is refused.
        o.seed = text.toULongLong(&ok, 10);
        if (!ok)
            throw UsageError(QStringLiteral("--seed must be a whole number, not \"%1\"").arg(text));
    }
    // A given value must be 1 to 10000, so 0 reaches DemoData only when the option is absent.
    o.rowsPerStatement = int(number(kRowsPerStatement, 1, 10000, 0));
    return o;
}

void AdminTool::loadDemo(Database &db, const DemoData::Options &options) const
{
    // The time covers the load and the index update; e.g. 12345 ms prints as 12.3 s.
    QElapsedTimer timer;
    timer.start();
    DemoData data(db, options);
    data.load();
    SearchIndex::update(db); // the product text index, so that the first search finds it built
    // The figures are looked up by table name for products, stock rows, customers and salesmen.
    const auto &c = data.counts();
    out() << QStringLiteral("Demo data loaded in %1 s: %2 products, %3 stock rows, %4 customers, %5 salesmen and staff.")
                 .arg(double(timer.elapsed()) / 1000.0, 0, 'f', 1)
                 .arg(c.value(QStringLiteral("TBLSTSABIT")))
                 .arg(c.value(QStringLiteral("TBLSTOKDEPO")))
                 .arg(c.value(QStringLiteral("TB_CARISABIT")))
                 .arg(c.value(QStringLiteral("tb_plasiyer")))
          << Qt::endl;
}

void AdminTool::create()
{
    // Settings are read first, so bad connection options fail before the command's own checks.
    const ConnectionSettings target = StoreOptions::read(m_parser);
    const bool withDemo = m_parser.isSet(kDemo);
    // --products and --seed without --demo are refused rather than silently unused;
    // --rows-per-statement is not part of this check.
    if (!withDemo && (m_parser.isSet(kProducts) || m_parser.isSet(kSeed)))
        throw UsageError(QStringLiteral("--products and --seed need --demo"));
    if (m_parser.isSet(kForce) && target.backend != Backend::Sqlite)
        throw UsageError(QStringLiteral("--force applies to SQLite files only"));
    // Parsed before the store is created, so a bad number fails with nothing created.
    const DemoData::Options options = demoOptions();
    StoreCreator creator(target, m_parser.isSet(kForce));
    // StoreCreator calls this with the new database; withDemo and options are captured by
    // reference and outlive the call.
    creator.create([&](Database &db) {
        if (withDemo)
            loadDemo(db, options);
    });
    // The printed version is the last built-in step's version for the backend, or 0 when there are
    // none; it comes from the step list, not from the store.
    const auto steps = Migrations::builtIn(target.backend);
    out() << "Created " << describe(target) << " at schema version " << (steps.isEmpty() ? 0 : steps.last().version)
          << "." << Qt::endl;
}

void AdminTool::migrate()
{
    const ConnectionSettings target = StoreOptions::read(m_parser);
    Database db;
    db.open(target, true);
    Migrations migrations(db);
    // Read before apply, so a store newer than this program is refused rather than migrated.
    const int before = migrations.currentVersion();
    if (before > migrations.latestVersion())
        throw AdminError(QStringLiteral("the store is at schema version %1, newer than this program's %2")
                             .arg(before)
                             .arg(migrations.latestVersion()));
    // apply returns how many steps it ran; the version is read again afterwards for the message.
    const int applied = migrations.apply();
    out() << describe(target) << ": schema version " << migrations.currentVersion() << " (" << applied
          << " step(s) applied)." << Qt::endl;
}

void AdminTool::demo()
{
    const ConnectionSettings target = StoreOptions::read(m_parser);
    const DemoData::Options options = demoOptions();
    Database db;
    db.open(target, true);
    Migrations migrations(db);
    // The load needs the exact current schema: an older store must be migrated first, and a newer
    // one is refused as well.
    if (migrations.currentVersion() != migrations.latestVersion())
        throw AdminError(QStringLiteral("the store is at schema version %1, the program expects %2; run migrate first")
                             .arg(migrations.currentVersion())
                             .arg(migrations.latestVersion()));
    if (target.backend == Backend::Sqlite) {
        // In WAL mode NORMAL keeps the file sound; a power cut may lose the load.
        db.executeScript(QStringLiteral("PRAGMA synchronous=NORMAL"));
    }
    loadDemo(db, options);
}

void AdminTool::writeIni()
{
    // The path is required and must not be blank; each later use trims it the same way.
    if (!m_parser.isSet(kIni) || m_parser.value(kIni).trimmed().isEmpty())
        throw UsageError(QStringLiteral("write-ini needs --ini PATH"));
    IniWriter::Values values;
    values.store = StoreOptions::read(m_parser);
    // The local address exists only for PostgreSQL stores, so giving it for SQLite is a usage
    // error.
    if (m_parser.isSet(kHostLocal)) {
        if (values.store.backend != Backend::Postgres)
            throw UsageError(QStringLiteral("--pg-host-local belongs to a PostgreSQL store"));
        values.hostLocal = m_parser.value(kHostLocal).trimmed();
    }
    // An unset variable gives an empty string, which is passed on to IniWriter as it is.
    values.emailPassword = qEnvironmentVariable(IniWriter::EmailPasswordVariable);
    // Sign-in kind 0 or 1, default 1; terminal 1 to 999999, default 1.
    values.loginKind = int(number(kLoginKind, 0, 1, 1));
    values.terminal = int(number(kTerminal, 1, 999999, 1));
    // A given but blank address becomes an empty string, which the help text says removes the
    // entry; an absent option leaves the field as it is.
    if (m_parser.isSet(kEBelgePortal))
        values.eBelgePortal = m_parser.value(kEBelgePortal).trimmed();
    IniWriter writer(m_parser.value(kIni).trimmed());
    writer.write(values);
    // The absolute path is printed, so a relative --ini shows where the file was written.
    out() << "Wrote " << QDir::toNativeSeparators(QFileInfo(m_parser.value(kIni).trimmed()).absoluteFilePath()) << " for "
          << describe(values.store) << "." << Qt::endl;
}

// Fails three ways: no --password-env (usage, exit 2), a variable that is not set, or one that is
// set but empty (both exit 1).
QString AdminTool::passwordFromEnvironment() const
{
    const QString variable = m_parser.value(kPasswordEnv).trimmed();
    if (variable.isEmpty())
        throw UsageError(QStringLiteral("users needs --password-env VARIABLE (the password is never taken from the command line)"));
    // The set check comes before reading, so an unset variable and an empty one get different
    // messages.
    if (!qEnvironmentVariableIsSet(variable.toLocal8Bit().constData()))
        throw AdminError(QStringLiteral("the environment variable %1 is not set").arg(variable));
    const QString password = qEnvironmentVariable(variable.toLocal8Bit().constData());
    if (password.isEmpty())
        throw AdminError(QStringLiteral("the environment variable %1 is empty").arg(variable));
    return password;
}

void AdminTool::users()
{
    const bool customer = m_parser.isSet(kCustomer);
    const bool salesman = m_parser.isSet(kSalesman);
    const bool erpUser = m_parser.isSet(kErpUser);
    // Exactly one target must be given; e.g. --customer together with --salesman counts 2 and is
    // refused.
    if (int(customer) + int(salesman) + int(erpUser) != 1)
        throw UsageError(QStringLiteral("users needs one of --customer CODE --terminal N, --salesman CODE or --erp-user NAME"));
    // allowOnly lets --terminal through for users, but only a customer may use it.
    if (!customer && m_parser.isSet(kTerminal))
        throw UsageError(QStringLiteral("--terminal applies to customers only"));
    int terminal = 0;
    if (customer) {
        if (!m_parser.isSet(kTerminal))
            throw UsageError(QStringLiteral("users --customer needs --terminal N (1-%1)").arg(UserPasswords::MaxTerminal));
        bool ok = false;
        const QString text = m_parser.value(kTerminal).trimmed();
        // toInt rejects non-numbers; a parsed number is then accepted only if terminalColumn names
        // a password column for it.
        terminal = text.toInt(&ok, 10);
        if (!ok)
            throw UsageError(QStringLiteral("--terminal must be a whole number, not \"%1\"").arg(text));
        if (UserPasswords::terminalColumn(terminal).isEmpty())
            throw UsageError(QStringLiteral("terminal %1 has no password column: a customer's terminals are 1 to %2")
                                 .arg(terminal)
                                 .arg(UserPasswords::MaxTerminal));
    }
    // Password and terminal are checked before the store is opened, so usage errors never touch
    // the database.
    const QString password = passwordFromEnvironment();
    const ConnectionSettings target = StoreOptions::read(m_parser);
    Database db;
    db.open(target, true);
    // The ERP user path ends here without building UserPasswords; its trimmed name must not be
    // blank.
    if (erpUser) {
        const QString name = m_parser.value(kErpUser).trimmed();
        if (name.isEmpty())
            throw UsageError(QStringLiteral("--erp-user needs a name"));
        Netsis::setUser(db, name, password);
        out() << "Password of ERP user " << name << " set." << Qt::endl;
        return;
    }
    UserPasswords passwords(db);
    if (customer) {
        // Customer and salesman codes are trimmed but not otherwise checked here.
        const QString code = m_parser.value(kCustomer).trimmed();
        passwords.setCustomer(code, terminal, password);
        out() << "Password of customer " << code << " for terminal " << terminal << " set." << Qt::endl;
    } else {
        const QString code = m_parser.value(kSalesman).trimmed();
        passwords.setSalesman(code, password);
        out() << "Password of salesman " << code << " set." << Qt::endl;
    }
}

void AdminTool::unlockOrder()
{
    // Needed because number returns the fallback 0 for an absent option, and 0 is outside the
    // accepted 1..max range.
    if (!m_parser.isSet(kOrder))
        throw UsageError(QStringLiteral("unlock-order needs --order NUMBER"));
    const qint64 order = number(kOrder, 1, std::numeric_limits<qint64>::max(), 0);
    // The name goes into the order lock log, so a blank one is refused.
    const QString by = m_parser.value(kBy).trimmed();
    if (by.isEmpty())
        throw UsageError(QStringLiteral("unlock-order needs --by NAME (who clears the lock)"));
    Database db;
    db.open(StoreOptions::read(m_parser), true);
    // clear returns false when the order request has no lock, and that is reported with exit code
    // 1.
    if (!OrderLock::clear(db, order, by))
        throw AdminError(QStringLiteral("order request %1 is not locked").arg(order));
    out() << "Lock of order request " << order << " cleared by " << by << "." << Qt::endl;
}
