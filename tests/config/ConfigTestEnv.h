#pragma once

#include "common/Cipher.h"
#include "common/Encoding.h"
#include "common/IniFile.h"
#include "config/SettingsKeys.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QtTest>

// A private settings folder and machine-wide store for one test case; the
// program key comes from the ini file unless a test sets the environment.
class ConfigTestEnv
{
public:
    ConfigTestEnv()
    {
        qputenv("DERNOVA_CONFIG_DIR", m_dir.path().toUtf8());
        qputenv("DERNOVA_REGISTRY_FILE", path(QStringLiteral("registry.ini")).toUtf8());
        qunsetenv(SettingsKeys::ProgramKeyEnv.data());
    }
    ~ConfigTestEnv()
    {
        qunsetenv("DERNOVA_CONFIG_DIR");
        qunsetenv("DERNOVA_REGISTRY_FILE");
        qunsetenv(SettingsKeys::ProgramKeyEnv.data());
    }

    bool valid() const { return m_dir.isValid(); }
    QString path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }
    QString iniPath() const { return path(SettingsKeys::IniFileName); }

    // Two different program keys in the 6-bit text encoding.
    static QString programKey(int which = 1)
    {
        return MetinKodla(QStringLiteral("Dernova deneme anahtarı %1").arg(which));
    }

    // The value enciphered the way the admin tool writes it.
    static QString enc(const QString &plain, const QString &programKey = ConfigTestEnv::programKey())
    {
        static QHash<QString, QByteArray> keys;
        if (!keys.contains(programKey))
            keys.insert(programKey, AnahtarTuret(MetinCoz(programKey)));
        return SifreKodla(plain, keys.value(programKey));
    }
    static QString dec(const QString &cipher, const QString &programKey = ConfigTestEnv::programKey())
    {
        return SifreCoz(cipher, AnahtarTuret(MetinCoz(programKey)));
    }

    static bool set(const QString &section, const QString &key, const QString &value)
    {
        return IniYaz(SettingsKeys::IniFileName, section, key, value);
    }
    static QString raw(const QString &section, const QString &key)
    {
        return IniOku(SettingsKeys::IniFileName, section, key, QStringLiteral("<missing>"));
    }
    QByteArray fileBytes() const
    {
        QFile f(iniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
};
