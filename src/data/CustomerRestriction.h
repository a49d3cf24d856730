#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

// The customers a salesman may serve, as data: entries of kind "PLASIYER" admit
// customers whose salesman code equals the value, entries of kind "GRUP" those
// whose group equals it.  Several entries add up; no entry means no limit.
struct CustomerRestriction
{
    QString kind;
    QString value;

    bool operator==(const CustomerRestriction &) const = default;
};

using CustomerRestrictions = QList<CustomerRestriction>;

// Reads the "KIND=VALUE;KIND=VALUE" text the sign-in answers with; entries of
// an unknown kind are dropped.
CustomerRestrictions parseCustomerRestrictions(const QString &text);

// An SQL condition (starting with " AND ") for the restrictions over the given
// columns, with one bound parameter per entry added to `params`; empty when
// nothing restricts.  The column names must come from the caller's own
// constants, never from input.
QString customerRestrictionCondition(const CustomerRestrictions &restrictions, const QString &salesmanColumn,
                                     const QString &groupColumn, QVariantMap &params);

// An SQL condition (starting with " AND ") that keeps the rows whose customer
// column names a customer card the restrictions admit, with its parameters
// added to `params`; empty when nothing restricts.  The column name must come
// from the caller's own constants, never from input.
QString restrictedCustomerCondition(const CustomerRestrictions &restrictions, const QString &customerColumn,
                                    QVariantMap &params);
