#pragma once

#include <QString>

class TProperties;

// The remembered sign-in of Ayarlar.ini, section [Giris].  Every call opens the
// file anew.  Writers return false when the value could not be stored; callers
// may ignore that.
//
// The remembered password is stored enciphered with the program key, never as
// readable text.  A value written in the 6-bit text encoding alone is still
// read.
class RememberedSignIn
{
public:
    explicit RememberedSignIn(const TProperties &properties);

    // Pass when the key is missing: a fixed text of the 6-bit encoding.
    static QString defaultPass();

    QString bayiKodu() const;
    bool setBayiKodu(const QString &userCode) const;

    QString terminal() const;
    bool setTerminal(int terminal) const;

    // Stored as "-1" / "0"; false when missing.
    bool local() const;
    bool setLocal(bool local) const;
    bool passChk() const;
    bool setPassChk(bool remember) const;

    // The remembered password.
    QString pass() const;
    // Stores the password enciphered; an empty password stores an empty value.
    // Without a usable program key an empty value is stored and false returned.
    bool setPass(const QString &password) const;

private:
    const TProperties &m_properties;
};
