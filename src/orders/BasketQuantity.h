#pragma once

#include "orders/BasketProcedures.h"

class Database;

namespace Basket {

// Puts a quantity of a product into the customer's basket the way the
// equivalents dialog and the follow-up list do: a new row without pocket
// discount, note or special price, or the existing row with its quantity
// replaced and its pocket discount, note and special price kept.  Writer,
// salesman code, terminal and record id are the line's; the line's own
// pocket discount, note and special price are not used.  Reading the row and
// writing it are one transaction (the caller's, when one is open).  Throws
// std::invalid_argument for a line saveLine refuses.
void putQuantity(Database &db, const BasketLine &line);

} // namespace Basket
