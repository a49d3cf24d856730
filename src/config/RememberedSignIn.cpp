/*
 * Reads and writes the remembered sign-in values in the [Giris] section of the ini file through
 * IniOku and IniYaz, one file access per call. Booleans are written as "-1" or "0" and read back
 * through iniBool with "False" as the missing default. The password goes through the TProperties
 * encipher and decipher calls, so the TProperties reference given to the constructor must outlive
 * this object.
 */
#include "config/RememberedSignIn.h"

#include "common/Encoding.h"
#include "common/IniFile.h"
#include "config/SettingsError.h"
#include "config/SettingsKeys.h"
#include "config/TProperties.h"

namespace {

// A missing key gives the empty default unless the caller passes another.
QString read(const QString &key, const QString &defaultValue = QString())
{
    return IniOku(SettingsKeys::IniFileName, SettingsKeys::Giris, key, defaultValue);
}

bool write(const QString &key, const QString &value)
{
    return IniYaz(SettingsKeys::IniFileName, SettingsKeys::Giris, key, value);
}

// The same text forms that local() and passChk() read back through iniBool.
QString boolText(bool value)
{
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

} // namespace

RememberedSignIn::RememberedSignIn(const TProperties &properties)
    : m_properties(properties)
{
}

QString RememberedSignIn::defaultPass()
{
    return MetinKodla(QStringLiteral("*"));
}

QString RememberedSignIn::bayiKodu() const
{
    return read(SettingsKeys::BayiKodu);
}

bool RememberedSignIn::setBayiKodu(const QString &userCode) const
{
    return write(SettingsKeys::BayiKodu, userCode);
}

QString RememberedSignIn::terminal() const
{
    return read(SettingsKeys::Terminal);
}

bool RememberedSignIn::setTerminal(int terminal) const
{
    return write(SettingsKeys::Terminal, QString::number(terminal));
}

bool RememberedSignIn::local() const
{
    // With the key absent the default "False" is parsed, so the result is false.
    return iniBool(read(SettingsKeys::Local, QStringLiteral("False")));
}

bool RememberedSignIn::setLocal(bool local) const
{
    return write(SettingsKeys::Local, boolText(local));
}

bool RememberedSignIn::passChk() const
{
    return iniBool(read(SettingsKeys::PassChk, QStringLiteral("False")));
}

bool RememberedSignIn::setPassChk(bool remember) const
{
    return write(SettingsKeys::PassChk, boolText(remember));
}

QString RememberedSignIn::pass() const
{
    // A missing key yields defaultPass(), which is not empty and so goes on to the decipher step
    // below.
    const QString stored = read(SettingsKeys::Pass, defaultPass());
    // An empty stored value, which setPass() writes for an empty password or a failed encipher,
    // gives no password without trying to decipher.
    if (stored.isEmpty())
        return {};
    try {
        return m_properties.decipher(stored);
    } catch (const SettingsError &e) {
        // Without a usable program key an enciphered value cannot be told from
        // an old one; nothing is offered.
        if (!e.key().isEmpty())
            return {};
        // Not enciphered: a value in the 6-bit encoding alone.
        return MetinCoz(stored);
    }
}

bool RememberedSignIn::setPass(const QString &password) const
{
    // An empty password clears the stored value instead of enciphering an empty text.
    if (password.isEmpty())
        return write(SettingsKeys::Pass, QString());
    QString stored;
    try {
        stored = m_properties.encipher(password);
    } catch (const SettingsError &) {
        // The old value is cleared so a password enciphered before cannot be read back; the result
        // of this write is ignored and false is returned.
        write(SettingsKeys::Pass, QString());
        return false;
    }
    return write(SettingsKeys::Pass, stored);
}
