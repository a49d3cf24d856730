/*
 * Tests the basket procedures and Basket functions directly on the database, with no widgets. All
 * tests but badLinesAreRefused run on each backend, either from TestStore::addBackends or, for the
 * totals test, from their own sqlite and postgres rows. Each test opens a fresh store, fills it
 * with BasketFixture or SearchFixture, calls ap_Sepet, ap_SepetDelete, ap_SepetDeleteID,
 * Basket::saveLine, setTicks, setRowTick or addOrderBalance, and checks rows, totals and the
 * TB_SEPET and TB_SIPARISBAKIYEISLEM tables. Amounts are compared as Money values rather than
 * text. Further tests cover line validation, two threads writing the same product, the upgrade
 * that drops double basket rows, and a campaign with zero price.
 */
#include "BasketFixture.h"

#include "data/DbError.h"
#include "data/Migrations.h"
#include "search/SearchProcedures.h"
#include "search/StockInfoProcedures.h"

#include <QtTest>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

using namespace BasketFixture;

class TestBasketProcedures : public QObject
{
    Q_OBJECT

    static Money amount(const RowSet &rows, int row, const char *column)
    {
        // A missing or unreadable amount becomes -999, which matches no expected value, so the
        // comparison fails instead of passing as zero.
        return Money::fromVariant(rows.value(row, QLatin1String(column))).value_or(Money::fromInteger(-999));
    }

    static int basketRows(Database &db, const QString &code)
    {
        // Counts only Customer's rows, so the same product in other customers' baskets does not
        // change the count.
        return db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SEPET WHERE cari_kodu = :c AND stok_kodu = :s"),
                         {{QStringLiteral("c"), Customer}, {QStringLiteral("s"), code}})
            .toInt();
    }

private slots:
    // Each _data adds one row per backend, so the test runs once on each.
    void linesArePricedToTheKurus_data() { TestStore::addBackends(); }
    void linesArePricedToTheKurus();
    void pricesAgreeWithTheSearch_data() { TestStore::addBackends(); }
    void pricesAgreeWithTheSearch();
    void totalsCoverTickedRowsOfTheView_data();
    void totalsCoverTickedRowsOfTheView();
    void emptyBasketHasZeroTotals_data() { TestStore::addBackends(); }
    void emptyBasketHasZeroTotals();
    void deleteTouchesOnlyTheView_data() { TestStore::addBackends(); }
    void deleteTouchesOnlyTheView();
    void deleteByKeyStaysInTheCustomersBasket_data() { TestStore::addBackends(); }
    void deleteByKeyStaysInTheCustomersBasket();
    void saveLineKeepsOneRowPerProduct_data() { TestStore::addBackends(); }
    void saveLineKeepsOneRowPerProduct();
    void badLinesAreRefused_data();
    void badLinesAreRefused();
    void orderBalanceGoesInOnce_data() { TestStore::addBackends(); }
    void orderBalanceGoesInOnce();
    void concurrentWritersLeaveOneRow_data() { TestStore::addBackends(); }
    void concurrentWritersLeaveOneRow();
    void upgradeKeepsTheFirstOfDoubleRows_data() { TestStore::addBackends(); }
    void upgradeKeepsTheFirstOfDoubleRows();
    void zeroPriceCampaignIsNoCampaign_data() { TestStore::addBackends(); }
    void zeroPriceCampaignIsNoCampaign();
};

void TestBasketProcedures::linesArePricedToTheKurus()
{
    DERNOVA_STORE(store);
    BasketFixture::fill(store.db());
    const BasketResult result = Procedures::ap_Sepet(store.db(), wholeBasket());
    const RowSet &rows = result.rows;
    QCOMPARE(rows.rowCount(), 3);
    // In the order they were put in.
    QCOMPARE(codes(rows), (QStringList{"0986452041", "OC1234", "ŞK-777"}));

    struct Expected { const char *code, *unit, *unitVat, *total, *totalVat, *list; };
    // Worked, for 0986452041: 3 × 522.5 = 1567.5 net and 1567.5 × 1.2 = 1881 with VAT. For OC1234,
    // 2 × 196.821 = 393.642 is rounded to the kuruş, 393.64, and 393.64 × 1.2 = 472.368 to 472.37.
    const Expected lines[] = {
        {"0986452041", "522.5", "627", "1567.5", "1881", "1000"},
        {"OC1234", "196.821", "236.1852", "393.64", "472.37", "250.5"},
        {"ŞK-777", "70", "84", "700", "840", "80"},
    };
    for (const Expected &e : lines) {
        const int r = rowOfCode(rows, QString::fromUtf8(e.code));
        QVERIFY2(r >= 0, e.code);
        QCOMPARE(amount(rows, r, "NETMALIYET"), m(e.unit));
        QCOMPARE(amount(rows, r, "KDVNETMALIYET"), m(e.unitVat));
        QCOMPARE(amount(rows, r, "NETTOPLAM"), m(e.total));
        QCOMPARE(amount(rows, r, "KDVLINETTOPLAM"), m(e.totalVat));
        QCOMPARE(amount(rows, r, "Liste_fiat"), m(e.list));
    }
    const int b = rowOfCode(rows, QStringLiteral("OC1234"));
    QCOMPARE(amount(rows, b, "ORAN5"), m("3"));
    QCOMPARE(amount(rows, b, "ORAN6"), m("10"));
    QCOMPARE(amount(rows, b, "cep_isk"), m("10"));
    // OC1234 is the line written by salesman P01.
    QCOMPARE(rows.value(b, QStringLiteral("sepet_kayit")).toString(), QStringLiteral("P01"));
    QCOMPARE(rows.value(b, QStringLiteral("muadil")).toInt(), 1); // 0986452041 shares group 7
    QCOMPARE(rows.value(b, QStringLiteral("muadil_kod")).toString(), QStringLiteral("7"));
    QCOMPARE(rows.value(b, QStringLiteral("KAMPANYA")).toInt(), 2);
    QVERIFY(rows.value(b, QStringLiteral("kayit_zamani")).toDateTime().isValid());
    QCOMPARE(rows.value(rowOfCode(rows, QStringLiteral("0986452041")), QStringLiteral("RENK1")).toInt(), 2);
    QCOMPARE(rows.value(rowOfCode(rows, QStringLiteral("0986452041")), QStringLiteral("stok_durum")).toString(),
             QStringLiteral("1VAR"));

    const BasketTotals &t = result.totals;
    // Gross is list price times quantity over the ticked rows: 3 × 1000 + 2 × 250.5 + 10 × 80 =
    // 4301.
    QCOMPARE(t.brutTutar, m("4301"));
    QCOMPARE(t.satirIsk, m("1596.12"));
    QCOMPARE(t.toplamIsk, m("1639.86"));
    QCOMPARE(t.kdv, m("532.23"));
    // Gross 4301 minus total discount 1639.86 gives 2661.14, which is also the sum of the three
    // NETTOPLAM values: 1567.5 + 393.64 + 700.
    QCOMPARE(t.araToplam(), m("2661.14"));
    // 2661.14 + 532.23 VAT; the VAT is the sum of the line VAT, 313.5 + 78.73 + 140.
    QCOMPARE(t.genelToplam(), m("3193.37"));
}

// A line without pocket discount or special price sells at the search
// grid's net price, and the order-line entry reads the same price.
void TestBasketProcedures::pricesAgreeWithTheSearch()
{
    DERNOVA_STORE(store);
    BasketFixture::fill(store.db());
    SearchParameters p;
    p.CARIKOD = Customer;
    p.METIN = QStringLiteral("0986452041");
    const RowSet found = Procedures::ap_Liste(store.db(), p);
    QCOMPARE(found.rowCount(), 1);
    const RowSet basket = Procedures::ap_Sepet(store.db(), wholeBasket()).rows;
    const int r = rowOfCode(basket, QStringLiteral("0986452041"));
    QCOMPARE(amount(basket, r, "NETMALIYET"), amount(found, 0, "netmaliyet"));
    QCOMPARE(amount(basket, r, "KDVNETMALIYET"), amount(found, 0, "KDVNETMALIYET"));
    // The search names its first four rates in lower case and the rest in upper case, while the
    // basket uses upper case for all seven.
    for (int i = 1; i <= 7; ++i)
        QCOMPARE(amount(basket, r, qPrintable(QStringLiteral("ORAN%1").arg(i))),
                 Money::fromVariant(found.value(0, i <= 4 ? QStringLiteral("oran%1").arg(i) : QStringLiteral("ORAN%1").arg(i)))
                     .value());
    // The product facts procedure must give the same net price as the basket and the search.
    const RowSet info = Procedures::ap_StokBilgiGetir(store.db(), QStringLiteral("0986452041"), Customer);
    QCOMPARE(amount(info, 0, "NETMALIYET"), amount(basket, r, "NETMALIYET"));
}

void TestBasketProcedures::totalsCoverTickedRowsOfTheView_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("tumu");
    QTest::addColumn<QString>("plasiyermi");
    QTest::addColumn<QString>("plasiyerKodu");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("grandTotal");
    QTest::addColumn<QString>("grandTotalAfterUntick"); // after unticking every row of the view but A

    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QLatin1String(backend);
        // Per row: the view's grand total, then its total after unticking the view's rows and
        // reticking only 0986452041; e.g. terminal 2 gives 840, then 0, because that product is
        // not in its view.
        QTest::addRow("%s whole basket", backend) << b << true << "H" << "" << 1
                                                  << QStringList{"0986452041", "OC1234", "ŞK-777"} << "3193.37" << "1881";
        QTest::addRow("%s customer terminal 1", backend) << b << false << "H" << "" << 1
                                                         << QStringList{"0986452041"} << "1881" << "1881";
        QTest::addRow("%s customer terminal 2", backend) << b << false << "H" << "" << 2
                                                         << QStringList{"ŞK-777"} << "840" << "0";
        QTest::addRow("%s salesman", backend) << b << false << "E" << "P01" << 1 << QStringList{"OC1234"} << "472.37"
                                              << "0";
    }
}

void TestBasketProcedures::totalsCoverTickedRowsOfTheView()
{
    QFETCH(bool, tumu);
    QFETCH(QString, plasiyermi);
    QFETCH(QString, plasiyerKodu);
    QFETCH(int, terminal);
    QFETCH(QStringList, codes);
    QFETCH(QString, grandTotal);
    QFETCH(QString, grandTotalAfterUntick);
    DERNOVA_STORE(store);
    BasketFixture::fill(store.db());
    BasketView view = wholeBasket();
    view.tumu = tumu;
    view.plasiyermi = plasiyermi;
    view.plasiyerKodu = plasiyerKodu;
    view.terminalNo = terminal;

    BasketResult result = Procedures::ap_Sepet(store.db(), view);
    QCOMPARE(SearchFixture::codes(result.rows), codes);
    QCOMPARE(result.totals.genelToplam(), *Money::parse(grandTotal));

    // Unticking the view's rows leaves the rows of other users as they are.
    QCOMPARE(Basket::setTicks(store.db(), view, false), codes.size());
    const RowSet whole = Procedures::ap_Sepet(store.db(), wholeBasket()).rows;
    const int a = rowOfCode(whole, QStringLiteral("0986452041"));
    // Reticks 0986452041 by key through the whole basket, whichever view the row falls in.
    QCOMPARE(Basket::setRowTick(store.db(), whole.value(a, QStringLiteral("INCKEYNO")).toLongLong(), Customer, true), 1);
    result = Procedures::ap_Sepet(store.db(), view);
    // Unticked rows stay in the view; only the totals leave them out.
    QCOMPARE(result.rows.rowCount(), codes.size());
    QCOMPARE(result.totals.genelToplam(), *Money::parse(grandTotalAfterUntick));
    if (!tumu)
        QCOMPARE(Procedures::ap_Sepet(store.db(), wholeBasket()).totals.genelToplam(),
                 m("3193.37") - *Money::parse(grandTotal) + *Money::parse(grandTotalAfterUntick));
}

void TestBasketProcedures::emptyBasketHasZeroTotals()
{
    DERNOVA_STORE(store);
    SearchFixture::fill(store.db());
    BasketView view = wholeBasket();
    view.cariKodu = UnknownCustomer;
    const BasketResult result = Procedures::ap_Sepet(store.db(), view);
    QVERIFY(result.rows.isEmpty());
    // An empty result still carries its columns.
    QVERIFY(result.rows.hasColumn(QStringLiteral("KDVLINETTOPLAM")));
    QCOMPARE(result.totals.genelToplam(), Money());
    QCOMPARE(result.totals.brutTutar, Money());
    QCOMPARE(Procedures::ap_SepetDelete(store.db(), view), 0);
    QCOMPARE(Basket::setTicks(store.db(), view, false), 0);
}

void TestBasketProcedures::deleteTouchesOnlyTheView()
{
    DERNOVA_STORE(store);
    BasketFixture::fill(store.db());
    BasketView mine = wholeBasket();
    mine.tumu = false;
    mine.terminalNo = 2;
    // Only the terminal 2 row, ŞK-777, goes.
    QCOMPARE(Procedures::ap_SepetDelete(store.db(), mine), 1);
    QCOMPARE(codes(Procedures::ap_Sepet(store.db(), wholeBasket()).rows), (QStringList{"0986452041", "OC1234"}));
    // The other customers' baskets stay.
    QCOMPARE(Procedures::ap_SepetDelete(store.db(), wholeBasket()), 2);
    QCOMPARE(store.db().scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SEPET")).toInt(), 3);
}

void TestBasketProcedures::deleteByKeyStaysInTheCustomersBasket()
{
    DERNOVA_STORE(store);
    BasketFixture::fill(store.db());
    const qint64 foreignKey = store.db()
                                  .scalar(QStringLiteral("SELECT inckeyno FROM TB_SEPET WHERE cari_kodu = :c"),
                                          {{QStringLiteral("c"), OtherCustomer}})
                                  .toLongLong();
    // A key from another customer's basket deletes nothing when Customer's code is given.
    QCOMPARE(Procedures::ap_SepetDeleteID(store.db(), foreignKey, Customer), 0);
    const RowSet rows = Procedures::ap_Sepet(store.db(), wholeBasket()).rows;
    // Row 1 is OC1234, because rows come back in the order they were put in.
    QCOMPARE(Procedures::ap_SepetDeleteID(store.db(), rows.value(1, QStringLiteral("INCKEYNO")).toLongLong(), Customer), 1);
    QCOMPARE(codes(Procedures::ap_Sepet(store.db(), wholeBasket()).rows), (QStringList{"0986452041", "ŞK-777"}));
}

void TestBasketProcedures::saveLineKeepsOneRowPerProduct()
{
    DERNOVA_STORE(store);
    BasketFixture::fill(store.db());
    BasketLine changed = lineA();
    changed.miktar = Money::fromInteger(8);
    changed.plasiyermi = QStringLiteral("E");
    changed.plasiyerKodu = QStringLiteral("P02");
    changed.kayitId = QStringLiteral("P02");
    changed.cepIsk = m("2.5");
    changed.spNot = QStringLiteral("O'Neil \"acil\"");
    changed.ozelFiyat = m("500");
    // Saving a product that is already in the basket changes the existing row instead of adding a
    // second one.
    Basket::saveLine(store.db(), changed);
    QCOMPARE(basketRows(store.db(), QStringLiteral("0986452041")), 1);
    const RowSet row = StockInfo::basketRow(store.db(), QStringLiteral("0986452041"), Customer);
    QCOMPARE(amount(row, 0, "miktar"), m("8"));
    QCOMPARE(amount(row, 0, "cep_isk"), m("2.5"));
    QCOMPARE(amount(row, 0, "OZELFIYAT"), m("500"));
    QCOMPARE(row.value(0, QStringLiteral("kayit_id")).toString(), QStringLiteral("P02"));
    // The quote characters in the note come back exactly as written.
    QCOMPARE(row.value(0, QStringLiteral("sp_not")).toString(), QStringLiteral("O'Neil \"acil\""));
    // The special price decides the line: 8 x 500.
    const RowSet rows = Procedures::ap_Sepet(store.db(), wholeBasket()).rows;
    QCOMPARE(amount(rows, rowOfCode(rows, QStringLiteral("0986452041")), "NETTOPLAM"), m("4000"));
}

void TestBasketProcedures::badLinesAreRefused_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("pocket");
    QTest::addColumn<QString>("special");
    QTest::addColumn<int>("noteLength");
    QTest::addColumn<bool>("ok");
    // The boundaries shown: quantity from 1 to 1000000, pocket discount from 0 to 100, special
    // price not below 0, and a note of at most 35 characters.
    QTest::newRow("fine") << "1" << "0" << "0" << 35 << true;
    QTest::newRow("a million") << "1000000" << "100" << "0" << 0 << true;
    QTest::newRow("zero") << "0" << "0" << "0" << 0 << false;
    QTest::newRow("negative") << "-3" << "0" << "0" << 0 << false;
    QTest::newRow("above a million") << "1000001" << "0" << "0" << 0 << false;
    QTest::newRow("discount above 100") << "1" << "100.01" << "0" << 0 << false;
    QTest::newRow("negative discount") << "1" << "-1" << "0" << 0 << false;
    QTest::newRow("negative special price") << "1" << "0" << "-0.01" << 0 << false;
    QTest::newRow("note too long") << "1" << "0" << "0" << 36 << false;
}

void TestBasketProcedures::badLinesAreRefused()
{
    QFETCH(QString, quantity);
    QFETCH(QString, pocket);
    QFETCH(QString, special);
    QFETCH(int, noteLength);
    QFETCH(bool, ok);
    TestStore store(QStringLiteral("sqlite"));
    SearchFixture::fill(store.db());
    BasketLine l = line(QStringLiteral("X9"), 1, QStringLiteral("H"), QString(), 1);
    l.miktar = *Money::parse(quantity);
    l.cepIsk = *Money::parse(pocket);
    l.ozelFiyat = *Money::parse(special);
    l.spNot = QString(noteLength, u'x');
    // checkLine returns an empty result for an acceptable line.
    QCOMPARE(Basket::checkLine(l).isEmpty(), ok);
    bool thrown = false;
    try {
        // A refused line throws std::invalid_argument and leaves no row behind.
        Basket::saveLine(store.db(), l);
    } catch (const std::invalid_argument &) {
        thrown = true;
    }
    QCOMPARE(thrown, !ok);
    QCOMPARE(basketRows(store.db(), l.stokKodu), ok ? 1 : 0);
}

void TestBasketProcedures::orderBalanceGoesInOnce()
{
    DERNOVA_STORE(store);
    BasketFixture::fill(store.db());
    auto logRows = [&store] {
        return store.db().scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARISBAKIYEISLEM")).toInt();
    };
    // Already in the basket, written by another user: refused, nothing written.
    BasketLine balance = line(QStringLiteral("OC1234"), 4, QStringLiteral("H"), QString(), 3);
    // OC1234 is already in Customer's basket, so nothing is written and its quantity stays at 2.
    QVERIFY(!Basket::addOrderBalance(store.db(), balance, QStringLiteral("S0000042")));
    QCOMPARE(logRows(), 0);
    QCOMPARE(amount(StockInfo::basketRow(store.db(), QStringLiteral("OC1234"), Customer), 0, "miktar"), m("2"));

    balance = line(QStringLiteral("X9"), 4, QStringLiteral("H"), QString(), 3, "7");
    // The special price is set here, yet the stored balance line has neither pocket discount nor
    // special price.
    balance.ozelFiyat = m("1");
    QVERIFY(Basket::addOrderBalance(store.db(), balance, QStringLiteral("S0000042")));
    const RowSet row = StockInfo::basketRow(store.db(), QStringLiteral("X9"), Customer);
    QCOMPARE(amount(row, 0, "miktar"), m("4"));
    QCOMPARE(amount(row, 0, "cep_isk"), Money());
    QCOMPARE(amount(row, 0, "OZELFIYAT"), Money());
    QCOMPARE(row.value(0, QStringLiteral("sp_not")).toString(), QStringLiteral("Sipariş Bakiyeden"));
    const RowSet log = store.db().query(QStringLiteral(
        "SELECT cari_kod, stok_kodu, siparis_no, kalan_miktar, islem, durum, ACIKLAMA, KAYITID, TERMINALNO, islem_tarih "
        "FROM TB_SIPARISBAKIYEISLEM"));
    QCOMPARE(log.rowCount(), 1);
    // Customer, stock code and order number fill the first three columns of the log row.
    QCOMPARE(log.row(0).mid(0, 3), (QVariantList{Customer, QStringLiteral("X9"), QStringLiteral("S0000042")}));
    QCOMPARE(amount(log, 0, "kalan_miktar"), m("4"));
    // Columns 4 to 7 hold the action, status, description and KAYITID, which here is the customer
    // code.
    QCOMPARE(log.row(0).mid(4, 4), (QVariantList{QStringLiteral("IPTAL"), QStringLiteral("A"),
                                                 QStringLiteral("Sepete eklendi."), Customer}));
    // TERMINALNO comes from the line's terminal, 3.
    QCOMPARE(log.value(0, 8).toInt(), 3);
    QCOMPARE(log.value(0, 9).toDate(), QDate::currentDate());
}

// Two terminals writing the same product at the same moment, many times over:
// always one row, holding one of the two quantities; an order balance added
// from both goes in once with one log row.
void TestBasketProcedures::concurrentWritersLeaveOneRow()
{
    DERNOVA_STORE(store);
    SearchFixture::fill(store.db());
    // Each thread opens its own connection from these settings instead of sharing the store's.
    const ConnectionSettings settings = store.settings();
    constexpr int Rounds = 15;
    for (int round = 0; round < Rounds; ++round) {
        // Empties both tables so that each round starts from nothing.
        store.db().exec(QStringLiteral("DELETE FROM TB_SEPET"));
        store.db().exec(QStringLiteral("DELETE FROM TB_SIPARISBAKIYEISLEM"));
        std::atomic<int> ready{0};
        std::atomic<int> added{0};
        QStringList errors;
        std::mutex errorLock;
        auto writer = [&](int quantity, int terminal) {
            try {
                Database db;
                db.open(settings);
                // A spin barrier: each thread waits until both connections are open, so the two
                // writes start as close together as possible.
                ++ready;
                while (ready.load() < 2) {
                }
                BasketLine l = line(QStringLiteral("X9"), quantity, QStringLiteral("H"), QString(), terminal);
                Basket::saveLine(db, l);
                // AB-100 is not in the basket, so both threads race to add the same order balance;
                // exactly one add may succeed.
                l.stokKodu = QStringLiteral("AB-100");
                if (Basket::addOrderBalance(db, l, QStringLiteral("S1")))
                    ++added;
            } catch (const std::exception &e) {
                std::lock_guard<std::mutex> lock(errorLock);
                errors << QString::fromUtf8(e.what());
            }
        };
        std::thread one(writer, 5, 1);
        std::thread two(writer, 7, 2);
        one.join();
        two.join();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
        QCOMPARE(basketRows(store.db(), QStringLiteral("X9")), 1);
        const Money q = amount(StockInfo::basketRow(store.db(), QStringLiteral("X9"), Customer), 0, "miktar");
        // Either thread's quantity may stand, depending on which write came last.
        QVERIFY2(q == Money::fromInteger(5) || q == Money::fromInteger(7), qPrintable(q.toString()));
        QCOMPARE(added.load(), 1);
        QCOMPARE(basketRows(store.db(), QStringLiteral("AB-100")), 1);
        QCOMPARE(store.db().scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARISBAKIYEISLEM")).toInt(), 1);
    }
}

// A store written by an older program may hold a product twice in one
// basket: the upgrade keeps the first row (the one every reader took) and
// from then on the store refuses a second one.
void TestBasketProcedures::upgradeKeepsTheFirstOfDoubleRows()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    // Brings the schema only to step 8, where the table still accepts two rows for one product in
    // one basket.
    Migrations(db).apply(8);
    Database::Statement row(db, QStringLiteral("INSERT INTO TB_SEPET (cari_kodu, stok_kodu, miktar, kayit_id) "
                                               "VALUES (?, ?, ?, ?)"));
    // Customer gets X9 twice, first with quantity 3; the other customer's X9 row must survive.
    row.exec({Customer, QStringLiteral("X9"), 3, Customer});
    row.exec({Customer, QStringLiteral("X9"), 8, QStringLiteral("P01")});
    row.exec({Customer, QStringLiteral("AB-100"), 1, Customer});
    row.exec({OtherCustomer, QStringLiteral("X9"), 5, OtherCustomer});
    // Runs the remaining migrations, which drop the later X9 row of Customer's basket.
    Migrations(db).apply();
    const RowSet rows = db.query(QStringLiteral("SELECT cari_kodu, stok_kodu, miktar, kayit_id FROM TB_SEPET "
                                                "ORDER BY inckeyno"));
    // Left: Customer's first X9 (3, written by Customer), AB-100, and the other customer's X9.
    QCOMPARE(rows.rowCount(), 3);
    QCOMPARE(rows.value(0, 1).toString(), QStringLiteral("X9"));
    QCOMPARE(amount(rows, 0, "miktar"), m("3"));
    QCOMPARE(rows.value(0, 3).toString(), Customer);
    // After the upgrade a second X9 row for Customer raises DbError.
    QVERIFY_THROWS_EXCEPTION(DbError, row.exec({Customer, QStringLiteral("X9"), 1, Customer}));
}

// A net-price campaign without a price is no campaign: the normal net price
// stands in the search, the product facts and the basket.
void TestBasketProcedures::zeroPriceCampaignIsNoCampaign()
{
    DERNOVA_STORE(store);
    BasketFixture::fill(store.db());
    // The campaign price of ŞK-777 set to 0.
    store.db().exec(QStringLiteral("UPDATE TB_STOKSABIT SET KAMPANYA_FIAT = 0 WHERE STOK_KODU = :s"),
                    {{QStringLiteral("s"), QStringLiteral("ŞK-777")}});
    SearchParameters p;
    p.CARIKOD = Customer;
    p.METIN = QStringLiteral("ŞK-777");
    const RowSet found = Procedures::ap_Liste(store.db(), p);
    QCOMPARE(found.rowCount(), 1);
    // Without the campaign, the net price is the normal 72 instead of the campaign's 70.
    QCOMPARE(amount(found, 0, "netmaliyet"), m("72"));
    QCOMPARE(found.value(0, QStringLiteral("KAMPANYA")).toInt(), 0);
    QCOMPARE(amount(Procedures::ap_StokBilgiGetir(store.db(), QStringLiteral("ŞK-777"), Customer), 0, "NETMALIYET"),
             m("72"));
    const RowSet basket = Procedures::ap_Sepet(store.db(), wholeBasket()).rows;
    // 10 × 72 = 720 in the basket.
    QCOMPARE(amount(basket, rowOfCode(basket, QStringLiteral("ŞK-777")), "NETTOPLAM"), m("720"));
    // Nor does the campaign filter find it.
    SearchParameters campaigns;
    campaigns.CARIKOD = Customer;
    campaigns.KMP = true;
    QCOMPARE(SearchFixture::codes(Procedures::ap_Liste(store.db(), campaigns)), QStringList{"OC1234"});
}

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestBasketProcedures)
#include "tst_basketprocedures.moc"
