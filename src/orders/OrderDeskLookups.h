#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

class Database;

// What the order closing and merging windows look up when a field is left
// and when they open.  Values are bound, never part of the statement.
namespace OrderDeskLookups {

// The customer of an ERP customer order, when the number is one.
std::optional<QString> orderCustomer(Database &db, const QString &fisNo);

// A customer of the application store: whether it prices with a trade
// condition (ISKOSUL: a condition code) and its salesman.
struct Customer
{
    QString cariKod;
    QString plasiyerKodu;
    bool isKosul = false;
};
std::optional<Customer> customer(Database &db, const QString &cariKod);

// The brand as the brand list keeps it (the typed text normalised as the
// searches normalise it), when there is such a brand.
std::optional<QString> brand(Database &db, const QString &typed);

// The branches to choose from: every branch with IS_COKLUSUBE, otherwise the
// settings row's; in ascending order, never empty (0 when none is named).
QList<int> branches(Database &db, bool manyBranches);

// The extra texts 1 to 14 of an ERP customer order, when it has them.
std::optional<std::array<QString, 14>> orderExtras(Database &erp, const QString &fatirsNo, const QString &cariKodu);

} // namespace OrderDeskLookups
