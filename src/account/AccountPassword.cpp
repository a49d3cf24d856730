/*
 * Checks a customer's retyped account password against the customer card's per-terminal column,
 * and decides whether the movements page must ask for it. The terminal number is first mapped to a
 * fixed column name; only then is the card read in one read-only transaction, and the stored value
 * is compared with the digest of the typed text.
 */
#include "account/AccountPassword.h"

#include "common/Digest.h"
#include "data/Database.h"

namespace AccountPassword {

QString columnOf(int terminalNo)
{
    // Example: terminal 13 or 0 gives an empty name, so check returns Refused without querying.
    if (terminalNo < FirstTerminal || terminalNo > LastTerminal)
        return {};
    return QStringLiteral("sifre%1").arg(terminalNo);
}

Outcome check(Database &db, const QString &kullaniciKodu, int terminalNo, const QString &typed)
{
    const QString column = columnOf(terminalNo);
    if (column.isEmpty())
        return Outcome::Refused;
    Database::Transaction tx(db, Database::Transaction::ReadOnly);
    // The column name comes from the fixed list above, never from input.
    const RowSet found = db.query(QStringLiteral("SELECT ") + column
                                      + QStringLiteral(" FROM TB_CARISABIT WHERE cari_kod = :cari_kod"),
                                  {{QStringLiteral("cari_kod"), kullaniciKodu}});
    tx.commit();
    if (found.isEmpty())
        return Outcome::NoRow;
    const QVariant stored = found.value(0, 0);
    // A NULL column means the terminal has no password, which reads as Wrong rather than NoRow.
    if (stored.isNull())
        return Outcome::Wrong;
    // The stored value is trimmed first, so padding kept in the column does not turn a correct
    // password into Wrong.
    return stored.toString().trimmed() == SifreOzeti(typed) ? Outcome::Match : Outcome::Wrong;
}

} // namespace AccountPassword

bool AccountPasswordGate::mustAsk(const QString &plasiyermi, bool passwordSetting) const
{
    // Only "H" (a customer) is ever asked; any other value, including empty, skips the prompt.
    if (plasiyermi != QLatin1String("H"))
        return false;
    return passwordSetting && !m_given;
}
