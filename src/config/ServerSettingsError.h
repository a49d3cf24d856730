#pragma once

#include "data/DbError.h"

#include <QString>

// The settings row could not be read: a column of tb_ayarlar is missing or its
// value cannot be converted.  The read stops at that column; what was read
// before it stays.  A database error (kind Statement), so the error capture
// logs and shows it like any other; the message names the column, never a
// value of a secret column.
class ServerSettingsError : public DbError
{
public:
    enum class Reason { MissingColumn, Conversion };

    ServerSettingsError(Reason reason, const QString &column, const QString &message);

    Reason reason() const { return m_reason; }
    QString column() const { return m_column; }

private:
    Reason m_reason;
    QString m_column;
};
