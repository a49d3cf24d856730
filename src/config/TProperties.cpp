/*
 * Provides the program's settings: built-in company and appearance defaults, values from
 * Ayarlar.ini, and the database connection. The constructor first rewrites a stored host that
 * deciphers to the former default, writes the client alias, and then sets the defaults. Enciphered
 * values go through cipher(). It derives the key from the program key (the environment overrides
 * the ini file) and caches it under a mutex, keyed by the key's text. decipherWith tells a real
 * empty value apart from a failed deciphering. Failures throw SettingsError naming the file,
 * section and key.
 */
#include "config/TProperties.h"

#include "common/Cipher.h"
#include "common/Encoding.h"
#include "common/IniFile.h"
#include "common/Registry.h"
#include "config/SettingsError.h"
#include "config/SettingsKeys.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

#include <optional>

namespace {

// A missing key or section yields an empty string, which the callers treat as "not set".
QString iniValue(const QString &section, const QString &key)
{
    return IniOku(SettingsKeys::IniFileName, section, key, QString());
}

QString keyName(const QString &section, const QString &key)
{
    return QStringLiteral("Ayarlar.ini [%1] %2").arg(section, key);
}

} // namespace

TProperties::TProperties()
{
    // Runs before setDefaults and swallows only SettingsError. A missing or bad program key
    // therefore does not stop construction, but other exceptions still propagate.
    repairHost();
    const QString alias = QStringLiteral("%1,%2").arg(QString(DefaultServer)).arg(ClientAliasPort);
    RegYaz(ClientAliasKey, alias, QStringLiteral("DBMSSOCN,") + alias);
    setDefaults();
}

void TProperties::repairHost()
{
    try {
        const QString stored = iniValue(SettingsKeys::Connect, SettingsKeys::Host);
        if (stored.isEmpty())
            return;
        const Cipher c = cipher();
        // The host is only rewritten when it deciphers exactly to the former default; any other
        // stored host stays as it is.
        if (SifreCoz(stored, c.key) != FormerDefaultServer)
            return;
        const QString repaired = SifreKodla(DefaultServer, c.key);
        // An empty enciphering result writes nothing, so the stored value is never replaced by an
        // empty one.
        if (!repaired.isEmpty())
            IniYaz(SettingsKeys::IniFileName, SettingsKeys::Connect, SettingsKeys::Host, repaired);
    } catch (const SettingsError &) {
        // Without a usable program key nothing can be compared; the key stays.
    }
}

// Resets the company values and every appearance colour to their built-in defaults. It also clears
// m_kDatabase and sets m_localConnection to false, so HostName and connectionSettings then use
// Host rather than Host_Local.
void TProperties::setDefaults()
{
    m_companyWeb = QStringLiteral("https://www.mirel-otomotiv.com.tr");
    m_companyBr = QStringLiteral("Mirel");
    m_aracMarka = false;
    m_girisResmi = true;
    m_localConnection = false;
    m_skin = QStringLiteral("Black");
    m_euroId = 2;
    m_dolarId = 1;
    m_musteriId = QStringLiteral("9");
    m_mesajBaslik = QStringLiteral("MIREL");
    m_firmaUnvan = QStringLiteral("Mirel Otomotiv Yedek Parça San. ve Tic. A.Ş.");
    m_kDatabase.clear();

    namespace D = AppearanceDefaults;
    m_formColor = D::P_FormColor;
    m_formTextColor = D::P_FormTextColor;
    m_topBarColorStart = D::P_TopBarColorStart;
    m_topBarColorStop = D::P_TopBarColorStop;
    m_topBarTextColor = D::P_TopBarTextColor;
    m_topBarButtonColorStart = D::P_TopBarButtonColorStart;
    m_topBarButtonColorStop = D::P_TopBarButtonColorStop;
    m_nameBarColorStart = D::P_NameBarColorStart;
    m_nameBarColorStop = D::P_NameBarColorStop;
    m_nameBarTextColor = D::P_NameBarTextColor;
    m_headerTextColor = D::P_HeaderTextColor;
    m_gridFirstColor = D::P_GridFirstColor;
    m_gridNextColor = D::P_GridNextColor;
    m_gridCostColumn = D::P_GridCostCoulmn;
    m_gridKmpColor = D::P_GridKmpColor;
    m_gridActiveColor = D::P_GridActiveColor;
    m_gridActiveTextColor = D::P_GridActiveTextColor;
    m_componentsFocusColor = D::P_ComponentsFocusColor;
}

QString TProperties::iniPath()
{
    return QDir(settingsFolder()).filePath(SettingsKeys::IniFileName);
}

QString TProperties::ProgramKey() const
{
    // A non-empty environment variable wins even when the ini file holds a key. It is not trimmed
    // here; cipher() trims whatever this returns.
    const QString fromEnvironment = qEnvironmentVariable(SettingsKeys::ProgramKeyEnv.data());
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return iniValue(SettingsKeys::Program, SettingsKeys::ProgramKey);
}

QString TProperties::EBelgePortal() const
{
    // Both sources are trimmed, so a value of only spaces counts as missing and falls through to
    // the ini file.
    const QString fromEnvironment = qEnvironmentVariable(SettingsKeys::EBelgePortalEnv.data()).trimmed();
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return iniValue(SettingsKeys::EBelge, SettingsKeys::EBelgePortal).trimmed();
}

TProperties::Cipher TProperties::cipher() const
{
    // The key text is read before the lock, so the environment and ini lookups do not run under
    // the mutex.
    const QString programKey = ProgramKey().trimmed();
    QMutexLocker lock(&m_cipherMutex);
    // The cached cipher is reused only when the key text is unchanged. Changing the variable or
    // the ini entry derives a new key on the next call.
    if (!m_cipher.key.isEmpty() && programKey == m_cipherSource)
        return m_cipher;

    const auto fail = [](const QString &why) {
        return SettingsError(SettingsKeys::Program, SettingsKeys::ProgramKey,
                             QStringLiteral("Program anahtarı %1 (%2 ya da %3)")
                                 .arg(why, keyName(SettingsKeys::Program, SettingsKeys::ProgramKey),
                                      QString(SettingsKeys::ProgramKeyEnv)));
    };
    // Each check throws with its own reason in the message: no key, a character outside the
    // encoding alphabet, decoding to nothing, or no derivable key. Each failure happens before the
    // cache is touched, so a later call retries.
    if (programKey.isEmpty())
        throw fail(QStringLiteral("yok"));
    const QString alphabet = metinKodlaAlfabesi();
    for (const QChar c : programKey) {
        if (!alphabet.contains(c))
            throw fail(QStringLiteral("6-bit metin kodlamasında değil"));
    }
    const QString decoded = MetinCoz(programKey);
    if (decoded.isEmpty())
        throw fail(QStringLiteral("çözülemedi"));
    Cipher derived;
    derived.key = AnahtarTuret(decoded);
    if (derived.key.isEmpty())
        throw fail(QStringLiteral("ile şifre anahtarı türetilemedi"));
    // An enciphered empty value deciphers to an empty text, as every failure
    // does; its length tells the two apart.
    derived.emptyLength =
        int(QByteArray::fromBase64(SifreKodla(QString(), derived.key).toLatin1()).size());

    // The cache fields are written only after every check has passed.
    m_cipherSource = programKey;
    m_cipher = derived;
    return derived;
}

namespace {

// Empty optional: the text does not decipher.
std::optional<QString> decipherWith(const QString &cipherText, const QByteArray &key,
                                    int emptyLength)
{
    // An empty stored text means an empty value, so it needs no key.
    if (cipherText.isEmpty())
        return QString();
    const QString plain = SifreCoz(cipherText, key);
    if (!plain.isEmpty())
        return plain;
    // SifreCoz returned empty text, which is ambiguous. The input is accepted as a real empty
    // value only if it is strict base64 whose decoded length equals the length of an enciphered
    // empty text. For example, if that length were 16, a 16-byte value deciphering to "" is empty,
    // while a 32-byte one is a failure.
    const auto decoded = QByteArray::fromBase64Encoding(cipherText.trimmed().toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (decoded && emptyLength > 0 && decoded.decoded.size() == emptyLength)
        return QString();
    return std::nullopt;
}

} // namespace

QString TProperties::decipher(const QString &cipherText) const
{
    // Returns early, so an empty input never needs the program key and never throws.
    if (cipherText.isEmpty())
        return {};
    const Cipher c = cipher();
    const auto plain = decipherWith(cipherText, c.key, c.emptyLength);
    if (!plain)
        throw SettingsError(QString(), QString(),
                            QStringLiteral("Şifreli değer çözülemedi (program anahtarı ya da değer hatalı)"));
    return *plain;
}

QString TProperties::encipher(const QString &plainText) const
{
    // cipher() may throw SettingsError for a bad program key before any enciphering happens.
    const QString out = SifreKodla(plainText, cipher().key);
    if (out.isEmpty())
        throw SettingsError(QString(), QString(), QStringLiteral("Değer şifrelenemedi"));
    return out;
}

QString TProperties::decipherValue(const QString &section, const QString &key) const
{
    // A missing or empty key returns empty without deriving the cipher, so unset values do not
    // require a program key.
    const QString stored = iniValue(section, key);
    if (stored.isEmpty())
        return {};
    const Cipher c = cipher();
    const auto plain = decipherWith(stored, c.key, c.emptyLength);
    if (!plain)
        throw SettingsError(section, key,
                            QStringLiteral("%1 değeri çözülemedi (program anahtarı ya da değer hatalı)")
                                .arg(keyName(section, key)));
    return *plain;
}

QString TProperties::HostName() const
{
    // The local-network entry is used only when m_localConnection is set.
    return decipherValue(SettingsKeys::Connect,
                         m_localConnection ? SettingsKeys::HostLocal : SettingsKeys::Host);
}

int TProperties::Port() const
{
    // The check is on the stored text, so a missing key gives 5432. A key present but deciphering
    // to empty text fails the number check below.
    if (iniValue(SettingsKeys::Connect, SettingsKeys::Port).isEmpty())
        return SettingsKeys::DefaultPort;
    const QString text = decipherValue(SettingsKeys::Connect, SettingsKeys::Port).trimmed();
    bool ok = false;
    const int port = text.toInt(&ok, 10);
    // For example, "abc" throws as not a number, while "70000" parses but throws as outside
    // 1..65535.
    if (!ok)
        throw SettingsError(SettingsKeys::Connect, SettingsKeys::Port,
                            QStringLiteral("%1 değeri sayı değil: \"%2\"")
                                .arg(keyName(SettingsKeys::Connect, SettingsKeys::Port), text));
    if (port < 1 || port > 65535)
        throw SettingsError(SettingsKeys::Connect, SettingsKeys::Port,
                            QStringLiteral("%1 değeri geçerli bir TCP portu değil: %2")
                                .arg(keyName(SettingsKeys::Connect, SettingsKeys::Port))
                                .arg(port));
    return port;
}

QString TProperties::UserName() const
{
    // Returns the stored ini text as it is, without deciphering. connectionSettings deciphers the
    // same key itself.
    return iniValue(SettingsKeys::Connect, SettingsKeys::UserName);
}

QString TProperties::Password() const
{
    return iniValue(SettingsKeys::Connect, SettingsKeys::Password);
}

QString TProperties::DataBase() const
{
    return iniValue(SettingsKeys::Connect, SettingsKeys::DataBase);
}

QString TProperties::EmailPass() const
{
    return iniValue(SettingsKeys::Program, SettingsKeys::EmailPass);
}

Backend TProperties::driver() const
{
    const QString name = iniValue(SettingsKeys::Connect, SettingsKeys::Driver);
    // A missing driver means SQLite. Any non-empty name that backendFromName does not accept
    // throws, naming the value.
    if (name.isEmpty())
        return Backend::Sqlite;
    Backend backend = Backend::Sqlite;
    if (!backendFromName(name, &backend))
        throw SettingsError(SettingsKeys::Connect, SettingsKeys::Driver,
                            QStringLiteral("%1 değeri tanınmıyor: \"%2\" (sqlite ya da postgres olmalı)")
                                .arg(keyName(SettingsKeys::Connect, SettingsKeys::Driver), name));
    return backend;
}

ConnectionSettings TProperties::connectionSettings(const QString &applicationName) const
{
    const QString path = iniPath();
    // The file must exist first. Without it every value reads empty, and the later errors would
    // name a key instead of the missing file.
    if (!QFileInfo(path).isFile())
        throw SettingsError(QString(), QString(),
                            QStringLiteral("Ayarlar dosyası bulunamadı: %1")
                                .arg(QDir::toNativeSeparators(path)));

    // A value of only spaces counts as empty and throws, but the untrimmed value is returned when
    // accepted.
    const auto required = [this](const QString &key) {
        const QString value = decipherValue(SettingsKeys::Connect, key);
        if (value.trimmed().isEmpty())
            throw SettingsError(SettingsKeys::Connect, key,
                                QStringLiteral("%1 değeri boş").arg(keyName(SettingsKeys::Connect, key)));
        return value;
    };

    ConnectionSettings settings;
    settings.backend = driver();
    settings.applicationName = applicationName;
    settings.database = required(SettingsKeys::DataBase);

    if (settings.backend == Backend::Sqlite) {
        // ":memory:" and absolute paths are kept as they are. A relative path such as "data/x.db"
        // is resolved against the settings folder and cleaned. SQLite returns here without reading
        // host, port or logins.
        if (settings.database != QLatin1String(":memory:") && QDir::isRelativePath(settings.database))
            settings.database = QDir::cleanPath(QDir(settingsFolder()).absoluteFilePath(settings.database));
        return settings;
    }

    // The server backend needs a host. The login and password may decipher to empty without an
    // error.
    settings.host = required(m_localConnection ? SettingsKeys::HostLocal : SettingsKeys::Host);
    settings.port = Port();
    settings.userName = decipherValue(SettingsKeys::Connect, SettingsKeys::UserName);
    settings.password = decipherValue(SettingsKeys::Connect, SettingsKeys::Password);
    return settings;
}
