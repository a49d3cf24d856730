/*
 * Replaces one user's stored password with its SifreOzeti digest inside a transaction, and commits
 * only when exactly one row changed.
 */
#include "UserPasswords.h"
#include "data/procedures/Login.h"
#include "AdminError.h"

#include "common/Digest.h"
#include "data/Database.h"

#include <QStringList>

UserPasswords::UserPasswords(Database &db)
    : m_db(db)
{
}

QString UserPasswords::terminalColumn(int terminal)
{
    return Procedures::customerPasswordColumn(terminal);
}

void UserPasswords::setCustomer(const QString &code, int terminal, const QString &password)
{
    // The column name is put into the SQL text because identifiers cannot be bound; only a name
    // from terminalColumn reaches it, and an empty one is refused first.
    const QString column = terminalColumn(terminal);
    if (column.isEmpty())
        throw AdminError(QStringLiteral("terminal %1 has no password column: a customer's terminals are 1 to %2")
                             .arg(terminal)
                             .arg(MaxTerminal));
    Database::Transaction tx(m_db);
    const int changed = m_db.exec(QStringLiteral("UPDATE TB_CARISABIT SET %1 = :sifre WHERE cari_kod = :kod").arg(column),
                                  {{QStringLiteral("sifre"), SifreOzeti(password)}, {QStringLiteral("kod"), code}});
    // Any count other than one, such as zero for an unknown code, throws before the commit, so the
    // update is not committed.
    if (changed != 1)
        throw AdminError(QStringLiteral("there is no customer with the code %1").arg(code));
    tx.commit();
}

void UserPasswords::setSalesman(const QString &code, const QString &password)
{
    Database::Transaction tx(m_db);
    const int changed = m_db.exec(QStringLiteral("UPDATE tb_plasiyer SET sifre = :sifre WHERE plasiyer_giris_kodu = :kod"),
                                  {{QStringLiteral("sifre"), SifreOzeti(password)}, {QStringLiteral("kod"), code}});
    if (changed != 1)
        throw AdminError(QStringLiteral("there is no salesman with the code %1").arg(code));
    tx.commit();
}
