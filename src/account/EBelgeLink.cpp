/*
 * Checks the portal base address from the settings, words the message for a missing or unusable
 * one, and builds a document link from it. eBelgeUrl returns an empty QUrl in exactly the cases
 * where eBelgePortalProblem returns text, since both rest on isEBelgePortalAddress.
 */
#include "account/EBelgeLink.h"

#include <QUrlQuery>

bool isEBelgePortalAddress(const QString &baseAddress)
{
    // Blanks around the setting are ignored, and the scheme is compared in lower case, so "HTTPS"
    // passes too.
    const QUrl url(baseAddress.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QString eBelgePortalProblem(const QString &baseAddress)
{
    const QString where = QStringLiteral(" (Ayarlar.ini, [EBelge] PortalAdres). Sistem yöneticinize bildiriniz.");
    // The blank case is checked first so it gets its own message rather than the invalid-address
    // one.
    if (baseAddress.trimmed().isEmpty())
        return QStringLiteral("E-Belge portal adresi tanımlı değil") + where;
    if (!isEBelgePortalAddress(baseAddress))
        return QStringLiteral("E-Belge portal adresi geçersiz: \"%1\". Adres http:// veya https:// ile başlamalıdır")
                   .arg(baseAddress.trimmed())
            + where;
    return {};
}

QUrl eBelgeUrl(const QString &baseAddress, const QString &musteriId, const QString &uuid, const QString &tip)
{
    if (!isEBelgePortalAddress(baseAddress))
        return {};
    QUrl url(baseAddress.trimmed(), QUrl::StrictMode);
    QString path = url.path();
    // Trailing slashes are dropped so a base path of "/app//" yields "/app/home/index" with no
    // doubled slash.
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/home/index"));
    QUrlQuery query;
    // Every value fully encoded: '&', '=', '+', '#' and blanks never change
    // the query's shape.
    const auto encoded = [](const QString &value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); };
    query.addQueryItem(QStringLiteral("MusteriId"), encoded(musteriId));
    query.addQueryItem(QStringLiteral("uuid"), encoded(uuid));
    query.addQueryItem(QStringLiteral("Tip"), encoded(tip));
    // setQuery replaces any query the base address carried, and the fragment is cleared as well.
    url.setQuery(query);
    url.setFragment(QString());
    return url;
}
