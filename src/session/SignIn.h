#pragma once

#include "session/Installation.h"

#include <QString>

class RowSet;
class TDataListeModul;
class TProperties;
struct TProgramUser;

// The sign-in check: connects the application store under this run's session
// tag, asks ap_LoginKontrol and fills the session.  Window-free; the sign-in
// dialog decides what to do with the result.
class SignIn
{
public:
    // Results besides those of ap_LoginKontrol's SONUC.
    static constexpr int ConnectionFailed = 1;
    static constexpr int TerminalNotDefined = 8;

    // Copies the installation's terminal number into the session.
    SignIn(TProperties &properties, TDataListeModul &data, TProgramUser &user, const Installation &installation);

    // Deciphers the database name into KDatabase, reopens dbSirket under the
    // session tag (code typed, installation terminal, program version), runs
    // ap_LoginKontrol with the password's digest and fills the session from its
    // row whatever SONUC says.  Returns SONUC, ConnectionFailed when the store
    // cannot be reached or the connection values are unusable, or
    // TerminalNotDefined when no row comes back.  Other store errors are thrown
    // (DbError).  The password goes nowhere but into the digest.
    int KullaniciGirisTest(const QString &kullaniciKodu, const QString &kullaniciSifre, int signInKind);

    const Installation &installation() const { return m_installation; }
    TProperties &properties() { return m_properties; }
    TDataListeModul &data() { return m_data; }
    TProgramUser &user() { return m_user; }
    // Why the last attempt could not connect (no secret in it); empty otherwise.
    QString connectionError() const { return m_connectionError; }

    // Fills the session from a row of ap_LoginKontrol (steps for customers and
    // for salesmen and staff); public for the tests.
    static void fillSession(TProgramUser &user, const RowSet &row, const QString &code, int signInKind,
                            int installationTerminal);

private:
    TProperties &m_properties;
    TDataListeModul &m_data;
    TProgramUser &m_user;
    Installation m_installation;
    QString m_connectionError;
};
