/*
 * Turns a double-clicked cell of the movement rows into what it should open. The E-Belge column of
 * a row whose EBELGE is "Getir" yields that row's UUID and TIP. Any data column of a B or C
 * movement yields the document's number, date and FTIRSIP.
 */
#include "account/MovementAction.h"

#include "account/AccountProcedures.h"
#include "data/StoredTime.h"

MovementAction MovementAction::forCell(const RowSet &rows, int row, int column)
{
    MovementAction a;
    if (row < 0 || row >= rows.rowCount())
        return a;
    // This is tested first because column 8 equals DataColumns, so the range check below would
    // reject it.
    if (column == EDocumentColumn) {
        if (rows.value(row, QStringLiteral("EBELGE")).toString() == QLatin1String("Getir")) {
            a.kind = EDocument;
            a.uuid = rows.value(row, QStringLiteral("UUID")).toString();
            a.tip = rows.value(row, QStringLiteral("TIP")).toString();
        }
        return a;
    }
    if (column < 0 || column >= DataColumns)
        return a;
    const QString kind = rows.value(row, QStringLiteral("HAREKET_TURU")).toString();
    if (kind != QLatin1String("B") && kind != QLatin1String("C"))
        return a;
    a.kind = Invoice;
    a.belgeNo = rows.value(row, QStringLiteral("BELGE_NO")).toString();
    a.tarih = storedDate(rows.value(row, QStringLiteral("TARIH")));
    a.ftirsip = rows.value(row, QStringLiteral("FTIRSIP")).toString();
    return a;
}
