#pragma once

#include "common/Money.h"
#include "common/ui/GridColumn.h"

#include <QAbstractProxyModel>
#include <QPointer>

#include <optional>
#include <vector>

class RowSetModel;

// The row-set model seen through a grid's declared columns: one column per
// GridColumn, in their order, each reading its field of the row set.  Adds
// what the grid draws: formatted text, icons, check states, hints, alignment
// and the look of every cell (odd/even colours, column style, row rule, cell
// rule).  Nothing is copied or pre-formatted; every value is read from the
// row set when the view asks for it.  The grid follows the row-set model's
// resets, appended rows (a result that is still loading) and sorts.
class GridModel : public QAbstractProxyModel
{
    Q_OBJECT

public:
    enum Role {
        RawValueRole = Qt::UserRole + 1, // the row set's value
        EditorRole,                      // int(GridColumn::Editor)
    };

    explicit GridModel(QObject *parent = nullptr);

    // Only a RowSetModel is taken; anything else leaves the grid empty.
    void setSourceModel(QAbstractItemModel *model) override;
    RowSetModel *rowSetModel() const;
    const RowSet &rowSet() const;

    void setColumns(QList<GridColumn> columns);
    const QList<GridColumn> &columns() const { return m_columns; }
    // -1 when no column has the name; names are compared without case.
    int columnIndex(const QString &name) const;
    void setColumnCaption(int column, const QString &caption);
    void setColumnVisible(int column, bool visible);
    void setColumnWidth(int column, int width);

    void setGridStyle(const GridStyle &style);
    const GridStyle &gridStyle() const { return m_style; }
    // The look of whole rows, asked once per row and kept until the rows
    // change or refreshStyles() is called.  Exceptions are ignored.
    void setRowStyleRule(std::function<CellStyle(const RowSet &rows, int row)> rule);
    void refreshStyles();
    // Odd/even colour, then the column's style, the row rule and the
    // column's cell rule, each over the one before.
    CellStyle cellStyle(int row, int column) const;

    bool hasFooter() const;
    // Sum and average of the values that are numbers, exact to four decimals
    // (the average rounded half away from zero), count of values that are not
    // null, over every row: a result still loading is read to its end first.
    // Empty for columns without footer, an average of nothing and a sum out
    // of range.
    std::optional<Money> footerValue(int column) const;
    // The footer label and the value in the footer format.
    QString footerText(int column) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex &index) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    void multiData(const QModelIndex &index, QModelRoleDataSpan roleDataSpan) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Orders every row by the column's field (RowSetModel::sort); nothing for
    // an unbound column.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // Whether the row-set model is still reading rows.
    bool isLoading() const;

private:
    void sourceAboutToBeReset();
    void sourceReset();
    void sourceRowsInserted();
    void sourceLayoutAboutToBeChanged();
    void sourceLayoutChanged();
    void bindFields();
    QVariant value(int row, int column) const;
    QVariant roleData(const QModelIndex &index, int role, const CellStyle *look) const;
    CellStyle rowStyle(int row) const;

    QPointer<RowSetModel> m_source;
    QList<GridColumn> m_columns;
    QList<int> m_fields; // row-set column of each grid column, -1 when unbound
    GridStyle m_style;
    std::function<CellStyle(const RowSet &, int)> m_rowRule;
    mutable std::vector<std::optional<CellStyle>> m_rowStyles;
    mutable std::vector<std::optional<std::optional<Money>>> m_footers;
    QModelIndexList m_layoutIndexes; // persistent indexes while the source sorts
};
