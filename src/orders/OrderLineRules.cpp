/*
 * Pure functions that check typed quantities, round up to cartons, test minimum multiples and
 * convert between the pocket discount and the price.
 */
#include "orders/OrderLineRules.h"

#include <QRegularExpression>

namespace OrderLineRules {

std::optional<qint64> parseQuantity(const QString &text)
{
    static const QRegularExpression plain(QStringLiteral("^\\d{1,7}$"));
    static const QRegularExpression grouped(QStringLiteral("^\\d{1,3}(\\.\\d{3})+$"));
    const QString t = text.trimmed();
    if (!plain.match(t).hasMatch() && !grouped.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = QString(t).remove(u'.').toLongLong(&ok);
    // Seven plain digits can reach 9999999, so the MaxQuantity limit is checked after parsing.
    if (!ok || value > MaxQuantity)
        return std::nullopt;
    return value;
}

bool proposesCarton(qint64 quantity, int cartonSize)
{
    if (cartonSize < 2 || quantity == cartonSize || quantity <= 0)
        return false;
    // With K 12: Q 7 proposes (14 >= 12), Q 5 does not, and Q 24 does not.
    return quantity % cartonSize != 0 && 2 * quantity >= cartonSize;
}

qint64 fullCartons(qint64 quantity, int cartonSize)
{
    if (cartonSize < 2 || quantity <= 0)
        return quantity;
    // Rounds up: Q 13 with K 12 gives 24 / 12 * 12 = 24.
    return (quantity + cartonSize - 1) / cartonSize * cartonSize;
}

bool isMultipleOfMinimum(qint64 quantity, int minimum)
{
    // A quantity of 0 always passes.
    return quantity % (minimum <= 0 ? 1 : minimum) == 0;
}

Money priceForDiscount(Money net, Money discount)
{
    const Money hundred = Money::fromInteger(100);
    // Net 80 with discount 15 gives 80 x 85 / 100 = 68.00; discountForPrice turns 68 back into 15.
    return Money::mulDiv(net, hundred - discount, hundred, 2, Rounding::HalfEven);
}

Money discountForPrice(Money net, Money price)
{
    if (net.isZero())
        return {};
    return Money::mulDiv(net - price, Money::fromInteger(100), net, 2, Rounding::HalfEven);
}

QString discountProblem(Money discount, int limit, bool restricted)
{
    if (discount < Money() || discount > Money::fromInteger(100))
        return QStringLiteral("İskonto 0 ile 100 arasında olmalı.");
    if (restricted && discount > Money::fromInteger(limit))
        return QStringLiteral("En Fazla Yapabileceğiniz iskonto ") + QString::number(limit) + QStringLiteral(" dır.");
    return {};
}

} // namespace OrderLineRules
