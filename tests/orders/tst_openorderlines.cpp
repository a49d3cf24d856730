/*
 * Checks the open order line listings and the lookups the order desk windows make, on the sqlite
 * and postgres backends. Every case reaches its store through DERNOVA_SHARED_STORE with m_stores
 * and fillStore, and fillStore records the generated order numbers and log keys in the file-level
 * orders struct. listings is table-driven: its rows name orders by letter, and the test swaps each
 * letter for the recorded number before comparing. The other cases read fixed rows of the same
 * store; deliverableQuantity also changes stock inside a Database::Transaction before its second
 * query.
 */
#include "OrderDeskFixture.h"
#include "TestStore.h"

#include "orders/OpenOrderLines.h"
#include "orders/OrderDeskLookups.h"

#include <QtTest>

using namespace OrderDeskFixture;

namespace {

// The store every case reads: orders of 120.01.001 in branch 0 (A: AB123 x10
// in warehouse 1, CD456 x5 in warehouse 3; B: AB123 x3, delivered in full;
// C: CD456 x2 marked 'P'; D: AB123 x4, closed), one order of branch 1 (E:
// CD456 x6 in warehouse 2) and one of 120.01.002 (F: AB123 x1); stock AB123
// 4 in warehouse 1, CD456 0 in warehouse 3 and 9 in warehouse 2; the log asks
// to cancel A's AB123 and to ship A's CD456.
struct Orders
{
    // Set by fillStore to the numbers addOrder returns, so the tests never depend on which numbers
    // the store hands out.
    QString a, b, c, d, e, f;
    // Keys addLog returned for A's open cancel and ship rows; logRowsCarryTheirOperation compares
    // INC_KEY_NO against them.
    qint64 cancel = 0, ship = 0;
};
// Holds empty strings and zeros until fillStore has run, so a test must obtain its store before
// reading it.
Orders orders;

// Each update after an addOrder shapes one order so that exactly one listing rule leaves it out.
void fillStore(Database &db)
{
    fill(db, db, true);
    orders.a = addOrder(db, Customer, {{QStringLiteral("AB123"), 10, 1}, {QStringLiteral("CD456"), 5, 3}});
    orders.b = addOrder(db, Customer, {{QStringLiteral("AB123"), 3, 1}});
    // FIRMA_DOVTUT is set to 3, B's whole quantity, so nothing of B remains to list.
    db.exec(QStringLiteral("UPDATE TBLSIPATRA SET FIRMA_DOVTUT = 3 WHERE FISNO = :n"), {{QStringLiteral("n"), orders.b}});
    orders.c = addOrder(db, Customer, {{QStringLiteral("CD456"), 2, 1}});
    db.exec(QStringLiteral("UPDATE TBLSIPATRA SET C_YEDEK6 = 'P' WHERE FISNO = :n"), {{QStringLiteral("n"), orders.c}});
    orders.d = addOrder(db, Customer, {{QStringLiteral("AB123"), 4, 1}});
    db.exec(QStringLiteral("UPDATE TBLSIPATRA SET STHAR_HTUR = 'K' WHERE FISNO = :n"), {{QStringLiteral("n"), orders.d}});
    // The trailing 1 puts E in branch 1, so every branch-0 query must skip it.
    orders.e = addOrder(db, Customer, {{QStringLiteral("CD456"), 6, 2}}, 1);
    // PlainCustomer gives F another customer, so F turns up only in brand listings, which do not
    // filter by customer.
    orders.f = addOrder(db, PlainCustomer, {{QStringLiteral("AB123"), 1, 1}});
    // Stock is kept per product and warehouse, and each line is weighed against its own warehouse:
    // A's CD456 sits in warehouse 3 with 0, while E's CD456 in warehouse 2 has 9.
    setStock(db, QStringLiteral("AB123"), 1, 4);
    setStock(db, QStringLiteral("CD456"), 3, 0);
    setStock(db, QStringLiteral("CD456"), 2, 9);
    // Each log row ties an operation to an order and product, and the keys are kept to check
    // INC_KEY_NO later.
    orders.cancel = addLog(db, Customer, QStringLiteral("AB123"), orders.a, QStringLiteral("IPTAL"));
    orders.ship = addLog(db, Customer, QStringLiteral("CD456"), orders.a, QStringLiteral("SEVK"));
    // A closed operation lists nothing.
    const qint64 old = addLog(db, Customer, QStringLiteral("CD456"), orders.a, QStringLiteral("IPTAL"));
    // Closing this third row with durum 'K' leaves only the cancel of AB123 and the ship of CD456
    // open for A, so the cancel listing must not show A/2.
    db.exec(QStringLiteral("UPDATE TB_SIPARISBAKIYEISLEM SET durum = 'K' WHERE inc_key_no = :k"), {{QStringLiteral("k"), old}});
}

// "FISNO/STRA_SIPKONT" of each row.
QStringList keys(const RowSet &rows)
{
    // Row order is kept, so a QCOMPARE against the expected list checks the listing's sort as well
    // as its members.
    QStringList out;
    for (int r = 0; r < rows.rowCount(); ++r)
        out << rows.value(r, QStringLiteral("FISNO")).toString() + QLatin1Char('/')
                + rows.value(r, QStringLiteral("STRA_SIPKONT")).toString();
    return out;
}

} // namespace

// The open order lines the closing and the merging list, and what the
// windows look up on leaving a field.
class TestOpenOrderLines : public QObject
{
    Q_OBJECT

private slots:
    void listings_data();
    void listings();
    // Only listings builds its own data table; the other cases take their backend rows from
    // TestStore::addBackends.
    void deliverableQuantity_data() { TestStore::addBackends(); }
    void deliverableQuantity();
    void logRowsCarryTheirOperation_data() { TestStore::addBackends(); }
    void logRowsCarryTheirOperation();
    void lookups_data() { TestStore::addBackends(); }
    void lookups();

private:
    // Stores keyed by QString and handed to DERNOVA_SHARED_STORE together with fillStore.
    std::map<QString, std::unique_ptr<TestStore>> m_stores;
};

void TestOpenOrderLines::listings_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("branch");
    QTest::addColumn<QStringList>("expected"); // "A/1" ...
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QString::fromLatin1(backend);
        // row adds a named data row and streams the backend first, so each line below supplies
        // only variant, value, branch and expected.
        const auto row = [&](const char *name) -> QTestData & { return QTest::addRow("%s %s", backend, name) << b; };
        // Delivered in full (B), 'P' (C) and closed (D) are not listed.
        row("customer") << "customer" << Customer << 0 << QStringList{"A/1", "A/2"};
        // A to F are swapped for real order numbers in listings; any other value, such as a
        // customer code or a brand, passes through unchanged.
        row("number") << "number" << "A" << 0 << QStringList{"A/1", "A/2"};
        row("number delivered in full") << "number" << "B" << 0 << QStringList{};
        row("number marked P") << "number" << "C" << 0 << QStringList{};
        row("number closed") << "number" << "D" << 0 << QStringList{};
        // E is open but belongs to branch 1, so asking for it in branch 0 lists nothing.
        row("number of another branch") << "number" << "E" << 0 << QStringList{};
        // BOSCH covers the AB123 lines of both customers: A/1 and F/1, while B and D drop out as
        // delivered in full and closed.
        row("brand") << "brand" << "BOSCH" << 0 << QStringList{"A/1", "F/1"};
        row("brand in branch 1") << "brand" << "MANN" << 1 << QStringList{"E/1"};
        // MANN in branch 0 leaves only A/2: C is marked 'P' and E sits in branch 1.
        row("brand in branch 0") << "brand" << "MANN" << 0 << QStringList{"A/2"};
        row("brand that does not exist") << "brand" << "YOK MARKA" << 0 << QStringList{};
        // The whole quoted string is compared as one value and is no customer code, so nothing is
        // listed.
        row("customer with quotes") << "customer" << "120.01.001' OR '1'='1" << 0 << QStringList{};
        row("number with quotes") << "number" << "A' OR ''='" << 0 << QStringList{};
    }
}

void TestOpenOrderLines::listings()
{
    DERNOVA_SHARED_STORE(m_stores, db, fillStore);
    QFETCH(QString, variant);
    QFETCH(QString, value);
    QFETCH(int, branch);
    QFETCH(QStringList, expected);
    // The letters stand for the orders' numbers.
    const QHash<QString, QString> numbers{{"A", orders.a}, {"B", orders.b}, {"C", orders.c},
                                          {"D", orders.d}, {"E", orders.e}, {"F", orders.f}};
    if (numbers.contains(value))
        value = numbers.value(value);
    // The expected lists are written in document then line order, e.g. A/1 before A/2 and A's
    // lines before F's.
    const auto order = OpenOrderLines::Order::ByDocument;
    // Any variant other than customer or number falls through to byBrand.
    const RowSet rows = variant == QLatin1String("customer") ? OpenOrderLines::byCustomer(db, branch, value, order)
        : variant == QLatin1String("number")                 ? OpenOrderLines::byNumber(db, branch, value, order)
                                                             : OpenOrderLines::byBrand(db, branch, value, order);
    QStringList wanted;
    for (const QString &k : expected)
        wanted << numbers.value(k.left(1)) + k.mid(1);
    QCOMPARE(keys(rows), wanted);
    for (int r = 0; r < rows.rowCount(); ++r) {
        // Every listed line must be open and, outside the log listing, carry a null INC_KEY_NO.
        QCOMPARE(rows.value(r, QStringLiteral("SIPDURUM")).toString(), QStringLiteral("Açık"));
        QVERIFY(rows.value(r, QStringLiteral("INC_KEY_NO")).isNull());
    }
}

void TestOpenOrderLines::deliverableQuantity()
{
    DERNOVA_SHARED_STORE(m_stores, db, fillStore);
    const RowSet rows = OpenOrderLines::byCustomer(db, 0, Customer, OpenOrderLines::Order::ByDocument);
    QCOMPARE(rows.rowCount(), 2);
    const auto money = [&](int r, const char *c) { return Money::orZero(rows.value(r, QString::fromLatin1(c))); };
    // Remaining 10, stock 4: delivers 4.
    QCOMPARE(money(0, "KALANMIK"), Money::fromInteger(10));
    // BAKIYE is the warehouse stock of 4, and KESILECEKMIK the smaller of that and the remaining
    // 10, here 4.
    QCOMPARE(money(0, "BAKIYE"), Money::fromInteger(4));
    QCOMPARE(money(0, "KESILECEKMIK"), Money::fromInteger(4));
    QCOMPARE(money(0, "NETTUTAR"), Money::fromInteger(800));
    QCOMPARE(money(0, "STHAR_SATISK1"), Money::fromInteger(20));
    QCOMPARE(rows.value(0, QStringLiteral("STOK_ADI")).toString(), QStringLiteral("FREN BALATASI"));
    // Stock 0 in the line's warehouse: nothing to deliver.
    QCOMPARE(money(1, "BAKIYE"), Money());
    QCOMPARE(money(1, "KESILECEKMIK"), Money());
    // More stock than remains: the remaining quantity; a negative stock: 0.
    Database::Transaction tx(db);
    setStock(db, QStringLiteral("AB123"), 1, 25);
    setStock(db, QStringLiteral("CD456"), 3, -2);
    const RowSet more = OpenOrderLines::byNumber(db, 0, orders.a, OpenOrderLines::Order::NewestFirst);
    QCOMPARE(more.rowCount(), 2);
    // Stock 25 against 10 remaining gives the remaining 10.
    QCOMPARE(Money::orZero(more.value(1, QStringLiteral("KESILECEKMIK"))), Money::fromInteger(10));
    // Stock -2 gives zero, not a negative quantity.
    QCOMPARE(Money::orZero(more.value(0, QStringLiteral("KESILECEKMIK"))), Money());
    // The newest line first.
    QCOMPARE(more.value(0, QStringLiteral("STRA_SIPKONT")).toInt(), 2);
}

void TestOpenOrderLines::logRowsCarryTheirOperation()
{
    DERNOVA_SHARED_STORE(m_stores, db, fillStore);
    const auto order = OpenOrderLines::Order::ByDocument;
    // Both handles are the same database here; only lines with an open log row of the asked
    // operation are listed, each carrying that row's key.
    const RowSet cancel = OpenOrderLines::byCustomerInLog(db, db, 0, Customer, QStringLiteral("IPTAL"), order);
    QCOMPARE(keys(cancel), QStringList{orders.a + QStringLiteral("/1")});
    QCOMPARE(cancel.value(0, QStringLiteral("INC_KEY_NO")).toLongLong(), orders.cancel);
    const RowSet ship = OpenOrderLines::byCustomerInLog(db, db, 0, Customer, QStringLiteral("SEVK"), order);
    QCOMPARE(keys(ship), QStringList{orders.a + QStringLiteral("/2")});
    QCOMPARE(ship.value(0, QStringLiteral("INC_KEY_NO")).toLongLong(), orders.ship);
    // F's customer has no log rows, so its ship listing is empty.
    QCOMPARE(OpenOrderLines::byCustomerInLog(db, db, 0, PlainCustomer, QStringLiteral("SEVK"), order).rowCount(), 0);
}

void TestOpenOrderLines::lookups()
{
    DERNOVA_SHARED_STORE(m_stores, db, fillStore);
    // Typing an existing order number gives its customer.
    QCOMPARE(OrderDeskLookups::orderCustomer(db, orders.a), std::optional<QString>(Customer));
    // Neither a quoted string nor a bare wildcard matches any order number.
    QCOMPARE(OrderDeskLookups::orderCustomer(db, QStringLiteral("A' OR ''='")), std::nullopt);
    QCOMPARE(OrderDeskLookups::orderCustomer(db, QStringLiteral("%")), std::nullopt);
    const auto customer = OrderDeskLookups::customer(db, Customer);
    QVERIFY(customer);
    // Customer is set up with isKosul and salesman P01, while PlainCustomer has isKosul off.
    QVERIFY(customer->isKosul);
    QCOMPARE(customer->plasiyerKodu, QStringLiteral("P01"));
    QVERIFY(!OrderDeskLookups::customer(db, PlainCustomer)->isKosul);
    // A customer code followed by a quote and a comment marker finds no customer.
    QVERIFY(!OrderDeskLookups::customer(db, QStringLiteral("120.01.001'--")));
    // The brand as the list keeps it, whatever case was typed.
    QCOMPARE(OrderDeskLookups::brand(db, QStringLiteral(" bosch ")), std::optional<QString>(QStringLiteral("BOSCH")));
    QCOMPARE(OrderDeskLookups::brand(db, QStringLiteral("YOK MARKA")), std::nullopt);
    // With true both branch numbers come back in ascending order; with false only one does.
    QCOMPARE(OrderDeskLookups::branches(db, true), (QList<int>{0, 1}));
    QCOMPARE(OrderDeskLookups::branches(db, false).size(), 1);
    const auto extras = OrderDeskLookups::orderExtras(db, orders.a, Customer);
    QVERIFY(extras);
    // The extras come back as a positional list; entries 3 and 7 are checked.
    QCOMPARE(extras->at(3), QStringLiteral("KARGO"));
    QCOMPARE(extras->at(7), QStringLiteral("ÖNEMLİ"));
    // The same order asked for under another customer gives no extras.
    QVERIFY(!OrderDeskLookups::orderExtras(db, orders.a, PlainCustomer));
}

// Runs the test object under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestOpenOrderLines)
#include "tst_openorderlines.moc"
