#pragma once

#include <QString>

class Database;
struct TProgramUser;

// The checks and the update behind the password dialog, without the window.
class PasswordChange
{
public:
    // The box a failing check puts the focus in.
    enum class Box { None, Old, New, Repeat };

    // Whose password changes.  User types 0, 3 and 4 change the current
    // customer's password of the terminal; every other type the own password of
    // the sign-in code.
    struct Caller
    {
        int userType = 0;
        QString userCode;     // KullaniciKodu
        QString customerCode; // CariKodu
        int terminalNo = 1;   // TerninalNo

        static Caller fromSession(const TProgramUser &user);
    };

    struct Outcome
    {
        bool changed = false;
        QString message;
        int kind = 1; // message kind: 0 positive, 1 attention
        Box focus = Box::None;
    };

    static const QString EmptyMessage;           // "Şifre Boş Bırakılamaz"
    static const QString MismatchMessage;        // "Şifreler Uyuşmuyor...."
    static const QString SameMessage;            // "Aynı Şifreyi koyamazsınız. Farklı şifre yazınız..."
    static const QString WrongOldMessage;        // "Eski şifreniz doğru değil. Tekrar deneyiniz..."
    static const QString ChangedMessage;         // "Şifreniz başarıyla değiştirildi...."
    static const QString TerminalRangeMessage;   // "Terminal numarası 1 ile 12 arasında olmalı"
    static const QString MandatoryMessage;       // "İlk şifreyi kesinlikle değiştirmeniz gerekiyor..."

    PasswordChange(Database &db, Caller caller);

    static bool changesCustomerPassword(int userType);

    // Runs the checks in order and, when they pass, stores the digest of the new
    // password in one transaction.  Store errors are thrown (DbError).
    Outcome apply(const QString &oldPassword, const QString &newPassword, const QString &repeat) const;

private:
    Database &m_db;
    Caller m_caller;
};
