/*
 * Builds the common frame of the order balance windows: a grid above a button row whose only
 * button, "Tamam", accepts the dialog. A subclass makes its columns with column(),
 * quantityColumn() and dateColumn(), each named after the grid plus its field, then hands the
 * columns and rows to fill() in one call.
 */
#include "orders/ui/BalanceListDialog.h"

#include "common/Format.h"
#include "common/ui/DataGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

BalanceListDialog::BalanceListDialog(const QString &name, const QString &title, const QString &gridName,
                                     QWidget *parent)
    : QDialog(parent)
    , m_gridName(gridName)
{
    setObjectName(name);
    setWindowTitle(title);
    resize(860, 420);
    auto *layout = new QVBoxLayout(this);
    // The grid gets stretch 1 so it takes all the height the button row leaves.
    m_grid = new DataGrid(this);
    m_grid->setObjectName(gridName);
    layout->addWidget(m_grid, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    buttons->addWidget(btnTamam);
    layout->addLayout(buttons);
    // "Tamam" is the only way out shown here; it accepts rather than rejects the dialog.
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);
}

GridColumn BalanceListDialog::column(const char *field, const char *caption, int width) const
{
    // The name is the grid name plus the field, e.g. grid "grdBakiye" and field "stok_kodu" give
    // "grdBakiyestok_kodu"; two columns over one field would share a name.
    return GridColumn{.name = m_gridName + QLatin1String(field), .field = QLatin1String(field),
                      .caption = QString::fromUtf8(caption), .width = width};
}

GridColumn BalanceListDialog::quantityColumn(const char *field, const char *caption, int width) const
{
    GridColumn c = column(field, caption, width);
    c.format = QStringLiteral(",0.;-,0.");
    return c;
}

GridColumn BalanceListDialog::dateColumn(const char *field, const char *caption, int width) const
{
    GridColumn c = column(field, caption, width);
    c.format = Format::shortDatePattern;
    return c;
}

void BalanceListDialog::fill(const QList<GridColumn> &columns, const RowSet &rows)
{
    // Columns go in first, then their captions are kept readable, and only then are the rows
    // attached.
    m_grid->setColumns(columns);
    m_grid->keepCaptionsReadable();
    m_grid->setRowSet(rows);
}
