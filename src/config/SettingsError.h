#pragma once

#include <QString>
#include <stdexcept>

// A settings value that is missing, cannot be deciphered or cannot be used.
// The message names the section and key; it never carries a secret.
class SettingsError : public std::runtime_error
{
public:
    SettingsError(const QString &section, const QString &key, const QString &message);

    QString section() const { return m_section; }
    QString key() const { return m_key; }
    QString message() const { return m_message; }

private:
    QString m_section;
    QString m_key;
    QString m_message;
};
