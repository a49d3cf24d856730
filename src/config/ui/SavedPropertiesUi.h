#pragma once

#include "config/SavedProperties.h"

#include <QStringList>

class QWidget;

// Restores what SavedProperties holds to the widgets under `root`: the check
// boxes of SavedProperties::checkBoxNames() and the column layout of the named
// grids: the column widths of a DataGrid (its shown columns stay as they are),
// widths, visibility and order of any other QTableView or QTreeView.  A grid
// whose columns differ from those the layout was saved with keeps its own
// layout.  Missing widgets are skipped.  Returns the number of check boxes and
// grids restored.  Run it once every page's controls exist.
int restoreSavedProperties(QWidget *root, const SavedProperties &store,
                           const QStringList &gridNames = SavedProperties::defaultGridNames());

// Stores the same widgets' state (DataGrid::saveColumnWidths for a DataGrid,
// QHeaderView::saveState for other grids) and writes the store.  Returns the number of check boxes and grids stored.
int storeSavedProperties(QWidget *root, SavedProperties &store,
                         const QStringList &gridNames = SavedProperties::defaultGridNames());
