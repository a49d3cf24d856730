#pragma once

#include "data/RowSet.h"

#include <QStringList>

class QComboBox;

// Filling drop-down lists from data, for windows that build their criteria
// at run time.

// The texts become the items (the old ones go).
void fillList(QComboBox *box, const QStringList &texts);

// One item per row: column 1 as the item's value (Qt::UserRole), column 2
// as its text; the old items go unless `append`.  Rows with fewer than two
// columns add nothing.
void fillValueList(QComboBox *box, const RowSet &rows, bool append = false);
