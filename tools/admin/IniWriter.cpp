/*
 * Writes the store connection and installation settings into an ini file through IniYaz, one key
 * at a time. write first checks every input value and the target folder, then takes the program
 * key, derives the cipher key from it and enciphers each secret value with it; put turns any
 * failed write into an AdminError. Keys that write does not touch keep their old values.
 */
#include "IniWriter.h"
#include "AdminError.h"

#include "account/EBelgeLink.h"

#include "common/Cipher.h"
#include "common/Digest.h"
#include "common/Encoding.h"
#include "common/IniFile.h"
#include "config/SettingsKeys.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

// The path is made absolute once, so the later folder checks and the relative store path do not
// depend on the working directory.
IniWriter::IniWriter(const QString &iniPath)
    : m_path(QFileInfo(iniPath).absoluteFilePath())
{
}

QString IniWriter::programKey() const
{
    // The program reads the key from the environment before the file.
    const QString fromEnvironment = qEnvironmentVariable(SettingsKeys::ProgramKeyEnv.data());
    // An empty environment value counts as unset and falls through to the key stored in the file.
    if (!fromEnvironment.isEmpty())
        return MetinCoz(fromEnvironment);
    // A key made once stays: the values enciphered with it must still open.
    const QString stored = IniOku(m_path, SettingsKeys::Program, SettingsKeys::ProgramKey, QString());
    if (!stored.isEmpty())
        return MetinCoz(stored);
    // Fifteen random bytes from the system generator, turned into text through Windows-1254; write
    // stores this key, so the next run finds it in the file.
    QByteArray bytes(15, Qt::Uninitialized);
    for (char &b : bytes)
        b = char(QRandomGenerator::system()->bounded(256));
    return fromWindows1254(bytes);
}

void IniWriter::put(const QString &section, const QString &key, const QString &value)
{
    if (!IniYaz(m_path, section, key, value))
        throw AdminError(QStringLiteral("cannot write %1 [%2] %3").arg(QDir::toNativeSeparators(m_path), section, key));
}

void IniWriter::write(const Values &values)
{
    const QFileInfo ini(m_path);
    // Every check runs before the key is taken or any key is written, so a bad value leaves the
    // file as it was.
    if (ini.isDir())
        throw AdminError(QStringLiteral("%1 is a folder").arg(QDir::toNativeSeparators(m_path)));
    if (!QFileInfo(ini.absolutePath()).isDir())
        throw AdminError(QStringLiteral("the folder %1 does not exist").arg(QDir::toNativeSeparators(ini.absolutePath())));
    if (values.loginKind != 0 && values.loginKind != 1)
        throw AdminError(QStringLiteral("the sign-in kind must be 0 (salesman or staff) or 1 (customer)"));
    if (values.terminal < 1)
        throw AdminError(QStringLiteral("the terminal number must be a positive whole number"));
    // A blank portal address skips the address check and is written as empty, which removes it; an
    // absent one writes nothing.
    if (values.eBelgePortal && !values.eBelgePortal->trimmed().isEmpty()
        && !isEBelgePortalAddress(*values.eBelgePortal))
        throw AdminError(QStringLiteral("the e-document portal address must be an http:// or https:// address with a host"));

    const QString key = programKey();
    if (key.isEmpty())
        throw AdminError(QStringLiteral("the program key is empty"));
    const QByteArray cipherKey = AnahtarTuret(key);
    // An empty ciphertext is treated as a failure, so a value that could not be enciphered is not
    // written as an empty one.
    const auto encipher = [&cipherKey](const QString &plain) {
        const QString out = SifreKodla(plain, cipherKey);
        if (out.isEmpty())
            throw AdminError(QStringLiteral("a value could not be enciphered"));
        return out;
    };

    const ConnectionSettings &s = values.store;
    // The key is stored in its text encoding before the values enciphered with it.
    put(SettingsKeys::Program, SettingsKeys::ProgramKey, MetinKodla(key));
    put(SettingsKeys::Connect, SettingsKeys::Driver, backendName(s.backend));
    if (s.backend == Backend::Sqlite) {
        QString database = QFileInfo(s.database).absoluteFilePath();
        // Example: with the ini in /srv/app and the store at /srv/app/data/store.db, the stored
        // path is data/store.db; /srv/other.db gives ../other.db, which starts with .. and so
        // stays absolute, as does a path Qt cannot make relative.
        const QString relative = QDir(ini.absolutePath()).relativeFilePath(database);
        if (!relative.startsWith(QLatin1String("..")) && !QDir::isAbsolutePath(relative))
            database = relative;
        put(SettingsKeys::Connect, SettingsKeys::DataBase, encipher(database));
        // A server's values from an earlier file must not linger.
        for (const QLatin1String k : {SettingsKeys::Host, SettingsKeys::HostLocal, SettingsKeys::Port, SettingsKeys::UserName,
                                      SettingsKeys::Password})
            put(SettingsKeys::Connect, k, QString());
    } else {
        put(SettingsKeys::Connect, SettingsKeys::Host, encipher(s.host));
        // An empty local address is written as empty rather than enciphered.
        put(SettingsKeys::Connect, SettingsKeys::HostLocal, values.hostLocal.isEmpty() ? QString() : encipher(values.hostLocal));
        put(SettingsKeys::Connect, SettingsKeys::Port, encipher(QString::number(s.port)));
        put(SettingsKeys::Connect, SettingsKeys::DataBase, encipher(s.database));
        put(SettingsKeys::Connect, SettingsKeys::UserName, encipher(s.userName));
        put(SettingsKeys::Connect, SettingsKeys::Password, encipher(s.password));
    }
    put(SettingsKeys::Program, SettingsKeys::EmailPass, encipher(values.emailPassword));
    put(SettingsKeys::Kurulum, SettingsKeys::GirisTuru, QString::number(values.loginKind));
    put(SettingsKeys::Kurulum, SettingsKeys::TerminalNo, QString::number(values.terminal));
    if (values.eBelgePortal)
        put(SettingsKeys::EBelge, SettingsKeys::EBelgePortal, values.eBelgePortal->trimmed());
}
