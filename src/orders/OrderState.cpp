#include "orders/OrderState.h"

#include "data/Database.h"
#include "orders/OrderDetail.h"

QString OrderState::refusal(bool found, const QString &onaylanmis, const QString &kilitli, const QString &kilitKullanici)
{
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

void OrderState::holdForChange(Database &db, qint64 siparisNo)
{
    const QString lock = db.backend() == Backend::Postgres ? QStringLiteral(" FOR UPDATE") : QString();
    const RowSet rows = db.query(QStringLiteral("SELECT onaylanmis, kilitli, kilit_kullanici FROM TB_SIPARIS "
                                                "WHERE siparis_no = :siparis_no")
                                     + lock,
                                 {{QStringLiteral("siparis_no"), siparisNo}});
    const auto text = [&rows](const char *column) { return rows.value(0, QLatin1String(column)).toString(); };
    const QString why = refusal(!rows.isEmpty(), text("onaylanmis"), text("kilitli"), text("kilit_kullanici"));
    if (!why.isEmpty())
        throw OrderDetail::Refused(why);
}
