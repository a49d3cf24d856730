/*
 * Tests DeliveryNoteMerge: its check and plan steps on hand-built RowSets, then create() against
 * stores filled by OrderDeskFixture, on each backend. The request helper builds a request from an
 * OpenOrderLines listing of one customer, either all of its open lines or only those in the log
 * under SEVK. The race tests use together to start jobs on separate threads and connections behind
 * a latch, then check that stock, delivered quantities, line states and log states stay consistent
 * whichever thread wins. The last test prints the written note through DeliveryNoteReport.
 */
#include "OrderDeskFixture.h"
#include "TestStore.h"

#include "orders/DeliveryNoteMerge.h"
#include "orders/DeliveryNoteReport.h"
#include "orders/OpenOrderLines.h"
#include "orders/OrderDeskLookups.h"
#include "orders/OrderLineClosing.h"
#include "orders/SalesSupportProcedures.h"

#include <QThread>
#include <QtTest>

#include <latch>

using namespace OrderDeskFixture;

namespace {

// Rows of a listing with the given KESILECEKMIK, BAKIYE, STOK_KODU, DEPO_KODU.
RowSet plannedRows(const QList<std::tuple<int, int, QString, int>> &values)
{
    // The column names are the ones check and plan read, in the same order as the tuple fields.
    RowSet rows(QStringList{"KESILECEKMIK", "BAKIYE", "STOK_KODU", "DEPO_KODU"});
    for (const auto &[kes, bakiye, stok, depo] : values)
        rows.addRow({kes, bakiye, stok, depo});
    return rows;
}

DeliveryNoteMerge::Request request(Database &erp, Database &app, const QString &cari, bool fromLog = false)
{
    // The date is fixed, and the customer's terms and salesman come from the customer's card in
    // app. Extras are taken from the first listed row's FATIRS_NO; with NewestFirst that is the
    // newest order. An empty listing leaves the extras at their defaults.
    DeliveryNoteMerge::Request r;
    r.date = QDate(2026, 12, 10);
    r.cariKod = cari;
    const auto card = OrderDeskLookups::customer(app, cari);
    r.isKosul = card->isKosul;
    r.plasiyerKodu = card->plasiyerKodu;
    r.fromLog = fromLog;
    // Order lines come from erp. In the log variant, app supplies the log entries of operation
    // SEVK that restrict the listing.
    r.rows = fromLog ? OpenOrderLines::byCustomerInLog(erp, app, 0, cari, QStringLiteral("SEVK"),
                                                       OpenOrderLines::Order::NewestFirst)
                     : OpenOrderLines::byCustomer(erp, 0, cari, OpenOrderLines::Order::NewestFirst);
    if (!r.rows.isEmpty())
        r.extras = OrderDeskLookups::orderExtras(erp, r.rows.value(0, QStringLiteral("FATIRS_NO")).toString(), cari);
    return r;
}

// Runs the jobs on threads of their own at the same moment; each opens its
// own connection to the store.
void together(const ConnectionSettings &settings, const QList<std::function<void(Database &)>> &jobs)
{
    // The latch counts one arrival per job. Each thread opens its own connection first and then
    // waits, so connection time does not stagger the moment the jobs start.
    std::latch start(jobs.size());
    QList<QThread *> threads;
    for (const auto &job : jobs)
        threads << QThread::create([&settings, &start, job] {
            Database db;
            db.open(settings);
            start.arrive_and_wait();
            job(db);
        });
    // All threads are created before any of them starts.
    for (QThread *t : threads)
        t->start();
    for (QThread *t : threads) {
        // Each thread gets up to 60 seconds before it is deleted.
        t->wait(60000);
        delete t;
    }
}

} // namespace

// "İrsaliye Oluştur": the checks, the quantities, the note on both sides,
// its failure, the races with other notes, closings and "İşlemleri Kapat",
// and the program's own printed form.
class TestDeliveryNoteMerge : public QObject
{
    Q_OBJECT

private slots:
    void checks_data();
    void checks();
    void plan();
    void createsTheNote_data() { TestStore::addBackends(); }
    void createsTheNote();
    void erpUnreachableWritesNothing_data() { TestStore::addBackends(); }
    void erpUnreachableWritesNothing();
    void twoNotesOfTheSameLines_data() { TestStore::addBackends(); }
    void twoNotesOfTheSameLines();
    void closingWhileMerging_data() { TestStore::addBackends(); }
    void closingWhileMerging();
    void logRowsClosedOnce_data() { TestStore::addBackends(); }
    void logRowsClosedOnce();
    void ownPrintedForm_data() { TestStore::addBackends(); }
    void ownPrintedForm();
};

void TestDeliveryNoteMerge::checks_data()
{
    // number is the typed note number, where empty means none was typed. deliverable holds one
    // KESILECEKMIK per listed row. refusal is the expected DeliveryNoteMerge::Refusal.
    QTest::addColumn<QString>("number");
    QTest::addColumn<QList<int>>("deliverable");
    QTest::addColumn<int>("refusal");
    using R = DeliveryNoteMerge::Refusal;
    // Only an empty number or one of exactly 15 characters passes: 12, 14 and 16 characters give
    // BadNumber. One row with something to deliver is enough. An empty listing gives NoSelection,
    // and rows that are all zero or negative give NothingToDeliver.
    QTest::newRow("15 characters") << "A00000000000001" << QList<int>{4} << int(R::None);
    QTest::newRow("no number") << "" << QList<int>{4, 0} << int(R::None);
    QTest::newRow("12 characters") << "A00000000001" << QList<int>{4} << int(R::BadNumber);
    QTest::newRow("14 characters") << "A0000000000001" << QList<int>{4} << int(R::BadNumber);
    QTest::newRow("16 characters") << "A000000000000001" << QList<int>{4} << int(R::BadNumber);
    QTest::newRow("nothing chosen") << "" << QList<int>{} << int(R::NoSelection);
    QTest::newRow("nothing to deliver") << "" << QList<int>{0, 0} << int(R::NothingToDeliver);
    QTest::newRow("negative is nothing") << "" << QList<int>{-3, 0} << int(R::NothingToDeliver);
}

void TestDeliveryNoteMerge::checks()
{
    QFETCH(QString, number);
    QFETCH(QList<int>, deliverable);
    QList<std::tuple<int, int, QString, int>> values;
    // Every row gets balance 10, product AB123 and warehouse 1, so only the quantity and the
    // number vary between cases.
    for (int d : deliverable)
        values << std::make_tuple(d, 10, QStringLiteral("AB123"), 1);
    QTEST(int(DeliveryNoteMerge::check(number, plannedRows(values))), "refusal");
}

void TestDeliveryNoteMerge::plan()
{
    // Remaining 10 with stock 4 delivers 4; stock 0 is skipped; two lines of
    // one product and warehouse share its stock; another warehouse has its own.
    const RowSet rows = plannedRows({{4, 4, "AB123", 1}, {0, 0, "CD456", 3}, {3, 4, "AB123", 1},
                                     {3, 4, "AB123", 1}, {2, 5, "AB123", 2}});
    // Trace: row 0 asks 4 of AB123 in warehouse 1, whose BAKIYE is 4, and takes all of it. Row 1
    // asks 0 and is skipped. Rows 2 and 3 ask 3 each from the same product and warehouse, whose
    // shared stock is now used up, so they get nothing. Row 4 is in warehouse 2 with its own 5 and
    // gets its 2. The result is rows 0 and 4.
    const QList<DeliveryNoteMerge::Planned> planned = DeliveryNoteMerge::plan(rows);
    QCOMPARE(planned.size(), 2);
    QCOMPARE(planned.at(0).row, 0);
    QCOMPARE(planned.at(0).quantity, Money::fromInteger(4));
    QCOMPARE(planned.at(1).row, 4);
    QCOMPARE(planned.at(1).quantity, Money::fromInteger(2));
}

void TestDeliveryNoteMerge::createsTheNote()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    // The same store serves as both the company side and the program's side.
    fill(db, db, true);
    // The first order has AB123 10 in warehouse 1 and CD456 5 in warehouse 3. The second has CD456
    // 2 in warehouse 1.
    const QString first = addOrder(db, Customer, {{QStringLiteral("AB123"), 10, 1}, {QStringLiteral("CD456"), 5, 3}}, 0,
                                   QStringLiteral("41"));
    const QString second = addOrder(db, Customer, {{QStringLiteral("CD456"), 2, 1}}, 0, QStringLiteral("42"),
                                    QDate(2026, 12, 3));
    // The stock is AB123 4 in warehouse 1, CD456 0 in warehouse 3 and CD456 7 in warehouse 1.
    setStock(db, QStringLiteral("AB123"), 1, 4);
    setStock(db, QStringLiteral("CD456"), 3, 0);
    setStock(db, QStringLiteral("CD456"), 1, 7);
    // These are work rows per order and product. Those of delivered products are expected to be
    // removed by create.
    db.exec(QStringLiteral("INSERT INTO tb_siparis_temp (siparis_no, stok_kodu) VALUES (41, 'AB123'), (41, 'CD456'), "
                           "(42, 'CD456')"));
    // A SEVK log entry for AB123 of the first order. It must stay open (A), because this request
    // is not built from the log.
    const qint64 ship = addLog(db, Customer, QStringLiteral("AB123"), first, QStringLiteral("SEVK"));

    DeliveryNoteMerge::Request r = request(db, db, Customer);
    // Three rows: both lines of the first order and the line of the second.
    QCOMPARE(r.rows.rowCount(), 3);
    r.nextNumberOfSeries = true;
    r.series = QStringLiteral("I");
    const DeliveryNoteMerge::Result result = DeliveryNoteMerge(desk(db, db)).create(r);
    QVERIFY2(result.ok(), qPrintable(result.message));
    QCOMPARE(result.number, QStringLiteral("I00000000000001"));
    // One line per row with something to deliver: AB123 4 of 10, CD456 2 of
    // the second order; CD456 of the first has no stock in its warehouse.
    QCOMPARE(result.lines, 2);
    const RowSet lines = db.query(QStringLiteral("SELECT STOK_KODU, STHAR_GCMIK, STHAR_SIPNUM, STRA_SIPKONT, STHAR_NF, "
                                                 "STHAR_BF, DEPO_KODU FROM TBLSTHAR WHERE STHAR_FTIRSIP = '3' "
                                                 "AND FISNO = :n ORDER BY STOK_KODU"),
                                  {{QStringLiteral("n"), result.number}});
    QCOMPARE(lines.rowCount(), 2);
    QCOMPARE(lines.value(0, 0).toString(), QStringLiteral("AB123"));
    QCOMPARE(Money::orZero(lines.value(0, 1)), Money::fromInteger(4));
    QCOMPARE(lines.value(0, 2).toString(), first);
    QCOMPARE(Money::orZero(lines.value(0, 4)), Money::fromInteger(80));
    QCOMPARE(Money::orZero(lines.value(0, 5)), Money::fromInteger(100));
    QCOMPARE(lines.value(1, 2).toString(), second);
    QCOMPARE(Money::orZero(lines.value(1, 1)), Money::fromInteger(2));
    QCOMPARE(delivered(db, first, 1), Money::fromInteger(4));
    QCOMPARE(delivered(db, first, 2), Money());
    QCOMPARE(delivered(db, second, 1), Money::fromInteger(2));
    // Stock after the note: AB123 4 − 4 = 0, and CD456 in warehouse 1 7 − 2 = 5.
    QCOMPARE(stock(db, QStringLiteral("AB123"), 1), Money());
    QCOMPARE(stock(db, QStringLiteral("CD456"), 1), Money::fromInteger(5));
    // The extra texts of the newest listed order, the work rows of the
    // delivered products gone, the log untouched without its box.
    QCOMPARE(db.scalar(QStringLiteral("SELECT ACIK8 FROM TBLFATUEK WHERE FKOD = '3' AND FATIRSNO = :n"),
                       {{QStringLiteral("n"), result.number}})
                 .toString(),
             QStringLiteral("ÖNEMLİ"));
    // Of the three work rows, only the undelivered 41/CD456 row remains.
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM tb_siparis_temp")), 1);
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM tb_siparis_temp WHERE siparis_no = 41 "
                                      "AND stok_kodu = 'CD456'")),
             1);
    QCOMPARE(logState(db, ship), QStringLiteral("A"));

    // From the log: only its rows, and its operation closed.
    setStock(db, QStringLiteral("AB123"), 1, 10);
    DeliveryNoteMerge::Request fromLog = request(db, db, Customer, true);
    // Only the AB123 line of the first order is in the log.
    QCOMPARE(fromLog.rows.rowCount(), 1);
    // A typed number is used as given instead of drawing one from a series.
    fromLog.number = QStringLiteral("IRS000000000099");
    const DeliveryNoteMerge::Result second2 = DeliveryNoteMerge(desk(db, db)).create(fromLog);
    QVERIFY2(second2.ok(), qPrintable(second2.message));
    QCOMPARE(second2.number, QStringLiteral("IRS000000000099"));
    QCOMPARE(second2.logClosed, 1);
    QCOMPARE(logState(db, ship), QStringLiteral("K"));
    QCOMPARE(delivered(db, first, 1), Money::fromInteger(10));
    // Fully delivered now: no longer listed.
    QCOMPARE(OpenOrderLines::byNumber(db, 0, first, OpenOrderLines::Order::NewestFirst).rowCount(), 1);
}

void TestDeliveryNoteMerge::erpUnreachableWritesNothing()
{
    DERNOVA_STORE(appStore);
    // Two stores on the same backend: app holds the log and work rows, erp the orders, stock and
    // notes.
    TestStore erpStore(backend);
    QVERIFY(erpStore.available());
    Database &app = appStore.db();
    Database &erp = erpStore.db();
    fill(erp, app, false);
    const QString order = addOrder(erp, Customer, {{QStringLiteral("AB123"), 3, 1}}, 0, QStringLiteral("7"));
    setStock(erp, QStringLiteral("AB123"), 1, 3);
    app.exec(QStringLiteral("INSERT INTO tb_siparis_temp (siparis_no, stok_kodu) VALUES (7, 'AB123')"));
    const qint64 ship = addLog(app, Customer, QStringLiteral("AB123"), order, QStringLiteral("SEVK"));

    DeliveryNoteMerge::Request r = request(erp, app, Customer, true);
    QCOMPARE(r.rows.rowCount(), 1);
    r.nextNumberOfSeries = true;
    r.series = QStringLiteral("S");
    ErpDesk d = desk(app, erp);
    // The company store goes away once the note is built.
    d.checkpoint = [&erp](const char *step) {
        // create calls checkpoint with step names. Closing erp at the step named built makes every
        // later write to it fail.
        if (qstrcmp(step, "built") == 0)
            erp.close();
    };
    const DeliveryNoteMerge::Result result = DeliveryNoteMerge(d).create(r);
    QVERIFY(!result.ok());
    QVERIFY(!result.message.isEmpty());
    // The number the note had is given back for the number box.
    QCOMPARE(result.number, QStringLiteral("S00000000000001"));
    // Nothing changed on either side: the work row and the open log entry remain, and erp has no
    // note header or line, no delivery and its full stock of 3.
    QCOMPARE(count(app, QStringLiteral("SELECT COUNT(*) FROM tb_siparis_temp")), 1);
    QCOMPARE(logState(app, ship), QStringLiteral("A"));
    // The connection must be reopened before erp can be read again.
    QVERIFY(erp.reopen());
    QCOMPARE(count(erp, QStringLiteral("SELECT COUNT(*) FROM TBLFATUIRS")), 0);
    QCOMPARE(count(erp, QStringLiteral("SELECT COUNT(*) FROM TBLSTHAR")), 0);
    QCOMPARE(delivered(erp, order, 1), Money());
    QCOMPARE(stock(erp, QStringLiteral("AB123"), 1), Money::fromInteger(3));

    // The store unreachable from the start: the connection's message.
    ErpDesk gone = desk(app, erp);
    // A companyStore that throws on first use must give SignInFailed, with the thrown message
    // passed on.
    gone.companyStore = []() -> Database & { throw NetsisError(QStringLiteral("Netsis Server'e bağlanamadı !...")); };
    const DeliveryNoteMerge::Result refused = DeliveryNoteMerge(gone).create(r);
    QCOMPARE(refused.status, DeliveryNoteMerge::Result::Status::SignInFailed);
    QVERIFY(refused.message.contains(QStringLiteral("Netsis Server'e bağlanamadı !...")));
}

void TestDeliveryNoteMerge::twoNotesOfTheSameLines()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db, db, true);
    const QString order = addOrder(db, Customer, {{QStringLiteral("AB123"), 5, 1}, {QStringLiteral("CD456"), 3, 1}});
    setStock(db, QStringLiteral("AB123"), 1, 5);
    setStock(db, QStringLiteral("CD456"), 1, 3);
    // Both staff listed the same lines before either wrote a note.
    const DeliveryNoteMerge::Request r = request(db, db, Customer);
    QCOMPARE(r.rows.rowCount(), 2);
    QList<DeliveryNoteMerge::Result> results(2);
    const auto merge = [&r, &results](int who) {
        return [&r, &results, who](Database &own) { results[who] = DeliveryNoteMerge(desk(own, own)).create(r); };
    };
    together(store.settings(), {merge(0), merge(1)});
    // Exactly one note may succeed. The loser's message names the order or says "yetersiz".
    const int done = int(results.at(0).ok()) + int(results.at(1).ok());
    QCOMPARE(done, 1);
    const DeliveryNoteMerge::Result &loser = results.at(0).ok() ? results.at(1) : results.at(0);
    QVERIFY2(loser.message.contains(order) || loser.message.contains(QStringLiteral("yetersiz")), qPrintable(loser.message));
    // Quantities are delivered once: 5 and 3, stock reaches zero, and there is one header with two
    // lines, so the loser wrote nothing.
    QCOMPARE(delivered(db, order, 1), Money::fromInteger(5));
    QCOMPARE(delivered(db, order, 2), Money::fromInteger(3));
    QCOMPARE(stock(db, QStringLiteral("AB123"), 1), Money());
    QCOMPARE(stock(db, QStringLiteral("CD456"), 1), Money());
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM TBLFATUIRS")), 1);
    QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM TBLSTHAR")), 2);
}

void TestDeliveryNoteMerge::closingWhileMerging()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db, db, true);
    // Three rounds, each with a new order and stock reset to 5, give the race more than one chance
    // to fall either way.
    for (int round = 0; round < 3; ++round) {
        const QString order = addOrder(db, PlainCustomer, {{QStringLiteral("AB123"), 5, 1}});
        setStock(db, QStringLiteral("AB123"), 1, 5);
        const DeliveryNoteMerge::Request r = request(db, db, PlainCustomer);
        QCOMPARE(r.rows.rowCount(), 1);
        DeliveryNoteMerge::Result merged;
        OrderLineClosing::Result closed;
        together(store.settings(),
                 {[&](Database &own) { merged = DeliveryNoteMerge(desk(own, own)).create(r); },
                  [&](Database &own) { closed = OrderLineClosing(desk(own, own)).close(0, r.rows, false); }});
        QVERIFY2(closed.ok(), qPrintable(closed.message));
        // Closed in every case; delivered only by a note that was written,
        // and never beyond the quantity.
        QCOMPARE(lineState(db, order, 1), QStringLiteral("K"));
        // Whether the line was delivered depends on which job won. The other checks must agree
        // with merged.ok().
        QCOMPARE(delivered(db, order, 1), merged.ok() ? Money::fromInteger(5) : Money());
        QCOMPARE(count(db, QStringLiteral("SELECT COUNT(*) FROM TBLSTHAR WHERE STHAR_SIPNUM = :n"), {{QStringLiteral("n"), order}}),
                 merged.ok() ? 1 : 0);
        QCOMPARE(stock(db, QStringLiteral("AB123"), 1), merged.ok() ? Money() : Money::fromInteger(5));
        if (!merged.ok())
            QVERIFY2(merged.message.contains(QStringLiteral("kapatılmış")), qPrintable(merged.message));
    }
}

void TestDeliveryNoteMerge::logRowsClosedOnce()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db, db, true);
    // AB123 has no stock and gets an IPTAL log entry. CD456 has stock 2 and gets a SEVK entry.
    const QString order = addOrder(db, Customer, {{QStringLiteral("AB123"), 2, 1}, {QStringLiteral("CD456"), 2, 1}});
    setStock(db, QStringLiteral("CD456"), 1, 2);
    const qint64 cancel = addLog(db, Customer, QStringLiteral("AB123"), order, QStringLiteral("IPTAL"));
    const qint64 ship = addLog(db, Customer, QStringLiteral("CD456"), order, QStringLiteral("SEVK"));
    // toClose lists only the IPTAL line, and r only the SEVK line.
    const RowSet toClose = OpenOrderLines::byCustomerInLog(db, db, 0, Customer, QStringLiteral("IPTAL"),
                                                           OpenOrderLines::Order::ByDocument);
    const DeliveryNoteMerge::Request r = request(db, db, Customer, true);
    QCOMPARE(toClose.rowCount(), 1);
    QCOMPARE(r.rows.rowCount(), 1);
    int allClosed = 0;
    OrderLineClosing::Result closed;
    DeliveryNoteMerge::Result merged;
    // Three jobs race to close the same log entries: closeBalanceOperations on both entries, the
    // line closing with its log flag, and the merge.
    together(store.settings(),
             {[&](Database &own) { allClosed = Orders::closeBalanceOperations(own, {cancel, ship}, QStringLiteral("P01")); },
              [&](Database &own) { closed = OrderLineClosing(desk(own, own)).close(0, toClose, true); },
              [&](Database &own) { merged = DeliveryNoteMerge(desk(own, own)).create(r); }});
    QVERIFY2(closed.ok(), qPrintable(closed.message));
    QVERIFY2(merged.ok(), qPrintable(merged.message));
    // A total of 2 means each of the two entries was counted closed by exactly one job, never
    // twice.
    QCOMPARE(allClosed + closed.logClosed + merged.logClosed, 2);
    QCOMPARE(logState(db, cancel), QStringLiteral("K"));
    QCOMPARE(logState(db, ship), QStringLiteral("K"));
    QCOMPARE(lineState(db, order, 1), QStringLiteral("K"));
    QCOMPARE(delivered(db, order, 2), Money::fromInteger(2));
}

void TestDeliveryNoteMerge::ownPrintedForm()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fill(db, db, true);
    // CD456 gets a KULL1S value, which is why it is listed before AB123 in the report.
    db.exec(QStringLiteral("UPDATE TBLSTSABIT SET KULL1S = 'A-0' WHERE STOK_KODU = 'CD456'"));
    // These fields appear in the header as "ŞİŞLİ / İSTANBUL" and the address.
    db.exec(QStringLiteral("UPDATE TBLCASABIT SET CARI_IL = 'İSTANBUL', CARI_ILCE = 'ŞİŞLİ', CARI_ADRES = 'Cad. 1' "
                           "WHERE CARI_KOD = :c"),
            {{QStringLiteral("c"), PlainCustomer}});
    const QString first = addOrder(db, PlainCustomer, {{QStringLiteral("AB123"), 2, 1}});
    const QString second = addOrder(db, PlainCustomer, {{QStringLiteral("CD456"), 1, 1}});
    // AB123 has stock 6 before the note and 4 after delivering 2; the report row still shows 6.
    setStock(db, QStringLiteral("AB123"), 1, 6);
    setStock(db, QStringLiteral("CD456"), 1, 1);
    DeliveryNoteMerge::Request r = request(db, db, PlainCustomer);
    r.number = QStringLiteral("F00000000000777");
    const DeliveryNoteMerge::Result result = DeliveryNoteMerge(desk(db, db)).create(r);
    QVERIFY2(result.ok(), qPrintable(result.message));

    // For a customer the note was not written for, build returns an empty optional.
    QVERIFY(!DeliveryNoteReport::build(db, result.number, Customer, QStringLiteral("D01"), {}));
    const std::optional<Report> report = DeliveryNoteReport::build(db, result.number, PlainCustomer, QStringLiteral("D01"),
                                                                    QStringLiteral("DERNOVA OTO"));
    QVERIFY(report);
    QCOMPARE(report->title, QStringLiteral("S İ P A R İ Ş  K O N T R O L  F İ Ş İ"));
    // By shelf, then code; the stock as it was before the note.
    QCOMPARE(report->rows.rowCount(), 2);
    QCOMPARE(report->rows.value(0, QStringLiteral("STOK_KODU")).toString(), QStringLiteral("CD456"));
    QCOMPARE(report->rows.value(1, QStringLiteral("STOK_KODU")).toString(), QStringLiteral("AB123"));
    QCOMPARE(Money::orZero(report->rows.value(1, QStringLiteral("BAKIYE"))), Money::fromInteger(6));
    QStringList header;
    for (const ReportField &f : report->header)
        header << f.label + f.value;
    QVERIFY(header.contains(QStringLiteral("İlçe / İl    :ŞİŞLİ / İSTANBUL")));
    QVERIFY(header.contains(QStringLiteral("PLASİYER   :  P02")));
    // The orders appear in the order they were created, separated by a space.
    QVERIFY(header.contains(QStringLiteral("Siparişler   : ") + first + QLatin1Char(' ') + second));
    QCOMPARE(report->notes, (QStringList{"KARGO", "NOTLAR:", "ÖNEMLİ", "", ""}));
}

QTEST_GUILESS_MAIN(TestDeliveryNoteMerge)
#include "tst_deliverynotemerge.moc"
