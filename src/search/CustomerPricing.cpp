/*
 * Works out what one customer pays for a product. load() reads the customer's card and every
 * discount row of the customer or of his trade condition. price() then takes the rates of the most
 * specific row from ratesFor() and specificity(), applies them and any campaign to the list price,
 * and adds VAT and the two multipliers. line() turns such a Price into the amounts of one basket
 * or order line. The VAT and multiplier steps go through product(), which rounds once on the raw
 * ten-thousandth units.
 */
#include "search/CustomerPricing.h"

#include "data/Database.h"

#include <stdexcept>
#include <utility>

namespace {

// 10 to the power `exponent`; product() calls it with exponents 0 to 8, and 10^8 fits a qint64
// with room to spare.
qint64 powerOfTen(int exponent)
{
    qint64 p = 1;
    for (int i = 0; i < exponent; ++i)
        p *= 10;
    return p;
}

// 0 for the brand and group, 1 the brand, 2 the group, 3 neither; -1 when the
// row is for another brand or group.
int specificity(const CustomerPricing::DiscountRow &row, const QString &brand, const QString &group)
{
    // A row limited to a brand or group other than the product's does not apply at all. Example: a
    // row for brand A with no group, asked about brand A and group G, passes both tests and gets
    // 1.
    if (!row.brand.isEmpty() && row.brand != brand)
        return -1;
    if (!row.group.isEmpty() && row.group != group)
        return -1;
    if (!row.brand.isEmpty())
        return row.group.isEmpty() ? 1 : 0;
    return row.group.isEmpty() ? 3 : 2;
}

// 1 + rate / 100, exact to four decimals for any rate with two.
Money vatFactor(Money vatRate)
{
    // Raw 100 is 0.01 in ten-thousandths, so the rate is multiplied by 0.01 and kept to four
    // decimals: a rate of 18 gives 0.18 and a factor of 1.18.
    return Money::fromInteger(1) + CustomerPricing::product(vatRate, Money::fromRaw(100), 4);
}

} // namespace

CustomerPricing::CustomerPricing(QList<DiscountRow> rows, Money multiplier, Money discountMultiplier)
    : m_rows(std::move(rows))
    , m_multiplier(multiplier)
    , m_discountMultiplier(discountMultiplier)
{
}

CustomerPricing CustomerPricing::load(Database &db, const QString &customerCode)
{
    const RowSet card = db.query(QStringLiteral("SELECT KOSUL_KODU, kl_carpan, kl_iskcarpan FROM TB_CARISABIT "
                                                "WHERE cari_kod = :kod"),
                                 {{QStringLiteral("kod"), customerCode}});
    // An unknown customer keeps the defaults: no rows and both multipliers 1.
    if (card.isEmpty())
        return {};
    const QString condition = card.value(0, 0).toString().trimmed();
    const RowSet rows = db.query(QStringLiteral("SELECT CARI_KOD, MARKA, GRUP_KODU, ISK1, ISK2, ISK3, ISK4, ISK5, ISK6, ISK7 "
                                                "FROM TBLISKONTO WHERE CARI_KOD = :kod OR KOSUL_KODU = :kosul"),
                                 {{QStringLiteral("kod"), customerCode}, {QStringLiteral("kosul"), condition}});
    QList<DiscountRow> list;
    for (int r = 0; r < rows.rowCount(); ++r) {
        DiscountRow row;
        // Compared untrimmed with the customer code; any other row came in through the condition
        // code.
        row.own = rows.value(r, 0).toString() == customerCode;
        row.brand = rows.value(r, 1).toString().trimmed();
        row.group = rows.value(r, 2).toString().trimmed();
        for (int i = 0; i < Rates; ++i)
            row.rates[size_t(i)] = Money::orZero(rows.value(r, 3 + i));
        list << row;
    }
    const Money one = Money::fromInteger(1);
    // A null multiplier on the card reads as 1.
    return CustomerPricing(list, Money::fromVariant(card.value(0, 1)).value_or(one),
                           Money::fromVariant(card.value(0, 2)).value_or(one));
}

CustomerPricing::RateList CustomerPricing::ratesFor(const QString &brand, const QString &group) const
{
    const DiscountRow *best = nullptr;
    // Own rows rank 0 to 3 and condition rows 4 to 7, and the strict < keeps the first row met
    // among equal ranks. Example: an own row for neither brand nor group (rank 3) beats a
    // condition row for the exact brand and group (rank 4).
    int bestRank = 0;
    for (const DiscountRow &row : m_rows) {
        const int s = specificity(row, brand, group);
        if (s < 0)
            continue;
        const int rank = (row.own ? 0 : 4) + s; // lower is more specific
        if (!best || rank < bestRank) {
            best = &row;
            bestRank = rank;
        }
    }
    return best ? best->rates : RateList{};
}

Money CustomerPricing::product(Money a, Money b, int decimals)
{
    // Example: a = 12.3456 (raw 123456), b = 2 (raw 20000), decimals 2. The raw product is
    // 2469120000 in 1e-8 units. Dividing by 10^6 gives 2469 hundredths (24.69), and multiplying by
    // 100 gives raw 246900.
    if (decimals < 0 || decimals > Money::decimals)
        throw std::invalid_argument("decimals must be 0 to 4");
    // a.raw x b.raw is the product in 1e-8 units: divide once down to the
    // wanted unit, then scale back to ten-thousandths (exact).
    return a.multiplied(b.raw())
        .dividedBy(powerOfTen(2 * Money::decimals - decimals))
        .multiplied(powerOfTen(Money::decimals - decimals));
}

CustomerPricing::Price CustomerPricing::price(const Product &p) const
{
    Price out;
    out.rates = ratesFor(p.brand, p.group);
    // Kind 2 puts its rate in place of rate 6 (index 5), so the loop below takes the campaign rate
    // off as well.
    const int campaign = campaignKind(p);
    if (campaign == 2)
        out.rates[5] = p.campaignRate;

    Money net = p.listPrice;
    for (const Money &rate : out.rates) {
        // Zero rates are skipped, and each other rate discounts the result of the one before.
        // Example: list 100 with rates 10 and 5 goes 100 → 90 → 85.5, which rounds to 85.50.
        if (!rate.isZero())
            net = net.discounted(rate);
    }
    net = net.roundTo(2);

    if (campaign == 1) {
        out.campaignPrice = p.campaignPrice.roundTo(2);
        // A net-price campaign can only lower the net. A campaign price above the discounted net
        // is shown but not used.
        if (out.campaignPrice < net)
            net = out.campaignPrice;
    } else if (campaign == 2) {
        // The kind-2 campaign price is figured from the list price alone, while net already counts
        // the campaign rate among the other rates.
        out.campaignPrice = p.listPrice.discounted(p.campaignRate).roundTo(2);
    }
    out.net = net;
    out.netWithVat = product(net, vatFactor(p.vatRate), 2);
    out.ownPrice = product(out.netWithVat, m_multiplier, 2);
    out.discountedOwnPrice = product(out.ownPrice, m_discountMultiplier, 2);
    return out;
}

int CustomerPricing::campaignKind(const Product &p)
{
    // Only kind 1 is checked; any other value is returned as it stands.
    if (p.campaign == 1 && p.campaignPrice <= Money())
        return 0;
    return p.campaign;
}

CustomerPricing::Line CustomerPricing::line(const Product &p, const Price &price, const LineInput &in)
{
    Line out;
    // A special price above 0 wins outright. Otherwise the pocket rate is taken off the already
    // discounted net.
    out.unitNet = in.specialPrice > Money() ? in.specialPrice
                                            : (in.pocketRate.isZero() ? price.net : price.net.discounted(in.pocketRate));
    out.unitNetWithVat = product(out.unitNet, vatFactor(p.vatRate), 4);
    out.gross = product(p.listPrice, in.quantity, 2);
    // Example: list 100, net 85.50, quantity 3, pocket rate 10. Gross is 300.00 and rateDiscount
    // is 300.00 − 256.50 = 43.50. unitNet is 76.95 and total 230.85, so discount() is 69.15 =
    // 43.50 + 25.65 from the pocket discount.
    out.rateDiscount = out.gross - product(price.net, in.quantity, 2);
    out.total = product(out.unitNet, in.quantity, 2);
    out.totalWithVat = product(out.total, vatFactor(p.vatRate), 2);
    return out;
}
