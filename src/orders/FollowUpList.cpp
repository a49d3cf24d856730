/*
 * Keeps each customer's list of awaited products in TB_STOKTAKIPLISTESI and reads it back joined
 * with the product search's own data. The listing functions first fetch, through ProductRows, the
 * facts of the products that the selected list rows name. They then walk the list rows, keep those
 * whose product was found, and add its name, brand, status and so on. The writes (add, tick,
 * remove, move to basket) each run in their own transaction, limit every change to the given
 * customer, and decide their outcome from the row counts the store reports.
 */
#include "orders/FollowUpList.h"

#include "data/Database.h"
#include "orders/BasketQuantity.h"
#include "search/ProductRows.h"
#include "search/StockStatus.h"

#include <QHash>

namespace {

// Turns C-string names into named query parameters; a repeated name keeps its last value.
QVariantMap params(std::initializer_list<std::pair<const char *, QVariant>> list)
{
    QVariantMap map;
    for (const auto &[name, value] : list)
        map.insert(QLatin1String(name), value);
    return map;
}

// What the product rows say about a followed product.
struct ProductFacts
{
    QString name;
    QString brand;
    QString maker;
    QString status;
    QVariant balance;
    QVariant listPrice;
};

// The products the follow-up rows selected by `condition` (over the list as
// t) name, by stock code, with the search's status.
QHash<QString, ProductFacts> productFacts(Database &db, const QString &condition, const QVariantMap &values)
{
    // The search is narrowed to the products named by the list rows that match condition. Because
    // condition is spliced into this subquery, it must refer to the list as t.
    ProductRows::Query q;
    q.conditions << QStringLiteral("s.STOK_KODU IN (SELECT t.STOK_KODU FROM TB_STOKTAKIPLISTESI t WHERE ")
            + condition + QStringLiteral(")");
    q.params = values;
    const RowSet rows = ProductRows::run(db, q);
    QHash<QString, ProductFacts> facts;
    // Column positions are looked up once, by the search's column names, before the loop.
    const int kod = rows.columnIndex(QStringLiteral("stok_kodu"));
    const int adi = rows.columnIndex(QStringLiteral("stok_adi"));
    const int marka = rows.columnIndex(QStringLiteral("Marka"));
    const int uretici = rows.columnIndex(QStringLiteral("uretici_kodu"));
    const int durum = rows.columnIndex(QStringLiteral("stok_durum"));
    const int bakiye = rows.columnIndex(QStringLiteral("stok_bakiye"));
    const int liste = rows.columnIndex(QStringLiteral("LISTE_FIAT"));
    for (int r = 0; r < rows.rowCount(); ++r) {
        // Facts are keyed by stock code; should the search return one code twice, the later row
        // replaces the earlier.
        facts.insert(rows.value(r, kod).toString(),
                     {rows.value(r, adi).toString(), rows.value(r, marka).toString(), rows.value(r, uretici).toString(),
                      rows.value(r, durum).toString(), rows.value(r, bakiye), rows.value(r, liste)});
    }
    return facts;
}

// The customer's list joined with its products; `arrivedOnly` keeps the rows
// whose product has come into stock.  Runs inside the caller's transaction.
RowSet customerList(Database &db, const QString &cariKodu, bool arrivedOnly)
{
    const QVariantMap values = params({{"fu_cari", cariKodu}});
    const QHash<QString, ProductFacts> facts = productFacts(db, QStringLiteral("t.CARI_KODU = :fu_cari"), values);
    // The column positions 0 to 3 used below follow this select list.
    const RowSet list = db.query(QStringLiteral("SELECT INCKEYNO, STOK_KODU, MIKTAR, onay FROM TB_STOKTAKIPLISTESI "
                                                "WHERE CARI_KODU = :fu_cari ORDER BY INCKEYNO"),
                                 values);
    RowSet out({QStringLiteral("INCKEYNO"), QStringLiteral("stok_kodu"), QStringLiteral("stok_adi"),
                QStringLiteral("miktar"), QStringLiteral("stok_durum"), QStringLiteral("onay"), QStringLiteral("MARKA"),
                QStringLiteral("URETICI_KODU")});
    for (int r = 0; r < list.rowCount(); ++r) {
        const auto it = facts.constFind(list.value(r, 1).toString());
        // A product that left the catalogue can neither arrive nor be shown.
        if (it == facts.cend() || (arrivedOnly && !FollowUp::isArrived(it->status)))
            continue;
        // An unreadable quantity shows as 0.
        const Money miktar = Money::fromVariant(list.value(r, 2)).value_or(Money());
        out.addRow({list.value(r, 0).toLongLong(), it.key(), it->name, miktar.toVariant(), it->status,
                    list.value(r, 3).toInt(), it->brand, it->maker});
    }
    return out;
}

} // namespace

namespace FollowUp {

bool isFollowed(Database &db, const QString &cariKodu, const QString &stokKodu)
{
    // True when the customer has at least one row with this stock code.
    return !db.query(QStringLiteral("SELECT STOK_KODU FROM TB_STOKTAKIPLISTESI WHERE CARI_KODU = :CARIKODU "
                                    "AND STOK_KODU = :STOKKODU"),
                     params({{"CARIKODU", cariKodu}, {"STOKKODU", stokKodu}}))
                .isEmpty();
}

AddResult add(Database &db, const QString &cariKodu, const QString &stokKodu, Money miktar)
{
    Database::Transaction tx(db);
    // The follow check runs before the quantity check, so a followed product reports
    // AlreadyFollowed even with quantity 0. Both early returns write nothing and leave tx
    // uncommitted.
    if (isFollowed(db, cariKodu, stokKodu))
        return AddResult::AlreadyFollowed;
    if (miktar <= Money())
        return AddResult::NoQuantity;
    // If another terminal inserted the same customer and product after the check, the conflict
    // clause writes nothing and n is 0, which is reported as AlreadyFollowed.
    const int n = db.exec(QStringLiteral("INSERT INTO TB_STOKTAKIPLISTESI (CARI_KODU, STOK_KODU, MIKTAR) "
                                         "VALUES (:CARI_KODU, :STOK_KODU, :MIKTAR) "
                                         "ON CONFLICT (CARI_KODU, STOK_KODU) DO NOTHING"),
                          params({{"CARI_KODU", cariKodu}, {"STOK_KODU", stokKodu}, {"MIKTAR", miktar.toVariant()}}));
    tx.commit();
    return n == 1 ? AddResult::Added : AddResult::AlreadyFollowed;
}

bool isArrived(const QString &stokDurum)
{
    // Compared with the search's own status values, so "arrived" means what the search grid shows
    // as in stock.
    return stokDurum == StockStatus::Var || stokDurum == StockStatus::Kritik;
}

RowSet arrivals(Database &db, const QString &cariKodu)
{
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    RowSet rows = customerList(db, cariKodu, true);
    tx.commit();
    return rows;
}

int setTick(Database &db, qint64 key, const QString &cariKodu, bool onay)
{
    Database::Transaction tx(db);
    // Scoped by customer as well as key, so the key of another customer's row changes nothing and
    // returns 0.
    const int n = db.exec(QStringLiteral("UPDATE TB_STOKTAKIPLISTESI SET onay = :onay "
                                         "WHERE INCKEYNO = :KEY AND CARI_KODU = :cari"),
                          params({{"onay", onay ? 1 : 0}, {"KEY", key}, {"cari", cariKodu}}));
    tx.commit();
    return n;
}

int remove(Database &db, qint64 key, const QString &cariKodu)
{
    Database::Transaction tx(db);
    const int n = db.exec(QStringLiteral("DELETE FROM TB_STOKTAKIPLISTESI WHERE INCKEYNO = :KEY AND CARI_KODU = :cari"),
                          params({{"KEY", key}, {"cari", cariKodu}}));
    tx.commit();
    return n;
}

int moveToBasket(Database &db, const QList<qint64> &keys, const BasketLine &writer)
{
    Database::Transaction tx(db);
    int moved = 0;
    for (const qint64 key : keys) {
        const QVariantMap values = params({{"KEY", key}, {"cari", writer.cariKodu}});
        // Only a ticked row of this customer is moved; an unticked or unknown key is skipped. For
        // example, keys 5 and 9 with 9 unticked move one row.
        const RowSet row = db.query(QStringLiteral("SELECT STOK_KODU, MIKTAR FROM TB_STOKTAKIPLISTESI "
                                                   "WHERE INCKEYNO = :KEY AND CARI_KODU = :cari AND onay = 1"),
                                    values);
        if (row.isEmpty())
            continue;
        // Claims the row first, so that two terminals never move it twice.
        if (db.exec(QStringLiteral("DELETE FROM TB_STOKTAKIPLISTESI WHERE INCKEYNO = :KEY AND CARI_KODU = :cari"),
                    values)
            != 1)
            continue;
        // Each basket line starts as a copy of writer and takes only the stock code and the
        // quantity from the list row; an unreadable quantity becomes 0.
        BasketLine line = writer;
        line.stokKodu = row.value(0, 0).toString();
        line.miktar = Money::fromVariant(row.value(0, 1)).value_or(Money());
        Basket::putQuantity(db, line);
        ++moved;
    }
    // A throw from putQuantity or from the store happens before this commit, so tx is left
    // uncommitted for the whole call.
    tx.commit();
    return moved;
}

} // namespace FollowUp

namespace Procedures {

RowSet ap_TakipListesi(Database &db, const QString &cariKodu)
{
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    RowSet rows = customerList(db, cariKodu, false);
    tx.commit();
    return rows;
}

RowSet ap_TakipListesiTum(Database &db, const std::optional<QString> &plasiyerKodu)
{
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    // With no salesman the scope is the always-true "1 = 1", which covers every customer. The same
    // scope text filters both the product facts and the list, which is why both name the list t.
    QString scope = QStringLiteral("1 = 1");
    QVariantMap values;
    if (plasiyerKodu) {
        scope = QStringLiteral("t.CARI_KODU IN (SELECT c.cari_kod FROM TB_CARISABIT c WHERE c.PLASIYER_KODU = :fu_pls)");
        values.insert(QStringLiteral("fu_pls"), *plasiyerKodu);
    }
    const QHash<QString, ProductFacts> facts = productFacts(db, scope, values);
    const RowSet list = db.query(QStringLiteral("SELECT t.CARI_KODU, c.cari_isim, t.STOK_KODU, c.PLASIYER_KODU, "
                                                "t.KAYIT_ZAMANI FROM TB_STOKTAKIPLISTESI t "
                                                "LEFT JOIN TB_CARISABIT c ON c.cari_kod = t.CARI_KODU WHERE ")
                                     + scope + QStringLiteral(" ORDER BY t.KAYIT_ZAMANI DESC, t.INCKEYNO DESC"),
                                 values);
    RowSet out({QStringLiteral("CARI_KOD"), QStringLiteral("CARI_ISIM"), QStringLiteral("STOK_KODU"),
                QStringLiteral("STOK_ADI"), QStringLiteral("URETICI_KODU"), QStringLiteral("PLASIYER_KODU"),
                QStringLiteral("KAYIT_ZAMANI"), QStringLiteral("MARKA"), QStringLiteral("STOK_BAKIYE"),
                QStringLiteral("LISTE_FIAT")});
    // Entries whose product the search does not return are dropped. The rest keep the list's
    // newest-first order, with ties broken by the larger key.
    for (int r = 0; r < list.rowCount(); ++r) {
        const auto it = facts.constFind(list.value(r, 2).toString());
        if (it == facts.cend())
            continue;
        out.addRow({list.value(r, 0), list.value(r, 1), it.key(), it->name, it->maker, list.value(r, 3),
                    list.value(r, 4), it->brand, it->balance, it->listPrice});
    }
    tx.commit();
    return out;
}

} // namespace Procedures
