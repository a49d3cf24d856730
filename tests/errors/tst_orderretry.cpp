/*
 * Tests the retry of failed order transfers against the TB_SIPARIS table, on each store backend.
 * hasFailedTransfer classifies an ONAYLANMIS value, and retryFailedTransfer turns a failed order
 * from X to H and reports whether it changed a row. The helpers create four orders and read back
 * all their states in a fixed order, so each case shows exactly which row moved. The last case
 * uses two connections to show that a retry only acts on a row still marked X.
 */
#include "TestStore.h"

#include "errors/OrderRetry.h"

#include <QtTest>

namespace {

// States X, H, E, X: two failed rows, so retrying S-0001 also proves that S-0004 is left alone.
void createOrders(Database &db)
{
    db.executeScript(QStringLiteral(
        "CREATE TABLE TB_SIPARIS (SIPARIS_NO VARCHAR(20) PRIMARY KEY, ONAYLANMIS CHAR(1), HATAACK TEXT)"));
    const QList<QPair<QString, QString>> orders{{QStringLiteral("S-0001"), QStringLiteral("X")},
                                                {QStringLiteral("S-0002"), QStringLiteral("H")},
                                                {QStringLiteral("S-0003"), QStringLiteral("E")},
                                                {QStringLiteral("S-0004"), QStringLiteral("X")}};
    for (const auto &[no, state] : orders) {
        // Every row gets the same HATAACK text; only SIPARIS_NO and ONAYLANMIS differ.
        db.exec(QStringLiteral("INSERT INTO TB_SIPARIS (SIPARIS_NO, ONAYLANMIS, HATAACK) VALUES (:NO, :STATE, :ACK)"),
                {{QStringLiteral("NO"), no}, {QStringLiteral("STATE"), state},
                 {QStringLiteral("ACK"), QStringLiteral("Cari kart bulunamadı")}});
    }
}

QString stateOf(Database &db, const QString &no)
{
    return db.scalar(QStringLiteral("SELECT ONAYLANMIS FROM TB_SIPARIS WHERE SIPARIS_NO = :NO"),
                     {{QStringLiteral("NO"), no}})
        .toString();
}

// States are listed in order-number order, so tests compare them by position.
QStringList states(Database &db)
{
    QStringList result;
    for (const char *no : {"S-0001", "S-0002", "S-0003", "S-0004"})
        result << stateOf(db, QString::fromLatin1(no));
    return result;
}

} // namespace

class tst_OrderRetry : public QObject
{
    Q_OBJECT

private slots:
    void failedTransfer_data();
    void failedTransfer();
    void retry_data();
    void retry();
    // The data rows come from TestStore, one per backend.
    void secondRetryChangesNothing_data() { TestStore::addBackends(); }
    void secondRetryChangesNothing();
};

void tst_OrderRetry::failedTransfer_data()
{
    QTest::addColumn<QString>("onaylanmis");
    QTest::addColumn<bool>("failed");
    QTest::newRow("X") << QStringLiteral("X") << true;
    QTest::newRow("H") << QStringLiteral("H") << false;
    QTest::newRow("E") << QStringLiteral("E") << false;
    // Only an upper-case X counts as failed; a lower-case x and an empty value do not.
    QTest::newRow("lower x") << QStringLiteral("x") << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_OrderRetry::failedTransfer()
{
    QFETCH(QString, onaylanmis);
    QFETCH(bool, failed);
    QCOMPARE(hasFailedTransfer(onaylanmis), failed);
}

void tst_OrderRetry::retry_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("siparisNo");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QStringList>("after");

    // Every row is repeated for each backend, with the backend name in the row tag.
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QString::fromLatin1(backend);
        // Only the retried row changes, from X to H; S-0004 keeps its X.
        QTest::addRow("%s: failed order", backend)
            << b << QStringLiteral("S-0001") << true
            << QStringList{QStringLiteral("H"), QStringLiteral("H"), QStringLiteral("E"), QStringLiteral("X")};
        QTest::addRow("%s: waiting order", backend)
            << b << QStringLiteral("S-0002") << false
            << QStringList{QStringLiteral("X"), QStringLiteral("H"), QStringLiteral("E"), QStringLiteral("X")};
        QTest::addRow("%s: transferred order", backend)
            << b << QStringLiteral("S-0003") << false
            << QStringList{QStringLiteral("X"), QStringLiteral("H"), QStringLiteral("E"), QStringLiteral("X")};
        // An order number with no row returns false and changes nothing.
        QTest::addRow("%s: unknown order", backend)
            << b << QStringLiteral("S-9999") << false
            << QStringList{QStringLiteral("X"), QStringLiteral("H"), QStringLiteral("E"), QStringLiteral("X")};
    }
}

void tst_OrderRetry::retry()
{
    QFETCH(QString, siparisNo);
    QFETCH(bool, changed);
    QFETCH(QStringList, after);
    // A fresh store per data row, so no state carries over between rows.
    DERNOVA_STORE(store);
    createOrders(store.db());

    QCOMPARE(retryFailedTransfer(store.db(), siparisNo), changed);
    QCOMPARE(states(store.db()), after);
}

// Two terminals retry the same order: only the first one changes it.
void tst_OrderRetry::secondRetryChangesNothing()
{
    DERNOVA_STORE(store);
    createOrders(store.db());
    // A second connection to the same store, standing in for another terminal.
    std::unique_ptr<Database> other = store.connect();

    QVERIFY(retryFailedTransfer(store.db(), QStringLiteral("S-0004")));
    // Meanwhile the other terminal has transferred it.
    other->exec(QStringLiteral("UPDATE TB_SIPARIS SET ONAYLANMIS = 'E' WHERE SIPARIS_NO = 'S-0004'"));
    // The row is now E, not X, so this retry returns false. The E left at the end shows it was not
    // turned back to H.
    QVERIFY(!retryFailedTransfer(*other, QStringLiteral("S-0004")));
    QCOMPARE(stateOf(store.db(), QStringLiteral("S-0004")), QStringLiteral("E"));
}

QTEST_GUILESS_MAIN(tst_OrderRetry)
#include "tst_orderretry.moc"
