/*
 * Tests the global connection hooks. Every hook that is added runs on each open and reopen of a
 * Database, in the order added, with the connection already open. A hook that throws makes the
 * open throw and leaves the database closed.
 */
#include "TestStore.h"

#include "data/ConnectionHooks.h"
#include "data/DbError.h"

#include <QtTest>

class TestConnectionHooks : public QObject
{
    Q_OBJECT

private slots:
    void hooksRunOnEveryOpenInOrder();
    void failingHookFailsTheOpen();
};

void TestConnectionHooks::hooksRunOnEveryOpenInOrder()
{
    TestStore store(QStringLiteral("sqlite"));
    QVERIFY(store.available());
    QStringList calls;
    // The hooks capture a local list by reference, so both are removed before the test ends.
    const int first = ConnectionHooks::add([&calls](Database &db) {
        QVERIFY(db.isOpen());
        calls << QStringLiteral("first");
    });
    const int second = ConnectionHooks::add([&calls](Database &) { calls << QStringLiteral("second"); });

    std::unique_ptr<Database> db = store.connect();
    QCOMPARE(calls, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    QVERIFY(db->reopen());
    // The reopen ran both hooks again: two calls came from connect and two from reopen.
    QCOMPARE(calls.size(), 4);

    ConnectionHooks::remove(first);
    ConnectionHooks::remove(second);
    db = store.connect();
    QCOMPARE(calls.size(), 4);
}

void TestConnectionHooks::failingHookFailsTheOpen()
{
    TestStore store(QStringLiteral("sqlite"));
    QVERIFY(store.available());
    const int id = ConnectionHooks::add(
        [](Database &) { throw DbError(DbError::Kind::Statement, QStringLiteral("hook failed")); });
    Database db;
    // The DbError thrown by the hook comes out of open.
    QVERIFY_THROWS_EXCEPTION(DbError, db.open(store.settings()));
    QVERIFY(!db.isOpen());
    ConnectionHooks::remove(id);
    db.open(store.settings());
    QVERIFY(db.isOpen());
}

QTEST_GUILESS_MAIN(TestConnectionHooks)
#include "tst_connectionhooks.moc"
