#pragma once

#include <QString>
#include <QVariant>
#include <optional>

class Database;

// The card of one customer as the session shows it.
struct CustomerCard
{
    QString cariIsim;
    QString adres1;
    QString il;
    QString ilce;
    QString tel1;
    QString cariDurumu; // "B" locked for invoices, "C" locked for everything
    QString ayniCari;   // group key of the accounts of one firm
    QString kosulKodu;
    bool kargoLimit = false; // IS_KARGOLIMIT
};

// The program-passive switches of the settings row.
struct ProgramPassive
{
    bool customersPassive = false; // PROGRAMMUSTERI_ISPASSIVE
    bool salesmenPassive = false;  // PROGRAMPLASIYER_ISPASSIVE
    QString message;               // PROGRAMPASSIVE_MESSAGE
};

// The statements of the session area over the application store.  Plain values
// in, plain values out, bound parameters only; DbError on failure.
namespace SessionQueries {

// A yes/no value as the stores keep it: 0/1 numbers or "E"/"H" texts.
bool flag(const QVariant &value);

// The password column of a customer terminal, "sifre1" to "sifre12"; empty for
// any other terminal number.
QString customerPasswordColumn(int terminalNo);

// The customer card of `code`; empty when there is no such customer.
std::optional<CustomerCard> loadCustomer(Database &db, const QString &code);

// The program-passive switches, read anew; an empty settings table leaves the
// program active.
ProgramPassive readProgramPassive(Database &db);

enum class PasswordUpdate {
    Changed,
    WrongOldPassword,  // the stored password is not the old one (or the user is gone)
    NoPasswordColumn,  // the customer terminal is outside 1..12
};

// Replaces a salesman's or staff user's password (tb_plasiyer.sifre) when the
// stored one equals `oldDigest`.  One transaction; the update only takes when the
// stored value is still the one read, so a change made meanwhile is never
// overwritten (it counts as a wrong old password).
PasswordUpdate changeSalesmanPassword(Database &db, const QString &userCode, const QString &oldDigest,
                                      const QString &newDigest);

// The same for a customer terminal (TB_CARISABIT.sifre<terminalNo>).
PasswordUpdate changeCustomerPassword(Database &db, const QString &customerCode, int terminalNo,
                                      const QString &oldDigest, const QString &newDigest);

} // namespace SessionQueries
