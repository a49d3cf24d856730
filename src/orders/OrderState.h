#pragma once

#include <QString>

class Database;

// The state an order request must be in for the office to change it: waiting
// for the transfer (onaylanmis 'H', or 'X' after a failed transfer) and not
// locked (kilitli 'H').
namespace OrderState {

inline const QString Missing = QStringLiteral("Sipariş bulunamadı.");
inline const QString Transferred = QStringLiteral("Sipariş Netsis'e aktarılmış; artık değiştirilemez.");
inline const QString Rejected = QStringLiteral("Sipariş reddedilmiş; artık değiştirilemez.");
inline const QString Locked = QStringLiteral("Sipariş %1 tarafından kilitlenmiş; önce kilidi açılmalıdır.");

// The state of an order request read under its row lock.
struct Held
{
    bool found = false;
    QString onaylanmis;
    QString kilitli;
    QString kilitKullanici;
    QString kilitSifre; // the kept form of the lock password
};

// Inside the caller's write transaction: reads the request and holds its row
// until the transaction ends (PostgreSQL: a row lock; SQLite's write
// transaction holds the whole store).
Held hold(Database &db, qint64 siparisNo);

// Why an order request in this state may not be changed, in words for the
// user; empty when it may.  `found` false: there is no such request.
QString refusal(bool found, const QString &onaylanmis, const QString &kilitli, const QString &kilitKullanici);

// hold(), throwing OrderDetail::Refused with refusal()'s words unless the
// request may be changed.  Every change of a request
// checks through here, so a lock or a transfer that comes first wins and a
// change that comes second is refused instead of landing behind it.
void holdForChange(Database &db, qint64 siparisNo);

} // namespace OrderState
