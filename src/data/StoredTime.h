#pragma once

#include <QDateTime>
#include <QVariant>

// A time as a store hands it over: PostgreSQL as a time stamp, SQLite as
// text ("yyyy-MM-dd HH:mm:ss", ISO 8601 with or without milliseconds, or a
// date alone, which counts from midnight).  Invalid for a null or an
// unreadable value.
QDateTime storedDateTime(const QVariant &value);

// The same as a value for a row set: the time, or a null value.
QVariant storedDateTimeValue(const QVariant &value);
