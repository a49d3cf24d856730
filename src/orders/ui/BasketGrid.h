#pragma once

#include "common/ui/GridColumn.h"
#include "search/GridValues.h"

#include <QList>

class DataGrid;

// The basket grid GridSepet: its columns, row colours and column switches.
// Stock icons, hints and balance colours are those of the search grid.
namespace BasketGrid {

// The declared columns, in order, with their default visibility.  `salesman`
// shows the pocket-discount column "CEP %".
QList<GridColumn> columns(bool salesman);

// Applies the user's column switches (the same switches as the search grid;
// `stokDurum` is STOKBAKIYECOLON, 1 to 3).
void applyGridValues(DataGrid &grid, const GridValues &values, int stokDurum);

} // namespace BasketGrid
