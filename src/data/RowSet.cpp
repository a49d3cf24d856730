#include "data/RowSet.h"

#include <stdexcept>

RowSet::RowSet(QStringList columns)
    : m_columns(std::move(columns))
{
}

int RowSet::columnIndex(const QString &name) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant RowSet::value(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_columns.size())
        return {};
    return m_rows.at(row).value(column);
}

QVariant RowSet::value(int row, const QString &column) const
{
    const int c = columnIndex(column);
    if (c < 0)
        throw std::out_of_range("unknown column " + column.toStdString());
    return value(row, c);
}

void RowSet::addRow(Row row)
{
    row.resize(m_columns.size());
    m_rows.append(std::move(row));
}
