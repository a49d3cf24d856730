/*
 * Tests parseCustomerRestrictions, which reads semicolon-separated KIND=value pairs, and
 * customerRestrictionCondition, which turns the parsed restrictions into a WHERE fragment with
 * bound parameters. The second test runs the fragment on SQLite and PostgreSQL against four
 * customers and compares the codes that pass.
 */
#include "TestStore.h"

#include "data/CustomerRestriction.h"

#include <QtTest>

class TestCustomerRestriction : public QObject
{
    Q_OBJECT

private slots:
    void parses_data();
    void parses();
    void restrictsOnBothStores_data();
    void restrictsOnBothStores();
};

void TestCustomerRestriction::parses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    // Unknown kinds and empty or blank values are dropped, and kind names match in any case.
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("two") << "GRUP=G2;PLASIYER=10" << 2;
    QTest::newRow("unknown kind dropped") << "SQL=1=1;PLASIYER=10" << 1;
    QTest::newRow("empty value dropped") << "GRUP=;PLASIYER= " << 0;
    QTest::newRow("lower-case kind") << "grup=G1" << 1;
}

void TestCustomerRestriction::parses()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QCOMPARE(parseCustomerRestrictions(text).size(), count);
}

void TestCustomerRestriction::restrictsOnBothStores_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QString::fromLatin1(backend);
        // Salesman 10 keeps A and C, and adding group G2 brings B in too, so several restrictions
        // combine with OR. D, with neither column set, passes only when nothing restricts.
        QTest::addRow("%s none", backend) << b << "" << "A,B,C,D";
        QTest::addRow("%s salesman", backend) << b << "PLASIYER=10" << "A,C";
        QTest::addRow("%s salesman or group", backend) << b << "PLASIYER=10;GRUP=G2" << "A,B,C";
        // A value carrying quote syntax must match no row, which shows it reaches the query as a
        // bound value and not as SQL.
        QTest::addRow("%s hostile value", backend) << b << "PLASIYER=10' OR '1'='1" << "";
    }
}

void TestCustomerRestriction::restrictsOnBothStores()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    DERNOVA_STORE(store);
    Database &db = store.db();
    db.executeScript(QStringLiteral("CREATE TABLE c (kod VARCHAR(5), pls VARCHAR(40), grp VARCHAR(5));"
                                    "INSERT INTO c VALUES ('A', '10', 'G1'), ('B', '20', 'G2'), ('C', '10', NULL), ('D', NULL, NULL)"));
    // params receives the bound values. The returned text is appended right after WHERE 1=1, so it
    // must be empty or begin with a space and a joining operator.
    QVariantMap params;
    const QString where = customerRestrictionCondition(parseCustomerRestrictions(text), QStringLiteral("pls"),
                                                       QStringLiteral("grp"), params);
    const RowSet rows = db.query(QStringLiteral("SELECT kod FROM c WHERE 1=1") + where + QStringLiteral(" ORDER BY kod"), params);
    QStringList codes;
    for (int i = 0; i < rows.rowCount(); ++i)
        codes << rows.value(i, 0).toString();
    QCOMPARE(codes.join(u','), expected);
}

QTEST_GUILESS_MAIN(TestCustomerRestriction)
#include "tst_customerrestriction.moc"
