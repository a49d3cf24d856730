#pragma once

#include "data/RowSet.h"

#include <QAbstractTableModel>

// Read-only table model over a row set; every grid shows its data through it.
// Headers are the column names until a view gives captions of its own.
class RowSetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit RowSetModel(QObject *parent = nullptr);

    void setRowSet(RowSet rows);
    const RowSet &rowSet() const { return m_rows; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    RowSet m_rows;
};
