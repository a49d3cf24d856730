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
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>
#include <cmath>

#include "../BenchTools.h"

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
    const QCommandLineOption sqlite(QStringLiteral("sqlite"), QStringLiteral("SQLite store"), QStringLiteral("path"));
    const QCommandLineOption pgPort(QStringLiteral("pg-port"), QStringLiteral("PostgreSQL port"), QStringLiteral("port"));
    const QCommandLineOption pgHost(QStringLiteral("pg-host"), QStringLiteral("PostgreSQL host"), QStringLiteral("host"),
                                    QStringLiteral("127.0.0.1"));
    const QCommandLineOption pgUser(QStringLiteral("pg-user"), QStringLiteral("PostgreSQL user"), QStringLiteral("user"),
                                    QStringLiteral("dernova"));
    const QCommandLineOption pgDatabase(QStringLiteral("pg-database"), QStringLiteral("PostgreSQL database"),
                                        QStringLiteral("name"), QStringLiteral("dernova_bench_basket"));
    const QCommandLineOption productsOption(QStringLiteral("products"), QStringLiteral("demo products"),
                                            QStringLiteral("n"), QStringLiteral("100000"));
    const QCommandLineOption linesOption(QStringLiteral("lines"), QStringLiteral("basket lines"), QStringLiteral("n"),
                                         QStringLiteral("100"));
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("ap_Sepet calls"), QStringLiteral("n"),
                                          QStringLiteral("50"));
    parser.addOptions({sqlite, pgPort, pgHost, pgUser, pgDatabase, productsOption, linesOption, roundsOption});
    parser.process(app);
    TurkishFold::install();
    const QString products = parser.value(productsOption);
    const int lines = parser.value(linesOption).toInt();
    const int rounds = parser.value(roundsOption).toInt();

    try {
        if (parser.isSet(sqlite)) {
            const QString path = parser.value(sqlite);
            if (!QFileInfo::exists(path)
                && !runAdmin({QStringLiteral("create"), QStringLiteral("--sqlite"), path, QStringLiteral("--demo"),
                              QStringLiteral("--products"), products}))
                return 1;
            ConnectionSettings s;
            s.backend = Backend::Sqlite;
            s.database = path;
            Database db;
            db.open(s);
            run(db, QStringLiteral("SQLite ") + path, lines, rounds);
        }
        if (parser.isSet(pgPort)) {
            ConnectionSettings s;
            s.backend = Backend::Postgres;
            s.host = parser.value(pgHost);
            s.port = parser.value(pgPort).toInt();
            s.userName = parser.value(pgUser);
            s.database = parser.value(pgDatabase);
            Database db;
            try {
                db.open(s);
            } catch (const DbError &) {
                if (!runAdmin({QStringLiteral("create"), QStringLiteral("--pg-host"), s.host, QStringLiteral("--pg-port"),
                               QString::number(s.port), QStringLiteral("--pg-user"), s.userName, QStringLiteral("--pg-database"),
                               s.database, QStringLiteral("--demo"), QStringLiteral("--products"), products}))
                    return 1;
                db.open(s);
            }
            const QString durability = db.scalar(QStringLiteral("SELECT current_setting('fsync') || '/' || "
                                                                "current_setting('synchronous_commit')"))
                                           .toString();
            run(db, QStringLiteral("PostgreSQL ") + s.database + QStringLiteral(" (fsync/synchronous_commit ")
                        + durability + u')',
                lines, rounds);
        }
    } catch (const std::exception &e) {
        out() << "failed: " << e.what() << Qt::endl;
        return 1;
    }
    return 0;
}
