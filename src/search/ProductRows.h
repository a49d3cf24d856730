#pragma once

#include "data/RowFeed.h"
#include "data/RowSet.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

class Database;

// The product rows of the search procedures, priced for one customer: one
// statement reads the products that pass the caller's conditions with their
// stock, campaign, basket, purchase and marker facts and this year's
// quantities in and out; the prices and the stock states
// are computed here (CustomerPricing, StockStatus).  ap_Liste, ap_ListeNew and
// ap_StokBilgiGetir all read through it, so they can never disagree.
//
// The rows are read in two steps: first the stock codes of the products that
// pass the conditions (one narrow statement), then the priced rows of those
// codes a part at a time (one prepared statement by code), so that a large
// result can show its first rows while the rest is read (open()).  The first
// step runs inside the caller's transaction, each part in a read transaction
// of its own (inside the caller's when that is still open); on PostgreSQL they
// keep the join order as written (SET LOCAL).  The rows come in stock-code
// order (code-point order, the same on both stores).
class ProductRows
{
public:
    struct Query
    {
        // Where the products come from: the product master as "s", possibly
        // reached from a candidate table first (a fixed text of the caller).
        QString source = QStringLiteral("TBLSTSABIT s");
        // Conditions in SQL over the aliases s (TBLSTSABIT), o (TB_STOKSABIT),
        // d1 ... d4 (TBLSTOKDEPO, warehouses 1 to 4); fixed texts with
        // placeholders only.  Empty: every product.
        QStringList conditions;
        // True when a condition reads o: the product must have an application
        // row (joined, not left-joined).
        bool needsOwnRow = false;
        QVariantMap params;
        // The customer the prices, basket markers and multipliers are for.
        QString customer;
        // Only rows whose main-warehouse status is this code.
        std::optional<QString> mainStatus;
        // Adds STOK_IMG (the picture of the catalogue view).
        bool withPicture = false;
        // The day the purchase markers and the year's quantities are counted
        // up to (invalid: today).
        QDate today;
    };

    // The columns of the result, in order (names as the grids read them).
    static QStringList columns(bool withPicture);

    // Every row.
    static RowSet run(Database &db, const Query &query);
    // The codes now, the rows part by part: remaining() is the number of rows
    // from the start.  The feed reads through `db`, which must outlive it.
    static std::unique_ptr<RowFeed> open(Database &db, const Query &query);
};
