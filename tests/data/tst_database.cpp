/*
 * Exercises the Database wrapper on SQLite and, where configured, PostgreSQL: bound values,
 * transactions and savepoints, error kinds, kept statements, command time-outs, large results,
 * lost and failed connections, and helpers that turn stored values into dates and times. Seven
 * tests are driven by a backend column and obtain their store through the store macro. Failures
 * surface as DbError exceptions whose kind is compared, and many tests then check that the same
 * connection still answers. RowSet results are read by row index and by column index or by name in
 * any case.
 */
#include "TestStore.h"

#include "data/DbError.h"
#include "data/Dialect.h"
#include "data/RowSetModel.h"
#include "data/StoredTime.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTcpServer>
#include <QtTest>

#include <cmath>

class TestDatabase : public QObject
{
    Q_OBJECT

private slots:
    void boundValuesAreLiteral_data();
    void boundValuesAreLiteral();
    void transactionRollsBackUnlessCommitted_data() { TestStore::addBackends(); }
    void transactionRollsBackUnlessCommitted();
    void nestedTransactionIsASavepoint_data() { TestStore::addBackends(); }
    void nestedTransactionIsASavepoint();
    void statementErrorKeepsConnectionUsable_data() { TestStore::addBackends(); }
    void statementErrorKeepsConnectionUsable();
    void keptStatementsServeAgain_data() { TestStore::addBackends(); }
    void keptStatementsServeAgain();
    void commandTimeout_data() { TestStore::addBackends(); }
    void commandTimeout();
    void longResultKeepsEveryValue_data() { TestStore::addBackends(); }
    void longResultKeepsEveryValue();
    void postgresValuesAsTheDriverGivesThem();
    void lostConnectionIsRecognised();
    void sqliteErrorClasses_data();
    void sqliteErrorClasses();
    void damagedStoreFileIsNoLostConnection();
    void openFailures_data();
    void openFailures();
    void rowSetModelShowsRows();
    void storedTimes_data();
    void storedTimes();
    void storedDates_data();
    void storedDates();
};

void TestDatabase::boundValuesAreLiteral_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("text");
    // Each text probes a way a value could be misread if spliced into SQL: quotes, a statement
    // terminator, LIKE wildcards, backslashes, non-ASCII and a four-byte character, a
    // 1000-character value and placeholder syntax.
    const QStringList texts = {QStringLiteral("O'Brien"), QStringLiteral("x'); DROP TABLE t; --"),
                               QStringLiteral("50% _off_ [a-z]"), QStringLiteral("back\\slash \\' \""),
                               QStringLiteral("ŞİĞÜÖÇ şığüöç 🚗"), QString(1000, u'x'), QStringLiteral(":name ? $1")};
    for (const char *backend : {"sqlite", "postgres"}) {
        for (int i = 0; i < texts.size(); ++i)
            QTest::addRow("%s-%d", backend, i) << QString::fromLatin1(backend) << texts.at(i);
    }
}

void TestDatabase::boundValuesAreLiteral()
{
    QFETCH(QString, text);
    DERNOVA_STORE(store);
    Database &db = store.db();
    db.executeScript(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, txt VARCHAR(2000))"));
    // exec is expected to give 1 for the single inserted row.
    QCOMPARE(db.exec(QStringLiteral("INSERT INTO t (id, txt) VALUES (:id, :txt)"),
                     {{QStringLiteral("id"), 1}, {QStringLiteral("txt"), text}}),
             1);
    // A second row makes the match meaningful: exactly one of two rows must come back.
    db.exec(QStringLiteral("INSERT INTO t (id, txt) VALUES (2, 'other')"));
    const RowSet rows = db.query(QStringLiteral("SELECT id, txt FROM t WHERE txt = :txt"), {{QStringLiteral("txt"), text}});
    QCOMPARE(rows.rowCount(), 1);
    // TXT finds the column created as txt, so names match in any case.
    QCOMPARE(rows.value(0, QStringLiteral("TXT")).toString(), text);
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 2);

    // Positional placeholders take their values as a list in order, unlike the named map above.
    Database::Statement st(db, QStringLiteral("SELECT id FROM t WHERE txt = ?"));
    QCOMPARE(st.query({text}).value(0, 0).toInt(), 1);
    QVERIFY(st.query({QStringLiteral("nothing")}).isEmpty());
}

void TestDatabase::transactionRollsBackUnlessCommitted()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    db.executeScript(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY)"));
    {
        Database::Transaction tx(db);
        db.exec(QStringLiteral("INSERT INTO t (id) VALUES (1)"));
    }
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 0);
    try {
        Database::Transaction tx(db);
        db.exec(QStringLiteral("INSERT INTO t (id) VALUES (2)"));
        // The repeated id throws a Constraint error, so commit is never reached and leaving the
        // scope also undoes the first insert of id 2.
        db.exec(QStringLiteral("INSERT INTO t (id) VALUES (2)"));
        tx.commit();
        QFAIL("a duplicate key must throw");
    } catch (const DbError &e) {
        QCOMPARE(e.kind(), DbError::Kind::Constraint);
    }
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 0);
    {
        Database::Transaction tx(db);
        db.exec(QStringLiteral("INSERT INTO t (id) VALUES (3)"));
        tx.commit();
    }
    // A separate connection sees only committed rows, so a count of 1 proves id 3 really was
    // committed.
    auto other = store.connect();
    QCOMPARE(other->scalar(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 1);
}

void TestDatabase::nestedTransactionIsASavepoint()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    db.executeScript(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY)"));
    // Inner transactions nest inside outer. The first inner one ends without commit and undoes
    // only id 2, while ids 1 and 3 stay, giving two rows with 3 second.
    Database::Transaction outer(db);
    db.exec(QStringLiteral("INSERT INTO t (id) VALUES (1)"));
    {
        Database::Transaction inner(db);
        db.exec(QStringLiteral("INSERT INTO t (id) VALUES (2)"));
    }
    {
        Database::Transaction inner(db);
        db.exec(QStringLiteral("INSERT INTO t (id) VALUES (3)"));
        inner.commit();
    }
    outer.commit();
    const RowSet rows = db.query(QStringLiteral("SELECT id FROM t ORDER BY id"));
    QCOMPARE(rows.rowCount(), 2);
    QCOMPARE(rows.value(1, 0).toInt(), 3);
}

void TestDatabase::statementErrorKeepsConnectionUsable()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    try {
        // A missing table is a Statement error, not a connection error, so the connection must
        // stay open.
        db.query(QStringLiteral("SELECT * FROM no_such_table"));
        QFAIL("must throw");
    } catch (const DbError &e) {
        QCOMPARE(e.kind(), DbError::Kind::Statement);
        QVERIFY(!e.message().isEmpty());
    }
    QVERIFY(db.isOpen());
    QCOMPARE(db.scalar(QStringLiteral("SELECT 1 + 1")).toInt(), 2);
}

// A statement run again comes from the connection's kept ones: new values
// every time, the columns of a changed table, and on PostgreSQL no new
// server-side statement per run.
void TestDatabase::keptStatementsServeAgain()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    db.executeScript(QStringLiteral("CREATE TABLE k (id INTEGER PRIMARY KEY, name VARCHAR(20))"));
    const QString insert = QStringLiteral("INSERT INTO k (id, name) VALUES (:id, :name)");
    const QString byId = QStringLiteral("SELECT * FROM k WHERE id = :id");
    // Counts the session's server-side prepared statements on PostgreSQL. On SQLite it gives 0, so
    // the later comparison holds there trivially.
    const auto prepared = [&db] {
        return db.backend() == Backend::Postgres
                   ? db.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_prepared_statements")).toInt()
                   : 0;
    };
    db.exec(insert, {{QStringLiteral("id"), 1}, {QStringLiteral("name"), QStringLiteral("bir")}});
    QCOMPARE(db.query(byId, {{QStringLiteral("id"), 1}}).value(0, 1).toString(), QStringLiteral("bir"));
    // Counted after both statements have run once, so five more runs of each must add nothing on
    // the server.
    const int before = prepared();
    for (int id = 2; id <= 6; ++id) {
        db.exec(insert, {{QStringLiteral("id"), id}, {QStringLiteral("name"), QString::number(id)}});
        const RowSet row = db.query(byId, {{QStringLiteral("id"), id}});
        QCOMPARE(row.rowCount(), 1);
        QCOMPARE(row.value(0, 1).toString(), QString::number(id));
    }
    QCOMPARE(prepared(), before);

    // A failed run leaves the kept statement usable.
    QVERIFY_THROWS_EXCEPTION(DbError, db.exec(insert, {{QStringLiteral("id"), 1}, {QStringLiteral("name"), QStringLiteral("x")}}));
    // The duplicate id 1 failed just above, and the same kept insert must still accept id 7.
    db.exec(insert, {{QStringLiteral("id"), 7}, {QStringLiteral("name"), QStringLiteral("yedi")}});

    // A row set read while the same statement is held by a Statement.
    Database::Statement held(db, byId);
    // Reads one row through the held Statement, taking column 1 of each row it yields.
    const auto heldName = [&held](int id) {
        QString name;
        held.forEachRow({{QStringLiteral("id"), id}}, [&name](const RowSet::Row &row) { name = row.at(1).toString(); });
        return name;
    };
    QCOMPARE(heldName(3), QStringLiteral("3"));
    // A plain query with the same SQL between two uses of the held Statement must not disturb it,
    // and each gives its own row.
    QCOMPARE(db.query(byId, {{QStringLiteral("id"), 7}}).value(0, 1).toString(), QStringLiteral("yedi"));
    QCOMPARE(heldName(4), QStringLiteral("4"));

    // After a column is added, SELECT * must report three columns, so a kept statement may not
    // serve its old column list.
    db.executeScript(QStringLiteral("ALTER TABLE k ADD COLUMN note VARCHAR(10)"));
    const RowSet changed = db.query(byId, {{QStringLiteral("id"), 2}});
    QCOMPARE(changed.columnCount(), 3);
    QCOMPARE(changed.value(0, 1).toString(), QStringLiteral("2"));
}

void TestDatabase::commandTimeout()
{
    DERNOVA_STORE(store);
    // A second connection with a 300 ms limit leaves the store's own connection unlimited for the
    // lock below.
    ConnectionSettings quick = store.settings();
    quick.commandTimeoutMs = 300;
    Database db;
    db.open(quick);
    if (store.settings().backend == Backend::Postgres) {
        // pg_sleep(5) outlasts the 300 ms limit. This call only checks that something is thrown,
        // and the next run inspects the kind.
        QVERIFY_THROWS_EXCEPTION(DbError, db.query(QStringLiteral("SELECT pg_sleep(5)")));
        try {
            db.query(QStringLiteral("SELECT pg_sleep(5)"));
        } catch (const DbError &e) {
            QCOMPARE(e.kind(), DbError::Kind::Timeout);
        }
        // The connection must answer again after the cancelled statement.
        QCOMPARE(db.scalar(QStringLiteral("SELECT 7")).toInt(), 7);
        return;
    }
    // SQLite: a runaway statement stops at the limit and the connection
    // stays usable.
    QElapsedTimer clock;
    clock.start();
    try {
        // The recursive count has no end condition, so it can only end by being stopped.
        db.query(QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
                                "SELECT count(*) FROM c"));
        QFAIL("an endless statement must be stopped");
    } catch (const DbError &e) {
        QCOMPARE(e.kind(), DbError::Kind::Timeout);
    }
    // Staying under 5000 ms shows the statement was stopped near the limit rather than allowed to
    // run on.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(db.scalar(QStringLiteral("SELECT 7")).toInt(), 7);
    // SQLite: another connection holds the write lock past our busy time-out.
    store.db().executeScript(QStringLiteral("CREATE TABLE t (id INTEGER)"));
    // The store connection keeps this write transaction open, so it holds the lock that db must
    // then wait for.
    Database::Transaction lock(store.db());
    store.db().exec(QStringLiteral("INSERT INTO t VALUES (1)"));
    try {
        // Beginning a transaction on db must wait for that lock past its limit and fail with a
        // Timeout error.
        Database::Transaction tx(db);
        QFAIL("the write lock must not be granted");
    } catch (const DbError &e) {
        QCOMPARE(e.kind(), DbError::Kind::Timeout);
    }
}

// Many rows whose short texts repeat in changing order (the reading shares
// equal texts), beside empty texts, NULLs, numbers and bytes.
void TestDatabase::longResultKeepsEveryValue()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    // The byte column is BYTEA on PostgreSQL and BLOB on SQLite.
    const QString blob = db.backend() == Backend::Postgres ? QStringLiteral("BYTEA") : QStringLiteral("BLOB");
    db.executeScript(QStringLiteral("CREATE TABLE v (id INTEGER PRIMARY KEY, code VARCHAR(40), note VARCHAR(200), "
                                    "n BIGINT, f DOUBLE PRECISION, b %1)").arg(blob));
    const QStringList codes{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Ç"), QStringLiteral("AB"),
                            QStringLiteral("ŞİŞE"), QStringLiteral("SİSE"), QString(""), QStringLiteral("A ")};
    // Picks codes in a shifting order, index (i*7 + i/3) % 8. For example, i = 4 gives 29 % 8 = 5,
    // which is SİSE. The list includes an empty text and one with a trailing blank, which must
    // come back untouched.
    auto codeOf = [&codes](int i) { return codes.at((i * 7 + i / 3) % codes.size()); };
    {
        Database::Transaction tx(db);
        Database::Statement insert(db, QStringLiteral("INSERT INTO v (id, code, note, n, f, b) VALUES (?, ?, ?, ?, ?, ?)"));
        for (int i = 0; i < 300; ++i) {
            // Every fifth note is NULL, and the others are 50 to 56 copies of x, y or z. n exceeds
            // signed 32 bits from i = 3 (3000000021). The byte column holds i % 4 copies of
            // char(i), so every fourth one is empty.
            insert.exec({i, codeOf(i), i % 5 == 0 ? QVariant() : QVariant(QString(50 + i % 7, QChar(u'x' + i % 3))),
                         qlonglong(i) * 1000000007LL, i / 4.0, QByteArray(i % 4, char(i))});
        }
        tx.commit();
    }
    const RowSet rows = db.query(QStringLiteral("SELECT id, code, note, n, f, b FROM v ORDER BY id"));
    QCOMPARE(rows.rowCount(), 300);
    for (int i = 0; i < 300; ++i) {
        QCOMPARE(rows.value(i, 0).toInt(), i);
        QCOMPARE(rows.value(i, 1).toString(), codeOf(i));
        // An empty code must come back as an empty text, never as NULL.
        QVERIFY(!rows.value(i, 1).isNull());
        if (i % 5 == 0)
            QVERIFY2(rows.value(i, 2).isNull(), qPrintable(rows.value(i, 2).toString()));
        else
            QCOMPARE(rows.value(i, 2).toString(), QString(50 + i % 7, QChar(u'x' + i % 3)));
        QCOMPARE(rows.value(i, 3).toLongLong(), qlonglong(i) * 1000000007LL);
        // Multiples of 0.25 are exact in binary, so the doubles can be compared exactly.
        QCOMPARE(rows.value(i, 4).toDouble(), i / 4.0);
        QCOMPARE(rows.value(i, 5).toByteArray(), QByteArray(i % 4, char(i)));
    }
    // The limit while rows are being read is checked on SQLite only.
    if (db.backend() != Backend::Sqlite)
        return;
    // A statement that keeps giving rows is stopped at the time limit while
    // its rows are read, and the connection stays usable.
    ConnectionSettings quick = store.settings();
    quick.commandTimeoutMs = 300;
    Database limited;
    limited.open(quick);
    try {
        // Unlike the count above, this query yields rows forever, so the stop must come while they
        // are read.
        limited.query(QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT x FROM c"));
        QFAIL("an endless result must be stopped");
    } catch (const DbError &e) {
        QCOMPARE(e.kind(), DbError::Kind::Timeout);
    }
    QCOMPARE(limited.scalar(QStringLiteral("SELECT 7")).toInt(), 7);
}

// Rows read from libpq's results carry what the PostgreSQL driver itself
// would give for every type, null and edge value (a whole number as a signed
// 64-bit integer where the driver gives an unsigned one for the positive).
void TestDatabase::postgresValuesAsTheDriverGivesThem()
{
    TestStore store(QStringLiteral("postgres"));
    if (!store.available()) {
        // The test is skipped only when PostgreSQL is neither required nor configured. Otherwise
        // an unavailable server fails it with the store's error.
        if (!TestStore::postgresRequired() && !TestStore::postgresConfigured())
            QSKIP("PostgreSQL is not configured (DERNOVA_PG_PORT)");
        QFAIL(qPrintable(store.error()));
    }
    Database &db = store.db();
    db.executeScript(QStringLiteral(
        "CREATE TABLE v (id INTEGER PRIMARY KEY, t TEXT, vc VARCHAR(20), ch CHAR(3), i2 SMALLINT, i8 BIGINT, "
        "nm NUMERIC(18,4), f8 DOUBLE PRECISION, f4 REAL, d DATE, ts TIMESTAMP, b BOOLEAN, by BYTEA)"));
    // Text parameters are cast on the server, so PostgreSQL itself parses NaN, infinities, extreme
    // numbers and dates.
    const QString insert = QStringLiteral(
        "INSERT INTO v VALUES (:id, :t, :vc, :ch, :i2, :i8, CAST(:nm AS NUMERIC), CAST(:f8 AS DOUBLE PRECISION), "
        "CAST(:f4 AS REAL), CAST(:d AS DATE), CAST(:ts AS TIMESTAMP), CAST(:b AS BOOLEAN), :by)");
    const auto row = [&](int id, const QVariantList &v) {
        const QStringList names{"t", "vc", "ch", "i2", "i8", "nm", "f8", "f4", "d", "ts", "b", "by"};
        QVariantMap params{{QStringLiteral("id"), id}};
        for (int i = 0; i < names.size(); ++i)
            params.insert(names.at(i), v.at(i));
        db.exec(insert, params);
    };
    row(1, {QStringLiteral("Fren balatası 🚗"), QStringLiteral("AB-12"), QStringLiteral("x"), -32768,
            QStringLiteral("9223372036854775807"), QStringLiteral("99999999999999.9999"), QStringLiteral("1e300"),
            QStringLiteral("0.5"), QStringLiteral("2026-02-28"), QStringLiteral("2026-02-28 13:45:07.25"),
            QStringLiteral("true"), QByteArray("\x00\x01 'x'", 7)});
    // Row 2 is all NULL: typed null variants for the integer and byte columns, and null strings
    // for the rest.
    row(2, {QString(), QString(), QString(), QVariant(QMetaType::fromType<int>()), QString(), QString(), QString(),
            QString(), QString(), QString(), QString(), QVariant(QMetaType::fromType<QByteArray>())});
    row(3, {QString(), QString(), QStringLiteral("abc"), 0, QStringLiteral("-9223372036854775808"),
            QStringLiteral("-0.0001"), QStringLiteral("NaN"), QStringLiteral("-Infinity"), QStringLiteral("infinity"),
            QStringLiteral("1999-12-31 23:59:59"), QStringLiteral("false"), QByteArray()});
    // Row 4 holds empty texts, which must stay distinct from NULL, and a date with a five-digit
    // year.
    row(4, {QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), 7, QStringLiteral("0"), QStringLiteral("0"),
            QStringLiteral("-1.5"), QStringLiteral("3.25"), QStringLiteral("10000-01-01"), QString(), QString(),
            QString()});
    row(5, {QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("x"), 1, QStringLiteral("1"),
            QStringLiteral("-12345678901.2345"), QStringLiteral("0.1"), QStringLiteral("0.3"),
            QStringLiteral("0001-01-01"), QString(), QString(), QString()});
    row(6, {QString(), QString(), QString(), 1, QStringLiteral("1"), QStringLiteral("1234.5678"),
            QStringLiteral("123456789012345678"), QStringLiteral("1e-7"), QString(), QString(), QString(), QString()});
    // NULL AS n adds an untyped null column to the comparison.
    const QString select = QStringLiteral("SELECT t, vc, ch, i2, i8, nm, f8, f4, d, ts, b, by, NULL AS n FROM v ORDER BY id");
    const RowSet rows = db.query(select);

    // A second connection through Qt's own QPSQL driver reads the same rows and serves as the
    // reference.
    QSqlDatabase plain = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("plain-driver"));
    plain.setHostName(store.settings().host);
    plain.setPort(store.settings().port);
    plain.setUserName(store.settings().userName);
    plain.setPassword(store.settings().password);
    plain.setDatabaseName(store.settings().database);
    QVERIFY2(plain.open(), qPrintable(plain.lastError().text()));
    {
        QSqlQuery q(plain);
        QVERIFY(q.exec(select));
        int r = 0;
        for (; q.next(); ++r) {
            QVERIFY(r < rows.rowCount());
            for (int c = 0; c < q.record().count(); ++c) {
                const QVariant want = q.value(c);
                const QVariant got = rows.value(r, c);
                const QByteArray where = QByteArray::number(r) + "/" + q.record().fieldName(c).toUtf8();
                QVERIFY2(got.isNull() == want.isNull(), where.constData());
                if (want.typeId() == QMetaType::ULongLong || want.typeId() == QMetaType::LongLong) {
                    QVERIFY2(got.typeId() == QMetaType::LongLong, where.constData());
                    QVERIFY2(got.toLongLong() == want.toLongLong(), where.constData());
                } else if (want.typeId() == QMetaType::Double && std::isnan(want.toDouble())) {
                    QVERIFY2(std::isnan(got.toDouble()), where.constData());
                } else {
                    // Every other value must match the driver in both metatype and content.
                    QVERIFY2(got.metaType() == want.metaType(), where.constData());
                    QVERIFY2(got == want, where.constData());
                }
            }
        }
        // Equal row counts, on top of the row-by-row checks, rule out extra rows on the wrapper's
        // side.
        QCOMPARE(r, rows.rowCount());
    }
    plain.close();
    // The handle is cleared first, because removeDatabase expects no QSqlDatabase to refer to the
    // connection any more.
    plain = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("plain-driver"));
}

void TestDatabase::lostConnectionIsRecognised()
{
    const QString backend = QStringLiteral("postgres");
    TestStore store(backend);
    if (!store.available()) {
        if (!TestStore::postgresRequired())
            QSKIP("PostgreSQL is not configured");
        QFAIL(qPrintable(store.error()));
    }
    Database &db = store.db();
    // The server process id of db's session lets a second connection terminate exactly that
    // session.
    const int pid = db.scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
    auto killer = store.connect();
    killer->query(QStringLiteral("SELECT pg_terminate_backend(:pid)"), {{QStringLiteral("pid"), pid}});
    try {
        db.query(QStringLiteral("SELECT 1"));
        QFAIL("a terminated connection must throw");
    } catch (const DbError &e) {
        // A terminated session must be classed as a lost connection, and reopen below then
        // restores the same object.
        QVERIFY2(e.isConnectionLost(), qPrintable(e.message()));
    }
    QVERIFY(db.reopen());
    QCOMPARE(db.scalar(QStringLiteral("SELECT 3")).toInt(), 3);
}

void TestDatabase::sqliteErrorClasses_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("what"); // part of the message of a store-file error
    // The last column names the word a store-file message must contain. It is empty for other
    // kinds, which ends the test after classification.
    const int file = int(DbError::Kind::StoreFile);
    QTest::newRow("corrupt") << "11" << "database disk image is malformed" << file << "bozulmuş";
    QTest::newRow("corrupt index") << "779" << "database disk image is malformed" << file << "bozulmuş";
    QTest::newRow("not a database") << "26" << "file is not a database" << file << "bozulmuş";
    QTest::newRow("cannot open") << "14" << "unable to open database file" << file << "bulunamadı";
    QTest::newRow("file moved away") << "1032" << "attempt to write a readonly database" << file << "bulunamadı";
    QTest::newRow("read error") << "266" << "disk I/O error" << file << "okunamıyor";
    QTest::newRow("I/O error") << "10" << "disk I/O error" << file << "okunamıyor";
    // Without a code, the message text alone must still lead to a store-file error.
    QTest::newRow("malformed, no code") << "" << "database disk image is malformed" << file << "bozulmuş";
    QTest::newRow("interrupted") << "9" << "interrupted" << int(DbError::Kind::Timeout) << "";
    QTest::newRow("busy") << "5" << "database is locked" << int(DbError::Kind::Timeout) << "";
    QTest::newRow("constraint") << "2067" << "UNIQUE constraint failed: t.id" << int(DbError::Kind::Constraint) << "";
    QTest::newRow("syntax") << "1" << "near \"SELEC\": syntax error" << int(DbError::Kind::Statement) << "";
}

void TestDatabase::sqliteErrorClasses()
{
    QFETCH(QString, code);
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, what);
    // The driver marks failed steps as connection errors; only the code tells.
    const QSqlError error(QStringLiteral("Unable to fetch row"), text, QSqlError::ConnectionError, code);
    QCOMPARE(int(Dialect::classify(error, Backend::Sqlite, true)), kind);
    if (what.isEmpty())
        return;
    // The message must name the problem, the file path and the driver's own text.
    const QString message = Dialect::storeFileMessage(error, QStringLiteral("/srv/dernova/store.db"));
    QVERIFY2(message.contains(what) && message.contains(QStringLiteral("/srv/dernova/store.db")) && message.contains(text),
             qPrintable(message));
}

// A store file damaged under the program is reported as what it is.
void TestDatabase::damagedStoreFileIsNoLostConnection()
{
    QTemporaryDir dir;
    ConnectionSettings s;
    s.database = dir.filePath(QStringLiteral("store.db"));
    {
        Database db;
        // The second argument is false here so the new file may be created, and the later open
        // uses the default.
        db.open(s, false);
        db.executeScript(QStringLiteral("CREATE TABLE t (x TEXT)"));
        Database::Transaction tx(db);
        for (int i = 0; i < 100; ++i)
            db.exec(QStringLiteral("INSERT INTO t VALUES (:x)"), {{QStringLiteral("x"), QString(500, QChar(u'a' + i % 26))}});
        tx.commit();
    }
    {
        // The table's pages, after the schema page, scribbled over.
        QFile file(s.database);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The file runs past 4*4096 bytes, so overwriting bytes 4096 to 16383 stays inside it and
        // spares the first page.
        QVERIFY(file.size() > 4 * 4096);
        QVERIFY(file.seek(4096));
        file.write(QByteArray(3 * 4096, char(0x5a)));
    }
    Database db;
    db.open(s);
    try {
        // The filter makes every row of t be read, so the damaged pages are reached.
        db.query(QStringLiteral("SELECT count(*) FROM t WHERE x <> ''"));
        QFAIL("a damaged file must fail");
    } catch (const DbError &e) {
        QCOMPARE(e.kind(), DbError::Kind::StoreFile);
        QVERIFY(!e.isConnectionLost());
        QVERIFY2(e.message().contains(QStringLiteral("bozulmuş")), qPrintable(e.message()));
        // The path is expected in native separators.
        QVERIFY(e.message().contains(QDir::toNativeSeparators(s.database)));
    }
    // A damaged file is not a lost connection, so the Database stays open.
    QVERIFY(db.isOpen());
}

void TestDatabase::openFailures_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("missing sqlite file") << 0;
    QTest::newRow("sqlite file that is not a database") << 1;
    QTest::newRow("sqlite folder not writable") << 2;
    QTest::newRow("postgres port refusing") << 3;
}

void TestDatabase::openFailures()
{
    QFETCH(int, kind);
    QTemporaryDir dir;
    ConnectionSettings s;
    bool mustExist = true;
    if (kind == 0) {
        s.database = dir.filePath(QStringLiteral("missing.db"));
    } else if (kind == 1) {
        s.database = dir.filePath(QStringLiteral("garbage.db"));
        QFile f(s.database);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'z'));
    } else if (kind == 2) {
        // A folder under /proc cannot be made, so open fails even though creation is allowed.
        s.database = QStringLiteral("/proc/no-such-folder/store.db");
        mustExist = false;
    } else {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        // A port that was free a moment ago and has just been closed has no listener, so the
        // connection is refused.
        const int port = probe.serverPort();
        probe.close();
        s.backend = Backend::Postgres;
        s.host = QStringLiteral("127.0.0.1");
        s.port = port;
        s.database = QStringLiteral("x");
        s.userName = QStringLiteral("x");
        // This password must not leak into the error message, as checked below.
        s.password = QStringLiteral("secret-never-shown");
    }
    Database db;
    try {
        db.open(s, mustExist);
        QFAIL("open must fail");
    } catch (const DbError &e) {
        QCOMPARE(e.kind(), DbError::Kind::Connection);
        QVERIFY(!e.message().isEmpty());
        QVERIFY(!e.message().contains(QLatin1String("secret-never-shown")));
    }
    QVERIFY(!db.isOpen());
    // A failed open that needed an existing file must not leave a new file behind.
    if (kind == 0)
        QVERIFY(!QFile::exists(s.database));
}

void TestDatabase::rowSetModelShowsRows()
{
    RowSet rows({QStringLiteral("CODE"), QStringLiteral("NAME")});
    rows.addRow({QStringLiteral("A1"), QStringLiteral("Fren balatası")});
    // A row shorter than the header: its NAME cell reads as null in the model.
    rows.addRow({QStringLiteral("B2")});
    RowSetModel model;
    model.setRowSet(rows);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("NAME"));
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("Fren balatası"));
    QVERIFY(model.index(1, 1).data().isNull());
    QCOMPARE(rows.value(0, QStringLiteral("name")).toString(), QStringLiteral("Fren balatası"));
    // An unknown column name throws std::out_of_range instead of giving a null value.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, rows.value(0, QStringLiteral("PRICE")));
}

void TestDatabase::storedTimes_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QDateTime>("expected");
    const QDateTime t(QDate(2026, 3, 9), QTime(14, 5, 7));
    QTest::newRow("time stamp") << QVariant(t) << t;
    QTest::newRow("text with blank") << QVariant(QStringLiteral("2026-03-09 14:05:07")) << t;
    QTest::newRow("ISO text") << QVariant(QStringLiteral("2026-03-09T14:05:07")) << t;
    QTest::newRow("milliseconds") << QVariant(QStringLiteral("2026-03-09 14:05:07.250"))
                                  << QDateTime(QDate(2026, 3, 9), QTime(14, 5, 7, 250));
    // Blanks around a date-only text are ignored, and a date alone means midnight.
    QTest::newRow("date text") << QVariant(QStringLiteral(" 2026-03-09 ")) << QDateTime(QDate(2026, 3, 9), QTime(0, 0));
    QTest::newRow("date") << QVariant(QDate(2026, 3, 9)) << QDateTime(QDate(2026, 3, 9), QTime(0, 0));
    QTest::newRow("null") << QVariant(QMetaType::fromType<QString>()) << QDateTime();
    // Only year-first forms are read, so a dotted day-first text gives an invalid time.
    QTest::newRow("not a time") << QVariant(QStringLiteral("09.03.2026")) << QDateTime();
}

void TestDatabase::storedTimes()
{
    QFETCH(QVariant, stored);
    QFETCH(QDateTime, expected);
    QCOMPARE(storedDateTime(stored), expected);
    // storedDateTimeValue must be a null variant exactly when storedDateTime finds no valid time.
    QCOMPARE(storedDateTimeValue(stored).isNull(), !expected.isValid());
}

// Dates as the stores hand them over: text on SQLite, typed on PostgreSQL.
void TestDatabase::storedDates_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QDate>("date");
    QTest::newRow("text") << QVariant(QStringLiteral("2026-01-05")) << QDate(2026, 1, 5);
    QTest::newRow("text with time") << QVariant(QStringLiteral("2026-02-28 13:45:00")) << QDate(2026, 2, 28);
    QTest::newRow("blanks") << QVariant(QStringLiteral(" 2024-02-29 ")) << QDate(2024, 2, 29);
    // A well-formed text naming a day that does not exist, such as 29 February 2025, gives an
    // invalid date rather than a rolled-over one.
    QTest::newRow("no such day") << QVariant(QStringLiteral("2025-02-29")) << QDate();
    QTest::newRow("month 13") << QVariant(QStringLiteral("2026-13-01")) << QDate();
    QTest::newRow("letters") << QVariant(QStringLiteral("2026-0a-01")) << QDate();
    QTest::newRow("other order") << QVariant(QStringLiteral("05.01.2026")) << QDate();
    // Month and day need two digits each.
    QTest::newRow("short") << QVariant(QStringLiteral("2026-1-5")) << QDate();
    QTest::newRow("null") << QVariant() << QDate();
    QTest::newRow("date") << QVariant(QDate(2026, 3, 1)) << QDate(2026, 3, 1);
    // A date and time keeps only its date, even one minute before midnight.
    QTest::newRow("date and time") << QVariant(QDateTime(QDate(2026, 3, 1), QTime(23, 59))) << QDate(2026, 3, 1);
}

void TestDatabase::storedDates()
{
    QFETCH(QVariant, stored);
    QFETCH(QDate, date);
    QCOMPARE(storedDate(stored), date);
}

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
