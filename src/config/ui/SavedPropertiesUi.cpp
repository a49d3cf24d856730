#include "config/ui/SavedPropertiesUi.h"

#include "common/ui/DataGrid.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>
#include <QTreeView>
#include <QWidget>

namespace {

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
    if (auto *grid = qobject_cast<DataGrid *>(widget)) {
        QStringList names;
        for (const GridColumn &c : grid->columns())
            names << c.name;
        return names;
    }
    return {QString::number(header->count())};
}

template<typename T>
QList<T *> widgetsNamed(QWidget *root, const QString &name)
{
    QList<T *> found = root->findChildren<T *>(name);
    if (auto *self = qobject_cast<T *>(root); self && root->objectName() == name)
        found.prepend(self);
    return found;
}

// The model of a DataGrid keeps its own idea of which columns are shown;
// bring it in line with the restored header, keeping the restored widths.
void syncDataGrid(DataGrid *grid)
{
    const QList<GridColumn> columns = grid->columns();
    for (int i = 0; i < columns.size(); ++i) {
        const bool shown = !grid->isColumnHidden(i);
        const int width = grid->horizontalHeader()->sectionSize(i);
        grid->setColumnVisible(columns.at(i).name, shown);
        if (shown && width > 0)
            grid->setColumnWidth(i, width);
    }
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
            if (!header->restoreState(layout->state))
                continue;
            if (auto *grid = qobject_cast<DataGrid *>(view))
                syncDataGrid(grid);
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
                break;
            }
        }
    }
    for (const QString &name : gridNames) {
        for (QWidget *view : widgetsNamed<QWidget>(root, name)) {
            if (QHeaderView *header = columnHeader(view)) {
                store.setGridLayout(name, {header->saveState(), columnSignature(view, header)});
                ++stored;
                break;
            }
        }
    }
    store.sync();
    return stored;
}
