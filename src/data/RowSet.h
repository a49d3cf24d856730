#pragma once

#include <QList>
#include <QStringList>
#include <QVariant>

// A result of a query or procedure: named columns and rows of values.  Column
// names are matched without regard to case, as the databases do.
class RowSet
{
public:
    using Row = QList<QVariant>;

    RowSet() = default;
    explicit RowSet(QStringList columns);

    const QStringList &columns() const { return m_columns; }
    int columnCount() const { return int(m_columns.size()); }
    int rowCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }

    // -1 when there is no such column.
    int columnIndex(const QString &name) const;
    bool hasColumn(const QString &name) const { return columnIndex(name) >= 0; }

    const Row &row(int row) const { return m_rows.at(row); }
    QVariant value(int row, int column) const;
    // Throws std::out_of_range for an unknown column: a misspelt name is a bug.
    QVariant value(int row, const QString &column) const;

    void addRow(Row row);
    void reserve(int rows) { m_rows.reserve(rows); }

private:
    QStringList m_columns;
    QList<Row> m_rows;
};
