#pragma once

#include "data/ConnectionSettings.h"

#include <QString>

#include <optional>

// Writes the connection and installation values of Ayarlar.ini:
//   [Connect]  Driver (plain), Host, Host_Local, Port, DataBase, UserName,
//              Password (enciphered; for SQLite only DataBase, relative to the
//              ini's folder when the store lies inside it)
//   [Program]  ProgramKey (6-bit text encoding), EmailPass (enciphered)
//   [Kurulum]  GirisTuru (0 salesman or staff, 1 customer), TerminalNo
//   [EBelge]   PortalAdres (plain), only when a portal address is given
// Other keys of an existing file are kept.
class IniWriter
{
public:
    static constexpr char EmailPasswordVariable[] = "DERNOVA_EMAIL_PASS";

    struct Values
    {
        ConnectionSettings store;
        // PostgreSQL: the server's address on the local network; empty when
        // there is none.
        QString hostLocal;
        QString emailPassword;
        int loginKind = 1;
        int terminal = 1;
        // The e-document portal's base address, an http(s) address; empty
        // removes it; not given keeps the file's.
        std::optional<QString> eBelgePortal;
    };

    explicit IniWriter(const QString &iniPath);

    void write(const Values &values);

private:
    // The program key in plain text: the one in DERNOVA_PROGRAM_KEY (6-bit
    // text encoding, as the program reads it), else the file's, else a new
    // random one.  Never taken from the command line.
    QString programKey() const;
    void put(const QString &section, const QString &key, const QString &value);

    QString m_path;
};
