/*
 * Applies terminal rights to widgets: the named-control changes through applyUiChanges, and the
 * quantity right directly on a grid's columns.
 */
#include "session/ui/TerminalRightsUi.h"

#include "common/ui/DataGrid.h"
#include "config/ui/ApplySettingsEffects.h"

QStringList applyTerminalRights(QWidget *root, const TerminalRights &rights)
{
    return applyUiChanges(root, terminalRightChanges(rights));
}

void applyQuantityRight(DataGrid *grid, const TerminalRights &rights, const QStringList &columns)
{
    // A null grid, or a quantity right that is off, leaves every column as it was.
    if (!grid || !rights.miktarGosterme)
        return;
    for (const QString &name : columns)
        grid->setColumnVisible(name, false);
}
