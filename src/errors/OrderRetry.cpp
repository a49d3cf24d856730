/*
 * Reads the failed-transfer mark of an order in TB_SIPARIS and resets it.
 */
#include "errors/OrderRetry.h"

#include "data/Database.h"

bool hasFailedTransfer(const QString &onaylanmis)
{
    return onaylanmis == QLatin1String("X");
}

bool retryFailedTransfer(Database &db, const QString &siparisNo)
{
    const int changed = db.exec(
        QStringLiteral("UPDATE TB_SIPARIS SET ONAYLANMIS = 'H' "
                       "WHERE SIPARIS_NO = :SIPARIS_NO AND ONAYLANMIS = 'X'"),
        {{QStringLiteral("SIPARIS_NO"), siparisNo}});
    // No rows change when the order number is unknown or the order has already left "X".
    return changed > 0;
}
