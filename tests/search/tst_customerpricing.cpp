/*
 * Tests CustomerPricing without a database: which discount row applies to a brand and group, how a
 * list price becomes net, VAT, campaign and customer prices, and how the product of two amounts is
 * rounded. A CustomerPricing is built from discount rows plus two multipliers. ratesFor picks the
 * seven rates of one row, and price chains those rates into the price figures. product, the
 * multiply-and-round step, is tested on its own.
 */
#include "search/CustomerPricing.h"

#include <QtTest>

namespace {

// Parses a Latin-1 literal and takes the value unchecked, so it is only for literals that parse.
Money m(const char *text)
{
    return *Money::parse(QString::fromLatin1(text));
}

// Only isk1 (rates[0]) is set; the other six keep their default, and rates[0] is all the brand and
// group tests compare.
CustomerPricing::DiscountRow row(bool own, const char *brand, const char *group, int isk1)
{
    CustomerPricing::DiscountRow r;
    r.own = own;
    r.brand = QLatin1String(brand);
    r.group = QLatin1String(group);
    r.rates[0] = Money::fromInteger(isk1);
    return r;
}

} // namespace

class TestCustomerPricing : public QObject
{
    Q_OBJECT

private slots:
    void mostSpecificRowApplies_data();
    void mostSpecificRowApplies();
    void price_data();
    void price();
    void productRoundsOnce_data();
    void productRoundsOnce();
};

void TestCustomerPricing::mostSpecificRowApplies_data()
{
    QTest::addColumn<QString>("brand");
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("isk1");

    // Condition rows 10 (all), 20 (group 01), 30 (brand B), 40 (B in 01);
    // own rows 1 (all), 3 (brand C).
    QTest::newRow("own brand row") << "C" << "01" << 3;
    // B in 01 has the condition row 40, yet the own general row 1 wins.
    QTest::newRow("own general row before condition rows") << "B" << "01" << 1;
    QTest::newRow("own general row for anything") << "X" << "99" << 1;
}

void TestCustomerPricing::mostSpecificRowApplies()
{
    QFETCH(QString, brand);
    QFETCH(QString, group);
    QFETCH(int, isk1);
    // The last two arguments are the two multipliers, set to 1 here; only ratesFor is checked.
    const CustomerPricing pricing({row(false, "", "", 10), row(false, "", "01", 20), row(false, "B", "", 30),
                                   row(false, "B", "01", 40), row(true, "", "", 1), row(true, "C", "", 3)},
                                  Money::fromInteger(1), Money::fromInteger(1));
    QCOMPARE(pricing.ratesFor(brand, group)[0], Money::fromInteger(isk1));

    // Without own rows the condition's order shows: brand and group, brand,
    // group, neither.
    const CustomerPricing condition({row(false, "", "", 10), row(false, "", "01", 20), row(false, "B", "", 30),
                                     row(false, "B", "01", 40)},
                                    Money::fromInteger(1), Money::fromInteger(1));
    QCOMPARE(condition.ratesFor(QStringLiteral("B"), QStringLiteral("01"))[0], Money::fromInteger(40));
    QCOMPARE(condition.ratesFor(QStringLiteral("B"), QStringLiteral("02"))[0], Money::fromInteger(30));
    QCOMPARE(condition.ratesFor(QStringLiteral("A"), QStringLiteral("01"))[0], Money::fromInteger(20));
    QCOMPARE(condition.ratesFor(QStringLiteral("A"), QStringLiteral("02"))[0], Money::fromInteger(10));
    // A default CustomerPricing has no rows and gives a zero rate.
    QCOMPARE(CustomerPricing().ratesFor(QStringLiteral("A"), QStringLiteral("02"))[0], Money());
}

void TestCustomerPricing::price_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("vat");
    QTest::addColumn<int>("campaign");
    QTest::addColumn<QString>("campaignValue"); // price (kind 1) or rate (kind 2)
    QTest::addColumn<QStringList>("rates");      // isk1 ... isk7 of the row
    QTest::addColumn<QStringList>("expected");   // net, with VAT, campaign, own, discounted own, rate 6

    // Seven zero rates, so no discount at all.
    const QStringList none(7, QStringLiteral("0"));
    // 1000 less 45% is 550, and less 5% is 522.5; adding 20% VAT gives 627; times 1.3 gives 815.1,
    // and times 0.9 gives 733.59.
    QTest::newRow("two discounts") << "1000" << "20" << 0 << "0" << QStringList{"45", "5", "0", "0", "0", "0", "0"}
                                   << QStringList{"522.5", "627", "0", "815.1", "733.59", "0"};
    // All seven rates chain: 100 × 0.9^7 is 47.83 after rounding, 57.4 with VAT, then 74.62 and
    // 67.16; rates[5] reports the row's own 10.
    QTest::newRow("every rate") << "100" << "20" << 0 << "0" << QStringList{"10", "10", "10", "10", "10", "10", "10"}
                                << QStringList{"47.83", "57.4", "0", "74.62", "67.16", "10"};
    // 0.05 less 50% is 0.025, which rounds to 0.03; the own price is 0.03 × 1.3 = 0.039, giving
    // 0.04, so it starts from the rounded 0.03 and not from 0.025, which would give 0.03.
    QTest::newRow("half a kurus rounds away from zero") << "0.05" << "0" << 0 << "0"
                                                         << QStringList{"50", "0", "0", "0", "0", "0", "0"}
                                                         << QStringList{"0.03", "0.03", "0", "0.04", "0.04", "0"};
    // 10.45 × 1.18 = 12.331 gives 12.33; 12.33 × 1.3 = 16.029 gives 16.03; × 0.9 = 14.427 gives
    // 14.43.
    QTest::newRow("VAT rounded once") << "10.45" << "18" << 0 << "0" << none
                                      << QStringList{"10.45", "12.33", "0", "16.03", "14.43", "0"};
    // Campaign kind 2 puts 10 in rate 6 in place of the row's 7: 250.5 less 3% is 242.985, and
    // less 10% is 218.6865, giving 218.69; the campaign price is 250.5 less 10%, 225.45.
    QTest::newRow("percentage campaign takes rate 6") << "250.5" << "20" << 2 << "10"
                                                      << QStringList{"0", "0", "0", "0", "3", "7", "0"}
                                                      << QStringList{"218.69", "262.43", "225.45", "341.16", "307.04", "10"};
    // The row gives 80 less 10% = 72; the campaign price 70 is lower, so the net becomes 70.
    QTest::newRow("net-price campaign when lower") << "80" << "20" << 1 << "70" << QStringList{"10", "0", "0", "0", "0", "0", "0"}
                                                   << QStringList{"70", "84", "70", "109.2", "98.28", "0"};
    // 75 is above the discounted 72, so the net stays 72, though the campaign price is still
    // reported.
    QTest::newRow("net-price campaign above the net") << "80" << "20" << 1 << "75" << QStringList{"10", "0", "0", "0", "0", "0", "0"}
                                                      << QStringList{"72", "86.4", "75", "112.32", "101.09", "0"};
    // A kind-1 campaign with a price of 0 counts as no campaign: the net is 72 and the campaign
    // price 0.
    QTest::newRow("net-price campaign without a price is none") << "80" << "20" << 1 << "0"
                                                                << QStringList{"10", "0", "0", "0", "0", "0", "0"}
                                                                << QStringList{"72", "86.4", "0", "112.32", "101.09", "0"};
}

void TestCustomerPricing::price()
{
    QFETCH(QString, list);
    QFETCH(QString, vat);
    QFETCH(int, campaign);
    QFETCH(QString, campaignValue);
    QFETCH(QStringList, rates);
    QFETCH(QStringList, expected);

    // A default row with all seven rates filled in.
    CustomerPricing::DiscountRow r;
    for (int i = 0; i < CustomerPricing::Rates; ++i)
        r.rates[size_t(i)] = *Money::parse(rates.at(i));
    // The multipliers are 1.3 for the own price and 0.9 for the discounted own price, as the
    // expected columns show.
    const CustomerPricing pricing({r}, m("1.3"), m("0.9"));

    CustomerPricing::Product p;
    p.listPrice = *Money::parse(list);
    p.vatRate = *Money::parse(vat);
    p.campaign = campaign;
    // Kind 1 sets a price and kind 2 a rate; kind 0 sets neither.
    if (campaign == 1)
        p.campaignPrice = *Money::parse(campaignValue);
    else if (campaign == 2)
        p.campaignRate = *Money::parse(campaignValue);
    const CustomerPricing::Price got = pricing.price(p);
    QCOMPARE(got.net, *Money::parse(expected.at(0)));
    QCOMPARE(got.netWithVat, *Money::parse(expected.at(1)));
    QCOMPARE(got.campaignPrice, *Money::parse(expected.at(2)));
    QCOMPARE(got.ownPrice, *Money::parse(expected.at(3)));
    QCOMPARE(got.discountedOwnPrice, *Money::parse(expected.at(4)));
    QCOMPARE(got.rates[5], *Money::parse(expected.at(5)));
}

void TestCustomerPricing::productRoundsOnce_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("product");
    // 0.0049 x 1.0104 = 0.00495096: to two places 0.00 (a rounding to four
    // places first would give 0.0050 and then 0.01).
    QTest::newRow("no double rounding") << "0.0049" << "1.0104" << 2 << "0";
    // 0.125 rounds half away from zero to 0.13, and -0.125 to -0.13.
    QTest::newRow("half away from zero") << "0.125" << "1" << 2 << "0.13";
    QTest::newRow("negative half") << "-0.125" << "1" << 2 << "-0.13";
    // 1.2345 × 1.5 = 1.85175, rounded at four places to 1.8518.
    QTest::newRow("four places") << "1.2345" << "1.5" << 4 << "1.8518";
    // With no decimals, 2.5 rounds to 3.
    QTest::newRow("whole") << "2.5" << "1" << 0 << "3";
}

void TestCustomerPricing::productRoundsOnce()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, decimals);
    QFETCH(QString, product);
    QCOMPARE(CustomerPricing::product(*Money::parse(a), *Money::parse(b), decimals), *Money::parse(product));
}

QTEST_GUILESS_MAIN(TestCustomerPricing)
#include "tst_customerpricing.moc"
