/*
 * Keeps the kind, message and native code; the message also becomes what().
 */
#include "data/DbError.h"

DbError::DbError(Kind kind, const QString &message, const QString &nativeCode)
    : std::runtime_error(message.toStdString())
    , m_kind(kind)
    , m_message(message)
    , m_nativeCode(nativeCode)
{
}
