#pragma once

#include "common/Money.h"

#include <QString>

#include <optional>

// The rules of the order-line entry, without a window.
namespace OrderLineRules {

inline constexpr qint64 MaxQuantity = 1000000;

// A quantity as typed or pasted: whole digits, optionally grouped by "." in
// threes ("1.200"), surrounding blanks allowed.  Empty for anything else
// (letters, a sign, decimals, an empty text) and for more than MaxQuantity.
std::optional<qint64> parseQuantity(const QString &text);

// The carton proposal: with a carton of K >= 2 units and a quantity Q other
// than K, proposed when Q is not a multiple of K and Q is at least half a
// carton.
bool proposesCarton(qint64 quantity, int cartonSize);
// The smallest multiple of the carton not below the quantity.
qint64 fullCartons(qint64 quantity, int cartonSize);

// The quantity must be a multiple of the minimum order quantity; a minimum of
// 0 or less counts as 1.
bool isMultipleOfMinimum(qint64 quantity, int minimum);

// "Fiyat" from the pocket discount: net x (100 - discount) / 100, and the
// discount from "Fiyat": (net - price) x 100 / net (0 when the net price is
// 0); both rounded once to two decimals, halves to even.
Money priceForDiscount(Money net, Money discount);
Money discountForPrice(Money net, Money price);

// Empty when the pocket discount may be given, else the message to show:
// outside 0-100 always, above `limit` when the restriction right is on.
QString discountProblem(Money discount, int limit, bool restricted);

} // namespace OrderLineRules
