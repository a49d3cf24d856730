/*
 * Moves selected, approved rows of one customer's basket to another customer. The procedure
 * validates the new code and checks both customers against the caller's restrictions through
 * findCustomer. It then locks the chosen rows and, for each one, inserts a copy under the new
 * customer (adding to a row already there) and deletes the original, all in one transaction.
 * message turns the result's status into the text shown to the user.
 */
#include "orders/BasketMove.h"

#include "data/Database.h"
#include "data/Dialect.h"

namespace BasketMove {

std::optional<CustomerCard> findCustomer(Database &db, const QString &code, const CustomerRestrictions &customers)
{
    // A blank code returns nothing without running a query.
    if (code.trimmed().isEmpty())
        return std::nullopt;
    QVariantMap params = {{QStringLiteral("kod"), code}};
    // The restriction condition is appended to the WHERE clause and may add its own parameters to
    // params.
    const QString admitted = restrictedCustomerCondition(customers, QStringLiteral("c.cari_kod"), params);
    const RowSet found = db.readOnly(
        QStringLiteral("SELECT c.cari_kod, c.cari_isim FROM TB_CARISABIT c WHERE c.cari_kod = :kod") + admitted, params);
    if (found.isEmpty())
        return std::nullopt;
    // Column 0 is cari_kod and column 1 is cari_isim, in the order the SELECT names them.
    return CustomerCard{found.value(0, 0).toString(), found.value(0, 1).toString()};
}

QString message(BasketMoveResult::Status status)
{
    switch (status) {
    case BasketMoveResult::Moved:
        return {};
    case BasketMoveResult::MissingCode:
    // Both cases mean the user must enter a different code, so they share one text.
    case BasketMoveResult::SameCustomer:
        return QStringLiteral("Yeni cari Kod girmelisiniz.");
    case BasketMoveResult::UnknownCustomer:
        return QStringLiteral("Girilen kodda bir cari bulunamadı; sepet aktarılmadı.");
    case BasketMoveResult::NotAdmitted:
        return QStringLiteral("Seçilen cari çalışabileceğiniz cariler arasında değil; sepet aktarılmadı.");
    case BasketMoveResult::BasketNotAdmitted:
        return QStringLiteral("Bu sepetin carisi çalışabileceğiniz cariler arasında değil; sepet aktarılmadı.");
    case BasketMoveResult::NothingToMove:
        return QStringLiteral("Aktarılacak seçili ürün kalmadı; sepet başka bir yerden değişmiş olabilir.");
    }
    return {};
}

} // namespace BasketMove

namespace Procedures {

BasketMoveResult ap_SepetCariDegisim(Database &db, const QString &eskiCariKod, const QString &yeniCariKod,
                                     const BasketMoveCaller &caller, const QList<qint64> &keys)
{
    BasketMoveResult result;
    const QString eski = eskiCariKod.trimmed();
    const QString yeni = yeniCariKod.trimmed();
    // These two checks run before any transaction is opened, and both codes are compared after
    // trimming.
    if (yeni.isEmpty()) {
        result.status = BasketMoveResult::MissingCode;
        return result;
    }
    if (yeni == eski) {
        result.status = BasketMoveResult::SameCustomer;
        return result;
    }

    Database::Transaction tx(db);
    // The new customer must exist at all, whatever restrictions the caller has.
    if (db.query(QStringLiteral("SELECT cari_kod FROM TB_CARISABIT WHERE cari_kod = :kod"),
                 {{QStringLiteral("kod"), yeni}})
            .isEmpty()) {
        result.status = BasketMoveResult::UnknownCustomer;
        return result;
    }
    // Only a restricted caller is checked, and then both the target and the basket's own customer
    // must be admitted.
    if (!caller.customers.isEmpty()) {
        if (!BasketMove::findCustomer(db, yeni, caller.customers)) {
            result.status = BasketMoveResult::NotAdmitted;
            return result;
        }
        if (!BasketMove::findCustomer(db, eski, caller.customers)) {
            result.status = BasketMoveResult::BasketNotAdmitted;
            return result;
        }
    }

    // The rows to move, locked: a second move of the same rows waits here and
    // then finds them gone from this basket.
    BasketView view = caller.view;
    // Pins the view to the old customer, so only rows of that basket with sp_onay 1 can be picked,
    // whatever keys are passed.
    view.cariKodu = eski;
    QVariantMap params;
    QString sql = QStringLiteral("SELECT inckeyno, stok_kodu FROM TB_SEPET WHERE ")
        + Basket::viewCondition(view, QString(), params) + QStringLiteral(" AND sp_onay = 1 AND inckeyno IN (");
    QStringList names;
    // Each key becomes its own parameter, so keys {17, 42} give "IN (:k0,:k1)".
    for (int i = 0; i < keys.size(); ++i) {
        const QString name = QStringLiteral("k%1").arg(i);
        names << QStringLiteral(":") + name;
        params.insert(name, keys.at(i));
    }
    // With no keys the query is never run, since "IN ()" is not valid SQL; the result goes back
    // unchanged.
    if (names.isEmpty())
        return result; // NothingToMove
    sql += names.join(u',') + QStringLiteral(") ORDER BY inckeyno") + Dialect::lockRowsClause(db.backend());
    const RowSet rows = db.query(sql, params);
    if (rows.isEmpty())
        return result;

    for (int r = 0; r < rows.rowCount(); ++r) {
        const qint64 key = rows.value(r, 0).toLongLong();
        const QString stok = rows.value(r, 1).toString();
        // Checked before the insert, this only decides which counter the row adds to.
        const bool present = !db.query(QStringLiteral("SELECT 1 FROM TB_SEPET WHERE cari_kodu = :cari "
                                                      "AND stok_kodu = :stok"),
                                       {{QStringLiteral("cari"), yeni}, {QStringLiteral("stok"), stok}})
                                  .isEmpty();
        // One statement whether or not the new basket holds the product, so
        // that a row another terminal puts there meanwhile is added to, never
        // doubled.
        QVariantMap values = Basket::addedQuantityCap();
        values.insert(QStringLiteral("yeni"), yeni);
        values.insert(QStringLiteral("key"), key);
        db.exec(QStringLiteral("INSERT INTO TB_SEPET (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, "
                               "terminal_no, cep_isk, kayit_id, sp_not, OZELFIYAT, sp_onay, kayit_zamani) "
                               "SELECT :yeni, s.stok_kodu, s.miktar, s.plasiyermi, s.plasiyer_kodu, s.terminal_no, "
                               "s.cep_isk, s.kayit_id, s.sp_not, s.OZELFIYAT, s.sp_onay, s.kayit_zamani "
                               "FROM TB_SEPET s WHERE s.inckeyno = :key")
                    + Basket::AddToExistingRow,
                values);
        // The original row is deleted only after its copy is in, within the same transaction.
        db.exec(QStringLiteral("DELETE FROM TB_SEPET WHERE inckeyno = :key"), {{QStringLiteral("key"), key}});
        // Increments merged when the new basket already held the product, else moved.
        ++(present ? result.merged : result.moved);
    }
    tx.commit();
    result.status = BasketMoveResult::Moved;
    return result;
}

} // namespace Procedures
