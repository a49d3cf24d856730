#pragma once

#include "common/ui/GridColumn.h"
#include "search/GridValues.h"

#include <QIcon>
#include <QList>
#include <QString>

#include <functional>

class DataGrid;

// The result grid of the search page: its column list, icons, hints and
// styles, and the column switches.
namespace SearchGrid {

// The icon of a stock status code ("1VAR" ... "5YOK"); a null icon for
// anything else.  Each code has its own picture.
QIcon stockStatusIcon(const QString &code);
// The icon of a purchase/basket marker code ("1" ... "1234"); null for "" and "0".
QIcon markerIcon(const QString &code);
// The icons of the other marker columns.
QIcon cameraIcon();
QIcon noteIcon();
QIcon equivalentIcon(int muadil);
QIcon complementIcon();
QIcon campaignIcon(int kind);
QIcon factoryIcon();

// The hint of a status code in the warehouse columns; `main` adds "3TOP".
QString stockStatusHint(const QString &code, bool main);
// The hint of a marker code; n is the other-baskets quantity.  Empty for
// codes without a hint ("134", "234", ...).
QString markerHint(const QString &code, const QString &n);
// The hint of the list price from the row's rates and net prices.
QString listPriceHint(const RowSet &rows, int row);

// Balance colouring: green above 0, else blue on the main column when the
// supplier has stock, else red with white text.
CellStyle balanceStyle(const RowSet &rows, int row, const QString &field, bool main);

// The look of a product row, in the search and basket grids alike: the
// campaign style (bold on `campaign`) for KAMPANYA > 0; a colour class RENK1
// of 1 to 3 wins over it with its colour (an invalid colour: the default look).
CellStyle rowStyle(const RowSet &rows, int row, const QColor &campaign, const QColor classes[3]);

// What the hints that read the store need.
struct Context
{
    std::function<QString(const QString &stokKodu)> otherBasketsQuantity;
    std::function<QString(const QString &stokKodu)> supplierStockText;
    std::function<QString(const QString &stokKodu)> noteText;
    std::function<bool()> muadilVarYok; // the long equivalents hints
    // The supply detail of a "3YOL" product in the main-warehouse column;
    // not set for a customer, who sees the plain hint.
    std::function<QString(const QString &stokKodu)> supplyDetail;
};

// The declared columns in their order, with their default visibility: the
// switchable columns shown (main warehouse only), the rest hidden.
QList<GridColumn> columns(const Context &context);

// The status and balance columns of the warehouses in use, named `status`
// and `balance` followed by "", "1", "2": shown by kl_stok_durumu and
// kl_bakiye, the second warehouse when `stokDurum` (STOKBAKIYECOLON) > 1, the
// third when it is 3.
void applyWarehouseColumns(DataGrid &grid, const GridValues &values, int stokDurum, const QString &status,
                           const QString &balance);

// Applies the column switches; `stokDurum` is STOKBAKIYECOLON (1 to 3).
void applyGridValues(DataGrid &grid, const GridValues &values, int stokDurum);

} // namespace SearchGrid
