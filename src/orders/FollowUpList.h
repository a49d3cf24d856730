#pragma once

#include "common/Money.h"
#include "data/RowSet.h"
#include "orders/BasketProcedures.h"

#include <QList>
#include <QString>

#include <optional>

class Database;

// The follow-up list (TB_STOKTAKIPLISTESI): products a customer waits for,
// with the quantity wanted.  The stock status of a followed product is the
// search's own (ProductRows, StockStatus), so the list, the arrival check and
// the search grid can never disagree about what is in stock.
namespace FollowUp {

enum class AddResult {
    Added,
    AlreadyFollowed, // the customer follows the product already: nothing written
    NoQuantity,      // quantity not above 0: nothing written
};

// Whether the customer follows the product.
bool isFollowed(Database &db, const QString &cariKodu, const QString &stokKodu);

// "Takibe Ekle": the customer's row of the product with the quantity wanted,
// unless the customer follows it already (also when another terminal adds it
// at the same moment) or the quantity is not above 0, in this order.  One
// transaction.
AddResult add(Database &db, const QString &cariKodu, const QString &stokKodu, Money miktar);

// Whether a product of this status has come into stock: "1VAR" and "2KRT"
// count, every other status (on the way, in the goods-receipt check, ...)
// does not.
bool isArrived(const QString &stokDurum);

// The customer's followed products whose status says they have arrived, in
// the order they were added, with the columns inckeyno, stok_kodu, stok_adi,
// miktar, stok_durum, onay, MARKA, URETICI_KODU.
RowSet arrivals(Database &db, const QString &cariKodu);

// Ticks (onay 1) or unticks one row of the customer's list.
int setTick(Database &db, qint64 key, const QString &cariKodu, bool onay);

// "Satır Sil": deletes one row of the customer's list by its key; 0 when the
// customer has no such row.
int remove(Database &db, qint64 key, const QString &cariKodu);

// "Sepete Ekle": every ticked row of the customer's list among `keys`, in
// the order of `keys`, puts its quantity into the basket as written by
// `writer` (customer, salesman flag and code, terminal, recording user;
// Basket::putQuantity: a new line has no pocket discount, note or special
// price, a line already there keeps its own) and leaves the list.  All rows
// or none, in one transaction; a row another terminal moved meanwhile is
// skipped.  The number of rows moved.
int moveToBasket(Database &db, const QList<qint64> &keys, const BasketLine &writer);

} // namespace FollowUp

namespace Procedures {

// The customer's follow-up list in the order it was added: INCKEYNO,
// stok_kodu, stok_adi, MARKA, URETICI_KODU, miktar, stok_durum, onay.
RowSet ap_TakipListesi(Database &db, const QString &cariKodu);

// Every follow-up entry of the customers of a salesman (PLASIYER_KODU of the
// customer), or of every customer when `plasiyerKodu` is not given: CARI_KOD,
// CARI_ISIM, STOK_KODU, STOK_ADI, URETICI_KODU, PLASIYER_KODU, KAYIT_ZAMANI,
// MARKA, STOK_BAKIYE, LISTE_FIAT; newest first.
RowSet ap_TakipListesiTum(Database &db, const std::optional<QString> &plasiyerKodu);

} // namespace Procedures
