/*
 * Decides whether an order request in TB_SIPARIS may still be changed. hold reads its state
 * columns under a row lock, and refusal turns that state into words for the user. holdForChange
 * joins the two and throws OrderDetail::Refused on any refusal. hold must run inside the caller's
 * write transaction so the lock lasts until the change is written.
 */
#include "orders/OrderState.h"

#include "data/Database.h"
#include "data/Dialect.h"
#include "orders/OrderDetail.h"

QString OrderState::refusal(bool found, const QString &onaylanmis, const QString &kilitli, const QString &kilitKullanici)
{
    // The checks run in a fixed order, so a request that is both transferred and locked reports
    // Transferred. For example, onaylanmis "X" with kilitli "H" passes every check and gets the
    // empty string.
    if (!found)
        return Missing;
    if (onaylanmis == QLatin1String("E"))
        return Transferred;
    if (onaylanmis != QLatin1String("H") && onaylanmis != QLatin1String("X"))
        return Rejected;
    if (kilitli != QLatin1String("H"))
        return Locked.arg(kilitKullanici.isEmpty() ? QStringLiteral("başka bir kullanıcı") : kilitKullanici);
    return {};
}

OrderState::Held OrderState::hold(Database &db, qint64 siparisNo)
{
    const RowSet rows = db.query(QStringLiteral("SELECT onaylanmis, kilitli, kilit_kullanici, kilit_sifre FROM TB_SIPARIS "
                                                "WHERE siparis_no = :siparis_no")
                                     + Dialect::lockRowsClause(db.backend()),
                                 {{QStringLiteral("siparis_no"), siparisNo}});
    Held h;
    h.found = !rows.isEmpty();
    h.onaylanmis = rows.value(0, QStringLiteral("onaylanmis")).toString();
    h.kilitli = rows.value(0, QStringLiteral("kilitli")).toString();
    h.kilitKullanici = rows.value(0, QStringLiteral("kilit_kullanici")).toString();
    h.kilitSifre = rows.value(0, QStringLiteral("kilit_sifre")).toString();
    return h;
}

void OrderState::holdForChange(Database &db, qint64 siparisNo)
{
    const Held h = hold(db, siparisNo);
    const QString why = refusal(h.found, h.onaylanmis, h.kilitli, h.kilitKullanici);
    if (!why.isEmpty())
        throw OrderDetail::Refused(why);
}
