/*
 * Table-driven tests of the pure order-line rules: parsing a typed quantity, proposing a rounding
 * up to whole cartons, checking a minimum multiple, coupling net price, discount percent and
 * discounted price, and checking a discount against a user limit. Each _data slot lists cases and
 * its matching slot fetches one row and compares the rule's result.
 */
#include "orders/OrderLineRules.h"

#include <QtTest>

using namespace OrderLineRules;

class TestOrderLineRules : public QObject
{
    Q_OBJECT

private slots:
    void parseQuantity_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("quantity"); // -1: refused
        QTest::newRow("plain") << "12" << qint64(12);
        QTest::newRow("blanks") << "  7 " << qint64(7);
        QTest::newRow("zero") << "0" << qint64(0);
        // A point groups thousands and is dropped, so "1.200" reads as 1200; groups must have
        // three digits, which is why "12.00" further down is refused.
        QTest::newRow("pasted with thousands points") << "1.200" << qint64(1200);
        QTest::newRow("a million grouped") << "1.000.000" << qint64(1000000);
        // One million is the upper bound and is accepted, as the row above shows; one more,
        // grouped or not, is refused.
        QTest::newRow("above a million") << "1000001" << qint64(-1);
        QTest::newRow("above a million grouped") << "2.000.000" << qint64(-1);
        QTest::newRow("negative") << "-5" << qint64(-1);
        QTest::newRow("letters") << "12a" << qint64(-1);
        QTest::newRow("decimal comma") << "1,5" << qint64(-1);
        QTest::newRow("badly grouped") << "12.00" << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1);
        // A value past the qint64 range is refused instead of wrapping.
        QTest::newRow("huge") << "99999999999999999999999" << qint64(-1);
    }
    void parseQuantity()
    {
        QFETCH(QString, typed);
        QFETCH(qint64, quantity);
        // value_or(-1) turns a refusal into -1; negative input is itself refused, so -1 never
        // collides with a parsed quantity.
        QCOMPARE(OrderLineRules::parseQuantity(typed).value_or(-1), quantity);
    }

    void cartonProposal_data()
    {
        QTest::addColumn<qint64>("quantity");
        QTest::addColumn<int>("carton");
        QTest::addColumn<bool>("proposed");
        QTest::addColumn<qint64>("full");
        QTest::newRow("7 of 12") << qint64(7) << 12 << true << qint64(12);
        QTest::newRow("6 of 12: exactly half") << qint64(6) << 12 << true << qint64(12);
        // fullCartons rounds up to a whole carton even when no proposal is made: 5 of 12 gives 12.
        QTest::newRow("5 of 12: below half") << qint64(5) << 12 << false << qint64(12);
        QTest::newRow("12 of 12") << qint64(12) << 12 << false << qint64(12);
        QTest::newRow("24 of 12") << qint64(24) << 12 << false << qint64(24);
        // The remainder of 25 after two cartons is 1, below half a carton, yet a proposal is made;
        // the half-carton threshold applies to the whole quantity. The rounded value is 3 × 12 =
        // 36.
        QTest::newRow("25 of 12") << qint64(25) << 12 << true << qint64(36);
        QTest::newRow("carton of 1") << qint64(3) << 1 << false << qint64(3);
        // A carton of 0 or 1 leaves the quantity as it is and proposes nothing, so there is no
        // division by zero.
        QTest::newRow("no carton") << qint64(3) << 0 << false << qint64(3);
    }
    void cartonProposal()
    {
        QFETCH(qint64, quantity);
        QFETCH(int, carton);
        QFETCH(bool, proposed);
        QFETCH(qint64, full);
        QCOMPARE(proposesCarton(quantity, carton), proposed);
        QCOMPARE(fullCartons(quantity, carton), full);
    }

    void minimumMultiple_data()
    {
        QTest::addColumn<qint64>("quantity");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<bool>("ok");
        // 12 is not a multiple of 5 and is refused; 15 is accepted. A minimum of zero or below
        // behaves as 1, which every quantity passes.
        QTest::newRow("12 of 5") << qint64(12) << 5 << false;
        QTest::newRow("15 of 5") << qint64(15) << 5 << true;
        QTest::newRow("minimum 1") << qint64(7) << 1 << true;
        QTest::newRow("minimum 0 counts as 1") << qint64(7) << 0 << true;
        QTest::newRow("negative minimum counts as 1") << qint64(7) << -4 << true;
    }
    void minimumMultiple()
    {
        QFETCH(qint64, quantity);
        QFETCH(int, minimum);
        QFETCH(bool, ok);
        QCOMPARE(isMultipleOfMinimum(quantity, minimum), ok);
    }

    void coupling_data()
    {
        QTest::addColumn<QString>("net");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("price");
        QTest::addColumn<bool>("fromDiscount"); // direction of the coupling
        // With fromDiscount the price is derived: 200 less 10 % is 180. Otherwise the discount is
        // derived from the price: (200 − 150) / 200 × 100 = 25.
        QTest::newRow("10 % of 200") << "200" << "10" << "180" << true;
        QTest::newRow("150 of 200") << "200" << "25" << "150" << false;
        // 0.225 and 12.345: halves go to the even neighbour.
        QTest::newRow("half to even down") << "0.25" << "10" << "0.22" << true;
        // 0.35 less 10 % is 0.315; the even neighbour of the last digit is 2, so 0.32.
        QTest::newRow("half to even up") << "0.35" << "10" << "0.32" << true;
        // (800 − 701.28) / 800 × 100 = 12.34 exactly, with no rounding.
        QTest::newRow("exact discount") << "800" << "12.34" << "701.28" << false;
        QTest::newRow("discount half to even") << "400" << "12.48" << "350.06" << false; // 12.485
        // (3 − 2) / 3 × 100 = 33.333…, rounded to two places as 33.33.
        QTest::newRow("discount of a third") << "3" << "33.33" << "2" << false;
        // A zero net price yields a zero discount for any price, instead of dividing by zero.
        QTest::newRow("zero net") << "0" << "0" << "5" << false;
    }
    void coupling()
    {
        QFETCH(QString, net);
        QFETCH(QString, discount);
        QFETCH(QString, price);
        QFETCH(bool, fromDiscount);
        if (fromDiscount)
            QCOMPARE(priceForDiscount(*Money::parse(net), *Money::parse(discount)), *Money::parse(price));
        else
            QCOMPARE(discountForPrice(*Money::parse(net), *Money::parse(price)), *Money::parse(discount));
    }

    void discountLimit_data()
    {
        QTest::addColumn<QString>("discount");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("restricted");
        QTest::addColumn<QString>("problem");
        // An empty problem text means the discount is accepted; a discount equal to the limit
        // passes.
        QTest::newRow("at the limit") << "5" << 5 << true << "";
        // With the restriction on, anything above the limit is refused, and the text names the
        // limit.
        QTest::newRow("above the limit") << "5.01" << 5 << true << "En Fazla Yapabileceğiniz iskonto 5 dır.";
        // Without the restriction the limit is ignored, but the range check below still applies.
        QTest::newRow("no restriction") << "50" << 5 << false << "";
        // The 0–100 range is checked even without a restriction: 100.5 and -1 both get the range
        // text.
        QTest::newRow("above 100") << "100.5" << 5 << false << "İskonto 0 ile 100 arasında olmalı.";
        QTest::newRow("negative") << "-1" << 5 << false << "İskonto 0 ile 100 arasında olmalı.";
    }
    void discountLimit()
    {
        QFETCH(QString, discount);
        QFETCH(int, limit);
        QFETCH(bool, restricted);
        QFETCH(QString, problem);
        QCOMPARE(discountProblem(*Money::parse(discount), limit, restricted), problem);
    }
};

QTEST_GUILESS_MAIN(TestOrderLineRules)
#include "tst_orderlinerules.moc"
