#pragma once

#include "data/RowFeed.h"
#include "data/RowSet.h"

#include <QAbstractTableModel>
#include <QTimer>

#include <memory>
#include <vector>

// Read-only table model over a row set; every grid shows its data through it.
// Headers are the column names until a view gives captions of its own.
//
// A large result may come as its first rows and a feed of the rest
// (setRows): the model shows the first rows at once and appends the rest
// part by part on later turns of the event loop (rowsInserted), until
// loaded().  What needs every row (sorting, rowSet() for a total or an
// export after loadAll()) reads the rest first.
class RowSetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit RowSetModel(QObject *parent = nullptr);
    ~RowSetModel() override;

    void setRowSet(RowSet rows);
    // The first rows now, the rest from `rest` in the background.
    void setRows(RowSet first, std::unique_ptr<RowFeed> rest);
    // The rows read so far (all of them unless isLoading()).
    const RowSet &rowSet() const { return m_rows; }

    bool isLoading() const { return m_feed != nullptr; }
    // The rows read so far and, while loading, those still to come when known.
    int expectedRows() const;
    // Reads the rest now; nothing when everything is there.  Store errors
    // propagate (the rows read so far stay).
    void loadAll();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Orders every row by the column (RowSet::sortedOrder), reading the rest
    // of a loading result first.  Persistent indexes follow their rows.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // While layoutChanged() of a sort is emitted: where a former row went.
    int movedRow(int formerRow) const;

signals:
    // Every row is there (also after a failed part: loading stops).
    void loaded();

private:
    void readPart();
    void append(RowSet part);
    void stopLoading();

    RowSet m_rows;
    std::unique_ptr<RowFeed> m_feed;
    QTimer m_timer;
    std::vector<int> m_moved; // former row -> row, during a sort's layoutChanged
};
