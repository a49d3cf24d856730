#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

struct RowSetData;

// A result of a query or procedure: named columns and rows of values.  Column
// names are matched without regard to case, as the databases do.
//
// The values are kept column by column in the type they have (see RowColumn):
// a large result costs a few bytes per cell instead of a QVariant each, and a
// QVariant is made only when a value is read.  Copies share the values until
// one of them changes.
class RowSet
{
public:
    using Row = QList<QVariant>;

    RowSet();
    explicit RowSet(QStringList columns);
    RowSet(const RowSet &other);
    RowSet(RowSet &&other) noexcept;
    RowSet &operator=(const RowSet &other);
    RowSet &operator=(RowSet &&other) noexcept;
    ~RowSet();

    const QStringList &columns() const;
    int columnCount() const;
    int rowCount() const;
    bool isEmpty() const { return rowCount() == 0; }

    // -1 when there is no such column.
    int columnIndex(const QString &name) const;
    bool hasColumn(const QString &name) const { return columnIndex(name) >= 0; }

    // The values of one row, made when asked.
    Row row(int row) const;
    QVariant value(int row, int column) const;
    // Throws std::out_of_range for an unknown column: a misspelt name is a bug.
    QVariant value(int row, const QString &column) const;
    bool isNull(int row, int column) const;

    void addRow(Row row);
    // Adds a column after the others, the value of each row from `valueOf(row)`.
    void addColumn(const QString &name, const std::function<QVariant(int row)> &valueOf);
    void reserve(int rows);
    // Appends the rows of `more`, whose columns are these in the same order.
    void append(const RowSet &more);
    // Gives back what the columns hold in reserve.
    void squeeze();

    // The rows ordered by one column (see RowColumn::compare; texts in the
    // Turkish alphabetical order), equal values keeping their order: the
    // former row of each place.
    std::vector<int> sortedOrder(int column, Qt::SortOrder order = Qt::AscendingOrder) const;
    // Row i becomes the former row order[i]; `order` holds every row once.
    void reorder(const std::vector<int> &order);

    // Approximate bytes the values take.
    qsizetype memoryUse() const;

private:
    void detach();

    std::shared_ptr<RowSetData> d;
};
