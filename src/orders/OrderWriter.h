#pragma once

#include "orders/OrderProcedures.h"

#include <functional>

class Database;

// Writes one order request from the ticked rows of a basket view, exactly
// once, also with many terminals on one basket:
//
//  1. One transaction (SQLite takes the write lock at BEGIN IMMEDIATE).
//  2. The ticked rows of the view whose product still has a price are taken
//     out of TB_SEPET with DELETE ... RETURNING.  Only the rows this
//     transaction deleted become lines; a row another terminal took first is
//     simply not there any more, so no row is ever in two orders.
//  3. The rows are priced by the basket's pricing (CustomerPricing and
//     BasketTotals, the same as ap_Sepet), the header is inserted with its
//     number from the identity (INSERT ... RETURNING) and the lines follow.
//  4. On PostgreSQL the header's insert also sends NOTIFY on the channel
//     below with the order number as payload (pg_notify); the server
//     delivers it only when the transaction commits.  Then COMMIT.
//
// Nothing ticked, or a total other than the confirmed one, rolls back with the
// basket untouched.  A lost connection anywhere before the commit leaves no
// order and the basket as it was.  On PostgreSQL a serialization failure or a
// deadlock (SQLSTATE 40001, 40P01) is retried from the start a few times.
//
// LISTEN channel (PostgreSQL): "dernova_siparis"; payload: the new
// siparis_no as decimal text.
class OrderWriter
{
public:
    static constexpr const char *NotifyChannel = "dernova_siparis";
    static constexpr int MaxNote = 280;
    static constexpr int MaxShippingText = 100;
    static constexpr int Attempts = 5;

    explicit OrderWriter(Database &db);

    // Called inside the transaction after the rows were claimed and before the
    // order is written (tests use it to drop the connection there).
    void setAfterClaim(std::function<void()> hook) { m_afterClaim = std::move(hook); }

    OrderResult write(const OrderRequest &request);

private:
    OrderResult attempt(const OrderRequest &request);

    Database &m_db;
    std::function<void()> m_afterClaim;
};
