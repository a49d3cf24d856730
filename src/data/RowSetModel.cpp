#include "data/RowSetModel.h"

RowSetModel::RowSetModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void RowSetModel::setRowSet(RowSet rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int RowSetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.rowCount();
}

int RowSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.columnCount();
}

QVariant RowSetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_rows.value(index.row(), index.column());
}

QVariant RowSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_rows.columns().value(section);
    return section + 1;
}
