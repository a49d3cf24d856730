/*
 * Keeps the message both as a QString and as the std::runtime_error text.
 */
#include "AdminError.h"

AdminError::AdminError(const QString &message)
    : std::runtime_error(message.toStdString())
    , m_message(message)
{
}
