/*
 * Reads and checks the installation settings in the Kurulum section of Ayarlar.ini. Each failure
 * throws SettingsError with a message naming the file, section and key. read first checks that the
 * file exists, then reads girisTuru and terminalNo as whole numbers and checks their ranges.
 */
#include "session/Installation.h"

#include "common/IniFile.h"
#include "config/SettingsError.h"
#include "config/SettingsKeys.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString keyName(const QString &key)
{
    return QStringLiteral("Ayarlar.ini [%1] %2").arg(QString(SettingsKeys::Kurulum), key);
}

SettingsError missing(const QString &key, const QString &detail = QString())
{
    QString text = QStringLiteral("Kurulum ayarları eksik: ") + keyName(key);
    if (!detail.isEmpty())
        text += u' ' + detail;
    return SettingsError(SettingsKeys::Kurulum, key, text);
}

int wholeNumber(const QString &key)
{
    // Empty or blank text counts as missing. Parsing is base 10 after trimming, so "12 " gives 12,
    // while "1.5" or "0x10" is reported as not a number.
    const QString text = IniOku(SettingsKeys::IniFileName, SettingsKeys::Kurulum, key, QString()).trimmed();
    if (text.isEmpty())
        throw missing(key);
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        throw missing(key, QStringLiteral("sayı değil: \"%1\"").arg(text));
    return value;
}

} // namespace

Installation Installation::read()
{
    // Without the settings file at all, say that rather than name a key.
    const QString path = QDir(settingsFolder()).filePath(SettingsKeys::IniFileName);
    if (!QFileInfo(path).isFile())
        throw SettingsError(QString(), QString(),
                            QStringLiteral("Ayarlar dosyası bulunamadı: %1").arg(QDir::toNativeSeparators(path)));
    Installation out;
    out.girisTuru = wholeNumber(SettingsKeys::GirisTuru);
    // Only the values 0 and 1 are accepted, as the message states.
    if (out.girisTuru != SalesmanOrStaff && out.girisTuru != Customer)
        throw missing(SettingsKeys::GirisTuru,
                      QStringLiteral("geçersiz: %1 (0 plasiyer ya da personel, 1 müşteri olmalı)").arg(out.girisTuru));
    out.terminalNo = wholeNumber(SettingsKeys::TerminalNo);
    // The terminal number must be 1 or more; 0 or -3 is rejected.
    if (out.terminalNo < 1)
        throw missing(SettingsKeys::TerminalNo,
                      QStringLiteral("geçersiz: %1 (pozitif bir tam sayı olmalı)").arg(out.terminalNo));
    return out;
}
