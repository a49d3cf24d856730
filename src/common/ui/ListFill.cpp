/*
 * Fills combo boxes with their signals blocked, so clearing and adding items fires no change
 * handlers; fillValueList stores column 0 as each item's data and shows column 1.
 */
#include "common/ui/ListFill.h"

#include <QComboBox>
#include <QSignalBlocker>

void fillList(QComboBox *box, const QStringList &texts)
{
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItems(texts);
}

void fillValueList(QComboBox *box, const RowSet &rows, bool append)
{
    const QSignalBlocker quiet(box);
    // Clearing happens before the column check, so a row set with fewer than two columns still
    // empties the box when not appending.
    if (!append)
        box->clear();
    if (rows.columnCount() < 2)
        return;
    for (int r = 0; r < rows.rowCount(); ++r)
        box->addItem(rows.value(r, 1).toString(), rows.value(r, 0));
}
