/*
 * Checks StoreNotifications, which is built on a store's connection and passes notifications from
 * a second connection of the same PostgreSQL store to its notified signal. Delivery comes only
 * after the sender commits and only for subscribed channels, and a SQLite store refuses every
 * call. Each PostgreSQL test opens its store through PG_STORE, subscribes, sends with pg_notify
 * from a connection got from store.connect(), then waits with QTRY macros or QTest::qWait, which
 * keep the event loop running so delivery can happen. Quiet cases wait a fixed time and then
 * expect no call.
 */
#include "TestStore.h"

#include "data/StoreNotifications.h"

#include <QtTest>

// StoreNotifications: notifications of another connection reach the
// handler once the sender commits; SQLite has none.
class TestNotifications : public QObject
{
    Q_OBJECT

private slots:
    void sqliteHasNoNotifications();
    void notificationArrivesAfterCommit();
    void unsubscribedChannelIsQuiet();
    void reopenedConnectionListensAgain();
    void closedListenerIsQuiet();
};

namespace {

const QString Channel = QStringLiteral("dernova_test_kanal");

// Channel and payload are bound as named parameters rather than spliced into the SQL text; the
// statement runs on whichever connection is passed, in these tests always the sending one.
void notify(Database &db, const QString &payload)
{
    db.query(QStringLiteral("SELECT pg_notify(:c, :p)"), {{QStringLiteral("c"), Channel}, {QStringLiteral("p"), payload}});
}

} // namespace

// QSKIP and QFAIL return from the calling function, so the macro must open a void test slot. An
// unreachable server skips the test only when PostgreSQL is neither required nor configured;
// otherwise the store's error fails it.
#define PG_STORE(var)                                                                       \
    TestStore var(QStringLiteral("postgres"));                                              \
    if (!var.available()) {                                                                 \
        if (!TestStore::postgresRequired() && !TestStore::postgresConfigured())             \
            QSKIP("PostgreSQL is not configured (DERNOVA_PG_PORT)");                        \
        QFAIL(qPrintable(var.error()));                                                     \
    }

void TestNotifications::sqliteHasNoNotifications()
{
    TestStore store(QStringLiteral("sqlite"));
    QVERIFY(store.available());
    StoreNotifications notes(store.db());
    // On SQLite subscribe, listen and isListening all report false, so a caller can detect the
    // missing feature from the return values.
    QVERIFY(!notes.subscribe(Channel));
    QVERIFY(!notes.listen());
    QVERIFY(!notes.isListening(Channel));
}

void TestNotifications::notificationArrivesAfterCommit()
{
    PG_STORE(store);
    StoreNotifications notes(store.db());
    QStringList received;
    // The lambda asserts the channel and collects payloads in arrival order; `this` as context
    // ties the connection to the test object.
    connect(&notes, &StoreNotifications::notified, this, [&](const QString &channel, const QString &payload) {
        QCOMPARE(channel, Channel);
        received << payload;
    });
    QVERIFY(notes.subscribe(Channel));
    QVERIFY(notes.isListening(Channel));

    auto sender = store.connect();
    {
        Database::Transaction tx(*sender);
        notify(*sender, QStringLiteral("41"));
        // Not before the commit.
        QTest::qWait(200);
        QVERIFY(received.isEmpty());
        tx.commit();
    }
    // Polls while processing events for up to 2000 ms; exactly one payload must have arrived, the
    // one committed above.
    QTRY_COMPARE_WITH_TIMEOUT(received, QStringList{QStringLiteral("41")}, 2000);

    // A rolled-back notification never comes; another channel is not ours.
    {
        // The transaction ends without commit(), so its notification is dropped together with the
        // rollback.
        Database::Transaction tx(*sender);
        notify(*sender, QStringLiteral("42"));
    }
    sender->query(QStringLiteral("SELECT pg_notify('baska_kanal', '43')"));
    // Sent outside a transaction, so it is delivered as soon as the statement completes.
    notify(*sender, QStringLiteral("44"));
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 2, 2000);
    // Once two payloads are in, a further 100 ms gives any wrongly delivered one time to arrive
    // before the exact list is compared.
    QTest::qWait(100);
    QCOMPARE(received, (QStringList{QStringLiteral("41"), QStringLiteral("44")}));
}

void TestNotifications::unsubscribedChannelIsQuiet()
{
    PG_STORE(store);
    StoreNotifications notes(store.db());
    int calls = 0;
    connect(&notes, &StoreNotifications::notified, this, [&] { ++calls; });
    QVERIFY(notes.subscribe(Channel));
    // After unsubscribe the channel is neither listened to nor reported, so the send below must
    // cause no call within 300 ms.
    notes.unsubscribe(Channel);
    QVERIFY(!notes.isListening(Channel));
    auto sender = store.connect();
    notify(*sender, QStringLiteral("1"));
    QTest::qWait(300);
    QCOMPARE(calls, 0);
}

void TestNotifications::reopenedConnectionListensAgain()
{
    PG_STORE(store);
    StoreNotifications notes(store.db());
    QStringList received;
    connect(&notes, &StoreNotifications::notified, this,
            [&](const QString &, const QString &payload) { received << payload; });
    QVERIFY(notes.subscribe(Channel));
    // reopen() starts a new server session. StoreNotifications still holds the channel in its
    // subscriptions, and listen() asks for it again on the new session.
    QVERIFY(store.db().reopen());
    // The new session listens to nothing until asked again.
    QVERIFY(!notes.isListening(Channel));
    QVERIFY(notes.listen());
    QVERIFY(notes.isListening(Channel));
    auto sender = store.connect();
    notify(*sender, QStringLiteral("7"));
    QTRY_COMPARE_WITH_TIMEOUT(received, QStringList{QStringLiteral("7")}, 2000);
}

void TestNotifications::closedListenerIsQuiet()
{
    PG_STORE(store);
    int calls = 0;
    {
        StoreNotifications notes(store.db());
        QVERIFY(notes.subscribe(Channel));
        // The signal is connected after subscribe, but the object is destroyed at the end of the
        // block; its connection goes with it, so no call can follow.
        connect(&notes, &StoreNotifications::notified, this, [&] { ++calls; });
    }
    auto sender = store.connect();
    notify(*sender, QStringLiteral("1"));
    QTest::qWait(300);
    QCOMPARE(calls, 0);
}

QTEST_GUILESS_MAIN(TestNotifications)
#include "tst_notifications.moc"
