#pragma once

#include "common/ui/GridColumn.h"

#include <QDialog>

class DataGrid;
class QPushButton;

// A window that shows one list of order balances and closes with "Tamam":
// the by-product and by-customer balance windows declare their columns and
// hand over their rows.
class BalanceListDialog : public QDialog
{
    Q_OBJECT
public:
    DataGrid *grid() const { return m_grid; }

protected:
    // The grid is named `gridName`; each column's name is `gridName` followed
    // by its field.
    BalanceListDialog(const QString &name, const QString &title, const QString &gridName, QWidget *parent);

    // A column of the grid over `field`; quantities use ",0.;-,0.", dates the
    // short date.
    GridColumn column(const char *field, const char *caption, int width) const;
    GridColumn quantityColumn(const char *field, const char *caption, int width) const;
    GridColumn dateColumn(const char *field, const char *caption, int width) const;

    void fill(const QList<GridColumn> &columns, const RowSet &rows);

private:
    QString m_gridName;
    DataGrid *m_grid;
    QPushButton *btnTamam;
};
