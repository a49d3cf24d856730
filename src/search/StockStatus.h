#pragma once

#include "common/Money.h"

#include <QString>

#include <array>
#include <optional>

// The stock status codes of the product grids and the rules that give them.
//
// The status of one warehouse follows from the product's stock rows (what is
// there, what is in the goods-receipt check, what is on the way) and from the
// product master (minimum order quantity, critical quantity, supplier stock).
// The first rule that holds decides:
//
//   1VAR  balance > 0, at least the minimum order quantity and above the
//         critical quantity
//   2KRT  balance > 0 but below the minimum order quantity or at or below the
//         critical quantity
//   3MAL  nothing in stock, goods in the goods-receipt check
//   3YOL  nothing in stock, goods on the way from the supplier
//   3ARA  nothing here, but another of the four warehouses has stock ("call us")
//   3TOP  main warehouse only: nothing in any warehouse, the supplier has it
//   4SU   nothing anywhere and the product is not kept in stock (critical
//         quantity 0): it is brought in when ordered
//   5YOK  none of the above
//
// A warehouse without a stock row counts as one with nothing in it.
namespace StockStatus {

inline const QString Var = QStringLiteral("1VAR");
inline const QString Kritik = QStringLiteral("2KRT");
inline const QString MalKabul = QStringLiteral("3MAL");
inline const QString Yolda = QStringLiteral("3YOL");
inline const QString Arayiniz = QStringLiteral("3ARA");
inline const QString Fabrikada = QStringLiteral("3TOP");
inline const QString SiparisIle = QStringLiteral("4SU");
inline const QString Yok = QStringLiteral("5YOK");

// The warehouses of the status and balance columns: DEPO_KODU 1 (the main
// warehouse) to 4, in column order.
inline constexpr int Warehouses = 4;

struct WarehouseStock
{
    Money balance;  // BAKIYE
    Money receipt;  // MALKABUL
    Money onTheWay; // YOLDA
};

struct ProductStock
{
    std::array<WarehouseStock, Warehouses> warehouses{};
    Money minimumOrder;      // BR1_PAYDA
    Money criticalQuantity;  // KRITIK_MIKTAR
    bool supplierHasStock = false; // FABRIKA_STOK
};

// The code of warehouse `index` (0 = main).
QString code(const ProductStock &stock, int index);

// The status code a value of the search's STOKDURUM filter ("S1" ... "S8")
// stands for; empty for anything else.
std::optional<QString> codeForFilter(const QString &filterValue);

} // namespace StockStatus
