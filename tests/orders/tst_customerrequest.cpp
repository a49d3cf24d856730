/*
 * Tests that CustomerRequest::send refuses bad input with std::invalid_argument and writes nothing
 * to TB_ISTEKSIKAYET, and that accepted texts and codes are stored exactly as passed, on both the
 * sqlite and postgres backends. Each test applies Migrations to a fresh store before calling send.
 */
#include "TestStore.h"

#include "data/Migrations.h"
#include "orders/CustomerRequest.h"

#include <QtTest>

#include <stdexcept>

// "İstek Öneri Bildirimi" in the store, on both stores.
class TestCustomerRequest : public QObject
{
    Q_OBJECT

private slots:
    void refusedTextsWriteNothing_data();
    void refusedTextsWriteNothing();
    void textIsKeptAsTyped_data() { TestStore::addBackends(); }
    void textIsKeptAsTyped();
};

// Every refusal case is repeated for both backend names. The words column holds a fragment that
// the exception message must contain. The 4001-character text is one past the 4000 characters that
// textIsKeptAsTyped shows are accepted.
void TestCustomerRequest::refusedTextsWriteNothing_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("cari");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("words");
    for (const char *b : {"sqlite", "postgres"}) {
        const QString backend = QString::fromLatin1(b);
        QTest::addRow("empty, %s", b) << backend << "120.01.001" << QString() << "Mesaj Boş geçilemez";
        // Text made only of blanks, a tab and a line break must get the same message as empty
        // text.
        QTest::addRow("blanks and line breaks, %s", b) << backend << "120.01.001" << "  \n\t " << "Mesaj Boş geçilemez";
        QTest::addRow("too long, %s", b) << backend << "120.01.001" << QString(4001, u'ç') << "en fazla 4000";
        // An empty customer code with valid text tests the customer check on its own.
        QTest::addRow("no customer, %s", b) << backend << "" << "Merhaba" << "cari";
    }
}

void TestCustomerRequest::refusedTextsWriteNothing()
{
    DERNOVA_STORE(store);
    QFETCH(QString, cari);
    QFETCH(QString, text);
    QFETCH(QString, words);
    Database &db = store.db();
    Migrations(db).apply();
    QString message;
    // If send throws nothing, message stays empty, contains() of a non-empty fragment is false,
    // and the test fails.
    try {
        CustomerRequest::send(db, cari, QStringLiteral("P01"), text);
    } catch (const std::invalid_argument &e) {
        message = QString::fromUtf8(e.what());
    }
    QVERIFY2(message.contains(words), qPrintable(message));
    // A zero row count after the refusal shows the check runs before anything is written.
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_ISTEKSIKAYET")).toInt(), 0);
}

void TestCustomerRequest::textIsKeptAsTyped()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    Migrations(db).apply();
    // Quotes, a closing parenthesis and a trailing DELETE statement: reading back two rows and the
    // exact text shows it was stored as a value.
    const QString text = QStringLiteral("Fiyat'lar \"güncel\" değil'); DELETE FROM TB_ISTEKSIKAYET; --");
    // The second argument lands in KAYITID, so both columns are checked for the apostrophe.
    CustomerRequest::send(db, QStringLiteral("120.'01"), QStringLiteral("120.'01"), text);
    // Exactly 4000 characters is the largest text accepted.
    CustomerRequest::send(db, QStringLiteral("120.01.001"), QStringLiteral("P01"), QString(4000, u'ş'));
    const RowSet rows = db.query(QStringLiteral("SELECT CARI_KOD, KAYITID, MESSAGE, KAYIT_TARIHI FROM TB_ISTEKSIKAYET "
                                                "ORDER BY ID"));
    QCOMPARE(rows.rowCount(), 2);
    QCOMPARE(rows.value(0, 0).toString(), QStringLiteral("120.'01"));
    QCOMPARE(rows.value(0, 1).toString(), QStringLiteral("120.'01"));
    QCOMPARE(rows.value(0, 2).toString(), text);
    // KAYIT_TARIHI must be filled even though send is given no date.
    QVERIFY(!rows.value(0, 3).isNull());
    QCOMPARE(rows.value(1, 2).toString(), QString(4000, u'ş'));
}

QTEST_GUILESS_MAIN(TestCustomerRequest)
#include "tst_customerrequest.moc"
