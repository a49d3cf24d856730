/*
 * Keeps the rows, the current index and the edit buffer m_values of a record-editing window. open,
 * refresh and post reload m_rows through the read hook, and loadCurrent copies the current row
 * into m_values. Editing touches only m_values until post writes it. Every change of rows, index
 * or values ends in changed(); stateChanged fires only on a real state change.
 */
#include "lookup/RecordQuery.h"

RecordQuery::RecordQuery(Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_hooks(std::move(hooks))
{
}

RecordQuery::~RecordQuery() = default;

void RecordQuery::setState(State state)
{
    const bool differs = state != m_state;
    m_state = state;
    if (differs)
        emit stateChanged(state);
}

RowSet::Row RecordQuery::emptyRow() const
{
    RowSet::Row row;
    // A new record's values start as null QVariants, one per column, before the newRecord hook
    // fills them.
    row.resize(m_rows.columnCount());
    return row;
}

void RecordQuery::loadCurrent()
{
    // With no current row m_values becomes empty, so value() gives a null QVariant for every
    // field.
    m_values = m_current >= 0 && m_current < m_rows.rowCount() ? m_rows.row(m_current) : RowSet::Row();
}

void RecordQuery::open()
{
    // Opening reads from scratch whatever the state, so a pending edit is dropped without a write.
    m_rows = m_hooks.read ? m_hooks.read() : RowSet();
    m_current = m_rows.isEmpty() ? -1 : 0;
    loadCurrent();
    setState(State::Browse);
    emit changed();
}

void RecordQuery::close()
{
    m_rows = RowSet();
    m_current = -1;
    m_values.clear();
    setState(State::Closed);
    emit changed();
}

void RecordQuery::refresh()
{
    if (m_state == State::Closed)
        return;
    const int previous = m_current;
    m_rows = m_hooks.read ? m_hooks.read() : RowSet();
    // The old index is clamped into the new rows. A previous index of 5 with 3 rows gives 2; a
    // previous -1 with rows present gives 0.
    m_current = m_rows.isEmpty() ? -1 : qBound(0, previous, m_rows.rowCount() - 1);
    loadCurrent();
    setState(State::Browse);
    emit changed();
}

bool RecordQuery::setCurrentRow(int row)
{
    if (m_state == State::Closed)
        return false;
    if (isEditing() && !post())
        return false;
    // Any index outside the rows means no current row (-1). The comparison runs after the post,
    // which may itself have moved m_current to the written record.
    const int target = row >= 0 && row < m_rows.rowCount() ? row : -1;
    if (target == m_current)
        return true;
    m_current = target;
    loadCurrent();
    emit changed();
    return true;
}

bool RecordQuery::hasRecord() const
{
    return isEditing() || (m_state == State::Browse && m_current >= 0);
}

QVariant RecordQuery::value(const QString &field) const
{
    const int c = m_rows.columnIndex(field);
    return c >= 0 && c < m_values.size() ? m_values.at(c) : QVariant();
}

void RecordQuery::setValue(const QString &field, const QVariant &value)
{
    const int c = m_rows.columnIndex(field);
    if (c < 0 || !hasRecord())
        return;
    if (m_state == State::Browse)
        setState(State::Edit);
    // Pads m_values to the column count so the column index below stays in range even when the
    // stored row is shorter.
    if (m_values.size() < m_rows.columnCount())
        m_values.resize(m_rows.columnCount());
    m_values[c] = value;
    emit changed();
}

void RecordQuery::edit()
{
    if (m_state == State::Browse && m_current >= 0)
        setState(State::Edit);
}

void RecordQuery::append()
{
    // Only one new record exists at a time, so a second append while inserting is ignored. A
    // refused post of an edit leaves that edit in place.
    if (m_state == State::Closed || m_state == State::Insert)
        return;
    if (m_state == State::Edit && !post())
        return;
    m_values = emptyRow();
    if (m_hooks.newRecord)
        m_hooks.newRecord(m_values);
    setState(State::Insert);
    emit changed();
}

bool RecordQuery::post()
{
    if (!isEditing())
        return true;
    // The hook gets a copy, so a refused write leaves m_values untouched. A successful write
    // locates the row by the values the hook may have changed, such as a generated key.
    RowSet::Row written = m_values;
    const bool inserting = m_state == State::Insert;
    if (!m_hooks.write || !m_hooks.write(written, inserting))
        return false;
    m_rows = m_hooks.read ? m_hooks.read() : RowSet();
    int at = m_hooks.locate ? m_hooks.locate(m_rows, written) : -1;
    // An out-of-range locate answer falls back to the first row, or to -1 when the reread is
    // empty.
    if (at < 0 || at >= m_rows.rowCount())
        at = m_rows.isEmpty() ? -1 : 0;
    m_current = at;
    loadCurrent();
    setState(State::Browse);
    emit changed();
    return true;
}

void RecordQuery::cancel()
{
    if (!isEditing())
        return;
    // During Insert, m_current still points at the row that was current before append, so
    // cancelling returns to it.
    loadCurrent();
    setState(State::Browse);
    emit changed();
}

bool RecordQuery::remove()
{
    if (m_state == State::Insert) {
        cancel();
        return true;
    }
    if (m_state == State::Closed || m_current < 0)
        return false;
    // The stored row is erased, not the edited values, even in Edit state. refresh then drops the
    // edit and clamps the index.
    const RowSet::Row doomed = m_rows.row(m_current);
    if (m_hooks.erase)
        m_hooks.erase(doomed);
    refresh();
    return true;
}

RowSet RecordQuery::displayRows() const
{
    RowSet out(m_rows.columns());
    out.reserve(m_rows.rowCount() + 1);
    for (int r = 0; r < m_rows.rowCount(); ++r)
        out.addRow(m_state == State::Edit && r == m_current ? m_values : m_rows.row(r));
    if (m_state == State::Insert)
        out.addRow(m_values);
    return out;
}

int RecordQuery::displayRow() const
{
    // The extra new row sits after all stored rows: with 3 rows, displayRows() has 4 and
    // displayRow() is 3.
    return m_state == State::Insert ? m_rows.rowCount() : m_current;
}
