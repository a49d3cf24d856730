#pragma once

#include <QString>
#include <QStringList>

class Database;

// The supplier brands of the quick picker behind the search panel's
// "Tedarikçi" label.
namespace SupplierBrands {

// The brands of the products (MARKA of vw_liste), each once, empty ones left
// out, in code-point order (the same on both stores).
QStringList load(Database &db);

// The index of the first brand that begins with `prefix` (case-sensitive),
// -1 when none does or the prefix is empty.
int firstStartingWith(const QStringList &brands, const QString &prefix);

} // namespace SupplierBrands
