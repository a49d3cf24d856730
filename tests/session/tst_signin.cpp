/*
 * Checks SignIn::KullaniciGirisTest against a real store on the SQLite and PostgreSQL backends,
 * with an Ayarlar.ini that SessionTestEnv::pointAt writes for each test. prepare builds a Fixture:
 * it creates TProperties, points them at the store, and constructs SignIn over those properties,
 * the TDataListeModul connection and the TProgramUser that the check fills. The cases check the
 * integer result for each input, which fields of the user are filled after both failed and
 * successful attempts, and the session tag and installation terminal carried on the connection.
 * They also check the TB_OTURUM record that SessionHeartbeat keeps while it runs.
 */
#include "SessionTestEnv.h"

#include "common/FileVersion.h"
#include "config/SettingsKeys.h"
#include "data/CustomerRestriction.h"
#include "data/TDataListeModul.h"
#include "session/Installation.h"
#include "session/SessionHeartbeat.h"
#include "session/SignIn.h"
#include "session/TProgramUser.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

// A local port on which nothing listens.
int closedPort()
{
    // The server binds an ephemeral localhost port and is closed again at once, so the number it
    // returns had no listener when it was handed out. It returns 0 if listening fails.
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost))
        return 0;
    const int port = server.serverPort();
    server.close();
    return port;
}

int rowCount(Database &db, const QString &sql)
{
    // Returns the first value of the query as an int; COUNT queries are what this is used for.
    return db.scalar(sql).toInt();
}

} // namespace

// The sign-in check against a real store on both backends, reached through an
// Ayarlar.ini written like an installation's.
class TstSignIn : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        // Declared first, so it is built before the rest of the Fixture and destroyed after it.
        SessionTestEnv env;
        // Held by pointer so it is only created after env has proved valid.
        std::unique_ptr<TProperties> properties;
        TDataListeModul data;
        TProgramUser user;
        // Declared last, so it is destroyed first, before the properties, connection and user it
        // was built over.
        std::unique_ptr<SignIn> signIn;
    };

    // Points Ayarlar.ini at the store (girisTuru, terminalNo) and prepares the
    // sign-in check.
    static std::unique_ptr<Fixture> prepare(TestStore &store, int girisTuru, int terminalNo)
    {
        auto f = std::make_unique<Fixture>();
        // A null result makes the caller's QVERIFY(f) fail the test.
        if (!f->env.valid())
            return nullptr;
        f->properties = std::make_unique<TProperties>();
        SessionTestEnv::pointAt(*f->properties, store.settings(), girisTuru, terminalNo);
        // Installation::read() runs after pointAt has written the settings; the tests expect
        // installationTerminal to equal the terminalNo given here.
        f->signIn = std::make_unique<SignIn>(*f->properties, f->data, f->user, Installation::read());
        return f;
    }

private slots:
    void results_data();
    void results();
    // Each of these _data functions adds one row per backend through TestStore::addBackends.
    void customerSession_data() { TestStore::addBackends(); }
    void customerSession();
    void salesmanSession_data() { TestStore::addBackends(); }
    void salesmanSession();
    void salesmanTagCarriesInstallationTerminal_data() { TestStore::addBackends(); }
    void salesmanTagCarriesInstallationTerminal();
    void sessionFilledWhateverTheResult_data() { TestStore::addBackends(); }
    void sessionFilledWhateverTheResult();
    void heartbeat_data() { TestStore::addBackends(); }
    void heartbeat();
};

void TstSignIn::results_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("girisTuru");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<int>("expected");

    // kind is the girisTuru passed both to the settings and to the check: 1 for the customer
    // cases, 0 for salesman and staff.
    struct Case { const char *name; const char *code; const char *password; int kind; int terminal; bool reachable; int expected; };
    const Case cases[] = {
        {"customer ok", "120.01.005", "1234", 1, 1, true, 0},
        {"customer Turkish password on terminal 3", "120.01.005", "ş1", 1, 3, true, 0},
        {"customer wrong password", "120.01.005", "4321", 1, 1, true, 7},
        {"customer password of another terminal", "120.01.005", "ş1", 1, 1, true, 7},
        {"customer unknown", "120.99.999", "1234", 1, 1, true, 6},
        {"customer terminal without password", "120.01.005", "1234", 1, 2, true, 8},
        {"customer terminal 13", "120.01.005", "1234", 1, 13, true, 8},
        {"store unreachable", "120.01.005", "1234", 1, 1, false, 1},
        {"salesman ok on terminal 7", "P01", "1234", 0, 7, true, 0},
        {"salesman wrong password", "P01", "12345", 0, 1, true, 7},
        {"staff ok", "D01", "5678", 0, 2, true, 0},
        {"salesman unreachable", "P01", "1234", 0, 1, false, 1},
    };
    // Every case is added once per backend, giving 24 rows named, for example, "sqlite: customer
    // ok". Codes and passwords go through fromUtf8 so the Turkish letters survive.
    for (const char *backend : {"sqlite", "postgres"}) {
        for (const Case &c : cases) {
            QTest::addRow("%s: %s", backend, c.name)
                << QString::fromLatin1(backend) << QString::fromUtf8(c.code) << QString::fromUtf8(c.password)
                << c.kind << c.terminal << c.reachable << c.expected;
        }
    }
}

void TstSignIn::results()
{
    QFETCH(QString, code);
    QFETCH(QString, password);
    QFETCH(int, girisTuru);
    QFETCH(int, terminal);
    QFETCH(bool, reachable);
    QFETCH(int, expected);
    // The rows hold results 0 (accepted), 7 (wrong password), 6 (unknown customer code), 8
    // (terminal without a password) and 1 (store unreachable). "ş1" is accepted on terminal 3 but
    // gives 7 on terminal 1, so a customer's password belongs to a terminal.
    DERNOVA_STORE(store);
    fillSessionStore(store.db());
    auto f = prepare(store, girisTuru, terminal);
    QVERIFY(f);
    // The store is made unreachable after prepare. SQLite gets a database file that does not
    // exist, and PostgreSQL gets a port with no listener. Both values go through encipher, the way
    // the settings hold them.
    if (!reachable) {
        namespace K = SettingsKeys;
        if (store.settings().backend == Backend::Sqlite)
            QVERIFY(SessionTestEnv::set(K::Connect, K::DataBase,
                                        f->properties->encipher(f->env.path(QStringLiteral("missing.db")))));
        else
            QVERIFY(SessionTestEnv::set(K::Connect, K::Port,
                                        f->properties->encipher(QString::number(closedPort()))));
    }

    // The connection is open, and connectionError is empty, exactly when the store was reachable.
    QCOMPARE(f->signIn->KullaniciGirisTest(code, password, girisTuru), expected);
    QCOMPARE(f->data.dbSirket.isOpen(), reachable);
    QCOMPARE(f->signIn->connectionError().isEmpty(), reachable);
    // The database name is known whether or not the store answered.
    const bool missingFile = !reachable && store.settings().backend == Backend::Sqlite;
    // KDatabase reports the configured name even after a failed connection: the missing.db path
    // for SQLite, otherwise the store's own database.
    QCOMPARE(f->properties->KDatabase(),
             missingFile ? f->env.path(QStringLiteral("missing.db")) : store.settings().database);
    // A missing SQLite file is not created by the attempt.
    QVERIFY(!QFile::exists(f->env.path(QStringLiteral("missing.db"))));
}

void TstSignIn::customerSession()
{
    DERNOVA_STORE(store);
    fillSessionStore(store.db());
    auto f = prepare(store, 1, 3);
    QVERIFY(f);
    QCOMPARE(f->user.TerninalNo, 3); // copied before anything is typed
    // Values a former session could have left.
    f->user.PlasiyerKodu = QStringLiteral("X");
    f->user.Plasiyermi = QStringLiteral("E");
    f->user.KullaniciTipi = 2;
    f->user.CepIsk = true;

    // Terminal 3's password for the customer, so the check succeeds.
    QCOMPARE(f->signIn->KullaniciGirisTest(QStringLiteral("120.01.005"), QStringLiteral("ş1"), 1), 0);
    const TProgramUser &u = f->user;
    QCOMPARE(u.KullaniciKodu, QStringLiteral("120.01.005"));
    // The values preset above are all overwritten: type 0, empty PlasiyerKodu, Plasiyermi "H" and
    // CepIsk false. Nothing a former session left behind survives a customer sign-in.
    QCOMPARE(u.KullaniciTipi, 0);
    QCOMPARE(u.TerninalNo, 3);
    QCOMPARE(u.Durumu, QStringLiteral("B"));
    QCOMPARE(u.Plasiyermi, QStringLiteral("H"));
    QVERIFY(!u.isSalesman());
    QCOMPARE(u.PlasiyerKodu, QString());
    QCOMPARE(u.CepIsk, false);
    QCOMPARE(u.CariPlasiyerKodu, QStringLiteral("10"));
    QCOMPARE(u.KargoLimitAktif, true);
    QCOMPARE(u.bYedek, true);
    QCOMPARE(u.FYedek, 2.5);
    QCOMPARE(u.SYedek, QStringLiteral("yedek"));
    QCOMPARE(u.IadeYetki, QStringLiteral("E"));
    QVERIFY(u.PlasiyerCariKisit.isEmpty());
    // The tag joins the code, ".t", the installation terminal and ".v" with programVersion(), for
    // example "120.01.005.t3.v" followed by the version.
    QCOMPARE(u.sessionTag, QStringLiteral("120.01.005.t3.v") + programVersion());
    QCOMPARE(u.installationTerminal, 3);
}

void TstSignIn::salesmanSession()
{
    DERNOVA_STORE(store);
    fillSessionStore(store.db());
    // Settings name terminal 4, yet the salesman's session terminal ends up 1; see TerninalNo
    // below.
    auto f = prepare(store, 0, 4);
    QVERIFY(f);
    // Preset false to show that sign-in sets it to true.
    f->user.SiparisGecebilme = false;

    QCOMPARE(f->signIn->KullaniciGirisTest(QStringLiteral("P01"), QStringLiteral("1234"), 0), 0);
    const TProgramUser &u = f->user;
    QCOMPARE(u.KullaniciKodu, QStringLiteral("P01"));
    QCOMPARE(u.KullaniciTipi, 1);
    QCOMPARE(u.Plasiyermi, QStringLiteral("E"));
    QVERIFY(u.isSalesman());
    QCOMPARE(u.PlasiyerKodu, QStringLiteral("P01"));
    QCOMPARE(u.TerninalNo, 1);
    QCOMPARE(u.TicarisetUser, QStringLiteral("netsis1"));
    QCOMPARE(u.TicarisetPassword, QStringLiteral("nt-ş"));
    // Restrictions come parsed from "GRUP=G2;PLASIYER=10", which gives two entries.
    QCOMPARE(u.PlasiyerCariKisit, parseCustomerRestrictions(QStringLiteral("GRUP=G2;PLASIYER=10")));
    QCOMPARE(u.PlasiyerCariKisit.size(), 2);
    QCOMPARE(u.CariPlasiyerKodu, QStringLiteral("10"));
    QCOMPARE(u.CepIsk, true);
    QCOMPARE(u.CepIskKisit, false);
    QCOMPARE(u.SiparisMessage, true);
    QCOMPARE(u.PosMessage, false);
    QCOMPARE(u.IsOzelFiyat, false);
    QCOMPARE(u.IadeYetki, QStringLiteral("H"));
    QCOMPARE(u.SiparisGecebilme, true);

    // Staff: type 2 and its own flags.
    QCOMPARE(f->signIn->KullaniciGirisTest(QStringLiteral("D01"), QStringLiteral("5678"), 0), 0);
    QCOMPARE(f->user.KullaniciTipi, 2);
    QCOMPARE(f->user.PlasiyerKodu, QStringLiteral("D01"));
    QCOMPARE(f->user.IsOzelFiyat, true);
    QCOMPARE(f->user.PosMessage, true);
}

void TstSignIn::salesmanTagCarriesInstallationTerminal()
{
    DERNOVA_STORE(store);
    fillSessionStore(store.db());
    auto f = prepare(store, 0, 7);
    QVERIFY(f);
    // A first, failed attempt has already set the session's terminal to 1.
    QCOMPARE(f->signIn->KullaniciGirisTest(QStringLiteral("P01"), QStringLiteral("yanlış"), 0), 7);
    QCOMPARE(f->user.TerninalNo, 1);
    QCOMPARE(f->signIn->KullaniciGirisTest(QStringLiteral("P01"), QStringLiteral("1234"), 0), 0);
    QCOMPARE(f->user.TerninalNo, 1);

    // The tag uses the installation terminal 7, not the session terminal 1.
    const QString tag = QStringLiteral("P01.t7.v") + programVersion();
    QCOMPARE(f->user.sessionTag, tag);
    QCOMPARE(f->user.installationTerminal, 7);
    // The tag also becomes the connection's applicationName. On PostgreSQL it is read back from
    // pg_stat_activity for this connection's own backend pid.
    QCOMPARE(f->data.dbSirket.settings().applicationName, tag);
    if (store.settings().backend == Backend::Postgres) {
        // What the server itself shows for the connection.
        QCOMPARE(f->data.dbSirket.scalar(QStringLiteral("SELECT application_name FROM pg_stat_activity "
                                                        "WHERE pid = pg_backend_pid()"))
                     .toString(),
                 tag);
    }

    // The session record carries the installation terminal as well.
    SessionHeartbeat heartbeat(f->data.dbSirket);
    // start writes one TB_OTURUM row, whose TERMINAL_NO is the installation terminal 7.
    heartbeat.start(f->user);
    const RowSet rows = store.db().query(QStringLiteral("SELECT GIRIS_KODU, TERMINAL_NO, OTURUM_ETIKETI FROM TB_OTURUM"));
    QCOMPARE(rows.rowCount(), 1);
    QCOMPARE(rows.value(0, 0).toString(), QStringLiteral("P01"));
    QCOMPARE(rows.value(0, 1).toInt(), 7);
    QCOMPARE(rows.value(0, 2).toString(), tag);
}

void TstSignIn::sessionFilledWhateverTheResult()
{
    DERNOVA_STORE(store);
    fillSessionStore(store.db());
    auto f = prepare(store, 0, 1);
    QVERIFY(f);
    // A wrong password still returns 7 after the salesman's fields have been filled from the
    // store.
    QCOMPARE(f->signIn->KullaniciGirisTest(QStringLiteral("P01"), QStringLiteral("yanlış"), 0), 7);
    QCOMPARE(f->user.Plasiyermi, QStringLiteral("E"));
    QCOMPARE(f->user.PlasiyerKodu, QStringLiteral("P01"));
    QCOMPARE(f->user.TicarisetUser, QStringLiteral("netsis1"));
    // The retry adds the restrictions only once.
    QCOMPARE(f->signIn->KullaniciGirisTest(QStringLiteral("P01"), QStringLiteral("1234"), 0), 0);
    // Two, not four: the restrictions of the failed attempt are not added again.
    QCOMPARE(f->user.PlasiyerCariKisit.size(), 2);
}

void TstSignIn::heartbeat()
{
    DERNOVA_STORE(store);
    fillSessionStore(store.db());
    auto f = prepare(store, 1, 1);
    QVERIFY(f);
    QCOMPARE(f->signIn->KullaniciGirisTest(QStringLiteral("120.01.005"), QStringLiteral("1234"), 1), 0);
    Database &db = store.db();
    const QString count = QStringLiteral("SELECT COUNT(*) FROM TB_OTURUM");
    {
        SessionHeartbeat heartbeat(f->data.dbSirket);
        // Sixty-second interval; the timer stays idle until start.
        QCOMPARE(heartbeat.timer()->interval(), 60000);
        QVERIFY(!heartbeat.timer()->isActive());
        heartbeat.start(f->user);
        QVERIFY(heartbeat.isRunning());
        QVERIFY(heartbeat.timer()->isActive());
        // start inserts the session row.
        QCOMPARE(rowCount(db, count), 1);

        // SON_GORULME is zeroed so the beat must be seen writing a larger value.
        db.exec(QStringLiteral("UPDATE TB_OTURUM SET SON_GORULME = 0"));
        heartbeat.beat();
        QCOMPARE(rowCount(db, QStringLiteral("SELECT COUNT(*) FROM TB_OTURUM WHERE SON_GORULME > 0")), 1);

        // A record someone removed comes back.
        db.exec(QStringLiteral("DELETE FROM TB_OTURUM"));
        // A beat with no row inserts it again, with the same tag and the same sessionId.
        heartbeat.beat();
        const RowSet rows = db.query(QStringLiteral("SELECT OTURUM_ETIKETI, OTURUM_ID FROM TB_OTURUM"));
        QCOMPARE(rows.rowCount(), 1);
        QCOMPARE(rows.value(0, 0).toString(), f->user.sessionTag);
        QCOMPARE(rows.value(0, 1).toLongLong(), heartbeat.sessionId());

        // stop halts the timer and deletes the row; a later start inserts a new one.
        heartbeat.stop();
        QVERIFY(!heartbeat.isRunning());
        QVERIFY(!heartbeat.timer()->isActive());
        QCOMPARE(rowCount(db, count), 0);

        heartbeat.start(f->user);
        QCOMPARE(rowCount(db, count), 1);
    }
    // Going away removes the record too.
    QCOMPARE(rowCount(db, count), 0);
}

QTEST_GUILESS_MAIN(TstSignIn)
#include "tst_signin.moc"
