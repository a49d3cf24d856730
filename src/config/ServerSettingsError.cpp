/*
 * Builds a Statement-kind database error that also records the reason and the column.
 */
#include "config/ServerSettingsError.h"

ServerSettingsError::ServerSettingsError(Reason reason, const QString &column, const QString &message)
    : DbError(DbError::Kind::Statement, message)
    , m_reason(reason)
    , m_column(column)
{
}
