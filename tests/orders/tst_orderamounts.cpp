// The amounts a customer confirmed, followed through the orders the order
// writer made from the demo store's baskets: the office's line editor takes
// every line it wrote, a recalculation leaves untouched lines as they were,
// and the ERP order carries the request's prices and totals to the kurus.

#include "DemoData.h"
#include "TestStore.h"

#include "common/Money.h"
#include "data/Migrations.h"
#include "netsis/Netsis.h"
#include "orders/OrderDetail.h"
#include "orders/OrderRequest.h"
#include "orders/OrderTransfer.h"

#include <QtTest>

#include <map>
#include <memory>

namespace {

// Reads one scalar through Money::orZero, so erp() and the freight check compare Money values
// rather than raw variants.
Money amount(Database &db, const QString &sql, const QVariantMap &params)
{
    return Money::orZero(db.scalar(sql, params));
}

// Migrations run first so that DemoData has its tables, then the demo is loaded with 600 products;
// every test here calls this on its own store before reading anything.
void loadDemo(Database &db)
{
    Migrations(db).apply();
    DemoData::Options options;
    options.products = 600;
    DemoData(db, options).load();
}

// The header totals of an order request as stored.
struct Header
{
    // In the column order of header()'s SELECT: brut_toplam, iskonto, kdv, genel_toplam.
    Money brut, iskonto, kdv, genel;
    // The defaulted comparison checks all four totals, which is how
    // recalculationKeepsWrittenOrders spots any change.
    bool operator==(const Header &) const = default;
};

Header header(Database &db, qint64 no)
{
    // Reads row 0 of the request with the given siparis_no.
    const RowSet rows = db.query(QStringLiteral("SELECT brut_toplam, iskonto, kdv, genel_toplam FROM TB_SIPARIS "
                                                "WHERE siparis_no = :n"),
                                 {{QStringLiteral("n"), no}});
    return {Money::orZero(rows.value(0, 0)), Money::orZero(rows.value(0, 1)), Money::orZero(rows.value(0, 2)),
            Money::orZero(rows.value(0, 3))};
}

QString describe(const Header &h)
{
    // Used only to build the failure message of recalculationKeepsWrittenOrders.
    return QStringLiteral("brüt %1 isk %2 kdv %3 genel %4")
        .arg(h.brut.toString(), h.iskonto.toString(), h.kdv.toString(), h.genel.toString());
}

// The waiting, unlocked order requests the order writer made (every line has
// the basket row it came from): those the office can change.
QList<qint64> writtenWaitingOrders(Database &db)
{
    // NOT EXISTS drops any order holding a line without SEPET_INCKEYNO, so only orders whose every
    // line came from a basket row remain; onaylanmis 'H' and kilitli 'H' keep the waiting,
    // unlocked ones, and ORDER BY fixes the list order that the transfer result is compared
    // against.
    const RowSet rows = db.query(QStringLiteral(
        "SELECT h.siparis_no FROM TB_SIPARIS h WHERE h.onaylanmis = 'H' AND h.kilitli = 'H' AND NOT EXISTS (SELECT 1 FROM "
        "tb_siparisdetay d WHERE d.siparis_no = h.siparis_no AND d.SEPET_INCKEYNO IS NULL) ORDER BY h.siparis_no"));
    QList<qint64> out;
    for (int r = 0; r < rows.rowCount(); ++r)
        out << rows.value(r, 0).toLongLong();
    return out;
}

} // namespace

class TestOrderAmounts : public QObject
{
    Q_OBJECT

    std::map<QString, std::unique_ptr<TestStore>> m_stores;

private slots:
    void demoOrdersAreThere_data() { TestStore::addBackends(); }
    void demoOrdersAreThere()
    {
        DERNOVA_STORE(store);
        loadDemo(store.db());
        Database &db = store.db();
        const QList<qint64> orders = writtenWaitingOrders(db);
        // At least ten such orders must exist, and the count is printed on failure.
        QVERIFY2(orders.size() >= 10, qPrintable(QString::number(orders.size())));
        // The demo's baskets reach the cases below: special prices (above
        // and below the dealer's net price), pocket discounts, freight.
        QVERIFY(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay WHERE OZELFIYAT > 0")).toInt() > 0);
        QVERIFY(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay WHERE isk6 < 0")).toInt() > 0);
        QVERIFY(db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay WHERE cep_isk > 0")).toInt() > 0);
        // Freight on means NAKLIYE_TUTAR equals TB_AYARLAR's KARGO_TUTAR and is positive; the next
        // check requires that no order with freight off carries an amount.
        QVERIFY(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS WHERE ISNAKLIYE = 1 AND "
                                         "NAKLIYE_TUTAR = (SELECT KARGO_TUTAR FROM TB_AYARLAR) AND NAKLIYE_TUTAR > 0"))
                    .toInt()
                > 0);
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS WHERE ISNAKLIYE = 0 AND NAKLIYE_TUTAR <> 0"))
                     .toInt(),
                 0);

        // The office's grades of the waiting orders spread over the letters.
        QSet<QString> grades;
        // Every order is graded, not only the written waiting ones; the set must hold A and H and
        // at least five distinct letters, listed on failure.
        const RowSet all = db.query(QStringLiteral("SELECT siparis_no FROM TB_SIPARIS"));
        for (int r = 0; r < all.rowCount(); ++r)
            grades.insert(OrderDetail::grade(db, all.value(r, 0).toLongLong()));
        QVERIFY2(grades.contains(QStringLiteral("A")) && grades.contains(QStringLiteral("H")) && grades.size() >= 5,
                 qPrintable(QStringList(grades.values()).join(u',')));
    }

    // The header of every written order is the sum of its lines, so working
    // the totals out again changes nothing.
    void recalculationKeepsWrittenOrders_data() { TestStore::addBackends(); }
    void recalculationKeepsWrittenOrders()
    {
        DERNOVA_STORE(store);
        loadDemo(store.db());
        Database &db = store.db();
        // recalculate works the header out again from the lines; all four totals must equal what
        // the order writer stored.
        for (const qint64 no : writtenWaitingOrders(db)) {
            const Header before = header(db, no);
            OrderDetail::recalculate(db, no);
            QVERIFY2(header(db, no) == before,
                     qPrintable(QStringLiteral("%1: %2 -> %3").arg(no).arg(describe(before), describe(header(db, no)))));
        }
    }

    // Every line the writer wrote can be edited with its rates as written;
    // a quantity change keeps the unit price, moves only that line and the
    // header by exactly the line's difference.
    void editorTakesEveryWrittenLine_data() { TestStore::addBackends(); }
    void editorTakesEveryWrittenLine()
    {
        DERNOVA_STORE(store);
        loadDemo(store.db());
        Database &db = store.db();
        int edited = 0;
        for (const qint64 no : writtenWaitingOrders(db)) {
            // Lines are edited one after another on the same order, so each edit starts from the
            // header the earlier edits left, which is why headerBefore is read afresh for every
            // line.
            const RowSet lines = Procedures::ap_SiparisDetayKalem(db, no);
            for (int r = 0; r < lines.rowCount(); ++r) {
                const qint64 key = lines.value(r, QStringLiteral("inckeyno")).toLongLong();
                // Reads netfiyat, nettoplam and kdvtoplam of the edited line afresh on each call.
                const auto lineTotals = [&db, key] {
                    const RowSet l = db.query(QStringLiteral("SELECT netfiyat, nettoplam, kdvtoplam FROM "
                                                             "tb_siparisdetay WHERE inckeyno = :k"),
                                              {{QStringLiteral("k"), key}});
                    return std::array<Money, 3>{Money::orZero(l.value(0, 0)), Money::orZero(l.value(0, 1)),
                                                Money::orZero(l.value(0, 2))};
                };
                // Snapshots every other line of the order, sorted by key so that the before and
                // after rows line up cell by cell.
                const auto others = [&db, no, key] {
                    return db.query(QStringLiteral("SELECT inckeyno, miktar, netfiyat, nettoplam, kdvtoplam FROM "
                                                   "tb_siparisdetay WHERE siparis_no = :n AND inckeyno <> :k "
                                                   "ORDER BY inckeyno"),
                                    {{QStringLiteral("n"), no}, {QStringLiteral("k"), key}});
                };
                const std::array<Money, 3> before = lineTotals();
                const Header headerBefore = header(db, no);
                const RowSet othersBefore = others();

                OrderDetail::LineChange change;
                change.inckeyno = key;
                // The quantity rises by one while the six rates are copied as stored, so only the
                // quantity differs from what the writer wrote.
                change.miktar = Money::orZero(lines.value(r, QStringLiteral("miktar"))) + Money::fromInteger(1);
                static const char *const rates[] = {"isk1", "isk2", "isk3", "isk4", "isk5", "isk6"};
                for (size_t i = 0; i < 6; ++i)
                    change.isk[i] = Money::orZero(lines.value(r, QString::fromLatin1(rates[i])));
                // A refusal becomes a failure naming the order, the line, the message and isk6,
                // since the demo holds lines with negative isk6.
                try {
                    QVERIFY(OrderDetail::changeLine(db, no, change));
                } catch (const OrderDetail::Refused &e) {
                    QFAIL(qPrintable(QStringLiteral("%1/%2 refused: %3 (isk6 %4)")
                                         .arg(no)
                                         .arg(key)
                                         .arg(e.message(), change.isk[5].toString())));
                }
                ++edited;
                const std::array<Money, 3> after = lineTotals();
                // netfiyat must not move when only the quantity changes.
                QCOMPARE(after[0], before[0]);
                // nettoplam must follow from the kept unit price and the new quantity through
                // Money::mulDiv with divisor 1 and 2 as the last argument.
                QCOMPARE(after[1], Money::mulDiv(after[0], change.miktar, Money::fromInteger(1), 2));
                const RowSet othersAfter = others();
                QCOMPARE(othersAfter.rowCount(), othersBefore.rowCount());
                for (int o = 0; o < othersAfter.rowCount(); ++o)
                    for (int c = 0; c < othersAfter.columnCount(); ++c)
                        QCOMPARE(othersAfter.value(o, c).toString(), othersBefore.value(o, c).toString());
                const Header headerAfter = header(db, no);
                // genel moves by exactly this line's change in kdvtoplam, and kdv by its change in
                // kdvtoplam less nettoplam; e.g. nettoplam 100 to 200 with kdvtoplam 118 to 236
                // moves genel by 118 and kdv by 18.
                QCOMPARE(headerAfter.genel - headerBefore.genel, after[2] - before[2]);
                QCOMPARE(headerAfter.kdv - headerBefore.kdv, (after[2] - after[1]) - (before[2] - before[1]));
            }
        }
        // More than 20 edits shows the loop really reached the demo's lines and did not pass over
        // an empty list.
        QVERIFY(edited > 20);
    }

    // Every waiting order the writer made goes into the ERP with the
    // request's unit prices and totals; with VAT-inclusive prices the ERP's
    // grand total is still the confirmed one.
    void transferCarriesConfirmedAmounts_data()
    {
        QTest::addColumn<QString>("backend");
        // Each backend runs once with kdvDahil off and once with it on.
        QTest::addColumn<bool>("kdvDahil");
        for (const char *backend : {"sqlite", "postgres"}) {
            QTest::addRow("%s prices without VAT", backend) << QString::fromLatin1(backend) << false;
            QTest::addRow("%s prices with VAT", backend) << QString::fromLatin1(backend) << true;
        }
    }
    void transferCarriesConfirmedAmounts()
    {
        QFETCH(bool, kdvDahil);
        DERNOVA_STORE(store);
        loadDemo(store.db());
        Database &db = store.db();
        // The demo's locked orders are opened, so that every order goes.
        db.exec(QStringLiteral("UPDATE TB_SIPARIS SET kilitli = 'H' WHERE onaylanmis = 'H'"));
        // One edited line per order first: what the office changed is
        // confirmed as well.
        const QList<qint64> orders = writtenWaitingOrders(db);
        for (const qint64 no : orders) {
            const RowSet lines = Procedures::ap_SiparisDetayKalem(db, no);
            OrderDetail::LineChange change;
            change.inckeyno = lines.value(0, QStringLiteral("inckeyno")).toLongLong();
            // Doubles the first line's quantity, keeping its six rates.
            change.miktar = Money::orZero(lines.value(0, QStringLiteral("miktar"))) * 2;
            static const char *const rates[] = {"isk1", "isk2", "isk3", "isk4", "isk5", "isk6"};
            for (size_t i = 0; i < 6; ++i)
                change.isk[i] = Money::orZero(lines.value(0, QString::fromLatin1(rates[i])));
            // Even order numbers also get isk2 at 12.3456 %, a rate with four decimals, which the
            // line comparison below then has to find in STHAR_SATISK2.
            if (no % 2 == 0)
                change.isk[1] = Money::fromRaw(123456); // 12.3456 %
            QVERIFY(OrderDetail::changeLine(db, no, change));
        }
        // The app store and the company store are the same database here, so the ERP tables
        // TBLSIPAMAS and TBLSIPATRA are read through db afterwards.
        OrderTransfer::Context context;
        context.app = &db;
        context.companyStore = [&db]() -> Database & { return db; };
        context.login = {QStringLiteral("DERNOVA"), QStringLiteral("NETSIS"), QStringLiteral("netsis")};
        context.userCode = QStringLiteral("D01");
        context.kdvDahil = kdvDahil;
        OrderTransfer transfer(context);
        // result.transferred must equal the list passed in exactly, order included.
        const OrderTransfer::BulkResult result = transfer.transferMany(orders, QStringLiteral("A"), QDate(2026, 12, 14));
        QVERIFY2(!result.failure, qPrintable(result.failure ? result.failure->message : QString()));
        QCOMPARE(result.transferred, orders);

        for (const qint64 no : orders) {
            const QVariantMap key{{QStringLiteral("n"), no}};
            // entegre_no is the document number the transfer left on the request; erpKey uses it
            // to find the ERP header and lines.
            const QString number = db.scalar(QStringLiteral("SELECT entegre_no FROM TB_SIPARIS WHERE siparis_no = :n"),
                                             key)
                                       .toString();
            const QVariantMap erpKey{{QStringLiteral("no"), number}};
            const Header request = header(db, no);
            const auto erp = [&](const char *column) {
                // Only TBLSIPAMAS rows with FTIRSIP '6' and this FATIRS_NO are read.
                return amount(db,
                              QStringLiteral("SELECT %1 FROM TBLSIPAMAS WHERE FTIRSIP = '6' AND FATIRS_NO = :no")
                                  .arg(QLatin1String(column)),
                              erpKey);
            };
            // The grand total must match the request in both price modes.
            QCOMPARE(erp("GENELTOPLAM"), request.genel);
            // The ERP freight amount must equal the request's NAKLIYE_TUTAR.
            QCOMPARE(erp("NAKLIYE_TUTAR"),
                     amount(db, QStringLiteral("SELECT NAKLIYE_TUTAR FROM TB_SIPARIS WHERE siparis_no = :n"), key));
            if (!kdvDahil) {
                QCOMPARE(erp("BRUTTUTAR"), request.brut);
                QCOMPARE(erp("SAT_ISKT"), request.iskonto);
                QCOMPARE(erp("KDV"), request.kdv);
                // Line by line: the unit prices and the first discount as
                // the request has them.
                const RowSet pairs = db.query(
                    QStringLiteral("SELECT d.netfiyat, t.STHAR_NF, d.isk1, t.STHAR_SATISK * 100000, d.isk2, "
                                   "t.STHAR_SATISK2 FROM tb_siparisdetay d JOIN TBLSIPATRA t ON t.FISNO = :no AND "
                                   "t.STHAR_FTIRSIP = '6' AND t.STRA_SIPKONT = d.SIRA WHERE d.siparis_no = :n"),
                    {{QStringLiteral("no"), number}, {QStringLiteral("n"), no}});
                // An empty join would pass the loop vacuously, so at least one pair is required.
                QVERIFY(!pairs.isEmpty());
                // c steps through 0, 2 and 4, comparing each ERP value with its request value.
                for (int r = 0; r < pairs.rowCount(); ++r)
                    for (int c = 0; c < 6; c += 2)
                        QCOMPARE(Money::orZero(pairs.value(r, c + 1)), Money::orZero(pairs.value(r, c)));
            } else {
                // With VAT-inclusive prices only the grand total less VAT is checked against the
                // request.
                QCOMPARE(erp("GENELTOPLAM") - erp("KDV"), request.genel - request.kdv);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestOrderAmounts)
#include "tst_orderamounts.moc"
