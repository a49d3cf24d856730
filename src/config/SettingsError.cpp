/*
 * Keeps the section, key and message of a settings failure for display.
 */
#include "config/SettingsError.h"

SettingsError::SettingsError(const QString &section, const QString &key, const QString &message)
    : std::runtime_error(message.toStdString())
    , m_section(section)
    , m_key(key)
    , m_message(message)
{
}
