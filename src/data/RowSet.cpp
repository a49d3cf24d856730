/*
 * Keeps a result's columns in one RowSetData behind a shared_ptr, so copies share the values and
 * every method that changes them first calls detach(), which copies the data when another RowSet
 * holds it. Default-built and moved-from sets all point at one static empty RowSetData instead of
 * at null, so every method can read d without a check. Each column is a RowColumn that turns a
 * cell back into a QVariant only when it is read. Sorting is done in two steps: sortedOrder()
 * computes a permutation of rows and reorder() applies it to every column.
 */
#include "data/RowSet.h"

#include "data/RowColumn.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

struct RowSetData
{
    QStringList columns;
    std::vector<RowColumn> values;
    int rows = 0;
};

namespace {

const std::shared_ptr<RowSetData> &emptyData()
{
    static const std::shared_ptr<RowSetData> data = std::make_shared<RowSetData>();
    return data;
}

} // namespace

RowSet::RowSet()
    : d(emptyData())
{
}

RowSet::RowSet(QStringList columns)
    : d(std::make_shared<RowSetData>())
{
    d->values.resize(size_t(columns.size()));
    d->columns = std::move(columns);
}

RowSet::RowSet(const RowSet &other) = default;
// The moved-from set is left on the empty data, not on null, so it stays usable as an empty row
// set.
RowSet::RowSet(RowSet &&other) noexcept
    : d(std::exchange(other.d, emptyData()))
{
}
RowSet &RowSet::operator=(const RowSet &other) = default;
RowSet &RowSet::operator=(RowSet &&other) noexcept
{
    d = std::exchange(other.d, emptyData());
    return *this;
}
RowSet::~RowSet() = default;

void RowSet::detach()
{
    // The shared empty data must never be changed, since every default-built or moved-from set
    // points at it; writing to it would show up in all of them.
    if (d.use_count() > 1 || d == emptyData())
        d = std::make_shared<RowSetData>(*d);
}

const QStringList &RowSet::columns() const
{
    return d->columns;
}

int RowSet::columnCount() const
{
    return int(d->columns.size());
}

int RowSet::rowCount() const
{
    return d->rows;
}

int RowSet::columnIndex(const QString &name) const
{
    // A linear, case-insensitive search; with duplicate names the first one wins.
    for (int i = 0; i < d->columns.size(); ++i) {
        if (d->columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

RowSet::Row RowSet::row(int row) const
{
    Row values;
    if (row < 0 || row >= d->rows)
        return values;
    values.reserve(qsizetype(d->values.size()));
    for (const RowColumn &c : d->values)
        values.append(c.value(row));
    return values;
}

QVariant RowSet::value(int row, int column) const
{
    if (row < 0 || row >= d->rows || column < 0 || column >= int(d->values.size()))
        return {};
    return d->values[size_t(column)].value(row);
}

QVariant RowSet::value(int row, const QString &column) const
{
    const int c = columnIndex(column);
    if (c < 0)
        throw std::out_of_range("unknown column " + column.toStdString());
    return value(row, c);
}

bool RowSet::isNull(int row, int column) const
{
    if (row < 0 || row >= d->rows || column < 0 || column >= int(d->values.size()))
        return true;
    const RowColumn &c = d->values[size_t(column)];
    return c.isNull(row);
}

void RowSet::addRow(Row row)
{
    detach();
    const qsizetype n = qsizetype(d->values.size());
    for (qsizetype i = 0; i < n; ++i)
        d->values[size_t(i)].append(i < row.size() ? row.at(i) : QVariant());
    ++d->rows;
}

void RowSet::addColumn(const QString &name, const std::function<QVariant(int row)> &valueOf)
{
    RowColumn column;
    // The column is built before detach() and before anything is added, so if valueOf throws the
    // row set is left as it was.
    column.reserve(d->rows);
    for (int r = 0; r < d->rows; ++r)
        column.append(valueOf(r));
    detach();
    d->columns << name;
    d->values.push_back(std::move(column));
}

void RowSet::reserve(int rows)
{
    detach();
    for (RowColumn &c : d->values)
        c.reserve(rows);
}

void RowSet::append(const RowSet &more)
{
    if (more.rowCount() == 0)
        return;
    detach();
    const size_t n = d->values.size();
    for (size_t i = 0; i < n; ++i) {
        // Columns are matched by position, not by name; when `more` has fewer columns, the rest
        // get nulls (3 columns here, 2 in a part of 5 rows: column 2 gets 5 nulls), and any extra
        // columns of `more` are ignored.
        if (i < more.d->values.size()) {
            d->values[i].append(more.d->values[i]);
        } else {
            for (int r = 0; r < more.rowCount(); ++r)
                d->values[i].append(QVariant());
        }
    }
    d->rows += more.rowCount();
}

void RowSet::squeeze()
{
    // Not worth a copy of values that another row set shares.
    if (d.use_count() > 1)
        return;
    for (RowColumn &c : d->values)
        c.squeeze();
}

std::vector<int> RowSet::sortedOrder(int column, Qt::SortOrder order) const
{
    std::vector<int> rows(size_t(d->rows));
    std::iota(rows.begin(), rows.end(), 0);
    // An unknown column gives the rows in their current order.
    if (column < 0 || column >= int(d->values.size()))
        return rows;
    const RowColumn &c = d->values[size_t(column)];
    const bool ascending = order == Qt::AscendingOrder;
    // Texts are sorted by precomputed ranks so each comparison is one integer compare; for
    // descending the arguments are swapped rather than the result negated, so stable_sort keeps
    // equal rows in their former order both ways (ranks 1,0,1 ascending give 1,0,2).
    if (c.holdsText()) {
        const std::vector<int> ranks = c.textRanks();
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            return ascending ? ranks[size_t(a)] < ranks[size_t(b)] : ranks[size_t(b)] < ranks[size_t(a)];
        });
    } else {
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            return ascending ? c.compare(a, b) < 0 : c.compare(b, a) < 0;
        });
    }
    return rows;
}

void RowSet::reorder(const std::vector<int> &order)
{
    // Checked before detach(), so a wrongly sized order throws and leaves the set untouched.
    if (order.size() != size_t(d->rows))
        throw std::invalid_argument("reorder: the order must name every row once");
    detach();
    for (RowColumn &c : d->values)
        c.reorder(order);
}

qsizetype RowSet::memoryUse() const
{
    qsizetype bytes = qsizetype(sizeof(RowSetData));
    for (const RowColumn &c : d->values)
        bytes += c.memoryUse();
    return bytes;
}
