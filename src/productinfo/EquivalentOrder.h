#pragma once

#include <QString>

class Database;

// Who puts a product into the current customer's basket.
struct BasketWriter
{
    QString cariKodu;     // the current customer
    bool plasiyer = false; // Plasiyermi "E"
    QString plasiyerKodu; // empty for a customer
    int terminalNo = 1;
};

// The basket button of the equivalents dialog without its window: the
// minimum-multiple rule and the write of the line.
namespace EquivalentOrder {

enum class Verdict {
    Add,         // the quantity may be written
    NotMultiple, // not a multiple of the minimum order quantity: say so
    BelowOne,    // 0 or less: nothing to write, nothing to say
};

// The attention message of Verdict::NotMultiple.
QString notMultipleMessage();

// The multiple rule first, then the quantity below 1, so that 0 passes the
// rule and is ignored silently while 8 with a minimum of 6 is refused.  A
// minimum of 0 or less sets no multiple (every whole quantity from 1 on is
// taken): such a product has no minimum, and a division by zero must not
// decide about an order.
Verdict check(qint64 quantity, qint64 minimum);

// Writes `quantity` units of the product into the writer's customer's basket
// through Basket::putQuantity: a new line without pocket discount, note or
// special price, or the existing line with its quantity replaced and its
// pocket discount, note and special price kept; writer, salesman code,
// terminal and record id (the customer code for a customer, the salesman
// code for a salesman) are the writer's.  Throws std::invalid_argument for a
// line saveLine refuses.
void addToBasket(Database &db, const BasketWriter &writer, const QString &stokKodu, qint64 quantity);

} // namespace EquivalentOrder
