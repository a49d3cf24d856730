/*
 * Restores and stores check-box states and grid column layouts between a SavedProperties store and
 * the widgets under a root. Both directions find widgets by object name through widgetsNamed,
 * which also takes in the root, and reach a grid's columns through columnHeader. Each layout is
 * stored with a column signature, and restoring uses it only when the grid's current signature is
 * equal. Storing takes the first fitting widget for each name and then writes the store once.
 */
#include "config/ui/SavedPropertiesUi.h"

#include "common/ui/DataGrid.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>
#include <QTreeView>
#include <QWidget>

namespace {

// Only table and tree views have a column header; any other widget gives null, which both callers
// take to mean it is not a grid.
QHeaderView *columnHeader(QWidget *widget)
{
    if (auto *table = qobject_cast<QTableView *>(widget))
        return table->horizontalHeader();
    if (auto *tree = qobject_cast<QTreeView *>(widget))
        return tree->header();
    return nullptr;
}

// What the layout belongs to: the column names of a DataGrid, otherwise the
// number of columns of the model.
QStringList columnSignature(QWidget *widget, QHeaderView *header)
{
    // A DataGrid with columns "kod" and "ad" gives {"kod", "ad"}, so renaming, adding or
    // reordering its columns makes a saved layout stop matching.
    if (auto *grid = qobject_cast<DataGrid *>(widget)) {
        QStringList names;
        for (const GridColumn &c : grid->columns())
            names << c.name;
        return names;
    }
    // A plain view with 5 columns gives {"5"}: only the column count has to agree.
    return {QString::number(header->count())};
}

template<typename T>
QList<T *> widgetsNamed(QWidget *root, const QString &name)
{
    QList<T *> found = root->findChildren<T *>(name);
    // findChildren searches only descendants, so the root is put in front when it has the type and
    // the name.
    if (auto *self = qobject_cast<T *>(root); self && root->objectName() == name)
        found.prepend(self);
    return found;
}

} // namespace

int restoreSavedProperties(QWidget *root, const SavedProperties &store, const QStringList &gridNames)
{
    if (!root)
        return 0;
    int restored = 0;
    for (const QString &name : SavedProperties::checkBoxNames()) {
        const auto checked = store.checked(name);
        if (!checked)
            continue;
        // Every checkable button of that name gets the value; buttons that are not checkable are
        // skipped and not counted.
        for (QAbstractButton *box : widgetsNamed<QAbstractButton>(root, name)) {
            if (box->isCheckable()) {
                box->setChecked(*checked);
                ++restored;
            }
        }
    }
    for (const QString &name : gridNames) {
        const auto layout = store.gridLayout(name);
        if (!layout)
            continue;
        for (QWidget *view : widgetsNamed<QWidget>(root, name)) {
            QHeaderView *header = columnHeader(view);
            if (!header || layout->columns != columnSignature(view, header))
                continue;
            // A DataGrid keeps the widths only: which columns show is the
            // column switches' and the rights' business.
            auto *grid = qobject_cast<DataGrid *>(view);
            // A layout the grid or header refuses is skipped and not counted.
            if (grid ? !grid->restoreColumnWidths(layout->state) : !header->restoreState(layout->state))
                continue;
            ++restored;
        }
    }
    return restored;
}

int storeSavedProperties(QWidget *root, SavedProperties &store, const QStringList &gridNames)
{
    if (!root)
        return 0;
    int stored = 0;
    for (const QString &name : SavedProperties::checkBoxNames()) {
        for (QAbstractButton *box : widgetsNamed<QAbstractButton>(root, name)) {
            if (box->isCheckable()) {
                store.setChecked(name, box->isChecked());
                ++stored;
                // Only the first checkable button of a name is stored, even if several share it.
                break;
            }
        }
    }
    for (const QString &name : gridNames) {
        for (QWidget *view : widgetsNamed<QWidget>(root, name)) {
            if (QHeaderView *header = columnHeader(view)) {
                const auto *grid = qobject_cast<const DataGrid *>(view);
                store.setGridLayout(name, {grid ? grid->saveColumnWidths() : header->saveState(),
                                           columnSignature(view, header)});
                ++stored;
                break;
            }
        }
    }
    // The store is written once, after all check boxes and grids.
    store.sync();
    return stored;
}
