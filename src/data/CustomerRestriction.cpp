/*
 * Parses the restriction text into entries and turns them into SQL fragments with named bound
 * parameters; restrictedCustomerCondition wraps that condition in a subquery over TB_CARISABIT.
 */
#include "data/CustomerRestriction.h"

#include <QStringList>

CustomerRestrictions parseCustomerRestrictions(const QString &text)
{
    CustomerRestrictions out;
    // Example: "PLASIYER=P1; grup = G2;X=1;=A" gives {PLASIYER, P1} and {GRUP, G2}; X is an
    // unknown kind and "=A" has an empty kind.
    const QStringList entries = text.split(u';', Qt::SkipEmptyParts);
    for (const QString &entry : entries) {
        const qsizetype eq = entry.indexOf(u'=');
        // -1 means no '=', 0 an empty kind; both entries are dropped.
        if (eq <= 0)
            continue;
        const QString kind = entry.left(eq).trimmed().toUpper();
        const QString value = entry.mid(eq + 1).trimmed();
        if ((kind == QLatin1String("PLASIYER") || kind == QLatin1String("GRUP")) && !value.isEmpty())
            out.append({kind, value});
    }
    return out;
}

QString customerRestrictionCondition(const CustomerRestrictions &restrictions, const QString &salesmanColumn,
                                     const QString &groupColumn, QVariantMap &params)
{
    QStringList parts;
    for (const CustomerRestriction &r : restrictions) {
        // Numbering continues from the map's size: with two parameters already in it, the first
        // entry binds :kisit2.
        const QString name = QStringLiteral("kisit%1").arg(params.size());
        const QString &column = r.kind == QLatin1String("GRUP") ? groupColumn : salesmanColumn;
        parts << column + QStringLiteral(" = :") + name;
        params.insert(name, r.value);
    }
    if (parts.isEmpty())
        return {};
    // The entries are joined with OR, so each one widens what is admitted, e.g. " AND
    // (k.PLASIYER_KODU = :kisit0 OR k.GRUBU = :kisit1)".
    return QStringLiteral(" AND (") + parts.join(QStringLiteral(" OR ")) + u')';
}

QString restrictedCustomerCondition(const CustomerRestrictions &restrictions, const QString &customerColumn,
                                    QVariantMap &params)
{
    const QString admitted = customerRestrictionCondition(restrictions, QStringLiteral("k.PLASIYER_KODU"),
                                                          QStringLiteral("k.GRUBU"), params);
    if (admitted.isEmpty())
        return {};
    // "WHERE 1 = 1" lets the condition, which starts with " AND ", be appended as it is.
    return QStringLiteral(" AND ") + customerColumn
        + QStringLiteral(" IN (SELECT k.cari_kod FROM TB_CARISABIT k WHERE 1 = 1") + admitted + u')';
}
