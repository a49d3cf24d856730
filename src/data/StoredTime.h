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

// A date as a store hands it over: a date or time stamp on PostgreSQL, text
// starting "yyyy-MM-dd" on SQLite.  Invalid for a null or anything else.
// Long columns of dates pass through here, so the text is read from its
// digits rather than through the general parser.
QDate storedDate(const QVariant &value);

// The date of text starting "yyyy-MM-dd"; invalid for any other text.
QDate isoDatePrefix(QLatin1StringView text);
