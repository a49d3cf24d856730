/*
 * Checks BalanceLog::write, the writer of rows into TB_SIPARISBAKIYEISLEM, on each store backend
 * the fixture offers. Each test opens a store with DERNOVA_STORE, applies the migrations, writes
 * entries built by entry(), and reads the table back with plain SQL or logRows(). Together the
 * tests pin down several behaviours. The return value is the count of rows actually inserted. One
 * invalid entry makes the whole batch be refused. An order line has one open row per operation,
 * and that rule holds under two concurrent connections. Repeated open rows are cleaned up when an
 * older store is upgraded.
 */
#include "BasketFixture.h"

#include "data/DbError.h"
#include "data/Migrations.h"
#include "orders/BalanceLog.h"

#include <QtTest>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

using namespace BasketFixture;

namespace {

// Builds an entry that passes the writer's checks, so a test only changes the one field it is
// about. Every call gives the same customer, date, quantity 4, recorder P01 and terminal 3.
BalanceLogEntry entry(const QString &siparisNo, const QString &stokKodu, const QString &islem,
                      const QString &aciklama = QStringLiteral("Kalan gönderilsin."))
{
    BalanceLogEntry e;
    e.cariKod = Customer;
    e.islemTarih = QDate(2025, 6, 12);
    e.stokKodu = stokKodu;
    e.siparisNo = siparisNo;
    e.kalanMiktar = Money::fromInteger(4);
    e.islem = islem;
    e.aciklama = aciklama;
    e.kayitId = QStringLiteral("P01");
    e.terminalNo = 3;
    return e;
}

// Counts every row of the log table whatever its status, so closed rows are counted too.
int logRows(Database &db)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARISBAKIYEISLEM")).toInt();
}

} // namespace

// The one writer of new order balance log rows, on both stores.
class TestBalanceLog : public QObject
{
    Q_OBJECT

private slots:
    // The rows come from TestStore::addBackends, so the test body runs once for each backend it
    // adds.
    void writesEveryMarkedLine_data() { TestStore::addBackends(); }
    void writesEveryMarkedLine();
    void badEntryWritesNothing_data();
    void badEntryWritesNothing();
    void quotesAreKeptAsTyped_data() { TestStore::addBackends(); }
    void quotesAreKeptAsTyped();
    void openRequestIsNotRepeated_data() { TestStore::addBackends(); }
    void openRequestIsNotRepeated();
    void basketCancellationGoesThroughTheLog_data() { TestStore::addBackends(); }
    void basketCancellationGoesThroughTheLog();
    void twoTerminalsAtOnceLeaveOneRow_data() { TestStore::addBackends(); }
    void twoTerminalsAtOnceLeaveOneRow();
    void upgradeKeepsTheFirstOfRepeatedRows_data() { TestStore::addBackends(); }
    void upgradeKeepsTheFirstOfRepeatedRows();
};

void TestBalanceLog::writesEveryMarkedLine()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    Migrations(db).apply();
    // Two entries for the same order and different products both go in, so write returns 2. The
    // second has the other operation and an empty note, which the writer accepts.
    QCOMPARE(BalanceLog::write(db, {entry(QStringLiteral("S2"), QStringLiteral("0986452041"), QStringLiteral("SEVK")),
                                    entry(QStringLiteral("S2"), QStringLiteral("OC1234"), QStringLiteral("IPTAL"), {})}),
             2);
    // Ordering by inc_key_no gives insertion order, so row 0 is the SEVK entry and row 1 the IPTAL
    // one.
    const RowSet rows = db.query(QStringLiteral("SELECT cari_kod, islem_tarih, stok_kodu, siparis_no, kalan_miktar, islem, "
                                                "durum, ACIKLAMA, KAYITID, TERMINALNO FROM TB_SIPARISBAKIYEISLEM "
                                                "ORDER BY inc_key_no"));
    QCOMPARE(rows.rowCount(), 2);
    QCOMPARE(rows.value(0, 0).toString(), Customer);
    QCOMPARE(rows.value(0, 1).toDate(), QDate(2025, 6, 12));
    QCOMPARE(rows.value(0, 2).toString(), QStringLiteral("0986452041"));
    QCOMPARE(rows.value(0, 3).toString(), QStringLiteral("S2"));
    QCOMPARE(Money::orZero(rows.value(0, 4)), Money::fromInteger(4));
    QCOMPARE(rows.value(0, 5).toString(), QStringLiteral("SEVK"));
    // The entry carries no status; the writer itself stores new rows as open, durum 'A'.
    QCOMPARE(rows.value(0, 6).toString(), QStringLiteral("A"));
    QCOMPARE(rows.value(0, 7).toString(), QStringLiteral("Kalan gönderilsin."));
    QCOMPARE(rows.value(0, 8).toString(), QStringLiteral("P01"));
    QCOMPARE(rows.value(0, 9).toInt(), 3);
    QCOMPARE(rows.value(1, 5).toString(), QStringLiteral("IPTAL"));
}

// Declares the backend column itself, because these rows need extra columns, and crosses each
// refused case with both sqlite and postgres.
void TestBalanceLog::badEntryWritesNothing_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("words");
    // Each case names the one field to spoil, its bad value and a phrase the refusal message must
    // contain. The note limit counts characters: 201 copies of the two-byte letter Ş are refused,
    // while 200 are accepted at the end of the test. An empty order number gets the same length
    // message as a 16-character one.
    const struct
    {
        const char *name;
        const char *field;
        QString value;
        const char *words;
    } cases[] = {
        {"note of 201 characters", "aciklama", QString(201, u'Ş'), "en fazla 200 karakter"},
        {"order number of 16 characters", "siparisNo", QStringLiteral("A000000000001030"), "15 karakter"},
        {"no order number", "siparisNo", QString(), "15 karakter"},
        {"no product", "stokKodu", QStringLiteral("  "), "stok kodu"},
        {"unknown operation", "islem", QStringLiteral("SİL"), "İptal ya da Sevk"},
    };
    for (const QString &backend : {QStringLiteral("sqlite"), QStringLiteral("postgres")}) {
        for (const auto &c : cases) {
            QTest::addRow("%s, %s", qPrintable(backend), c.name)
                << backend << QString::fromLatin1(c.field) << c.value << QString::fromUtf8(c.words);
        }
    }
}

// A refused entry stops the whole write, the good entry before it included,
// and says why in words for the user.
void TestBalanceLog::badEntryWritesNothing()
{
    DERNOVA_STORE(store);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, words);
    Database &db = store.db();
    Migrations(db).apply();
    BalanceLogEntry bad = entry(QStringLiteral("S2"), QStringLiteral("OC1234"), QStringLiteral("IPTAL"));
    // Only the named field is spoiled and the rest stays valid, so the refusal can come only from
    // that field.
    if (field == QLatin1String("aciklama"))
        bad.aciklama = value;
    else if (field == QLatin1String("siparisNo"))
        bad.siparisNo = value;
    else if (field == QLatin1String("stokKodu"))
        bad.stokKodu = value;
    else
        bad.islem = value;
    QString message;
    // The good entry goes first and the bad one second. If write throws nothing, message stays
    // empty and the check below fails.
    try {
        BalanceLog::write(db, {entry(QStringLiteral("S2"), QStringLiteral("0986452041"), QStringLiteral("SEVK")), bad});
    } catch (const std::invalid_argument &e) {
        message = QString::fromUtf8(e.what());
    }
    QVERIFY2(message.contains(words), qPrintable(message));
    // Zero rows: the refusal leaves out the whole batch, including the valid entry written before
    // the bad one.
    QCOMPARE(logRows(db), 0);
    // 200 characters are a note like any other.
    bad = entry(QStringLiteral("S2"), QStringLiteral("OC1234"), QStringLiteral("IPTAL"), QString(200, u'Ş'));
    // The table is still empty after the refusal, so this single entry goes in and reads back in
    // full, with nothing cut.
    QCOMPARE(BalanceLog::write(db, {bad}), 1);
    QCOMPARE(db.scalar(QStringLiteral("SELECT ACIKLAMA FROM TB_SIPARISBAKIYEISLEM")).toString(), QString(200, u'Ş'));
}

void TestBalanceLog::quotesAreKeptAsTyped()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    Migrations(db).apply();
    // Quotes, a semicolon and an SQL comment marker in the order number, product, customer and
    // note must all be stored as plain text.
    BalanceLogEntry e = entry(QStringLiteral("S'2\";--"), QStringLiteral("O'C"), QStringLiteral("IPTAL"),
                              QStringLiteral("it's \"urgent\"'); DROP TABLE TB_SEPET; --"));
    e.cariKod = QStringLiteral("120.'01");
    QCOMPARE(BalanceLog::write(db, {e}), 1);
    QCOMPARE(BalanceLog::write(db, {e}), 0); // the same line and operation again
    const RowSet rows = db.query(QStringLiteral("SELECT cari_kod, siparis_no, stok_kodu, ACIKLAMA FROM TB_SIPARISBAKIYEISLEM"));
    // Still one row, so the repeat was matched against the stored values with their quotes.
    QCOMPARE(rows.rowCount(), 1);
    QCOMPARE(rows.value(0, 0).toString(), e.cariKod);
    QCOMPARE(rows.value(0, 1).toString(), e.siparisNo);
    QCOMPARE(rows.value(0, 2).toString(), e.stokKodu);
    QCOMPARE(rows.value(0, 3).toString(), e.aciklama);
    // TB_SEPET still exists and can be counted, so the DROP TABLE text in the note was never run.
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SEPET")).toInt(), 0);
}

// An order line has at most one open row per operation: a repeat is left
// out while the others of the same write go in; the other operation, and the
// same one once the first is closed, are new rows.
void TestBalanceLog::openRequestIsNotRepeated()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    Migrations(db).apply();
    QCOMPARE(BalanceLog::write(db, {entry(QStringLiteral("S2"), QStringLiteral("OC1234"), QStringLiteral("IPTAL"),
                                          QStringLiteral("ilk"))}),
             1);
    // The first of these three entries repeats the open OC1234/IPTAL row and is left out. The
    // other product and the other operation go in, so write returns 2 rather than 3 or a refusal.
    QCOMPARE(BalanceLog::write(db, {entry(QStringLiteral("S2"), QStringLiteral("OC1234"), QStringLiteral("IPTAL"),
                                          QStringLiteral("ikinci")),
                                    entry(QStringLiteral("S2"), QStringLiteral("0986452041"), QStringLiteral("IPTAL")),
                                    entry(QStringLiteral("S2"), QStringLiteral("OC1234"), QStringLiteral("SEVK"))}),
             2);
    QCOMPARE(logRows(db), 3);
    // The kept row still has the first note, ilk; the repeat did not overwrite it.
    QCOMPARE(db.scalar(QStringLiteral("SELECT ACIKLAMA FROM TB_SIPARISBAKIYEISLEM WHERE stok_kodu = 'OC1234' "
                                      "AND islem = 'IPTAL'"))
                 .toString(),
             QStringLiteral("ilk"));
    // Setting durum to 'K' closes the request, and after that the same line and operation count as
    // new.
    db.exec(QStringLiteral("UPDATE TB_SIPARISBAKIYEISLEM SET durum = 'K' WHERE stok_kodu = 'OC1234' AND islem = 'IPTAL'"));
    QCOMPARE(BalanceLog::write(db, {entry(QStringLiteral("S2"), QStringLiteral("OC1234"), QStringLiteral("IPTAL"),
                                          QStringLiteral("yeniden"))}),
             1);
    QCOMPARE(logRows(db), 4);
}

// "Sepet'e ekle (Sipariş İptal Kaydı da oluşturur)" writes its cancellation
// through the same writer: a line already asked to be cancelled keeps its
// one open row, and the basket still gets the balance.
void TestBalanceLog::basketCancellationGoesThroughTheLog()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    // The basket is emptied after the fixture fills the store, so the count below sees only what
    // addOrderBalance adds.
    SearchFixture::fill(db);
    db.exec(QStringLiteral("DELETE FROM TB_SEPET"));
    BalanceLogEntry asked = entry(QStringLiteral("S2"), QStringLiteral("OC1234"), QStringLiteral("IPTAL"),
                                  QStringLiteral("Müşteri istemiyor"));
    asked.kayitId = Customer;
    QCOMPARE(BalanceLog::write(db, {asked}), 1);
    BasketLine l = line(QStringLiteral("OC1234"), 4, QStringLiteral("H"), QString(), 1);
    // Adding the balance of a line that already has an open cancellation still puts it in the
    // basket. It writes no second log row and keeps the customer's note.
    QVERIFY(Basket::addOrderBalance(db, l, QStringLiteral("S2")));
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SEPET WHERE stok_kodu = 'OC1234'")).toInt(), 1);
    QCOMPARE(logRows(db), 1);
    QCOMPARE(db.scalar(QStringLiteral("SELECT ACIKLAMA FROM TB_SIPARISBAKIYEISLEM")).toString(),
             QStringLiteral("Müşteri istemiyor"));
    // Another line: its own cancellation row, as the basket has always written it.
    l.stokKodu = QStringLiteral("0986452041");
    QVERIFY(Basket::addOrderBalance(db, l, QStringLiteral("S2")));
    // The new row reads IPTAL and open, with the basket's own note 'Sepete eklendi.' and the
    // customer's code as KAYITID.
    const RowSet rows = db.query(QStringLiteral("SELECT islem, durum, ACIKLAMA, KAYITID, TERMINALNO FROM "
                                                "TB_SIPARISBAKIYEISLEM WHERE stok_kodu = '0986452041'"));
    QCOMPARE(rows.rowCount(), 1);
    QCOMPARE(rows.value(0, 0).toString(), QStringLiteral("IPTAL"));
    QCOMPARE(rows.value(0, 1).toString(), QStringLiteral("A"));
    QCOMPARE(rows.value(0, 2).toString(), QStringLiteral("Sepete eklendi."));
    QCOMPARE(rows.value(0, 3).toString(), Customer);
}

// Two terminals saving the same lines at the same moment, many times over:
// both saves succeed and each line and operation has one open row.
void TestBalanceLog::twoTerminalsAtOnceLeaveOneRow()
{
    DERNOVA_STORE(store);
    Migrations(store.db()).apply();
    // The settings let each thread open its own connection to the same store.
    const ConnectionSettings settings = store.settings();
    constexpr int Rounds = 15;
    for (int round = 0; round < Rounds; ++round) {
        // Each round starts from an empty log, so the counts below are per round.
        store.db().exec(QStringLiteral("DELETE FROM TB_SIPARISBAKIYEISLEM"));
        std::atomic<int> ready{0};
        std::atomic<int> written{0};
        // Both threads may append to errors, so appends are made under errorLock.
        QStringList errors;
        std::mutex errorLock;
        auto terminal = [&](int number) {
            try {
                // Each terminal opens its own connection, so the two writes run as separate
                // sessions on the store.
                Database db;
                db.open(settings);
                // Busy-waits until both threads have connected, so the two writes start as close
                // together as possible.
                ++ready;
                while (ready.load() < 2) {
                }
                BalanceLogEntry a = entry(QStringLiteral("S2"), QStringLiteral("OC1234"), QStringLiteral("IPTAL"));
                BalanceLogEntry b = entry(QStringLiteral("S2"), QStringLiteral("0986452041"), QStringLiteral("SEVK"));
                // The two batches differ only in terminal number; the order lines and operations
                // are the same.
                a.terminalNo = b.terminalNo = number;
                // write returns the rows it inserted. Across both threads these must add up to 2,
                // one per line, whichever thread wins each.
                written += BalanceLog::write(db, {a, b});
            } catch (const std::exception &e) {
                std::lock_guard<std::mutex> lock(errorLock);
                errors << QString::fromUtf8(e.what());
            }
        };
        std::thread one(terminal, 1);
        std::thread two(terminal, 2);
        one.join();
        two.join();
        // Neither thread may fail: losing the race must end in a skipped repeat, not an exception.
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
        QCOMPARE(written.load(), 2);
        QCOMPARE(logRows(store.db()), 2);
    }
}

// A store whose log holds the same open request twice keeps the first of
// them when it is upgraded, and refuses a repeat from then on.
void TestBalanceLog::upgradeKeepsTheFirstOfRepeatedRows()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    // Migrations are applied only up to 25 here, a schema in which the repeated open rows below
    // can still be inserted by hand.
    Migrations(db).apply(25);
    Database::Statement row(db, QStringLiteral("INSERT INTO TB_SIPARISBAKIYEISLEM (cari_kod, islem_tarih, stok_kodu, "
                                               "siparis_no, islem, durum, ACIKLAMA) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    const QDate day(2025, 6, 1);
    // Four rows are inserted: two open IPTAL rows for the same line, a closed IPTAL row and an
    // open SEVK row.
    row.exec({Customer, day, QStringLiteral("OC1234"), QStringLiteral("S2"), QStringLiteral("IPTAL"), QStringLiteral("A"),
              QStringLiteral("ilk")});
    row.exec({Customer, day, QStringLiteral("OC1234"), QStringLiteral("S2"), QStringLiteral("IPTAL"), QStringLiteral("A"),
              QStringLiteral("ikinci")});
    row.exec({Customer, day, QStringLiteral("OC1234"), QStringLiteral("S2"), QStringLiteral("IPTAL"), QStringLiteral("K"),
              QStringLiteral("kapalı")});
    row.exec({Customer, day, QStringLiteral("OC1234"), QStringLiteral("S2"), QStringLiteral("SEVK"), QStringLiteral("A"),
              QStringLiteral("sevk")});
    // The full upgrade removes the later of the two open IPTAL rows, ikinci. It keeps the closed
    // row and the other operation.
    Migrations(db).apply();
    const RowSet rows = db.query(QStringLiteral("SELECT ACIKLAMA FROM TB_SIPARISBAKIYEISLEM ORDER BY inc_key_no"));
    QStringList notes;
    for (int r = 0; r < rows.rowCount(); ++r)
        notes << rows.value(r, 0).toString();
    QCOMPARE(notes, (QStringList{"ilk", "kapalı", "sevk"}));
    // After the upgrade the store itself refuses another open IPTAL row for the line with DbError,
    // even through a raw insert that bypasses BalanceLog.
    QVERIFY_THROWS_EXCEPTION(DbError, row.exec({Customer, day, QStringLiteral("OC1234"), QStringLiteral("S2"),
                                                QStringLiteral("IPTAL"), QStringLiteral("A"), QStringLiteral("yine")}));
}

// Runs the tests with a core application only, without a GUI.
QTEST_GUILESS_MAIN(TestBalanceLog)
#include "tst_balancelog.moc"
