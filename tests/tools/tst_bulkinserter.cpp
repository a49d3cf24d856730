/*
 * Checks BulkInserter on both backends. The data-driven test writes twelve awkward texts, amounts
 * and optional dates at several batch sizes, inside a transaction followed by finish and commit,
 * then reads every column back by id. The second test passes table and column names that are not
 * plain identifiers and expects a DbError with nothing written.
 */
#include "TestStore.h"

#include "BulkInserter.h"

#include "data/DbError.h"

#include <QDate>
#include <QtTest>

class TestBulkInserter : public QObject
{
    Q_OBJECT

private slots:
    void storesValuesLiterally_data();
    void storesValuesLiterally();
    void refusesNamesThatAreNotPlain_data();
    void refusesNamesThatAreNotPlain();
};

void TestBulkInserter::storesValuesLiterally_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<int>("rowsPerStatement");
    for (const char *backend : {"sqlite", "postgres"}) {
        // Batches of 1 flush on every add; 3 fills four statements with the twelve rows exactly;
        // 500 exceeds the data, so everything goes out in finish.
        for (int rows : {1, 3, 500})
            QTest::addRow("%s, %d per statement", backend, rows) << QString::fromLatin1(backend) << rows;
    }
}

void TestBulkInserter::storesValuesLiterally()
{
    QFETCH(int, rowsPerStatement);
    DERNOVA_STORE(store);
    Database &db = store.db();
    db.executeScript(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, txt VARCHAR(100), amount NUMERIC(18,4), day DATE)"));

    // Texts that mean something to SQL, to the array syntax or to the drivers.
    const QStringList texts = {
        QStringLiteral("O'Brien"),        QStringLiteral("say \"hi\""),      QStringLiteral("back\\slash\\"),
        QStringLiteral("{a,b},{c}"),      QStringLiteral("NULL"),            QString(QLatin1String("")),
        QStringLiteral("  padded  "),     QStringLiteral("two\nlines"),      QStringLiteral("ŞİĞÜÖÇ şığüöç"),
        QStringLiteral("x'); DROP TABLE t; --"), QStringLiteral(":name ? $1"), QString(),
    };
    {
        Database::Transaction tx(db);
        BulkInserter insert(db, QStringLiteral("t"),
                            {QStringLiteral("id"), QStringLiteral("txt"), QStringLiteral("amount"), QStringLiteral("day")},
                            rowsPerStatement);
        for (int i = 0; i < texts.size(); ++i)
            insert.add({i, texts.at(i), QStringLiteral("%1.0125").arg(i * 1000), i % 2 ? QVariant(QDate(2025, 6, i + 1)) : QVariant()});
        // The rows of the last partial batch are written only here; the defaulted destructor
        // writes nothing.
        insert.finish();
        QCOMPARE(insert.rowCount(), qint64(texts.size()));
        tx.commit();
    }
    const RowSet rows = db.query(QStringLiteral("SELECT id, txt, amount, day FROM t ORDER BY id"));
    QCOMPARE(rows.rowCount(), int(texts.size()));
    for (int i = 0; i < rows.rowCount(); ++i) {
        QCOMPARE(rows.value(i, 0).toInt(), i);
        // Index 5 is an empty non-null string and index 11 a null QString, so this checks that the
        // two stay distinct.
        QCOMPARE(rows.value(i, 1).isNull(), texts.at(i).isNull());
        QCOMPARE(rows.value(i, 1).toString(), texts.at(i));
        QCOMPARE(rows.value(i, 2).toDouble(), i * 1000 + 0.0125);
        QCOMPARE(rows.value(i, 3).toDate(), i % 2 ? QDate(2025, 6, i + 1) : QDate());
    }
}

void TestBulkInserter::refusesNamesThatAreNotPlain_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("columns");
    // Every case fails BulkInserter's identifier pattern; the empty name fails because the pattern
    // needs at least one character.
    QTest::newRow("statement in the table") << "t; DROP TABLE t" << QStringList{"id"};
    QTest::newRow("two columns in one") << "t" << QStringList{"id,txt"};
    QTest::newRow("quoted column") << "t" << QStringList{"\"id\""};
    QTest::newRow("empty column") << "t" << QStringList{""};
}

void TestBulkInserter::refusesNamesThatAreNotPlain()
{
    QFETCH(QString, table);
    QFETCH(QStringList, columns);
    TestStore store(QStringLiteral("sqlite"));
    store.db().executeScript(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, txt VARCHAR(100))"));
    // Names are checked in the constructor before any statement runs, so the table stays empty.
    QVERIFY_THROWS_EXCEPTION(DbError, BulkInserter(store.db(), table, columns, 10));
    QCOMPARE(store.db().scalar(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 0);
}

QTEST_GUILESS_MAIN(TestBulkInserter)
#include "tst_bulkinserter.moc"
