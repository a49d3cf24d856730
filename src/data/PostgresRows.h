#pragma once

#include "data/RecentTexts.h"
#include "data/RowSet.h"

#include <vector>

class QSqlQuery;
struct pg_result;

// Reads the current row of a query of the PostgreSQL driver straight from
// libpq's result, with the types the driver gives (texts, integers, doubles
// by the query's precision policy, dates; anything else through the driver
// itself).  Equal short texts down a column share one string, and dates are
// read from their digits: long results of the account and the search spend
// most of their time turning cells into values.
class PostgresRows
{
public:
    // Whether `q`, executed, is a query of the PostgreSQL driver.
    static bool applies(const QSqlQuery &q);

    PostgresRows(QSqlQuery &q, int columns);

    // The row `q` stands on, into `values` (sized to the columns).
    void read(RowSet::Row &values);

private:
    enum class Kind { Unknown, Text, Int32, Int64, Double, Date, Bool, Driver };

    void learnKinds(const pg_result *result);
    QVariant value(const pg_result *result, int row, int column);

    QSqlQuery &m_query;
    std::vector<Kind> m_kinds;
    std::vector<RecentTexts> m_recent;
};
