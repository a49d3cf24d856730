#pragma once

#include "data/RowSet.h"

#include <QObject>
#include <QVariant>

#include <functional>

// The record query of an editing window: the rows it reads, the current row,
// and the one record that is being edited or inserted, with the state the
// window's buttons follow.  The reading, writing and deleting are the
// owner's (hooks); this class only keeps the order of things:
//
//  - setValue() on a browsed record starts editing it; append() starts a new
//    record (after posting a pending one);
//  - post() hands the record to the write hook; a refusal (false) keeps the
//    record in edit mode, a success reads the rows again and browses the
//    written record;
//  - cancel() drops the changes, remove() deletes the current row and reads
//    again;
//  - moving to another row posts a pending record first, and stays when the
//    post is refused.
//
// The rows shown to the user are rows() with the record under edit in its
// place (a new record as an extra last row): displayRows(), displayRow().
class RecordQuery : public QObject
{
    Q_OBJECT

public:
    enum class State { Closed, Browse, Edit, Insert };

    struct Hooks
    {
        // The rows, with their columns also when there are none.
        std::function<RowSet()> read;
        // Writes the record; false refuses it (it stays in edit mode).  May
        // change the values (e.g. fill a generated key).
        std::function<bool(RowSet::Row &values, bool inserting)> write;
        // Deletes the record.
        std::function<void(const RowSet::Row &values)> erase;
        // The values a new record starts with (all null when not set).
        std::function<void(RowSet::Row &values)> newRecord;
        // Row of the written record among the rows read after a post (the
        // same key); -1 or unset: the first row.
        std::function<int(const RowSet &rows, const RowSet::Row &written)> locate;
    };

    explicit RecordQuery(Hooks hooks, QObject *parent = nullptr);
    ~RecordQuery() override;

    State state() const { return m_state; }
    bool isOpen() const { return m_state != State::Closed; }
    bool isEditing() const { return m_state == State::Edit || m_state == State::Insert; }

    // Reads the rows and browses the first (Closed -> Browse).
    void open();
    void close();
    // Reads the rows again; a pending record is dropped.  The current row
    // stays where it was when there are still as many rows.
    void refresh();

    const RowSet &rows() const { return m_rows; }
    int currentRow() const { return m_current; }
    // Moves to a row (-1: none), posting a pending record first; false when
    // that post was refused.
    bool setCurrentRow(int row);
    // A record to work on: a current row or a record under edit.
    bool hasRecord() const;

    // The values of the current record (the edited ones while editing).
    QVariant value(const QString &field) const;
    const RowSet::Row &values() const { return m_values; }
    // Changes a field of the current record; a browsed record goes into edit
    // mode.  Nothing happens without a record or for an unknown field.
    void setValue(const QString &field, const QVariant &value);

    void edit();
    void append();
    bool post();
    void cancel();
    // Deletes the current row (a new record is only dropped).  False when
    // there was nothing to delete.
    bool remove();

    RowSet displayRows() const;
    int displayRow() const;

signals:
    void stateChanged(RecordQuery::State state);
    // The rows, the current row or the values changed.
    void changed();

private:
    void setState(State state);
    void loadCurrent();
    RowSet::Row emptyRow() const;

    Hooks m_hooks;
    State m_state = State::Closed;
    RowSet m_rows;
    int m_current = -1;
    RowSet::Row m_values;
};
