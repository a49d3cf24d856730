// Basket benchmark: a customer's basket of 100 lines priced by the real
// ap_Sepet, and the write of one basket line (the insert-or-update of the
// order-line entry), on a demo store.
//
//   bench_basket [--sqlite PATH] [--pg-port PORT [--pg-host H] [--pg-user U]
//                [--pg-database NAME]] [--products N] [--lines N] [--rounds N]
//
// A store that is not there yet is made with "dernova-admin create --demo";
// an existing one is reused.  The basket of the benchmark customer is
// replaced by `lines` products drawn with a fixed seed; every write runs as
// the program runs it (one transaction, committed).  Prints the median and
// the 95th percentile in milliseconds, and the basket's grand total so that
// two stores can be compared.  Run PostgreSQL with fsync and
// synchronous_commit on, as a production server has them, for the writes.

#include "data/Database.h"
#include "data/DbError.h"
#include "lookup/TurkishFold.h"
#include "orders/BasketProcedures.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>
#include <cmath>

#include "../BenchStores.h"

namespace {

using namespace BenchTools;

void report(const QString &what, const QList<double> &ms)
{
    out() << "  " << what.leftJustified(34) << " median " << QString::number(percentile(ms, 0.5), 'f', 2)
          << " ms   p95 " << QString::number(percentile(ms, 0.95), 'f', 2) << " ms   (" << ms.size() << " runs)"
          << Qt::endl;
}

void run(Database &db, const QString &label, int lines, int rounds)
{
    out() << label << Qt::endl;
    const QString customer = db.scalar(QStringLiteral("SELECT MIN(cari_kod) FROM TB_CARISABIT")).toString();
    const RowSet products = db.query(QStringLiteral("SELECT STOK_KODU FROM TBLSTSABIT WHERE LISTE_FIAT > 0 "
                                                    "ORDER BY STOK_KODU LIMIT 5000"));
    if (products.rowCount() < lines) {
        out() << "  not enough products" << Qt::endl;
        return;
    }
    BasketView view;
    view.cariKodu = customer;
    view.tumu = true;
    Procedures::ap_SepetDelete(db, view);

    QRandomGenerator random(20251213);
    QList<double> writes;
    QStringList chosen;
    while (chosen.size() < lines) {
        const QString code = products.value(int(random.bounded(products.rowCount())), 0).toString();
        if (chosen.contains(code))
            continue;
        chosen << code;
        BasketLine line;
        line.cariKodu = customer;
        line.stokKodu = code;
        line.miktar = Money::fromInteger(1 + random.bounded(20));
        line.kayitId = customer;
        if (random.bounded(4) == 0)
            line.cepIsk = Money::fromInteger(random.bounded(6));
        QElapsedTimer t;
        t.start();
        Basket::saveLine(db, line);
        writes << msSince(t);
    }
    // The same lines once more: every write now updates its row.
    for (const QString &code : std::as_const(chosen)) {
        BasketLine line;
        line.cariKodu = customer;
        line.stokKodu = code;
        line.miktar = Money::fromInteger(2);
        line.kayitId = customer;
        QElapsedTimer t;
        t.start();
        Basket::saveLine(db, line);
        writes << msSince(t);
    }
    report(QStringLiteral("basket line write (insert/update)"), writes);

    QList<double> reads;
    BasketResult result;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        result = Procedures::ap_Sepet(db, view);
        reads << msSince(t);
    }
    report(QStringLiteral("ap_Sepet, %1 lines").arg(result.rows.rowCount()), reads);
    out() << "  grand total " << result.totals.genelToplam().toString() << Qt::endl;
    Procedures::ap_SepetDelete(db, view);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    BenchStores stores(parser, QStringLiteral("dernova_bench_basket"), QStringLiteral("100000"));
    const QCommandLineOption linesOption(QStringLiteral("lines"), QStringLiteral("basket lines"), QStringLiteral("n"),
                                         QStringLiteral("100"));
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("ap_Sepet calls"), QStringLiteral("n"),
                                          QStringLiteral("50"));
    parser.addOptions({linesOption, roundsOption});
    parser.process(app);
    TurkishFold::install();
    const int lines = parser.value(linesOption).toInt();
    const int rounds = parser.value(roundsOption).toInt();

    try {
        if (!stores.open())
            return 1;
        for (BenchStores::Store &store : stores.stores())
            run(*store.db, store.label, lines, rounds);
    } catch (const std::exception &e) {
        out() << "failed: " << e.what() << Qt::endl;
        return 1;
    }
    return 0;
}
