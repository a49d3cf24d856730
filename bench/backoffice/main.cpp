// Back-office benchmark on a demo store:
//
//  1. The open order lines of one customer with 2,000 open lines, as the
//     order closing and the merging list them (target <= 100 ms).
//  2. The brand closing list with 300,000 open customer order lines in the
//     store (target <= 1 s on PostgreSQL, <= 2 s on SQLite).
//  3. A delivery note from 300 chosen open lines, through the merging as
//     "İrsaliye Oluştur" runs it (target <= 300 ms on SQLite, <= 600 ms on
//     PostgreSQL with fsync on).
//
// The open lines are written once per store (orders of 10 lines, numbers
// beginning "BNC"); a later run reuses them and writes only what the notes
// of an earlier run delivered.
//
//   bench_backoffice [--sqlite PATH] [--pg-port PORT [--pg-host H] [--pg-user U]
//                    [--pg-database NAME]] [--products N] [--rounds N]
//
// Run PostgreSQL with fsync and synchronous_commit on, as in production.

#include "data/Database.h"
#include "data/DbError.h"
#include "lookup/TurkishFold.h"
#include "netsis/NetsisError.h"
#include "orders/DeliveryNoteMerge.h"
#include "orders/OpenOrderLines.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>

#include "../BenchStores.h"

namespace {

using namespace BenchTools;

// Written once per store: AllLines - CustomerLines lines spread over other customers plus
// CustomerLines for the listed customer, i.e. 298,000 + 2,000.
constexpr int AllLines = 300000;
constexpr int CustomerLines = 2000;
// prepare() writes NoteLines * rounds new lines for the delivered customer, so every round finds
// enough for a full note.
constexpr int NoteLines = 300;
// Line i belongs to order i / LinesPerOrder, so 2,000 lines make 200 orders.
constexpr int LinesPerOrder = 10;

// Chosen by prepare() and read by both timing steps.
struct Material
{
    QString listed;    // the customer with 2,000 open lines
    QString delivered; // the customer the notes are for
    QString brand;     // the brand of the most lines
};

// Writes `lines` open lines for `customer` (when empty: spread over the
// store's customers after `after`) in orders numbered prefix + n, of products
// taken in turn from the first 2,000 priced ones.
void writeLines(Database &db, const QString &prefix, const QString &customer, int lines, int quantity,
                const QString &after = {})
{
    Database::Transaction tx(db);
    // The two temporary tables number products and customers from 0, so the set-based inserts
    // below can pick one by the modulo of a row counter.
    db.executeScript(QStringLiteral("CREATE TEMPORARY TABLE bench_stok (i INTEGER PRIMARY KEY, kod VARCHAR(35)); "
                                    "CREATE TEMPORARY TABLE bench_cari (i INTEGER PRIMARY KEY, kod VARCHAR(35))"));
    const RowSet products = db.query(QStringLiteral("SELECT STOK_KODU FROM TBLSTSABIT WHERE LISTE_FIAT > 0 "
                                                    "ORDER BY STOK_KODU LIMIT 2000"));
    Database::Statement product(db, QStringLiteral("INSERT INTO bench_stok (i, kod) VALUES (?, ?)"));
    for (int r = 0; r < products.rowCount(); ++r)
        product.exec({r, products.value(r, 0)});
    // With a customer given, only that row. Otherwise every code sorting after `after`; passing
    // the delivered customer keeps the bulk lines off it and off the listed customer, whose code
    // sorts before it.
    const RowSet customers = customer.isEmpty()
        ? db.query(QStringLiteral("SELECT CARI_KOD FROM TBLCASABIT WHERE CARI_KOD > :after ORDER BY CARI_KOD"),
                   {{QStringLiteral("after"), after}})
        : db.query(QStringLiteral("SELECT CARI_KOD FROM TBLCASABIT WHERE CARI_KOD = :c"), {{QStringLiteral("c"), customer}});
    Database::Statement account(db, QStringLiteral("INSERT INTO bench_cari (i, kod) VALUES (?, ?)"));
    for (int r = 0; r < customers.rowCount(); ++r)
        account.exec({r, customers.value(r, 0)});
    // lines / LinesPerOrder rounds down, e.g. 298,000 / 10 = 29,800 orders. The line insert uses
    // the same division, so each line's FISNO matches a header whenever lines is a multiple of 10,
    // as all callers' counts are.
    const QVariantMap counts{{QStringLiteral("orders"), lines / LinesPerOrder},
                             {QStringLiteral("lines"), lines},
                             {QStringLiteral("p"), prefix},
                             {QStringLiteral("np"), products.rowCount()},
                             {QStringLiteral("nc"), customers.rowCount()},
                             {QStringLiteral("per"), LinesPerOrder},
                             {QStringLiteral("q"), quantity}};
    // Order headers: a recursive counter from 0 to orders - 1, customers round-robin by i % nc,
    // numbers made of the prefix plus i, e.g. BNCL0 to BNCL199.
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < :orders) "
                           "INSERT INTO TBLSIPAMAS (FATIRS_NO, FTIRSIP, CARI_KODU, TARIH, TIPI, SUBE_KODU, ACIKLAMA) "
                           "SELECT :p || CAST(n.i AS VARCHAR(12)), '6', c.kod, '2026-11-01', 0, 0, NULL "
                           "FROM n JOIN bench_cari c ON c.i = n.i % :nc"),
            counts);
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < :lines) "
                           "INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_ACIKLAMA, STHAR_CARIKOD, "
                           "STHAR_TARIH, STHAR_GCMIK, STHAR_GCMIK2, FIRMA_DOVTUT, STHAR_HTUR, STHAR_GCKOD, SUBE_KODU, "
                           "STRA_SIPKONT, STHAR_BF, STHAR_NF, DEPO_KODU) "
                           "SELECT s.kod, :p || CAST(n.i / :per AS VARCHAR(12)), '6', c.kod, c.kod, '2026-11-01', :q, :q, "
                           "0, 'H', 'C', 0, n.i % :per + 1, 100, 80, 1 "
                           "FROM n JOIN bench_stok s ON s.i = n.i % :np JOIN bench_cari c ON c.i = (n.i / :per) % :nc"),
            counts);
    // Dropped before the commit because the CREATE above has no IF NOT EXISTS; the next call could
    // not create the tables again otherwise.
    db.executeScript(QStringLiteral("DROP TABLE bench_stok; DROP TABLE bench_cari"));
    tx.commit();
}

// The first two customer codes become listed and delivered. The bulk lines are written only when
// no BNC line exists yet; note lines, stock balances, brand and statistics are refreshed on every
// run.
Material prepare(Database &db, int rounds)
{
    Material m;
    const RowSet customers = db.query(QStringLiteral("SELECT CARI_KOD FROM TBLCASABIT ORDER BY CARI_KOD LIMIT 2"));
    m.listed = customers.value(0, 0).toString();
    m.delivered = customers.value(1, 0).toString();
    // Any order number starting with BNC counts, so bulk lines from an earlier run are reused.
    const int open = db.scalar(QStringLiteral("SELECT COUNT(*) FROM TBLSIPATRA WHERE FISNO LIKE 'BNC%'")).toInt();
    if (open == 0) {
        QElapsedTimer t;
        t.start();
        writeLines(db, QStringLiteral("BNCA"), {}, AllLines - CustomerLines, 5, m.delivered);
        writeLines(db, QStringLiteral("BNCL"), m.listed, CustomerLines, 5);
        out() << "  wrote " << AllLines << " open order lines in " << QString::number(msSince(t) / 1000, 'f', 1) << " s"
              << Qt::endl;
    }
    // The notes' lines: new ones for every run.
    const QString prefix = QStringLiteral("BNCN%1_").arg(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TBLSIPAMAS "
                                                                                  "WHERE FATIRS_NO LIKE 'BNCN%'"))
                                                         .toInt());
    // The prefix carries the count of earlier note orders, e.g. 60 BNCN headers give BNCN60_, so
    // this run's order numbers start a new series.
    writeLines(db, prefix, m.delivered, NoteLines * rounds, 2);
    // Existing depot 1 rows are raised first. The INSERT then adds only the products that lack
    // one, so each product ends with exactly one such balance.
    db.exec(QStringLiteral("UPDATE TBLSTOKDEPO SET BAKIYE = 1000000 WHERE DEPO_KODU = 1"));
    db.exec(QStringLiteral("INSERT INTO TBLSTOKDEPO (STOK_KODU, DEPO_KODU, BAKIYE) SELECT s.STOK_KODU, 1, 1000000 "
                           "FROM TBLSTSABIT s WHERE NOT EXISTS (SELECT 1 FROM TBLSTOKDEPO d "
                           "WHERE d.STOK_KODU = s.STOK_KODU AND d.DEPO_KODU = 1)"));
    // The brand with the most bulk (BNCA) lines, with ties broken by brand name.
    m.brand = db.scalar(QStringLiteral("SELECT s.MARKA FROM TBLSIPATRA t JOIN TBLSTSABIT s ON s.STOK_KODU = t.STOK_KODU "
                                       "WHERE t.FISNO LIKE 'BNCA%' AND s.MARKA IS NOT NULL GROUP BY s.MARKA "
                                       "ORDER BY COUNT(*) DESC, s.MARKA LIMIT 1"))
                  .toString();
    // Statistics are refreshed after the writes, so the timed queries are planned on the current
    // row counts.
    db.executeScript(QStringLiteral("ANALYZE"));
    return m;
}

// Each round times both lists back to back by restarting one timer. The printed row counts come
// from the last round. The total of open lines is counted after the timing, outside any measure.
void timeLists(Database &db, const Material &m, int rounds)
{
    QList<double> customer, brand;
    int customerRows = 0, brandRows = 0;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        customerRows = OpenOrderLines::byCustomer(db, 0, m.listed, OpenOrderLines::Order::NewestFirst).rowCount();
        customer << msSince(t);
        t.start();
        brandRows = OpenOrderLines::byBrand(db, 0, m.brand, OpenOrderLines::Order::ByDocument).rowCount();
        brand << msSince(t);
    }
    out() << "  open lines of one customer (" << customerRows << " rows)   median "
          << QString::number(percentile(customer, 0.5), 'f', 1) << " ms   p95 "
          << QString::number(percentile(customer, 0.95), 'f', 1) << " ms" << Qt::endl;
    out() << "  brand closing list, brand " << m.brand << " (" << brandRows << " rows of "
          << db.scalar(QStringLiteral("SELECT COUNT(*) FROM TBLSIPATRA WHERE STHAR_HTUR = 'H' AND STHAR_GCKOD = 'C'")).toInt()
          << " open lines)   median " << QString::number(percentile(brand, 0.5), 'f', 1) << " ms   p95 "
          << QString::number(percentile(brand, 0.95), 'f', 1) << " ms" << Qt::endl;
}

// The desk uses this one store both as app and as company store. In each round the open lines are
// listed again outside the timer, and only create() is timed.
void timeNotes(Database &db, const Material &m, int rounds)
{
    ErpDesk desk;
    desk.app = &db;
    desk.companyStore = [&db]() -> Database & { return db; };
    desk.login = {QString(), QStringLiteral("NETSIS"), QStringLiteral("netsis")};
    desk.userCode = QStringLiteral("D01");
    desk.salesmanCode = QStringLiteral("D01");
    QList<double> ms;
    for (int r = 0; r < rounds; ++r) {
        const RowSet open = OpenOrderLines::byCustomer(db, 0, m.delivered, OpenOrderLines::Order::NewestFirst);
        DeliveryNoteMerge::Request request;
        request.nextNumberOfSeries = true;
        request.series = QStringLiteral("B");
        request.date = QDate::currentDate();
        request.cariKod = m.delivered;
        // Same columns as the listing; the first NoteLines rows in NewestFirst order, or fewer
        // when the customer has fewer open lines.
        request.rows = RowSet(open.columns());
        for (int i = 0; i < NoteLines && i < open.rowCount(); ++i)
            request.rows.addRow(open.row(i));
        QElapsedTimer t;
        t.start();
        const DeliveryNoteMerge::Result result = DeliveryNoteMerge(desk).create(request);
        ms << msSince(t);
        // A failure or a short note ends this measure without printing its timings.
        if (!result.ok()) {
            out() << "  delivery note failed: " << result.message << Qt::endl;
            return;
        }
        if (result.lines != NoteLines) {
            out() << "  delivery note of " << result.lines << " lines only" << Qt::endl;
            return;
        }
    }
    out() << "  delivery note of " << NoteLines << " lines   median " << QString::number(percentile(ms, 0.5), 'f', 1)
          << " ms   p95 " << QString::number(percentile(ms, 0.95), 'f', 1) << " ms   (" << ms.size() << " notes)"
          << Qt::endl;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    // This program's defaults: database dernova_bench_backoffice and 20000 products for a new
    // store.
    BenchStores stores(parser, QStringLiteral("dernova_bench_backoffice"), QStringLiteral("20000"));
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("timed runs of each measure"),
                                          QStringLiteral("n"), QStringLiteral("10"));
    parser.addOption(roundsOption);
    parser.process(app);
    TurkishFold::install();
    // qMax keeps at least one round, so 0 or a non-numeric value, which toInt() turns into 0,
    // still runs each measure once.
    const int rounds = qMax(1, parser.value(roundsOption).toInt());
    try {
        // false means a store could not be created; the message has already been printed.
        if (!stores.open())
            return 1;
        for (BenchStores::Store &store : stores.stores()) {
            out() << store.label << Qt::endl;
            const Material m = prepare(*store.db, rounds);
            timeLists(*store.db, m, rounds);
            timeNotes(*store.db, m, rounds);
        }
    } catch (const DbError &e) {
        out() << "store error: " << e.message() << Qt::endl;
        return 1;
    } catch (const NetsisError &e) {
        out() << "ERP error: " << e.message() << Qt::endl;
        return 1;
    }
    return 0;
}
