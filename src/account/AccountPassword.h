#pragma once

#include <QString>

class Database;

// The account password a customer types again before the movements show:
// the digest of the typed text (the sign-in digest, SifreOzeti) against the
// customer card's column of the terminal, sifre1 ... sifre12.
namespace AccountPassword {

enum class Outcome {
    Match,    // the digests are equal
    Wrong,    // they differ (or the terminal has no password)
    NoRow,    // there is no card of that code
    Refused,  // the terminal number has no column (outside 1 ... 12)
};

inline constexpr int FirstTerminal = 1;
inline constexpr int LastTerminal = 12;

// The column of a terminal, "sifre1" ... "sifre12"; empty outside 1 ... 12,
// so that no column name is ever made of anything else.
QString columnOf(int terminalNo);

// Compares the typed password with the card's one of the terminal; one read.
Outcome check(Database &db, const QString &kullaniciKodu, int terminalNo, const QString &typed);

} // namespace AccountPassword

// Whether the movements page asks for the password when it is shown: only a
// customer (Plasiyermi "H"), only while the server setting HDOKUM_ISPASSWORD
// is on, and only until the password was given once; leaving the finance
// page or pressing "Finans" again forgets it.
class AccountPasswordGate
{
public:
    bool mustAsk(const QString &plasiyermi, bool passwordSetting) const;
    void accepted() { m_given = true; }
    void forget() { m_given = false; }
    bool given() const { return m_given; }

private:
    bool m_given = false; // the page's Tag: 1 once the password was given
};
