// Notification benchmark on a PostgreSQL demo store: one terminal places
// `rounds` orders of `lines` lines (ap_SiparisKaydetDepo, in a thread with its
// own connection); the approval queue page of another connection listens
// for the orders' notifications.  Measures, per order, from the return of
// the committing call to the queue showing the order: the notification's
// way, the page's coalescing delay (ApprovalQueuePage::NotifyDelayMs) and
// the queue read.  Median and 95th percentile.
//
//   bench_notify --pg-port PORT [--pg-host H] [--pg-user U] [--pg-database NAME]
//                [--products N] [--rounds N] [--lines N]
//
// Run PostgreSQL with fsync and synchronous_commit on, as in production.

#include "data/Database.h"
#include "data/DbError.h"
#include "orders/BasketProcedures.h"
#include "orders/OrderProcedures.h"
#include "orders/ui/ApprovalQueuePage.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <thread>

#include "../BenchStores.h"

namespace {

using namespace BenchTools;
using Clock = std::chrono::steady_clock;

bool shows(const RowSet &rows, qint64 siparisNo)
{
    // Scans from the last row back and matches on the siparis_no column; an empty row set gives
    // false.
    for (int r = rows.rowCount() - 1; r >= 0; --r) {
        if (rows.value(r, QStringLiteral("siparis_no")).toLongLong() == siparisNo)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    // The offscreen platform lets the page's widgets be built without a display; a platform set by
    // the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    BenchStores stores(parser, QStringLiteral("dernova_bench_notify"), QStringLiteral("2000"));
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Orders placed."),
                                          QStringLiteral("n"), QStringLiteral("50"));
    const QCommandLineOption linesOption(QStringLiteral("lines"), QStringLiteral("Lines per order."),
                                         QStringLiteral("n"), QStringLiteral("10"));
    parser.addOptions({roundsOption, linesOption});
    parser.process(app);
    const int rounds = parser.value(roundsOption).toInt();
    const int lines = parser.value(linesOption).toInt();

    try {
        if (!stores.open())
            return 1;
        for (auto &store : stores.stores()) {
            Database &db = *store.db;
            // Only PostgreSQL stores deliver notifications; any other store is skipped.
            if (db.backend() != Backend::Postgres) {
                out() << store.label << ": no notifications on this store, skipped" << Qt::endl;
                continue;
            }
            out() << store.label << Qt::endl;
            // The lowest customer code whose cari_durumu is not 'C'.
            const QString customer = db.scalar(QStringLiteral("SELECT MIN(cari_kod) FROM TB_CARISABIT "
                                                              "WHERE cari_durumu <> 'C'"))
                                         .toString();
            // The first `lines` product codes by code; if fewer exist, each order has fewer lines.
            const RowSet products = db.query(QStringLiteral("SELECT STOK_KODU FROM TBLSTSABIT WHERE LISTE_FIAT > 0 "
                                                            "ORDER BY STOK_KODU LIMIT :n"),
                                             {{QStringLiteral("n"), lines}});

            ApprovalQueuePage::Hooks hooks;
            // Both hooks answer true for the whole run, so any check the page makes through them
            // passes.
            hooks.pollingOn = [] { return true; };
            hooks.inFront = [] { return true; };
            ApprovalQueuePage page(db, hooks);
            // Returning here ends the whole program, not only this store.
            if (!page.listensForOrders()) {
                out() << "  the queue does not listen for orders" << Qt::endl;
                return 1;
            }
            // Loaded once before the first round, so the rows show the queue as it was before any
            // order is placed.
            page.reload();

            // The settings are copied out so the writer thread can open its own connection with
            // them.
            const ConnectionSettings settings = db.settings();
            QList<double> refresh;
            for (int round = 0; round < rounds; ++round) {
                // placed is 0 while the writer runs, the order number on success and -1 on
                // failure; committed and failure are written before placed is set and read only
                // after join.
                std::atomic<qint64> placed{0};
                Clock::time_point committed;
                std::string failure;
                // The terminal's own thread: the order commits while this
                // thread's event loop runs.
                std::thread writer([&] {
                    try {
                        // A connection belongs to the thread that opens it.
                        Database terminal;
                        terminal.open(settings);
                        for (int l = 0; l < products.rowCount(); ++l) {
                            BasketLine line;
                            line.cariKodu = customer;
                            line.stokKodu = products.value(l, 0).toString();
                            // The quantity runs from 1 to 5 and shifts each round, so each round
                            // writes different basket amounts.
                            line.miktar = Money::fromInteger(1 + (round + l) % 5);
                            line.kayitId = customer;
                            Basket::saveLine(terminal, line);
                        }
                        OrderRequest request;
                        request.view.cariKodu = customer;
                        request.view.tumu = true;
                        request.gonderenId = customer;
                        const OrderResult result = Procedures::ap_SiparisKaydetDepo(terminal, request);
                        // Taken after the call returns, so the measured span starts once the order
                        // is committed.
                        committed = Clock::now();
                        placed = result.siparisNo;
                    } catch (const DbError &e) {
                        failure = e.message().toStdString();
                        placed = -1;
                    }
                });
                // Started while the writer is still running, so the 10 s limit below includes the
                // time to place the order.
                QElapsedTimer limit;
                limit.start();
                // The event loop keeps running during the write, so a notification that arrives
                // early is handled and no time is lost.
                while (placed == 0)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
                // Joined before failure and committed are read.
                writer.join();
                if (placed < 0) {
                    out() << "  the order failed: " << QString::fromStdString(failure) << Qt::endl;
                    return 1;
                }
                while (!shows(page.rows(), placed) && limit.elapsed() < 10000)
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
                if (!shows(page.rows(), placed)) {
                    out() << "  order " << placed << " did not arrive within 10 s" << Qt::endl;
                    return 1;
                }
                // Measured to the moment the order is visible, so the figure includes the
                // notification, the page's coalescing delay and its queue read.
                refresh << std::chrono::duration<double, std::milli>(Clock::now() - committed).count();
            }
            out() << "  commit to queue refresh (" << lines << "-line orders, coalescing delay "
                  << ApprovalQueuePage::NotifyDelayMs << " ms included):  median "
                  << QString::number(percentile(refresh, 0.5), 'f', 1) << " ms   p95 "
                  << QString::number(percentile(refresh, 0.95), 'f', 1) << " ms   max "
                  << QString::number(percentile(refresh, 1.0), 'f', 1) << " ms   (" << refresh.size() << " orders)"
                  << Qt::endl;
        }
    } catch (const DbError &e) {
        out() << "error: " << e.message() << Qt::endl;
        return 1;
    }
    return 0;
}
