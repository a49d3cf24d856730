#include "productinfo/EquivalentOrder.h"

#include "common/Money.h"
#include "data/Database.h"
#include "orders/BasketProcedures.h"

namespace EquivalentOrder {

QString notMultipleMessage()
{
    return QStringLiteral("Sipariş miktarı minimum adedin katları olmak zorunda");
}

Verdict check(qint64 quantity, qint64 minimum)
{
    if (minimum > 0 && quantity % minimum != 0)
        return Verdict::NotMultiple;
    if (quantity < 1)
        return Verdict::BelowOne;
    return Verdict::Add;
}

void addToBasket(Database &db, const BasketWriter &writer, const QString &stokKodu, qint64 quantity)
{
    BasketLine line;
    line.cariKodu = writer.cariKodu;
    line.stokKodu = stokKodu;
    line.miktar = Money::fromInteger(quantity);
    line.plasiyermi = writer.plasiyer ? QStringLiteral("E") : QStringLiteral("H");
    line.plasiyerKodu = writer.plasiyerKodu;
    line.terminalNo = writer.terminalNo;
    line.kayitId = writer.plasiyer ? writer.plasiyerKodu : writer.cariKodu;

    Database::Transaction tx(db);
    // The row stays locked until the write, so a change of its discount, note
    // or price made meanwhile on another terminal is not overwritten.
    QString sql = QStringLiteral("SELECT cep_isk, sp_not, OZELFIYAT FROM TB_SEPET "
                                 "WHERE stok_kodu = :stok_kodu AND cari_kodu = :cari_kodu");
    if (db.backend() == Backend::Postgres)
        sql += QStringLiteral(" FOR UPDATE");
    const RowSet existing = db.query(sql, {{QStringLiteral("stok_kodu"), stokKodu},
                                           {QStringLiteral("cari_kodu"), writer.cariKodu}});
    if (!existing.isEmpty()) {
        line.cepIsk = Money::fromVariant(existing.value(0, 0)).value_or(Money());
        line.spNot = existing.value(0, 1).toString();
        line.ozelFiyat = Money::fromVariant(existing.value(0, 2)).value_or(Money());
    }
    Basket::saveLine(db, line);
    tx.commit();
}

} // namespace EquivalentOrder
