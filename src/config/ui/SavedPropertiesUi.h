#pragma once

#include "config/SavedProperties.h"

#include <QStringList>

class QWidget;

// Restores what SavedProperties holds to the widgets under `root`: the check
// boxes of SavedProperties::checkBoxNames() and the column layout (widths,
// visibility, order) of the named grids (QTableView or QTreeView, DataGrid
// included).  A grid whose columns differ from those the layout was saved with
// keeps its own layout.  Missing widgets are skipped.  Returns the number of
// check boxes and grids restored.
int restoreSavedProperties(QWidget *root, const SavedProperties &store,
                           const QStringList &gridNames = SavedProperties::defaultGridNames());

// Stores the same widgets' state (QHeaderView::saveState for grids) and writes
// the store.  Returns the number of check boxes and grids stored.
int storeSavedProperties(QWidget *root, SavedProperties &store,
                         const QStringList &gridNames = SavedProperties::defaultGridNames());
