#pragma once

#include "orders/OrderProcedures.h"

#include <functional>
#include <optional>
#include <utility>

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
// order and the basket as it was.  A connection lost during the COMMIT leaves
// the outcome unknown to the desk: the writer connects again and looks for
// the order (its number and the first basket row it took); found, the order
// is reported written, with a word on the lost connection; not found, the
// error stands; when the store cannot be reached, the error says that the
// order may or may not have been written.  On PostgreSQL a serialization failure or a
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
    // Called right before and right after the COMMIT (tests drop the
    // connection there, or lose the commit's acknowledgement).
    void setAroundCommit(std::function<void(bool committed)> hook) { m_aroundCommit = std::move(hook); }

    OrderResult write(const OrderRequest &request);

    static const QString CommitLostWritten;
    static const QString CommitLostUnknown;

private:
    OrderResult attempt(const OrderRequest &request);
    // After a connection lost during the COMMIT of `pending`: whether the
    // order is in the store (throws when the store cannot be reached).
    bool committed(const OrderResult &pending, qint64 firstBasketKey);

    Database &m_db;
    std::function<void()> m_afterClaim;
    std::function<void(bool)> m_aroundCommit;
    // The order being committed and the first basket row it took.
    std::optional<std::pair<OrderResult, qint64>> m_committing;
};
