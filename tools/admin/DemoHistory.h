#pragma once

#include <QDate>
#include <QMap>
#include <QString>

class Database;

// The ERP history of the demo distributor, from the first day of last year up
// to `today`: sales invoices with their lines, extra texts and e-documents,
// returns, cash, transfer and card payments, cheques and notes (some still
// waiting, some due today), the points the invoices earned, purchases from
// suppliers, the fiscal years and the bank accounts.  Every customer pays in
// his own way, so some are up to date and some are overdue.  The last
// `HeavyCustomers` customers carry `HeavyMovements` account movements each
// (invoices without lines), for the measurements of long accounts.
//
// Dates follow `today`; everything else follows the seed.  Runs inside the
// caller's transaction, after the customers and products are in.
class DemoHistory
{
public:
    static constexpr int HeavyCustomers = 3;
    static constexpr int HeavyMovements = 20000;
    // Products the history trades in (the first by code).
    static constexpr int TradedProducts = 3000;

    DemoHistory(Database &db, quint64 seed, QDate today, int rowsPerStatement);

    void load();
    const QMap<QString, qint64> &counts() const { return m_counts; }

private:
    int rows(int wanted) const { return m_rowsPerStatement > 0 ? m_rowsPerStatement : wanted; }
    void loadYearsAndBanks();

    Database &m_db;
    quint64 m_seed;
    QDate m_today;
    int m_rowsPerStatement;
    QMap<QString, qint64> m_counts;
};
