/*
 * Loads the distinct non-empty brands from vw_liste, sorts them in the process, and finds the
 * first brand that starts with a typed prefix.
 */
#include "search/SupplierBrands.h"

#include "data/Database.h"

#include <algorithm>

namespace SupplierBrands {

QStringList load(Database &db)
{
    // GROUP BY makes each brand appear once, and COALESCE drops NULL brands as well as empty ones.
    const RowSet rows = db.query(QStringLiteral("SELECT MARKA FROM vw_liste WHERE COALESCE(MARKA, '') <> '' "
                                                "GROUP BY MARKA"));
    QStringList brands;
    brands.reserve(rows.rowCount());
    for (int r = 0; r < rows.rowCount(); ++r)
        brands << rows.value(r, 0).toString();
    // Sorted here with QString::compare, so the order does not depend on the store's collation.
    std::sort(brands.begin(), brands.end(), [](const QString &a, const QString &b) { return a.compare(b) < 0; });
    return brands;
}

int firstStartingWith(const QStringList &brands, const QString &prefix)
{
    if (prefix.isEmpty())
        return -1;
    // A linear scan in list order, so on the sorted list the first match is the lowest-sorting
    // brand with that prefix.
    for (int i = 0; i < brands.size(); ++i) {
        if (brands.at(i).startsWith(prefix, Qt::CaseSensitive))
            return i;
    }
    return -1;
}

} // namespace SupplierBrands
