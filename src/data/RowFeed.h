#pragma once

#include "data/RowSet.h"

#include <QStringList>

// Rows that are read in parts, for results too large to wait for as a whole:
// the first part can be shown while the rest is still being read.  Parts come
// in the result's order; each is read when asked for.  Store errors are
// thrown as DbError by next().
class RowFeed
{
public:
    virtual ~RowFeed() = default;

    virtual QStringList columns() const = 0;
    // The rows still to come; -1 when not known beforehand.
    virtual int remaining() const = 0;
    virtual bool atEnd() const = 0;
    // The next rows, at most `rows` of them; empty at the end.
    virtual RowSet next(int rows) = 0;

    // Everything that is left, in one row set.
    RowSet readAll()
    {
        RowSet all(columns());
        while (!atEnd())
            all.append(next(PartRows));
        return all;
    }

    // The part size of readAll() and of the models that read on their own.
    static constexpr int PartRows = 2000;
};
