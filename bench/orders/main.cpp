// Order benchmark on a demo store:
//
//  1. Placing an order from a basket of `lines` lines (ap_SiparisKaydetDepo,
//     the whole basket ticked), `rounds` times; the basket is filled again
//     before each round, outside the timing.  Median and 95th percentile.
//  2. PostgreSQL only: `terminals` terminals (threads, one connection each),
//     four of them to a customer, each placing `orders` orders of 10 lines
//     from its own basket (filled by one statement before each order).  With
//     --compete the first terminal of each customer sends the customer's
//     whole basket instead, so that terminals race for rows.  Prints orders per
//     second over the whole run (basket writes included) and checks in the
//     same run: no order number twice, every basket row written in exactly
//     one order and none left over, no order without lines, every order's
//     totals equal to the sum of its lines.
//
//   bench_orders [--sqlite PATH] [--pg-port PORT [--pg-host H] [--pg-user U]
//                [--pg-database NAME]] [--products N] [--lines N] [--rounds N]
//                [--terminals N] [--orders N] [--compete]
//
// Run PostgreSQL with fsync and synchronous_commit on, as in production.

#include "data/Database.h"
#include "data/DbError.h"
#include "lookup/TurkishFold.h"
#include "orders/BasketProcedures.h"
#include "orders/OrderProcedures.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSet>
#include <QTextStream>

#include <atomic>
#include <mutex>
#include <thread>

#include "../BenchStores.h"

namespace {

using namespace BenchTools;

void report(const QString &what, const QList<double> &ms)
{
    // The label is padded to 40 columns so that the median and p95 columns of successive reports
    // line up.
    out() << "  " << what.leftJustified(40) << " median " << QString::number(percentile(ms, 0.5), 'f', 2)
          << " ms   p95 " << QString::number(percentile(ms, 0.95), 'f', 2) << " ms   (" << ms.size() << " runs)"
          << Qt::endl;
}

QStringList pricedProducts(Database &db, int count)
{
    // Returns at most `count` codes of products with a list price above zero, in code order, so
    // repeated calls on an unchanged store give the same codes; callers must check the size
    // because a small store returns fewer.
    const RowSet rows = db.query(QStringLiteral("SELECT STOK_KODU FROM TBLSTSABIT WHERE LISTE_FIAT > 0 "
                                                "ORDER BY STOK_KODU LIMIT :n"),
                                 {{QStringLiteral("n"), count}});
    QStringList codes;
    for (int r = 0; r < rows.rowCount(); ++r)
        codes << rows.value(r, 0).toString();
    return codes;
}

// Puts the lines into the basket of the view, one statement in one
// transaction, and returns their row keys.
QList<qint64> fillBasket(Database &db, const BasketView &view, const QStringList &codes, QRandomGenerator &random)
{
    // Builds one multi-row INSERT with eight placeholders per code, and the values are appended in
    // the same column order; for example, 10 codes give 10 groups and 80 bound values.
    QString sql = QStringLiteral("INSERT INTO TB_SEPET (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
                                 "terminal_no, cep_isk, kayit_id) VALUES ");
    QVariantList values;
    for (int i = 0; i < codes.size(); ++i) {
        sql += i == 0 ? QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?)") : QStringLiteral(", (?, ?, ?, ?, ?, ?, ?, ?)");
        // bounded(4) is 0 for about one line in four, which then gets a pocket discount of 0 to 5
        // whole units; the other lines keep a default Money.
        const Money pocket = random.bounded(4) == 0 ? Money::fromInteger(random.bounded(6)) : Money();
        // Quantity is 1 to 12, a null plasiyer code is sent as an empty string, and kayit_id takes
        // the customer code.
        values << view.cariKodu << codes.at(i) << Money::fromInteger(1 + random.bounded(12)).toVariant()
               << view.plasiyermi << (view.plasiyerKodu.isNull() ? QStringLiteral("") : view.plasiyerKodu)
               << view.terminalNo << pocket.toVariant() << view.cariKodu;
    }
    // A code already in this customer's basket updates that row instead of failing, and RETURNING
    // yields its inckeyno either way, so the result has one key per code; codes must be distinct
    // within one call, because PostgreSQL rejects a statement that updates the same row twice.
    sql += QStringLiteral(" ON CONFLICT (cari_kodu, stok_kodu) DO UPDATE SET miktar = excluded.miktar, "
                          "cep_isk = excluded.cep_isk, sp_onay = 1 RETURNING inckeyno");
    // The commit makes the rows visible to other connections before the order that reads them is
    // placed.
    Database::Transaction tx(db);
    Database::Statement insert(db, sql);
    const RowSet keys = insert.query(values);
    tx.commit();
    QList<qint64> out;
    for (int r = 0; r < keys.rowCount(); ++r)
        out << keys.value(r, 0).toLongLong();
    return out;
}

void singleOrders(Database &db, const QString &label, int lines, int rounds)
{
    out() << label << Qt::endl;
    // The customer is the lowest customer code, so every run and store orders for the same
    // customer.
    const QString customer = db.scalar(QStringLiteral("SELECT MIN(cari_kod) FROM TB_CARISABIT")).toString();
    const QStringList products = pricedProducts(db, 5000);
    // Without at least `lines` distinct codes, the drawing loop below could never finish.
    if (products.size() < lines) {
        out() << "  not enough products" << Qt::endl;
        return;
    }
    BasketView view;
    view.cariKodu = customer;
    view.tumu = true;
    // A fixed seed makes every run draw the same sequence of codes, quantities and discounts.
    QRandomGenerator random(20251213);
    QList<double> times;
    Money lastTotal;
    for (int round = 0; round < rounds; ++round) {
        // This runs before each fill; the order below is checked for exactly `lines` lines, so a
        // row left from an earlier round would show as WRONG.
        Procedures::ap_SepetDelete(db, view);
        QStringList chosen;
        // Draws are rejected until `lines` distinct codes are chosen; contains() is linear, which
        // is fine for the default of 100.
        while (chosen.size() < lines) {
            const QString code = products.at(int(random.bounded(products.size())));
            if (!chosen.contains(code))
                chosen << code;
        }
        fillBasket(db, view, chosen, random);
        // The total that ap_Sepet shows before the order becomes expectedTotal and is compared
        // with the written order's total afterwards.
        const Money shown = Procedures::ap_Sepet(db, view).totals.genelToplam();
        OrderRequest request;
        request.view = view;
        request.gonderenId = customer;
        request.sevkFirma = QStringLiteral("ARAS KARGO");
        request.expectedTotal = shown;
        // The timer starts after the fill and the total reading, so only ap_SiparisKaydetDepo is
        // measured.
        QElapsedTimer t;
        t.start();
        const OrderResult result = Procedures::ap_SiparisKaydetDepo(db, request);
        times << msSince(t);
        // Any mismatch stops this store's run before report(), and the times gathered so far are
        // not printed.
        if (result.status != OrderResult::Written || result.lines != lines || result.totals.genelToplam() != shown) {
            out() << "  WRONG: order " << result.siparisNo << " status " << int(result.status) << Qt::endl;
            return;
        }
        lastTotal = shown;
    }
    report(QStringLiteral("order from a %1-line basket").arg(lines), times);
    out() << "  last grand total " << lastTotal.toString() << " (equal to the basket's)" << Qt::endl;
}

int scalarInt(Database &db, const QString &sql, const QVariantMap &params = {})
{
    return db.scalar(sql, params).toInt();
}

void loadRun(Database &db, const QString &label, int terminals, int orders, bool compete)
{
    constexpr int LinesPerOrder = 10;
    constexpr int PerCustomer = 4;
    out() << label << ": " << terminals << " terminals x " << orders << " orders of " << LinesPerOrder << " lines"
          << Qt::endl;
    // This is ceiling division: 32 terminals need 8 customers, and 30 terminals also need 8, with
    // the last customer getting 2 terminals.
    const int customersNeeded = (terminals + PerCustomer - 1) / PerCustomer;
    const RowSet customerRows = db.query(QStringLiteral("SELECT cari_kod FROM TB_CARISABIT ORDER BY cari_kod LIMIT :n"),
                                         {{QStringLiteral("n"), customersNeeded}});
    // There are 40 codes, 10 for each terminal slot of a customer; terminals of different
    // customers reuse the same codes in different baskets.
    const QStringList products = pricedProducts(db, PerCustomer * LinesPerOrder);
    if (customerRows.rowCount() < customersNeeded || products.size() < PerCustomer * LinesPerOrder) {
        out() << "  not enough customers or products" << Qt::endl;
        return;
    }
    // Baskets are cleared first so that the leftover check at the end counts only rows of this
    // run.
    for (int c = 0; c < customerRows.rowCount(); ++c) {
        BasketView v;
        v.cariKodu = customerRows.value(c, 0).toString();
        Procedures::ap_SepetDelete(db, v);
    }
    // All the checks look only at orders numbered above this value, so they rely on new order
    // numbers exceeding it.
    const qint64 before = db.scalar(QStringLiteral("SELECT COALESCE(MAX(siparis_no), 0) FROM TB_SIPARIS")).toLongLong();

    // Each thread opens its own connection from these settings, and `db` is used only by this
    // thread.
    const ConnectionSettings settings = db.settings();
    // Each terminal increments this after opening its connection and then spins until all have
    // done so, so the orders start together; the wall time still includes opening the connections.
    std::atomic<int> ready{0};
    // The mutex guards the shared lists; written and empty are atomics and are counted without it.
    std::mutex lock;
    QList<qint64> allKeys;
    QList<qint64> numbers;
    QList<double> latencies;
    QStringList errors;
    std::atomic<int> written{0};
    std::atomic<int> empty{0};
    auto terminal = [&](int index) {
        try {
            Database own;
            own.open(settings);
            BasketView view;
            view.cariKodu = customerRows.value(index / PerCustomer, 0).toString();
            // terminalNo is 1 to 4 within the customer; for example, index 5 gives customer row 1
            // and terminal 2.
            view.terminalNo = 1 + index % PerCustomer;
            // With --compete, slot 0 of each customer sends with tumu set, so it may take rows
            // written by the other three terminals; all other sends keep tumu false.
            view.tumu = compete && index % PerCustomer == 0;
            // Slot 2, for example, gets products 20 to 29.
            const QStringList mine = products.mid((index % PerCustomer) * LinesPerOrder, LinesPerOrder);
            QRandomGenerator random(quint32(1000 + index));
            QList<qint64> keys, got;
            QList<double> times;
            ++ready;
            while (ready.load() < terminals)
                std::this_thread::yield();
            for (int o = 0; o < orders; ++o) {
                // The basket is always filled through a copy with tumu false, while the order is
                // sent with the terminal's own view.
                BasketView own10 = view;
                own10.tumu = false;
                keys += fillBasket(own, own10, mine, random);
                OrderRequest request;
                request.view = view;
                request.gonderenId = view.cariKodu;
                QElapsedTimer t;
                t.start();
                const OrderResult result = Procedures::ap_SiparisKaydetDepo(own, request);
                times << msSince(t);
                // Any status other than Written is counted as a send that found its rows taken.
                if (result.status == OrderResult::Written) {
                    got << result.siparisNo;
                    ++written;
                } else {
                    ++empty;
                }
            }
            // Each thread merges its lists once, after all its orders, so the lock is not taken
            // inside the timed loop.
            std::lock_guard<std::mutex> guard(lock);
            allKeys += keys;
            numbers += got;
            latencies += times;
        } catch (const std::exception &e) {
            std::lock_guard<std::mutex> guard(lock);
            errors << QString::fromUtf8(e.what());
        }
    };
    QElapsedTimer wall;
    wall.start();
    std::vector<std::thread> threads;
    for (int i = 0; i < terminals; ++i)
        threads.emplace_back(terminal, i);
    for (std::thread &t : threads)
        t.join();
    // The wall time covers thread start, connection opening, basket fills and orders.
    const double seconds = double(wall.nsecsElapsed()) / 1e9;
    if (!errors.isEmpty()) {
        out() << "  ERRORS: " << errors.join(QStringLiteral(" | ")) << Qt::endl;
        return;
    }
    // Throughput is written orders divided by wall seconds; for example, 1600 orders in 20 s gives
    // 80.0 orders/s.
    out() << "  " << written.load() << " orders written (" << empty.load() << " sends found the rows taken) in "
          << QString::number(seconds, 'f', 2) << " s: " << QString::number(double(written.load()) / seconds, 'f', 1)
          << " orders/s" << Qt::endl;
    report(QStringLiteral("ap_SiparisKaydetDepo under load"), latencies);

    // The checks.
    const QVariantMap after = {{QStringLiteral("b"), before}};
    QStringList failures;
    // Repeated numbers collapse in the set, so a set smaller than the list means a number was
    // handed out twice.
    const QSet<qint64> distinct(numbers.cbegin(), numbers.cend());
    if (distinct.size() != numbers.size())
        failures << QStringLiteral("an order number was handed out twice");
    if (scalarInt(db, QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS WHERE siparis_no > :b"), after) != numbers.size())
        failures << QStringLiteral("orders in the table differ from orders reported");
    // Every basket row must become exactly one order line, so both the line count and the count of
    // distinct SEPET_INCKEYNO must equal the number of keys the fills returned.
    const int lines = scalarInt(db, QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay WHERE siparis_no > :b"), after);
    const int distinctRows = scalarInt(
        db, QStringLiteral("SELECT COUNT(DISTINCT SEPET_INCKEYNO) FROM tb_siparisdetay WHERE siparis_no > :b"), after);
    if (lines != allKeys.size() || distinctRows != allKeys.size())
        failures << QStringLiteral("basket rows %1, order lines %2, distinct rows %3")
                        .arg(allKeys.size())
                        .arg(lines)
                        .arg(distinctRows);
    // Every key written is one of the keys the terminals put in.
    const RowSet lineKeys = db.query(QStringLiteral("SELECT SEPET_INCKEYNO FROM tb_siparisdetay WHERE siparis_no > :b"), after);
    const QSet<qint64> expected(allKeys.cbegin(), allKeys.cend());
    // The loop stops at the first key not put in by a terminal, so this failure is reported once.
    for (int r = 0; r < lineKeys.rowCount(); ++r) {
        if (!expected.contains(lineKeys.value(r, 0).toLongLong())) {
            failures << QStringLiteral("an order line from a row nobody put in");
            break;
        }
    }
    // All baskets of the customers used must be empty after the run.
    int leftOver = 0;
    for (int c = 0; c < customerRows.rowCount(); ++c)
        leftOver += scalarInt(db, QStringLiteral("SELECT COUNT(*) FROM TB_SEPET WHERE cari_kodu = :c"),
                              {{QStringLiteral("c"), customerRows.value(c, 0)}});
    if (leftOver != 0)
        failures << QStringLiteral("%1 basket rows left over").arg(leftOver);
    if (scalarInt(db, QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS s WHERE s.siparis_no > :b AND NOT EXISTS "
                                     "(SELECT 1 FROM tb_siparisdetay d WHERE d.siparis_no = s.siparis_no)"),
                  after)
        != 0)
        failures << QStringLiteral("an order without lines");
    // If an order has no lines, SUM gives NULL and the comparison with <> is unknown, so such an
    // order is not counted here; the check above catches it.
    if (scalarInt(db, QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS s WHERE s.siparis_no > :b AND "
                                     "(s.genel_toplam <> (SELECT SUM(d.kdvtoplam) FROM tb_siparisdetay d "
                                     "WHERE d.siparis_no = s.siparis_no) OR s.brut_toplam - s.iskonto <> "
                                     "(SELECT SUM(d.nettoplam) FROM tb_siparisdetay d WHERE d.siparis_no = s.siparis_no))"),
                  after)
        != 0)
        failures << QStringLiteral("an order whose totals differ from its lines");
    if (failures.isEmpty())
        out() << "  checks: order numbers unique, every basket row in exactly one order, none left, "
                 "no order without lines, totals equal to the lines: OK"
              << Qt::endl;
    else
        out() << "  CHECKS FAILED: " << failures.join(QStringLiteral("; ")) << Qt::endl;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    BenchStores stores(parser, QStringLiteral("dernova_bench_orders"), QStringLiteral("20000"));
    const QCommandLineOption linesOption(QStringLiteral("lines"), QStringLiteral("basket lines"), QStringLiteral("n"),
                                         QStringLiteral("100"));
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("orders timed"), QStringLiteral("n"),
                                          QStringLiteral("30"));
    const QCommandLineOption terminalsOption(QStringLiteral("terminals"), QStringLiteral("terminals of the load run"),
                                             QStringLiteral("n"), QStringLiteral("32"));
    const QCommandLineOption ordersOption(QStringLiteral("orders"), QStringLiteral("orders per terminal"),
                                          QStringLiteral("n"), QStringLiteral("50"));
    const QCommandLineOption competeOption(QStringLiteral("compete"),
                                           QStringLiteral("one terminal per customer sends the whole basket"));
    parser.addOptions({linesOption, roundsOption, terminalsOption, ordersOption, competeOption});
    parser.process(app);
    TurkishFold::install();

    try {
        if (!stores.open())
            return 1;
        // All single-order runs on all stores finish before any load run starts.
        for (BenchStores::Store &store : stores.stores())
            singleOrders(*store.db, store.label, parser.value(linesOption).toInt(), parser.value(roundsOption).toInt());
        for (BenchStores::Store &store : stores.stores()) {
            // The load run needs concurrent connections and runs on PostgreSQL stores only.
            if (store.db->backend() == Backend::Postgres)
                loadRun(*store.db, store.label, parser.value(terminalsOption).toInt(), parser.value(ordersOption).toInt(),
                        parser.isSet(competeOption));
        }
    } catch (const std::exception &e) {
        // Any exception from opening the stores or running the benchmarks ends the program with
        // exit code 1.
        out() << "failed: " << e.what() << Qt::endl;
        return 1;
    }
    return 0;
}
