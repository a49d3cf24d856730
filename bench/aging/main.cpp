// Account and aging benchmark: one customer with many movements (ap_CariHareket,
// ap_GetYaslandirmaRNK)
// and the region list and quick customer list over many customers
// (ap_BolgeYaslandirmaListesi, CustomerLists::hizliCari), on a store of its
// own filled with a fixed seed.
//
//   bench_aging [--sqlite PATH] [--pg-port PORT [--pg-host H] [--pg-user U]
//               [--pg-database NAME]] [--customers N] [--movements N]
//               [--big N] [--rounds N] [--one-customer]
//
// Without --sqlite a temporary file is used.  The store is filled only when it
// holds no customer yet.  Prints the median and the 95th percentile in
// milliseconds.

#include "account/AccountProcedures.h"
#include "aging/AgingProcedures.h"
#include "common/MemoryTuning.h"
#include "data/Database.h"
#include "data/Migrations.h"
#include "lookup/CustomerLists.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <ctime>

#include "../BenchTools.h"

namespace {

using namespace BenchTools;

// A fixed reference day for both the generated dates and the aging queries, so runs on a filled
// store give the same results whatever the clock says.
const QDate Today(2025, 6, 30);

// Migrations run first, so a new file gets its tables. A store with any row in TB_CARISABIT is
// then left as it is, even if the size options differ from the ones that filled it.
void fill(Database &db, int customers, int movements, int big)
{
    Migrations(db).apply();
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_CARISABIT")).toLongLong() > 0)
        return;
    out() << "  filling " << customers << " customers x " << movements << " movements, one with " << big << Qt::endl;
    // The fixed seed makes every fill produce the same codes, dates and amounts.
    QRandomGenerator rng(42);
    // All inserts run inside tx and are committed together at the end.
    Database::Transaction tx(db);
    Database::Statement c(db, QStringLiteral("INSERT INTO TB_CARISABIT (cari_kod, cari_isim, PLASIYER_KODU, GRUBU) "
                                             "VALUES (?, ?, ?, ?)"));
    Database::Statement m(db, QStringLiteral("INSERT INTO TBLCAHAR (CARI_KOD, TARIH, BELGE_NO, VADE_TARIHI, BORC, "
                                             "ALACAK, HAREKET_TURU) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < customers; ++i) {
        // Codes are zero-padded to five digits, e.g. i = 7 gives 120.00007, so customer 0 is
        // 120.00000, the code run() times.
        const QString code = QStringLiteral("120.%1").arg(i, 5, 10, QLatin1Char('0'));
        // Salesman codes cycle over 20 values (P00 to P19) and groups over 7 (G0 to G6).
        c.exec({code, QStringLiteral("CARİ %1").arg(i), QStringLiteral("P%1").arg(i % 20, 2, 10, QLatin1Char('0')),
                QStringLiteral("G%1").arg(i % 7)});
        // Customer 0 gets `big` movements; every other customer gets `movements`.
        const int n = i == 0 ? big : movements;
        for (int k = 0; k < n; ++k) {
            // Dates fall within the 900 days up to Today.
            const QDate date = Today.addDays(-int(rng.bounded(900)));
            // About one row in three takes the credit branch: no due date, the amount in ALACAK
            // and type D. The others get a due date 60 days after the movement, the amount in BORC
            // and type B.
            const bool credit = rng.bounded(3) == 0;
            // bounded(100000) / 100.0 gives 0.00 to 999.99, passed as text with two decimals, e.g.
            // 12345 becomes "123.45".
            const QString amount = QString::number(rng.bounded(100000) / 100.0, 'f', 2);
            m.exec({code, date, QStringLiteral("B%1").arg(k), credit ? QVariant() : QVariant(date.addDays(60)),
                    credit ? QStringLiteral("0") : amount, credit ? amount : QStringLiteral("0"),
                    credit ? QStringLiteral("D") : QStringLiteral("B")});
        }
    }
    tx.commit();
}

// Wall-clock and processor time of each round; on a shared machine the
// processor time (this program and, for SQLite, the store it embeds) is the
// steadier figure.
struct Times
{
    // One entry per round, in milliseconds.
    QList<double> wall;
    QList<double> cpu;
};

// With zero rounds both lists are empty and percentile() makes every figure 0.00.
void report(const QString &what, const Times &t)
{
    out() << "  " << what.leftJustified(40) << " median " << QString::number(percentile(t.wall, 0.5), 'f', 2)
          << " ms   p95 " << QString::number(percentile(t.wall, 0.95), 'f', 2) << " ms   cpu median "
          << QString::number(percentile(t.cpu, 0.5), 'f', 2) << " ms   (" << t.wall.size() << " runs)" << Qt::endl;
}

// std::clock() is read just before the wall timer starts. Its ticks are scaled to milliseconds,
// e.g. 25,000 ticks at 1,000,000 per second give 25 ms.
template<typename F>
Times time(int rounds, F f)
{
    Times times;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        const std::clock_t c = std::clock();
        t.start();
        f();
        times.wall << msSince(t);
        times.cpu << double(std::clock() - c) * 1000.0 / CLOCKS_PER_SEC;
    }
    return times;
}

// Fills when needed, times the two single-customer procedures, and then, only when lists is true,
// times the two lists over all customers. Each timed lambda overwrites `rows`, so every printed
// count comes from the last round of the measure just before it.
void run(Database &db, const QString &label, int customers, int movements, int big, int rounds, bool lists)
{
    out() << label << Qt::endl;
    fill(db, customers, movements, big);
    const QString bigCustomer = QStringLiteral("120.00000");
    int rows = 0;
    report(QStringLiteral("ap_CariHareket (%1 movements)").arg(big), time(rounds, [&] {
               rows = Procedures::ap_CariHareket(db, bigCustomer).rows.rowCount();
           }));
    report(QStringLiteral("ap_GetYaslandirmaRNK (%1 movements)").arg(big), time(rounds, [&] {
               rows = Procedures::ap_GetYaslandirmaRNK(db, bigCustomer, Today).rows.rowCount();
           }));
    out() << "    open documents: " << rows << Qt::endl;
    if (!lists)
        return;
    report(QStringLiteral("ap_BolgeYaslandirmaListesi (all)"), time(rounds, [&] {
               rows = Procedures::ap_BolgeYaslandirmaListesi(db, QString(), {}, Today).rowCount();
           }));
    out() << "    customers: " << rows << Qt::endl;
    // Only today is set; the rest of the query keeps its defaults.
    HizliCariQuery q;
    q.today = Today;
    report(QStringLiteral("quick customer list (all)"),
           time(rounds, [&] { rows = CustomerLists::hizliCari(db, q).rowCount(); }));
}

} // namespace

int main(int argc, char **argv)
{
    tuneMemoryForLargeResults(); // as the program runs
    QCoreApplication app(argc, argv);
    QCommandLineParser p;
    p.addHelpOption();
    p.addOptions({{QStringLiteral("sqlite"), QStringLiteral("SQLite store"), QStringLiteral("path")},
                  {QStringLiteral("pg-port"), QStringLiteral("PostgreSQL port"), QStringLiteral("port")},
                  {QStringLiteral("pg-host"), QStringLiteral("PostgreSQL host"), QStringLiteral("host"),
                   QStringLiteral("127.0.0.1")},
                  {QStringLiteral("pg-user"), QStringLiteral("PostgreSQL user"), QStringLiteral("user"),
                   QStringLiteral("dernova")},
                  {QStringLiteral("pg-database"), QStringLiteral("PostgreSQL database"), QStringLiteral("name"),
                   QStringLiteral("dernova")},
                  {QStringLiteral("customers"), QStringLiteral("customers"), QStringLiteral("n"), QStringLiteral("5000")},
                  {QStringLiteral("movements"), QStringLiteral("movements per customer"), QStringLiteral("n"),
                   QStringLiteral("40")},
                  {QStringLiteral("big"), QStringLiteral("movements of the first customer"), QStringLiteral("n"),
                   QStringLiteral("20000")},
                  {QStringLiteral("rounds"), QStringLiteral("rounds"), QStringLiteral("n"), QStringLiteral("10")},
                  {QStringLiteral("one-customer"), QStringLiteral("time only the customer with many movements")}});
    p.process(app);
    const int customers = p.value(QStringLiteral("customers")).toInt();
    const int movements = p.value(QStringLiteral("movements")).toInt();
    const int big = p.value(QStringLiteral("big")).toInt();
    const int rounds = p.value(QStringLiteral("rounds")).toInt();
    // --one-customer turns off the two list measures.
    const bool lists = !p.isSet(QStringLiteral("one-customer"));

    // When --pg-port is given, only PostgreSQL runs and --sqlite is ignored.
    if (p.isSet(QStringLiteral("pg-port"))) {
        ConnectionSettings s;
        s.backend = Backend::Postgres;
        s.host = p.value(QStringLiteral("pg-host"));
        s.port = p.value(QStringLiteral("pg-port")).toInt();
        s.userName = p.value(QStringLiteral("pg-user"));
        s.database = p.value(QStringLiteral("pg-database"));
        s.commandTimeoutMs = 0;
        Database db;
        db.open(s);
        run(db, QStringLiteral("PostgreSQL ") + s.database, customers, movements, big, rounds, lists);
        return 0;
    }
    // Created in every case, so it exists even when --sqlite gives a path. The directory and the
    // file inside it are removed when dir goes out of scope at the end of main.
    QTemporaryDir dir;
    ConnectionSettings s;
    s.backend = Backend::Sqlite;
    s.database = p.isSet(QStringLiteral("sqlite")) ? p.value(QStringLiteral("sqlite"))
                                                   : dir.filePath(QStringLiteral("aging.db"));
    s.commandTimeoutMs = 0;
    Database db;
    db.open(s, false);
    run(db, QStringLiteral("SQLite ") + s.database, customers, movements, big, rounds, lists);
    return 0;
}
