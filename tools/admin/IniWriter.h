#pragma once

#include "data/ConnectionSettings.h"

#include <QString>

// Writes the connection and installation values of Ayarlar.ini:
//   [Connect]  Driver (plain), Host, Port, DataBase, UserName, Password
//              (enciphered; for SQLite only DataBase, relative to the ini's
//              folder when the store lies inside it)
//   [Program]  ProgramKey (6-bit text encoding), EmailPass (enciphered)
//   [Kurulum]  GirisTuru (0 salesman or staff, 1 customer), TerminalNo
// Other keys of an existing file are kept.
class IniWriter
{
public:
    static constexpr char EmailPasswordVariable[] = "DERNOVA_EMAIL_PASS";

    struct Values
    {
        ConnectionSettings store;
        // The program key in plain text; empty: keep the file's key, or the one
        // in DERNOVA_PROGRAM_KEY, or make a new random one.
        QString programKey;
        QString emailPassword;
        int loginKind = 1;
        int terminal = 1;
    };

    explicit IniWriter(const QString &iniPath);

    void write(const Values &values);

private:
    QString programKey(const QString &given) const;
    void put(const QString &section, const QString &key, const QString &value);

    QString m_path;
};
