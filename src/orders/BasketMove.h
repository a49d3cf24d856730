#pragma once

#include "data/CustomerRestriction.h"
#include "orders/BasketProcedures.h"

#include <QList>
#include <QString>

#include <optional>

class Database;

// Who moves basket rows to another customer: the basket being looked at (its
// customer and view: the whole basket or this user's rows), the user's code
// and the customers his restrictions admit (none: every customer).
struct BasketMoveCaller
{
    BasketView view;
    QString kullaniciKodu;
    CustomerRestrictions customers;
};

struct BasketMoveResult
{
    enum Status {
        Moved,              // the rows are in the new customer's basket
        MissingCode,        // no new customer code
        SameCustomer,       // the new code is the basket's own
        UnknownCustomer,    // no customer card with the new code
        NotAdmitted,        // the new customer is outside the user's restriction
        BasketNotAdmitted,  // the basket's customer is outside it
        NothingToMove,      // none of the rows is (still) ticked in this basket
    };
    Status status = NothingToMove;
    int moved = 0;  // rows that went over as they were
    int merged = 0; // rows whose quantity went onto the new basket's row of the product
};

struct CustomerCard
{
    QString code;
    QString name;
};

namespace BasketMove {

// The customer card a user may move a basket to, by its exact code; none when
// there is no such card or the restrictions do not admit it.
std::optional<CustomerCard> findCustomer(Database &db, const QString &code, const CustomerRestrictions &customers);

// The words for the user of a refused move; empty for Moved.
QString message(BasketMoveResult::Status status);

} // namespace BasketMove

namespace Procedures {

// Moves the rows `keys` of the caller's view of the basket of `eskiCariKod`
// that are still there and ticked into the basket of `yeniCariKod`, in one
// transaction.  A row keeps its quantity, writer, note, pocket discount,
// special price and tick.  When the new basket holds the product already
// (one row per customer and product), the moved quantity is added to that
// row (up to the basket's largest quantity), which keeps its own note,
// discount and price, and the moved row goes.  Refused, with nothing
// written, for an empty or unchanged code, an unknown customer, or a customer
// (new or old) outside the caller's restrictions.  Two moves of the same rows
// at the same moment move them once: the second finds nothing left to move.
BasketMoveResult ap_SepetCariDegisim(Database &db, const QString &eskiCariKod, const QString &yeniCariKod,
                                     const BasketMoveCaller &caller, const QList<qint64> &keys);

} // namespace Procedures
