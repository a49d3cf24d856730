#pragma once

#include "data/RowSet.h"

#include <QString>
#include <QStringList>

class Database;

// The complementary groups seen from a product.  Each is one read transaction.
namespace ComplementGroups {

// The groups the product belongs to (vw_tamamlayici_grupstok): stok_kodu,
// tamamlayici_id, aciklama, by name.
RowSet groupsOf(Database &db, const QString &stokKodu);

// The stock codes of one group, in code order.
QStringList products(Database &db, qint64 tamamlayiciId);

} // namespace ComplementGroups
