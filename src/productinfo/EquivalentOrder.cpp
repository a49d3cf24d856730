/*
 * Decides whether a basket quantity may be written against a product's minimum, and writes it as a
 * basket line for the given writer.
 */
#include "productinfo/EquivalentOrder.h"

#include "common/Money.h"
#include "orders/BasketQuantity.h"

namespace EquivalentOrder {

QString notMultipleMessage()
{
    return QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda");
}

Verdict check(qint64 quantity, qint64 minimum)
{
    // The C++ remainder keeps the sign, so -4 with a minimum of 6 gives -4 and is refused as
    // NotMultiple, while -6 passes and ends as BelowOne.
    if (minimum > 0 && quantity % minimum != 0)
        return Verdict::NotMultiple;
    if (quantity < 1)
        return Verdict::BelowOne;
    return Verdict::Add;
}

void addToBasket(Database &db, const BasketWriter &writer, const QString &stokKodu, qint64 quantity)
{
    BasketLine line;
    line.cariKodu = writer.cariKodu;
    line.stokKodu = stokKodu;
    line.miktar = Money::fromInteger(quantity);
    line.plasiyermi = writer.plasiyer ? QStringLiteral("E") : QStringLiteral("H");
    line.plasiyerKodu = writer.plasiyerKodu;
    line.terminalNo = writer.terminalNo;
    line.kayitId = writer.plasiyer ? writer.plasiyerKodu : writer.cariKodu;
    Basket::putQuantity(db, line);
}

} // namespace EquivalentOrder
