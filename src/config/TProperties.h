#pragma once

#include "config/Appearance.h"
#include "config/ServerSettings.h"
#include "data/Backend.h"
#include "data/ConnectionSettings.h"

#include <QByteArray>
#include <QLatin1String>
#include <QMutex>
#include <QString>

// The process-wide settings object: built-in values, the connection values of
// Ayarlar.ini (read anew on every call) and the server-side settings row.
//
// Enciphered values are deciphered with the key derived from the program key
// (DERNOVA_PROGRAM_KEY, else [Program] ProgramKey).  Errors are SettingsError;
// no message carries a secret.
class TProperties
{
public:
    // The server address installations used to get, and the one they get now.
    // A Host key that still names the former one is moved to the current one.
    static constexpr QLatin1String FormerDefaultServer{"b2b.mirel.local"};
    static constexpr QLatin1String DefaultServer{"b2b.mirel.com.tr"};
    // Port of the client alias written at creation.
    static constexpr int ClientAliasPort = 2500;
    static constexpr QLatin1String ClientAliasKey{"Microsoft/MSSQLServer/Client/ConnectTo"};

    // Repairs the Host key, writes the client alias (a failure is ignored) and
    // sets the built-in defaults.  Never throws.
    TProperties();

    TProperties(const TProperties &) = delete;
    TProperties &operator=(const TProperties &) = delete;

    // Full path of Ayarlar.ini.
    static QString iniPath();

    // --- Ayarlar.ini, read on every call --------------------------------------
    // Deciphered [Connect] Host, or Host_Local when LocalConnection is set;
    // empty when the key is missing or empty.  Throws when it cannot be deciphered.
    QString HostName() const;
    // Deciphered [Connect] Port; SettingsKeys::DefaultPort when the key is missing
    // or empty.  Throws when it cannot be deciphered, is not a number or is no
    // TCP port.
    int Port() const;
    // The enciphered texts as they stand in the file.
    QString UserName() const;
    QString Password() const;
    QString DataBase() const;
    QString EmailPass() const;
    // The program key in the 6-bit text encoding.
    QString ProgramKey() const;
    // Base address of the e-document portal: DERNOVA_EBELGE_PORTAL, else
    // [EBelge] PortalAdres; empty when neither is set.
    QString EBelgePortal() const;
    // [Connect] Driver; SQLite when missing.  Throws on an unknown name.
    Backend driver() const;

    // Deciphers an enciphered text with the program key; an empty text gives an
    // empty value.  Throws when there is no usable program key (the error names
    // [Program] ProgramKey) or the text does not decipher (the error names no key).
    QString decipher(const QString &cipherText) const;
    // Enciphers a value so that decipher() reads it back.  Throws when there is
    // no usable program key.
    QString encipher(const QString &plainText) const;

    // Everything needed to open the application store.  For SQLite a relative
    // DataBase path is taken from the folder of Ayarlar.ini.  Throws when the
    // file is missing or a value is unusable.
    ConnectionSettings connectionSettings(const QString &applicationName) const;

    // --- built-in values ------------------------------------------------------
    QString CompanyWeb() const { return m_companyWeb; }
    QString CompanyBr() const { return m_companyBr; }
    bool AracMarka() const { return m_aracMarka; }
    bool GirisResmi() const { return m_girisResmi; }
    bool LocalConnection() const { return m_localConnection; }
    void setLocalConnection(bool local) { m_localConnection = local; }
    QString P_Skin() const { return m_skin; }
    int EuroID() const { return m_euroId; }
    int DolarID() const { return m_dolarId; }
    QString MusteriID() const { return m_musteriId; }
    QString MesajBaslik() const { return m_mesajBaslik; }
    QString FirmaUnvan() const { return m_firmaUnvan; }
    QString KDatabase() const { return m_kDatabase; }
    void setKDatabase(const QString &database) { m_kDatabase = database; }

    // Appearance colours (see Appearance.h for the form and colorFromValue).
    ColorValue P_FormColor() const { return m_formColor; }
    ColorValue P_FormTextColor() const { return m_formTextColor; }
    ColorValue P_TopBarColorStart() const { return m_topBarColorStart; }
    ColorValue P_TopBarColorStop() const { return m_topBarColorStop; }
    ColorValue P_TopBarTextColor() const { return m_topBarTextColor; }
    ColorValue P_TopBarButtonColorStart() const { return m_topBarButtonColorStart; }
    ColorValue P_TopBarButtonColorStop() const { return m_topBarButtonColorStop; }
    ColorValue P_NameBarColorStart() const { return m_nameBarColorStart; }
    ColorValue P_NameBarColorStop() const { return m_nameBarColorStop; }
    ColorValue P_NameBarTextColor() const { return m_nameBarTextColor; }
    ColorValue P_HeaderTextColor() const { return m_headerTextColor; }
    ColorValue P_GridFirstColor() const { return m_gridFirstColor; }
    ColorValue P_GridNextColor() const { return m_gridNextColor; }
    ColorValue P_GridCostCoulmn() const { return m_gridCostColumn; }
    ColorValue P_GridKmpColor() const { return m_gridKmpColor; }
    ColorValue P_GridActiveColor() const { return m_gridActiveColor; }
    ColorValue P_GridActiveTextColor() const { return m_gridActiveTextColor; }
    ColorValue P_ComponentsFocusColor() const { return m_componentsFocusColor; }

    // --- the settings row of the server ---------------------------------------
    ServerSettings &server() { return m_server; }
    const ServerSettings &server() const { return m_server; }

private:
    struct Cipher {
        QByteArray key;
        int emptyLength = 0; // decoded length of an enciphered empty text
    };
    Cipher cipher() const;
    QString decipherValue(const QString &section, const QString &key) const;
    void repairHost();
    void setDefaults();

    mutable QMutex m_cipherMutex;
    mutable QString m_cipherSource; // the program key the cached cipher belongs to
    mutable Cipher m_cipher;

    QString m_companyWeb;
    QString m_companyBr;
    bool m_aracMarka = false;
    bool m_girisResmi = true;
    bool m_localConnection = false;
    QString m_skin;
    int m_euroId = 0;
    int m_dolarId = 0;
    QString m_musteriId;
    QString m_mesajBaslik;
    QString m_firmaUnvan;
    QString m_kDatabase;

    ColorValue m_formColor = 0;
    ColorValue m_formTextColor = 0;
    ColorValue m_topBarColorStart = 0;
    ColorValue m_topBarColorStop = 0;
    ColorValue m_topBarTextColor = 0;
    ColorValue m_topBarButtonColorStart = 0;
    ColorValue m_topBarButtonColorStop = 0;
    ColorValue m_nameBarColorStart = 0;
    ColorValue m_nameBarColorStop = 0;
    ColorValue m_nameBarTextColor = 0;
    ColorValue m_headerTextColor = 0;
    ColorValue m_gridFirstColor = 0;
    ColorValue m_gridNextColor = 0;
    ColorValue m_gridCostColumn = 0;
    ColorValue m_gridKmpColor = 0;
    ColorValue m_gridActiveColor = 0;
    ColorValue m_gridActiveTextColor = 0;
    ColorValue m_componentsFocusColor = 0;

    ServerSettings m_server;
};
