/*
 * Locks and unlocks an order request in TB_SIPARIS with a password, each inside a
 * Database::Transaction that is committed only after the change and its TB_SIPARIS_KILIT_LOG row
 * are both written. lock and unlock first read the request through OrderState::hold, then run an
 * UPDATE whose WHERE clause repeats that condition. A change by another session between the read
 * and the write therefore updates zero rows and gives a result other than Done. clear reads no
 * state and asks no password.
 */
#include "orders/OrderLock.h"

#include "common/PasswordDigest.h"
#include "data/Database.h"
#include "orders/OrderState.h"

namespace {

QVariantMap key(qint64 siparisNo)
{
    return {{QStringLiteral("siparis_no"), siparisNo}};
}

// Writes one log row; the user is cut to 35 characters and an empty reason is stored as NULL
// rather than an empty string.
void record(Database &db, qint64 siparisNo, const char *islem, const QString &user, const QString &reason = {})
{
    db.exec(QStringLiteral("INSERT INTO TB_SIPARIS_KILIT_LOG (siparis_no, ISLEM, KULLANICI, ACIKLAMA) "
                           "VALUES (:siparis_no, :islem, :kullanici, :aciklama)"),
            {{QStringLiteral("siparis_no"), siparisNo},
             {QStringLiteral("islem"), QLatin1String(islem)},
             {QStringLiteral("kullanici"), user.left(35)},
             {QStringLiteral("aciklama"), reason.isEmpty() ? QVariant() : QVariant(reason)}});
}

// A request can be locked only when its row exists and onaylanmis is 'H' or 'X'; the lock UPDATE
// repeats the same test.
bool waiting(const OrderState::Held &h)
{
    return h.found && (h.onaylanmis == QLatin1String("H") || h.onaylanmis == QLatin1String("X"));
}

// A kept value that PasswordDigest recognises as stored is checked through it; anything else is
// compared as plain text. An empty kept value never matches, so such a lock can be opened only
// through clear.
bool passwordMatches(const QString &password, const QString &kept)
{
    if (PasswordDigest::isStored(kept))
        return PasswordDigest::matches(password, kept);
    return !kept.isEmpty() && kept == password;
}

} // namespace

QString OrderLock::message(Result result)
{
    switch (result) {
    case Result::Done:
        return {};
    case Result::EmptyPassword:
        return QStringLiteral("Şifre girmelisiniz.");
    case Result::WrongPassword:
        return WrongPasswordMessage;
    case Result::ReasonTooLong:
        return QStringLiteral("Kilit sebebi en fazla %1 karakter olabilir.").arg(MaxReason);
    case Result::AlreadyLocked:
        return QStringLiteral("Sipariş başka bir kullanıcı tarafından kilitlenmiş.");
    case Result::NotLocked:
        return QStringLiteral("Siparişin kilidi başka bir kullanıcı tarafından açılmış.");
    case Result::NotWaiting:
        return QStringLiteral("Sipariş onay beklemiyor; kilitlenemez.");
    }
    return {};
}

OrderLock::Result OrderLock::lock(Database &db, qint64 siparisNo, const QString &password, const QString &reason,
                                  const QString &user)
{
    if (password.isEmpty())
        return Result::EmptyPassword;
    if (reason.size() > MaxReason)
        return Result::ReasonTooLong;
    Database::Transaction tx(db);
    if (!waiting(OrderState::hold(db, siparisNo)))
        return Result::NotWaiting;
    QVariantMap values = key(siparisNo);
    values.insert(QStringLiteral("sifre"), PasswordDigest::stored(password));
    values.insert(QStringLiteral("aciklama"), reason);
    // kilit_kullanici keeps at most 20 characters of the user, while the log row keeps 35.
    values.insert(QStringLiteral("kullanici"), user.left(20));
    const int locked = db.exec(QStringLiteral("UPDATE TB_SIPARIS SET kilitli = 'E', kilit_sifre = :sifre, "
                                              "kilit_aciklama = :aciklama, kilit_kullanici = :kullanici "
                                              "WHERE siparis_no = :siparis_no AND kilitli = 'H' "
                                              "AND onaylanmis IN ('H', 'X')"),
                               values);
    // Zero rows means the request was locked, or left the waiting states, after hold read it;
    // returning here skips the log row and the commit.
    if (locked == 0)
        return Result::AlreadyLocked;
    record(db, siparisNo, "KILIT", user, reason);
    tx.commit();
    return Result::Done;
}

OrderLock::Result OrderLock::unlock(Database &db, qint64 siparisNo, const QString &password, const QString &user)
{
    if (password.isEmpty())
        return Result::EmptyPassword;
    Database::Transaction tx(db);
    const OrderState::Held held = OrderState::hold(db, siparisNo);
    if (!held.found)
        return Result::NotWaiting;
    if (held.kilitli == QLatin1String("H"))
        return Result::NotLocked;
    const QString &kept = held.kilitSifre;
    if (!passwordMatches(password, kept))
        return Result::WrongPassword;
    // Only the lock that was checked is opened: one put on again meanwhile
    // with another password stays.
    QVariantMap values = key(siparisNo);
    // The kept value, digest or plain password, goes into the WHERE clause, so the update matches
    // only while the stored value is still the one just checked.
    values.insert(QStringLiteral("sifre"), kept);
    const int opened = db.exec(QStringLiteral("UPDATE TB_SIPARIS SET kilitli = 'H', kilit_sifre = '' "
                                              "WHERE siparis_no = :siparis_no AND kilitli <> 'H' "
                                              "AND kilit_sifre = :sifre"),
                               values);
    if (opened == 0)
        return Result::NotLocked;
    record(db, siparisNo, "AC", user);
    tx.commit();
    return Result::Done;
}

bool OrderLock::clear(Database &db, qint64 siparisNo, const QString &user)
{
    Database::Transaction tx(db);
    // No password or state test: any locked request is opened, whatever its onaylanmis. Zero rows
    // (not locked, or no such request) returns false without a log row.
    const int cleared = db.exec(QStringLiteral("UPDATE TB_SIPARIS SET kilitli = 'H', kilit_sifre = '' "
                                               "WHERE siparis_no = :siparis_no AND kilitli <> 'H'"),
                                key(siparisNo));
    if (cleared == 0)
        return false;
    record(db, siparisNo, "TEMIZLE", user);
    tx.commit();
    return true;
}
