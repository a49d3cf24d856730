#include "pos/PosAddress.h"

#include "common/WebAddress.h"
#include "orders/OrderSend.h"

#include <QUrlQuery>

namespace Pos {

namespace {

// A query value as the site must read it back: every character that could
// be taken for a delimiter ('&', '=', '+', '#', blanks) is percent-encoded.
QString queryValue(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

PaymentRequest directPaymentRequest(const PosUser &user)
{
    PaymentRequest r;
    r.cariKodu = user.cariKodu;
    r.plasiyermi = user.plasiyermi;
    r.plasiyerKodu = QString();
    r.terminalNo = user.terminalNo;
    r.tumu = false;
    r.siparisNot = DirectPaymentNote;
    r.sevkTipi = QString();
    r.sevkFirma = QString();
    r.gonderenId = user.salesman() ? user.plasiyerKodu : user.cariKodu;
    r.nakliye = false;
    r.subeKodu = QString();
    r.depoKodu = QString();
    r.tutar = Money();
    return r;
}

QUrl directPaymentAddress(const QString &base, qint64 odemeNo)
{
    // The order placement builds the same address; one routine for both.
    return paymentAddress(base, odemeNo);
}

QString secondSystemUserId(const PosUser &user)
{
    return user.salesman() ? user.plasiyerKodu : user.cariKodu;
}

QUrl secondSystemAddress(const QString &base, const PosUser &user)
{
    QUrl url = webBaseAddress(base);
    if (url.isEmpty())
        return {};
    url.setPath(url.path() + QStringLiteral("sanalpos3"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("Tutar"), QStringLiteral("0"));
    query.addQueryItem(QStringLiteral("SabitTutar"), QStringLiteral("false"));
    query.addQueryItem(QStringLiteral("KullId"), queryValue(secondSystemUserId(user)));
    query.addQueryItem(QStringLiteral("CariKod"), queryValue(user.cariKodu));
    query.addQueryItem(QStringLiteral("SiparisNo"), QStringLiteral("0"));
    url.setQuery(query);
    return url;
}

} // namespace Pos
