/*
 * Checks how TProperties reads the connection settings from the ini file that ConfigTestEnv
 * provides. Stored values are deciphered with the program key, parsed and checked, and failures
 * come out as SettingsError naming the key. init builds a fresh environment before each test
 * function and stores the first program key. writeEntries then writes the rows a data table lists,
 * enciphering the values marked for it. The tests cover host choice by the local flag, port and
 * driver parsing, cipher round trips, a program key taken from the environment, the SQLite and
 * PostgreSQL settings, error messages that must not show stored values, and the rewrite of a Host
 * stored as the former default server.
 */
#include "ConfigTestEnv.h"

#include "config/SettingsError.h"
#include "config/TProperties.h"

#include <QtTest>
#include <memory>

namespace K = SettingsKeys;

// Ini entries of a table row: "Section/Key=value"; a value "enc:x" is x
// enciphered with the first program key, "enc2:x" with the second.
static void writeEntries(const QStringList &entries)
{
    // Splits each entry at the first slash and the first equals sign. Example: in
    // Connect/Port=enc:2500 the slash is at 7 and the equals sign at 12, giving section Connect,
    // key Port (4 characters) and the value 2500 enciphered.
    for (const QString &entry : entries) {
        const qsizetype slash = entry.indexOf(QLatin1Char('/'));
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        // A failed check returns from this helper only; the test is marked failed, but the caller
        // keeps running.
        QVERIFY2(slash > 0 && equals > slash, qPrintable(entry));
        QString value = entry.mid(equals + 1);
        // The enc: test cannot catch an enc2: value, because enc2: does not start with enc:, so
        // the order of the two tests does not matter.
        if (value.startsWith(QLatin1String("enc:")))
            value = ConfigTestEnv::enc(value.mid(4));
        else if (value.startsWith(QLatin1String("enc2:")))
            value = ConfigTestEnv::enc(value.mid(5), ConfigTestEnv::programKey(2));
        QVERIFY(ConfigTestEnv::set(entry.left(slash), entry.mid(slash + 1, equals - slash - 1), value));
    }
}

class TstConnectionSettings : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hostNameFollowsLocalConnection();
    void port_data();
    void port();
    void driver_data();
    void driver();
    void decipherRoundTrip_data();
    void decipherRoundTrip();
    void decipherRejectsDamagedText();
    void programKeyFromEnvironmentOverridesIni();
    void sqliteSettings_data();
    void sqliteSettings();
    void postgresSettings();
    void errors_data();
    void errors();
    void hostRepair_data();
    void hostRepair();

private:
    // Owned through unique_ptr so that init and cleanup can create and destroy one environment per
    // test function.
    std::unique_ptr<ConfigTestEnv> m_env;
};

void TstConnectionSettings::init()
{
    m_env = std::make_unique<ConfigTestEnv>();
    QVERIFY(m_env->valid());
    // Every test starts with the first program key in the ini. Rows that clear it or add an enc2:
    // value test the other cases.
    QVERIFY(ConfigTestEnv::set(K::Program, K::ProgramKey, ConfigTestEnv::programKey()));
}

void TstConnectionSettings::cleanup()
{
    m_env.reset();
}

void TstConnectionSettings::hostNameFollowsLocalConnection()
{
    writeEntries({QStringLiteral("Connect/Host=enc:db.example.org"),
                  QStringLiteral("Connect/Host_Local=enc:10.1.1.5")});
    TProperties p;
    QCOMPARE(p.HostName(), QStringLiteral("db.example.org"));
    p.setLocalConnection(true);
    // With the local flag on, HostName reads Host_Local instead of Host.
    QCOMPARE(p.HostName(), QStringLiteral("10.1.1.5"));
    // The file is read on every call.
    writeEntries({QStringLiteral("Connect/Host_Local=enc:10.1.1.6")});
    QCOMPARE(p.HostName(), QStringLiteral("10.1.1.6"));
    p.setLocalConnection(false);
    QCOMPARE(p.HostName(), QStringLiteral("db.example.org"));
}

void TstConnectionSettings::port_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("expected"); // 0: SettingsError naming Port

    // A missing or empty Port gives DefaultPort. Surrounding blanks are dropped, and 65535 is the
    // highest value accepted. Zero, 70000, non-numbers, an enciphered empty text, plain text and
    // text enciphered with another key all throw.
    QTest::newRow("missing") << QStringList() << int(K::DefaultPort);
    QTest::newRow("empty") << QStringList{QStringLiteral("Connect/Port=")} << int(K::DefaultPort);
    QTest::newRow("2500") << QStringList{QStringLiteral("Connect/Port=enc:2500")} << 2500;
    QTest::newRow("blanks") << QStringList{QStringLiteral("Connect/Port=enc: 6543 ")} << 6543;
    QTest::newRow("65535") << QStringList{QStringLiteral("Connect/Port=enc:65535")} << 65535;
    QTest::newRow("abc") << QStringList{QStringLiteral("Connect/Port=enc:abc")} << 0;
    QTest::newRow("12a") << QStringList{QStringLiteral("Connect/Port=enc:12a")} << 0;
    QTest::newRow("enciphered empty") << QStringList{QStringLiteral("Connect/Port=enc:")} << 0;
    QTest::newRow("zero") << QStringList{QStringLiteral("Connect/Port=enc:0")} << 0;
    QTest::newRow("70000") << QStringList{QStringLiteral("Connect/Port=enc:70000")} << 0;
    QTest::newRow("plain 5432") << QStringList{QStringLiteral("Connect/Port=5432")} << 0;
    QTest::newRow("other key") << QStringList{QStringLiteral("Connect/Port=enc2:2500")} << 0;
}

void TstConnectionSettings::port()
{
    QFETCH(QStringList, entries);
    QFETCH(int, expected);
    writeEntries(entries);
    TProperties p;
    try {
        const int port = p.Port();
        // A port that comes back is wrong for a row that expects an error (expected 0).
        QVERIFY2(expected != 0, qPrintable(QString::number(port)));
        QCOMPARE(port, expected);
    } catch (const SettingsError &e) {
        QVERIFY2(expected == 0, qPrintable(e.message()));
        QCOMPARE(e.key(), QString(K::Port));
        QVERIFY(e.message().contains(QLatin1String("Port")));
    }
}

void TstConnectionSettings::driver_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("expected"); // empty: SettingsError naming Driver

    // A missing Driver means SQLite, and the name is matched without regard to case. An unknown
    // name throws, and the message quotes that name.
    QTest::newRow("missing") << QStringList() << QStringLiteral("sqlite");
    QTest::newRow("sqlite") << QStringList{QStringLiteral("Connect/Driver=sqlite")} << QStringLiteral("sqlite");
    QTest::newRow("postgres") << QStringList{QStringLiteral("Connect/Driver=postgres")} << QStringLiteral("postgres");
    QTest::newRow("upper case") << QStringList{QStringLiteral("Connect/Driver=POSTGRES")} << QStringLiteral("postgres");
    QTest::newRow("mysql") << QStringList{QStringLiteral("Connect/Driver=mysql")} << QString();
}

void TstConnectionSettings::driver()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, expected);
    writeEntries(entries);
    TProperties p;
    try {
        const Backend backend = p.driver();
        QVERIFY(!expected.isEmpty());
        QCOMPARE(backendName(backend), expected);
    } catch (const SettingsError &e) {
        QVERIFY2(expected.isEmpty(), qPrintable(e.message()));
        QCOMPARE(e.key(), QString(K::Driver));
        QVERIFY(e.message().contains(QLatin1String("mysql")));
    }
}

void TstConnectionSettings::decipherRoundTrip_data()
{
    QTest::addColumn<QString>("plain");
    // Even the empty text enciphers to a non-empty result.
    QTest::newRow("empty") << QString();
    QTest::newRow("address") << QStringLiteral("b2b.example.com.tr");
    QTest::newRow("turkish") << QStringLiteral("Şifre-ğüşıöçİ");
    QTest::newRow("blanks") << QStringLiteral("  a b  ");
}

void TstConnectionSettings::decipherRoundTrip()
{
    QFETCH(QString, plain);
    TProperties p;
    const QString enciphered = p.encipher(plain);
    QVERIFY(!enciphered.isEmpty());
    // The plain text must not appear inside its cipher text; the empty text is exempt because
    // every string contains it.
    QVERIFY(!enciphered.contains(plain) || plain.isEmpty());
    QCOMPARE(p.decipher(enciphered), plain);
    // Written by the admin tool's way, read back here.
    QCOMPARE(p.decipher(ConfigTestEnv::enc(plain)), plain);
    QCOMPARE(ConfigTestEnv::dec(enciphered), plain);
}

void TstConnectionSettings::decipherRejectsDamagedText()
{
    TProperties p;
    const QString good = ConfigTestEnv::enc(QStringLiteral("x"));
    QString altered = good;
    // Changes the fifth character to A, or to B if it already is A, so the text differs from a
    // valid cipher by one character.
    altered[4] = altered[4] == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    // Each of the four texts must be rejected: not a cipher at all, a base64-looking text, one
    // altered character, and text enciphered with another key.
    for (const QString &bad : {QStringLiteral("not a cipher"), QStringLiteral("bm90IGEgY2lwaGVy"), altered,
                               ConfigTestEnv::enc(QStringLiteral("x"), ConfigTestEnv::programKey(2))}) {
        QVERIFY_THROWS_EXCEPTION(SettingsError, p.decipher(bad));
    }
}

void TstConnectionSettings::programKeyFromEnvironmentOverridesIni()
{
    writeEntries({QStringLiteral("Connect/Host=enc2:from-environment")});
    TProperties p;
    // Host is enciphered with the second key while the ini holds the first, so deciphering fails.
    QVERIFY_THROWS_EXCEPTION(SettingsError, p.HostName());

    qputenv(K::ProgramKeyEnv.data(), ConfigTestEnv::programKey(2).toUtf8());
    QCOMPARE(p.ProgramKey(), ConfigTestEnv::programKey(2));
    QCOMPARE(p.HostName(), QStringLiteral("from-environment"));

    qunsetenv(K::ProgramKeyEnv.data());
    // After the variable is removed the same object returns to the ini key, so the key is looked
    // up again on each call.
    QCOMPARE(p.ProgramKey(), ConfigTestEnv::programKey(1));
    QVERIFY_THROWS_EXCEPTION(SettingsError, p.HostName());
    writeEntries({QStringLiteral("Connect/Host=enc:from-ini")});
    QCOMPARE(p.HostName(), QStringLiteral("from-ini"));
}

void TstConnectionSettings::sqliteSettings_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("expectedRelative"); // to the settings folder; empty: as written
    QTest::newRow("file name") << QStringLiteral("dernova.sqlite") << QStringLiteral("dernova.sqlite");
    // A relative name is cleaned and resolved against the settings folder, so data/../veri/d.db
    // becomes veri/d.db there. An absolute path and :memory: pass through unchanged.
    QTest::newRow("sub folder") << QStringLiteral("data/../veri/d.db") << QStringLiteral("veri/d.db");
    QTest::newRow("absolute") << QStringLiteral("/var/lib/dernova/d.db") << QString();
    QTest::newRow("memory") << QStringLiteral(":memory:") << QString();
}

void TstConnectionSettings::sqliteSettings()
{
    QFETCH(QString, database);
    QFETCH(QString, expectedRelative);
    writeEntries({QStringLiteral("Connect/DataBase=enc:") + database,
                  QStringLiteral("Connect/Host=damaged, unused for SQLite")});
    TProperties p;
    const ConnectionSettings s = p.connectionSettings(QStringLiteral("120.01.005.t3.v2.4.0.17"));
    QCOMPARE(s.backend, Backend::Sqlite);
    QCOMPARE(s.applicationName, QStringLiteral("120.01.005.t3.v2.4.0.17"));
    QCOMPARE(s.database, expectedRelative.isEmpty() ? database : m_env->path(expectedRelative));
}

void TstConnectionSettings::postgresSettings()
{
    writeEntries({QStringLiteral("Connect/Driver=postgres"),
                  QStringLiteral("Connect/Host=enc:db.example.org"),
                  QStringLiteral("Connect/Host_Local=enc:192.168.1.20"),
                  QStringLiteral("Connect/Port=enc:6432"),
                  QStringLiteral("Connect/DataBase=enc:DERNOVA"),
                  QStringLiteral("Connect/UserName=enc:dernova_app"),
                  QStringLiteral("Connect/Password=enc:Gizli-Şifre-42")});
    TProperties p;
    // The raw getters give the enciphered texts.
    QCOMPARE(p.decipher(p.UserName()), QStringLiteral("dernova_app"));
    QCOMPARE(p.decipher(p.Password()), QStringLiteral("Gizli-Şifre-42"));
    QCOMPARE(p.decipher(p.DataBase()), QStringLiteral("DERNOVA"));
    // The raw getter must not reveal the password in plain text.
    QVERIFY(!p.Password().contains(QLatin1String("Gizli")));

    ConnectionSettings s = p.connectionSettings(QStringLiteral("app"));
    QCOMPARE(s.backend, Backend::Postgres);
    QCOMPARE(s.host, QStringLiteral("db.example.org"));
    QCOMPARE(s.port, 6432);
    QCOMPARE(s.database, QStringLiteral("DERNOVA"));
    QCOMPARE(s.userName, QStringLiteral("dernova_app"));
    QCOMPARE(s.password, QStringLiteral("Gizli-Şifre-42"));
    QCOMPARE(s.applicationName, QStringLiteral("app"));

    p.setLocalConnection(true);
    // With the local flag on, the PostgreSQL host comes from Host_Local.
    s = p.connectionSettings(QStringLiteral("app"));
    QCOMPARE(s.host, QStringLiteral("192.168.1.20"));
}

void TstConnectionSettings::errors_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("local");
    QTest::addColumn<QString>("key");     // the key the error names
    QTest::addColumn<QString>("message"); // part of the message

    // A complete set of PostgreSQL entries. Each row appends one entry that overrides a key,
    // because writeEntries writes them in order.
    const QStringList pg{QStringLiteral("Connect/Driver=postgres"),
                         QStringLiteral("Connect/Host=enc:db.example.org"),
                         QStringLiteral("Connect/Port=enc:5432"),
                         QStringLiteral("Connect/DataBase=enc:DERNOVA"),
                         QStringLiteral("Connect/UserName=enc:dernova_app"),
                         QStringLiteral("Connect/Password=enc:Gizli-Şifre-42")};
    const QString damaged = QStringLiteral("bm90IGEgY2lwaGVyIGF0IGFsbA==");

    QTest::newRow("damaged Host") << pg + QStringList{QStringLiteral("Connect/Host=") + damaged}
                                  << false << QString(K::Host) << QStringLiteral("çözülemedi");
    QTest::newRow("Host of another key")
        << pg + QStringList{QStringLiteral("Connect/Host=enc2:db.example.org")} << false
        << QString(K::Host) << QStringLiteral("çözülemedi");
    QTest::newRow("empty Host") << pg + QStringList{QStringLiteral("Connect/Host=")} << false
                                << QString(K::Host) << QStringLiteral("boş");
    // With the local flag on and no Host_Local, the error names Host_Local, not Host.
    QTest::newRow("missing Host_Local") << pg << true << QString(K::HostLocal) << QStringLiteral("boş");
    QTest::newRow("damaged Host_Local")
        << pg + QStringList{QStringLiteral("Connect/Host_Local=") + damaged} << true
        << QString(K::HostLocal) << QStringLiteral("çözülemedi");
    QTest::newRow("Port not a number") << pg + QStringList{QStringLiteral("Connect/Port=enc:abc")}
                                       << false << QString(K::Port) << QStringLiteral("sayı değil");
    QTest::newRow("damaged Password") << pg + QStringList{QStringLiteral("Connect/Password=") + damaged}
                                      << false << QString(K::Password) << QStringLiteral("çözülemedi");
    QTest::newRow("damaged UserName") << pg + QStringList{QStringLiteral("Connect/UserName=") + damaged}
                                      << false << QString(K::UserName) << QStringLiteral("çözülemedi");
    QTest::newRow("missing DataBase") << pg + QStringList{QStringLiteral("Connect/DataBase=")} << false
                                      << QString(K::DataBase) << QStringLiteral("boş");
    // No entries at all means the SQLite driver, and the missing database must be reported.
    QTest::newRow("missing SQLite DataBase") << QStringList() << false << QString(K::DataBase)
                                             << QStringLiteral("boş");
    // An empty program key gives a message that names the environment variable holding the key.
    QTest::newRow("no program key") << pg + QStringList{QStringLiteral("Program/ProgramKey=")} << false
                                    << QString(K::ProgramKey) << QStringLiteral("DERNOVA_PROGRAM_KEY");
    QTest::newRow("program key not encoded")
        << pg + QStringList{QStringLiteral("Program/ProgramKey=abc+/=")} << false
        << QString(K::ProgramKey) << QStringLiteral("6-bit");
    QTest::newRow("unknown driver") << pg + QStringList{QStringLiteral("Connect/Driver=mssql")} << false
                                    << QString(K::Driver) << QStringLiteral("mssql");
}

void TstConnectionSettings::errors()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, local);
    QFETCH(QString, key);
    QFETCH(QString, message);
    writeEntries(entries);
    TProperties p;
    p.setLocalConnection(local);
    try {
        const ConnectionSettings s = p.connectionSettings(QStringLiteral("app"));
        // QFAIL ends the test, with the settings obtained in the message.
        QFAIL(qPrintable(QStringLiteral("no error; got %1").arg(s.describe())));
    } catch (const SettingsError &e) {
        QCOMPARE(e.key(), key);
        QVERIFY2(e.message().contains(key), qPrintable(e.message()));
        QVERIFY2(e.message().contains(message), qPrintable(e.message()));
        // what() must carry the same text as message(), converted from UTF-8.
        QCOMPARE(QString::fromStdString(e.what()), e.message());
        // Neither a secret nor a stored value shows in the message.
        for (const QString &secret : {QStringLiteral("Gizli"), QStringLiteral("dernova_app"),
                                      QStringLiteral("bm90IGEg"), ConfigTestEnv::programKey(),
                                      ConfigTestEnv::raw(K::Connect, K::Password)})
            QVERIFY2(!e.message().contains(secret), qPrintable(e.message()));
    }
}

void TstConnectionSettings::hostRepair_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("repaired");

    // Only the former default server in its exact case, deciphered with the program key in force,
    // is rewritten. An upper-case copy, an empty or missing Host, undecipherable text and text
    // needing an absent key are all left alone.
    const QString former = TProperties::FormerDefaultServer;
    QTest::newRow("former default") << QStringList{QStringLiteral("Connect/Host=enc:") + former} << true;
    QTest::newRow("custom address") << QStringList{QStringLiteral("Connect/Host=enc:db.example.org")} << false;
    QTest::newRow("current default")
        << QStringList{QStringLiteral("Connect/Host=enc:") + QString(TProperties::DefaultServer)} << false;
    QTest::newRow("former default, other case")
        << QStringList{QStringLiteral("Connect/Host=enc:") + former.toUpper()} << false;
    QTest::newRow("empty") << QStringList{QStringLiteral("Connect/Host=")} << false;
    QTest::newRow("missing") << QStringList() << false;
    QTest::newRow("not decipherable") << QStringList{QStringLiteral("Connect/Host=bm90IGEgY2lwaGVy")} << false;
    QTest::newRow("former default of another key")
        << QStringList{QStringLiteral("Connect/Host=enc2:") + former} << false;
    QTest::newRow("former default, no program key")
        << QStringList{QStringLiteral("Connect/Host=enc:") + former, QStringLiteral("Program/ProgramKey=")}
        << false;
    QTest::newRow("former default, key from environment")
        << QStringList{QStringLiteral("Connect/Host=enc2:") + former, QStringLiteral("Program/ProgramKey=")}
        << true;
}

void TstConnectionSettings::hostRepair()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, repaired);
    // A row whose tag mentions the environment uses the second key and supplies it through the
    // environment variable, while its ini entry is blank.
    const bool fromEnvironment = QByteArray(QTest::currentDataTag()).contains("environment");
    const QString programKey = ConfigTestEnv::programKey(fromEnvironment ? 2 : 1);
    if (fromEnvironment)
        qputenv(K::ProgramKeyEnv.data(), programKey.toUtf8());

    writeEntries(entries);
    // Host_Local also holds the former default, so the final check can show that only Host is
    // rewritten.
    const QString localBefore = ConfigTestEnv::enc(TProperties::FormerDefaultServer);
    QVERIFY(ConfigTestEnv::set(K::Connect, K::HostLocal, localBefore));
    const QString before = ConfigTestEnv::raw(K::Connect, K::Host);

    // Constructing TProperties alone must do the rewrite: the ini is read back before any getter
    // is called.
    const TProperties p;
    const QString after = ConfigTestEnv::raw(K::Connect, K::Host);
    if (repaired) {
        QVERIFY(after != before);
        // The rewritten Host is enciphered with the same key that deciphered the old value.
        QCOMPARE(ConfigTestEnv::dec(after, programKey), QString(TProperties::DefaultServer));
        QCOMPARE(p.HostName(), QString(TProperties::DefaultServer));
    } else {
        QCOMPARE(after, before);
    }
    // Only Host is repaired.
    QCOMPARE(ConfigTestEnv::raw(K::Connect, K::HostLocal), localBefore);
}

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TstConnectionSettings)
#include "tst_connectionsettings.moc"
