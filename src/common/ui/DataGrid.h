#pragma once

#include "common/Money.h"
#include "common/ui/GridColumn.h"
#include "common/ui/GridExportData.h"

#include <QPointer>
#include <QTableView>

#include <functional>
#include <memory>
#include <optional>

class GridDelegate;
class GridModel;
class QAction;
class QMenu;
class QSettings;
class RowFeed;
class RowSetModel;

// The read-only grid every window uses: a table over a row set whose columns
// the window declares (see GridColumn), with odd/even and selection colours,
// per-row and per-cell styles, icons, check boxes, pictures, cell hints,
// a footer line of sums, averages and counts, fixed row height, saved column
// widths, hidden columns that stay in the export, and a context menu with
// "Excel'e Aktar".
//
//   auto *grid = new DataGrid(this);
//   grid->setObjectName("grdAramaView");
//   grid->setColumns({...});
//   grid->setGridStyle(styleFromAppearance);
//   grid->setRowStyleRule([](const RowSet &rows, int row) {
//       CellStyle look;
//       if (rows.value(row, "KAMPANYA").toInt() > 0) { look.background = campaign; look.bold = true; }
//       return look;
//   });
//   connect(grid, &DataGrid::rowDoubleClicked, this, &Window::openRow);
//   grid->setRowSet(result);
class DataGrid : public QTableView
{
    Q_OBJECT

public:
    explicit DataGrid(QWidget *parent = nullptr);
    ~DataGrid() override;

    // Replaces the columns; widths and visibility come from the list.
    void setColumns(QList<GridColumn> columns);
    // The columns in their order, with their current captions and widths and
    // the visibility last set through setColumns() or setColumnVisible();
    // isColumnVisible() and exportData() ask the view itself.
    const QList<GridColumn> &columns() const;
    // -1 when no column has the name; names are compared without case.
    int columnIndex(const QString &name) const;
    void setColumnVisible(const QString &name, bool visible);
    bool isColumnVisible(const QString &name) const;
    void setColumnCaption(const QString &name, const QString &caption);

    // Building a grid at run time, for windows whose columns come from data:
    // a column bound to `field` (its name is the field), the header centred;
    // and a footer total on the column bound to `field` of kind 1 (sum),
    // 3 (average) or 4 (count), written `label` + the value in `format`.
    // addFooterTotal is false, and changes nothing, for another kind or a
    // field no column is bound to.
    void addDataColumn(const QString &caption, const QString &field, int width,
                       GridColumn::Editor editor = GridColumn::Editor::Text, const QString &format = {});
    bool addFooterTotal(const QString &field, const QString &label, int kind, const QString &format);

    // Shows the rows; columns, widths and visibility stay.
    void setRowSet(RowSet rows);
    // Shows the first rows at once and appends the rest from `rest` on later
    // turns of the event loop (RowSetModel::setRows).  Sorting, the footer
    // values and the export read the rest first, so they see every row.
    void setRows(RowSet first, std::unique_ptr<RowFeed> rest);
    // The rows shown so far: all of them unless isLoading().
    const RowSet &rowSet() const;
    bool isLoading() const;
    // Reads the rest of a loading result now.
    void loadAll();

    // A click on a column caption orders the rows by that column (again:
    // the other way round); off by default.  New rows come in their own
    // order again.
    void setSortable(bool on);
    // The grid shows its own row-set model until another one is given; a
    // given model stays its owner's.
    void setRowSetModel(RowSetModel *model);
    RowSetModel *rowSetModel() const;
    GridModel *gridModel() const { return m_model; }

    void setGridStyle(const GridStyle &style);
    const GridStyle &gridStyle() const;
    void setRowStyleRule(std::function<CellStyle(const RowSet &rows, int row)> rule);
    // Asks the row rule again for every row (after the settings it reads changed).
    void refreshStyles();

    // Widens every column whose default width is narrower than its caption,
    // now and whenever the captions or the columns change (captions the
    // settings give later); new rows change nothing.
    void keepCaptionsReadable();

    // Every row the same height in pixels.
    void setFixedRowHeight(int height);
    int fixedRowHeight() const;
    void setHeaderHeight(int height);

    // Widths by column name: "name=width" lines.  Restoring ignores names
    // that are no longer columns and keeps the rest as they are; false when
    // the state holds no width at all.
    QByteArray saveColumnWidths() const;
    bool restoreColumnWidths(const QByteArray &state);
    void saveColumnWidths(QSettings &settings, const QString &key) const;
    bool restoreColumnWidths(const QSettings &settings, const QString &key);

    // The footer line under the rows, shown when a column has a footer.
    std::optional<Money> footerValue(const QString &name) const;
    QString footerText(const QString &name) const;
    QWidget *footer() const;

    // The context menu; windows add their entries to it.  It holds
    // exportAction(), "Excel'e Aktar", shown while the grid has an export
    // handler of its own or the default one is set; the grid's owner may
    // still hide it (exportAction()->setVisible(false)).
    QMenu *contextMenu() const { return m_menu; }
    QAction *exportAction() const { return m_exportAction; }
    void setExportHandler(std::function<void(const GridExportData &)> handler);
    // Where "Excel'e Aktar" of every grid without a handler of its own sends
    // its data.  The program sets it once at start, before the grids exist.
    static void setDefaultExportHandler(std::function<void(const GridExportData &)> handler);
    GridExportData exportData() const;

    // The row of the current cell, -1 when there is none.
    int currentRow() const;
    void setCurrentRow(int row);

    // Master and detail: `detail` shows those of the detail rows whose
    // `detailKey` equals `masterKey` of this grid's current row, and follows
    // the current row; new master rows make their first row current.  The
    // detail grid keeps its own columns.  Keys are compared as text; a null
    // `detail` ends the link.
    //
    //   orders->setDetailGrid(lines, "siparis_no", "siparis_no");
    //   orders->setRowSet(headers);
    //   orders->setDetailRows(allLines);
    void setDetailGrid(DataGrid *detail, const QString &masterKey, const QString &detailKey);
    DataGrid *detailGrid() const;
    // The detail rows of every master row.
    void setDetailRows(RowSet rows);
    const RowSet &detailRows() const;
    // The detail rows of one master row, in their order (no row for -1).
    RowSet detailRowsOf(int row) const;

signals:
    // Double-click on a cell: its row and grid column.
    void rowDoubleClicked(int row, int column);
    // Enter or Return while the grid has rows: the current row.  The key is
    // consumed.
    void rowEntered(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void updateGeometries() override;

private:
    void applyColumns();
    void fitColumnsToCaptions();
    void updateFooter();
    void showDetail();

    RowSetModel *m_ownRows;
    GridModel *m_model;
    GridDelegate *m_delegate;
    QMenu *m_menu;
    QAction *m_exportAction;
    QWidget *m_footer;
    std::function<void(const GridExportData &)> m_exportHandler;
    bool m_fitCaptions = false;
    QPointer<DataGrid> m_detail;
    QString m_masterKey;
    QString m_detailKey;
    RowSet m_detailRows;
};
