/*
 * Tests SqlScript::split on hand-written scripts, and Migrations on folders under
 * DERNOVA_SOURCE_DIR and on the built-in schema, once per backend. The "good" folder holds two
 * steps; in the "bad" folder the first step succeeds and the second fails. Migrations::apply
 * returns how many steps ran, currentVersion records the last step applied, and a second apply
 * runs nothing.
 */
#include "TestStore.h"

#include "data/DbError.h"
#include "data/Migrations.h"
#include "data/SqlScript.h"

#include <QtTest>

class TestMigrations : public QObject
{
    Q_OBJECT

private:
    static QString folder(const char *name)
    {
        // Each name is a subfolder holding one migration set.
        return qEnvironmentVariable("DERNOVA_SOURCE_DIR") + QStringLiteral("/tests/data/migrations/") + QLatin1String(name);
    }

private slots:
    void splitsStatements_data();
    void splitsStatements();
    void appliesInOrderOnce_data() { TestStore::addBackends(); }
    void appliesInOrderOnce();
    void failingStepRollsBack_data() { TestStore::addBackends(); }
    void failingStepRollsBack();
    void builtInSchemaApplies_data() { TestStore::addBackends(); }
    void builtInSchemaApplies();
};

void TestMigrations::splitsStatements_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("count");
    // A trailing semicolon does not add an empty statement.
    QTest::newRow("plain") << "SELECT 1; SELECT 2;" << 2;
    QTest::newRow("no trailing semicolon") << "SELECT 1; SELECT 2" << 2;
    QTest::newRow("quoted semicolon") << "INSERT INTO t VALUES ('a;b'); SELECT ';'" << 2;
    QTest::newRow("doubled quote") << "SELECT 'it''s; fine'; SELECT 2" << 2;
    QTest::newRow("comments") << "-- a; b\nSELECT 1; /* c; d */ SELECT 2;\n-- end" << 2;
    // A $$ function body and the BEGIN…END trigger body below each count as one statement, despite
    // inner semicolons.
    QTest::newRow("dollar body") << "CREATE FUNCTION f() RETURNS int AS $$ SELECT 1; $$ LANGUAGE sql; SELECT 2" << 2;
    QTest::newRow("trigger body") << "CREATE TRIGGER x AFTER INSERT ON t BEGIN UPDATE t SET a=1; DELETE FROM u; END; SELECT 1" << 2;
    // A script of comments only yields zero statements.
    QTest::newRow("only comments") << "-- nothing here;\n" << 0;
}

void TestMigrations::splitsStatements()
{
    QFETCH(QString, script);
    QFETCH(int, count);
    QCOMPARE(SqlScript::split(script).size(), count);
}

void TestMigrations::appliesInOrderOnce()
{
    DERNOVA_STORE(store);
    Migrations m(store.db(), folder("good"));
    QCOMPARE(m.currentVersion(), 0);
    QCOMPARE(m.latestVersion(), 2);
    // Both steps run in order, and apply reports 2.
    QCOMPARE(m.apply(), 2);
    QCOMPARE(m.currentVersion(), 2);
    // The recorded version stops the steps from running again.
    QCOMPARE(m.apply(), 0);
    QCOMPARE(store.db().scalar(QStringLiteral("SELECT name FROM t_first")).toString(), QStringLiteral("one"));
    // One row shows step 1's insert ran only once across both apply calls.
    QCOMPARE(store.db().scalar(QStringLiteral("SELECT COUNT(*) FROM t_first")).toInt(), 1);
    // The store-specific script of step 2 ran: the trigger upper-cases codes.
    store.db().exec(QStringLiteral("INSERT INTO t_second (code, amount) VALUES (:c, :a)"),
                    {{QStringLiteral("c"), QStringLiteral("abc")}, {QStringLiteral("a"), QStringLiteral("12.3456")}});
    QCOMPARE(store.db().scalar(QStringLiteral("SELECT code FROM t_second")).toString(), QStringLiteral("ABC"));
}

void TestMigrations::failingStepRollsBack()
{
    DERNOVA_STORE(store);
    Migrations m(store.db(), folder("bad"));
    QVERIFY_THROWS_EXCEPTION(DbError, m.apply());
    // Step 1 stays committed at version 1 while the failed step leaves no t_half table behind.
    QCOMPARE(m.currentVersion(), 1);
    QVERIFY_THROWS_EXCEPTION(DbError, store.db().query(QStringLiteral("SELECT * FROM t_half")));
}

void TestMigrations::builtInSchemaApplies()
{
    DERNOVA_STORE(store);
    Migrations m(store.db());
    QVERIFY(m.latestVersion() >= 1);
    // The step count depends on the backend in the store's settings, since builtIn takes it.
    QCOMPARE(m.apply(), int(Migrations::builtIn(store.settings().backend).size()));
    QCOMPARE(m.currentVersion(), m.latestVersion());
    QCOMPARE(m.apply(), 0);
}

QTEST_GUILESS_MAIN(TestMigrations)
#include "tst_migrations.moc"
