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

    Money multiplier() const { return m_multiplier; }
    Money discountMultiplier() const { return m_discountMultiplier; }

    // a x b rounded once to `decimals` (0 to 4) decimals, half away from zero.
    static Money product(Money a, Money b, int decimals);

private:
    QList<DiscountRow> m_rows;
    Money m_multiplier = Money::fromInteger(1);
    Money m_discountMultiplier = Money::fromInteger(1);
};
