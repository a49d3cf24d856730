#pragma once

#include <QString>

class Database;

// Locking an order request while someone in the office works on it.  The
// lock password is kept as a salted digest (PasswordDigest) and checked
// here, never handed to a desk; locking and unlocking are conditional
// updates, so locking a locked request or unlocking with a wrong password
// changes nothing.  Only a waiting request (OrderState) can be locked, and a
// locked one cannot be changed, approved, rejected or transferred.  Every
// lock, unlock and cleared lock is recorded in TB_SIPARIS_KILIT_LOG with who.
namespace OrderLock {

inline const QString LockedMessage = QStringLiteral("Sipariş İşleme Kilitlenmiştir..");
inline const QString UnlockedMessage = QStringLiteral("Sipariş Kilidi Açılmıştır..");
inline const QString WrongPasswordMessage = QStringLiteral("Girdiğiniz şifre hatalı");
inline constexpr int MaxReason = 150;

enum class Result {
    Done,
    EmptyPassword,
    WrongPassword, // the request stays locked
    ReasonTooLong, // longer than MaxReason
    AlreadyLocked, // locked meanwhile by someone else
    NotLocked,     // unlocked meanwhile by someone else
    NotWaiting     // transferred, rejected or not there (nothing to lock)
};

// The words for the user of a result other than Done.
QString message(Result result);

// Locks the waiting, unlocked request with the password, the reason and the
// user (kilit_kullanici).
Result lock(Database &db, qint64 siparisNo, const QString &password, const QString &reason, const QString &user);

// Unlocks the request when the password is the one it was locked with.  A
// lock written by an older program keeps the password itself; it is compared
// as it is.
Result unlock(Database &db, qint64 siparisNo, const QString &password, const QString &user);

// Clears the lock without its password: a lost password, from the admin tool
// only.  False when the request was not locked.
bool clear(Database &db, qint64 siparisNo, const QString &user);

} // namespace OrderLock
