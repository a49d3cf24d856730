/*
 * Tests closing chosen open order lines through the ERP component, with the line picked either
 * from the customer's log listing or from the order-number listing. closesTheChosenLines builds a
 * two-line order, a log entry and a delivery-note line tied to the order. It closes only the first
 * listed line and checks which rows change state, that the log entry closes only on the log path,
 * and that a second close passes the row over. wrongErpPassword checks that a failed ERP sign-in
 * leaves the line open.
 */
#include "OrderDeskFixture.h"
#include "TestStore.h"

#include "orders/OpenOrderLines.h"
#include "orders/OrderLineClosing.h"

#include <QtTest>

using namespace OrderDeskFixture;

// "Siparişleri Kapat" through the ERP component.
class TestOrderLineClosing : public QObject
{
    Q_OBJECT

private slots:
    // Rows cross the sqlite and postgres backends with both sources of the chosen line, four rows
    // in all.
    void closesTheChosenLines_data();
    void closesTheChosenLines();
    void wrongErpPassword_data() { TestStore::addBackends(); }
    void wrongErpPassword();
};

void TestOrderLineClosing::closesTheChosenLines_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("fromLog");
    for (const char *backend : {"sqlite", "postgres"}) {
        QTest::addRow("%s with the log", backend) << QString::fromLatin1(backend) << true;
        QTest::addRow("%s without the log", backend) << QString::fromLatin1(backend) << false;
    }
}

void TestOrderLineClosing::closesTheChosenLines()
{
    DERNOVA_STORE(store);
    QFETCH(bool, fromLog);
    Database &db = store.db();
    fill(db, db, true);
    const QString order = addOrder(db, Customer, {{QStringLiteral("AB123"), 5}, {QStringLiteral("CD456"), 2}});
    // The log entry is for the same stock code and order, so closing from the log has an entry to
    // close; its key is kept for logState and the closer check.
    const qint64 key = addLog(db, Customer, QStringLiteral("AB123"), order, QStringLiteral("IPTAL"));
    // A delivery note line made of the order line before.
    db.exec(QStringLiteral("INSERT INTO TBLSTHAR (STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_GCKOD, STHAR_TARIH, "
                           "STHAR_SIPNUM, STRA_SIPKONT) VALUES ('AB123', 'I1', '3', 'C', '2026-12-02', :n, 1)"),
            {{QStringLiteral("n"), order}});
    // Both listings sort ByDocument, so row 0 is the AB123 line on either path, as the next
    // comparison asserts.
    const RowSet rows = fromLog
        ? OpenOrderLines::byCustomerInLog(db, db, 0, Customer, QStringLiteral("IPTAL"), OpenOrderLines::Order::ByDocument)
        : OpenOrderLines::byNumber(db, 0, order, OpenOrderLines::Order::ByDocument);
    // The copy keeps the listing's columns so close reads the same fields, but holds only the
    // first row.
    RowSet chosen(rows.columns());
    chosen.addRow(rows.row(0));
    QCOMPARE(chosen.value(0, QStringLiteral("STOK_KODU")).toString(), QStringLiteral("AB123"));

    const OrderLineClosing::Result result = OrderLineClosing(desk(db, db)).close(0, chosen, fromLog);
    QVERIFY2(result.ok(), qPrintable(result.message));
    QCOMPARE(result.closed, 1);
    QCOMPARE(result.logClosed, fromLog ? 1 : 0);
    QCOMPARE(lineState(db, order, 1), QStringLiteral("K"));
    // Closing the line also fills YEDEK17 on it; only its being non-null is checked.
    QVERIFY(!db.scalar(QStringLiteral("SELECT YEDEK17 FROM TBLSIPATRA WHERE FISNO = :n AND STRA_SIPKONT = 1"),
                       {{QStringLiteral("n"), order}})
                 .isNull());
    // The unchosen line keeps "H", so close touches only the rows it is given.
    QCOMPARE(lineState(db, order, 2), QStringLiteral("H"));
    // The delivery-note line I1 points at the order through STHAR_SIPNUM and STRA_SIPKONT 1, and
    // its STHAR_SIP_TURU follows the closed line to "K".
    QCOMPARE(db.scalar(QStringLiteral("SELECT STHAR_SIP_TURU FROM TBLSTHAR WHERE FISNO = 'I1'")).toString(),
             QStringLiteral("K"));
    QCOMPARE(logState(db, key), fromLog ? QStringLiteral("K") : QStringLiteral("A"));
    if (fromLog)
        QCOMPARE(db.scalar(QStringLiteral("SELECT kapatan_kullanici FROM TB_SIPARISBAKIYEISLEM WHERE inc_key_no = :k"),
                           {{QStringLiteral("k"), key}})
                     .toString(),
                 QStringLiteral("P09"));
    // The closed line is listed no more; closing it again passes it over.
    QCOMPARE(OpenOrderLines::byNumber(db, 0, order, OpenOrderLines::Order::ByDocument).rowCount(), 1);
    // The same one-row selection is closed again; the line is no longer open, so it counts as
    // passedOver and the result is still ok.
    const OrderLineClosing::Result again = OrderLineClosing(desk(db, db)).close(0, chosen, fromLog);
    QVERIFY(again.ok());
    QCOMPARE(again.closed, 0);
    QCOMPARE(again.passedOver, 1);
    QCOMPARE(again.logClosed, 0);
}

void TestOrderLineClosing::wrongErpPassword()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db, db, true);
    const QString order = addOrder(db, Customer, {{QStringLiteral("AB123"), 5}});
    const RowSet rows = OpenOrderLines::byNumber(db, 0, order, OpenOrderLines::Order::ByDocument);
    ErpDesk d = desk(db, db);
    // Only the ERP login password is changed; the rest of the desk is as in the passing test.
    d.login.password = QStringLiteral("yanlış");
    const OrderLineClosing::Result result = OrderLineClosing(d).close(0, rows, false);
    // Sign-in fails before any line is touched, so the line keeps "H" and the message carries the
    // ERP's error prefix.
    QCOMPARE(result.status, OrderLineClosing::Result::Status::SignInFailed);
    QVERIFY(result.message.startsWith(QStringLiteral("Netsis Hata : ")));
    QCOMPARE(lineState(db, order, 1), QStringLiteral("H"));
}

QTEST_GUILESS_MAIN(TestOrderLineClosing)
#include "tst_orderlineclosing.moc"
