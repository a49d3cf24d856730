/*
 * Tests Sessions, which keeps a session row for each running program and lists the customers that
 * are online, on every backend and, for the stale-row case, on SQLite. fill applies the migrations
 * and adds two customer rows; start opens a separate connection whose application name is the
 * session tag, then opens a session row on it. Programs are kept alive as locals, so a test can
 * end one by closing its session and connection, or make one look dead by ageing its row.
 */
#include "TestStore.h"

#include "data/Migrations.h"
#include "data/procedures/Sessions.h"

#include <QtTest>

class TestSessions : public QObject
{
    Q_OBJECT

    static void fill(Database &db)
    {
        // Migrations must run before the insert, since the tables it writes to come from them.
        Migrations(db).apply();
        db.exec(QStringLiteral("INSERT INTO TB_CARISABIT (cari_kod, cari_isim) VALUES ('120.01.005', 'A'), ('120.01.006', 'B')"));
    }

    // A program of `code` on `terminal`: its connection carries the session tag
    // and it keeps its session row.
    struct Program
    {
        std::unique_ptr<Database> db;
        qint64 id = 0;
    };
    static Program start(const TestStore &store, const QString &code, int terminal)
    {
        ConnectionSettings s = store.settings();
        // Setting the tag as the application name before open() means the connection itself
        // carries the program's code, terminal and version.
        s.applicationName = Sessions::sessionTag(code, terminal, QStringLiteral("2.4.0.17"));
        Program p{std::make_unique<Database>(), 0};
        p.db->open(s);
        // The returned id is kept so touch and close can address this program's row later.
        p.id = Sessions::open(*p.db, code, terminal, s.applicationName);
        return p;
    }

private slots:
    // The tag is the code, then ".t" with the terminal, then ".v" with the version.
    void tag() { QCOMPARE(Sessions::sessionTag(QStringLiteral("120.01.005"), 3, QStringLiteral("2.4.0.17")),
                          QStringLiteral("120.01.005.t3.v2.4.0.17")); }
    void customerWithTwoTerminalsListedOnce_data() { TestStore::addBackends(); }
    void customerWithTwoTerminalsListedOnce();
    void endedProgramDropsOut_data() { TestStore::addBackends(); }
    void endedProgramDropsOut();
    void programThatDiedDropsOut();
};

void TestSessions::customerWithTwoTerminalsListedOnce()
{
    DERNOVA_STORE(store);
    fill(store.db());
    Program a = start(store, QStringLiteral("120.01.005"), 1);
    Program b = start(store, QStringLiteral("120.01.005"), 2);
    // P01 has no row among the customers fill inserts, and the expected list does not include it.
    Program salesman = start(store, QStringLiteral("P01"), 1);
    // Two terminals of customer 120.01.005 give one entry, not two.
    QCOMPARE(Sessions::onlineCustomers(store.db()), QStringList{QStringLiteral("120.01.005")});
    // touch on a live session row reports success.
    QVERIFY(Sessions::touch(*a.db, a.id));
}

void TestSessions::endedProgramDropsOut()
{
    DERNOVA_STORE(store);
    fill(store.db());
    {
        Program a = start(store, QStringLiteral("120.01.006"), 1);
        QCOMPARE(Sessions::onlineCustomers(store.db()), QStringList{QStringLiteral("120.01.006")});
        // The session row is closed first, then the connection; the block end destroys the
        // Program.
        Sessions::close(*a.db, a.id);
        a.db->close();
    }
    // The server may need a moment to forget a closed connection.
    QTRY_COMPARE(Sessions::onlineCustomers(store.db()), QStringList());
}

void TestSessions::programThatDiedDropsOut()
{
    TestStore store(QStringLiteral("sqlite"));
    QVERIFY(store.available());
    fill(store.db());
    Program a = start(store, QStringLiteral("120.01.005"), 1);
    // The program stops refreshing its row (it died): after the alive window it
    // no longer counts.
    store.db().exec(QStringLiteral("UPDATE TB_OTURUM SET SON_GORULME = SON_GORULME - :age"),
                    {{QStringLiteral("age"), Sessions::AliveSeconds + 1}});
    QCOMPARE(Sessions::onlineCustomers(store.db()), QStringList());
    // touch refreshes the row, which brings the customer back into the list.
    QVERIFY(Sessions::touch(*a.db, a.id));
    QCOMPARE(Sessions::onlineCustomers(store.db()), QStringList{QStringLiteral("120.01.005")});
}

QTEST_GUILESS_MAIN(TestSessions)
#include "tst_sessions.moc"
