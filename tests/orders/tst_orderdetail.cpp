/*
 * Tests OrderDetail's reads and writes on both backends, each case starting from
 * OrderDetailFixture::fill, which returns an Order with its number and two line keys. Cases add
 * orders and lines through addOrder and addLine, act through OrderDetail, and read back stored
 * values with lineValue, headerTotals, headerValue or OrderRequests::readHeader. recalculate,
 * changeLine and deleteLine write the header totals along with the lines, so header checks follow
 * every line write. Rule breaks surface as OrderDetail::Refused, whose message is compared with
 * OrderDetail or OrderState constants; database failures surface as DbError and must leave lines
 * and header as they were.
 */
#include "OrderDetailFixture.h"

#include "data/DbError.h"
#include "orders/OrderDetail.h"
#include "orders/OrderState.h"
#include "orders/OrderRequest.h"

#include <QtTest>

using namespace OrderDetailFixture;

// The order detail's reads and writes on both stores: balance, grade, the
// totals worked out again, line changes and deletions (each all or nothing),
// header edits, approval, rejection and the salesmen.
class TestOrderDetail : public QObject
{
    Q_OBJECT

private slots:
    void totals_data();
    void totals();
    void balance_data() { TestStore::addBackends(); }
    void balance();
    void grade_data();
    void grade();
    void deleteLineRecalculates_data() { TestStore::addBackends(); }
    void deleteLineRecalculates();
    void changeLineReprices_data() { TestStore::addBackends(); }
    void changeLineReprices();
    void changeLineRefused_data();
    void changeLineRefused();
    void writesAreAtomic_data();
    void writesAreAtomic();
    void headerEdits_data();
    void headerEdits();
    void approveOnce_data() { TestStore::addBackends(); }
    void approveOnce();
    void rejectOnlyWaiting_data();
    void rejectOnlyWaiting();
    void salesmen_data() { TestStore::addBackends(); }
    void salesmen();
};

namespace {

// The column name is spliced into the SQL and the key is bound; the value comes back as Money text
// with four decimals, e.g. "72.0000", the form the expectations use.
QString lineValue(Database &db, qint64 key, const char *column)
{
    return Money::orZero(db.scalar(QStringLiteral("SELECT %1 FROM tb_siparisdetay WHERE inckeyno = :k")
                                       .arg(QLatin1String(column)),
                                   {{QStringLiteral("k"), key}}))
        .toString();
}

qint64 lineCount(Database &db, qint64 order)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_siparisdetay WHERE siparis_no = :n"),
                     {{QStringLiteral("n"), order}})
        .toLongLong();
}

// Dereferences Money::parse, so every literal handed in must parse.
OrderDetail::LineChange change(qint64 key, const char *miktar, std::array<const char *, 6> rates)
{
    OrderDetail::LineChange c;
    c.inckeyno = key;
    c.miktar = *Money::parse(QString::fromLatin1(miktar));
    for (size_t i = 0; i < rates.size(); ++i)
        c.isk[i] = *Money::parse(QString::fromLatin1(rates[i]));
    return c;
}

// Seven zero totals: the header as checked after a refused or failed write, showing that nothing
// was recalculated.
const QStringList Zeros(7, QStringLiteral("0.0000"));

} // namespace

void TestOrderDetail::totals_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QStringList>("rates");
    QTest::addColumn<QList<QStringList>>("lines"); // brut, miktar, isk1, VAT
    QTest::addColumn<QStringList>("expected");
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QString::fromLatin1(backend);
        // Rates 10, 5 and 0 with one line of 100 at 20 % and 18 % VAT must give ExampleTotals.
        QTest::addRow("%s-general-and-line-rates", backend)
            << b << QStringList{"10", "5", "0"} << QList<QStringList>{{"100", "1", "20", "18"}} << ExampleTotals;
        // Each line comes to the kurus as the order priced it (10.005 is
        // 10.01, its VAT 1.00): the header is the sum of the lines.
        QTest::addRow("%s-lines-to-the-kurus", backend)
            << b << QStringList{"0", "0", "0"}
            << QList<QStringList>{{"10.005", "1", "0", "10"}, {"10.005", "1", "0", "10"}}
            << QStringList{"20.0200", "0.0000", "2.0000", "22.0200", "0.0000", "0.0000", "0.0000"};
        // Rates of a third: nothing the factors give is a short decimal.
        QTest::addRow("%s-thirds", backend)
            << b << QStringList{"33.3333", "0", "12.5"} << QList<QStringList>{{"99.99", "3", "33.3333", "20"}}
            << QStringList{"299.9700", "183.3149", "23.3333", "139.9884", "66.6599", "0.0000", "16.6650"};
    }
}

void TestOrderDetail::totals()
{
    QFETCH(QStringList, rates);
    QFETCH(QList<QStringList>, lines);
    QFETCH(QStringList, expected);
    DERNOVA_STORE(store);
    Database &db = store.db();
    OrderDetailFixture::fill(db);
    // The QByteArrays keep the Latin-1 text alive while addOrder reads its const char pointers.
    const QByteArray r1 = rates.at(0).toLatin1(), r2 = rates.at(1).toLatin1(), r3 = rates.at(2).toLatin1();
    const qint64 order = addOrder(db, r1.constData(), r2.constData(), r3.constData());
    int sira = 0;
    for (const QStringList &l : lines) {
        const QByteArray brut = l.at(0).toLatin1(), miktar = l.at(1).toLatin1(), isk1 = l.at(2).toLatin1(),
                         kdv = l.at(3).toLatin1();
        // The unit price the order sells at: the gross less its rate.
        const QByteArray net = Money::parse(l.at(0))->discounted(*Money::parse(l.at(2))).toString().toLatin1();
        addLine(db, order, ++sira,
                {"P1", brut.constData(), miktar.constData(), isk1.constData(), "0", kdv.constData(), net.constData()});
    }

    // recalculate returns the totals and stores them, and both must match.
    QCOMPARE(totalsText(OrderDetail::recalculate(db, order)), expected);
    QCOMPARE(headerTotals(db, order), expected);
    // The header reads them back with the line discounts apart.
    const auto header = OrderRequests::readHeader(db, order);
    QVERIFY(header);
    // araToplam is the first total less the second; for the thirds row 299.97 - 183.3149 =
    // 116.6551.
    QCOMPARE(header->araToplam.toString(),
             (*Money::parse(expected.at(0)) - *Money::parse(expected.at(1))).toString());
}

void TestOrderDetail::balance()
{
    DERNOVA_STORE(store);
    OrderDetailFixture::fill(store.db());
    const OrderDetail::Balance b = OrderDetail::balance(store.db(), Customer);
    QCOMPARE(b.borc.toString(), QStringLiteral("1250.7500"));
    QCOMPARE(b.alacak.toString(), QStringLiteral("1500.0000"));
    // bakiye is alacak less borc: 1500 - 1250.75 = 249.25.
    QCOMPARE(b.bakiye.toString(), QStringLiteral("249.2500"));
    const OrderDetail::Balance none = OrderDetail::balance(store.db(), QStringLiteral("120.01.999"));
    // A customer with no rows gets all three amounts zero.
    QVERIFY(none.borc.isZero() && none.alacak.isZero() && none.bakiye.isZero());
}

void TestOrderDetail::grade_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("purchase");
    QTest::addColumn<QString>("grade");
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QString::fromLatin1(backend);
        // The grade follows the margin (net - purchase) / net: 100 against 95 is 5 % and still G,
        // 94.99 is 5.01 % and F, while a loss or 0 % is H.
        QTest::addRow("%s-loss", backend) << b << "100" << "120" << "H";
        QTest::addRow("%s-margin-0", backend) << b << "100" << "100" << "H";
        QTest::addRow("%s-margin-5", backend) << b << "100" << "95" << "G";
        QTest::addRow("%s-margin-5.01", backend) << b << "100" << "94.99" << "F";
        QTest::addRow("%s-margin-30", backend) << b << "100" << "70" << "B";
        QTest::addRow("%s-margin-30.01", backend) << b << "100" << "69.99" << "A";
        // 3.333 of 33.33 is exactly 10 %; a ten-thousandth more is above it.
        QTest::addRow("%s-margin-10-exactly", backend) << b << "33.33" << "29.997" << "F";
        QTest::addRow("%s-margin-10.0003", backend) << b << "33.33" << "29.9969" << "E";
        // A net of 0 gives the empty grade.
        QTest::addRow("%s-net-0", backend) << b << "0" << "50" << "";
    }
}

void TestOrderDetail::grade()
{
    QFETCH(QString, net);
    QFETCH(QString, purchase);
    QFETCH(QString, grade);
    DERNOVA_STORE(store);
    Database &db = store.db();
    OrderDetailFixture::fill(db);
    // The purchase price of P2 is set from the data row before the order is built.
    db.exec(QStringLiteral("UPDATE TB_STOKSABIT SET alis_fiat1 = :p WHERE STOK_KODU = 'P2'"),
            {{QStringLiteral("p"), purchase}});
    const qint64 order = addOrder(db, "0", "0", "0");
    const QByteArray netText = net.toLatin1();
    addLine(db, order, 1, {"P2", "100", "1", "0", "0", "20", netText.constData()});
    // A line whose product has no purchase price row counts for nothing.
    addLine(db, order, 2, {"YOK-1", "500", "1", "0", "0", "20", "1"});
    QCOMPARE(OrderDetail::grade(db, order), grade);
}

void TestOrderDetail::deleteLineRecalculates()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    const Order o = OrderDetailFixture::fill(db);
    const qint64 other = addOrder(db, "0", "0", "0");
    // The line belongs to o.no, so deleting it through another order returns false and both lines
    // stay.
    QVERIFY(!OrderDetail::deleteLine(db, other, o.lineTwo)); // another order's line
    QCOMPARE(lineCount(db, o.no), 2);

    QVERIFY(OrderDetail::deleteLine(db, o.no, o.lineTwo));
    QCOMPARE(lineCount(db, o.no), 1);
    // With line two gone the header equals ExampleTotals, the remaining line's totals.
    QCOMPARE(headerTotals(db, o.no), ExampleTotals);
}

void TestOrderDetail::changeLineReprices()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    const Order o = OrderDetailFixture::fill(db);
    // Quantity 2 with isk1 20 and isk2 10.
    QVERIFY(OrderDetail::changeLine(db, o.no, change(o.lineOne, "2", {"20", "10", "0", "0", "0", "0"})));
    QCOMPARE(lineValue(db, o.lineOne, "miktar"), QStringLiteral("2.0000"));
    QCOMPARE(lineValue(db, o.lineOne, "isk2"), QStringLiteral("10.0000"));
    // 100 less 20 % less 10 %, two of them, with 18 % VAT.
    QCOMPARE(lineValue(db, o.lineOne, "netfiyat"), QStringLiteral("72.0000"));
    QCOMPARE(lineValue(db, o.lineOne, "nettoplam"), QStringLiteral("144.0000"));
    QCOMPARE(lineValue(db, o.lineOne, "kdvtoplam"), QStringLiteral("169.9200"));
    // Both lines: G 0.855; line 1 200 x 0.72, line 2 100 x 0.95 at 20 % VAT.
    QCOMPARE(headerTotals(db, o.no),
             (QStringList{"300.0000", "95.6550", "38.4066", "242.7516", "23.9000", "10.7550", "0.0000"}));
    // Net 144 + 95 against purchase 120 + 80: margin 16.3 %.
    QCOMPARE(OrderDetail::grade(db, o.no), QStringLiteral("D"));
    // changeLine returns false when the line key is not in the given order.
    QVERIFY(!OrderDetail::changeLine(db, addOrder(db, "0", "0", "0"), change(o.lineOne, "1", {"0", "0", "0", "0", "0", "0"})));
}

void TestOrderDetail::changeLineRefused_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("miktar");
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QString::fromLatin1(backend);
        // A quantity of 0 or below is refused; a rate above 100 or below 0 is refused; rate is the
        // index into isk, so 5 is the sixth rate.
        QTest::addRow("%s-quantity-0", backend) << b << "0" << 0 << "20" << OrderDetail::QuantityRefused;
        QTest::addRow("%s-quantity-negative", backend) << b << "-1" << 0 << "20" << OrderDetail::QuantityRefused;
        QTest::addRow("%s-discount-101", backend) << b << "1" << 0 << "101" << OrderDetail::DiscountRefused;
        QTest::addRow("%s-discount-negative", backend) << b << "1" << 5 << "-0.01" << OrderDetail::DiscountRefused;
    }
}

void TestOrderDetail::changeLineRefused()
{
    QFETCH(QString, miktar);
    QFETCH(int, rate);
    QFETCH(QString, value);
    QFETCH(QString, message);
    DERNOVA_STORE(store);
    Database &db = store.db();
    const Order o = OrderDetailFixture::fill(db);
    OrderDetail::LineChange c = change(o.lineOne, "1", {"20", "0", "0", "0", "0", "0"});
    c.miktar = *Money::parse(miktar);
    // rate picks which of the six rates gets the bad value.
    c.isk[size_t(rate)] = *Money::parse(value);
    try {
        // changeLine must throw Refused; returning in any way fails the case.
        OrderDetail::changeLine(db, o.no, c);
        QFAIL("the change was not refused");
    } catch (const OrderDetail::Refused &e) {
        QCOMPARE(e.message(), message);
    }
    // The refused change left the stored quantity, the rate and, below, the zero header untouched.
    QCOMPARE(lineValue(db, o.lineOne, "miktar"), QStringLiteral("1.0000"));
    QCOMPARE(lineValue(db, o.lineOne, "isk1"), QStringLiteral("20.0000"));
    QCOMPARE(headerTotals(db, o.no), Zeros);
}

void TestOrderDetail::writesAreAtomic_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<bool>("deleting");
    for (const char *backend : {"sqlite", "postgres"}) {
        QTest::addRow("%s-delete", backend) << QString::fromLatin1(backend) << true;
        QTest::addRow("%s-change", backend) << QString::fromLatin1(backend) << false;
    }
}

void TestOrderDetail::writesAreAtomic()
{
    QFETCH(bool, deleting);
    DERNOVA_STORE(store);
    Database &db = store.db();
    const Order o = OrderDetailFixture::fill(db);
    // After failHeaderUpdates both the delete and the change must throw DbError.
    failHeaderUpdates(db);
    if (deleting)
        QVERIFY_THROWS_EXCEPTION(DbError, OrderDetail::deleteLine(db, o.no, o.lineOne));
    else
        QVERIFY_THROWS_EXCEPTION(DbError, OrderDetail::changeLine(db, o.no, change(o.lineOne, "3", {"0", "0", "0", "0", "0", "0"})));
    // The line's write went with the header's.
    QCOMPARE(lineCount(db, o.no), 2);
    // Line one still has its quantity, rate and net price from the fixture.
    QCOMPARE(lineValue(db, o.lineOne, "miktar"), QStringLiteral("1.0000"));
    QCOMPARE(lineValue(db, o.lineOne, "isk1"), QStringLiteral("20.0000"));
    QCOMPARE(lineValue(db, o.lineOne, "netfiyat"), QStringLiteral("80.0000"));
    QCOMPARE(headerTotals(db, o.no), Zeros);
}

void TestOrderDetail::headerEdits_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("stored");
    // 270 + 10 + 20 = 300 characters; cutting at 280 keeps all ten Turkish letters and drops the
    // 20 z's.
    const QString longNote = QString(270, QLatin1Char('a')) + QStringLiteral("ğüşiöçĞÜŞİ") + QString(20, QLatin1Char('z'));
    // Quotes and SQL text in the note must be stored exactly as given.
    const QString quoted = QStringLiteral("O'Brien'e \"acil\" gönderin'); DELETE FROM TB_SIPARIS; --");
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QString::fromLatin1(backend);
        QTest::addRow("%s-300-characters", backend) << b << longNote << longNote.left(280);
        QTest::addRow("%s-quotes", backend) << b << quoted << quoted;
        // An empty note must read back as empty.
        QTest::addRow("%s-empty", backend) << b << QString() << QString();
    }
}

void TestOrderDetail::headerEdits()
{
    QFETCH(QString, note);
    QFETCH(QString, stored);
    DERNOVA_STORE(store);
    Database &db = store.db();
    const Order o = OrderDetailFixture::fill(db);
    OrderDetail::HeaderEdits edits;
    edits.siparisNot = note;
    edits.sevkTipi = QStringLiteral("A");
    edits.sevkFirma = QStringLiteral("YURTİÇİ KARGO");
    edits.subeKodu = 2;
    edits.depoKodu = 3;
    OrderDetail::saveHeader(db, o.no, edits);
    const auto header = OrderRequests::readHeader(db, o.no);
    QVERIFY(header);
    QCOMPARE(header->siparisNot, stored);
    QCOMPARE(header->sevkTipi, QStringLiteral("A"));
    QCOMPARE(header->sevkFirma, QStringLiteral("YURTİÇİ KARGO"));
    QCOMPARE(header->subeKodu, 2);
    QCOMPARE(header->depoKodu, 3);
    // TB_SIPARIS still has its one row, so the note's DELETE text was stored only as data.
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS")).toInt(), 1);
}

void TestOrderDetail::approveOnce()
{
    DERNOVA_STORE(store);
    Database &db = store.db();
    const Order o = OrderDetailFixture::fill(db);
    // The first approval returns true and sets muhasebe_onay to 'E' and onaylayan to the approver.
    QVERIFY(OrderDetail::approve(db, o.no, QStringLiteral("MUHASEBE")));
    QCOMPARE(headerValue(db, o.no, "muhasebe_onay").toString(), QStringLiteral("E"));
    QCOMPARE(headerValue(db, o.no, "onaylayan").toString(), QStringLiteral("MUHASEBE"));
    // Approving again does nothing, not even the approver.
    QVERIFY(!OrderDetail::approve(db, o.no, QStringLiteral("BASKASI")));
    QCOMPARE(headerValue(db, o.no, "onaylayan").toString(), QStringLiteral("MUHASEBE"));
    // A request that is not there is refused in words.
    try {
        // No request has this number, so approve throws Refused with OrderState::Missing.
        OrderDetail::approve(db, o.no + 100, QStringLiteral("MUHASEBE"));
        QFAIL("approved a missing order");
    } catch (const OrderDetail::Refused &e) {
        QCOMPARE(e.message(), OrderState::Missing);
    }
}

void TestOrderDetail::rejectOnlyWaiting_data()
{
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("rejected");
    for (const char *backend : {"sqlite", "postgres"}) {
        const QString b = QString::fromLatin1(backend);
        // H and X can be rejected; E and S are refused.
        QTest::addRow("%s-waiting", backend) << b << "H" << true;
        QTest::addRow("%s-failed-transfer", backend) << b << "X" << true;
        QTest::addRow("%s-transferred", backend) << b << "E" << false;
        QTest::addRow("%s-rejected-already", backend) << b << "S" << false;
    }
}

void TestOrderDetail::rejectOnlyWaiting()
{
    QFETCH(QString, state);
    QFETCH(bool, rejected);
    DERNOVA_STORE(store);
    Database &db = store.db();
    OrderDetailFixture::fill(db);
    const QByteArray s = state.toLatin1();
    // The fifth argument sets the new request's onaylanmis state.
    const qint64 order = addOrder(db, "0", "0", "0", s.constData());
    // A request that does not wait any more is refused in words.
    QString refusal;
    try {
        QVERIFY(OrderDetail::reject(db, order, QStringLiteral("OFIS")));
    } catch (const OrderDetail::Refused &e) {
        refusal = e.message();
    }
    // No message when the rejection goes through, OrderState::Transferred for E and
    // OrderState::Rejected for S.
    QCOMPARE(refusal, rejected ? QString() : state == QLatin1String("E") ? OrderState::Transferred : OrderState::Rejected);
    // A rejection sets S, the approver OFIS and a date; a refusal leaves the state as it was, with
    // an empty approver and a null date.
    QCOMPARE(headerValue(db, order, "onaylanmis").toString(), rejected ? QStringLiteral("S") : state);
    QCOMPARE(headerValue(db, order, "ONAYLAYAN").toString(), rejected ? QStringLiteral("OFIS") : QString());
    QCOMPARE(headerValue(db, order, "ONAY_TARIH").isNull(), !rejected);
    QCOMPARE(lineCount(db, order), 0); // nothing deleted; the order has no lines of its own
    // Both the fixture's request and this one are still stored.
    QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM TB_SIPARIS")).toInt(), 2);
}

void TestOrderDetail::salesmen()
{
    DERNOVA_STORE(store);
    OrderDetailFixture::fill(store.db());
    // Both salesmen come back, P01 before P02.
    const RowSet rows = Procedures::ap_GetPlasiyer(store.db());
    QCOMPARE(rows.rowCount(), 2);
    QCOMPARE(rows.value(0, QStringLiteral("PLASIYER_KODU")).toString(), QStringLiteral("P01"));
    QCOMPARE(rows.value(0, QStringLiteral("PLASIYER_ACIKLAMA")).toString(), QStringLiteral("AHMET YILMAZ"));
    QCOMPARE(rows.value(1, QStringLiteral("PLASIYER_KODU")).toString(), QStringLiteral("P02"));
    QCOMPARE(rows.value(1, QStringLiteral("PLASIYER_ACIKLAMA")).toString(), QStringLiteral("AYŞE DEMİR"));
}

// Runs the test object under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestOrderDetail)
#include "tst_orderdetail.moc"
