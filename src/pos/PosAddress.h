#pragma once

#include "orders/OrderProcedures.h"

#include <QString>
#include <QUrl>

// The addresses of the payment sites and the direct payment request.
namespace Pos {

// Who pays: the signed-in user and the customer being served.
struct PosUser
{
    QString cariKodu;                         // the current customer
    QString plasiyermi = QStringLiteral("H"); // "E" salesmen and staff
    QString plasiyerKodu;                     // the salesman's own code
    int terminalNo = 1;

    bool salesman() const { return plasiyermi == QLatin1String("E"); }
};

// The note a direct payment request carries.
inline const QString DirectPaymentNote = QStringLiteral("DIREK POS");

// The request of a payment made from the payment page itself: no order
// behind it, amount 0, sent by the salesman for salesmen and staff and by the
// customer otherwise.
PaymentRequest directPaymentRequest(const PosUser &user);

// The payment site's page of a payment request: base + "Home/IndexNewLite"
// with SiparisOnNo = the number.  A base without its closing '/' gets one,
// so that host and path are never glued together.  Only an http(s) base
// address counts (webBaseAddress); invalid for any other or an empty one.
QUrl directPaymentAddress(const QString &base, qint64 odemeNo);

// The customer's number for the second payment system: the customer code for
// customers, the salesman code for salesmen and staff.
QString secondSystemUserId(const PosUser &user);

// The second payment system's page: base + "sanalpos3" with Tutar=0,
// SabitTutar=false, KullId, CariKod and SiparisNo=0.  The values are
// percent-encoded, so codes holding '&', '+', '=', '#' or blanks reach the
// site as they are.  Invalid for an empty base or one that is not an
// http(s) address.
QUrl secondSystemAddress(const QString &base, const PosUser &user);

} // namespace Pos
