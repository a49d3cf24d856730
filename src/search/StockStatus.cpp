/*
 * Derives one warehouse's stock status code from a ProductStock by testing the rules in a fixed
 * order, where the first rule that holds wins. It also maps the search filter values S1 to S8 to
 * those codes.
 */
#include "search/StockStatus.h"

namespace StockStatus {

QString code(const ProductStock &stock, int index)
{
    const WarehouseStock &here = stock.warehouses.at(size_t(index));
    const Money zero;
    if (here.balance > zero) {
        // Both thresholds must pass. With minimumOrder 10 and criticalQuantity 5, a balance of 8
        // gives 2KRT and a balance of 12 gives 1VAR.
        if (here.balance >= stock.minimumOrder && here.balance > stock.criticalQuantity)
            return Var;
        return Kritik;
    }
    if (here.receipt > zero)
        return MalKabul;
    if (here.onTheWay > zero)
        return Yolda;
    // Reached only when this warehouse has no balance, no receipt and nothing on the way.
    for (int w = 0; w < Warehouses; ++w) {
        if (w != index && stock.warehouses.at(size_t(w)).balance > zero)
            return Arayiniz;
    }
    if (index == 0 && stock.supplierHasStock)
        return Fabrikada;
    if (stock.criticalQuantity == zero)
        return SiparisIle;
    return Yok;
}

std::optional<QString> codeForFilter(const QString &filterValue)
{
    static const QString codes[] = {Var, Kritik, Yolda, SiparisIle, Yok, Arayiniz, MalKabul, Fabrikada};
    // The value must be exactly 'S' followed by a digit from 1 to 8. A non-digit gives digitValue
    // -1 and is rejected. 'S1' maps to codes[0] (1VAR) and 'S8' to 3TOP, the same order as
    // SearchController's stock status entries.
    if (filterValue.size() != 2 || filterValue.at(0) != u'S')
        return std::nullopt;
    const int n = filterValue.at(1).digitValue();
    if (n < 1 || n > 8)
        return std::nullopt;
    return codes[n - 1];
}

} // namespace StockStatus
