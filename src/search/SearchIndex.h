#pragma once

class Database;

// Keeps the product text index (TB_STOKARAMA and, on SQLite, its trigram
// table TB_STOKARAMA_FTS) in step with the product master.
//
// Writes to TBLSTSABIT queue the codes they touch (triggers of the 0007
// migration); update() computes the keys of the queued products and writes
// them.  A small queue is worked off product by product; a large one, or a
// request for a complete rebuild (a NULL code: the first run after the
// migration, or a TRUNCATE of the product master on PostgreSQL), rebuilds the
// whole index in bulk with its secondary indexes dropped and made again.
//
// Each update runs in one write transaction (a savepoint inside the caller's)
// and holds off other updates (SQLite's write lock; a table lock on
// PostgreSQL that searches do not wait for).  It takes the queued entries off
// the queue before it reads the products, so a product written while it runs
// is either read by it or stays queued for the next update.
namespace SearchIndex {

// How many queued entries are worked off one by one; more rebuild in bulk.
inline constexpr int IncrementalLimit = 20000;

struct Result
{
    bool rebuilt = false;
    int products = 0; // products whose keys were written or removed
};

// Brings the index up to date; nothing to do (one cheap read) when the queue
// is empty.  The search procedures call it before they search; the admin
// tool calls it after a demo load, so that the first search finds it done.
Result update(Database &db);

// Rebuilds the whole index, whatever the queue holds.
Result rebuild(Database &db);

// True while products wait in the queue.
bool pending(Database &db);

} // namespace SearchIndex
