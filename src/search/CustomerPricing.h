#pragma once

#include "common/Money.h"

#include <QList>
#include <QString>

#include <array>

class Database;

// The prices one customer sees for a product: the discount rates that apply
// to him, the net price with and without VAT, the campaign price and his own
// selling price.  All amounts are Money; every rounding is stated below.
class CustomerPricing
{
public:
    static constexpr int Rates = 7;
    using RateList = std::array<Money, Rates>;

    // One row of TBLISKONTO: the customer's own (CARI_KOD) or his trade
    // condition's (KOSUL_KODU), limited to a supplier brand and/or a main
    // group (empty: every brand or group).
    struct DiscountRow
    {
        bool own = false;
        QString brand;
        QString group;
        RateList rates{};
    };

    // The product side of a price.
    struct Product
    {
        QString brand;     // MARKA
        QString group;     // GRUP_KODU
        Money listPrice;   // LISTE_FIAT
        Money vatRate;     // KDV_ORANI, percent
        int campaign = 0;  // KAMPANYA: 0 none, 1 net price, 2 percentage
        Money campaignPrice; // KAMPANYA_FIAT (kind 1)
        Money campaignRate;  // KAMPANYA_ORAN, percent (kind 2)
    };

    struct Price
    {
        RateList rates{};
        Money net;            // after the discounts (and a net-price campaign)
        Money netWithVat;
        Money campaignPrice;  // 0 without a campaign
        Money ownPrice;       // the customer's own selling price
        Money discountedOwnPrice;
    };

    // What one basket or order line of a product costs.
    struct LineInput
    {
        Money quantity;
        Money pocketRate;   // cep_isk, percent; 0 none
        Money specialPrice; // OZELFIYAT, the agreed unit price; 0 none
    };

    struct Line
    {
        Money unitNet;        // the unit price the line sells at, four decimals
        Money unitNetWithVat; // the same with VAT, four decimals
        Money gross;          // list price x quantity, two decimals
        Money rateDiscount;   // what the rates and the campaign take off
        Money total;          // unit price x quantity, two decimals
        Money totalWithVat;   // total with VAT, two decimals
        Money vat() const { return totalWithVat - total; }
        Money discount() const { return gross - total; }
    };

    CustomerPricing() = default;
    CustomerPricing(QList<DiscountRow> rows, Money multiplier, Money discountMultiplier);

    // Reads the customer's card (condition code, kl_carpan, kl_iskcarpan) and
    // the discount rows of the customer and of his condition.  An unknown
    // customer gets no discount and multipliers of 1.  Runs inside the
    // caller's transaction.
    static CustomerPricing load(Database &db, const QString &customerCode);

    // The rates of the most specific row: the customer's own rows before his
    // condition's; among them a row for the product's brand and group before
    // one for the brand, before one for the group, before one for neither.
    // All zero when no row applies.
    RateList ratesFor(const QString &brand, const QString &group) const;

    // The price of a product:
    //  - rates: those of ratesFor(); a percentage campaign (kind 2) puts its
    //    rate in place of rate 6, the campaign discount;
    //  - net: the list price less each rate in turn (each step rounded to four
    //    decimals), then rounded to two decimals; a net-price campaign (kind 1)
    //    sells at its campaign price when that is lower;
    //  - netWithVat: net x (100 + VAT rate) / 100, rounded once to two decimals;
    //  - campaignPrice: kind 1 its campaign price, kind 2 the list price less
    //    the campaign rate, both rounded to two decimals; otherwise 0;
    //  - ownPrice: netWithVat x kl_carpan, discountedOwnPrice: ownPrice x
    //    kl_iskcarpan, each rounded once to two decimals.
    // Halves round away from zero throughout.
    Price price(const Product &product) const;

    // A line of `input.quantity` units of a product priced as price() gives:
    //  - unitNet: the special price when it is above 0, otherwise the net
    //    price less the pocket discount, rounded to four decimals;
    //  - gross: list price x quantity, total: unitNet x quantity, each rounded
    //    once to two decimals; rateDiscount: gross less net x quantity (two
    //    decimals), so the pocket discount and the special price are the rest
    //    of discount();
    //  - totalWithVat: total x (100 + VAT rate) / 100 rounded once to two
    //    decimals, so the VAT of a basket is the sum of its lines' VAT and
    //    gross - discount + VAT is exactly the sum of the lines' totals with VAT.
    // Halves round away from zero.
    static Line line(const Product &product, const Price &price, const LineInput &input);

    // The campaign kind that applies: a net-price campaign without a price
    // above 0 is no campaign.
    static int campaignKind(const Product &product);

    Money multiplier() const { return m_multiplier; }
    Money discountMultiplier() const { return m_discountMultiplier; }

    // a x b rounded once to `decimals` (0 to 4) decimals, half away from zero.
    static Money product(Money a, Money b, int decimals);

private:
    QList<DiscountRow> m_rows;
    Money m_multiplier = Money::fromInteger(1);
    Money m_discountMultiplier = Money::fromInteger(1);
};
