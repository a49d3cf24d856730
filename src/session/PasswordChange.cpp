/*
 * Checks the three password boxes and, when they pass, sends the digests of the old and new
 * password to the store query that fits the caller's user type. The store's answer becomes a
 * message and a box to focus. Caller is a copy of the session values taken at construction, so
 * later session changes do not change whose password is updated.
 */
#include "session/PasswordChange.h"

#include "common/Digest.h"
#include "session/SessionQueries.h"
#include "session/TProgramUser.h"

const QString PasswordChange::EmptyMessage = QStringLiteral("Şifre Boş Bırakılamaz");
const QString PasswordChange::MismatchMessage = QStringLiteral("Şifreler Uyuşmuyor....");
const QString PasswordChange::SameMessage = QStringLiteral("Aynı Şifreyi koyamazsınız. Farklı şifre yazınız...");
const QString PasswordChange::WrongOldMessage = QStringLiteral("Eski şifreniz doğru değil. Tekrar deneyiniz...");
const QString PasswordChange::ChangedMessage = QStringLiteral("Şifreniz başarıyla değiştirildi....");
const QString PasswordChange::TerminalRangeMessage = QStringLiteral("Terminal numarası 1 ile 12 arasında olmalı");
const QString PasswordChange::MandatoryMessage = QStringLiteral("İlk şifreyi kesinlikle değiştirmeniz gerekiyor...");

PasswordChange::Caller PasswordChange::Caller::fromSession(const TProgramUser &user)
{
    Caller caller;
    caller.userType = user.KullaniciTipi;
    caller.userCode = user.KullaniciKodu;
    caller.customerCode = user.CariKodu;
    caller.terminalNo = user.TerninalNo;
    return caller;
}

PasswordChange::PasswordChange(Database &db, Caller caller)
    : m_db(db)
    , m_caller(std::move(caller))
{
}

bool PasswordChange::changesCustomerPassword(int userType)
{
    // For example, types 1 and 2 are not in this list, so they change tb_plasiyer.sifre of their
    // sign-in code instead of a customer terminal column.
    return userType == 0 || userType == 3 || userType == 4;
}

PasswordChange::Outcome PasswordChange::apply(const QString &oldPassword, const QString &newPassword,
                                              const QString &repeat) const
{
    auto fail = [](const QString &message, Box focus) {
        Outcome out;
        out.message = message;
        out.focus = focus;
        return out;
    };
    // The order matters: empty boxes come first, then the repeat, then sameness. Old "a", new "b"
    // and repeat "c" reports the mismatch on Repeat before anything reaches the store.
    if (oldPassword.isEmpty())
        return fail(EmptyMessage, Box::Old);
    if (newPassword.isEmpty())
        return fail(EmptyMessage, Box::New);
    if (repeat.isEmpty())
        return fail(EmptyMessage, Box::Repeat);
    if (repeat != newPassword)
        return fail(MismatchMessage, Box::Repeat);
    if (newPassword == oldPassword)
        return fail(SameMessage, Box::New);

    // Only digests leave this method; the plain passwords are compared only with each other above.
    const QString oldDigest = SifreOzeti(oldPassword);
    const QString newDigest = SifreOzeti(newPassword);
    using SessionQueries::PasswordUpdate;
    const PasswordUpdate result =
        changesCustomerPassword(m_caller.userType)
            ? SessionQueries::changeCustomerPassword(m_db, m_caller.customerCode, m_caller.terminalNo, oldDigest,
                                                     newDigest)
            : SessionQueries::changeSalesmanPassword(m_db, m_caller.userCode, oldDigest, newDigest);
    switch (result) {
    case PasswordUpdate::WrongOldPassword:
        return fail(WrongOldMessage, Box::Old);
    case PasswordUpdate::NoPasswordColumn:
        // A terminal number that has no password column is reported with the range message and no
        // box to focus.
        return fail(TerminalRangeMessage, Box::None);
    case PasswordUpdate::Changed:
        break;
    }
    Outcome out;
    out.changed = true;
    out.message = ChangedMessage;
    // Kind 0 marks the positive message; every failure keeps the default kind 1.
    out.kind = 0;
    return out;
}
