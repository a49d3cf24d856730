#pragma once

#include "session/TerminalRights.h"

#include <QStringList>

class DataGrid;
class QWidget;

// Applies the terminal rights (terminalRightChanges) to the controls under
// `root` that carry the names: pages, buttons, menu items and columns of the
// grids there.  Run once after the start sequence has built its pages, and
// again for every page or grid built later, e.g. the basket page:
//
//   applyTerminalRights(basketPage, wiring.rights());
//
// Returns the names that matched nothing under `root` (normal: most belong
// to other pages).
QStringList applyTerminalRights(QWidget *root, const TerminalRights &rights);

// The quantity right for a grid whose balance columns carry other names:
// hides `columns` of `grid` when MIKTAR_GOSTERME is set, changes nothing
// otherwise.
void applyQuantityRight(DataGrid *grid, const TerminalRights &rights, const QStringList &columns);
