#include "UserPasswords.h"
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
    static const QStringList columns = {
        QStringLiteral("sifre1"), QStringLiteral("sifre2"),  QStringLiteral("sifre3"),  QStringLiteral("sifre4"),
        QStringLiteral("sifre5"), QStringLiteral("sifre6"),  QStringLiteral("sifre7"),  QStringLiteral("sifre8"),
        QStringLiteral("sifre9"), QStringLiteral("sifre10"), QStringLiteral("sifre11"), QStringLiteral("sifre12"),
    };
    return terminal >= 1 && terminal <= MaxTerminal ? columns.at(terminal - 1) : QString();
}

void UserPasswords::setCustomer(const QString &code, int terminal, const QString &password)
{
    const QString column = terminalColumn(terminal);
    if (column.isEmpty())
        throw AdminError(QStringLiteral("terminal %1 has no password column: a customer's terminals are 1 to %2")
                             .arg(terminal)
                             .arg(MaxTerminal));
    Database::Transaction tx(m_db);
    const int changed = m_db.exec(QStringLiteral("UPDATE TB_CARISABIT SET %1 = :sifre WHERE cari_kod = :kod").arg(column),
                                  {{QStringLiteral("sifre"), SifreOzeti(password)}, {QStringLiteral("kod"), code}});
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
