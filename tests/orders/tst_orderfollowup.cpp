/*
 * Checks the order-tracking procedures in Procedures against the OrderFollowUpFixture data on both
 * sqlite and postgres: order heads and lines by approval state, open balances per customer,
 * salesman and product, salesman delivery notes, and copying a stored order into the basket. Every
 * data function supplies a backend column, either through TestStore::addBackends or by looping
 * over the two names. Each row then checks the column list, the row order and selected values.
 * Tests that only read use DERNOVA_SHARED_STORE with m_stores and the fixture's fill. The three
 * that call ap_SiparisToSepet or insert a row build their own store with DERNOVA_STORE and fill it
 * themselves. Amounts are compared as Money, read through orZero and built by the money helper.
 */
#include "OrderFollowUpFixture.h"

#include "common/Money.h"
#include "orders/BasketProcedures.h"
#include "orders/OrderFollowUp.h"

#include <QtTest>

#include <map>
#include <stdexcept>

using namespace OrderFollowUpFixture;

// Registers the types used as test data columns; addColumn and QFETCH need them known to the
// meta-type system.
Q_DECLARE_METATYPE(CustomerRestrictions)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// Reads one column from every row in row order, so comparing the result also checks how each
// procedure sorts.
QStringList texts(const RowSet &rows, const QString &column)
{
    QStringList out;
    for (int r = 0; r < rows.rowCount(); ++r)
        out << rows.value(r, column).toString();
    return out;
}

Money money(const char *text)
{
    // Dereferences the parse result without a check; it is only given literal dot-decimal amounts
    // such as "522.50".
    return *Money::parse(QString::fromLatin1(text));
}

// Index of the first row whose column text equals value, or -1; callers check for -1 before
// reading that row.
int rowOf(const RowSet &rows, const QString &column, const QString &value)
{
    for (int r = 0; r < rows.rowCount(); ++r) {
        if (rows.value(r, column).toString() == value)
            return r;
    }
    return -1;
}

} // namespace

// The lists of the order tab and of the salesman page, and copying an order
// request into the basket, on both stores.
class TestOrderFollowUp : public QObject
{
    Q_OBJECT

    std::map<QString, std::unique_ptr<TestStore>> m_stores;

private slots:
    void ordersByState_data();
    void ordersByState();
    // Adds only the backend column; the test body fetches no other data.
    void unknownStateIsRefused_data() { TestStore::addBackends(); }
    void unknownStateIsRefused();
    void approvedListCarriesTheTransfer_data() { TestStore::addBackends(); }
    void approvedListCarriesTheTransfer();
    void balancesOfTheDateRange_data();
    void balancesOfTheDateRange();
    void balanceRowValues_data() { TestStore::addBackends(); }
    void balanceRowValues();
    void copyIntoTheBasket_data();
    void copyIntoTheBasket();
    void copyOfAnotherCustomersOrderIsRefused_data() { TestStore::addBackends(); }
    void copyOfAnotherCustomersOrderIsRefused();
    void salesmanBalances_data();
    void salesmanBalances();
    void salesmanDeliveryNotes_data();
    void salesmanDeliveryNotes();
    void stockBalancesFollowTheReader_data();
    void stockBalancesFollowTheReader();
};

void TestOrderFollowUp::ordersByState_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("onay");
    QTest::addColumn<QStringList>("orders");
    QTest::addColumn<QStringList>("lineOrders");
    QTest::addColumn<QStringList>("lineProducts");
    // Each scenario is added once per backend, with the backend in the row title so a failure
    // names its database.
    for (const char *b : {"sqlite", "postgres"}) {
        const QString backend = QString::fromLatin1(b);
        // Waiting and failed requests, newest first; the rejected one in neither list.
        QTest::addRow("unapproved, %s", b) << backend << Customer << "H" << QStringList{"102", "101"}
                                           << QStringList{"102", "101", "101", "101"}
                                           << QStringList{"X9", "0986452041", "OC1234", "GONE-1"};
        // The approved state lists only order 103, whose single line is ŞK-777.
        QTest::addRow("approved, %s", b) << backend << Customer << "E" << QStringList{"103"} << QStringList{"103"}
                                         << QStringList{"ŞK-777"};
        // OtherCustomer's waiting order 105 appears, and none of Customer's orders do.
        QTest::addRow("other customer, %s", b) << backend << OtherCustomer << "H" << QStringList{"105"}
                                               << QStringList{"105"} << QStringList{"KRT-1"};
        // An empty result is still expected to carry the full column list, which ordersByState
        // checks in every row.
        QTest::addRow("nothing approved, %s", b) << backend << OtherCustomer << "E" << QStringList() << QStringList()
                                                 << QStringList();
    }
}

void TestOrderFollowUp::ordersByState()
{
    // Reads from the shared store; nothing in this test writes.
    DERNOVA_SHARED_STORE(m_stores, db, OrderFollowUpFixture::fill);
    QFETCH(QString, customer);
    QFETCH(QString, onay);
    QFETCH(QStringList, orders);
    QFETCH(QStringList, lineOrders);
    QFETCH(QStringList, lineProducts);
    // onay H selects the unapproved heads and E the approved ones, as the data rows show.
    const RowSet heads = Procedures::ap_Siparis(db, customer, onay);
    // Exact column names and order are checked, including the mixed-case AKTARAN and onay_tarih.
    QCOMPARE(heads.columns(), (QStringList{"siparis_no", "tarih", "genel_toplam", "siparis_not", "entegre_no",
                                           "onaylayan", "AKTARAN", "onay_tarih", "siparis_yanit"}));
    QCOMPARE(texts(heads, QStringLiteral("siparis_no")), orders);
    // The lines of each listed order come together: 102's single line first, then 101's three.
    const RowSet lines = Procedures::ap_SiparisDetay(db, customer, onay);
    QCOMPARE(lines.columns(), (QStringList{"siparis_no", "stok_kodu", "stok_adi", "URETICI_KODU", "miktar", "net_fiat",
                                           "nettutar", "kdvnettutar", "KAYIT_ID", "GONDEREN_ID"}));
    QCOMPARE(texts(lines, QStringLiteral("siparis_no")), lineOrders);
    QCOMPARE(texts(lines, QStringLiteral("stok_kodu")), lineProducts);
}

void TestOrderFollowUp::unknownStateIsRefused()
{
    DERNOVA_SHARED_STORE(m_stores, db, OrderFollowUpFixture::fill);
    // A state other than H or E, here S and an empty string, throws std::invalid_argument instead
    // of returning an empty list.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Procedures::ap_Siparis(db, Customer, QStringLiteral("S")));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Procedures::ap_SiparisDetay(db, Customer, QString()));
}

void TestOrderFollowUp::approvedListCarriesTheTransfer()
{
    DERNOVA_SHARED_STORE(m_stores, db, OrderFollowUpFixture::fill);
    const RowSet heads = Procedures::ap_Siparis(db, Customer, QStringLiteral("E"));
    QCOMPARE(heads.rowCount(), 1);
    // Order 103 keeps its time of day as well as its date.
    QCOMPARE(heads.value(0, QStringLiteral("tarih")).toDateTime(), QDateTime(QDate(2025, 5, 20), QTime(9, 0)));
    QCOMPARE(Money::orZero(heads.value(0, QStringLiteral("genel_toplam"))), money("840"));
    // entegre_no carries ErpOrder, the FISNO the balance tests below look for.
    QCOMPARE(heads.value(0, QStringLiteral("entegre_no")).toString(), ErpOrder);
    QCOMPARE(heads.value(0, QStringLiteral("onaylayan")).toString(), QStringLiteral("D01"));
    QCOMPARE(heads.value(0, QStringLiteral("AKTARAN")).toString(), QStringLiteral("D02"));
    QCOMPARE(heads.value(0, QStringLiteral("onay_tarih")).toDateTime(), QDateTime(QDate(2025, 5, 20), QTime(12, 0)));
    QCOMPARE(heads.value(0, QStringLiteral("siparis_yanit")).toString(), QStringLiteral("Yola çıktı"));

    // These line values come from the unapproved list, where 0986452041 belongs to order 101.
    const RowSet lines = Procedures::ap_SiparisDetay(db, Customer, QStringLiteral("H"));
    const int r = rowOf(lines, QStringLiteral("stok_kodu"), QStringLiteral("0986452041"));
    QVERIFY(r >= 0);
    QCOMPARE(lines.value(r, QStringLiteral("URETICI_KODU")).toString(), QStringLiteral("0 986 452 041"));
    QCOMPARE(Money::orZero(lines.value(r, QStringLiteral("miktar"))), money("2"));
    QCOMPARE(Money::orZero(lines.value(r, QStringLiteral("net_fiat"))), money("522.50"));
    // 2 × 522.50 = 1045, and kdvnettutar 1254 is 1045 × 1.20.
    QCOMPARE(Money::orZero(lines.value(r, QStringLiteral("nettutar"))), money("1045"));
    QCOMPARE(Money::orZero(lines.value(r, QStringLiteral("kdvnettutar"))), money("1254"));
    const RowSet sent = Procedures::ap_SiparisDetay(db, Customer, QStringLiteral("E"));
    // For the approved line both KAYIT_ID and GONDEREN_ID read P01.
    QCOMPARE(sent.value(0, QStringLiteral("KAYIT_ID")).toString(), QStringLiteral("P01"));
    QCOMPARE(sent.value(0, QStringLiteral("GONDEREN_ID")).toString(), QStringLiteral("P01"));
}

void TestOrderFollowUp::balancesOfTheDateRange_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QStringList>("orders");
    for (const char *b : {"sqlite", "postgres"}) {
        const QString backend = QString::fromLatin1(b);
        QTest::addRow("last year and this year, %s", b)
            << backend << QDate(2024, 1, 1) << QDate(2025, 12, 31) << QStringList{"S2", ErpOrder};
        // Both ends are inclusive: a range of only 2025-05-20 still finds ErpOrder.
        QTest::addRow("the order's day only, %s", b)
            << backend << QDate(2025, 5, 20) << QDate(2025, 5, 20) << QStringList{ErpOrder};
        // Ending the day before drops it, and no other 2025 line falls in this range.
        QTest::addRow("the day before, %s", b)
            << backend << QDate(2025, 1, 1) << QDate(2025, 5, 19) << QStringList();
        // S7 appears only in the widest range, so it lies outside 2024–2025.
        QTest::addRow("everything, %s", b)
            << backend << QDate(1900, 1, 1) << QDate(2050, 12, 31) << QStringList{"S7", "S2", ErpOrder};
        // A reversed range is not swapped; it returns no rows.
        QTest::addRow("reversed, %s", b) << backend << QDate(2025, 12, 31) << QDate(2024, 1, 1) << QStringList();
    }
}

// Only the customer's own open customer-order lines: not a delivered, 'P',
// left-out or supplier line, nor one already back in the basket.
void TestOrderFollowUp::balancesOfTheDateRange()
{
    DERNOVA_SHARED_STORE(m_stores, db, OrderFollowUpFixture::fill);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QStringList, orders);
    // Only Customer's lines dated between from and to, both inclusive.
    const RowSet rows = Procedures::ap_MSiparisBak(db, Customer, from, to);
    QCOMPARE(rows.columns(), (QStringList{"FISNO", "sthar_tarih", "stok_kodu", "stok_Adi", "URETICI_KODU", "MARKA",
                                          "muadil", "STOK_DURUM", "STOK_BAKIYE", "STHAR_GCMIK", "TESLIMMIK", "KALANMIK",
                                          "NETTUTAR"}));
    QCOMPARE(texts(rows, QStringLiteral("FISNO")), orders);
}

void TestOrderFollowUp::balanceRowValues()
{
    DERNOVA_SHARED_STORE(m_stores, db, OrderFollowUpFixture::fill);
    // The two-year range that holds both ErpOrder and S2.
    const RowSet rows = Procedures::ap_MSiparisBak(db, Customer, QDate(2024, 1, 1), QDate(2025, 12, 31));
    const int r = rowOf(rows, QStringLiteral("FISNO"), ErpOrder);
    QVERIFY(r >= 0);
    QCOMPARE(rows.value(r, QStringLiteral("sthar_tarih")).toDate(), QDate(2025, 5, 20));
    QCOMPARE(rows.value(r, QStringLiteral("stok_kodu")).toString(), QStringLiteral("ŞK-777"));
    QCOMPARE(rows.value(r, QStringLiteral("stok_Adi")).toString(), QStringLiteral("ŞANZIMAN KULAĞI"));
    QCOMPARE(rows.value(r, QStringLiteral("MARKA")).toString(), QStringLiteral("FEBIR"));
    QCOMPARE(Money::orZero(rows.value(r, QStringLiteral("STHAR_GCMIK"))), money("10"));
    QCOMPARE(Money::orZero(rows.value(r, QStringLiteral("TESLIMMIK"))), money("4"));
    // KALANMIK is STHAR_GCMIK less TESLIMMIK: 10 − 4 = 6.
    QCOMPARE(Money::orZero(rows.value(r, QStringLiteral("KALANMIK"))), money("6"));
    // 420 for the 6 remaining units works out at 70 a unit.
    QCOMPARE(Money::orZero(rows.value(r, QStringLiteral("NETTUTAR"))), money("420"));
    // The balance of the main warehouse, as the search shows it.
    QCOMPARE(Money::orZero(rows.value(r, QStringLiteral("STOK_BAKIYE"))), Money());
    // The FISNO list check above already proved S2 is in this range, so s2 is not -1.
    const int s2 = rowOf(rows, QStringLiteral("FISNO"), QStringLiteral("S2"));
    // S2's product is in stock: STOK_DURUM 1VAR with a balance of 50.
    QCOMPARE(rows.value(s2, QStringLiteral("STOK_DURUM")).toString(), QStringLiteral("1VAR"));
    QCOMPARE(Money::orZero(rows.value(s2, QStringLiteral("STOK_BAKIYE"))), money("50"));
    QCOMPARE(Money::orZero(rows.value(s2, QStringLiteral("NETTUTAR"))), money("1567.50"));
}

void TestOrderFollowUp::copyIntoTheBasket_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("plasiyermi");
    QTest::addColumn<QString>("plasiyerKodu");
    QTest::addColumn<int>("terminal");
    QTest::addColumn<QString>("kayitId");
    for (const char *b : {"sqlite", "postgres"}) {
        const QString backend = QString::fromLatin1(b);
        // A customer writes under his own code, with no salesman code, on terminal 1.
        QTest::addRow("by the customer, %s", b) << backend << "H" << QString() << 1 << Customer;
        // A salesman writes as P01 on terminal 2.
        QTest::addRow("by his salesman, %s", b) << backend << "E" << "P01" << 2 << "P01";
    }
}

// Order 101 into a basket that already holds OC1234 x 2 (written by someone
// else): 0986452041 comes in as the caller's row, OC1234 grows to 3 and keeps
// its writer, GONE-1 is named as skipped.  The basket prices the new row as
// every row: rates 45 + 5 of list 1000 give 522.50 for 120.01.001.
void TestOrderFollowUp::copyIntoTheBasket()
{
    // Own store, because the copy writes to TB_SEPET and the OC1234 row below must be the only
    // basket content beforehand.
    DERNOVA_STORE(store);
    Database &db = store.db();
    OrderFollowUpFixture::fill(db);
    QFETCH(QString, plasiyermi);
    QFETCH(QString, plasiyerKodu);
    QFETCH(int, terminal);
    QFETCH(QString, kayitId);
    // OC1234 × 2 written by salesman P09 on terminal 5, to see whether the copy keeps that row's
    // writer.
    BasketLine before;
    before.cariKodu = Customer;
    before.stokKodu = QStringLiteral("OC1234");
    before.miktar = money("2");
    before.plasiyermi = QStringLiteral("E");
    before.plasiyerKodu = QStringLiteral("P09");
    before.terminalNo = 5;
    before.kayitId = QStringLiteral("P09");
    Basket::saveLine(db, before);

    OrderCopyCaller caller;
    caller.cariKodu = Customer;
    caller.plasiyermi = plasiyermi;
    caller.plasiyerKodu = plasiyerKodu;
    caller.terminalNo = terminal;
    caller.kayitId = kayitId;
    // Copies order 101 as the caller.
    const OrderCopyResult result = Procedures::ap_SiparisToSepet(db, 101, caller);
    QCOMPARE(result.status, OrderCopyResult::Copied);
    // lines counts the two products that reached the basket, the new row and the grown one; GONE-1
    // is reported in skipped instead.
    QCOMPARE(result.lines, 2);
    QCOMPARE(result.skipped, QStringList{QStringLiteral("GONE-1")});

    // Sorted by stok_kodu, so row 0 is 0986452041 and row 1 is OC1234. Columns are then read by
    // their position in this select list: 1 miktar, 2 plasiyermi, 3 plasiyer_kodu, 4 terminal_no,
    // 5 kayit_id, 6 cep_isk, 7 OZELFIYAT, 8 sp_onay.
    const RowSet rows = db.query(QStringLiteral("SELECT stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no, "
                                                "kayit_id, cep_isk, OZELFIYAT, sp_onay FROM TB_SEPET WHERE cari_kodu = :c "
                                                "ORDER BY stok_kodu"),
                                 {{QStringLiteral("c"), Customer}});
    QCOMPARE(texts(rows, QStringLiteral("stok_kodu")), (QStringList{"0986452041", "OC1234"}));
    // The new row takes the order's quantity and every identity field of the caller.
    QCOMPARE(Money::orZero(rows.value(0, 1)), money("2"));
    QCOMPARE(rows.value(0, 2).toString(), plasiyermi);
    QCOMPARE(rows.value(0, 3).toString(), plasiyerKodu);
    QCOMPARE(rows.value(0, 4).toInt(), terminal);
    QCOMPARE(rows.value(0, 5).toString(), kayitId);
    // It gets no pocket discount or special price, and sp_onay is 1.
    QCOMPARE(Money::orZero(rows.value(0, 6)), Money());
    QCOMPARE(Money::orZero(rows.value(0, 7)), Money());
    QCOMPARE(rows.value(0, 8).toInt(), 1);
    // OC1234 goes from 2 to 3 and keeps P09 as its kayit_id, not the caller's.
    QCOMPARE(Money::orZero(rows.value(1, 1)), money("3"));
    QCOMPARE(rows.value(1, 5).toString(), QStringLiteral("P09"));

    BasketView view;
    view.cariKodu = Customer;
    // The basket prices the copied row like any other: 1000 less 45 percent is 550, less 5 percent
    // is 522.50, and 2 units make 1045.
    const BasketResult basket = Procedures::ap_Sepet(db, view);
    const int r = rowOf(basket.rows, QStringLiteral("stok_kodu"), QStringLiteral("0986452041"));
    QVERIFY(r >= 0);
    QCOMPARE(Money::orZero(basket.rows.value(r, QStringLiteral("NETMALIYET"))), money("522.50"));
    QCOMPARE(Money::orZero(basket.rows.value(r, QStringLiteral("NETTOPLAM"))), money("1045"));
}

void TestOrderFollowUp::copyOfAnotherCustomersOrderIsRefused()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    OrderFollowUpFixture::fill(db);
    OrderCopyCaller caller;
    caller.cariKodu = Customer;
    caller.kayitId = Customer;
    // Order 105 belongs to OtherCustomer, so it is reported NotFound just like the nonexistent
    // 999.
    QCOMPARE(Procedures::ap_SiparisToSepet(db, 105, caller).status, OrderCopyResult::NotFound);
    QCOMPARE(Procedures::ap_SiparisToSepet(db, 999, caller).status, OrderCopyResult::NotFound);
    // Neither refusal leaves a row in the basket.
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SEPET")).toInt(), 0);
}

void TestOrderFollowUp::salesmanBalances_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("hasSalesman");
    QTest::addColumn<QString>("salesman");
    QTest::addColumn<bool>("hasBranch");
    QTest::addColumn<int>("branch");
    QTest::addColumn<QStringList>("orders");
    for (const char *b : {"sqlite", "postgres"}) {
        const QString backend = QString::fromLatin1(b);
        // The four open orders of P01's customers.
        const QStringList own{ErpOrder, "S2", "S5", "S7"};
        QTest::addRow("P01, every branch, %s", b) << backend << true << "P01" << false << 0 << own;
        // Without a code the scope covers every salesman, which adds P02's S6.
        QTest::addRow("no salesman code: everyone's, %s", b) << backend << false << QString() << false << 0
                                                             << (own + QStringList{"S6"});
        // An empty code gives the same result as no code.
        QTest::addRow("an empty salesman code: everyone's, %s", b) << backend << true << QString() << false << 0
                                                                   << (own + QStringList{"S6"});
        // P02's only order is in branch 1, so branch 0 returns nothing for him.
        QTest::addRow("P02, branch 1, %s", b) << backend << true << "P02" << true << 1 << QStringList{"S6"};
        QTest::addRow("P02, branch 0, %s", b) << backend << true << "P02" << true << 0 << QStringList();
        // P09 has no customers, so the result is empty.
        QTest::addRow("a salesman without customers, %s", b) << backend << true << "P09" << false << 0 << QStringList();
    }
}

void TestOrderFollowUp::salesmanBalances()
{
    DERNOVA_SHARED_STORE(m_stores, db, OrderFollowUpFixture::fill);
    QFETCH(bool, hasSalesman);
    QFETCH(QString, salesman);
    QFETCH(bool, hasBranch);
    QFETCH(int, branch);
    QFETCH(QStringList, orders);
    SalesmanScope scope;
    if (hasSalesman)
        scope.code = salesman;
    // With no branch given, every branch counts.
    const RowSet rows =
        Procedures::ap_PlsSiparisBakiye(db, scope, hasBranch ? std::optional<int>(branch) : std::nullopt);
    QCOMPARE(rows.columns(), (QStringList{"PLASIYER_KODU", "cari_isim", "IL", "ILCE", "fisno", "tarih", "STOK_KODU",
                                          "stok_adi", "URETICI_KODU", "MARKA", "STOK_BAKIYE", "miktar", "TESLIMMIK",
                                          "KALANMIK", "kalantutar"}));
    QCOMPARE(texts(rows, QStringLiteral("fisno")), orders);
    // Field values are checked only when ErpOrder is in the result; the other rows stop after the
    // list check.
    const int r = rowOf(rows, QStringLiteral("fisno"), ErpOrder);
    if (r < 0)
        return;
    QCOMPARE(rows.value(r, QStringLiteral("PLASIYER_KODU")).toString(), QStringLiteral("P01"));
    QCOMPARE(rows.value(r, QStringLiteral("cari_isim")).toString(), QStringLiteral("ŞİŞLİ OTO"));
    QCOMPARE(rows.value(r, QStringLiteral("IL")).toString(), QStringLiteral("İSTANBUL"));
    QCOMPARE(rows.value(r, QStringLiteral("ILCE")).toString(), QStringLiteral("ŞİŞLİ"));
    QCOMPARE(rows.value(r, QStringLiteral("tarih")).toDate(), QDate(2025, 5, 20));
    QCOMPARE(rows.value(r, QStringLiteral("stok_adi")).toString(), QStringLiteral("ŞANZIMAN KULAĞI"));
    QCOMPARE(Money::orZero(rows.value(r, QStringLiteral("miktar"))), money("10"));
    QCOMPARE(Money::orZero(rows.value(r, QStringLiteral("TESLIMMIK"))), money("4"));
    QCOMPARE(Money::orZero(rows.value(r, QStringLiteral("KALANMIK"))), money("6"));
    // kalantutar 420 equals the NETTUTAR that ap_MSiparisBak gives for the same line.
    QCOMPARE(Money::orZero(rows.value(r, QStringLiteral("kalantutar"))), money("420"));
}

void TestOrderFollowUp::salesmanDeliveryNotes_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("hasSalesman");
    QTest::addColumn<QString>("salesman");
    QTest::addColumn<QStringList>("notes");
    for (const char *b : {"sqlite", "postgres"}) {
        const QString backend = QString::fromLatin1(b);
        QTest::addRow("P01, %s", b) << backend << true << "P01" << QStringList{"IRS1"};
        // Without a code, notes come newest first: IRS2 before IRS1.
        QTest::addRow("no salesman code: newest first, %s", b) << backend << false << QString()
                                                               << QStringList{"IRS2", "IRS1"};
        QTest::addRow("an empty salesman code, %s", b) << backend << true << QString() << QStringList{"IRS2", "IRS1"};
        // P09 has no customers, so it has no notes.
        QTest::addRow("P09, %s", b) << backend << true << "P09" << QStringList();
    }
}

void TestOrderFollowUp::salesmanDeliveryNotes()
{
    DERNOVA_SHARED_STORE(m_stores, db, OrderFollowUpFixture::fill);
    QFETCH(bool, hasSalesman);
    QFETCH(QString, salesman);
    QFETCH(QStringList, notes);
    SalesmanScope scope;
    if (hasSalesman)
        scope.code = salesman;
    const RowSet rows = Procedures::ap_PlsIrsaliye(db, scope);
    QCOMPARE(rows.columns(), (QStringList{"TARIH", "FATIRS_NO", "ACIK4", "CARI_KODU", "CARI_ISIM", "ACIKLAMA",
                                          "FATKALEM_ADEDI", "GENELTOPLAM"}));
    QCOMPARE(texts(rows, QStringLiteral("FATIRS_NO")), notes);
    // Field values are checked only when IRS1 is in the result.
    const int r = rowOf(rows, QStringLiteral("FATIRS_NO"), QStringLiteral("IRS1"));
    if (r < 0)
        return;
    QCOMPARE(rows.value(r, QStringLiteral("TARIH")).toDate(), QDate(2025, 5, 22));
    QCOMPARE(rows.value(r, QStringLiteral("ACIK4")).toString(), QStringLiteral("ARAS KARGO"));
    QCOMPARE(rows.value(r, QStringLiteral("CARI_KODU")).toString(), Customer);
    QCOMPARE(rows.value(r, QStringLiteral("CARI_ISIM")).toString(), QStringLiteral("ŞİŞLİ OTO"));
    QCOMPARE(rows.value(r, QStringLiteral("ACIKLAMA")).toString(), QStringLiteral("SVK-1"));
    QCOMPARE(Money::orZero(rows.value(r, QStringLiteral("FATKALEM_ADEDI"))), money("1"));
    // IRS1 holds one line, with a total of 336.
    QCOMPARE(Money::orZero(rows.value(r, QStringLiteral("GENELTOPLAM"))), money("336"));
}

void TestOrderFollowUp::stockBalancesFollowTheReader_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("product");
    QTest::addColumn<std::optional<QString>>("ownCustomer");
    QTest::addColumn<CustomerRestrictions>("customers");
    QTest::addColumn<std::optional<int>>("branch");
    QTest::addColumn<QStringList>("lines"); // FISNO/CARI_KOD/KALANMIK
    // No ownCustomer and no restrictions is the staff reader, who sees every customer's lines.
    const CustomerRestrictions none;
    const CustomerRestrictions p01 = {{QStringLiteral("PLASIYER"), QStringLiteral("P01")}};
    const CustomerRestrictions p02 = {{QStringLiteral("PLASIYER"), QStringLiteral("P02")}};
    const std::optional<QString> staff;
    // Branch 0 is where the S8 line inserted by the test sits.
    const std::optional<int> branch0 = 0;
    for (const char *b : {"sqlite", "postgres"}) {
        const QString backend = QString::fromLatin1(b);
        // Oldest first; the delivered, 'P' and supplier lines never show.
        QTest::addRow("staff, %s", b) << backend << QStringLiteral("ŞK-777") << staff << none << branch0
                                      << QStringList{"S8/120.01.002/2.0000", ErpOrder + "/120.01.001/6.0000"};
        // A PLASIYER restriction limits the lines to that salesman's customers: P01 keeps ErpOrder
        // and P02 keeps S8.
        QTest::addRow("salesman P01, %s", b) << backend << QStringLiteral("ŞK-777") << staff << p01 << branch0
                                             << QStringList{ErpOrder + "/120.01.001/6.0000"};
        QTest::addRow("salesman P02, %s", b) << backend << QStringLiteral("ŞK-777") << staff << p02 << branch0
                                             << QStringList{"S8/120.01.002/2.0000"};
        // A reader whose ownCustomer is OtherCustomer sees only S8.
        QTest::addRow("customer, %s", b) << backend << QStringLiteral("ŞK-777") << std::optional<QString>(OtherCustomer)
                                         << none << branch0 << QStringList{"S8/120.01.002/2.0000"};
        // The code is matched as a whole value, so quotes and OR inside it match no product rather
        // than every line.
        QTest::addRow("code with quotes, %s", b) << backend << QStringLiteral("ŞK-777' OR '1'='1") << staff << none
                                                 << branch0 << QStringList{};
        // OC1234 has only delivered and 'P' lines, so nothing shows.
        QTest::addRow("delivered and 'P' lines, %s", b) << backend << QStringLiteral("OC1234") << staff << none
                                                        << branch0 << QStringList{};
        // MAL-1's S6 line is in branch 1 and shows only when branch 1 is asked for.
        QTest::addRow("branch 1, %s", b) << backend << QStringLiteral("MAL-1") << staff << none
                                         << std::optional<int>(1) << QStringList{"S6/120.01.002/5.0000"};
        QTest::addRow("branch 0 of a branch-1 line, %s", b) << backend << QStringLiteral("MAL-1") << staff << none
                                                            << branch0 << QStringList{};
    }
}

// "Müşteri Sipariş Bakiyeleri": the open customer orders of a product, only of
// the customers the reader may see.
void TestOrderFollowUp::stockBalancesFollowTheReader()
{
    // Own store, because the test inserts S8 before reading.
    DERNOVA_STORE(store);
    QFETCH(QString, product);
    QFETCH(std::optional<QString>, ownCustomer);
    QFETCH(CustomerRestrictions, customers);
    QFETCH(std::optional<int>, branch);
    QFETCH(QStringList, lines);
    Database &db = store.db();
    OrderFollowUpFixture::fill(db);
    // S8 is 3 units of ŞK-777 for 120.01.002 in branch 0, dated 2025-01-05, so oldest-first puts
    // it ahead of ErpOrder of 2025-05-20. The date is bound as :t, not spliced into the SQL.
    db.exec(QStringLiteral("INSERT INTO TBLSIPATRA (STOK_KODU, FISNO, STHAR_FTIRSIP, STHAR_ACIKLAMA, STHAR_TARIH, "
                           "STHAR_GCMIK, FIRMA_DOVTUT, STHAR_GCKOD, SUBE_KODU, STHAR_NF) "
                           "VALUES ('ŞK-777', 'S8', '6', '120.01.002', :t, 3, 1, 'C', 0, '70.00')"),
            {{QStringLiteral("t"), QDate(2025, 1, 5)}});
    BalanceReader reader;
    reader.ownCustomer = ownCustomer;
    reader.customers = customers;
    const RowSet rows = Procedures::ap_StokMusteriSiparis(db, product, branch, reader);
    QCOMPARE(rows.columns(), (QStringList{"STHAR_TARIH", "FISNO", "STOK_KODU", "CARI_KOD", "CARI_ISIM", "STHAR_GCMIK",
                                          "TESLIMMIK", "KALANMIK"}));
    QStringList got;
    for (int r = 0; r < rows.rowCount(); ++r) {
        // Joins FISNO, CARI_KOD and KALANMIK with slashes; Money::toString gives four decimals, as
        // in 2.0000.
        got << rows.value(r, QStringLiteral("FISNO")).toString() + u'/' + rows.value(r, QStringLiteral("CARI_KOD")).toString()
                + u'/' + Money::orZero(rows.value(r, QStringLiteral("KALANMIK"))).toString();
    }
    QCOMPARE(got, lines);
    const int other = rowOf(rows, QStringLiteral("FISNO"), QStringLiteral("S8"));
    if (other >= 0) {
        // Checked only for readers that see S8: 3 ordered and 1 delivered leave the 2 in its
        // KALANMIK.
        QCOMPARE(rows.value(other, QStringLiteral("CARI_ISIM")).toString(), QStringLiteral("KADIKÖY OTO"));
        QCOMPARE(rows.value(other, QStringLiteral("STHAR_TARIH")).toDate(), QDate(2025, 1, 5));
        QCOMPARE(Money::orZero(rows.value(other, QStringLiteral("STHAR_GCMIK"))), money("3"));
        QCOMPARE(Money::orZero(rows.value(other, QStringLiteral("TESLIMMIK"))), money("1"));
    }
}

QTEST_GUILESS_MAIN(TestOrderFollowUp)
#include "tst_orderfollowup.moc"
