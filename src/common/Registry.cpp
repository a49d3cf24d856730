/*
 * Writes one string value into a machine-wide settings store and confirms it by reading it back.
 * openStore chooses the store: an ini file named by an environment variable, the Windows registry
 * under HKEY_LOCAL_MACHINE, or the system-scope ini file. Each store is positioned at
 * SOFTWARE/<keyPath>. RegYaz normalises the key path, writes through one handle, closes it, then
 * checks through a second handle.
 */
#include "common/Registry.h"

#include <QSettings>
#include <QStringList>

#include <memory>

namespace {

std::unique_ptr<QSettings> openStore(const QString &keyPath)
{
    const QString redirected = qEnvironmentVariable("DERNOVA_REGISTRY_FILE");
    if (!redirected.isEmpty()) {
        auto store = std::make_unique<QSettings>(redirected, QSettings::IniFormat);
        // In an ini file the settings group plays the part of the registry key path.
        store->beginGroup(QStringLiteral("SOFTWARE/") + keyPath);
        return store;
    }
#ifdef Q_OS_WIN
    QString winPath = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\") + keyPath;
    // QSettings takes a native registry path written with backslashes.
    winPath.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return std::make_unique<QSettings>(winPath, QSettings::NativeFormat);
#else
    auto store = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::SystemScope,
                                             QStringLiteral("Dernova"),
                                             QStringLiteral("Registry"));
    store->beginGroup(QStringLiteral("SOFTWARE/") + keyPath);
    return store;
#endif
}

} // namespace

bool RegYaz(const QString &keyPath, const QString &valueName, const QString &value)
{
    if (valueName.isEmpty() || valueName.contains(QLatin1Char('\\'))
        || valueName.contains(QLatin1Char('/')))
        return false;
    QString path = keyPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Mixed separators and empty segments collapse, so "\\A\\\\B/" becomes "A/B".
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    path = parts.join(QLatin1Char('/'));

    {
        // The inner scope destroys this handle before the check opens its own.
        const auto store = openStore(path);
        if (!store->isWritable())
            return false;
        store->setValue(valueName, value);
        store->sync();
        if (store->status() != QSettings::NoError)
            return false;
    }
    // Read it back through a fresh handle: the value must really be stored.
    const auto check = openStore(path);
    return check->status() == QSettings::NoError
        && check->value(valueName).toString() == value;
}
