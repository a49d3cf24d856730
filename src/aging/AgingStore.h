#pragma once

#include "aging/Aging.h"

#include <QHash>
#include <QVariantMap>

#include <optional>

class Database;

// Reads the account movements the aging needs, for one customer or for many
// in one statement.  The store does the ordering and the pruning with window
// functions: for every debit it sums the debits due after it (in the aging
// order) and keeps only those whose newer debits do not yet use up the
// balance - exactly the debits the walk of Aging::age() can reach.  The sums
// run on whole ten-thousandths so that both stores compare amounts exactly.
namespace AgingStore {

// A customer's balance (debits - credits) and its reachable debits, newest
// first.
struct Account
{
    Money balance;
    QList<Aging::Debit> debits;
};

// The accounts of every customer whose code `codeCondition` accepts, a
// condition on the column CARI_KOD of TBLCAHAR built by the caller from fixed
// text ("CARI_KOD = :cari", "CARI_KOD IN (SELECT ...)") with its values in
// `params`.  Customers whose balance is zero or below are missing: they have
// nothing open.  The debits carry their amounts and dates, not their texts.
QHash<QString, Account> readAccounts(Database &db, const QString &codeCondition, const QVariantMap &params);

// One customer, read without window functions but cut by the same rule; a
// balance of zero or below comes back as it is, with no debits.  With
// `balance` given, that amount is aged instead of the customer's own balance.
Account readAccount(Database &db, const QString &cariKod, std::optional<Money> balance = std::nullopt);

// readAccounts() aged.
QHash<QString, Aging::Result> ageAccounts(Database &db, const QString &codeCondition, const QVariantMap &params,
                                          const QDate &today, int horizon = Aging::HorizonDays);

// The balance of one movement (BORC - ALACAK) in whole ten-thousandths, an
// expression over TBLCAHAR for sums both stores add exactly.
QString balance4();

// The overdue amount (GUN > vadeGun) of every customer readAccounts() would
// read; customers without debt are missing.
QHash<QString, Money> overdueAmounts(Database &db, const QString &codeCondition, const QVariantMap &params,
                                     int vadeGun, const QDate &today, int horizon = Aging::HorizonDays);

} // namespace AgingStore
