/*
 * Tests Procedures::ap_SepetCariDegisim on each store backend. It moves the ticked rows of a
 * customer's basket, given by their inckeyno keys, to another customer's basket. A
 * BasketMoveCaller built by salesman() carries the view being moved from and the caller's customer
 * restrictions. The procedure checks the target and the source against these and returns a status
 * with counts of rows moved and merged. fillBaskets prepares the customers, keysOf supplies the
 * keys, and basket() reads the outcome as sorted code x quantity strings, while
 * BasketMove::findCustomer, BasketMove::message and a two-thread race are checked alongside.
 */
#include "BasketFixture.h"

#include "orders/BasketMove.h"

#include <QtTest>

#include <atomic>
#include <mutex>
#include <thread>

using namespace BasketFixture;

namespace {

const QString Third = QStringLiteral("120.01.003");

// The fixture's basket of 120.01.001, with the customers' salesmen and
// groups: 120.01.001 P01 (group IST), 120.01.002 P02 (IST), 120.01.003 P01
// (IZM), and a customer whose code holds a quote; the other baskets are empty.
void fillBaskets(Database &db)
{
    BasketFixture::fill(db);
    db.exec(QStringLiteral("DELETE FROM TB_SEPET WHERE cari_kodu <> '120.01.001'"));
    db.exec(QStringLiteral("UPDATE TB_CARISABIT SET PLASIYER_KODU = 'P01', GRUBU = 'IST' WHERE cari_kod = '120.01.001'"));
    db.exec(QStringLiteral("UPDATE TB_CARISABIT SET PLASIYER_KODU = 'P02', GRUBU = 'IST' WHERE cari_kod = '120.01.002'"));
    db.exec(QStringLiteral("INSERT INTO TB_CARISABIT (cari_kod, cari_isim, PLASIYER_KODU, GRUBU) "
                           "VALUES ('120.01.003', 'BEŞİKTAŞ OTO', 'P01', 'IZM')"));
    db.exec(QStringLiteral("INSERT INTO TB_CARISABIT (cari_kod, cari_isim, PLASIYER_KODU, GRUBU) "
                           "VALUES ('120.''04', 'TIRNAK OTO', 'P01', 'IZM')"));
}

// Returns the keys of every row in a customer's basket in ascending order, used as the ticked rows
// passed to the move.
QList<qint64> keysOf(Database &db, const QString &cari)
{
    QList<qint64> keys;
    const RowSet rows = db.query(QStringLiteral("SELECT inckeyno FROM TB_SEPET WHERE cari_kodu = :c ORDER BY inckeyno"),
                                 {{QStringLiteral("c"), cari}});
    for (int r = 0; r < rows.rowCount(); ++r)
        keys << rows.value(r, 0).toLongLong();
    return keys;
}

// "code x quantity" of a basket, by product.
QStringList basket(Database &db, const QString &cari)
{
    QStringList out;
    // Sorted by product code so the comparisons do not depend on row order. Quantities print
    // through Money with four decimals, for example 3.0000.
    const RowSet rows = db.query(QStringLiteral("SELECT stok_kodu, miktar FROM TB_SEPET WHERE cari_kodu = :c "
                                                "ORDER BY stok_kodu"),
                                 {{QStringLiteral("c"), cari}});
    for (int r = 0; r < rows.rowCount(); ++r)
        out << rows.value(r, 0).toString() + QStringLiteral(" x ") + Money::orZero(rows.value(r, 1)).toString();
    return out;
}

// Builds a caller in a salesman's view of the source basket on terminal 1. tumu picks the
// whole-basket view (true) or the user's own rows (false), and customers limits which customers
// the caller may work with.
BasketMoveCaller salesman(const QString &code, const CustomerRestrictions &customers, bool tumu = true)
{
    BasketMoveCaller c;
    c.view.cariKodu = Customer;
    c.view.plasiyermi = QStringLiteral("E");
    c.view.plasiyerKodu = code;
    c.view.terminalNo = 1;
    c.view.tumu = tumu;
    c.kullaniciKodu = code;
    c.customers = customers;
    return c;
}

// Restricts a caller to the customers whose salesman is P01.
const CustomerRestrictions OwnCustomers = {{QStringLiteral("PLASIYER"), QStringLiteral("P01")}};

} // namespace

// Lets CustomerRestrictions serve as a QTest data column.
Q_DECLARE_METATYPE(CustomerRestrictions)

// ap_SepetCariDegisim: the ticked basket rows of the view to another
// customer, on both stores.
class TestBasketMove : public QObject
{
    Q_OBJECT

private slots:
    void refusedMovesChangeNothing_data();
    void refusedMovesChangeNothing();
    void movesTheTickedRowsOfTheView_data() { TestStore::addBackends(); }
    void movesTheTickedRowsOfTheView();
    void userViewMovesOnlyTheUsersRows_data() { TestStore::addBackends(); }
    void userViewMovesOnlyTheUsersRows();
    void productInTheNewBasketAddsUp_data() { TestStore::addBackends(); }
    void productInTheNewBasketAddsUp();
    void codeWithQuotes_data() { TestStore::addBackends(); }
    void codeWithQuotes();
    void findCustomerFollowsTheRestriction_data() { TestStore::addBackends(); }
    void findCustomerFollowsTheRestriction();
    void twoMovesOfTheSameRowsAtOnce_data() { TestStore::addBackends(); }
    void twoMovesOfTheSameRowsAtOnce();
};

void TestBasketMove::refusedMovesChangeNothing_data()
{
    // Declares the backend column itself and crosses each refusal with sqlite and postgres; status
    // is stored as an int.
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("salesmanCode");
    QTest::addColumn<CustomerRestrictions>("customers");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("words");
    const CustomerRestrictions none;
    const CustomerRestrictions p02 = {{QStringLiteral("PLASIYER"), QStringLiteral("P02")}};
    const CustomerRestrictions izm = {{QStringLiteral("GRUP"), QStringLiteral("IZM")}};
    // Leading and trailing blanks are trimmed, so ' 120.01.001 ' is the same customer and blanks
    // alone are a missing code, both with one message. A code with quotes and OR is looked up as
    // plain text and not found. The last case restricts to P02 and gets a status other than
    // NotAdmitted; the basket being moved belongs to a P01 customer, so the check on the source
    // basket refuses it.
    const struct
    {
        const char *name;
        QString target;
        const char *code;
        CustomerRestrictions customers;
        BasketMoveResult::Status status;
        const char *words;
    } cases[] = {
        {"the same customer", Customer, "D01", none, BasketMoveResult::SameCustomer, "Yeni cari Kod girmelisiniz."},
        {"the same customer with blanks", QStringLiteral(" 120.01.001 "), "D01", none, BasketMoveResult::SameCustomer,
         "Yeni cari Kod girmelisiniz."},
        {"no code", QStringLiteral("  "), "D01", none, BasketMoveResult::MissingCode, "Yeni cari Kod girmelisiniz."},
        {"an unknown customer", UnknownCustomer, "D01", none, BasketMoveResult::UnknownCustomer, "bulunamadı"},
        {"a code with quotes", QStringLiteral("120.01.001' OR '1'='1"), "D01", none, BasketMoveResult::UnknownCustomer,
         "bulunamadı"},
        {"outside the salesman's customers", OtherCustomer, "P01", OwnCustomers, BasketMoveResult::NotAdmitted,
         "çalışabileceğiniz cariler arasında değil"},
        {"outside the salesman's groups", OtherCustomer, "P03", izm, BasketMoveResult::NotAdmitted,
         "çalışabileceğiniz cariler arasında değil"},
        {"a basket outside the salesman's customers", OtherCustomer, "P02", p02, BasketMoveResult::BasketNotAdmitted,
         "Bu sepetin carisi"},
    };
    for (const QString &backend : {QStringLiteral("sqlite"), QStringLiteral("postgres")}) {
        for (const auto &c : cases) {
            QTest::addRow("%s, %s", qPrintable(backend), c.name)
                << backend << c.target << QString::fromLatin1(c.code) << c.customers << int(c.status)
                << QString::fromUtf8(c.words);
        }
    }
}

void TestBasketMove::refusedMovesChangeNothing()
{
    DERNOVA_STORE(store);
    QFETCH(QString, target);
    QFETCH(QString, salesmanCode);
    QFETCH(CustomerRestrictions, customers);
    QFETCH(int, status);
    QFETCH(QString, words);
    Database &db = store.db();
    fillBaskets(db);
    const QStringList before = basket(db, Customer);
    // All of the source basket's keys are ticked, so any partial move would show in the checks
    // below.
    const BasketMoveResult result =
        Procedures::ap_SepetCariDegisim(db, Customer, target, salesman(salesmanCode, customers), keysOf(db, Customer));
    QCOMPARE(int(result.status), status);
    QVERIFY2(BasketMove::message(result.status).contains(words), qPrintable(BasketMove::message(result.status)));
    QCOMPARE(basket(db, Customer), before);
    // The whole table still holds three rows, the source basket's own, so nothing was copied
    // elsewhere either.
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SEPET")).toInt(), 3);
}

// The whole basket's ticked rows go over with their own values; an unticked
// row and a row of another basket whose key came along stay where they are.
void TestBasketMove::movesTheTickedRowsOfTheView()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fillBaskets(db);
    // sp_onay 0 unticks ŞK-777, which must stay behind.
    db.exec(QStringLiteral("UPDATE TB_SEPET SET sp_onay = 0 WHERE stok_kodu = 'ŞK-777'"));
    BasketLine other = lineA();
    other.cariKodu = OtherCustomer;
    other.stokKodu = QStringLiteral("X9");
    other.kayitId = OtherCustomer;
    Basket::saveLine(db, other);
    // Keys from both baskets are passed. The key of OtherCustomer's X9 row must be ignored because
    // that row is not in the source basket.
    const QList<qint64> keys = keysOf(db, Customer) + keysOf(db, OtherCustomer);

    const BasketMoveResult result = Procedures::ap_SepetCariDegisim(db, Customer, Third, salesman("P01", OwnCustomers), keys);
    QCOMPARE(result.status, BasketMoveResult::Moved);
    // Two rows moved, OC1234 and 0986452041, and none merged because Third's basket was empty.
    QCOMPARE(result.moved, 2);
    QCOMPARE(result.merged, 0);
    QCOMPARE(basket(db, Third), (QStringList{"0986452041 x 3.0000", "OC1234 x 2.0000"}));
    QCOMPARE(basket(db, Customer), QStringList{"ŞK-777 x 10.0000"});
    QCOMPARE(basket(db, OtherCustomer), QStringList{"X9 x 3.0000"});
    // The moved OC1234 row keeps salesman flag E, salesman P01, terminal 1, discount 10, recorder
    // P01 and its tick.
    const RowSet b = db.query(QStringLiteral("SELECT plasiyermi, plasiyer_kodu, terminal_no, cep_isk, kayit_id, sp_onay "
                                             "FROM TB_SEPET WHERE cari_kodu = :c AND stok_kodu = 'OC1234'"),
                              {{QStringLiteral("c"), Third}});
    QCOMPARE(b.value(0, 0).toString(), QStringLiteral("E"));
    QCOMPARE(b.value(0, 1).toString(), QStringLiteral("P01"));
    QCOMPARE(b.value(0, 2).toInt(), 1);
    QCOMPARE(Money::orZero(b.value(0, 3)), Money::fromInteger(10));
    QCOMPARE(b.value(0, 4).toString(), QStringLiteral("P01"));
    QCOMPARE(b.value(0, 5).toInt(), 1);
}

// "Kullanıcı Sepeti": only the rows this user wrote on this terminal.
void TestBasketMove::userViewMovesOnlyTheUsersRows()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fillBaskets(db);
    // With tumu false only the rows the user wrote on this terminal can move, and of the three
    // only OC1234 goes.
    const BasketMoveResult result = Procedures::ap_SepetCariDegisim(db, Customer, Third,
                                                                    salesman("P01", OwnCustomers, false), keysOf(db, Customer));
    QCOMPARE(result.status, BasketMoveResult::Moved);
    QCOMPARE(basket(db, Third), QStringList{"OC1234 x 2.0000"});
    QCOMPARE(basket(db, Customer), (QStringList{"0986452041 x 3.0000", "ŞK-777 x 10.0000"}));
}

// The new basket holds one of the products already: the moved quantity goes
// on top of its row, which keeps its own note, discount and price.
void TestBasketMove::productInTheNewBasketAddsUp()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fillBaskets(db);
    // Third already holds OC1234 with quantity 5, terminal 4 and its own note.
    BasketLine there = line(QStringLiteral("OC1234"), 5, QStringLiteral("H"), QString(), 4);
    there.cariKodu = Third;
    there.kayitId = Third;
    there.spNot = QStringLiteral("KENDİ NOTU");
    Basket::saveLine(db, there);
    const BasketMoveResult result =
        Procedures::ap_SepetCariDegisim(db, Customer, Third, salesman("D01", {}), keysOf(db, Customer));
    QCOMPARE(result.status, BasketMoveResult::Moved);
    // moved counts the two rows that went over as rows of their own. merged counts the one added
    // onto Third's OC1234, which becomes 5 + 2 = 7.
    QCOMPARE(result.moved, 2);
    QCOMPARE(result.merged, 1);
    QCOMPARE(basket(db, Third), (QStringList{"0986452041 x 3.0000", "OC1234 x 7.0000", "ŞK-777 x 10.0000"}));
    QVERIFY(basket(db, Customer).isEmpty());
    const RowSet row = db.query(QStringLiteral("SELECT sp_not, cep_isk, terminal_no FROM TB_SEPET WHERE cari_kodu = :c "
                                               "AND stok_kodu = 'OC1234'"),
                                {{QStringLiteral("c"), Third}});
    QCOMPARE(row.value(0, 0).toString(), QStringLiteral("KENDİ NOTU"));
    // The existing row keeps its zero discount and terminal 4; the moved row's discount of 10 is
    // not carried over.
    QCOMPARE(Money::orZero(row.value(0, 1)), Money());
    QCOMPARE(row.value(0, 2).toInt(), 4);
}

void TestBasketMove::codeWithQuotes()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fillBaskets(db);
    // This is the customer inserted in fillBaskets as '120.''04', the SQL form of one quote. Its
    // salesman is P01, so OwnCustomers admits it.
    const QString quoted = QStringLiteral("120.'04");
    const BasketMoveResult result =
        Procedures::ap_SepetCariDegisim(db, Customer, quoted, salesman("P01", OwnCustomers), keysOf(db, Customer));
    QCOMPARE(result.status, BasketMoveResult::Moved);
    QCOMPARE(basket(db, quoted).size(), 3);
    // And back again, from the basket whose code has the quote.
    BasketMoveCaller back = salesman("P01", OwnCustomers);
    // The view must name the basket being moved from, so the return trip points it at the quoted
    // code.
    back.view.cariKodu = quoted;
    QCOMPARE(Procedures::ap_SepetCariDegisim(db, quoted, Customer, back, keysOf(db, quoted)).status,
             BasketMoveResult::Moved);
    QCOMPARE(basket(db, Customer).size(), 3);
}

void TestBasketMove::findCustomerFollowsTheRestriction()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    fillBaskets(db);
    // Third belongs to P01, so it is found, with its name.
    const auto found = BasketMove::findCustomer(db, Third, OwnCustomers);
    QVERIFY(found);
    QCOMPARE(found->name, QStringLiteral("BEŞİKTAŞ OTO"));
    QVERIFY(!BasketMove::findCustomer(db, OtherCustomer, OwnCustomers));
    // Empty restrictions admit any existing customer, so OtherCustomer is found without them.
    QVERIFY(BasketMove::findCustomer(db, OtherCustomer, {}));
    QVERIFY(!BasketMove::findCustomer(db, UnknownCustomer, {}));
    // Quotes in the searched code are taken literally, so this matches nothing.
    QVERIFY(!BasketMove::findCustomer(db, QStringLiteral("x' OR '1'='1"), {}));
    // The quoted customer is in group IZM and is found under a GRUP restriction.
    QVERIFY(BasketMove::findCustomer(db, QStringLiteral("120.'04"), {{QStringLiteral("GRUP"), QStringLiteral("IZM")}}));
}

// Two terminals moving the same rows at the same moment, to two different
// customers, many times over: one move takes them, the other finds nothing
// left, and every row ends in exactly one basket.
void TestBasketMove::twoMovesOfTheSameRowsAtOnce()
{
    DERNOVA_STORE(store);
    fillBaskets(store.db());
    const ConnectionSettings settings = store.settings();
    constexpr int Rounds = 12;
    for (int round = 0; round < Rounds; ++round) {
        // Each round rebuilds the three source rows, so their keys change and are read again.
        store.db().exec(QStringLiteral("DELETE FROM TB_SEPET"));
        Basket::saveLine(store.db(), lineA());
        Basket::saveLine(store.db(), lineB());
        Basket::saveLine(store.db(), lineC());
        const QList<qint64> keys = keysOf(store.db(), Customer);
        std::atomic<int> ready{0};
        std::atomic<int> moved{0};
        std::atomic<int> nothing{0};
        QStringList errors;
        std::mutex errorLock;
        auto terminal = [&](QString target) {
            try {
                Database db;
                db.open(settings);
                ++ready;
                // Busy-waits until both threads hold a connection, so the two moves start
                // together.
                while (ready.load() < 2) {
                }
                const BasketMoveResult r =
                    Procedures::ap_SepetCariDegisim(db, Customer, target, salesman("D01", {}), keys);
                // A move that took only some of the rows counts in neither total, so the checks
                // below also fail on a split.
                if (r.status == BasketMoveResult::Moved && r.moved == 3)
                    ++moved;
                else if (r.status == BasketMoveResult::NothingToMove)
                    ++nothing;
            } catch (const std::exception &e) {
                std::lock_guard<std::mutex> lock(errorLock);
                errors << QString::fromUtf8(e.what());
            }
        };
        std::thread one(terminal, OtherCustomer);
        std::thread two(terminal, Third);
        one.join();
        two.join();
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
        // Exactly one move took all three rows and the other found none, with no exception on
        // either side.
        QCOMPARE(moved.load(), 1);
        QCOMPARE(nothing.load(), 1);
        QCOMPARE(store.db().scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SEPET")).toInt(), 3);
        QVERIFY(basket(store.db(), Customer).isEmpty());
        // Every row ended in one of the two targets, with none duplicated and none lost.
        QCOMPARE(basket(store.db(), OtherCustomer).size() + basket(store.db(), Third).size(), 3);
    }
}

QTEST_GUILESS_MAIN(TestBasketMove)
#include "tst_basketmove.moc"
