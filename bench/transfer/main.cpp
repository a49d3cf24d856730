// Transfer benchmark on a demo store:
//
//  1. The transfer of one order request of `lines` lines into the ERP
//     (claim, sign-in, number, document, mark), `rounds` times; the order
//     request is written before each round, outside the timing.  Median and
//     95th percentile.
//  2. "Netsis'e Aktar ve Yazdır" of `bulk` waiting order requests of 10 lines
//     each, one after the other as the bulk transfer runs them (printing left
//     out): orders per second.
//
//   bench_transfer [--sqlite PATH] [--pg-port PORT [--pg-host H] [--pg-user U]
//                  [--pg-database NAME]] [--products N] [--lines N] [--rounds N]
//                  [--bulk N]
//
// Run PostgreSQL with fsync and synchronous_commit on, as in production.

#include "data/Database.h"
#include "data/DbError.h"
#include "lookup/TurkishFold.h"
#include "netsis/NetsisError.h"
#include "orders/OrderTransfer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>

#include "../BenchStores.h"

namespace {

using namespace BenchTools;

struct Material
{
    QString customer;
    QStringList products;
};

// A customer the ERP knows with a trade condition, and priced products.
Material material(Database &db, int products)
{
    Material m;
    m.customer = db.scalar(QStringLiteral("SELECT c.cari_kod FROM TB_CARISABIT c JOIN TBLCASABIT e ON e.CARI_KOD = c.cari_kod "
                                          "WHERE c.KOSUL_KODU IS NOT NULL ORDER BY c.cari_kod LIMIT 1"))
                     .toString();
    const RowSet rows = db.query(QStringLiteral("SELECT STOK_KODU FROM TBLSTSABIT WHERE LISTE_FIAT > 0 "
                                                "ORDER BY STOK_KODU LIMIT :n"),
                                 {{QStringLiteral("n"), products}});
    for (int r = 0; r < rows.rowCount(); ++r)
        m.products << rows.value(r, 0).toString();
    return m;
}

// A waiting order request of `lines` lines, in one transaction.
qint64 writeOrder(Database &db, const Material &m, int lines, int offset)
{
    Database::Transaction tx(db);
    const qint64 no = db.scalar(QStringLiteral("INSERT INTO TB_SIPARIS (cari_kodu, kayit_carikodu, siparis_not, SEVKTIPI, "
                                               "SEVKFIRMA, SUBE_KODU, DEPO_KODU) VALUES (:c, :c, 'Ölçüm siparişi', 'BVAR', "
                                               "'KARGO', 0, 1) RETURNING siparis_no"),
                                {{QStringLiteral("c"), m.customer}})
                         .toLongLong();
    Database::Statement line(db, QStringLiteral("INSERT INTO tb_siparisdetay (siparis_no, SIRA, cari_kodu, stok_kodu, "
                                                "miktar, brutfiyat, isk1, isk2, kdv_orani, netfiyat, nettoplam, DEPO_KODU) "
                                                "VALUES (?, ?, ?, ?, 3, 100, 10, 5, 20, 85.5, 256.5, 1)"));
    for (int i = 0; i < lines; ++i)
        line.exec({no, i + 1, m.customer, m.products.at((offset + i) % m.products.size())});
    tx.commit();
    return no;
}

OrderTransfer::Context context(Database &db)
{
    OrderTransfer::Context c;
    c.app = &db;
    c.companyStore = [&db]() -> Database & { return db; };
    c.login = {QString(), QStringLiteral("NETSIS"), QStringLiteral("netsis")};
    c.userCode = QStringLiteral("D01");
    return c;
}

void singleTransfers(Database &db, const QString &label, int lines, int rounds)
{
    out() << label << Qt::endl;
    const Material m = material(db, 400);
    if (m.customer.isEmpty() || m.products.isEmpty()) {
        out() << "  no customer or products in the store" << Qt::endl;
        return;
    }
    OrderTransfer transfer(context(db));
    QList<double> ms;
    for (int r = 0; r < rounds; ++r) {
        TransferRequest request;
        request.siparisNo = writeOrder(db, m, lines, r * 7);
        request.nextNumberOfSeries = true;
        request.series = QStringLiteral("Z");
        request.date = QDate::currentDate();
        QElapsedTimer t;
        t.start();
        const TransferResult result = transfer.transfer(request);
        ms << msSince(t);
        if (!result.ok()) {
            out() << "  transfer failed: " << result.message << Qt::endl;
            return;
        }
    }
    out() << "  transfer of one order of " << lines << " lines   median "
          << QString::number(percentile(ms, 0.5), 'f', 2) << " ms   p95 " << QString::number(percentile(ms, 0.95), 'f', 2)
          << " ms   (" << ms.size() << " runs)" << Qt::endl;
}

void bulkTransfer(Database &db, int orders)
{
    const Material m = material(db, 400);
    if (m.customer.isEmpty())
        return;
    QList<qint64> numbers;
    for (int i = 0; i < orders; ++i)
        numbers << writeOrder(db, m, 10, i * 3);
    OrderTransfer transfer(context(db));
    QElapsedTimer t;
    t.start();
    const OrderTransfer::BulkResult result = transfer.transferMany(numbers, QStringLiteral("Y"), QDate::currentDate());
    const double seconds = msSince(t) / 1000.0;
    if (result.failure)
        out() << "  bulk stopped at " << result.failedOrder << ": " << result.failure->message << Qt::endl;
    out() << "  bulk transfer of " << result.transferred.size() << " orders of 10 lines   "
          << QString::number(seconds, 'f', 2) << " s   " << QString::number(result.transferred.size() / seconds, 'f', 1)
          << " orders/s" << Qt::endl;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    BenchStores stores(parser, QStringLiteral("dernova_bench_transfer"), QStringLiteral("20000"));
    const QCommandLineOption linesOption(QStringLiteral("lines"), QStringLiteral("lines of the timed order"),
                                         QStringLiteral("n"), QStringLiteral("100"));
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("orders timed"), QStringLiteral("n"),
                                          QStringLiteral("30"));
    const QCommandLineOption bulkOption(QStringLiteral("bulk"), QStringLiteral("orders of the bulk transfer"),
                                        QStringLiteral("n"), QStringLiteral("200"));
    parser.addOptions({linesOption, roundsOption, bulkOption});
    parser.process(app);
    TurkishFold::install();

    try {
        if (!stores.open())
            return 1;
        for (BenchStores::Store &store : stores.stores()) {
            singleTransfers(*store.db, store.label, parser.value(linesOption).toInt(), parser.value(roundsOption).toInt());
            bulkTransfer(*store.db, parser.value(bulkOption).toInt());
        }
    } catch (const std::exception &e) {
        out() << "failed: " << e.what() << Qt::endl;
        return 1;
    }
    return 0;
}
