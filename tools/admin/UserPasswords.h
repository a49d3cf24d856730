#pragma once

#include <QString>

class Database;

// Sets sign-in passwords: a customer's password for one terminal (columns
// sifre1..sifre12 of TB_CARISABIT) or a salesman's (tb_plasiyer.sifre).  The
// stored value is the password digest.
class UserPasswords
{
public:
    static constexpr int MaxTerminal = 12;

    explicit UserPasswords(Database &db);

    // AdminError when the terminal is outside 1..12 or there is no such customer.
    void setCustomer(const QString &code, int terminal, const QString &password);
    // AdminError when there is no such salesman.
    void setSalesman(const QString &code, const QString &password);

    // The password column of a terminal; empty outside 1..12.
    static QString terminalColumn(int terminal);

private:
    Database &m_db;
};
