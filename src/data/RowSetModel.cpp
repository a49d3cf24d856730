/*
 * Shows a RowSet as a read-only table and, when a RowFeed brings the rest of a large result, loads
 * it in parts: setRows() resets the model and starts a zero-interval single-shot timer, each
 * timeout reads one part in readPart(), appends it with row-insert notifications and restarts the
 * timer until the feed is at its end. stopLoading() drops the feed, squeezes the rows and emits
 * loaded(), on success and on failure alike. loadAll() and sort() read the rest at once instead of
 * waiting for the timer.
 */
#include "data/RowSetModel.h"

RowSetModel::RowSetModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    // Interval 0 fires on the next turn of the event loop, so the view stays responsive between
    // parts; the timer is restarted only after a part has been appended.
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &RowSetModel::readPart);
}

RowSetModel::~RowSetModel() = default;

void RowSetModel::setRowSet(RowSet rows)
{
    setRows(std::move(rows), nullptr);
}

void RowSetModel::setRows(RowSet first, std::unique_ptr<RowFeed> rest)
{
    beginResetModel();
    m_timer.stop();
    m_feed.reset();
    m_rows = std::move(first);
    // A feed that is already at its end is dropped, and loaded() is emitted right after the reset.
    if (rest && !rest->atEnd()) {
        m_feed = std::move(rest);
        m_timer.start();
    }
    endResetModel();
    if (!m_feed)
        emit loaded();
}

int RowSetModel::expectedRows() const
{
    if (!m_feed)
        return m_rows.rowCount();
    const int more = m_feed->remaining();
    // -1 when the feed does not know how many rows are left.
    return more < 0 ? -1 : m_rows.rowCount() + more;
}

void RowSetModel::readPart()
{
    if (!m_feed)
        return;
    RowSet part;
    try {
        part = m_feed->next(RowFeed::PartRows);
    } catch (...) {
        stopLoading();
        throw;
    }
    append(std::move(part));
    if (m_feed->atEnd())
        stopLoading();
    else
        m_timer.start();
}

void RowSetModel::loadAll()
{
    if (!m_feed)
        return;
    m_timer.stop();
    RowSet rest;
    try {
        rest = m_feed->readAll();
    } catch (...) {
        stopLoading();
        throw;
    }
    append(std::move(rest));
    stopLoading();
}

void RowSetModel::append(RowSet part)
{
    if (part.isEmpty())
        return;
    const int first = m_rows.rowCount();
    // The inserted range follows the rows already there: 2000 rows held and a part of 2000 give
    // rows 2000 to 3999.
    beginInsertRows(QModelIndex(), first, first + part.rowCount() - 1);
    // A set without columns takes the part whole so its columns come with it; RowSet::append would
    // keep only the row count.
    if (m_rows.isEmpty() && m_rows.columnCount() == 0)
        m_rows = std::move(part);
    else
        m_rows.append(part);
    endInsertRows();
}

void RowSetModel::stopLoading()
{
    m_timer.stop();
    m_feed.reset();
    m_rows.squeeze();
    emit loaded();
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
    // The vertical header numbers rows from 1.
    return section + 1;
}

void RowSetModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= m_rows.columnCount())
        return;
    // Reads every remaining row first so the order covers all of them; store errors propagate from
    // here.
    loadAll();
    const std::vector<int> sorted = m_rows.sortedOrder(column, order);
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    m_rows.reorder(sorted);
    // m_moved is the inverse of sorted: sorted [2,0,1] (new row 0 was former row 2) gives m_moved
    // [1,2,0].
    m_moved.assign(sorted.size(), 0);
    for (size_t i = 0; i < sorted.size(); ++i)
        m_moved[size_t(sorted[i])] = int(i);
    const QModelIndexList kept = persistentIndexList();
    QModelIndexList moved;
    moved.reserve(kept.size());
    for (const QModelIndex &index : kept)
        moved << this->index(m_moved[size_t(index.row())], index.column());
    changePersistentIndexList(kept, moved);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    // Cleared so movedRow() answers with the row itself outside a sort.
    m_moved.clear();
}

int RowSetModel::movedRow(int formerRow) const
{
    return formerRow >= 0 && size_t(formerRow) < m_moved.size() ? m_moved[size_t(formerRow)] : formerRow;
}
