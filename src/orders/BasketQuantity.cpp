#include "orders/BasketQuantity.h"

#include "data/Database.h"
#include "data/Dialect.h"

namespace Basket {

void putQuantity(Database &db, const BasketLine &quantity)
{
    BasketLine line = quantity;
    line.cepIsk = Money();
    line.spNot.clear();
    line.ozelFiyat = Money();

    Database::Transaction tx(db);
    // The row stays locked until the write, so a change of its discount, note
    // or price made meanwhile on another terminal is not overwritten.
    const QString sql = QStringLiteral("SELECT cep_isk, sp_not, OZELFIYAT FROM TB_SEPET "
                                       "WHERE stok_kodu = :stok_kodu AND cari_kodu = :cari_kodu")
        + Dialect::lockRowsClause(db.backend());
    const RowSet existing = db.query(sql, {{QStringLiteral("stok_kodu"), line.stokKodu},
                                           {QStringLiteral("cari_kodu"), line.cariKodu}});
    if (!existing.isEmpty()) {
        line.cepIsk = Money::orZero(existing.value(0, 0));
        line.spNot = existing.value(0, 1).toString();
        line.ozelFiyat = Money::orZero(existing.value(0, 2));
    }
    saveLine(db, line);
    tx.commit();
}

} // namespace Basket
